/*
 * Drives the wheel window against scripted server messages: a test opens it, feeds replies through
 * play, clicks or taps, and then checks widgets, toasts and the number of requests sent. Message
 * 11717 brings the board, 11718 and 11719 answer a single and a ten-draw, 11720 a refresh, and
 * 11721 reports the end of a spin. A single draw runs in that order: the 11718 answer starts the
 * spin, its end sends 11721, and the 11721 answer adds the kept prize to the records. Tests
 * therefore open first, then draw, then let time run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_events.h"
#include "game/action/action_nodes.h"
#include "game/action/draws/draws_fixture.h"
#include "game/action/rotate/action_rotate_panel.h"
#include "game/action/rotate/draw_helpers.h"
#include "services/global_event.h"
#include "support/picture_size.h"
#include "support/skeleton_files.h"

namespace {

using draws_testing::DrawsTest;
using engine::Value;

// Item handed out by give before a draw that should be paid by ticket (pay_type 0). Without it the
// same click leads to the gold question instead.
constexpr int64_t kTicket = 25929;

// Builds a JSON array numbered from 1, with the count equal to the number: records(2) holds R1
// with cnt 1 and R2 with cnt 2, and records(0) is "[]". The matching numbers let a test tell which
// record a line came from.
std::string records(int n, const std::string& prefix = "R") {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? "," : "") + R"({"name": ")" + prefix + std::to_string(i) +
               R"(", "item_bid": 1, "cnt": )" + std::to_string(i) + "}";
    return out + "]";
}

// Helpers shared by the wheel tests. An ASSERT that fails inside open returns from the helper
// alone, so the test body still goes on after it.
class RotatePanelTest : public DrawsTest {
  public:
    // Asks the controller each time instead of keeping a pointer, so a test that closes and
    // reopens the window works on whatever the controller holds then.
    std::shared_ptr<game::ActionRotatePanel> win() { return ctrl().getRotatePanel(); }
    // Opens the wheel from its icon and answers its request.
    void open(int recordCount = 0) {
        ctrl().openRotatePanel();
        // Later checks lean on these values: timestamp 0 gives the "ended" countdown text, and
        // free_time 2 gives two free refreshes. The records are spliced in as text, so recordCount
        // decides how full the list starts.
        play(R"([{"expect": 11717},
                 {"send": 11717, "fields": {"timestamp": 0, "free_time": 2, "holiday_name": "幸运转盘",
                   "reward_list": [{"index": 1, "id": 1, "item_bid": 1, "cnt": 100, "is_effect": 1}],
                   "record_server": )" +
             records(recordCount) + R"(, "show_list": [{"item_bid": 1, "cnt": 5}]}}])");
        ASSERT_TRUE(win()->isOpen());
    }
    // One draw paid with the ticket, answered with cell 3.
    void drawOnce() {
        // The ticket must be there before the click, because the expected request carries pay_type
        // 0 and goes out without a question.
        give(kTicket, 1);
        win()->clickOneTimeBtn();
        // Cell 3 is where the needle has to stop, and the record with cnt 9 is the prize held back
        // until the 11721 answer. Tests look for both values.
        play(R"([{"expect": 11718, "fields": {"pay_type": 0}},
                 {"send": 11718, "fields": {"code": 1, "msg": "", "id": 3, "record_server": [
                   {"name": "我", "item_bid": 1, "cnt": 9}]}}])");
    }
};

TEST_F(RotatePanelTest, TheWindowOpensOnItsDataAndShowsTheNewestRecordsOnTop) {
    // Five records more than the list holds, so the cut at twenty is exercised and R21 to R25 get
    // no line.
    open(25);
    EXPECT_EQ(text(named(win()->getRootWnd(), "title")), "幸运转盘");
    EXPECT_EQ(text(named(win()->getRootWnd(), "time_label")), "活动已结束");
    ASSERT_EQ(win()->txt_list.size(), 20u) << "record_len lines at most";
    // The closing tag is part of the pattern so that R10 to R19 cannot pass for R1.
    EXPECT_NE(win()->txt_list.front()->getString().find(">R1</div>"), std::string::npos);
    // y grows upwards, so the greater y of the front entry means it stands above the last one.
    EXPECT_GT(win()->txt_list.front()->getPosition().y, win()->txt_list.back()->getPosition().y);
    EXPECT_NE(text(named(win()->getRootWnd(), "reflash_label")).find("免费*2"), std::string::npos);
}

TEST_F(RotatePanelTest, RecordLinesAreReusedPastTwentyAndNamesAreEscaped) {
    // Exactly fills the list, so that any further record has to take over an existing line.
    open(20);
    EXPECT_EQ(win()->linesMade, 20);
    // A ten-draw's records land on top in the reply's order; no new line node is made.
    give(kTicket, 10);
    win()->clickTenTimeBtn();
    // The first name carries markup of its own, to show that a player's name cannot colour or
    // break the line it is put into.
    play(R"([{"expect": 11719, "fields": {"pay_type": 0}},
             {"send": 11719, "fields": {"code": 1, "msg": "", "record_server": [
               {"name": "<div fontcolor=#ff0000>A</div>", "item_bid": 1, "cnt": 1},
               {"name": "B", "item_bid": 1, "cnt": 1}]}}])");
    EXPECT_EQ(win()->linesMade, 20) << "the oldest lines were taken again";
    ASSERT_EQ(win()->txt_list.size(), 20u);
    // The raw tag must be gone from the line, while the "获得" check proves that the line was still
    // written and is not just empty.
    const std::string top = win()->txt_list[0]->getString();
    EXPECT_EQ(top.find("<div fontcolor=#ff0000>A"), std::string::npos) << top;
    EXPECT_NE(top.find("获得"), std::string::npos);
    EXPECT_NE(win()->txt_list[1]->getString().find(">B</div>"), std::string::npos);
    EXPECT_FALSE(win()->isRotateTableing) << "a ten-draw sets no in-progress state";
}

// The spin's report (11721) goes exactly once however the spin ends.
TEST_F(RotatePanelTest, EverySpinReportsItsEndExactlyOnce) {
    // One way for a spin to end: the name goes into the failure trace, and the function does the
    // ending on the running test.
    struct Way {
        const char* name;
        std::function<void(RotatePanelTest&)> end;
    };
    // 4.3 seconds is enough for the spin to finish by itself. The last way closes after that
    // finish, which would show a second report if closing sent one without asking whether the spin
    // had already reported.
    const std::vector<Way> ways = {
        {"finish", [](RotatePanelTest& t) { t.run(4.3); }},
        {"close", [](RotatePanelTest& t) { t.win()->close(); }},
        {"close-others",
         [](RotatePanelTest&) {
             services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
         }},
        {"finish then close",
         [](RotatePanelTest& t) {
             t.run(4.3);
             t.win()->close();
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        open();
        // Requests of earlier turns of the loop stay in the count, so each turn measures the
        // difference from here.
        const size_t before = sent(11721);
        drawOnce();
        EXPECT_TRUE(win()->isRotateTableing);
        // A second click during the spin gets the toast and must start nothing.
        win()->clickOneTimeBtn();
        EXPECT_EQ(lastToast(), "正在抽奖中...");
        w.end(*this);
        // Runs past a full spin after the end, so that a timer surviving the close would have time
        // to send its second report before the count is read.
        run(4.5);
        EXPECT_EQ(sent(11721) - before, 1u);
        EXPECT_FALSE(win()->isRotateTableing);
        // Only a way that leaves the window open needs this close. The short run afterwards lets
        // the closing settle before the next turn opens again.
        if (win()->isOpen()) win()->close();
        run(0.1);
    }
}

TEST_F(RotatePanelTest, TheSpinStopsOnTheServersCellAndTheKeptDrawServesOneCollection) {
    open();
    drawOnce();
    run(4.3);
    // The needle makes whole turns before it stops, so they are taken off before comparing with
    // the 72 degrees of cell 3.
    EXPECT_NEAR(game::draws::mod360(win()->rotatePoint->getRotation()), 72, 1e-6) << "cell 3";
    EXPECT_TRUE(win()->selectBg->isVisible());
    // Two good answers for one draw: the first moves the kept prize into the records and clears
    // it, so the second finds nothing to add.
    play(R"([{"send": 11721, "fields": {"code": 1, "msg": ""}},
             {"send": 11721, "fields": {"code": 1, "msg": ""}}])");
    const Value& list = data().getRotateTableData()["record_server"];
    ASSERT_EQ(list.size(), 1) << "a second collection replays no prize";
    // Value lists count from 1, so this is the first and sole record, the cnt 9 one from drawOnce.
    EXPECT_EQ(list[1]["cnt"].toInt(), 9);
}

// The prize granted flies to the bag from its cell's icon.
TEST_F(RotatePanelTest, TheGrantedPrizeFliesFromItsCellsIcon) {
    open();
    drawOnce();
    run(4.3);
    std::vector<engine::Vec2> from;
    // Bound before the 11721 answer, which is what fires the event. The second argument carries
    // the start point of the flight.
    const auto h = services::GlobalEvent::getInstance().Bind(
        "NavContants.SHOW_GOODS", [&from](const services::EventArgs& a) {
            from.push_back({a.at(1)["x"].toNumber(), a.at(1)["y"].toNumber()});
        });
    play(R"([{"send": 11721, "fields": {"code": 1, "msg": ""}}])");
    // Unbound before the first ASSERT, because the handler writes into a local vector and an early
    // return would leave it bound to a dead one.
    services::GlobalEvent::getInstance().UnBind(h);
    ASSERT_EQ(from.size(), 1u);
    // awards_list counts from 0, so the server's cell 3 is entry 2.
    const auto& cell = *win()->awards_list[2];
    // The icon's position is relative to its cell, while the event gives world coordinates, so it
    // is converted before the two are compared.
    const engine::Vec2 icon = cell.getRoot()->convertToWorldSpace(cell.icon->getPosition());
    EXPECT_NEAR(from[0].x, icon.x, 1e-6);
    EXPECT_NEAR(from[0].y, icon.y, 1e-6);
}

TEST_F(RotatePanelTest, ARefusedDrawFreesTheButtonsAndReportsNothing) {
    open();
    give(kTicket, 1);
    win()->clickOneTimeBtn();
    // Code 0 means no spin begins, so the in-progress state must be dropped at once, and the close
    // below has no spin end to report.
    play(R"([{"expect": 11718}, {"send": 11718, "fields": {"code": 0, "msg": "活动已结束"}}])");
    EXPECT_FALSE(win()->isRotateTableing);
    win()->close();
    run(0.1);
    EXPECT_EQ(sent(11721), 0u);
}

TEST_F(RotatePanelTest, GoldDrawsAskFirstAndPayOnceFromTheConfirmingTap) {
    // No ticket is given here, which is what turns the draw into a gold question.
    open();
    win()->clickOneTimeBtn();
    ASSERT_TRUE(asked("是否花费")) << lastToast();
    EXPECT_EQ(sent(11718), 0u);
    ASSERT_TRUE(answer("取消"));
    EXPECT_EQ(sent(11718), 0u);
    win()->clickOneTimeBtn();
    ASSERT_TRUE(answer("确认"));
    // The list covers the whole test, so a single 1 proves both that the gold payment went out
    // once and that the cancelled question sent nothing.
    EXPECT_EQ(sentValues(11718, "pay_type"), std::vector<int64_t>{1});
    // Too little gold: the gold check speaks, nothing is asked.
    play(R"([{"send": 11718, "fields": {"code": 0, "msg": ""}}])");
    setGold(5);
    win()->clickReflashBtn();
    EXPECT_EQ(sent(11720), 1u) << "a free refresh is left";
    // The answer sets the free count to 0 although one would be left by counting down from 2: the
    // window follows the server's number. The next click therefore needs gold.
    play(
        R"([{"send": 11720, "fields": {"code": 1, "msg": "", "free_time": 0, "reward_list": []}}])");
    win()->clickReflashBtn();
    EXPECT_FALSE(asked("进行刷新"));
    EXPECT_EQ(sent(11720), 1u);
}

// The server prices a refresh once the free ones are spent: the last free one tapped twice
// sends one request. A gold question pays only while the refresh still costs what it showed,
// and not while an earlier refresh waits.
TEST_F(RotatePanelTest, ARefreshSendsOnceUntilItsAnswerAndPaysOnlyTheShownPrice) {
    open();
    const auto refreshBtn = [this] { return named(win()->getRootWnd(), "reflash_btn"); };
    // Answers the waiting refresh and sets how many free ones remain. Until it is called, the
    // window counts the refresh as unanswered.
    const auto answered = [this](int freeLeft) {
        play(R"([{"send": 11720, "fields": {"code": 1, "msg": "", "free_time": )" +
             std::to_string(freeLeft) + R"(, "reward_list": []}}])");
    };
    tapNode(refreshBtn());
    EXPECT_EQ(sent(11720), 1u);
    answered(1);
    tapNode(refreshBtn());
    tapNode(refreshBtn());
    EXPECT_EQ(sent(11720), 2u) << "the second tap on the last free refresh waits for its answer";
    EXPECT_FALSE(asked("进行刷新"));
    answered(0);

    // Asked for gold; a new day's state gives a free refresh back before the tap.
    tapNode(refreshBtn());
    ASSERT_TRUE(asked("进行刷新"));
    // Arrives unasked while the question is still on screen, so the price shown there no longer
    // holds when the player confirms.
    play(R"([{"send": 11717, "fields": {"timestamp": 0, "free_time": 1, "holiday_name": "幸运转盘",
               "reward_list": [], "record_server": [], "show_list": []}}])");
    ASSERT_TRUE(answer("确认"));
    EXPECT_EQ(sent(11720), 3u) << "sent once, as the free refresh it now is";
    answered(0);

    // Asked and confirmed while a paid refresh waits: nothing more goes out.
    tapNode(refreshBtn());
    ASSERT_TRUE(answer("确认"));
    EXPECT_EQ(sent(11720), 4u);
    // The question may still be asked while request four waits; it is the confirming tap that must
    // send nothing.
    tapNode(refreshBtn());
    ASSERT_TRUE(answer("确认"));
    EXPECT_EQ(sent(11720), 4u);
}

// The right side's headings are the shared title strips, the refresh button carries its word
// image, and the gold box shows gold's own asset icon.
// The countdown line has its clock icon just left of it.
TEST_F(RotatePanelTest, TheCountdownHasItsClock) {
    // The picture has to exist before the window opens and loads it.
    action_testing::writePictures(writableDir(), {"common/clock"});
    open();
    const auto panel = win()->getPanelContainer();
    const auto clock = named(panel, "clock");
    ASSERT_TRUE(clock);
    EXPECT_EQ(action_testing::lineCount(action_testing::dumpLinesWith("resource/common/clock.png")),
              1u);
    const engine::Rect icon = clock->getBoundingBox(), line = win()->timeLabel->getBoundingBox();
    // Together the two bounds put the clock's right edge from 0 to 10 units left of the text,
    // without overlap.
    EXPECT_LE(icon.getMaxX(), line.getMinX());
    EXPECT_GE(icon.getMaxX(), line.getMinX() - 10);
    EXPECT_NEAR(icon.getMidY(), line.getMidY(), 1);
}

// Each asset box draws its 165 x 36 frame under its icon, count and "+".
TEST_F(RotatePanelTest, EachAssetBoxDrawsItsFrame) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_59"});
    open();
    const auto root = win()->getRootWnd();
    for (const char* count : {"item_count", "gold_count"}) {
        SCOPED_TRACE(count);
        const auto label = named(root, count);
        ASSERT_TRUE(label);
        // The box is reached through its label's parent, so the same steps serve the ticket box
        // and the gold box.
        const engine::NodePtr box = label->getParentPtr();
        ASSERT_TRUE(box);
        const auto frame = named(box, "asset_frame");
        ASSERT_TRUE(frame);
        EXPECT_EQ(testing_support::drawnSize(*frame), (engine::Size{165, 36}));
        EXPECT_EQ(frame->getBoundingBox().origin, (engine::Vec2{0, 0}));
        EXPECT_EQ(box->getChildren().front(), frame) << "drawn first, under the rest";
    }
}

// The server's word of a changed gold balance reaches the open window's gold box.
TEST_F(RotatePanelTest, TheGoldBoxFollowsTheRolesGold) {
    open();
    // Pushed without a request while the window is open, so a box that read the balance at opening
    // alone would still show the old number.
    play(R"([{"send": 10305, "fields": {"assets": [{"label": 1, "val": 650}]}}])");
    EXPECT_EQ(text(named(win()->getRootWnd(), "gold_count")), "650");
}

// Under the wheel's centre the fixed note stands on its name plate.
TEST_F(RotatePanelTest, TheDailyRefreshNoteStandsOnItsNamePlate) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_59"});
    open();
    const auto wheel = named(win()->getRootWnd(), "wheel");
    ASSERT_TRUE(wheel);
    // The note is found by its text, inside the wheel node.
    const auto note = findNode(wheel, [](const auto& n) { return text(n) == "每天0点自动刷新"; });
    ASSERT_TRUE(note);
    const auto plate = named(wheel, "note_plate");
    ASSERT_TRUE(plate);
    const engine::Rect box = plate->getBoundingBox(), words = note->getBoundingBox();
    // The distance to the end shrinks for later children: with ten children, a plate at 4 and a
    // note at 5 give 6 and 5. The smaller value for the note means it is drawn later.
    EXPECT_LT(wheel->getChildren().end() -
                  std::find(wheel->getChildren().begin(), wheel->getChildren().end(), note),
              wheel->getChildren().end() -
                  std::find(wheel->getChildren().begin(), wheel->getChildren().end(), plate))
        << "the note is drawn over its plate";
    EXPECT_LE(box.getMinX(), words.getMinX());
    EXPECT_GE(box.getMaxX(), words.getMaxX());
    EXPECT_NEAR(box.getMidX(), words.getMidX(), 0.5);
    EXPECT_NEAR(box.getMidY(), words.getMidY(), 1);
    // With both centred on the same point, 20 more in width leaves 10 on either side of the words.
    EXPECT_NEAR(testing_support::drawnSize(*plate).width, base::shownSize(*note).width + 20, 0.01);
}

TEST_F(RotatePanelTest, TheWindowShowsItsTitleStripsWordImageAndAssetIcon) {
    // The icon's file name comes from the config entry for asset code 1, so the test follows the
    // table and not a fixed name.
    const std::string gold = base::Config::get("CodeToAssets")[1].toText("");
    ASSERT_FALSE(gold.empty());
    for (const std::string& file : std::vector<std::string>{
             "txt/rotate_reflash.png", "common/line7.png", "common/" + gold + ".png"})
        testing_support::writePng(writableDir() / "resource" / file);
    // File lookups made before the pictures were written may be cached, so the cache is emptied
    // before the window looks for them.
    engine::FileUtils::getInstance().purgeCachedEntries();
    open();
    const auto root = win()->getRootWnd();
    const auto picture = [](const engine::NodePtr& n) {
        const auto image = std::dynamic_pointer_cast<engine::ImageView>(n);
        return image ? image->getRenderFile() : std::string("<none>");
    };
    for (const auto& [name, caption] :
         {std::pair<std::string, std::string>{"best_title", "极品预览"},
          {"record_title", "中奖纪录"}}) {
        const auto strip = named(root, name);
        ASSERT_NE(strip, nullptr) << name;
        // A copy is needed because a lambda in C++17 cannot capture a structured binding.
        const std::string want = caption;
        EXPECT_NE(findNode(strip, [&want](const auto& n) { return text(n) == want; }), nullptr)
            << name;
        EXPECT_NE(
            findNode(strip,
                     [&](const auto& n) { return picture(n).find("line7") != std::string::npos; }),
            nullptr)
            << name;
    }
    const auto word = named(named(root, "reflash_btn"), "reflash_word");
    ASSERT_NE(word, nullptr);
    EXPECT_NE(picture(word).find("txt/rotate_reflash"), std::string::npos) << picture(word);
    EXPECT_TRUE(word->isVisible());
    // Gold is an asset code, not an item: its box shows the asset's own icon.
    EXPECT_NE(findNode(root,
                       [&](const auto& n) {
                           return n->getName() == "asset_icon" &&
                                  picture(n).find("common/" + gold) != std::string::npos;
                       }),
              nullptr);
}

}  // namespace
