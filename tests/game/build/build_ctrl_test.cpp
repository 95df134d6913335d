/*
 * Checks the build controller and its helper functions for the five skill types used here as keys:
 * four skills with levels, and their tables of products. The controller tests log in, play server
 * answers, and look at stored levels, recorded events, toasts and sent requests. Skill types in
 * the messages are plain numbers, 1 to 4 for MOJO, COOK, CUT and FORGE. The helper tests at the
 * end look up table rows for given levels and follow a refusal from its message to the alert's
 * button.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/build/build_const.h"
#include "game/build/build_fixture.h"
#include "game/build/build_help.h"
#include "game/daily/daily_ctrl.h"
#include "services/view_manager.h"

namespace build_testing {
namespace {

using engine::Value;
using Events = std::vector<std::string>;
namespace SKILL = game::BuildConst::SKILL;
using game::BuildHelp;

class BuildCtrlTest : public BuildTest {};

// Levels are fetched once per login: the later scene answer 10200 must not ask again. lev1 to lev4
// fill MOJO, COOK, CUT and FORGE in that order.
TEST_F(BuildCtrlTest, FirstSceneStartAsksTheLevelsOnceAndStoresThem) {
    EXPECT_EQ(ctrl().getSkillLevByType(SKILL::CUT), 0);
    // No level stored: rows are looked up as at level 1.
    EXPECT_EQ(ctrl().getPropData(SKILL::COOK)["out_item_bid"].toInt(), 501);
    // Taken as level 1, the tailoring level is still too low for the first row, so the result is
    // nil and not a default row.
    EXPECT_TRUE(ctrl().getPropData(SKILL::CUT).isNil());
    login();
    EXPECT_EQ(sentCount(13704), 1u);
    play(R"([{"send": 13704, "fields": {"lev1": 12, "lev2": 3, "lev3": 5, "lev4": 0}},
             {"send": 10200, "fields": {"code": 1, "bid": 1002}}])");
    EXPECT_EQ(sentCount(13704), 1u);
    EXPECT_EQ(ctrl().getSkillLevByType(SKILL::MOJO), 12);
    EXPECT_EQ(ctrl().getSkillLevByType(SKILL::COOK), 3);
    EXPECT_EQ(ctrl().getSkillLevByType(SKILL::CUT), 5);
    // The first load is stored silently; update events are for later changes.
    EXPECT_TRUE(buildEvents.empty());
    // The first row that fits, in table order.
    EXPECT_EQ(ctrl().getPropData(SKILL::MOJO)["lev_min"].toInt(), 10);
    EXPECT_EQ(ctrl().getPropData(SKILL::CUT)["out"].toInt(), 601);
    // Reading a field of a missing row yields 0, which is how "no product yet" shows for FORGE at
    // level 0.
    EXPECT_EQ(ctrl().getPropData(SKILL::FORGE)["out"].toInt(), 0);
}

// One table of answers, each with the events, tailoring level and toast it must leave. Levels
// carry over from case to case, so the order of the rows counts: a refusal with "lev": 9 must
// leave the 4 of the case before it.
TEST_F(BuildCtrlTest, AnswersStoreLevelsFireAndToastInOrder) {
    login();
    // `script` is a single message, wrapped into a list when played. An empty `toast` means that
    // no new toast may appear.
    struct Case {
        const char* script;
        Events events;
        int64_t cutLevel;
        std::string toast;
    };
    // A refused level-up changes and fires nothing, while a making answer fires BUILD_RESULT_FLAG
    // even with code 0, as "3 0" shows. The flag carries the skill type and the code, and cooking
    // adds the item's bid. BUILD_UPGRADE_EVENT follows a single level-up but not a batch one.
    const std::vector<Case> cases = {
        {R"({"send": 13701, "fields": {"type": 3, "lev": 4}})", {"BUILD_SKILL_UPDATE 3"}, 4, ""},
        {R"({"send": 13702, "fields": {"code": 0, "msg": "铜币不足", "type": 3, "lev": 9}})",
         {},
         4,
         "铜币不足"},
        {R"({"send": 13702, "fields": {"code": 1, "msg": "升级成功", "type": 3, "lev": 5}})",
         {"BUILD_SKILL_UPDATE 3", "BUILD_UPGRADE_EVENT"},
         5,
         "升级成功"},
        {R"({"send": 13703, "fields": {"code": 1, "msg": "升级五次", "type": 3, "lev": 8}})",
         {"BUILD_SKILL_UPDATE 3"},
         8,
         "升级五次"},
        {R"({"send": 13703, "fields": {"code": 2, "msg": "失败", "type": 3, "lev": 1}})",
         {},
         8,
         "失败"},
        {R"({"send": 13711, "fields": {"code": 1, "msg": "制作成功"}})",
         {"BUILD_RESULT_FLAG 1 1"},
         8,
         "制作成功"},
        {R"({"send": 13721, "fields": {"code": 0, "msg": "x"}})",
         {"BUILD_RESULT_FLAG 3 0"},
         8,
         "x"},
        {R"({"send": 13731, "fields": {"code": 1, "msg": "y"}})",
         {"BUILD_RESULT_FLAG 4 1"},
         8,
         "y"},
        {R"({"send": 13742, "fields": {"code": 1, "msg": "z", "item_bid": 503}})",
         {"BUILD_RESULT_FLAG 2 1 503"},
         8,
         "z"},
        {R"({"send": 13743, "fields": {"code": 1, "msg": "学会了"}})", {}, 8, "学会了"},
        // A type out of range names no skill: dropped.
        {R"({"send": 13701, "fields": {"type": 9, "lev": 4}})", {}, 8, ""},
    };
    for (const Case& c : cases) {
        // Events are cleared for each case but toasts are not, so their number is taken beforehand
        // to tell a new toast from an old one.
        buildEvents.clear();
        const size_t before = toasts().size();
        play(std::string("[") + c.script + "]");
        EXPECT_EQ(buildEvents, c.events) << c.script;
        EXPECT_EQ(ctrl().getSkillLevByType(SKILL::CUT), c.cutLevel) << c.script;
        if (c.toast.empty()) {
            EXPECT_EQ(toasts().size(), before) << c.script;
        } else {
            EXPECT_EQ(lastToast(), c.toast) << c.script;
        }
    }
    // Type 9 must not even leave an entry behind, which a mere level check on CUT would miss.
    EXPECT_FALSE(ctrl().stack_skill.contains(9));
}

// "Not told yet" and "nothing learned" are different states: the optional is empty before the
// first answer and holds an empty set after an empty list. The second answer drops 502, so lists
// replace and do not merge.
TEST_F(BuildCtrlTest, FoodListIsRebuiltAndAnEmptyListStaysPresent) {
    login();
    EXPECT_FALSE(ctrl().stack_foods.has_value());
    play(R"([{"send": 13741, "fields": {"lev": 6, "learn_list": [{"item_bid": 502}]}}])");
    ASSERT_TRUE(ctrl().stack_foods.has_value());
    EXPECT_TRUE(ctrl().stack_foods->contains(502));
    EXPECT_EQ(ctrl().getSkillLevByType(SKILL::COOK), 6);
    play(R"([{"send": 13741, "fields": {"lev": 6, "learn_list": []}}])");
    ASSERT_TRUE(ctrl().stack_foods.has_value());
    EXPECT_TRUE(ctrl().stack_foods->empty());
    // The event fires both times although the level stays at 6, because the learned dishes may
    // have changed.
    EXPECT_EQ(buildEvents, (Events{"BUILD_SKILL_UPDATE 2", "BUILD_SKILL_UPDATE 2"}));
}

// Satiety fills up to 500, and the cost is the missing part times the price. With 320 and price 2
// that is 180 x 2 = 360. A value of 620 is already over the limit, and the missing part stops at 0
// instead of turning negative.
TEST_F(BuildCtrlTest, HungerValuesFollowTheRule) {
    login();
    // Before any price the fill costs nothing.
    play(R"([{"send": 13772, "fields": {"code": 0, "msg": "失败", "val": 100}}])");
    EXPECT_EQ(ctrl().hunger_val, 100);
    EXPECT_EQ(ctrl().hunger_add_val, 400);
    EXPECT_EQ(ctrl().hunger_need_coin, 0);
    struct Case {
        int64_t val, price, addVal, needCoin;
    };
    // The last case gives 500 x 4000000000 = 2000000000000, beyond 32 bits, so price and cost need
    // 64-bit arithmetic.
    for (const Case& c :
         {Case{320, 2, 180, 360}, Case{620, 7, 0, 0}, Case{0, 4000000000, 500, 2000000000000}}) {
        play(R"([{"send": 13771, "fields": {"val": )" + std::to_string(c.val) + R"(, "price": )" +
             std::to_string(c.price) + R"(, "is_tick": 1}}])");
        EXPECT_EQ(ctrl().hunger_val, c.val);
        EXPECT_EQ(ctrl().hunger_add_val, c.addVal) << c.val;
        EXPECT_EQ(ctrl().hunger_need_coin, c.needCoin) << c.val;
        EXPECT_EQ(ctrl().hunger_auto_full, 1);
    }
    // The fill keeps the last price.
    play(R"([{"send": 13772, "fields": {"code": 1, "msg": "已吃饱", "val": 499}}])");
    EXPECT_EQ(ctrl().hunger_need_coin, 4000000000);
    buildEvents.clear();
    // Of the two answers just the accepted one fires the event, which is why the list below has a
    // single entry.
    play(R"([{"send": 13773, "fields": {"code": 0, "msg": "不行", "is_tick": 0}},
             {"send": 13773, "fields": {"code": 1, "msg": "已关闭", "is_tick": 0}}])");
    EXPECT_EQ(ctrl().hunger_auto_full, 0);
    EXPECT_EQ(buildEvents, (Events{"Hunger.UPDATE_SELECT_STATE 0"}));
    EXPECT_EQ(lastToast(), "已关闭");
}

// A level-up waits for its answer before the next of its skill; another skill's goes meanwhile.
TEST_F(BuildCtrlTest, ALevelUpWaitsOnlyForItsOwnSkill) {
    login();
    ctrl().levelUp(SKILL::CUT);
    ctrl().levelUp(SKILL::CUT);
    ctrl().levelUp(SKILL::COOK);
    // Single and batch requests wait separately: the batch for CUT goes out while its single
    // level-up is still unanswered, and the second batch is held back.
    ctrl().batchLevelUp(SKILL::CUT, 0);
    ctrl().batchLevelUp(SKILL::CUT, 0);
    EXPECT_EQ(sentField(13702, "type"), (std::vector<int64_t>{SKILL::CUT, SKILL::COOK}));
    EXPECT_EQ(sentField(13703, "type"), (std::vector<int64_t>{SKILL::CUT}));
    // Type 3 is CUT, so this answer frees the skill and the next call sends again.
    play(R"([{"send": 13702, "fields": {"code": 1, "msg": "", "type": 3, "lev": 5}}])");
    ctrl().levelUp(SKILL::CUT);
    EXPECT_EQ(sentField(13702, "type"),
              (std::vector<int64_t>{SKILL::CUT, SKILL::COOK, SKILL::CUT}));
}

// Each call sends one message, and different skills and bids are used so that a value put into the
// wrong request would show.
TEST_F(BuildCtrlTest, RequestsCarryTheirFields) {
    login();
    ctrl().getSkillLev(SKILL::FORGE);
    ctrl().levelUp(SKILL::CUT);
    ctrl().batchLevelUp(SKILL::COOK, 0);
    ctrl().buildTailor(602);
    ctrl().buildForge(701);
    ctrl().openFood(9502);
    ctrl().send13773(1);
    EXPECT_EQ(sentField(13701, "type"), (std::vector<int64_t>{4}));
    EXPECT_EQ(sentField(13702, "type"), (std::vector<int64_t>{3}));
    EXPECT_EQ(sentField(13703, "type"), (std::vector<int64_t>{2}));
    EXPECT_EQ(sentField(13703, "flag"), (std::vector<int64_t>{0}));
    EXPECT_EQ(sentField(13721, "item_bid"), (std::vector<int64_t>{602}));
    EXPECT_EQ(sentField(13731, "item_bid"), (std::vector<int64_t>{701}));
    EXPECT_EQ(sentField(13743, "item_bid"), (std::vector<int64_t>{9502}));
    EXPECT_EQ(sentField(13773, "is_tick"), (std::vector<int64_t>{1}));
}

// The link is recorded under its name, so the test sees where the call goes without needing the
// skill window itself.
TEST_F(BuildCtrlTest, OpenBuildPanelGoesToTheSkillWindow) {
    login();
    recordLink("SkillCtrl.openPanel");
    base::FeatureLinks::call("BuildCtrl.openBuildPanel");
    EXPECT_EQ(calls, (Events{"SkillCtrl.openPanel"}));
}

// Lookups differ by skill. Forging and tailoring return the rows reached at a level, so CUT gives
// none at 1 and two at 7; cooking has no rows of this kind even at 99.
TEST_F(BuildCtrlTest, ProductRowsByLevel) {
    login();
    const auto outs = [](const std::vector<Value>& rows) {
        std::vector<int64_t> o;
        for (const Value& r : rows)
            o.push_back(r["out"].toInt());
        return o;
    };
    using V = std::vector<int64_t>;
    EXPECT_EQ(outs(BuildHelp::getForgeProps(SKILL::CUT, 1)), V{});
    EXPECT_EQ(outs(BuildHelp::getForgeProps(SKILL::CUT, 7)), (V{601, 602}));
    EXPECT_EQ(outs(BuildHelp::getForgeProps(SKILL::FORGE, 99)), (V{701, 702}));
    EXPECT_EQ(outs(BuildHelp::getForgeProps(SKILL::COOK, 99)), V{});
    // Cooking walks from the last row: the overlap 5-10 gives the later row.
    EXPECT_EQ(BuildHelp::getCookItem(7)["out_item_bid"].toInt(), 502);
    // Level 3 lies below the overlap and fits the first row alone, while 31 is past the last row
    // and gives nil.
    EXPECT_EQ(BuildHelp::getCookItem(3)["out_item_bid"].toInt(), 501);
    EXPECT_TRUE(BuildHelp::getCookItem(31).isNil());
    // `clamp` lifts a level below the table to its first row: 4 finds nothing without it and row 1
    // with it, as does -3. Levels 9 and 10 test the border between two rows, and 99 still finds
    // the last row without clamping.
    struct Mojo {
        int64_t level;
        bool clamp;
        int64_t index;  // 0: none
    };
    for (const Mojo& m : {Mojo{4, false, 0}, Mojo{4, true, 1}, Mojo{9, false, 1},
                          Mojo{10, false, 2}, Mojo{99, false, 3}, Mojo{-3, true, 1}}) {
        const auto got = BuildHelp::getMojoItem(m.level, m.clamp);
        EXPECT_EQ(got ? got->first : 0, m.index) << m.level;
    }
    // These two helpers turn a word into a list of one-letter values and back, so the reordering
    // can be read as text.
    const auto ids = [](const std::vector<Value>& l) {
        std::string s;
        for (const Value& v : l)
            s += v.toText();
        return s;
    };
    const auto list = [](const std::string& s) {
        std::vector<Value> l;
        for (char c : s)
            l.emplace_back(std::string(1, c));
        return l;
    };
    // The last two entries move to the front and keep their order: "ABCDE" becomes "DE" + "ABC".
    // Lists of none or two come back unchanged.
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"AB", "AB"}, {"ABC", "BCA"}, {"ABCDE", "DEABC"}})
        EXPECT_EQ(ids(BuildHelp::mixTopData(list(in))), out) << in;
}

TEST_F(BuildCtrlTest, MakeChecksTellWhyAndTheAlertLeadsToTheDailyWindow) {
    login();
    // The level is optional because a caller may have none to give; for CUT that must fail the
    // check.
    struct Judge {
        int64_t skill;
        std::optional<int64_t> level;
        bool ok;
        std::string toast;
    };
    for (const Judge& j :
         {Judge{SKILL::MOJO, 4, false, "需要符咒技能等级达到5级以上才能制作符咒符"},
          Judge{SKILL::MOJO, 5, true, ""},
          Judge{SKILL::CUT, {}, false, "需要裁缝技能等级达到2级以上才能制作裁缝符"},
          Judge{SKILL::FORGE, 2, false, "需要打造技能等级达到3级以上才能制作打造符"},
          Judge{SKILL::COOK, 0, false, "需要烹饪技能等级达到1级以上才能制作烹饪符"},
          Judge{SKILL::COOK, 1, true, ""}}) {
        const size_t before = toasts().size();
        // buildJudgeData() gives the verdict quietly, and buildJudge() gives the same verdict with
        // a toast on refusal. The quiet one runs first so that the toast count can show it added
        // nothing.
        EXPECT_EQ(BuildHelp::buildJudgeData(j.level, j.skill), j.ok);
        EXPECT_EQ(toasts().size(), before);
        EXPECT_EQ(BuildHelp::buildJudge(j.level, j.skill), j.ok);
        if (j.ok) {
            EXPECT_EQ(toasts().size(), before);
        } else {
            EXPECT_EQ(lastToast(), j.toast);
        }
    }
    // With a vitality of 10, a cost of exactly 10 passes and 11 fails. No cost at all passes too.
    setRole("vitality", 10);
    EXPECT_TRUE(BuildHelp::judegeHuoli(10));
    EXPECT_TRUE(BuildHelp::judegeHuoli(std::nullopt));
    EXPECT_FALSE(BuildHelp::judegeHuoli(11));
    // The refusal's text is searched in the dumped screen tree, since it has to be visible on the
    // main scene and not merely returned.
    EXPECT_NE(engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene())
                  .find(BuildHelp::kHuoliShortText),
              std::string::npos);
    auto alert = BuildHelp::showHuoliAlert();
    ASSERT_TRUE(alert && alert->ok_btn);
    EXPECT_EQ(alert->ok_btn->getLabel()->getString(), "前往日常");
    // The tap goes to the button's centre converted to world coordinates, so the click travels
    // through the dispatcher and proves that the button can be reached on the screen.
    const engine::Node* btn = alert->ok_btn->getRoot();
    const engine::Size size = btn->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        btn->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(game::DailyCtrl::getInstance().isOpenView());
}

}  // namespace
}  // namespace build_testing
