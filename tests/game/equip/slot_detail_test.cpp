#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/attr_view_fixture.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/equip_off_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace {

using common::GoodsVo;
using engine::Value;
using game::EquipOffView;

constexpr int64_t kJewel = 37521;

// A plain table with just a bid and a level, unlike the wrapped GoodsVo records: it has no
// strengthen level, wash list or jewel list for the view to read.
Value offer(int64_t bid, int64_t lev) {
    Value o = Value::table();
    o.set("bid", bid);
    o.set("lev", lev);
    return o;
}

Value price(int64_t coin) {
    Value e = Value::table();
    e.set("price", coin);
    return e;
}

class SlotDetailTest : public equip_testing::EquipViewTest {
  protected:
    // The base SetUp comes first because it provides the host that is sized here, and the button
    // picture is written before the view that wears it is built.
    void SetUp() override {
        EquipViewTest::SetUp();
        host->setContentSize(723, 564);
        image("resource/btn/btn1.png");
        view = EquipOffView::New(game::EquipCtrl::getInstance(), host);
        // Replaces the shop call for the test's duration. The arguments are joined with single
        // spaces, so one purchase becomes one comparable string such as "30101 1 2 NPC 50".
        base::FeatureLinks::fill("ShopModel.buyGoodsByBid", [this](const std::vector<Value>& a) {
            std::string line;
            for (const Value& v : a)
                line += (line.empty() ? "" : " ") + v.toText();
            bought.push_back(line);
            return Value();
        });
    }
    // The check for open screens runs while the view still exists; the view goes before the base
    // fixture that owns its surroundings is torn down.
    void TearDown() override {
        checkScreensLeftOpen();
        view->DeleteMe();
        EquipViewTest::TearDown();
    }
    // Taps the button's centre in world coordinates through the dispatcher, so the touch has to
    // find the button as a player's would, instead of the handler being called directly.
    void press() {
        const auto* root = view->make_btn->getRoot();
        engine::EventDispatcher::getInstance().tap(root->convertToWorldSpace(
            {root->getContentSize().width / 2, root->getContentSize().height / 2}));
    }
    std::shared_ptr<EquipOffView> view;
    std::vector<std::string> bought;
};

TEST_F(SlotDetailTest, NameCarriesTheShownStrengthenLevelOnly) {
    struct Case {
        Value record;
        const char* name;
    };
    // The offer's level 50 must not appear in the name, strengthen level 0 adds no suffix, and a
    // stored level of 25 is written as +5, not +25.
    for (const Case& k :
         {Case{offer(kSword, 50), "物品30101"}, Case{GoodsVo::wrap(sword(0)), "物品30101"},
          Case{GoodsVo::wrap(sword(25)), "物品30101 +5"}}) {
        view->setEquipVo(k.record);
        EXPECT_EQ(view->equip_name->getString(), k.name);
    }
    // Base attributes: atk_speed on the first line, then the row's order, 22 apart downwards.
    const auto first = find(view->attr_container, "attr_name_atk_speed");
    ASSERT_TRUE(first);
    // Heights grow upwards, so a positive difference of 22 means that the second line lies below
    // the first.
    EXPECT_DOUBLE_EQ(
        first->getPositionY() - find(view->attr_container, "attr_name_atk_s")->getPositionY(), 22);
    EXPECT_EQ(textOf(view->attr_container, "attr_value_hp_max"), "200");
}

TEST_F(SlotDetailTest, WashAndJewelSectionsOnRequest) {
    itemRow(kJewel, {{"quality", Value(4)}, {"attr", battle_testing::json(R"({"hp_max": 50})")}});
    auto vo = sword(0, {{GoodsVo::AttrExt::xilian_skill, 102}});
    Value wash = Value::table();
    Value fall = Value::table();
    fall.set("code", 111);
    fall.set("value", 12);
    // State 0 makes the value a loss: 12 is later shown as "-12".
    fall.set("state", 0);
    wash.append(fall);
    vo->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr, wash);
    Value jewel = Value::table();
    jewel.set("bid", kJewel);
    jewel.set("pos", 3);
    vo->setGoodsAttr("jewel_list", Value::array({jewel}));

    // setEquipVo draws the base attributes alone; the wash and jewel sections appear when
    // xilianAttr and setEquipInlay are called after it.
    view->setEquipVo(GoodsVo::wrap(vo));
    EXPECT_EQ(find(view->attr_container, "xilian_1"), nullptr) << "base section only";
    view->xilianAttr(GoodsVo::wrap(vo));
    EXPECT_EQ(textOf(view->attr_container, "xilian_1"), "速度：-12");
    EXPECT_EQ(textOf(view->attr_container, "xilian_skill"), "命中率+3%");
    view->setEquipInlay(GoodsVo::wrap(vo));
    // Three open sockets at level 50; socket 3 heads the second line, left column.
    const auto name = find(view->attr_container, "jewel_3");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->describe(), "物品37521");
    const auto titleY = find(view->attr_container, "title_宝石")->getPositionY();
    EXPECT_DOUBLE_EQ(name->getPositionX(), 0);
    // The first socket line lies 30 under the title and the second 60 under that: with a title at
    // 200, socket 3 stands at 110.
    EXPECT_DOUBLE_EQ(titleY - 30 - name->getPositionY(), 60);
    // An offer record has no wash or jewel lists: nothing is written.
    view->setEquipVo(offer(kSword, 50));
    view->xilianAttr(offer(kSword, 50));
    EXPECT_EQ(find(view->attr_container, "xilian_1"), nullptr);
}

TEST_F(SlotDetailTest, BuyingChecksTheCoinFirst) {
    press();
    EXPECT_TRUE(bought.empty()) << "before any state the button does nothing";
    view->setShopEquip(offer(kSword, 50), price(5000));
    EXPECT_EQ(view->btn_state, "on_buy");
    EXPECT_EQ(view->assets_item->num, 5000);
    view->setShopEquip(Value(), price(1));  // a missing offer keeps what is shown
    EXPECT_EQ(view->assets_item->num, 5000);
    press();
    // The first and last words come from the offer's bid and level; the three between are supplied
    // by the view.
    EXPECT_EQ(bought, (std::vector<std::string>{"30101 1 2 NPC 50"}));

    // 100 coins are fewer than the 5000 asked, so the next press must end in the toast and leave
    // `bought` at one entry.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("coin", Value(100));
    press();
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(toasts.back(), "您的铜币不足");
}

TEST_F(SlotDetailTest, WearStatePutsTheItemOn) {
    auto vo = sword();
    // The id set here is the one the request must carry as bag_item_id.
    vo->id = 41;
    view->canPutEquip(vo);
    EXPECT_EQ(view->material_title->getString(), "快速穿戴装备");
    EXPECT_FALSE(view->assets_item->getRoot()->isVisible());
    press();
    play(R"([{"expect": 10511, "fields": {"bag_item_id": 41, "eqm_item_id": 0, "hero_bid": 0}}])");
}

TEST_F(SlotDetailTest, TheBuyButtonWearsTheButtonPicture) {
    const std::string path = common::PathTool::getBtnRes("btn1");
    // With an empty path the search below would look for just "normal=", which could match
    // whatever picture the button wears.
    ASSERT_FALSE(path.empty());
    EXPECT_NE(view->make_btn->getButton()->describe().find("normal=" + path), std::string::npos);
}

TEST_F(SlotDetailTest, HeadingBarNeedsNoView) {
    // The heading is a static helper that returns an unattached node; the caller has to add it to
    // a parent.
    const auto bar = EquipOffView::createTitleTxt("个人信息", 10, 300);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getContentSize().width, 246);
    EXPECT_EQ(textOf(bar, "text"), "个人信息");
    EXPECT_EQ(bar->getPosition(), (engine::Vec2{10, 300}));
}

}  // namespace
