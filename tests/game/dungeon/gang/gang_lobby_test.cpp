// The guild defence's lobby windows: difficulty, start hours, ranks, week targets, award
// preview and score shop, over the loopback peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "config/guild_dungeon_tables.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_award_preview_panel.h"
#include "game/dungeon/gang/view/gang_dung_award_preview_unit.h"
#include "game/dungeon/gang/view/gang_dung_rank_panel.h"
#include "game/dungeon/gang/view/gang_dung_rank_unit.h"
#include "game/dungeon/gang/view/gang_dung_select_panel.h"
#include "game/dungeon/gang/view/gang_dung_select_unit.h"
#include "game/dungeon/gang/view/gang_dung_week_target_ui.h"
#include "game/dungeon/gang/view/gang_dung_windows.h"
#include "game/dungeon/gang/view/gang_setting_scroll.h"
#include "game/dungeon/gang/view/gang_setting_view.h"
#include "game/dungeon/ui_fixture.h"
#include "game/edge_bars.h"
#include "support/finger.h"
#include "support/list_rows.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GangDungCtrl;
using game::GangDungModel;

// Each test opens a window through the controller, feeds server answers with play() and reads the
// view behind the window. The controller and the model come from static accessors and not from the
// fixture, so a test that needs a certain state sends the record for it before it opens a window.
class GangLobbyTest : public dungeon_testing::DungeonUiTest {
  protected:
    // The clock stays the test's through the checks over the windows left open.
    void TearDown() override {
        DungeonUiTest::TearDown();
        // The clock is set through a free function and would outlive this fixture. The empty value
        // takes the fixed time away again, so that the next test doesn't start on this one's
        // weekday.
        game::setGangLocalClock({});
    }
    // Fixes the local time until the next call. The lambda copies the three numbers, so run()
    // doesn't move this clock on. Weekdays count from 1 for Monday to 7 for Sunday: clock(7, 18,
    // 59) is Sunday, one minute before 19:00.
    void clock(int64_t weekday, int64_t hour, int64_t minute) {
        game::setGangLocalClock([=] { return game::GangLocalTime{weekday, hour, minute}; });
    }
    // Opens the time settings and answers 21100 with these start hours (Monday first).
    game::GangSettingView& hours(const std::vector<int64_t>& starts, int64_t hard = 0) {
        // The opening itself sends the 21100 request, which has to be expected before the answer
        // goes back. A window that is still open from an earlier call must be closed first. The
        // returned reference belongs to the window held by the controller, so it is good for that
        // opening and not for the next.
        gang.openGangSettingView();
        play(R"([{"expect": 21100}])");
        answer(starts, hard);
        return view<game::GangSettingView>(gang.settingView);
    }
    // The server's 21100 answer with these start hours (Monday first).
    void answer(const std::vector<int64_t>& starts, int64_t hard = 0) {
        std::string list;
        // Days are numbered by their place in the vector: {9, 14} gives week_num 1 with
        // start_index 9 and week_num 2 with start_index 14. The length isn't held to seven, which
        // lets a test send a shorter or a longer week.
        for (size_t i = 0; i < starts.size(); ++i)
            list += (i ? "," : "") + std::string(R"({"week_num": )") + std::to_string(i + 1) +
                    R"(, "start_index": )" + std::to_string(starts[i]) + "}";
        // Sends without expecting a request, so that a test can also push a further answer into a
        // window that is already open.
        play(R"([{"send": 21100, "fields": {"hard": )" + std::to_string(hard) + R"(, "list": [)" +
             list + "]}}]");
    }
    // Days count from 1 and the columns from 0. A day that the last answer didn't draw makes at()
    // throw instead of reading past the end.
    static game::GangSettingScroll& drum(game::GangSettingView& v, int64_t day) {
        return *v.columns().at(static_cast<size_t>(day - 1))->scroll();
    }
    // A finger on the drum's middle moves up (dy above 0) or down by dy in one move and lifts.
    void step(game::GangSettingScroll& d, double dy) {
        // One move makes at most one hour of turning, whatever dy is, so a test that wants several
        // hours calls this several times. The short run afterwards lets the drum finish before its
        // hour is read.
        testing_support::dragFrom(d, {0, dy}, 1);
        run(0.05);
    }
    // Reads the model's hour and not the drum's. The tests compare both, because a turned drum has
    // to leave its hour in the model too. at() throws for a day the model doesn't hold.
    int64_t modelHour(int64_t day) { return model.getSettingHour().at(day).start_index; }
    void side(int64_t hard, int64_t pass, int64_t roles = 3) {
        // Sends the side record that the difficulty window draws from. The current difficulty, the
        // highest cleared one and the number of participants vary; the wave, the hit points, the
        // score and the times are fixed filler that no check here reads.
        play(R"([{"send": 21105, "fields": {"status": 0, "hard_index": )" + std::to_string(hard) +
             R"(, "end_time": 0, "boss_bid": 0, "boss_hp": 0, "boss_hp_max": 0, "role_num": )" +
             std::to_string(roles) + R"(, "wave": 1, "hp": 5, "hp_max": 10, "score": 0,
               "pass_hard": )" +
             std::to_string(pass) + R"(, "relive_time": 0, "wave_time": 0, "ice_timeout": 0,
               "box_time": 0}}])");
    }
    // T has to be the view type the window was built with, because the result of the cast is
    // dereferenced at once. The reference lasts no longer than the window's view.
    template <class T>
    static T& view(const game::GangDungWindowPtr& w) {
        return *std::dynamic_pointer_cast<game::GangDungWindowOf<T>>(w)->view();
    }
    // The pictures of the small windows' own frames, and the counter's digits.
    void writeFramePictures() {
        // Has to run before the window is opened, so that the pictures are on disk when the frame
        // asks for them. The checks then look for these names in the screen dump.
        const auto res = writableDir() / "resource";
        for (const char* image :
             {"bg_13", "bg_24", "bg_jianbian22", "bg_jianbian_520w", "bg_jianbian10"})
            testing_support::writePng(res / "bg" / (std::string(image) + ".png"));
        testing_support::writePng(res / "num" / "num4.png", 370, 49);
    }
    GangDungCtrl& gang = GangDungCtrl::self();
    GangDungModel& model = GangDungModel::getInstance();
};

// ---- difficulty

TEST_F(GangLobbyTest, TheDifficultyCellsMarkClearedAndCurrentFromTheSideRecord) {
    struct Case {
        int64_t hard, pass;
        std::vector<bool> passed;  // cells 1..5
        int64_t framed;            // 0: none
    };
    // With 3 cleared, cells 1 to 3 carry the mark and the current cell 4 is framed. With the
    // current difficulty itself cleared, as in {2, 2}, its cell gets the mark and no frame is
    // drawn. The last cell is the exception: {5, 5} leaves cell 5 unmarked, enabled and framed.
    // {1, 0} is the start, with nothing cleared.
    for (const Case& c : std::vector<Case>{{4, 3, {1, 1, 1, 0, 0}, 4},
                                           {5, 5, {1, 1, 1, 1, 0}, 5},
                                           {2, 2, {1, 1, 0, 0, 0}, 0},
                                           {1, 0, {0, 0, 0, 0, 0}, 1}}) {
        // The record comes before the opening, so the cells are built from this case's values and
        // not from those of the case before.
        side(c.hard, c.pass);
        gang.openSelectPanel(true);
        auto& panel = view<game::GangDungSelectPanel>(gang.selectPanel);
        for (int64_t i = 1; i <= 5; ++i) {
            auto* cell = panel.unit(i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->hasPassMark(), c.passed[static_cast<size_t>(i - 1)])
                << "pass " << c.pass << " cell " << i;
            // A cleared cell is disabled as well as marked; the two states have to change
            // together.
            EXPECT_EQ(cell->isEnabled(), !c.passed[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(cell->hasFrame(), i == c.framed) << "pass " << c.pass << " cell " << i;
        }
        EXPECT_NE(panel.hardLabel()->getString().find(std::to_string(c.hard) + "级难度"),
                  std::string::npos);
        // 3 is the participant count that side() sends when none is given.
        EXPECT_EQ(panel.counter()->getString(), "3");
        // Each case ends with a closed window, so the next one checks a fresh opening and not a
        // redraw.
        gang.openSelectPanel(false);
        EXPECT_FALSE(gang.selectPanel->isOpen());
    }
}

// The line of a named node in the screen dump of `root`, "" when there is none.
std::string dumpLineOf(const engine::NodePtr& root, const std::string& name) {
    // The name is searched with its quotes, so "light" wouldn't match "light_top", and the first
    // match wins. For the last line of a dump without a newline, find() gives npos; the length is
    // then far too large and substr() cuts it at the end of the text.
    const std::string tree = engine::dumpScreenTree(*root);
    const size_t at = tree.find("\"" + name + "\"");
    return at == std::string::npos ? std::string() : tree.substr(at, tree.find('\n', at) - at);
}

// The difficulty window and the award preview draw their own frame: the "bg_13" panel and the
// light strips "bg_jianbian_520w" along the top and, mirrored, the bottom.
TEST_F(GangLobbyTest, TheDifficultyAndAwardWindowsDrawTheirOwnFrame) {
    writeFramePictures();
    // Twelve participants and no cleared difficulty. The record is in place before both windows
    // open.
    side(1, 0, 12);
    gang.openSelectPanel(true);
    gang.openAwardPanel(true, GangDungCtrl::awardGroup());
    // Both windows stay open together and go through the same checks. Each dump starts from its
    // own root, so the equal node names of the two windows can't be mixed up.
    for (const engine::NodePtr& root :
         {view<game::GangDungSelectPanel>(gang.selectPanel).getRootWnd(),
          view<game::GangDungAwardPreviewPanel>(gang.awardPanel).getRootWnd()}) {
        ASSERT_TRUE(root);
        const std::string panel = dumpLineOf(root, "panel");
        EXPECT_NE(panel.find("bg_13"), std::string::npos) << panel;
        for (const char* light : {"light_top", "light_bottom"})
            EXPECT_NE(dumpLineOf(root, light).find("bg_jianbian_520w"), std::string::npos)
                << root->getName() << " " << light;
        const auto bottom = root->findDescendantByName("light_bottom");
        ASSERT_TRUE(bottom);
        EXPECT_EQ(bottom->getScaleY(), -1) << "the bottom strip is mirrored";
    }
    const engine::NodePtr award =
        view<game::GangDungAwardPreviewPanel>(gang.awardPanel).getRootWnd();
    EXPECT_NE(dumpLineOf(award, "light_top").find("size=(560,16)"), std::string::npos)
        << dumpLineOf(award, "light_top");
}

// The time settings draw their own frame over the panel: "bg_13" and the strips
// "bg_jianbian10" along the top and, mirrored, the bottom, in place of the standard pictures.
TEST_F(GangLobbyTest, TheTimeSettingsDrawTheirOwnFrame) {
    writeFramePictures();
    auto& v = hours({9, 9, 9, 9, 9, 9, 9});
    const auto panel = v.getRootPanel();
    ASSERT_TRUE(panel);
    EXPECT_NE(dumpLineOf(panel, "frame_bg").find("bg_13"), std::string::npos)
        << dumpLineOf(panel, "frame_bg");
    for (const char* light : {"light_top", "light_bottom"})
        EXPECT_NE(dumpLineOf(panel, light).find("bg_jianbian10"), std::string::npos) << light;
    const auto bottom = panel->getChildByName("light_bottom");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->getScaleY(), -1) << "the bottom strip is mirrored";
    // The standard pictures are hidden, not removed: they must still exist and be invisible. If
    // one were shown, it would be drawn together with the window's own frame.
    for (const auto& standard : {v.getCenterBg(), v.getTopLightBg(), v.getBottomLightBg()}) {
        ASSERT_TRUE(standard);
        EXPECT_FALSE(standard->isVisible());
    }
}

// The start-hour window's box is 860 x 360, with its 860 x 36 header strip along the top and
// the 860 x 37 band of the chosen hours across it.
TEST_F(GangLobbyTest, TheTimeSettingsBoxHeaderAndBandDrawAtTheirSizes) {
    // The pictures are written before the window opens, so that the box, the header and the band
    // have something to draw when their sizes are measured.
    testing_support::writeSmallPictures(writableDir(),
                                        {"bg/bg_24", "common/sub_title_bg", "common/bg_85"});
    auto& v = hours({9, 9, 9, 9, 9, 9, 9});
    const auto panel = v.getRootPanel();
    ASSERT_TRUE(panel);
    const auto box = panel->findDescendantByName("bg");
    ASSERT_TRUE(box);
    for (const auto& [node, size] :
         {std::pair{box, engine::Size{860, 360}},
          std::pair{box->getChildByName("header"), engine::Size{860, 36}},
          std::pair{box->getChildByName("band"), engine::Size{860, 37}}}) {
        ASSERT_TRUE(node);
        EXPECT_EQ(testing_support::drawnSize(*node), size) << node->getName();
    }
    const auto header = box->getChildByName("header");
    // The header's position is the middle of its height, so half of its 36 is added to reach its
    // top edge: a y of 342 plus 18 gives the 360 of the box.
    EXPECT_DOUBLE_EQ(header->getPositionY() + 36.0 / 2, 360) << "along the box's top";
}

// The lobby windows' pictures stretch to the sizes they are given: the award preview's
// separators (555 by 2), the score shop's background (1053 by 576), the week box's background
// and lines, and a rank row's stripe and highlight over the whole row.
TEST_F(GangLobbyTest, TheLobbyPicturesStretchToTheirSizes) {
    // Searches the whole running scene and not one window. A missing node gives the size -1 by -1,
    // which equals none of the expected sizes, so the check fails with a readable value instead of
    // a null access.
    const auto sizeOf = [](const std::string& name) {
        const auto scene = engine::Director::getInstance().getRunningScene();
        const auto node = scene ? scene->findDescendantByName(name) : nullptr;
        return node ? node->getContentSize() : engine::Size{-1, -1};
    };
    gang.openAwardPanel(true, GangDungCtrl::awardGroup());
    for (const char* line : {"line_top", "line_bottom"})
        EXPECT_EQ(sizeOf(line), (engine::Size{555, 2})) << line;
    gang.openAwardPanel(false);
    // The award preview and the week box both have nodes named "line_top" and "line_bottom". The
    // preview has to leave the scene before the box opens, or the search by name could find the
    // wrong lines.
    run(0.1);
    // Opening the score shop calls this link, so it has to be recorded before the panel is opened.
    recordLink("ShopExchangeView.New", Value(1));
    gang.openScoreShopPanel(true);
    EXPECT_EQ(sizeOf("shop_bg"), (engine::Size{1053, 576}));
    gang.openScoreShopPanel(false);
    run(0.1);
    gang.showWeekTips({200, 300});
    EXPECT_EQ(sizeOf("box_bg"), (engine::Size{354, 366}));
    for (const char* line : {"line_top", "line_bottom"})
        EXPECT_EQ(sizeOf(line), (engine::Size{334, 2})) << line;
    // The row is made on its own, without a list and before any setData(), so the stripe must have
    // its full size from creation on.
    auto row = game::GangDungRankUnit::create();
    const auto stripe = row->findDescendantByName("stripe");
    ASSERT_TRUE(stripe);
    EXPECT_EQ(stripe->getContentSize(),
              (engine::Size{game::GangDungRankUnit::kWidth, game::GangDungRankUnit::kHeight}));
}

// Inside the difficulty window: the content background and its band at their sizes, the
// participant counter in the "num4" digits with the image "human" 5 after it.
TEST_F(GangLobbyTest, TheDifficultyBandCountsInDigitsAtItsSizes) {
    writeFramePictures();
    side(1, 0, 12);
    gang.openSelectPanel(true);
    auto& panel = view<game::GangDungSelectPanel>(gang.selectPanel);
    const engine::NodePtr root = panel.getRootWnd();
    ASSERT_TRUE(root);
    EXPECT_NE(dumpLineOf(root, "content_bg").find("size=(614,305)"), std::string::npos)
        << dumpLineOf(root, "content_bg");
    EXPECT_NE(dumpLineOf(root, "band").find("size=(580,94)"), std::string::npos)
        << dumpLineOf(root, "band");
    // The dump line of the counter holds its text and its digit picture, so one line proves both:
    // the number is 12 and it is drawn from "num4", not in a font.
    const std::string counter = dumpLineOf(root, "kill_num");
    EXPECT_NE(counter.find("\"12\" atlas="), std::string::npos) << counter;
    EXPECT_NE(counter.find("num4"), std::string::npos) << counter;
    const auto human = root->findDescendantByName("human");
    ASSERT_TRUE(human);
    // The image's place is worked out from the drawn width of the counter, so a longer number
    // pushes it further right. This assumes that the counter's position is its left edge.
    EXPECT_DOUBLE_EQ(human->getPositionX(),
                     panel.counter()->getPositionX() + panel.counter()->getContentSize().width + 5);
}

// The order of the checks matters for which message the player sees. With difficulty 2 current, 1
// cleared and post 3, cell 2 stays silent, cell 1 is refused as cleared although the post is wrong
// too, and cell 4 is refused for the post. The limit of one choice a second shows once the post
// allows a choice.
TEST_F(GangLobbyTest, ChoosingADifficultyChecksPostClearedAndTheSameSecond) {
    side(2, 1);
    setRole("position", Value(3));
    gang.openSelectPanel(true);
    auto& panel = view<game::GangDungSelectPanel>(gang.selectPanel);
    panel.onSelectUnit(*panel.unit(2));
    EXPECT_TRUE(toasts().empty()) << "the current difficulty does nothing";
    panel.onSelectUnit(*panel.unit(1));
    EXPECT_EQ(toasts().back(), "已通关的难度，本周无法继续挑战");
    panel.onSelectUnit(*panel.unit(4));
    EXPECT_EQ(toasts().back(), "只有帮主/副帮主才能设置");
    EXPECT_EQ(sent(21109), 0u);

    setRole("position", Value(2));
    // No time passes between these two choices. The first goes out at once, which shows that the
    // refusal of the same cell just before started no waiting time; the second falls into the
    // first one's second and gets the toast.
    panel.onSelectUnit(*panel.unit(4));
    panel.onSelectUnit(*panel.unit(5));
    EXPECT_EQ(toasts().back(), "操作太频繁，请等待1秒后再次操作");
    // The request carries 4 and not 5, so it is the second choice that was dropped. The answer's
    // code 1 means success: the frame moves from cell 2 to cell 4 while the window stays open.
    play(R"([{"expect": 21109, "fields": {"hard": 4}},
             {"send": 21109, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(sent(21109), 1u);
    EXPECT_TRUE(panel.unit(4)->hasFrame()) << "the answer redraws the window";
    EXPECT_FALSE(panel.unit(2)->hasFrame());
    // A little more than the one second that the toast names.
    run(1.1);
    panel.onSelectUnit(*panel.unit(5));
    EXPECT_EQ(sent(21109), 2u) << "a second later the choice goes out";
}

// ---- start hours

TEST_F(GangLobbyTest, AColumnsHoursPutTheStartFourthAndWrapTheRest) {
    const std::vector<int64_t> free = config::guildDungeonFreeHours(1);
    ASSERT_EQ(free.size(), 11u) << "the shipped table leaves 9 to 19";
    using H = std::vector<int64_t>;
    // The list is turned, not sorted: the chosen hour stands at index 3, the hours after it
    // follow, and the front is filled from the other end. For 9 the three hours before it wrap
    // round to 17, 18 and 19; for 14 they are 11, 12 and 13, and 9 and 10 end up last.
    EXPECT_EQ(game::gangSettingHourList(free, 9), (H{17, 18, 19, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(game::gangSettingHourList(free, 14), (H{11, 12, 13, 14, 15, 16, 17, 18, 19, 9, 10}));
    // 21 isn't among the free hours 9 to 19. The search for the next free one runs past the end
    // and starts over at 9, so both lists are equal.
    EXPECT_EQ(game::gangSettingHourList(free, 21), game::gangSettingHourList(free, 9))
        << "an excluded hour moves on to the next free one";
    EXPECT_TRUE(game::gangSettingHourList({}, 9).empty());
    // Eight hours fill the visible rows; the spare ninth row repeats the first hour.
    auto d = game::GangSettingScroll::create(1);
    // With 4 chosen from 1 to 8, three hours already stand before it and the list stays as it is.
    // Nine rows take nine entries, so the ninth wraps to index 0 and shows 1 again.
    d->init(game::gangSettingHourList({1, 2, 3, 4, 5, 6, 7, 8}, 4), false);
    EXPECT_EQ(d->rowHours(), (H{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(d->centerHour(), 4);
}

TEST_F(GangLobbyTest, TodaysStartHourLocksTheDayAndNamesTheNextRun) {
    struct Case {
        int64_t weekday, hour, minute;
        bool opened;
        const char* next;
    };
    // The start minute itself counts as started: Wednesday at 19:00 is open and Sunday at 18:59 is
    // not. Once today has started, the label names the next day with that day's own hour, so
    // Wednesday leads to Thursday at 12:00 and Sunday wraps round to Monday. Before the start it
    // names today.
    for (const Case& c : std::vector<Case>{{7, 19, 5, true, "星期一 19:00"},
                                           {7, 18, 59, false, "星期日 19:00"},
                                           {3, 19, 0, true, "星期四 12:00"}}) {
        clock(c.weekday, c.hour, c.minute);
        auto& v = hours({19, 19, 19, 12, 19, 19, 19}, 3);
        ASSERT_EQ(v.columns().size(), 7u);
        EXPECT_EQ(model.getTodayHasOpend(), c.opened) << c.next;
        EXPECT_NE(v.bottomLabel()->getString().find(c.next), std::string::npos)
            << v.bottomLabel()->getString();
        EXPECT_NE(v.titleLabel()->getString().find("3级难度"), std::string::npos);
        // hours() waits for the request that an opening sends, so the window has to be closed
        // before the next case can open it again.
        gang.closeGangSettingView();
        run(0.1);
    }
    // A second answer replaces the columns; a hard of 0 reads as none cleared.
    clock(2, 8, 0);
    auto& v = hours({21, 14, 9, 9, 9, 9, 9});
    play(R"([{"send": 21100, "fields": {"hard": 0, "list": [{"week_num": 1, "start_index": 21},
             {"week_num": 2, "start_index": 14}]}}])");
    // The number of columns follows the answer: two days leave two columns where seven stood
    // before.
    EXPECT_EQ(v.columns().size(), 2u);
    EXPECT_NE(v.titleLabel()->getString().find("暂无通关"), std::string::npos);
    EXPECT_EQ(modelHour(1), 9) << "an excluded start hour shows and holds 9:00";
}

// The week has seven days: an answer listing more draws Monday to Sunday and logs the rest.
TEST_F(GangLobbyTest, AnAnswerOfMoreThanSevenDaysDrawsTheWeekAndLogsTheRest) {
    clock(1, 8, 0);
    // The capture has to exist before the answer arrives, since the line is logged while the
    // answer is handled.
    testing_support::LogCapture log;
    auto& v = hours({10, 11, 12, 13, 14, 15, 16, 17, 18});
    ASSERT_EQ(v.columns().size(), 7u);
    // Day n gets the hour 9 + n here, so each day can be told apart. 16 in the seventh column
    // shows that the first seven entries are kept and that it is 17 and 18 which drop out.
    EXPECT_EQ(drum(v, 7).centerHour(), 16) << "Sunday shows its own hour";
    EXPECT_TRUE(log.contains("9 days, the week shows the first 7")) << log.lines().size();
}

TEST_F(GangLobbyTest, TodaysDrumRefusesHoursThatHavePassedOrAreAboutTo) {
    setRole("position", Value(1));
    // The limit lies some minutes before the full hour. At 14:45 the step from 16 to 15 is
    // refused, and at 14:39 the same step is taken. The clock is fixed, so these two times are
    // exact.
    clock(3, 14, 45);
    auto& v = hours({9, 9, 16, 9, 9, 9, 9});
    auto& today = drum(v, 3);
    step(today, -20);  // the finger goes down: the hour before, 15:00
    EXPECT_EQ(today.centerHour(), 16) << "14:45 counts as 15:00";
    EXPECT_EQ(toasts().back(), "今日活动未开启，无法设置已经过去的时间");
    clock(3, 14, 39);
    // Longer than the 1.5 s that pass between two refusal toasts. The game's local time stays at
    // 14:39 all the same.
    run(1.6);
    step(today, -20);
    EXPECT_EQ(today.centerHour(), 15);
    // A step that is taken writes the hour into the model at once, before anything is confirmed.
    EXPECT_EQ(modelHour(3), 15);
    step(today, -20);
    EXPECT_EQ(today.centerHour(), 15) << "14:00 has passed";

    // Another day: one hour per move however long, wrapping past the last free hour.
    auto& monday = drum(v, 1);
    step(monday, 200);
    EXPECT_EQ(monday.centerHour(), 10);
    // Nine short moves take the drum from 10 to 19, one hour each. A move of 5 is enough for a
    // step, and the move of 200 above brought no more than one.
    for (int i = 0; i < 9; ++i)
        step(monday, 5);
    EXPECT_EQ(monday.centerHour(), 19);
    step(monday, 5);
    EXPECT_EQ(monday.centerHour(), 9) << "after 19:00 comes 9:00";
    step(monday, 2);
    EXPECT_EQ(monday.centerHour(), 9) << "a move under 3 is no step";
    // Index 3 is the fourth row, the same place where the hour list puts the chosen hour. After a
    // full turn the rows and centerHour() still have to agree.
    EXPECT_EQ(monday.rowHours().at(3), 9) << "the middle row shows the chosen hour";

    // The confirm sends what the drums show.
    v.onConfirm();
    // The answer comes back with an empty list. The window closes on code 1, and the hours chosen
    // on the drums have to stay in the model and not be emptied by that list.
    play(R"([{"expect": 21101}, {"send": 21101, "fields": {"code": 1, "msg": "", "list": []}}])");
    EXPECT_EQ(toasts().back(), "设置时间成功");
    run(0.1);
    EXPECT_FALSE(gang.settingView->isOpen());
    EXPECT_EQ(modelHour(1), 9);
    EXPECT_EQ(modelHour(3), 15);
}

// The seven columns stand in the background side by side, the background in the middle and the
// band behind their middle rows across it, "确 定" clear of them, and a finger turns every drum.
TEST_F(GangLobbyTest, EveryDrumStandsInTheBackgroundAndTurnsByAFinger) {
    testing_support::writeSmallPictures(
        writableDir(), {"bg/bg_24", "common/sub_title_bg", "common/bg_85", "common/bg_86"});
    setRole("position", Value(1));
    clock(1, 8, 0);
    auto& v = hours({9, 9, 9, 9, 9, 9, 9});
    const auto box = v.getRootPanel()->findDescendantByName("bg");
    ASSERT_TRUE(box && box->getChildByName("band"));
    // The boxes are compared in screen coordinates, because the background, the band, the drums
    // and the button don't share one parent.
    const engine::Rect back = testing_support::screenBox(*box);
    const engine::Rect band = testing_support::screenBox(*box->getChildByName("band"));
    const auto confirm = v.getRootPanel()->findDescendantByName("confirm");
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(v.getPanelContainer());
    const engine::Rect container = testing_support::screenBox(*v.getPanelContainer());
    EXPECT_NEAR(back.getMidY(), container.getMidY(), 0.5) << "the background in the middle";
    EXPECT_NEAR(band.getMidY(), container.getMidY(), 0.5) << "the band across the middle";
    ASSERT_EQ(v.columns().size(), 7u);
    for (int64_t day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const auto& column = *v.columns()[static_cast<size_t>(day - 1)];
        const engine::Rect drawn = testing_support::screenBox(column);
        EXPECT_TRUE(testing_support::inside(drawn, back)) << ::testing::PrintToString(drawn);
        if (day > 1) {
            const engine::Rect before =
                testing_support::screenBox(*v.columns()[static_cast<size_t>(day - 2)]);
            // Seven steps of 122 make 854, which fits into the 860 of the background.
            EXPECT_NEAR(drawn.getMinX() - before.getMinX(), 122, 0.5) << "one step right";
        }
        auto& d = drum(v, day);
        const engine::Rect turned = testing_support::screenBox(d);
        EXPECT_TRUE(testing_support::inside(turned, drawn));
        // kMiddleRowY is measured from the drum's bottom edge. The band is a node of the
        // background and doesn't move with the drum, so a change to either one has to keep this
        // sum.
        EXPECT_NEAR(band.getMidY(), turned.getMinY() + game::GangSettingScroll::kMiddleRowY, 0.5)
            << "the band lies behind the middle row";
        // A drag over a drum must not end on the button, which would send the hours. The count of
        // 21101 after the loop checks the same thing with real touches.
        EXPECT_FALSE(testing_support::overlap(turned, testing_support::screenBox(*confirm)));
        step(d, 20);
        EXPECT_EQ(d.centerHour(), 10) << "a finger moving up brings the next hour";
        EXPECT_EQ(modelHour(day), 10);
    }
    EXPECT_EQ(sent(21101), 0u) << "no finger pressed 确 定";
}

// On every width a drum at rest draws its eight rows inside itself, turned by a finger either
// way as well: the spare row waits out of sight, drawn only while a step moves it in.
TEST_F(GangLobbyTest, OnEveryWidthADrumAtRestDrawsOnlyTheRowsInsideIt) {
    setRole("position", Value(1));
    clock(1, 8, 0);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Made before the window opens, so that the window is laid out at this width and not
        // resized afterwards.
        const testing_support::ScreenWidth screen(width);
        auto& v = hours({9, 9, 9, 9, 9, 9, 9});
        auto& d = drum(v, 2);
        // Looks at the row items among the drum's children and skips the hidden ones. The count of
        // 8 is needed beside the box check: without it, a drum that drew no rows would pass.
        const auto drawsInside = [&d](const char* when) {
            const engine::Rect box = testing_support::screenBox(d);
            size_t drawn = 0;
            for (const auto& child : d.getChildren()) {
                if (!dynamic_cast<game::GangSettingScrollItem*>(child.get()) || !child->isVisible())
                    continue;
                ++drawn;
                const engine::Rect row = testing_support::screenBox(*child);
                EXPECT_TRUE(testing_support::inside(row, box))
                    << when << ": " << ::testing::PrintToString(row) << " in "
                    << ::testing::PrintToString(box);
            }
            EXPECT_EQ(drawn, 8u) << when;
        };
        drawsInside("opened");
        step(d, 20);
        EXPECT_EQ(d.centerHour(), 10);
        drawsInside("turned up");
        // The first step down goes back from 10 to 9, the second wraps from 9 to 19.
        step(d, -20);
        step(d, -20);
        EXPECT_EQ(d.centerHour(), 19) << "before the first comes the last";
        drawsInside("turned down");
        gang.closeGangSettingView();
        run(0.1);
    }
}

// An answer again with the same hours keeps the drums as the player turned them and a drum
// pressed under it still turns with the finger; a day whose hour changed refills its rows in
// place with the new hour in the middle.
TEST_F(GangLobbyTest, AnAnswerAgainKeepsTurnedAndPressedDrumsAndRefillsAChangedDay) {
    setRole("position", Value(1));
    clock(1, 8, 0);
    const std::vector<int64_t> starts{9, 9, 9, 9, 9, 9, 9};
    auto& v = hours(starts);
    step(drum(v, 2), 20);
    ASSERT_EQ(drum(v, 2).centerHour(), 10);
    // A copy of the column pointers. Comparing them later shows whether the same column objects
    // are still in place, which equal hours alone wouldn't tell.
    const auto columns = v.columns();
    const std::string before = engine::dumpScreenTree(*v.getRootPanel());
    // The server says 9 again for day 2 while its drum stands at 10. An hour equal to the server's
    // last one isn't news, so the player's choice stays on the drum and in the model.
    answer(starts);
    EXPECT_TRUE(v.columns() == columns) << "the same columns";
    EXPECT_TRUE(engine::dumpScreenTree(*v.getRootPanel()) == before) << "the window as it was";
    EXPECT_EQ(drum(v, 2).centerHour(), 10);
    EXPECT_EQ(modelHour(2), 10) << "the hour the player chose is the one 确 定 sends";

    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = testing_support::centreOf(drum(v, 3));
    // The touch is played by hand instead of with step(), because the answer has to arrive between
    // the press and the move. Finger 1 keeps its number throughout, and the move of 20 is worth
    // one hour.
    touch.touchBegan(1, at);
    answer(starts);
    run(0.02);
    touch.touchMoved(1, at + engine::Vec2{0, 20});
    run(0.02);
    touch.touchEnded(1, at + engine::Vec2{0, 20});
    run(0.05);
    EXPECT_EQ(drum(v, 3).centerHour(), 10) << "the finger pressed before the answer turns it";
    EXPECT_EQ(modelHour(3), 10);

    // Two days differ from the last answer. Day 2 goes from 9 to 10, which its drum shows already,
    // so nothing moves. Day 3 goes from 9 to 14 while its drum stands at 10, so its rows are
    // filled again and the player's hour gives way to the server's.
    answer({9, 10, 14, 9, 9, 9, 9});
    EXPECT_TRUE(v.columns() == columns) << "refilled in place";
    EXPECT_EQ(drum(v, 3).centerHour(), 14) << "the server's new hour";
    // Three hours before 14 and five after it make nine rows. The list has eleven hours, so the
    // wrapped 9 and 10 at its end aren't in a row yet.
    EXPECT_EQ(drum(v, 3).rowHours(), (std::vector<int64_t>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(modelHour(3), 14);
    EXPECT_EQ(drum(v, 2).centerHour(), 10) << "the hour it shows already";
    step(drum(v, 3), 20);
    EXPECT_EQ(drum(v, 3).centerHour(), 15) << "a refilled drum turns from its new hour";
}

// On every screen width the window stands in the middle of the screen, wholly on it.
TEST_F(GangLobbyTest, TheWindowStandsInTheMiddleOfTheScreenOnEveryWidth) {
    setRole("position", Value(1));
    clock(1, 8, 0);
    for (const double width : {960.0, 1280.0, 1600.0}) {
        SCOPED_TRACE(width);
        edge_bars::ScreenWidth screen(width);
        auto& v = hours({9, 9, 9, 9, 9, 9, 9});
        ASSERT_TRUE(v.getRootPanel());
        const engine::Rect panel = testing_support::screenBox(*v.getRootPanel());
        // Read after the width is set. The window is compared with the area that is visible now
        // and not with a fixed centre.
        const engine::Rect shown = edge_bars::visibleArea();
        EXPECT_NEAR(panel.getMidX(), shown.getMidX(), 0.5) << ::testing::PrintToString(panel);
        EXPECT_NEAR(panel.getMidY(), shown.getMidY(), 0.5);
        EXPECT_TRUE(testing_support::inside(panel, shown)) << ::testing::PrintToString(panel);
        gang.closeGangSettingView();
        run(0.1);
    }
}

TEST_F(GangLobbyTest, ColumnTouchesAreRefusedForMembersAndOnAStartedDay) {
    setRole("position", Value(4));
    clock(1, 20, 0);
    // It is Monday at 20:00 with a start at 19:00, so today has started. The member turns
    // Tuesday's drum, a day that is still open, so the refusal can come from the post alone.
    auto& v = hours({19, 9, 9, 9, 9, 9, 9});
    const size_t before = toasts().size();
    step(drum(v, 2), 20);
    // The second try comes well within 1.5 s of the first. It is refused as well, but adds no
    // toast.
    step(drum(v, 2), 20);
    EXPECT_EQ(toasts().size(), before + 1) << "one refusal toast per 1.5 s";
    EXPECT_EQ(toasts().back(), "只有帮主和副帮主可设置活动时间~");
    EXPECT_EQ(drum(v, 2).centerHour(), 9);
    gang.closeGangSettingView();
    run(0.1);

    // Post 2 may set hours, so what now stops Monday's drum is the started day. The post changes
    // while the window is closed, and the window is then opened anew.
    setRole("position", Value(2));
    auto& again = hours({19, 9, 9, 9, 9, 9, 9});
    step(drum(again, 1), 20);
    EXPECT_EQ(toasts().back(), "今日活动已开启，不可再设置时间~");
    EXPECT_EQ(drum(again, 1).centerHour(), 19);
    step(drum(again, 2), 20);
    EXPECT_EQ(drum(again, 2).centerHour(), 10) << "other days still move";
}

// ---- ranks

TEST_F(GangLobbyTest, EachRankTabIsAskedOncePerOpeningAndRefilledSortedOnRank) {
    gang.GangDungRankPanel(true);
    auto& panel = view<game::GangDungRankPanel>(gang.rankPanel);
    EXPECT_EQ(panel.current(), game::GangDungRankPanel::Local);
    EXPECT_NE(panel.helpText().find("本帮排行说明："), std::string::npos);
    // The rows are sent with place 2 first, so the check on the first row fails if the list keeps
    // the server's order.
    play(R"([{"expect": 21112, "fields": {"ord": 1, "num": 50}},
             {"send": 21112, "fields": {"my_ord": 0, "my_val": 0, "rank_list": [
              {"ord": 2, "rid": 9, "srv_id": "s1_3", "name": "乙", "lev": 60, "val": 10},
              {"ord": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 60, "val": 30}]}}])");
    // The list builds its rows over time; getUnit() is asked after that.
    run(0.2);
    auto* first = dynamic_cast<game::GangDungRankUnit*>(
        panel.list(game::GangDungRankPanel::Local)->getUnit(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->textOf("name"), "甲") << "sorted by ord";
    EXPECT_EQ(first->textOf("val"), "30");
    // The place's reward cells stand inside their row, the first past the value column.
    for (const char* name : {"award1", "award2", "award3"}) {
        const auto cell = first->getChildByName(name);
        // A place with fewer rewards leaves cells out or hidden, and those have no box to check.
        // The assertion after the loop makes sure that at least the first cell was there.
        if (!cell || !cell->isVisible()) continue;
        const engine::Rect box = cell->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0) << name;
        EXPECT_LE(box.getMaxY(), game::GangDungRankUnit::kHeight) << name;
        EXPECT_LE(box.getMaxX(), game::GangDungRankUnit::kWidth) << name;
    }
    ASSERT_TRUE(first->getChildByName("award1"));
    // Touching another member opens the player menu (its team asked first); the own row not.
    auto* second = panel.list(game::GangDungRankPanel::Local)->getUnit(2);
    ASSERT_TRUE(second);
    // Both rows are touched but one 12771 goes out, so one of them, the player's own, sends
    // nothing.
    panel.onSelectUnit(1, first, first->getData());
    panel.onSelectUnit(2, second, second->getData());
    play(R"([{"expect": 12771}])");
    EXPECT_EQ(sent(12771), 1u);

    panel.openTagByName(Value(2));
    EXPECT_EQ(panel.current(), game::GangDungRankPanel::Cross);
    // Switching away and back happens before the cross ranking has been answered. The tab already
    // counts as asked, so a single 21202 is sent.
    panel.openTagByName(Value(1));
    panel.openTagByName(Value(2));
    play(R"([{"expect": 21202, "fields": {"ord": 1, "num": 50, "flag": 2}},
             {"send": 21202, "fields": {"rank_list": [{"ord": 1, "rid": 3, "srv_id": "s2_17",
              "name": "青龙", "lev": 4, "role_num": 12, "use_time": 600}]}}])");
    run(0.2);
    auto* guild = dynamic_cast<game::GangDungRankUnit*>(
        panel.list(game::GangDungRankPanel::Cross)->getUnit(1));
    ASSERT_TRUE(guild);
    // The server's number is the part of srv_id after the underscore: "s2_17" gives 17.
    EXPECT_EQ(guild->textOf("srv"), "17服");
    EXPECT_EQ(guild->textOf("hard"), "4级");
    // The rows of both rankings drawn from their list's left edge inside its content.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*panel.list(game::GangDungRankPanel::Cross)),
              std::vector<std::string>{});
    // The side bar's guild answer while the cross tab shows refills the cross list.
    play(R"([{"send": 21112, "fields": {"my_ord": 0, "my_val": 0, "rank_list": []}}])");
    // The guild answer is empty and the cross list keeps its one row, so an answer for the hidden
    // tab doesn't get into the shown one. Neither request is sent a second time.
    EXPECT_EQ(panel.list(game::GangDungRankPanel::Cross)->getTotal(), 1);
    EXPECT_EQ(sent(21112), 1u);
    EXPECT_EQ(sent(21202), 1u);

    gang.GangDungRankPanel(false);
    run(0.1);
    // The cross tab was the last one shown, yet a new opening starts on the guild tab.
    gang.GangDungRankPanel(true);
    EXPECT_EQ(view<game::GangDungRankPanel>(gang.rankPanel).current(),
              game::GangDungRankPanel::Local);
    play(R"([{"expect": 21112}])");
    EXPECT_EQ(sent(21112), 2u) << "a new opening asks again";
}

// The "..." mark of a row with more rewards than it shows stands clear of the reward cells, on
// both tabs: a finger at its centre meets the mark, which opens the grouped tips there.
TEST_F(GangLobbyTest, TheMoreMarkOfARankRowStandsClearOfItsRewardCells) {
    recordLink("CrossAwardTips.showMultiTips");
    gang.GangDungRankPanel(true);
    auto& panel = view<game::GangDungRankPanel>(gang.rankPanel);
    play(R"([{"expect": 21112, "fields": {"ord": 1, "num": 50}},
             {"send": 21112, "fields": {"my_ord": 0, "my_val": 0, "rank_list": [
              {"ord": 4, "rid": 9, "srv_id": "s1_3", "name": "乙", "lev": 60, "val": 10}]}}])");
    run(0.2);
    // The ASSERT checks leave this lambda and not the test, so a failure on the guild tab still
    // lets the cross tab be checked.
    const auto markIsClear = [](game::GangDungRankUnit& row, const char* tab) {
        ASSERT_TRUE(row.moreShown()) << tab;
        const auto more = std::dynamic_pointer_cast<engine::Widget>(row.getChildByName("more"));
        ASSERT_TRUE(more) << tab;
        const engine::Rect markBox = testing_support::screenBox(*more);
        for (const char* name : {"award1", "award2", "award3"}) {
            const auto cell = row.getChildByName(name);
            if (!cell || !cell->isVisible()) continue;
            EXPECT_FALSE(testing_support::overlap(markBox, testing_support::screenBox(*cell)))
                << tab << ": " << name;
        }
        const size_t before = more->getTapsReported();
        // The tap goes through the event dispatcher and not to the mark itself. A cell lying over
        // the mark would take the finger, and the mark's count would stay the same.
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*more));
        EXPECT_EQ(more->getTapsReported(), before + 1) << tab << ": the mark took the finger";
    };
    auto* own = dynamic_cast<game::GangDungRankUnit*>(
        panel.list(game::GangDungRankPanel::Local)->getUnit(1));
    ASSERT_TRUE(own);
    markIsClear(*own, "guild");
    panel.openTagByName(Value(2));
    play(R"([{"expect": 21202, "fields": {"ord": 1, "num": 50, "flag": 2}},
             {"send": 21202, "fields": {"rank_list": [{"ord": 1, "rid": 3, "srv_id": "s2_17",
              "name": "青龙", "lev": 4, "role_num": 12, "use_time": 600}]}}])");
    run(0.2);
    auto* guild = dynamic_cast<game::GangDungRankUnit*>(
        panel.list(game::GangDungRankPanel::Cross)->getUnit(1));
    ASSERT_TRUE(guild);
    markIsClear(*guild, "cross");
}

TEST_F(GangLobbyTest, RankRowsShowTheirBandsRewardsAndGroupedTips) {
    recordLink("CrossAwardTips.showMultiTips");
    const Value own = testing_support::record({{"ord", Value(4)},
                                               {"rid", Value(7)},
                                               {"srv_id", Value("")},
                                               {"name", Value("甲")},
                                               {"lev", Value(60)},
                                               {"val", Value(30)}});
    auto row = game::GangDungRankUnit::create();
    row->setData(4, own);
    const size_t band45 = config::guildDungeonPersonalRankRewards(4).size();
    ASSERT_GT(band45, 3u) << "the shipped band 4-5 has more than three rewards";
    EXPECT_EQ(row->shownAwards(), 3u);
    EXPECT_TRUE(row->moreShown());
    // The groups count from 1. The row shows three cells at most, while the tips list the rewards
    // of the whole band.
    EXPECT_EQ(row->multiTipsData()[1]["title"].toText(), "排名奖励");
    EXPECT_EQ(row->multiTipsData()[1]["items"].size(), static_cast<int64_t>(band45));
    // The record still says place 4. The rewards follow the place given as the first argument, so
    // the row now shows those of place 25.
    row->setData(25, own);
    EXPECT_EQ(row->shownAwards(),
              std::min<size_t>(3, config::guildDungeonPersonalRankRewards(25).size()));
    EXPECT_EQ(row->moreShown(), config::guildDungeonPersonalRankRewards(25).size() > 3);

    auto guild = game::GangDungRankUnit::create();
    // The code chooses the guild ranking's row; the row above was never given one and fills as a
    // personal row. A guild's place has two groups of rewards, the member's own and the guild's,
    // so the tips get two titles.
    guild->buildUiByCode(Value("cross"));
    const Value g = testing_support::record({{"ord", Value(3)},
                                             {"srv_id", Value("s1_9")},
                                             {"name", Value("青龙")},
                                             {"lev", Value(2)},
                                             {"role_num", Value(5)},
                                             {"use_time", Value(61)}});
    guild->setData(3, g);
    EXPECT_EQ(guild->shownAwards(), 1u);
    EXPECT_EQ(guild->multiTipsData()[1]["title"].toText(), "帮会排名第3名个人奖励");
    EXPECT_EQ(guild->multiTipsData()[2]["title"].toText(), "帮会排名第3名帮会奖励");
    // The same row is filled again with a place beyond the bands. The cell from place 3 has to go,
    // and the mark with it.
    guild->setData(21, g);
    EXPECT_EQ(guild->shownAwards(), 0u) << "no band after 20";
    EXPECT_FALSE(guild->moreShown());
}

// ---- week targets

TEST_F(GangLobbyTest, TheWeekBoxShowsOneTargetPerKindFromItsFirstAnswerOnly) {
    gang.showWeekTips({200, 300});
    ASSERT_TRUE(gang.weekUi);
    auto box = std::dynamic_pointer_cast<game::GangDungWeekTargetUI>(gang.weekUi);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isOpen());
    const char* answer = R"([{"expect": 21107},
        {"send": 21107, "fields": {"list": [
         {"id": 1, "num": 80, "state": 2}, {"id": 2, "num": 80, "state": 2},
         {"id": 3, "num": 80, "state": 2}, {"id": 4, "num": 80, "state": 2},
         {"id": 5, "num": 5, "state": 1}, {"id": 6, "num": 5, "state": 1},
         {"id": 7, "num": 5, "state": 1}]}}])";
    play(answer);
    run(0.3);
    const auto& list = box->list();
    // Seven targets leave two rows: id 6 with state 1 comes before id 4 with state 2.
    ASSERT_EQ(list->getTotal(), 2);
    EXPECT_EQ(list->getUnit(1)->getData()["id"].toInt(), 6) << "the lower state first";
    EXPECT_EQ(list->getUnit(2)->getData()["id"].toInt(), 4);
    EXPECT_EQ(list->getUnit(1)->getData()["client_id"].toText(), "guild_dungeon");

    play(R"([{"send": 21107, "fields": {"list": []}}])");
    EXPECT_EQ(list->getTotal(), 2) << "a later answer leaves the open box as it is";
    // Closing clears the controller's pointer at once. The box lives on through the pointer in
    // this test, so its list can still be read after the late answer.
    box->close();
    EXPECT_FALSE(gang.weekUi);
    play(R"([{"send": 21107, "fields": {"list": [{"id": 5, "num": 0, "state": 0}]}}])");
    EXPECT_EQ(list->getTotal(), 2) << "a closed box takes no answer";

    gang.showWeekTips({200, 300});
    auto again = std::dynamic_pointer_cast<game::GangDungWeekTargetUI>(gang.weekUi);
    ASSERT_TRUE(again);
    // The old box is still held here, so its address can't be used again and the comparison is a
    // true test for a new object.
    EXPECT_NE(again, box) << "a new box per opening";
    play(R"([{"expect": 21107}, {"send": 21107, "fields": {"list": []}}])");
    EXPECT_EQ(again->list()->getTotal(), 0);
    EXPECT_EQ(sent(21107), 2u);
}

// ---- award preview and score shop

TEST_F(GangLobbyTest, TheAwardPreviewListsDifficultyOneWithItsSingleSideTab) {
    gang.openAwardPanel(true, GangDungCtrl::awardGroup());
    auto& panel = view<game::GangDungAwardPreviewPanel>(gang.awardPanel);
    ASSERT_TRUE(panel.list());
    // The expected count comes from the same table as the list, so the test holds when the table
    // gets more rows. The check above 0 keeps two empty lists from passing as equal.
    const int64_t rows = GangDungModel::getHardAwardData(1, 1).size();
    EXPECT_GT(rows, 0) << "the shipped table has rows for difficulty 1";
    EXPECT_EQ(panel.list()->getTotal(), rows);
    run(0.5);
    auto* first = dynamic_cast<game::GangDungAwardPreviewUnit*>(panel.list()->getUnit(1));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->desc().empty());
    // Each row drawn from the list's left edge inside its content, the last one in the view once
    // a finger has taken the list to its end.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*panel.list()), std::vector<std::string>{});
    gang.openAwardPanel(false);
    run(0.1);
    EXPECT_FALSE(gang.awardPanel->isOpen());
    EXPECT_EQ(GangDungModel::getHardAwardData(9, 1).size(), 0) << "a missing difficulty is empty";
}

TEST_F(GangLobbyTest, AnAwardRowCentresItsCellsAndHighlightsItsEffectIds) {
    auto row = game::GangDungAwardPreviewUnit::create();
    row->buildUiByCode(Value("gang_dung"));
    Value show = Value::table();
    // Each entry is an array of item id, count and a third value of 0. Of the three, 10001 is the
    // one named in effect_ids below, so one cell is highlighted.
    for (const auto& [id, n] :
         std::vector<std::pair<int64_t, int64_t>>{{10001, 2}, {1, 500}, {3, 20}})
        show.append(Value::array({Value(id), Value(n), Value(0)}));
    Value record = testing_support::record({{"desc", Value("通关奖励")}, {"show", show}});
    record.set("effect_ids", Value::array({Value(10001)}));
    row->setData(1, record);
    ASSERT_EQ(row->shownCells(), 3u);
    EXPECT_TRUE(row->shownItems()[0].highlighted);
    EXPECT_FALSE(row->shownItems()[1].highlighted);
    EXPECT_EQ(row->holder()->getPositionX(), 396);
    // The holder is as wide as its cells, 62 each: three make 186. Its place on the row thus
    // centres the cells whatever their number.
    EXPECT_EQ(row->holder()->getContentSize().width, 3 * 62);
    record.set("effect_ids", Value::table());
    // Entries count from 1, so show[2] is the item with id 1 and count 500. The same row is filled
    // again: two of its three cells and the old highlight have to go.
    record.set("show", Value::array({show[2]}));
    row->setData(2, record);
    EXPECT_EQ(row->shownCells(), 1u);
    EXPECT_FALSE(row->shownItems()[0].highlighted);

    // The code given at the build decides whether setData() fills the row. This record has one
    // item to show, so the 0 comes from the code and not from empty data.
    auto other = game::GangDungAwardPreviewUnit::create();
    other->buildUiByCode(Value("other"));
    other->setData(1, record);
    EXPECT_EQ(other->shownCells(), 0u) << "another list's code fills nothing";
}

TEST_F(GangLobbyTest, EachOpeningOfTheScoreShopMakesANewPageAndClosingReleasesIt) {
    recordLink("ShopExchangeView.New", Value(1));
    recordLink("ShopExchangeView.DeleteMe");
    // Two rounds show that no page is kept: each opening adds one New and each closing one
    // DeleteMe, so the counts rise together. The release is counted after a short run.
    for (int i = 1; i <= 2; ++i) {
        gang.openScoreShopPanel(true);
        EXPECT_EQ(callsOf("ShopExchangeView.New").size(), static_cast<size_t>(i));
        gang.openScoreShopPanel(false);
        run(0.1);
        EXPECT_EQ(callsOf("ShopExchangeView.DeleteMe").size(), static_cast<size_t>(i));
    }
    // The recorded call holds its arguments as text, which names the shop that the page was opened
    // for.
    EXPECT_NE(callsOf("ShopExchangeView.New").back().find("GUILD_DUNG_SHOP"), std::string::npos);
}

}  // namespace
