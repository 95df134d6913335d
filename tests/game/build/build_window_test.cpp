/*
 * Checks the window around the skill pages: the level-up check with its contribution question, the
 * tabs and their event bindings, the product carousel, and the notice for low vitality. The window
 * tests set levels and assets, call upgrade or tap a button, then count requests at the peer and
 * look for toasts or text in the scene. The carousel tests use the scroll widget alone, with rows
 * that hold only an id. A confirmed level-up blocks further ones until its answer, so tests that
 * go on play that answer first.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/build/build_const.h"
#include "game/build/build_events.h"
#include "game/build/build_fixture.h"
#include "game/build/ui/build_alert.h"
#include "game/build/ui/build_main_ui.h"
#include "game/build/ui/build_scroll.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace build_testing {
namespace {

using engine::Value;
using Events = std::vector<std::string>;
namespace SKILL = game::BuildConst::SKILL;

// The whole main scene as text, so a view is found by a name or a caption in it.
std::string screen() {
    return engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
}

class BuildWindowTest : public BuildTest {
  protected:
    // Makes a new window on each call; a test that loops has to check ui before calling it.
    void open(int64_t tab) {
        ui = game::BuildMainUI::New();
        testing_support::windowPageHost(
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
            ->addChild(ui->root);
        ui->openCallback();
        ui->openTabView(tab);
    }
    void levels(int l1, int l2, int l3, int l4) {
        play(R"([{"send": 13704, "fields": {"lev1": )" + std::to_string(l1) + R"(, "lev2": )" +
             std::to_string(l2) + R"(, "lev3": )" + std::to_string(l3) + R"(, "lev4": )" +
             std::to_string(l4) + "}}]");
    }
    // A test may close and reset the window itself, hence the null check.
    void TearDown() override {
        checkScreensLeftOpen();
        if (ui) ui->closeCallBack();
        ui.reset();
        BuildTest::TearDown();
    }
    game::BuildMainUIPtr ui;
};

// One table of cases runs through the same window. A single level goes out as 13702 and several as
// 13703; a refusal sends neither and leaves a toast, in most cases with a view of what is short.
TEST_F(BuildWindowTest, LevelUpCheckSendsOnlyWhatIsWorthSending) {
    login();
    struct Case {
        const char* name;
        int64_t tab, level, coin, contrib, times;
        uint32_t sent;  // 0: nothing
        // Empty means that no new toast may appear, which is checked by count, since an older one
        // may still be the last.
        std::string toast;
        const char* shortage;  // the shortage view's asset name, or empty
    };
    // A row prices the step out of its level. Talismans from 0 take 160, 320 and 480, together
    // 960, so 1000 coin pays three of five and the batch still goes out. Tailoring takes 100 coin
    // and 10 contribution a level: 150 coin and 10 contribution pay one level and it is sent,
    // while 20000 coin leave 19900, enough to cover the missing contribution, and then nothing is
    // sent.
    const std::vector<Case> cases = {
        {"at the top", SKILL::MOJO, 5, 99999, 0, 1, 0, "已经达到满级", ""},
        {"coin could cover the contribution", SKILL::CUT, 0, 1000000, 0, 1, 0, "您的帮派贡献不足",
         "帮贡"},
        {"short of coin only", SKILL::CUT, 0, 50, 100, 1, 0, "您的铜币不足", "铜币"},
        {"first affordable, then unaffordable", SKILL::CUT, 0, 150, 10, 5, 13703, "", ""},
        {"first affordable, then covered", SKILL::CUT, 0, 20000, 10, 5, 0, "您的帮派贡献不足",
         "帮贡"},
        {"no coin, no contribution needed", SKILL::MOJO, 0, 0, 0, 5, 0, "您的铜币不足", "铜币"},
        {"three of five affordable", SKILL::MOJO, 0, 1000, 0, 5, 13703, "", ""},
        {"one level", SKILL::MOJO, 0, 1000, 0, 1, 13702, "", ""},
        {"short of both", SKILL::CUT, 0, 0, 0, 1, 0, "您的帮派贡献不足", "帮贡"},
        {"beyond the table", SKILL::MOJO, 7, 1000, 0, 1, 0, "学习失败", ""},
    };
    for (const Case& c : cases) {
        // Only the tab under test gets the case's level; the other skills stay at 0.
        levels(c.tab == SKILL::MOJO ? c.level : 0, 0, c.tab == SKILL::CUT ? c.level : 0, 0);
        setRole("coin", c.coin);
        setRole("guild_contrib", c.contrib);
        if (!ui) open(c.tab);
        ui->openTabView(c.tab);
        // Opening the tab sends a request of its own. It is drained and cleared here, so the
        // counts below belong to upgrade alone.
        drain();
        peer.clearReceived();
        const size_t before = toasts().size();
        ui->upgrade(c.times);
        // Levels paid with contribution are asked for first.
        if (c.contrib > 0 && c.sent) {
            // The cases with contribution that send something first put up the question, and the
            // request leaves only after its OK.
            ASSERT_TRUE(ui->question) << c.name;
            tapCentre(ui->question->ok_btn->getRoot());
        }
        drain();
        EXPECT_EQ(sentCount(13702), c.sent == 13702 ? 1u : 0u) << c.name;
        EXPECT_EQ(sentCount(13703), c.sent == 13703 ? 1u : 0u) << c.name;
        if (c.sent == 13703) {
            EXPECT_EQ(sentField(13703, "flag"), (std::vector<int64_t>{0}));
        }
        if (c.toast.empty()) {
            EXPECT_EQ(toasts().size(), before) << c.name;
        } else {
            EXPECT_EQ(lastToast(), c.toast) << c.name;
        }
        if (*c.shortage) {
            EXPECT_NE(screen().find(c.shortage), std::string::npos) << c.name;
        }
        // The next level-up waits for this one's answer.
        if (c.sent)
            play(R"([{"send": )" + std::to_string(c.sent) +
                 R"(, "fields": {"code": 0, "msg": "", "type": 1, "lev": 0}}])");
    }
}

// A level-up that spends contribution asks with its price; the tap pays only what it showed,
// once, and a dismissal pays nothing.
TEST_F(BuildWindowTest, ContributionLevelUpsAreAskedForAndPaidOnce) {
    login();
    levels(0, 0, 0, 0);
    setRole("coin", 1000);
    setRole("guild_contrib", 100);
    open(SKILL::CUT);
    drain();
    peer.clearReceived();
    // Looks the question up at each call, because every upgrade may put up a new one.
    const auto ok = [&] { tapCentre(ui->question->ok_btn->getRoot()); };
    // Dismissed: nothing.
    ui->upgrade(5);
    ASSERT_TRUE(ui->question);
    // Five levels are asked for, but the table has rows 0 to 3 only, so the price is four levels
    // at 10 contribution.
    EXPECT_NE(ui->question->alert_txt->describe().find(">40</div>帮派贡献"), std::string::npos)
        << ui->question->alert_txt->describe();
    // A tap in the corner, off the panel, is the dismissal.
    engine::EventDispatcher::getInstance().tap({5, 5});
    drain();
    EXPECT_EQ(sentCount(13703), 0u);
    // Two questions confirmed before the answer: one request.
    ui->upgrade(5);
    ok();
    ui->upgrade(5);
    ok();
    drain();
    EXPECT_EQ(sentCount(13703), 1u);
    // The answer ends the wait; without it the next confirmed level-up would be held back.
    play(R"([{"send": 13703, "fields": {"code": 1, "msg": "", "type": 3, "lev": 4}}])");
    // The contribution spent elsewhere while it showed: the tap asks again with what is left.
    levels(0, 0, 0, 0);
    ui->upgrade(5);
    // Changes the amount behind the open question, which still shows 40. The OK must then send
    // nothing and ask again for the two levels that 20 pays.
    setRole("guild_contrib", 20);
    ok();
    drain();
    EXPECT_EQ(sentCount(13703), 1u);
    ASSERT_TRUE(ui->question);
    EXPECT_NE(ui->question->alert_txt->describe().find(">20</div>帮派贡献"), std::string::npos)
        << ui->question->alert_txt->describe();
    // Now the shown price and the assets agree, so this OK sends the second request.
    ok();
    drain();
    EXPECT_EQ(sentCount(13703), 2u);
}

// Each tab that opens asks for its skill's level, with the tab key as the type: 3 for tailoring.
TEST_F(BuildWindowTest, TabsAskTheLevelRelabelTheMakeButtonAndFollowTheEvents) {
    login();
    open(SKILL::CUT);
    EXPECT_EQ(sentField(13701, "type"), (std::vector<int64_t>{3}));
    EXPECT_EQ(ui->btn_build->getLabel()->getString(), "制  作");
    ui->openTabView(SKILL::COOK);
    EXPECT_EQ(ui->btn_build->getLabel()->getString(), "烹  饪");
    EXPECT_EQ(ui->tag_key, SKILL::COOK);
    // There is no tab 7: the shown tab stays and no request is added, so the count below is 2.
    ui->openTabView(7);
    EXPECT_EQ(ui->tag_key, SKILL::COOK);
    drain();
    EXPECT_EQ(sentCount(13701), 2u);
    // The button goes through the level-up check.
    setRole("coin", 1000);
    peer.clearReceived();
    tapCentre(ui->btn_upgrade->getRoot());
    // Cooking at level 0 costs 10 coin and no contribution, so the request goes out with no
    // question in between.
    EXPECT_EQ(sentField(13702, "type"), (std::vector<int64_t>{2}));
    // Hidden, the page is bound to nothing; shown again, bound once each.
    const size_t bound =
        services::GlobalEvent::getInstance().bindingCount(game::EventId::BUILD_SKILL_UPDATE);
    ui->setVisible(false);
    EXPECT_EQ(ui->update_lev_evt, 0u);
    EXPECT_EQ(ui->assets_evt, 0);
    EXPECT_EQ(services::GlobalEvent::getInstance().bindingCount(game::EventId::BUILD_SKILL_UPDATE),
              bound - 1);
    ui->setVisible(true);
    // Showing a window that is already shown must not bind a second time, or each event would be
    // handled twice.
    ui->setVisible(true);
    EXPECT_EQ(services::GlobalEvent::getInstance().bindingCount(game::EventId::BUILD_SKILL_UPDATE),
              bound);
    ui->closeCallBack();
    EXPECT_EQ(ui->root->getParent(), nullptr);
    EXPECT_TRUE(ui->view_list.empty());
    // Reset here so that TearDown does not close the window again.
    ui.reset();
}

// Slot 2 is the centre, and its entry is the selected one. The recorded ids show each selection
// reported, the one made by init included.
class ScrollTest : public BuildTest {
  protected:
    void SetUp() override {
        BuildTest::SetUp();
        scroll = game::BuildScroll::create({300, 130});
        testing_support::windowPageHost(
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
            ->addChild(scroll->root);
        // Set before any init, as init itself reports the first selection.
        scroll->setSelectFunc([this](const Value& row) { selected.push_back(row["out"].toInt()); });
    }
    static std::vector<Value> rows(std::initializer_list<int> outs) {
        std::vector<Value> l;
        for (int o : outs) {
            Value r = Value::table();
            r.set("out", Value(o));
            l.push_back(r);
        }
        return l;
    }
    // The entries of slots 1 to 3 (0 when empty).
    std::vector<int64_t> layout() const {
        std::vector<int64_t> out;
        for (int i = 1; i <= 3; ++i) {
            const auto item = scroll->slot(i);
            out.push_back(item ? item->dataObj["out"].toInt() : 0);
        }
        return out;
    }
    // Longer than one step of the carousel, so the next move is not ignored as coming during a
    // running one.
    void settle() { step(0.25); }
    game::BuildScrollPtr scroll;
    std::vector<int64_t> selected;
};

using Slots = std::vector<int64_t>;

// Two entries do not wrap. A move to the left shifts them one slot right, from 1, 2, empty to
// empty, 1, 2, and a further one changes nothing, as no entry is left to bring to the centre.
TEST_F(ScrollTest, TwoEntriesMoveOneStepEachWay) {
    scroll->init(rows({1, 2}));
    EXPECT_EQ(layout(), (Slots{1, 2, 0}));
    EXPECT_EQ(selected, (Slots{2}));
    scroll->moveLeft();
    // A step runs: further steps are ignored.
    scroll->moveRight();
    settle();
    EXPECT_EQ(layout(), (Slots{0, 1, 2}));
    scroll->moveLeft();
    settle();
    EXPECT_EQ(layout(), (Slots{0, 1, 2}));
    scroll->analyse(-4);
    settle();
    EXPECT_EQ(layout(), (Slots{0, 1, 2}));
    scroll->moveRight();
    settle();
    EXPECT_EQ(layout(), (Slots{1, 2, 0}));
    // The refused moves report nothing: just the start, the step left and the step back.
    EXPECT_EQ(selected, (Slots{2, 1, 2}));
    EXPECT_FALSE(scroll->slot(1)->isSelected());
    EXPECT_TRUE(scroll->slot(2)->isSelected());
}

TEST_F(ScrollTest, ThreeEntriesTurnInARing) {
    scroll->init(rows({1, 2, 3}));
    // Three entries take four widgets. The fourth is a spare that is hidden whenever the ring is
    // at rest.
    EXPECT_EQ(scroll->stack_item.size(), 4u);
    // Each move to the right shifts the entries one slot left and the first comes back in slot 3;
    // after three moves the ring is where it began.
    for (const Slots& want : {Slots{2, 3, 1}, Slots{3, 1, 2}, Slots{1, 2, 3}}) {
        scroll->moveRight();
        settle();
        EXPECT_EQ(layout(), want);
        EXPECT_FALSE(scroll->slot(4)->root->isVisible());
    }
    scroll->moveLeft();
    settle();
    EXPECT_EQ(layout(), (Slots{3, 1, 2}));
    EXPECT_EQ(selected, (Slots{2, 3, 1, 2, 1}));
    // A shorter list reuses the widgets and drops the spare.
    scroll->init(rows({7}));
    EXPECT_EQ(scroll->stack_item.size(), 1u);
    EXPECT_EQ(layout(), (Slots{0, 7, 0}));
    // An empty list removes the widgets, and moves then do nothing. The last reported selection
    // stays 7, so emptying the list reports none.
    scroll->init({});
    EXPECT_TRUE(scroll->stack_item.empty());
    scroll->moveLeft();
    settle();
    EXPECT_EQ(selected.back(), 7);
}

TEST_F(ScrollTest, TappingTheRightItemBringsItToTheCentreAndOpensItsTips) {
    Value made = Value::table();
    made.set("bid", Value(3));
    made.set("name", Value("木材"));
    // Gives id 3 an item row, since the tips opened by the tap are about that item.
    base::Config::get("ItemData").set(3, made);
    scroll->init(rows({1, 2, 3}));
    // One tap does two things: entry 3 moves from slot 3 to the centre, and its tips open.
    tapCentre(scroll->slot(3)->grid.get());
    settle();
    EXPECT_EQ(layout(), (Slots{2, 3, 1}));
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 3);
    tips->close();
}

TEST_F(BuildWindowTest, NoticeGrowsForALongText) {
    auto one = game::BuildAlert::show("活力不足");
    EXPECT_EQ(one->panel->getContentSize().height, game::BuildAlert::HEIGHT);
    EXPECT_EQ(one->panel->getContentSize().width, game::BuildAlert::WIDTH);
    one->close();
    std::string longText;
    // 120 characters in all, enough to wrap well past a single line.
    for (int i = 0; i < 60; ++i)
        longText += "活力";
    auto five = game::BuildAlert::show(longText);
    const double textHeight = five->alert_txt->getContentSize().height;
    // The growth rule below applies only to text taller than offset_height; from there on, text 10
    // higher makes the panel 10 higher.
    ASSERT_GT(textHeight, game::BuildAlert::offset_height);
    EXPECT_DOUBLE_EQ(five->panel->getContentSize().height,
                     game::BuildAlert::HEIGHT + textHeight - game::BuildAlert::offset_height);
    recordLink("SkillCtrl.openPanel");
    // The button opens the daily window and takes the notice off the screen.
    tapCentre(five->root_wnd->findDescendantByName("go_btn").get());
    EXPECT_TRUE(game::DailyCtrl::getInstance().isOpenView());
    EXPECT_EQ(screen().find("build_alert"), std::string::npos);
}

}  // namespace
}  // namespace build_testing
