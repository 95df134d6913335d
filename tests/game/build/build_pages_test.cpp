/*
 * Drives the four skill pages inside the real window and checks what they show, send and play. A
 * test logs in, plays the skill levels from the peer, opens a tab, then presses the make button or
 * plays an answer and steps time forward until the effect is over. Requests are counted at the
 * peer, and the items that fly are collected from SHOW_GOODS. The pages differ in what holds a
 * second press: cooking waits for its answer, while tailoring is busy only during the effect.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/path_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_events.h"
#include "game/build/build_const.h"
#include "game/build/build_fixture.h"
#include "game/build/ui/build_main_ui.h"
#include "game/build/ui/cook_ui.h"
#include "game/build/ui/cut_ui.h"
#include "game/build/ui/forge_ui.h"
#include "game/build/ui/mojo_ui.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace build_testing {
namespace {

using engine::Value;
using Ints = std::vector<int64_t>;
namespace SKILL = game::BuildConst::SKILL;

// Gives an empty string alike for a missing child, a child that is no label, and a hidden label,
// so an empty result means that no such mark is seen. The cell itself must exist.
std::string labelOf(const engine::NodePtr& cell, const char* name) {
    auto l = std::dynamic_pointer_cast<engine::Label>(cell->getChildByName(name));
    return l && l->isVisible() ? l->getString() : "";
}

// Keeps one window for the whole test unless the test drops it. The ids in flown are in order of
// flight.
class BuildPagesTest : public BuildTest {
  protected:
    void SetUp() override {
        BuildTest::SetUp();
        services::GlobalEvent::getInstance().Bind(
            game::NavContants::SHOW_GOODS,
            [this](const services::EventArgs& a) { flown.push_back(a[0].toInt()); });
    }
    void TearDown() override {
        // Runs before the window is closed, while whatever the test left on screen is still there.
        checkScreensLeftOpen();
        if (ui) ui->closeCallBack();
        ui.reset();
        BuildTest::TearDown();
    }
    // Plays the four levels in one packet, in the order talisman, cooking, tailoring, forging:
    // levels(0, 6, 0, 0) is cooking at level 6.
    void levels(int l1, int l2, int l3, int l4) {
        play(R"([{"send": 13704, "fields": {"lev1": )" + std::to_string(l1) + R"(, "lev2": )" +
             std::to_string(l2) + R"(, "lev3": )" + std::to_string(l3) + R"(, "lev4": )" +
             std::to_string(l4) + "}}]");
    }
    // Creates the window on the first call only; later calls switch the tab of the same window. A
    // test that wants a new one must close and reset ui first.
    void open(int64_t tab) {
        if (!ui) {
            ui = game::BuildMainUI::New();
            testing_support::windowPageHost(
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
                ->addChild(ui->root);
            ui->openCallback();
        }
        ui->openTabView(tab);
    }
    // Null when the shown page is of another type, so it also checks which page the tab opened.
    template <class Page>
    std::shared_ptr<Page> page() {
        return std::dynamic_pointer_cast<Page>(ui->select_view);
    }
    void make() { tapCentre(ui->btn_build->getRoot()); }
    // Plays the server's answer to a make request. Only the cooking answer, 13742, carries an item
    // id here; for the others the page flies the id it kept in effect_bid.
    void answer(uint32_t number, int code, int bid = 0) {
        std::string fields = R"({"code": )" + std::to_string(code) + R"(, "msg": "")";
        if (number == 13742) fields += R"(, "item_bid": )" + std::to_string(bid);
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": )" + fields + "}}]");
    }
    game::BuildMainUIPtr ui;
    Ints flown;
};

// At level 6 the three foods cover the three states: 501 is open from level 1 with no recipe, 502
// is within its levels but its recipe 9502 is not learned, and 503 begins at level 15.
TEST_F(BuildPagesTest, CookingGridIsStagedOverFramesWithEachFoodInItsState) {
    login();
    levels(0, 6, 0, 0);
    open(SKILL::COOK);
    drain();
    EXPECT_EQ(sentCount(13741), 1u);
    auto cook = page<game::CookUI>();
    ASSERT_TRUE(cook);
    // Cell i comes after i / 60 s, never sooner than two frames.
    Ints perFrame;
    // The size is taken before each step, so entry f is the number of cells after f frames. Cells
    // 1 and 2 both come at frame 2 because of the two-frame minimum, and cell 3 at frame 3.
    for (int f = 0; f < 5; ++f) {
        perFrame.push_back(static_cast<int64_t>(cook->foods.size()));
        step(1.0 / 60);
    }
    EXPECT_EQ(perFrame, (Ints{0, 0, 2, 3, 3}));
    EXPECT_EQ(labelOf(cook->foods[501], "state"), "");
    EXPECT_EQ(labelOf(cook->foods[502], "state"), "未学习");
    EXPECT_EQ(labelOf(cook->foods[503], "state"), "lv.15");
    // An empty row at level 0 counts as open, not as locked.
    EXPECT_EQ(game::CookUI::foodState(Value(), 0), game::CookUI::FoodState::open);
    // A food the server lists as learned is open below its level.
    play(R"([{"send": 13741, "fields": {"lev": 6, "learn_list": [{"item_bid": 503}]}}])");
    EXPECT_EQ(labelOf(cook->foods[503], "state"), "");
    EXPECT_EQ(labelOf(cook->foods[502], "state"), "未学习");
    // The cost of the level's row (5-20 at 8), no buff.
    EXPECT_EQ(cook->cook_use_huoli, 8);
    EXPECT_EQ(ui->cost_huoli->value->getString(), "8");
    // The stored list is present now: a new page does not ask again.
    ui->closeCallBack();
    // Without the reset, open would reuse the closed window and the list request would not be put
    // to the test.
    ui.reset();
    open(SKILL::COOK);
    drain();
    EXPECT_EQ(sentCount(13741), 1u);
}

// An unlearned food shows its learn_item_bid, 9502 for food 502; a food without a recipe shows its
// own icon.
TEST_F(BuildPagesTest, RecipeCellShowsTheRecipeIcon) {
    login();
    levels(0, 6, 0, 0);
    open(SKILL::COOK);
    // The cells are staged, the third being due at 3/60 s, so time must pass before foods holds
    // them.
    step(0.1);
    auto cook = page<game::CookUI>();
    const auto icon = [&](int64_t food) {
        auto image =
            std::dynamic_pointer_cast<engine::ImageView>(cook->foods[food]->getChildByName("icon"));
        return image ? image->getRenderFile() : std::string("none");
    };
    EXPECT_EQ(icon(502), common::PathTool::getItemResByBid(9502));
    EXPECT_EQ(icon(501), common::PathTool::getItemResByBid(501));
}

// The second press falls while the first request is unanswered and is dropped. The answer names
// 503, which level 6 has not reached, to prove that the flying item is taken from the answer and
// not from the page.
TEST_F(BuildPagesTest, CookingSendsOnceAndFliesTheFoodOfTheAnswer) {
    login();
    levels(0, 6, 0, 0);
    setRole("vitality", 100);
    open(SKILL::COOK);
    make();
    make();
    drain();
    EXPECT_EQ(sentCount(13742), 1u);
    answer(13742, 1, 503);
    step(2);
    EXPECT_EQ(flown, (Ints{503}));
    EXPECT_FALSE(page<game::CookUI>()->isBusy());
}

// A cook the server never answers holds later taps only as long as any answer is waited for,
// and no longer than the connection it went out on.
TEST_F(BuildPagesTest, ACookNeverAnsweredHoldsLaterTapsOnlyUntilItsBound) {
    login();
    levels(0, 6, 0, 0);
    setRole("vitality", 100);
    open(SKILL::COOK);
    make();
    drain();
    ASSERT_EQ(sentCount(13742), 1u);
    // The wait is bracketed: at 29 s the press is still held, at 30.5 s it goes through.
    step(29);
    make();
    drain();
    EXPECT_EQ(sentCount(13742), 1u) << "the cook still waits";
    step(1.5);
    make();
    drain();
    EXPECT_EQ(sentCount(13742), 2u) << "no answer came in time";
    // The second request went out just now, so only the new connection, not elapsed time, can free
    // the next press.
    reconnect();
    make();
    drain();
    EXPECT_EQ(sentCount(13742), 3u) << "the relink dropped the wait";
    answer(13742, 1, 503);
    step(2);
    EXPECT_EQ(flown, (Ints{503}));
}

// The products open at levels 2, 5 and 10. Level 1 is below them all: each shows its lock label,
// the arrows are hidden, and a press is refused with a toast and no request.
TEST_F(BuildPagesTest, TailoringBelowItsFirstProductAndTheCarouselOnLevelUps) {
    login();
    levels(0, 0, 1, 0);
    setRole("vitality", 100);
    open(SKILL::CUT);
    step(0.2);
    auto cut = page<game::CutUI>();
    ASSERT_TRUE(cut);
    for (int64_t bid : {601, 602, 603})
        EXPECT_NE(labelOf(cut->items[bid], "lev"), "") << bid;
    EXPECT_FALSE(cut->arrow_l->isVisible());
    EXPECT_FALSE(cut->arrow_r->isVisible());
    make();
    EXPECT_EQ(lastToast(), "需要裁缝技能等级达到2级以上才能制作裁缝符");
    drain();
    EXPECT_EQ(sentCount(13721), 0u);

    play(R"([{"send": 13701, "fields": {"type": 3, "lev": 5}}])");
    EXPECT_EQ(labelOf(cut->items[602], "lev"), "");
    EXPECT_NE(labelOf(cut->items[603], "lev"), "");
    EXPECT_TRUE(cut->arrow_l->isVisible());
    // Two open products: the highest in the centre.
    EXPECT_EQ(cut->select_build_bid, 602);
    EXPECT_EQ(cut->select_use_huoli, 6);
    cut->scroll->moveLeft();
    step(0.3);
    EXPECT_EQ(cut->select_build_bid, 601);
    // A level-up that opens nothing leaves the choice.
    play(R"([{"send": 13701, "fields": {"type": 3, "lev": 6}}])");
    // Level 6 lies between 602 at 5 and 603 at 10, so the choice made by hand survives; level 10
    // opens 603 and moves the centre to it.
    EXPECT_EQ(cut->select_build_bid, 601);
    play(R"([{"send": 13701, "fields": {"type": 3, "lev": 10}}])");
    EXPECT_EQ(cut->select_build_bid, 603);
    // Busy only during the effect: two presses send two requests.
    make();
    make();
    drain();
    EXPECT_EQ(sentField(13721, "item_bid"), (Ints{603, 603}));
}

TEST_F(BuildPagesTest, MakeAnswersPlayOnlyForTheShownSkillOnSuccess) {
    login();
    levels(0, 0, 5, 0);
    open(SKILL::CUT);
    auto cut = page<game::CutUI>();
    // Set by hand because no press was made, and the 13721 answer brings no id of its own.
    cut->effect_bid = 602;
    // Two answers that must play nothing: a failed one for the shown skill, and a successful one
    // for forging, whose page is not shown.
    answer(13721, 0);
    answer(13731, 1);
    step(2);
    EXPECT_TRUE(flown.empty());
    EXPECT_FALSE(cut->isBusy());
    answer(13721, 1);
    step(2);
    EXPECT_EQ(flown, (Ints{602}));
}

TEST_F(BuildPagesTest, TooLittleVitalitySendsNothing) {
    login();
    levels(0, 0, 5, 0);
    // Level 5 puts product 602 in the centre at a cost of 6, so 5 is one short.
    setRole("vitality", 5);
    open(SKILL::CUT);
    make();
    drain();
    EXPECT_EQ(sentCount(13721), 0u);
    EXPECT_NE(engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene())
                  .find("当前活力不足"),
              std::string::npos);
}

// Covers a level below the first tier, one inside each of two tiers, and one past the last. At 3
// there is nothing to make and 100 is shown as next; at 40 the last tier still applies and next
// stays at 300.
TEST_F(BuildPagesTest, TalismanTiers) {
    login();
    struct Case {
        int level;
        bool makeShown;
        int64_t made;  // the career-1 talisman, 0 when none
        int64_t next;
        int64_t cost;
    };
    for (const Case& c : {Case{3, false, 0, 100, 0}, Case{7, true, 100, 200, 10},
                          Case{12, true, 200, 300, 20}, Case{40, true, 300, 300, 30}}) {
        // The career picks the product within a tier: 1 gives 100, 200 and 300.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("career", Value(1));
        levels(c.level, 0, 0, 0);
        open(SKILL::MOJO);
        auto mojo = page<game::MojoUI>();
        ASSERT_TRUE(mojo);
        EXPECT_EQ(mojo->use_item->root->isVisible(), c.makeShown) << c.level;
        EXPECT_EQ(mojo->select_build_bid, c.made) << c.level;
        EXPECT_EQ(mojo->cur_item->bid, c.next) << c.level;
        // The row for level 3 has no talisman, so its cost is not compared.
        if (c.makeShown) {
            EXPECT_EQ(mojo->select_use_huoli, c.cost) << c.level;
        }
    }
    auto mojo = page<game::MojoUI>();
    // Only the 5-9 tier has an attr_str, and the last case shows 300, so the label has to be empty
    // again.
    EXPECT_EQ(labelOf(mojo->cur_item->root, "attr"), "");
}

TEST_F(BuildPagesTest, ForgingEffectEndsOnATouchAndTheItemFliesOnlyFromTheSecondStage) {
    login();
    levels(0, 0, 0, 6);
    setRole("vitality", 100);
    open(SKILL::FORGE);
    auto forge = page<game::ForgeUI>();
    make();
    // The press stores the product, 702 for level 6. The later answers in this test rely on it, as
    // no further press is made.
    EXPECT_EQ(forge->effect_bid, 702);
    answer(13731, 1);
    ASSERT_TRUE(forge->mask);
    EXPECT_TRUE(forge->isBusy());
    // A touch right after the answer cuts the effect in its first stage. The two seconds that
    // follow prove that no flight was left scheduled.
    tapCentre(forge->mask.get());
    EXPECT_FALSE(forge->mask);
    EXPECT_FALSE(forge->isBusy());
    step(2);
    EXPECT_TRUE(flown.empty());

    answer(13731, 1);
    step(0.6);
    // Whether or not the effect has already ended by itself at 0.6 s, the mask must be gone and
    // the item must fly exactly once.
    if (forge->mask) tapCentre(forge->mask.get());
    EXPECT_FALSE(forge->mask);
    step(2);
    EXPECT_EQ(flown, (Ints{702}));

    // Closing the window mid-effect leaves no touch layer behind.
    answer(13731, 1);
    ASSERT_TRUE(forge->mask);
    ui->closeCallBack();
    ui.reset();
    EXPECT_EQ(engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene())
                  .find("forge_effect_mask"),
              std::string::npos);
}

TEST_F(BuildPagesTest, CookingGuidesRunOncePerRun) {
    login();
    levels(0, 6, 0, 0);
    Value funs = Value::table();
    // The pair holds a mission id and a count of 2, which matches the two btn_learn guides
    // expected below.
    funs.set("CookUpFiveTimes", Value::array({Value::array({Value(9001), Value(2)})}));
    // The first id has no mission in the stub below and the second has, so the lookup must go past
    // the first entry.
    funs.set("CookLearn", Value::array({Value(9003), Value(9002)}));
    replaceTable("LeadMisFuns", funs);
    using base::FeatureLinks;
    FeatureLinks::fill("MissionCtrl.getMissionByBid", [](const std::vector<Value>& a) {
        return a.at(0).toInt() == 9003 ? Value() : Value::table();
    });
    std::vector<std::string> targets;
    // Running an action sets up the next guide, which appends here. The shared pointers keep the
    // running function in place when the vector grows.
    std::vector<std::shared_ptr<std::function<void()>>> actions;
    // Stands in for the guide: notes the target's name and the touch action, and returns a node
    // for the page to hold as its finger.
    FeatureLinks::fill("GuiderCtrl.newAutoSetUp", [&](const std::vector<Value>& a) {
        const auto node = a.at(0).toObject<engine::Node>();
        targets.push_back(node ? node->getName() : "?");
        actions.push_back(a.at(1).toObject<std::function<void()>>());
        return Value::object(engine::Node::create());
    });
    open(SKILL::COOK);
    auto cook = page<game::CookUI>();
    ASSERT_EQ(targets, (std::vector<std::string>{"btn_learn"}));
    ASSERT_TRUE(actions.back());
    (*actions.back())();
    ASSERT_EQ(targets, (std::vector<std::string>{"btn_learn", "btn_learn"}));
    (*actions.back())();
    // After the last, the make-button guide, with no touch action.
    EXPECT_EQ(targets, (std::vector<std::string>{"btn_learn", "btn_learn", "btn_build"}));
    EXPECT_FALSE(actions.back());
    EXPECT_TRUE(cook->finger);
    ui->openTabView(SKILL::CUT);
    // Leaving the tab takes the finger away, and coming back sets up no further guide: the count
    // stays at 3.
    EXPECT_FALSE(cook->finger);
    ui->openTabView(SKILL::COOK);
    EXPECT_EQ(targets.size(), 3u);
    // Both marks sit on the controller, so they outlast the page.
    EXPECT_TRUE(ctrl().cookUp5);
    EXPECT_TRUE(ctrl().cookLearnGuild);
}

}  // namespace
}  // namespace build_testing
