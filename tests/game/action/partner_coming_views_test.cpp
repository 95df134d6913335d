/*
 * Two partner views are tried here without a real event window: the model view, with its effects,
 * badge, notes and attribute rows, and the skill view, with its slots. The fixture hangs two
 * anchor nodes in the running scene, and a test builds a view under one of them. A partner record
 * then goes in through setDataVo or setPartnerVo, and changes arrive as fired events or played
 * server messages. Config tables and worn rings must be in place before the record is handed over.
 * The model is built after a short delay, so time has to be stepped before role_model is read,
 * while event results are read at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/common_skill.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_fixture.h"
#include "game/action/partnercoming/partner_coming_partner_model.h"
#include "game/action/partnercoming/partner_coming_partner_skill.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/game_events.h"
#include "game/hero/hero_equip_ctrl.h"
#include "services/global_event.h"
#include "support/screen_width.h"

namespace {

using action_testing::ActionTest;
using base::FeatureLinks;
using engine::Value;
using game::PartnerComingPartnerModel;
using game::PartnerComingPartnerSkill;

// Builds a string-keyed table, used for config rows and partner records alike. A field that is
// left out is really absent rather than zero, and some tests depend on that, such as the record
// without an id.
Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value r = Value::table();
    for (const auto& [k, v] : fields)
        r.set(k, v);
    return r;
}

// The integer-keyed counterpart of record, for config tables looked up by id or level. The keys
// may have gaps, as in the stage table with 0, 3 and 4.
Value keyed(std::initializer_list<std::pair<int64_t, Value>> rows) {
    Value t = Value::table();
    for (const auto& [k, v] : rows)
        t.set(k, v);
    return t;
}

// Starts from an empty array, so an empty list still gives an array and not a missing value.
Value ints(std::initializer_list<int64_t> xs) {
    Value a = Value::array({});
    for (const int64_t x : xs)
        a.append(Value(x));
    return a;
}

// Owns the page and the two anchors that the views hang from. Skill views go under holder and
// model views under modelHolder, because the two kinds grow from different corners.
class PartnerViewsTest : public ActionTest {
  protected:
    // The base set-up runs before the director is asked for the running scene, on which the page
    // host is built.
    void SetUp() override {
        ActionTest::SetUp();
        // The event window's frame, where the screen shows it.
        page = testing_support::windowPageHost(engine::Director::getInstance().getRunningScene());
        holder = std::make_shared<engine::Node>();
        // The views hang from their top-left corner: this point puts them on the screen,
        // where a finger on a skill opens its tips beside it.
        holder->setPosition({100, 500});
        page->addChild(holder);
        // The model rises from its bottom-left corner: where the event panel puts it, its
        // 260 of height stay on the screen.
        modelHolder = std::make_shared<engine::Node>();
        modelHolder->setPosition({100, 250});
        page->addChild(modelHolder);
        // The one partner these tests know. Its name is read back by the model test, whose records
        // carry only the bid, and 11, 21 and 22 are the skill ids that the skill tests use again.
        replaceTable("PartnerBase", keyed({{36100, record({{"bid", Value(36100)},
                                                           {"name", Value("诗剑仙")},
                                                           {"career", Value(2)},
                                                           {"innate_skill", Value(11)},
                                                           {"random_skill", ints({21, 22})}})}}));
    }
    // Open screens are checked while the nodes still hang in the scene. The anchors then go before
    // the page that holds them, with isLive skipping a node that is already gone, and the base
    // tears down last.
    void TearDown() override {
        checkScreensLeftOpen();
        if (engine::isLive(holder)) holder->removeFromParent();
        if (engine::isLive(modelHolder)) modelHolder->removeFromParent();
        if (engine::isLive(page)) page->removeFromParent();
        ActionTest::TearDown();
    }
    // A ring (item type 109) worn by partner `partner`.
    static void wearRing(int64_t itemId, int64_t bid, int64_t partner) {
        // Item rows are read by position, so 31 zero columns are laid down first and then column 1
        // gets the item's bid and column 3 its type, 109.
        Value row = Value::table();
        for (int c = 1; c <= 31; ++c)
            row.append(Value(0));
        row.set(1, Value(bid));
        row.set(3, Value(109));
        base::Config::get("ItemData").set(bid, row);
        // hero_bid holds the id of the wearing partner, not its bid: the model test passes 5,
        // which is the id of its owned record, while that partner's bid is 36100.
        Value item = record({{"id", Value(itemId)},
                             {"bid", Value(bid)},
                             {"hero_bid", Value(partner)},
                             {"quantity", Value(1)}});
        Value items = Value::array({item});
        game::BackPackCtrl::getInstance().getData().addItemInBagCode(record(
            {{"bag_code", Value(game::BackPackConst::Bag_Code::HERO_EQUIP)}, {"items", items}}));
    }
    // Handlers have run by the time this returns: the tests check the view right after a call,
    // without stepping time in between.
    static void fire(const char* event, std::initializer_list<Value> args) {
        services::GlobalEvent::getInstance().Fire(event, args);
    }
    engine::NodePtr page;
    engine::NodePtr holder;
    engine::NodePtr modelHolder;
};

// ---- the model view

TEST_F(PartnerViewsTest, StageRebirthAndRingEffectsFollowTheRecord) {
    // Only stage 3 has has_surface set. Stages 0 and 4 name an effect as well, so it is the flag
    // and not a missing name that keeps theirs from being shown.
    replaceTable("PartnerStageEffect",
                 keyed({{0, record({{"has_surface", Value(0)}, {"effect", Value("E_stage0")}})},
                        {3, record({{"has_surface", Value(1)}, {"effect", Value("E_stage3")}})},
                        {4, record({{"has_surface", Value(0)}, {"effect", Value("E_stage4")}})}}));
    replaceTable("PartnerRebirthEffect", keyed({{1, record({{"effect", Value("E_reborn1")}})}}));
    // The key is the bid of the ring that wearRing puts on, 7001, which leads from the worn item
    // to E_ring.
    replaceTable("PartnerHaloEffect", keyed({{7001, record({{"effect", Value("E_ring")}})}}));
    replaceTable("EqmPos",
                 keyed({{9, record({{"type", Value(109)}})}, {2, record({{"type", Value(2)}})}}));

    // The design-record copy: stage 0 without a visible effect, no ring ever.
    const auto copy = PartnerComingPartnerModel::New(modelHolder);
    // The copy's record has no id. A ring stored for partner 0 would match if the missing id were
    // read as 0, and the ring_effect check below would then fail.
    wearRing(1, 7001, 0);
    copy->setDataVo(record({{"bid", Value(36100)}, {"stage", Value(0)}}));
    // The build falls between 0.05 and 0.15 seconds after setDataVo: nothing is there after the
    // first step, and the model is there after the further 0.1. The other tests step 0.15 in one
    // go for the same reason.
    step(0.05);
    EXPECT_EQ(copy->role_model, nullptr) << "the model waits its moment";
    step(0.1);
    ASSERT_NE(copy->role_model, nullptr);
    EXPECT_EQ(copy->effect_model, nullptr);
    EXPECT_EQ(copy->ring_effect, nullptr);
    EXPECT_EQ(copy->juling_effect, nullptr);
    // The record gave no name, so this one was looked up in PartnerBase by the bid.
    EXPECT_EQ(copy->partner_name->getString(), "诗剑仙");

    // An owned partner at stage 3, reborn once, wearing a ring.
    wearRing(2, 7001, 5);
    const auto owned = PartnerComingPartnerModel::New(modelHolder);
    // The fields choose the effects: stage 3 gives E_stage3, rebirth 1 gives E_reborn1, and id 5
    // finds the ring worn just above.
    Value vo = record({{"id", Value(5)},
                       {"bid", Value(36100)},
                       {"stage", Value(3)},
                       {"rebirth", Value(1)},
                       {"career", Value(2)}});
    owned->setDataVo(vo);
    step(0.15);
    ASSERT_NE(owned->effect_model, nullptr);
    EXPECT_EQ(owned->effect_name, "E_stage3");
    EXPECT_EQ(owned->effect_model->getParent(), static_cast<engine::Node*>(owned->role_model.get()))
        << "rides on the model";
    // Unlike the stage effect, these two are not children of the model: the rebirth effect goes
    // into the top container and the ring effect into the bottom one.
    EXPECT_EQ(owned->juling_ename, "E_reborn1");
    EXPECT_EQ(owned->juling_effect->getParent(), owned->top_container.get());
    EXPECT_EQ(owned->ring_effect_name, "E_ring");
    EXPECT_EQ(owned->ring_effect->getParent(), owned->bottom_container.get());

    // A stage without a visible effect keeps the current one; a rebirth level without a
    // record removes its effect.
    fire(game::PartnerEvent::UPDATE_PARTNER_ATTR, {Value(5), Value("stage"), Value(4)});
    EXPECT_EQ(owned->effect_name, "E_stage3");
    fire(game::PartnerEvent::UPDATE_PARTNER_ATTR, {Value(5), Value("rebirth"), Value(2)});
    EXPECT_EQ(owned->juling_effect, nullptr);
    // Another partner's change is not this view's.
    fire(game::PartnerEvent::UPDATE_PARTNER_ATTR, {Value(6), Value("rebirth"), Value(1)});
    // Rebirth level 1 does have an effect row, so a view that ignored the partner id in the event
    // would have built E_reborn1 again here.
    EXPECT_EQ(owned->juling_effect, nullptr);

    // Putting something into a slot of another type does not look at the ring; taking the
    // ring off removes its effect.
    game::BackPackCtrl::getInstance().getData().deleteHeroEquips(5);
    // The ring has already left the backpack data at this point. That the effect survives the
    // put-on event shows the view did not read the data again; the take-off event makes it look,
    // find no ring and drop the effect.
    fire(game::BackPackEvent::PUT_ON_EQUIP, {Value(2), Value(3), Value(5)});
    EXPECT_EQ(owned->ring_effect_name, "E_ring");
    fire(game::BackPackEvent::TAKE_OFF_EQUIP, {Value(2), Value(5)});
    EXPECT_EQ(owned->ring_effect, nullptr);
}

TEST_F(PartnerViewsTest, ATouchPlaysTheActionOnceAndAlwaysCallsBack) {
    const auto view = PartnerComingPartnerModel::New(modelHolder);
    int calls = 0;
    // The callback receives the view and the record last set, so the bid is checked on every call
    // and the counter shows how many touches got through.
    view->addCallBack([&calls](PartnerComingPartnerModel&, const Value& vo) {
        EXPECT_EQ(vo["bid"].toInt(), 36100);
        ++calls;
    });
    view->setDataVo(record({{"bid", Value(36100)}}));
    // Two builds in quick succession: the second replaces the first model.
    view->setDataVo(record({{"bid", Value(36100)}}));
    // Both builds are still pending when time moves on. A single child in the centre container
    // shows that the first model was not left behind the second.
    step(0.15);
    ASSERT_NE(view->role_model, nullptr);
    EXPECT_EQ(view->center_container->getChildren().size(), 1u);
    // Taps the middle of the root. The point is converted to world space because the dispatcher
    // works in screen coordinates, not in those of the view.
    const auto tap = [&view] {
        const engine::Size size = view->getRoot()->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            view->getRoot()->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    // No time passes between the two taps, so the action started by this one is still running when
    // the second arrives.
    tap();
    EXPECT_TRUE(view->is_playing);
    EXPECT_EQ(calls, 1);
    // Touching during the action does not restart it, and still calls back.
    tap();
    EXPECT_TRUE(view->is_playing);
    EXPECT_EQ(calls, 2);
}

TEST_F(PartnerViewsTest, BadgeCaptionNoteAndAttributeRows) {
    const auto view = PartnerComingPartnerModel::New(modelHolder);
    // The kind badge: five kinds have one, any other hides it; the variant rebuilds the model.
    view->setPartnerVo(record({{"bid", Value(36100)}}));
    // 0 and 6 lie just outside the range 1 to 5. They come after the shown kinds, so the badge has
    // to go from visible to hidden and cannot pass by never having been shown.
    for (const auto& [kind, shown] : std::vector<std::pair<int64_t, bool>>{
             {1, true}, {3, true}, {5, true}, {0, false}, {6, false}}) {
        SCOPED_TRACE(kind);
        view->showPartnerType(kind);
        EXPECT_EQ(view->partner_state->isVisible(), shown);
    }
    // Time has not moved since setPartnerVo, so no model exists yet. This fixes the starting point
    // for kind 4, after which one must appear.
    EXPECT_EQ(view->role_model, nullptr);
    view->showPartnerType(4);
    step(0.15);
    EXPECT_NE(view->role_model, nullptr) << "the variant's own look";

    view->showEquipState(3);
    EXPECT_EQ(view->equip_state->getString(), "3阶");
    EXPECT_TRUE(view->equip_state->isVisible());
    // An absent level hides the label together with its background; a given one is written with
    // its unit, 3 becoming "3阶".
    view->showEquipState(std::nullopt);
    EXPECT_FALSE(view->equip_state->isVisible());
    EXPECT_FALSE(view->equip_bg->isVisible());

    // Called for its effect, not for an answer: it writes the notice into exist_label.
    view->isExist();
    EXPECT_EQ(view->exist_label->getString(), "无该等级伙伴");

    // Rows by attribute id, the percent form sorted under its bare key.
    Value attrs = Value::table();
    // The keys go in as armor, intellect_per, strength but must come out as strength, intellect,
    // armor, so the order has to come from the view. The _per ending turns 5 into "+5%" while the
    // name stays that of the bare key.
    attrs.set("armor", Value(30));
    attrs.set("intellect_per", Value(5));
    attrs.set("strength", Value(12));
    view->showAttrsContainer(true, attrs);
    std::vector<std::string> names, values;
    std::vector<double> ys;
    // Names and values are siblings in one container. The node name tells them apart, and anything
    // not called attr_name is taken for a value.
    for (const auto& c : view->attr_container->getChildren()) {
        const auto label = std::dynamic_pointer_cast<base::SizedLabel>(c);
        ASSERT_NE(label, nullptr);
        if (c->getName() == "attr_name") {
            names.push_back(label->getString());
            ys.push_back(c->getPositionY());
        } else {
            values.push_back(label->getString());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"力量", "智力", "护甲"}));
    EXPECT_EQ(values, (std::vector<std::string>{"+12", "+5%", "+30"}));
    // Rows go downwards in steps of 28 from 212: 212, 184, 156.
    EXPECT_EQ(ys, (std::vector<double>{212, 184, 156}));
    view->showAttrsContainer(false);
    EXPECT_TRUE(view->attr_container->getChildren().empty());
}

// ---- the skill view

Value skillList(std::initializer_list<int64_t> bids) {
    // Gives skills as records with type and sort, the form used for a design-record copy. The
    // own-partner test below passes bare ids instead.
    Value list = Value::array({});
    for (const int64_t b : bids)
        list.append(record({{"skill_bid", Value(b)}, {"type", Value(2)}, {"sort", Value(0)}}));
    return list;
}

TEST_F(PartnerViewsTest, TheArrivalWindowsSkillPageIsLaidOutAndInert) {
    const auto view = PartnerComingPartnerSkill::New(holder, {400, 260});
    // Set before the data, so that the slots measured below are laid out at 0.9.
    view->setSkillScale(0.9);
    Value copy = record({{"bid", Value(36100)}, {"skill", skillList({11, 21})}});
    // Two learnt skills and the 2 passed as second argument make the four slots. The last argument
    // is left out, which is what keeps the page inert.
    view->setDataVo(copy, 2, ints({21, 22}));
    ASSERT_EQ(view->skill_list.size(), 4u);
    EXPECT_DOUBLE_EQ(view->gapX, 28);
    EXPECT_DOUBLE_EQ(view->gapY, 43);
    EXPECT_DOUBLE_EQ(view->scrollHeight, 251.4);
    // The first column stands at gapX, 28, and the next ones follow 79.2 apart: 107.2, 186.4,
    // 265.6. The four slots share one height, so they form a single row.
    const std::vector<double> columns{28, 107.2, 186.4, 265.6};
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vec2 at = view->skill_list[i].icon->getPosition();
        EXPECT_NEAR(at.x, columns[i], 1e-9) << i;
        EXPECT_NEAR(at.y, 147.2, 1e-9) << i;
    }
    using Look = PartnerComingPartnerSkill::SlotLook;
    EXPECT_EQ(view->skill_list[1].skill_bid, 21);
    // Slots 0 and 1 hold the skills 11 and 21, so the empty ones start at index 2. Here they get
    // the plain look and take no touch.
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(view->skill_list[i].look, Look::Common);
        EXPECT_FALSE(view->skill_list[i].touchable);
    }
    EXPECT_FALSE(view->isShowClickState());
    // More than a page shows its first four; an empty list shows no slot.
    view->setDataVo(record({{"bid", Value(36100)}, {"skill", skillList({1, 2, 3, 4, 5, 6})}}));
    ASSERT_EQ(view->skill_list.size(), 4u);
    EXPECT_EQ(view->skill_list[3].skill_bid, 4);
    view->setDataVo(record({{"bid", Value(36100)}, {"skill", Value::array({})}}));
    EXPECT_TRUE(view->skill_list.empty());
}

TEST_F(PartnerViewsTest, AnOwnPartnersEmptySlotsInviteMoreSkills) {
    // The own record below has no rebirth field, so the next rebirth is level 1, and this row
    // demands partner level 80 for it. The toast at the end quotes that number.
    replaceTable("PartnerRebirthEffect", keyed({{1, record({{"lev", Value(80)}})}}));
    // A maximum of 2 leaves a further rebirth open; without one there would be no level to ask
    // for.
    FeatureLinks::fill("HeroCalculate.getMaxRebirthByVo",
                       [](const base::Args&) { return Value(2); });
    std::vector<std::string> opened;
    for (const char* link : {"HeroEquipCtrl.openReferrSkillPanel", "HeroEquipCtrl.openJuLingPanel"})
        FeatureLinks::fill(link, [&opened, link](const base::Args&) {
            opened.emplace_back(link);
            return Value();
        });
    // The innate skill is kept apart from the learnt list, and the other three skill lists are
    // empty, so 11 and 21 are the only skills to show. The level is the one thing that varies.
    const auto own = [](int64_t lev) {
        return record({{"id", Value(5)},
                       {"type", Value(1)},
                       {"bid", Value(36100)},
                       {"lev", Value(lev)},
                       {"innate_skill", Value(11)},
                       {"skill", ints({21})},
                       {"talisman_skill", Value::array({})},
                       {"jindan_skill", Value::array({})},
                       {"rebirth_skill", Value::array({})}});
    };
    const auto view = PartnerComingPartnerSkill::New(holder);
    // With the last argument true, the empty slots can be touched and the first of them shows a
    // question mark. Innate 11, learnt 21 and two empty slots make four.
    view->setDataVo(own(64), 2, ints({21}), true);
    ASSERT_EQ(view->skill_list.size(), 4u);
    using Look = PartnerComingPartnerSkill::SlotLook;
    EXPECT_EQ(view->skill_list[0].skill_bid, 11) << "the innate skill first";
    EXPECT_EQ(view->skill_list[2].look, Look::Question);
    EXPECT_EQ(view->skill_list[3].look, Look::Common) << "the question mark shows once";
    EXPECT_TRUE(view->skill_list[3].touchable);
    EXPECT_TRUE(view->isShowClickState());

    // Rows made room for: 2 below level 65, 2.5 from it, 3 in the partner skill panel.
    EXPECT_DOUBLE_EQ(view->gapY, 24);
    fire(game::PartnerEvent::UPDATE_PARTNER_ATTR, {Value(5), Value("lev"), Value(65)});
    EXPECT_DOUBLE_EQ(view->gapY, 16);
    // Sets a state despite its question-like name. checkSkillShow is then called before the gap is
    // read, which narrows to 6.
    view->isReferrState(true);
    view->checkSkillShow();
    EXPECT_DOUBLE_EQ(view->gapY, 6);

    // Outside the skill panel an empty slot opens it.
    view->isReferrState(false);
    view->onEmptySlot();
    EXPECT_EQ(opened, std::vector<std::string>{"HeroEquipCtrl.openReferrSkillPanel"});
    // In it, with every gainable skill learnt, the next rebirth asks for its level first.
    opened.clear();
    // An empty list of gainable skills means nothing is left to learn. Level 65 is below the 80 of
    // the rebirth row, so onEmptySlot ends in the toast and neither panel opens.
    view->setDataVo(own(65), 0, Value::array({}), true);
    view->isReferrState(true);
    view->onEmptySlot();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(lastToast(), "80级伙伴方可转生，努力升级吧！");
}

TEST_F(PartnerViewsTest, AnOwnPartnersSkillChangeIsReadBackFromThePartnerData) {
    // Fills the partner data that getPartnerById reads a few lines below, so it has to be played
    // before the view gets its record.
    play(R"([{"send": 11200, "fields": {"volume": 5, "volume_open": 5, "partner_bag": [
               {"id": 5, "bid": 36100, "lev": 30, "innate_skill": 11,
                "skill": [{"skill_bid": 21}]}]}}])");
    const auto view = PartnerComingPartnerSkill::New(holder);
    view->setDataVo(game::HeroEquipCtrl::getInstance().getPartnerById(5), 2, ints({21}), true);
    ASSERT_GE(view->skill_list.size(), 1u);
    // Slot 0 holds the listed skill 21 even though the record has innate_skill 11, so the
    // innate-first order of the test above does not carry over to this record.
    EXPECT_EQ(view->skill_list[0].skill_bid, 21);
    // The message replaces the whole list: 21 goes, and 23 and 24 take slots 0 and 1. The view is
    // handed no new record and has to pick the change up by itself.
    play(
        R"([{"send": 11204, "fields": {"id": 5, "skill": [{"skill_bid": 23}, {"skill_bid": 24}]}}])");
    ASSERT_GE(view->skill_list.size(), 2u);
    EXPECT_EQ(view->skill_list[0].skill_bid, 23);
    EXPECT_EQ(view->skill_list[1].skill_bid, 24);
    // Another partner's change leaves the page.
    play(R"([{"send": 11204, "fields": {"id": 6, "skill": [{"skill_bid": 99}]}}])");
    EXPECT_EQ(view->skill_list[0].skill_bid, 23);
}

}  // namespace
