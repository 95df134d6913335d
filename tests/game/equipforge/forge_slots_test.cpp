/*
 * Drives the column of item rows at the left of the forge window and checks how it picks a row,
 * draws it and answers events. A test first puts items into server slots with wearAt(), then calls
 * open() with a tab and perhaps an item id, and reads the rows, the selection and the page beside
 * them. Later changes arrive either as events sent through fire() or as server answers fed in by
 * play(). Requests to the server can be counted with sent() after drain(). The item data has to
 * change before the event that announces it, because the rows redraw from that data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/equipforge_off_view.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"
#include "services/global_event.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using forge_testing::Ext;
using forge_window_testing::ForgeWindowTest;

// Gives short access to the rows and to the global event channel on top of the window fixture.
class ForgeSlots : public ForgeWindowTest {
  protected:
    // Looks the row up anew on each call, since reopening a tab may change what a position holds.
    // The position must exist, as the result is dereferenced unchecked.
    static game::EquipForgeListItem& row(int64_t pos) { return *slots().getItem(pos); }
    static void fire(const char* event, std::vector<Value> args) {
        services::GlobalEvent::getInstance().Fire(event, services::EventArgs(std::move(args)));
    }
    // The recast-tab flags fired so far.
    std::vector<std::string> recastFlags() const {
        // Only reports for the recast tab are kept, in firing order, so the tests can check both
        // how often the flag changed and to which value.
        std::vector<std::string> out;
        for (const auto& f : eventsNamed("EquipEvents.CHECK_TABBAR_STATUS"))
            if (f.args.at(0).toText() == "xilian")
                out.push_back(f.args.at(1).truthy() ? "true" : "false");
        return out;
    }
};

TEST_F(ForgeSlots, RowsFollowTheDisplayPositionOfTheServerSlot) {
    const auto weapon = wearAt(kWeapon, 1);  // slot 1: weapon, row 1
    const auto helmet = wearAt(kHelmet, 3);  // slot 3: helmet, row 4
    open("intensify");
    EXPECT_EQ(row(1).getEquipId(), weapon->id);
    EXPECT_EQ(row(4).getEquipId(), helmet->id);
    // A position with nothing worn still has a row, which says so itself.
    EXPECT_TRUE(row(2).isTakeOff());
    EXPECT_EQ(row(4).getType(), "intensify");
    // Nothing asked: the lowest worn position.
    EXPECT_EQ(selectedId(), Value(weapon->id));
}

// An item that leaves its position takes its level digits, stars, glow and frame with it.
TEST_F(ForgeSlots, AnEmptiedPositionShowsWhatANeverFilledOneShows) {
    // At +12 the weapon glows, and the effect needs its skeleton file to be drawn.
    testing_support::writeSkeleton(writableDir(), "E60542", {{"E60542", 1, {}}});
    const auto weapon = wearAt(kWeapon, 1, 12, {{Ext::equip_star_num, 3}});
    // Turns everything drawn in the slot into text, so that one comparison covers the icon,
    // digits, stars, glow and frame.
    const auto slot = [](int64_t pos) {
        return testing_support::shownTree(*row(pos).getRoot()->getChildByName("slot"));
    };
    for (const char* tab : {"intensify", "lev_up", "shengxing"}) {
        open(tab);
        ASSERT_EQ(row(1).getEquipId(), weapon->id);
        // Makes sure that a filled slot really differs from an empty one; without this the
        // equality at the end would prove nothing.
        ASSERT_NE(slot(1), slot(2));
        ASSERT_NE(slot(1).find("TextAtlas pos=(69,4) size=(28,36) z=19 \"3\""), std::string::npos)
            << "the stars: " << slot(1);
    }
    // The server's removal goes through the normal message path, so the bag is updated just as in
    // play.
    play(R"([{"send": 10503, "fields": {"code": 2, "del_ids_arr": [{"item_id": )" +
         std::to_string(weapon->id) + "}]}}]");
    for (const char* tab : {"intensify", "lev_up", "shengxing"}) {
        open(tab);
        ASSERT_TRUE(row(1).isTakeOff()) << tab;
        // Row 2 was never filled and serves as the pattern. Leftovers from the removed weapon
        // would appear as a difference in the text.
        EXPECT_EQ(slot(1), slot(2)) << tab;
    }
}

TEST_F(ForgeSlots, AnAskedItemThatNoRowHoldsSelectsNothing) {
    wearAt(kWeapon, 1);
    open("intensify", Value(777));
    // An id that was asked for but not found must not fall back to the lowest worn position, which
    // is used only when nothing is asked.
    EXPECT_EQ(slots().getSelectedItem(), nullptr);
    EXPECT_TRUE(selectedId().isNil());
}

TEST_F(ForgeSlots, WithNothingWornRowOneShowsTheShopOffer) {
    Value offer = Value::table();
    offer.set("bid", Value(kWeapon));
    offer.set("lev", Value(40));
    Value entry = Value::table();
    entry.set("price", Value(800));
    // The linked function answers with two values, the offered item and the shop entry that holds
    // its price.
    answerLink("RoleCalculate.getEquipByShop", Value::array({offer, entry}), true);
    open("intensify");
    EXPECT_EQ(slots().getSelectedItem(), &row(1));
    ASSERT_TRUE(page()->takeOff_view);
    EXPECT_TRUE(page()->takeOff_view->isVisible());
    EXPECT_EQ(page()->takeOff_view->equip_name->getString(), "青锋剑");
    // The shop is asked for position 1, the row selected when nothing is worn.
    EXPECT_EQ(calls.back(), "RoleCalculate.getEquipByShop(1)");
    // "属性" and "所需材料" head their parts on the forge's strips: the gradient band 246 x 30,
    // its decoration, and the text in white.
    for (const char* name : {"attr_title", "need_title"}) {
        SCOPED_TRACE(name);
        const auto bar = page()->takeOff_view->getRootWnd()->getChildByName(name);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->getContentSize(), (engine::Size{246, 30}));
        // The band has to be the first child, so that the decoration and the text are added after
        // it.
        const auto band = std::dynamic_pointer_cast<engine::Scale9Sprite>(bar->getChildren()[0]);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->getContentSize(), (engine::Size{246, 30}));
        const auto text = std::dynamic_pointer_cast<engine::Label>(bar->getChildByName("text"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getString(), std::string(name) == "attr_title" ? "属性" : "所需材料");
        EXPECT_EQ(text->getTextColor(), config::ConfigColor::labelColor(302));
    }
    drain();
    // An offer from the shop is not in the bag, so no request to put it on may go out.
    EXPECT_TRUE(sent(10511).empty());
}

TEST_F(ForgeSlots, RecastKeepsARowOfTheRecastLevelElseTakesTheFirst) {
    item(51100, R"({"type": 104, "lev": 45})");
    wearAt(kHelmet, 3);                      // row 4, level 20
    const auto weapon = wearAt(kWeapon, 1);  // row 1, level 40
    const auto belt = wearAt(51100, 2);      // slot 2 is the belt: row 6, level 45
    open("intensify", Value(belt->id));
    // No item is named here, so the column decides by itself whether the former row can stay.
    open("xilian");
    EXPECT_EQ(selectedId(), Value(belt->id));  // the previous row reaches 40
    const int64_t helmet = row(4).getEquipVo()->id;
    // Moves the selection to the level 20 helmet by naming its id. The next call names none, which
    // makes the column look for a row that reaches 40.
    slots().setDataVo("xilian", Value(), Value(helmet));
    slots().setDataVo("xilian");
    // Both the weapon in row 1 and the belt in row 6 reach 40; the upper row wins.
    EXPECT_EQ(selectedId(), Value(weapon->id));  // from the level-20 row to the first row of 40
}

TEST_F(ForgeSlots, RowRedDotsShowOnlyForAnExactlyTrueReportOfTheShownTab) {
    const auto weapon = wearAt(kWeapon, 1);
    open("intensify");
    // The cases build on each other, as all act on the same row. The report for lev_up comes while
    // the dot is lit and must leave it lit, and the value 1 puts the dot out although it counts as
    // true elsewhere.
    const struct {
        const char* tab;
        Value result;
        bool shown;
    } cases[] = {{"intensify", Value(true), true}, {"intensify", Value(1), false},
                 {"intensify", Value(true), true}, {"lev_up", Value(false), true},
                 {"intensify", Value("x"), false}, {"intensify", Value(), false}};
    for (const auto& c : cases) {
        fire(game::EquipEvents::CHECK_EQUIP_UPDAT, {Value(c.tab), Value(weapon->id), c.result});
        EXPECT_EQ(row(1).isCircleVisible(), c.shown) << c.tab << " " << c.result.toText();
    }
}

TEST_F(ForgeSlots, LevelUpToTheRecastLevelLightsTheRecastTabUntilTheSelectionMoves) {
    item(51200, R"({"type": 100, "lev": 30})");
    const auto old = wearAt(51200, 1);
    const auto helmet = wearAt(kHelmet, 3);
    open("lev_up", Value(old->id));
    // Drops what opening the window has fired, so that only the reports of the level-up are
    // counted.
    fired.clear();

    // The server replaced the level-30 weapon by its level-40 successor in the same slot.
    auto next = vo(kWeapon);
    // The successor has a new id and keeps only the slot, so the row cannot be matched by the old
    // id.
    next->id = old->id + 100;
    next->pos = 1;
    wear(next);
    // The event names the old and the new id. The new item is worn before it fires, because the
    // row reads it while handling the event.
    fire(game::EquipForgeEvents::EQUIPFORGE_UPDATE_LEV,
         {Value(2), Value(old->id), Value(next->id)});
    EXPECT_EQ(row(1).getEquipId(), next->id);
    EXPECT_EQ(recastFlags(), (std::vector<std::string>{"true"}));

    // Selecting the same row again keeps it; another row clears it.
    slots().setDataVo("lev_up", Value(), Value(next->id));
    // Choosing the same row again adds no second report; the list still has its single entry.
    EXPECT_EQ(recastFlags(), (std::vector<std::string>{"true"}));
    slots().setDataVo("lev_up", Value(), Value(helmet->id));
    EXPECT_EQ(recastFlags(), (std::vector<std::string>{"true", "false"}));
}

TEST_F(ForgeSlots, ANewFittingItemIsPutOnAtOnceOnlyOnce) {
    wearAt(kWeapon, 1);
    open("intensify");
    // The role service says the new bag item fits every empty row.
    auto fitting = vo(kHelmet);
    fitting->id = 4242;
    // The same answer is given for every row that asks, so several empty rows all claim this one
    // item.
    answerLink("RoleCalculate.checkEquipCell", common::GoodsVo::wrap(fitting));
    Value items = Value::table();
    items.set(4242, common::GoodsVo::wrap(fitting));
    fire(game::BackPackEvent::ADD_GOODS, {Value(1), items});
    drain();
    const auto put = sent(10511);
    // Although several rows were offered the item, a single request goes out; a second one would
    // ask for an item already being put on.
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0]["bag_item_id"].toInt(), 4242);
    // Zero stands for the role itself, not a partner.
    EXPECT_EQ(put[0]["hero_bid"].toInt(), 0);
    EXPECT_TRUE(row(2).isCanEquip());
    // Another bag's additions are not looked at.
    fire(game::BackPackEvent::ADD_GOODS, {Value(2), items});
    drain();
    // The count stays at 1, so the addition to bag 2 led to no further request.
    EXPECT_EQ(sent(10511).size(), 1u);
}

TEST_F(ForgeSlots, ABreachRedrawsTheRowOnlyWhenItsEffectEnds) {
    testing_support::writeSkeleton(writableDir(), "E60375", {{"E60375", 1, {}}});
    item(51400, R"({"name": "破军", "type": 100, "lev": 80})");
    // Level 80 at +12 with no breach yet has its first breach due, which is why the strengthen tab
    // opens the breach page.
    const auto weapon = wearAt(51400, 1, 12);
    open("intensify", Value(weapon->id));
    ASSERT_EQ(page()->type, "tupo");

    // The server took the item through its first breach.
    weapon->setAttrExtByCode(Ext::equip_breach_lev, 1);
    fire(game::EquipForgeEvents::EQUIPFORGE_BREACH_SUCC, {Value(2), Value(weapon->id)});
    // Half a second lies within the effect. The two steps after it bring the total to 1.2 seconds,
    // by which time it has ended and the page has changed.
    engine::Director::getInstance().step(0.5);
    EXPECT_EQ(page()->type, "tupo");  // still playing
    engine::Director::getInstance().step(0.6);
    engine::Director::getInstance().step(0.1);
    EXPECT_EQ(page()->type, "intensify");
    EXPECT_EQ(selectedId(), Value(weapon->id));

    // A window closed while the effect plays is left alone when it ends.
    weapon->setAttrExtByCode(Ext::equip_breach_lev, 0);
    // Starts the effect once more and closes the window right away, so its end falls after the
    // closing.
    fire(game::EquipForgeEvents::EQUIPFORGE_BREACH_SUCC, {Value(2), Value(weapon->id)});
    window()->close();
    // Fifteen steps of 0.1 make 1.5 seconds, more than the 1.2 that were enough above, so the end
    // of the effect is surely reached.
    for (int i = 0; i < 15; ++i)
        engine::Director::getInstance().step(0.1);
    EXPECT_FALSE(window()->isOpen());
}

TEST_F(ForgeSlots, StarSuccessFiresTheStarEffectOnEveryTab) {
    const auto weapon = wearAt(kWeapon, 1);
    open("intensify");
    // Recording has to start before the event below is fired, or the effect would be missed.
    recordEvents({game::EquipForgeEvents::EQUIPFORGE_STAR_EFFECT});
    fire(game::EquipForgeEvents::EQUIPFORGE_UPDATE_STAR,
         {Value(2), Value(weapon->id), Value(1), Value(3)});
    const auto effects = eventsNamed(game::EquipForgeEvents::EQUIPFORGE_STAR_EFFECT);
    ASSERT_EQ(effects.size(), 1u);
    // The fourth argument is passed on unchanged to the effect event.
    EXPECT_EQ(effects[0].args.at(3), Value(3));
}

TEST_F(ForgeSlots, ResonanceLineShowsTheEffectWithItsArgumentAsAShortNumber) {
    // The x in the text is the place where the effect's argument is put in.
    table("ResonateAttr", R"({"7": {"desc": "攻击提升x%"}})");
    item(51300, R"({"type": 100, "lev": 80})");
    wearAt(kHelmet, 3, 0, {{Ext::power, 1234}});
    const auto worn = wearAt(
        51300, 1, 0,
        {{Ext::cur_red_isActivate, 1}, {Ext::cur_red_effectId, 7}, {Ext::cur_red_effectArgs, 35}});
    setLevel(80);
    open("gongming");
    auto power = [](int64_t pos) {
        return dynamic_cast<base::SizedLabel*>(
                   row(pos).getRoot()->getChildByName("power_label").get())
            ->getString();
    };
    // The argument counts tenths: 35 becomes 3.5, and 50 further down becomes 5 without a trailing
    // zero.
    EXPECT_EQ(power(1), "攻击提升3.5%");
    EXPECT_EQ(power(4), "战力");  // below level 80: the power line
    worn->setAttrExtByCode(Ext::cur_red_effectArgs, 50);
    // Changing the attribute alone does not redraw the row; handing it the item again does.
    row(1).setDataVo(worn);
    EXPECT_EQ(power(1), "攻击提升5%");
}

TEST_F(ForgeSlots, InlayRowsDrawEachInlaidJewelWithItsLevel) {
    // Two sockets are open, so one can stay empty beside the filled one.
    table("EqmJewel", R"({"1": {"groove": 2, "jewel_lev": 9}})");
    item(36501, R"({"name": "红宝石", "type": 201, "lev": 3, "item_res": "36501"})");
    const auto weapon = wearAt(kWeapon, 1);
    Value jewel = Value::table();
    jewel.set("bid", Value(36501));
    // The jewel is the first in its list but belongs to position 2. The socket follows from this
    // value, not from the order in the list.
    jewel.set("pos", Value(2));
    Value jewels = Value::table();
    jewels.append(jewel);
    weapon->setGoodsAttr("jewel_list", jewels);
    open("xiangqian", Value(weapon->id));
    const auto panel = row(1).getRoot()->getChildByName("jewel_panel");
    ASSERT_TRUE(panel && panel->isVisible());
    const auto empty = panel->getChildByName("socket_1");
    const auto filled = panel->getChildByName("socket_2");
    ASSERT_TRUE(empty && filled);
    // An empty socket is still drawn, but has no jewel in it.
    EXPECT_FALSE(empty->getChildByName("jewel"));
    ASSERT_TRUE(filled->getChildByName("jewel"));
    const auto lev = dynamic_cast<base::SizedLabel*>(filled->getChildByName("jewel_lev").get());
    ASSERT_TRUE(lev);
    EXPECT_EQ(lev->getString(), "3");
}

TEST_F(ForgeSlots, ASavedResonanceRedrawsTheOtherRowsOfItsSet) {
    table("ResonateAttr", R"({"7": {"desc": "攻击提升x%"}})");
    table("ResonateActivate",
          R"({"100": {"need_eqm_type": 104}, "104": {"need_eqm_type": 105},
              "105": {"need_eqm_type": 100}})");
    item(51300, R"({"type": 100, "lev": 80})");
    item(51301, R"({"type": 104, "lev": 80})");
    // The weapon is the item being saved; the helmet has an effect that is not yet active, so its
    // row tells what is still needed.
    const auto weapon = wearAt(51300, 1, 0, {{Ext::cur_red_prefixId, 1}});
    const auto helmet = wearAt(51301, 3, 0, {{Ext::cur_red_effectId, 7}});
    setLevel(80);
    open("gongming", Value(weapon->id));
    auto line = [](int64_t pos) {
        return dynamic_cast<base::SizedLabel*>(
                   row(pos).getRoot()->getChildByName("power_label").get())
            ->getString();
    };
    // A search from the right that may only match at position 0 tests whether the line starts with
    // this text.
    ASSERT_EQ(line(4).rfind("激活需要：", 0), 0u) << line(4);
    // The server's bag update has made the set active before the answer arrives.
    helmet->setAttrExtByCode(Ext::cur_red_isActivate, 1);
    // These changes do not reach the screen by themselves; the rows are redrawn only when the
    // answer below arrives.
    helmet->setAttrExtByCode(Ext::cur_red_effectArgs, 50);
    // The answer names just the weapon. The helmet's row has to be found through the set, as type
    // 100 needs 104.
    play(R"([{"send": 17710, "fields": {"tips": 1, "msg": "", "item_id": )" +
         std::to_string(weapon->id) + "}}]");
    EXPECT_EQ(line(4), "攻击提升5%");
    // Redrawing the other rows must not move the selection away from the item that was saved.
    EXPECT_EQ(selectedId(), Value(weapon->id));
}

}  // namespace
