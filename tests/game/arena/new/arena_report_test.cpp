// The ranked arena's report popup: pages of eight made a page at a time, the fight's age and
// outcome, other players' names as text, and its touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/arena/new/arena_fixture.h"
#include "game/arena/new/arena_report.h"
#include "support/finger.h"

namespace {

using engine::Value;
using game::ArenaReport;
using game::ArenaReportVo;

// Ages are measured against this clock, so a fixed value keeps texts such as "5小时前" exact. The
// text tests also pass it straight in as the current time.
constexpr int64_t kNow = 1700000000;

// Fixes the server clock, feeds report lists in as 17903 answers and holds the popup a test makes.
// Lists come in through play(), frames pass through step(), and the helpers read rows and dots
// back from the popup's node tree.
class ArenaReportTest : public ranked_arena_testing::RankedArenaTest {
  protected:
    void SetUp() override {
        RankedArenaTest::SetUp();
        net.setServerTime(kNow);
    }
    void TearDown() override {
        // Runs first, while the popup is still as the test left it; the popup then goes before the
        // base fixture is torn down.
        checkScreensLeftOpen();
        // The tests of the text functions make no popup, so the pointer may be null here.
        if (popup) popup->DeleteMe();
        popup.reset();
        RankedArenaTest::TearDown();
    }
    // n reports of type 1, the k-th (from 1) named "对手k".
    void reports(int n) {
        std::string list;
        // All reports share one age, 60 seconds, and the rank equals k. The separator goes in
        // front of the second report onwards, so n = 0 gives a valid empty list.
        for (int i = 1; i <= n; ++i)
            list += std::string(list.empty() ? "" : ", ") + R"({"time": )" +
                    std::to_string(kNow - 60) + R"(, "type": 1, "name": "对手)" +
                    std::to_string(i) + R"(", "rank": )" + std::to_string(i) + "}";
        play(R"([{"send": 17903, "fields": {"his_list": [)" + list + "]}}]");
    }
    // Positions count from 1 across all pages, so 25 is the single row of the fourth page. A row
    // not made yet and a row without a rich text both give "", on which a search for a name simply
    // fails.
    std::string rowText(int pos) {
        const auto found = popup->getItems().find(pos);
        if (found == popup->getItems().end()) return "";
        auto text =
            std::dynamic_pointer_cast<common::RichLabel>(found->second->getChildByName("text"));
        return text ? text->getString() : "";
    }
    // Names in child order, which is page order: "guangdian" is the dot of the current page,
    // "andian" that of another.
    std::vector<std::string> dots() {
        std::vector<std::string> out;
        for (const auto& d : popup->getDots()->getChildren())
            out.push_back(d->getName());
        return out;
    }
    // Swipes the page view with a finger, a page at a time, until it shows a page (from 0).
    void turnTo(int page) {
        auto& view = *popup->getPageView();
        // The limit of ten swipes ends the loop if the view does not turn, so the assertion below
        // reports it instead of the test hanging.
        for (int tries = 0; tries < 10 && view.getCurrentPageIndex() != page; ++tries) {
            // Six tenths of the width, negative (to the left) for a later page: on a view 500
            // wide, going from page 0 to 1 drags by -300.
            const double by = view.getContentSize().width * 0.6;
            testing_support::drag(testing_support::centreOf(view),
                                  {view.getCurrentPageIndex() < page ? -by : by, 0});
            // One second of frames lets the view come to rest before its index is read for the
            // next swipe.
            for (int i = 0; i < 30; ++i)
                step(1.0 / 30);
        }
        ASSERT_EQ(view.getCurrentPageIndex(), page);
    }
    std::shared_ptr<ArenaReport> popup;
};

// 25 reports make three pages of eight and one of a single row, hence 4 pages and 4 dots. The row
// count then goes 8, 16, 24, 25 as pages are first reached.
TEST_F(ArenaReportTest, RowsAreMadeAPageAtATimeAndCountedEachFrame) {
    reports(25);
    popup = ArenaReport::New();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getPageView()->getPages().size(), 4u);
    EXPECT_EQ(dots(), (std::vector<std::string>{"guangdian", "andian", "andian", "andian"}));
    EXPECT_EQ(popup->rowCount(), 8u) << "only the first page";
    // Idle frames must add nothing; this would catch rows being made ahead in the background.
    for (int frame = 0; frame < 10; ++frame) {
        step(1.0 / 30);
        EXPECT_EQ(popup->rowCount(), 8u) << "frame " << frame;
    }
    // Row 1 at the top of its page, odd rows on the stripe.
    const auto& first = popup->getItems().at(1);
    EXPECT_DOUBLE_EQ(first->getPosition().y, ArenaReport::kPageHeight - ArenaReport::kRowStep);
    // Row k lies k steps of 43 below the top of its page, so row 8 is 344 down.
    EXPECT_DOUBLE_EQ(popup->getItems().at(8)->getPosition().y, ArenaReport::kPageHeight - 8 * 43);
    EXPECT_NE(first->getChildByName("stripe"), nullptr);
    EXPECT_EQ(popup->getItems().at(2)->getChildByName("stripe"), nullptr);

    turnTo(1);
    EXPECT_EQ(popup->getCurPage(), 1);
    EXPECT_EQ(popup->rowCount(), 16u);
    for (int pos = 9; pos <= 16; ++pos)
        EXPECT_TRUE(popup->getItems().contains(pos)) << pos;
    EXPECT_FALSE(popup->getItems().contains(17)) << "the next page waits until it is reached";
    EXPECT_EQ(dots(), (std::vector<std::string>{"andian", "guangdian", "andian", "andian"}));
    turnTo(2);
    EXPECT_EQ(popup->getCurPage(), 2);
    EXPECT_EQ(popup->rowCount(), 24u);
    for (int pos = 17; pos <= 24; ++pos)
        EXPECT_TRUE(popup->getItems().contains(pos)) << pos;
    EXPECT_EQ(dots(), (std::vector<std::string>{"andian", "andian", "guangdian", "andian"}));
    turnTo(0);
    EXPECT_EQ(popup->rowCount(), 24u) << "pages made already stay made";
    // The way from page 0 to 3 crosses pages 1 and 2, which are already made, so just row 25 is
    // added.
    turnTo(3);
    EXPECT_EQ(popup->rowCount(), 25u);
    EXPECT_NE(rowText(25).find("对手25"), std::string::npos);
}

// Only whole minutes count: 30 min 59 s still reads as 30 minutes, and 31 is the first to read
// "半小时前". Larger ages drop the remainder (3 days 2 hours is "3天前"), and a time ahead of the clock
// reads as just now.
TEST_F(ArenaReportTest, TheAgeOfAFight) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "刚刚"},
                 {30 * 60, "刚刚"},
                 {30 * 60 + 59, "刚刚"},
                 {31 * 60, "半小时前"},
                 {59 * 60, "半小时前"},
                 {5 * 3600, "5小时前"},
                 {3 * 86400 + 2 * 3600, "3天前"},
                 {-50, "刚刚"}};
    for (const auto& c : cases)
        EXPECT_EQ(ArenaReport::ageText(c.seconds), c.text) << c.seconds;
}

// Types 1 and 2 are the player's own attack won and lost, 3 and 4 a defence won and lost. The
// place is told for 1 and 4, where it changes; an unknown type gives an empty text.
TEST_F(ArenaReportTest, TheRowTellsTheOutcomeAndTheOwnPlace) {
    const struct {
        ArenaReportVo report;
        const char* expected;
    } cases[] = {
        {{kNow - 5 * 3600, 1, "甲", 3},
         "<div>[5小时前] 您对<div fontcolor=#00ff00>甲</div>发起了挑战,您胜利了,升至第3名!</div>"},
        {{kNow, 2, "乙", 9},
         "<div>[刚刚] 您对<div fontcolor=#00ff00>乙</div>发起了挑战,您战败了!排名不变!</div>"},
        {{kNow, 3, "丙#", 9},
         "<div>[刚刚] <div fontcolor=#00ff00>丙</div>对您发起了挑战,被您打败了!排名不变!</div>"},
        {{kNow, 4, "丁", 120},
         "<div>[刚刚] <div fontcolor=#00ff00>丁</div>对您发起了挑战,您被打败了,排名降至第120名"
         "</div>!"},
        // The marker counts only at the end.
        {{kNow, 2, "a#b", 1},
         "<div>[刚刚] 您对<div fontcolor=#00ff00>a#b</div>发起了挑战,您战败了!排名不变!</div>"},
        {{kNow, 5, "戊", 1}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArenaReport::reportText(c.report, kNow), c.expected) << c.report.name;
}

// A name that holds markup shows as typed: it opens no element of its own.
TEST_F(ArenaReportTest, AnInjectedNameStaysText) {
    const std::string text =
        ArenaReport::reportText({kNow, 1, "<img src='x' />坏</div>人#", 3}, kNow);
    EXPECT_EQ(text.find("<img"), std::string::npos);
    EXPECT_EQ(text.find("坏</div>"), std::string::npos);
    // The readable part must survive, so dropping the whole name would not pass either.
    EXPECT_NE(text.find("坏"), std::string::npos);
    EXPECT_EQ(text.find("人#"), std::string::npos) << "the trailing marker goes";
}

TEST_F(ArenaReportTest, ReportsOfAnUnknownTypeAndAnEmptyListShowNoRows) {
    play(R"([{"send": 17903, "fields": {"his_list": [
        {"time": 1, "type": 7, "name": "甲", "rank": 3},
        {"time": 1, "type": 2, "name": "乙", "rank": 3}]}}])");
    popup = ArenaReport::New();
    // The type 7 report takes up no position: "乙", second in the list, becomes row 1.
    EXPECT_EQ(popup->rowCount(), 1u);
    EXPECT_NE(rowText(1).find("乙"), std::string::npos);
    play(R"([{"send": 17903, "fields": {"his_list": []}}])");
    EXPECT_EQ(popup->rowCount(), 0u);
    EXPECT_TRUE(popup->getPageView()->getPages().empty());
    EXPECT_TRUE(dots().empty());
}

TEST_F(ArenaReportTest, TheBackdropAndTheCloseButtonCloseThePanelDoesNot) {
    reports(3);
    popup = ArenaReport::New();
    const auto& panel = popup->getPanel();
    const engine::Size size = panel->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        panel->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_TRUE(popup->isOpen()) << "a touch on the list";
    // The corner of the screen lies outside the panel, so this touch lands on the backdrop.
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->getRoot()->isVisible());

    // Closing hides the popup without destroying it, so the same object opens again.
    popup->open();
    ASSERT_TRUE(popup->isOpen());
    const auto close = panel->findDescendantByName("close_btn");
    ASSERT_NE(close, nullptr);
    engine::EventDispatcher::getInstance().tap(close->convertToWorldSpace({0, 0}));
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ArenaReportTest, AnAnswerWhileHiddenWaitsForTheNextOpen) {
    reports(3);
    popup = ArenaReport::New();
    popup->close();
    // Closing takes the popup off the model's event, which is why the next answer leaves the three
    // old rows in place. Opening reads the model anew and listens again.
    EXPECT_FALSE(model().hasViewEvent("report_change"));
    reports(12);
    EXPECT_EQ(popup->rowCount(), 3u) << "not rebuilt while hidden";
    popup->open();
    EXPECT_EQ(popup->rowCount(), 8u);
    EXPECT_EQ(popup->getPageView()->getPages().size(), 2u);
    reports(1);
    EXPECT_EQ(popup->rowCount(), 1u) << "rebuilt while shown";
}

}  // namespace
