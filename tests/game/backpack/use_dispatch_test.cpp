/*
 * Runs bag items through GoodsUse and checks what their client effect leads to: a feature window,
 * a toast, a question, closed tips or a use request to the server. Most tests go through use(),
 * which registers an item row with the effect, empties the fixture's records, triggers the use and
 * returns what was recorded as an Outcome. Frame 10505 is the use request, so its count tells
 * whether the item was spent or merely opened something. Role, partner and cap data have to be in
 * place before the use, because the gates read them at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "config/config_color.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips/goods_use.h"
#include "game/backpack/use_fixture.h"
#include "game/battle/battle.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_panel.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::GoodsUse;

constexpr int64_t kBid = 30001;

// `id` names this one partner and ends up in the use request; `bid` is its kind, the key into
// PartnerBase. Level 10 lies below the mingge gate of 30.
Value partner(int64_t id, int64_t bid, int64_t lev = 10) {
    Value p = Value::table();
    p.set("id", id);
    p.set("bid", bid);
    p.set("lev", lev);
    p.set("color", 3);
    return p;
}

// Wraps a number in a row under `val`, the shape in which the constant and cap tables hold their
// entries.
Value constant(int64_t val) {
    Value c = Value::table();
    c.set("val", val);
    return c;
}

class UseDispatchTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        // These links leave a text in `calls` and answer nil, so no real window opens behind them.
        // The convoy and forge windows are not among them, which is why the tests look at those
        // windows themselves.
        recordLinks({"RoleCtrl.openRoleHeroPanel", "RoleCtrl.closeHeroPanel", "SkillCtrl.openPanel",
                     "HeroEquipCtrl.openMainPanel", "MissionCtrl.gotoKillDemon",
                     "WingModel.setSelectSurface", "WingCtrl.send11604", "WingCtrl.send11605",
                     "FormCtrl.openUpGradePanel"});
        Value consts = Value::table();
        // The gate levels come back in the toasts: 30 for mingge here and 55 for the star-up tab
        // below.
        consts.set("open_lev", constant(30));
        base::Config::set("MinggeOther", consts);
        Value misc = Value::table();
        misc.set("shengxing", constant(55));
        base::Config::set("EqmMiscConstant", misc);
    }

    struct Outcome {
        std::vector<std::string> calls, events, toasts;
        int closes = 0;
        size_t uses = 0;
    };
    // Uses one item of the effect from the tips and reports what happened.
    Outcome use(const std::string& effect, bool isRole = true, Value target = {},
                int64_t quantity = 1, std::vector<int64_t> useType = {1}) {
        item(kBid, effect, useType);
        calls.clear();
        events.clear();
        toasts.clear();
        closes = 0;
        // sent() counts every frame the peer has received so far, so the uses of this call are the
        // difference of two counts.
        const size_t before = sent(10505);
        if (target.isNil()) target = Value::table();
        GoodsUse::useGoodsFunc(bagItem(900, kBid, quantity), isRole, target, host());
        // A braced list is evaluated from left to right: the records are copied before sent()
        // drains the connection.
        return {calls, events, toasts, closes, sent(10505) - before};
    }
    using Calls = std::vector<std::string>;
};

TEST_F(UseDispatchTest, KindsOpenTheirFeatureAndEndAsTheirRowSays) {
    // Career 2 decides the artifact2 cases: out of 11|22|33 the second argument is taken.
    role(50, 0, 2);
    struct Case {
        const char* effect;
        Calls calls;
        std::vector<std::string> events;
        int closes;
        size_t uses;
    };
    const std::string closeOthers = base::BaseView::CLOSE_OTHER_VIEW;
    // Opening and using do not exclude each other: "artifact|3" opens the role window and also
    // sends a request, while "artifact" alone just opens it. The trailing comma in its expected
    // call is a second argument with empty text.
    const Case cases[] = {
        {"", {}, {}, 0, 1},
        {"market", {}, {}, 0, 1},  // no use kind: as an empty effect
        {"nonsense|1", {}, {}, 0, 1},
        {"ride", {"RoleCtrl.openRoleHeroPanel(ride)"}, {}, 1, 0},
        {"animaequip", {"RoleCtrl.openRoleHeroPanel(AnimaEquip,state)"}, {}, 1, 0},
        {"artifact|3", {"RoleCtrl.openRoleHeroPanel(artifact,3)"}, {}, 1, 1},
        {"artifact", {"RoleCtrl.openRoleHeroPanel(artifact,)"}, {}, 1, 0},
        {"artifact2|11|22|33", {"RoleCtrl.openRoleHeroPanel(artifact,22)"}, {}, 1, 0},
        {"artifact2|11", {}, {}, 0, 1},  // no argument for career 2: the default use path
        {"skill", {"SkillCtrl.openPanel()"}, {closeOthers}, 1, 0},
        {"zhenfa|4",
         {"HeroEquipCtrl.openMainPanel(FORM)", "FormCtrl.openUpGradePanel(4)"},
         {closeOthers},
         1,
         0},
        {"convoy", {}, {}, 0, 0},
        {"giftBatchUse", {}, {}, 1, 1},
    };
    auto& convoy = game::ConVoyCtrl::getInstance();
    for (const Case& c : cases) {
        const Outcome o = use(c.effect);
        EXPECT_EQ(o.calls, c.calls) << c.effect;
        EXPECT_EQ(o.events, c.events) << c.effect;
        EXPECT_EQ(o.closes, c.closes) << c.effect;
        EXPECT_EQ(o.uses, c.uses) << c.effect;
        const auto window = convoy.getMainPanel();
        EXPECT_EQ(window->isOpen(), std::string(c.effect) == "convoy")
            << c.effect << ": only the escort item opens the escort window";
        if (!window->isOpen()) continue;
        // The window has to be gone before the next effect runs, or the check that no other item
        // opens it would fail there.
        window->close();
        step(0.1);  // a window frame closes one frame later
    }
}

TEST_F(UseDispatchTest, ArtifactNumbersReachTheRoleWindowAsNumbers) {
    role(50, 0, 2);
    std::vector<Value> subTabs;
    // Takes the place of the recorder from SetUp, whose text cannot tell the number 3 from the
    // string "3". "missing" marks a call without a second argument, as distinct from one that
    // passes nil. The lambda refers to a local, which works because SetUp already listed the name
    // for TearDown to refill.
    base::FeatureLinks::fill("RoleCtrl.openRoleHeroPanel", [&subTabs](const base::Args& a) {
        subTabs.push_back(a.size() > 1 ? a[1] : Value("missing"));
        return Value();
    });
    use("artifact|3");
    use("artifact");
    use("artifact2|11|22|33");
    // "x" stands at the place of career 2, so the window is not opened and `subTabs` stays at
    // three entries.
    EXPECT_EQ(use("artifact2|11|x|33").uses, 1u) << "no number for the career: the default path";
    ASSERT_EQ(subTabs.size(), 3u);
    EXPECT_TRUE(subTabs[0].isInt());
    EXPECT_EQ(subTabs[0].toInt(), 3);
    EXPECT_TRUE(subTabs[1].isNil()) << "a missing part reads as absent";
    EXPECT_TRUE(subTabs[2].isInt());
    EXPECT_EQ(subTabs[2].toInt(), 22);
}

TEST_F(UseDispatchTest, AGiftBatchItemIsUsedOneAtATimeWithoutTheCountDialog) {
    role(50);
    // Five are held, yet the request must go out at once and with a use_num of 1.
    const Outcome o = use("giftBatchUse", true, {}, 5, {3});
    EXPECT_EQ(o.uses, 1u);
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 900, "use_num": 1}}])");
}

TEST_F(UseDispatchTest, LevelGatesToastAndTheMinggeGateReadsTheTarget) {
    role(50);
    // The role is past the gate but the partner is not: refused, tips left open.
    Outcome o = use("mingge", false, partner(5, 1001, 10));
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"命格功能30级开启，请努力升级吧！"}));
    EXPECT_EQ(o.closes, 0);

    // The star-up tab opens at role level 55.
    o = use("dazao|shengxing|3");
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"装备升星55级开启，请努力升级！"}));
    EXPECT_EQ(o.calls, (Calls{"RoleCtrl.closeHeroPanel()"}));
    EXPECT_EQ(o.closes, 1);

    role(55);
    o = use("dazao|shengxing|3");
    EXPECT_EQ(o.calls, (Calls{"RoleCtrl.closeHeroPanel()"}));
    // The forge window on its star-up tab.
    EXPECT_EQ(forge_testing::openForgeTab(), "shengxing");
    // The forge controller is a singleton, so its window is closed here and not left to the tests
    // that follow.
    game::EquipForgeCtrl::getInstance().closeEquipForge();
}

TEST_F(UseDispatchTest, PartnerItemsOpenThePartnerScreenOrAskForAPartner) {
    role(50);
    // With the partner screen reported as closed, the item opens it, and "skill" selects the
    // LINGWU tab.
    recordLinks({"HeroEquipCtrl.isMainPanelOpen"}, Value(false));
    Outcome o = use("partner|skill");
    EXPECT_EQ(o.events, (std::vector<std::string>{common::CommonBackground::CloseOtherPanel}));
    EXPECT_EQ(o.calls,
              (Calls{"HeroEquipCtrl.isMainPanelOpen()", "HeroEquipCtrl.openMainPanel(LINGWU)"}));
    EXPECT_EQ(o.closes, 1);

    // Filling the link again replaces its answer: from here on the partner screen counts as open,
    // so the item needs a partner as its target.
    recordLinks({"HeroEquipCtrl.isMainPanelOpen"}, Value(true));
    o = use("partner", true);
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"请选择伙伴使用！"}));
    EXPECT_EQ(o.closes, 1);
    EXPECT_EQ(o.uses, 0u);

    // On a partner: used at once, the tips stay for the next one.
    o = use("partner", false, partner(5, 1001));
    EXPECT_EQ(o.uses, 1u);
    EXPECT_EQ(o.closes, 0);
    // The frame's `bid` holds 5, the partner's own id, and not its kind 1001.
    play(R"([{"expect": 10505, "fields": {"item_id": 900, "use_num": 1, "type": 1, "bid": 5}}])");
}

TEST_F(UseDispatchTest, ALifeElixirCarriedTooLowIsRefusedInTheItemsQualityColour) {
    role(50);
    recordLinks({"HeroEquipCtrl.isMainPanelOpen"}, Value(true));
    Value bases = Value::table();
    Value base = Value::table();
    // The elixir's effect says 40 while this kind of partner has a carry level of 50, so the use
    // is refused.
    base.set("take_lev", 50);
    bases.set(1001, base);
    base::Config::set("PartnerBase", bases);
    const Outcome o = use("partner|longlife|40", false, partner(5, 1001));
    // The item is of quality 2: its colour is the palette entry of qualityColor, as text.
    const std::string colour =
        config::ConfigColor::colorText(*config::ConfigColor::qualityColor(2));
    EXPECT_EQ(o.toasts,
              (std::vector<std::string>{
                  "<div fontcolor=" + colour + ">物品30001</div>只能对携带等级<div fontcolor=" +
                  config::ConfigColor::tranformC3bTostr(310) + ">40</div>的伙伴进行使用！"}));
    EXPECT_EQ(o.uses, 0u);
    EXPECT_EQ(o.closes, 1);
}

TEST_F(UseDispatchTest, ASkillBookAsksOnceADayAndShowsThePartnerNameAsText) {
    role(50);
    recordLinks({"HeroEquipCtrl.isMainPanelOpen"}, Value(true));
    Value bases = Value::table();
    bases.set(1001, Value::table());  // a partner kind without a design name
    base::Config::set("PartnerBase", bases);
    Value named = partner(5, 1001);
    named.set("name", "<img src='x'/>");
    common::CommonAlert::clearLast();
    // A stored time would suppress the question, so any left from before is removed first.
    common::CommonAlert::SaveLocalTime().erase("partner_skill_book");

    Value book = item(kBid, "partner");
    // The call below goes straight to useGoodsFunc because use() would register the row anew with
    // type 1.
    book.set("type", 4);
    GoodsUse::useGoodsFunc(bagItem(900, kBid, 1), false, named, host());
    const std::string shown = screenText();
    EXPECT_NE(shown.find("学习新技能有概率覆盖已有技能"), std::string::npos) << shown;
    // The markup holds the name escaped (its '<' and '>' as U+E03C and U+E03E): text, no image.
    EXPECT_NE(shown.find("\uE03Cimg src='x'/\uE03E"), std::string::npos) << shown;
    EXPECT_EQ(sent(10505), 0u);

    // Storing the current game time has the same effect as ticking the box today. The request
    // count then rises from 0 to 1 with no answer given.
    common::CommonAlert::SaveLocalTime()["partner_skill_book"] =
        services::GameNet::getInstance().getTime();
    GoodsUse::useGoodsFunc(bagItem(900, kBid, 1), false, named, host());
    EXPECT_EQ(sent(10505), 1u) << "ticked today: used without asking";
}

TEST_F(UseDispatchTest, CappedConsumablesRefuseAskOrUse) {
    role(50);
    Value caps = Value::table();
    // The cap for vitality is looked up by role level, so the key 50 has to match the role above.
    caps.set(50, constant(100));
    base::Config::set("HuoliClearVal2", caps);
    struct Case {
        int64_t held;
        const char* effect;
        bool refused;
        bool asked;
    };
    // At the cap the use is refused, past it by the gain it is asked about, otherwise it goes
    // through. With a cap of 100 and a gain of 10: 95 would reach 105 and asks, 90 reaches exactly
    // 100 and is used. For shuangbei the limit is 420: 419 + 2 = 421 asks, 418 + 2 = 420 does not.
    const Case cases[] = {
        {100, "huoli|10", true, false},  // exactly at the cap
        {95, "huoli|10", false, true},      {90, "huoli|10", false, false},
        {420, "shuangbei|2", true, false},  {419, "shuangbei|2", false, true},
        {418, "shuangbei|2", false, false},
    };
    for (const Case& c : cases) {
        // Both counters get the held amount, and each effect reads its own.
        play(R"([{"send": 10302, "fields": {"lev": 50, "vitality": )" + std::to_string(c.held) +
             "}}]");
        play(R"([{"send": 10932, "fields": {"double_sum": )" + std::to_string(c.held) + "}}]");
        common::CommonAlert::clearLast();
        const Outcome o = use(c.effect);
        EXPECT_EQ(o.toasts.size(), c.refused ? 1u : 0u) << c.effect << " " << c.held;
        EXPECT_EQ(o.uses, c.refused || c.asked ? 0u : 1u) << c.effect << " " << c.held;
        // Only the question closes the tips; a refusal or a plain use leaves them open.
        EXPECT_EQ(o.closes, c.asked ? 1 : 0) << c.effect << " " << c.held;
    }
}

// A level the vitality table has no cap for: the server judges the cap, and the tips' use
// button uses the item instead of refusing it as full.
TEST_F(UseDispatchTest, AVitalityItemIsUsedFromTheTipsWhenItsLevelHasNoCap) {
    role(50);
    play(R"([{"send": 10302, "fields": {"lev": 50, "vitality": 0}}])");
    Value caps = Value::table();
    // The table knows level 40 only, so the lookup for this role of level 50 finds nothing.
    caps.set(40, constant(100));
    base::Config::set("HuoliClearVal2", caps);
    item(kBid, "huoli|10");
    // The tips are opened on an item that is really in the backpack, so it arrives by server frame
    // instead of through bagItem().
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 901, "bid": )" +
         std::to_string(kBid) + R"(, "quantity": 3}]}}])");
    const auto held = game::BackPackCtrl::getInstance().getData().getBackPackItemById(901);
    ASSERT_TRUE(held);
    auto tips = game::GoodsTips::New();
    tips->setDataVo(common::GoodsVo::wrap(held), true, true,
                    common::GameData::getInstance().getRoleVo());
    ASSERT_TRUE(tips->getUseBtn());
    toasts.clear();
    tap(*tips->getUseBtn()->getRoot());
    // front() is evaluated only if the expectation fails, that is, when there is a toast to show.
    EXPECT_TRUE(toasts.empty()) << toasts.front();
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 901, "use_num": 1}}])");
}

TEST_F(UseDispatchTest, WingAppearancesRequestAndGoOnOthersStop) {
    role(50);
    Value surfaces = Value::table();
    Value wing = Value::table();
    // The surface is found through this list of items, where kBid is the second entry. `is_time`
    // marks it as limited in time, which selects send11605 over send11604.
    wing.set("item_bid", Value::array({Value(7), Value(kBid)}));
    wing.set("is_time", 1);
    surfaces.set(205, wing);
    base::Config::set("WingSurface", surfaces);

    recordLinks({"WingModel.isActiveFashion"}, Value(false));
    Outcome o = use("wing_huanhua");
    EXPECT_EQ(o.calls, (Calls{"WingModel.isActiveFashion(205)", "WingModel.setSelectSurface(205)",
                              "WingCtrl.send11605(30001)"}))
        << "a limited-time surface sends the limited-time request whatever the kind's name";
    EXPECT_EQ(o.closes, 1);
    EXPECT_EQ(o.uses, 1u) << "the wing kinds go on with the default use path";

    // Once the surface is active there is nothing to unlock: the role window opens on its fashion
    // tab and no item is spent.
    recordLinks({"WingModel.isActiveFashion"}, Value(true));
    o = use("wing_huanhua");
    EXPECT_EQ(o.calls, (Calls{"WingModel.isActiveFashion(205)", "WingModel.setSelectSurface(205)",
                              "RoleCtrl.openRoleHeroPanel(chibang,FASHION)"}));
    EXPECT_EQ(o.uses, 0u);
}

TEST_F(UseDispatchTest, SexChangeIsRefusedInBattleWhileMarriedOrInPostFive) {
    role(50, 1);
    // The battle is a singleton, so the flag is cleared right after the use, before any
    // expectation.
    game::Battle::getInstance().is_start = true;
    Outcome o = use("bian_xing");
    game::Battle::getInstance().is_start = false;
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"战斗中不能变性！"}));
    EXPECT_EQ(o.closes, 0);

    play(R"([{"send": 10301, "fields": {"rid": 7, "lev": 50, "sex": 1, "marry_state": 1}}])");
    o = use("bian_xing");
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"您已结婚，还是考虑下另一半的感受吧！"}));
    EXPECT_EQ(o.closes, 1);

    // This frame names a post but no marriage, so that the refusal comes from the post check.
    play(R"([{"send": 10301, "fields": {"rid": 7, "lev": 50, "sex": 1, "position": 5}}])");
    o = use("bian_xing");
    EXPECT_EQ(o.toasts, (std::vector<std::string>{"您已担任香主职位，请卸下该职位后方可变性！"}));
    EXPECT_EQ(o.uses, 0u);
}

TEST_F(UseDispatchTest, SexChangeWarnsAboutThePreferredTitle) {
    role(50, 0);
    Value titles = Value::table();
    for (const int64_t bid : {11050, 11150}) {
        Value t = Value::table();
        t.set("name", "称号" + std::to_string(bid));
        titles.set(bid, t);
    }
    base::Config::set("Title", titles);
    common::CommonAlert::clearLast();
    // The question waits for the title list: the use first sends 14901, and the text appears once
    // the answer has arrived.
    use("bian_xing");
    play(R"([{"expect": 14901},
             {"send": 14901, "fields": {"xs_title_list": [{"bid": 11050}, {"bid": 11150}]}}])");
    const std::string shown = screenText();
    // Both titles are owned, yet the warning names 11150 and must leave out 11050.
    EXPECT_NE(shown.find("称号11150"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("称号11050"), std::string::npos);
}

TEST_F(UseDispatchTest, SexChangeAwaitsOneTitleListAndGivesUpAfterAWhile) {
    role(50, 0);
    auto& bus = services::GlobalEvent::getInstance();
    const size_t before = bus.bindingCount("TitleEvent.INIT_DATA_LIST");
    // Requests and bindings are compared with the counts taken here, so earlier ones do not
    // matter.
    const size_t asked = sent(14901);
    use("bian_xing");
    use("bian_xing");
    EXPECT_EQ(sent(14901), asked + 1) << "the list on its way answers the second use too";
    EXPECT_EQ(bus.bindingCount("TitleEvent.INIT_DATA_LIST"), before + 1);
    play(R"([{"send": 14901, "fields": {"xs_title_list": []}}])");
    EXPECT_EQ(bus.bindingCount("TitleEvent.INIT_DATA_LIST"), before);
    common::CommonAlert::clearLast();

    // No list comes: after the wait the binding goes and a late list asks nothing.
    use("bian_xing");
    EXPECT_EQ(bus.bindingCount("TitleEvent.INIT_DATA_LIST"), before + 1);
    // Eleven steps of 1 outlast the wait, after which the binding must be gone without any answer.
    for (int i = 0; i < 11; ++i)
        step(1);
    EXPECT_EQ(bus.bindingCount("TitleEvent.INIT_DATA_LIST"), before);
    play(R"([{"send": 14901, "fields": {"xs_title_list": []}}])");
    EXPECT_EQ(screenText().find("一经确认"), std::string::npos) << screenText();
    // And the next use asks again.
    use("bian_xing");
    // Three requests for four uses: the first two shared one, the one that timed out sent the
    // second, and this use the third.
    EXPECT_EQ(sent(14901), asked + 3);
}

}  // namespace
