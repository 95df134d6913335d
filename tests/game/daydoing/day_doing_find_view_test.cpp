/*
 * Drives the find-back window with touches and played server answers, and checks it by its rows,
 * sums, requests and toasts. A test usually calls open(), which logs in and opens the window, then
 * list(), which plays a 14107 answer and runs the frames that make the row cells; tapRow() needs
 * those cells. A confirmed question sends 14108, with type 0 for one row and type 1 for
 * everything, and the played 14108 answer then removes a row or closes the window. Prices come
 * from the task table the fixture patches in, so the expected sums depend on it.
 */
#include <gtest/gtest.h>

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "config/world_table_support.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/daydoing/day_doing_find_cell.h"
#include "game/daydoing/day_doing_find_view.h"
#include "game/daydoing/day_doing_panel.h"
#include "game/daydoing/day_doing_view.h"
#include "game/daydoing/daydoing_fixture.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace daydoing_testing {
namespace {

using engine::Value;

// The visible label "确定" on any layer: a tap on it reaches its button.
void tapConfirm() {
    // The walk goes depth first. A hidden node ends its branch, so a confirm label below a hidden
    // layer is passed over, and once found is set every further call returns at once: the first
    // match wins.
    const engine::Node* found = nullptr;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible() || found) return;
        const auto* label = dynamic_cast<const engine::Label*>(&n);
        if (label && label->getString() == "确定") found = &n;
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    walk(*services::ViewManager::getInstance().getMainScene());
    tap(found);
}

// win() is valid only while the controller holds the window. After a one-key find-back has closed
// it, getFindView() is empty, and neither win() nor a helper built on it may be called until the
// next opening.
class DayDoingFindTest : public DayDoingTest {
  protected:
    // The text of every rich label on screen, where an open question shows its price.
    static std::string alertText() {
        // Hidden branches are skipped, so a hidden question adds nothing. The newline keeps the
        // texts of two labels apart.
        std::string out;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            if (const auto* rich = dynamic_cast<const common::RichLabel*>(&n))
                out += rich->getString() + "\n";
            for (const auto& c : n.getChildren())
                walk(*c);
        };
        walk(*services::ViewManager::getInstance().getMainScene());
        return out;
    }
    // The default vip of 2 equals vip_lev in the fixture's table, which is just enough to find
    // back; a test passes 1 to be refused.
    void open(int64_t vip = 2) {
        login(30, vip);
        ctrl().openfindView();
    }
    game::DayDoingFindView& win() { return *ctrl().getFindView(); }
    // The count runs over the whole test, so a check after a second request compares with an
    // earlier count plus one.
    size_t sent(uint32_t number) {
        drain();
        return sentCount(number);
    }
    // entries is the JSON array itself, brackets included. The answer fills the rows at once but
    // leaves their cells empty; the cells are made in the frames that follow, and eight frames are
    // enough for the longest list here, six rows.
    void list(const std::string& entries) {
        play(R"([{"send": 14107, "fields": {"list": )" + entries + "}}]");
        for (int i = 0; i < 8; ++i)
            frame();
    }
    std::vector<int64_t> ids() {
        std::vector<int64_t> out;
        for (const auto& r : win().rows())
            out.push_back(r->data["id"].toInt());
        return out;
    }
    // False for a missing node as well as for a hidden one, so a false result does not tell the
    // two apart.
    bool shown(const std::string& name) {
        const auto n = win().getRootWnd()->findDescendantByName(name);
        return n && n->isVisible();
    }
    // A failed ASSERT leaves only this helper; the test goes on with its next line. The index
    // counts the rows as they stand now, so it shifts once a row above has been removed.
    void tapRow(size_t i) {
        ASSERT_LT(i, win().rows().size());
        ASSERT_TRUE(win().rows()[i]->cell);
        tap(win().rows()[i]->cell->getSelf()->findDescendantByName("find_btn").get());
    }
};

TEST_F(DayDoingFindTest, TheListKeepsWhatCanBeFoundBackAndSumsItsPriceIn64Bits) {
    open();
    EXPECT_EQ(sent(14107), 1u) << "asked at the opening";
    EXPECT_FALSE(shown("one_key_btn")) << "hidden until the answer";
    play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 3}, {"id": 2, "num": 0},
              {"id": 77, "num": 5}, {"id": 5, "num": 2}]}}])");
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 5})) << "num 0 and ids without a task are left out";
    // Id 1 gives 3 × 2 = 6 and id 5 gives 2 × 3000000000, together 6000000006, which no 32-bit
    // integer can hold.
    EXPECT_EQ(win().sum_gold, 3 * 2 + int64_t{2} * 3000000000);
    EXPECT_EQ(win().sum_exp, 3 * 2 + 2 * 3);
    EXPECT_TRUE(shown("one_key_btn")) << "priced before the rows are made";
    EXPECT_FALSE(win().rows()[0]->cell);
    frame();
    frame();
    ASSERT_TRUE(win().rows()[1]->cell);
    EXPECT_EQ(win().rows()[0]->cell->getSelf()->getPositionY(), 303 - 75);

    // Three ways to have nothing to find back: an empty list, a task with num 0 and an id the
    // table lacks. The first one follows a filled list, so the old rows have to go as well.
    for (const char* empty : {"[]", R"([{"id": 1, "num": 0}])", R"([{"id": 88, "num": 4}])"}) {
        list(empty);
        EXPECT_TRUE(win().rows().empty()) << empty;
        EXPECT_FALSE(shown("one_key_btn")) << empty;
        EXPECT_TRUE(shown("monkey")) << empty;
    }
}

// The row's button and the one-key button are both refused with the same toast, and neither sends
// 14108.
TEST_F(DayDoingFindTest, BelowTheVipLevelNothingIsFoundBack) {
    open(1);
    list(R"([{"id": 1, "num": 3}])");
    tapRow(0);
    EXPECT_EQ(lastToast(), "需要达到<div fontcolor=#FF00FF00>VIP2</div>以上方可找回");
    tap(win().one_key_btn->getButton());
    EXPECT_EQ(lastToast(), "需要达到<div fontcolor=#FF00FF00>VIP2</div>以上方可找回");
    EXPECT_EQ(sent(14108), 0u);
}

TEST_F(DayDoingFindTest, RowsFoundBackOneByOneEndWithTheEmptyImage) {
    open();
    ctrl().getMainPanel();
    list(R"([{"id": 1, "num": 3}, {"id": 3, "num": 1}])");
    // The row's button asks with its price; a touch outside pays nothing.
    tapRow(1);
    EXPECT_EQ(sent(14108), 0u);
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_EQ(sent(14108), 0u);
    tapRow(1);
    tapConfirm();
    // sentField gathers the field from each 14108 sent so far, in order, so a single value also
    // proves a single request.
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{3}));
    EXPECT_EQ(sentField(14108, "type"), (std::vector<int64_t>{0}));
    tapRow(1);
    tapConfirm();
    EXPECT_EQ(sent(14108), 1u) << "one at a time until its answer";
    // Several ids: only the first one's row goes.
    play(R"([{"send": 14108, "fields": {"code": 1, "msg": "", "list": [{"id": 3}, {"id": 1}]}}])");
    EXPECT_EQ(ids(), (std::vector<int64_t>{1}));
    // The two rows were worth 3 × 2 + 1 × 10 = 16; without id 3 the sum falls to 6.
    EXPECT_EQ(win().sum_gold, 6);
    EXPECT_EQ(win().rows()[0]->cell->getSelf()->getPositionY(), 303 - 75);
    EXPECT_EQ(sent(14103), 1u) << "each find-back refreshes the experience";
    tapRow(0);
    tapConfirm();
    play(R"([{"send": 14108, "fields": {"code": 1, "msg": "", "list": [{"id": 1}]}}])");
    // Finding back the last row by its own button leaves the window open on its empty image, while
    // the one-key find-back closes it.
    EXPECT_TRUE(win().rows().empty());
    EXPECT_FALSE(shown("one_key_btn"));
    EXPECT_TRUE(shown("monkey"));
    EXPECT_TRUE(win().isOpen());
}

// A row's find-back waits for its answer; another row's goes meanwhile.
TEST_F(DayDoingFindTest, AnotherRowIsFoundBackWhileOneWaits) {
    open();
    list(R"([{"id": 1, "num": 3}, {"id": 3, "num": 1}])");
    tapRow(1);
    tapConfirm();
    tapRow(1);
    tapConfirm();
    EXPECT_EQ(lastToast(), "请求处理中，请稍候") << "the refused tap says why";
    tapRow(0);
    tapConfirm();
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{3, 1}));
}

// A row the design prices at nothing is a price: its question shows 0 and its tap finds it back.
TEST_F(DayDoingFindTest, ARowPricedAtNothingIsAskedAndFoundBack) {
    open();
    // Index 1 is the first row, which the id check confirms. The variable refers to the table's
    // own row and not to a copy, so the price set on it is the one the window reads.
    const Value row = config::worldTable("DailyMissionList")[1];
    ASSERT_EQ(row["id"].toInt(), 1);
    row.set("gold_once", Value(0));
    list(R"([{"id": 1, "num": 3}, {"id": 3, "num": 1}])");
    tapRow(0);
    tapConfirm();
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{1}));
    // Puts the fixture's price back, since the changed row belongs to the table and not to this
    // test.
    row.set("gold_once", Value(2));
}

TEST_F(DayDoingFindTest, EverythingFoundBackClosesTheWindowAndTheNextOpeningAsksAgain) {
    open();
    list(R"([{"id": 1, "num": 3}, {"id": 3, "num": 2}])");
    tap(win().one_key_btn->getButton());
    tapConfirm();
    EXPECT_EQ(sentField(14108, "type"), (std::vector<int64_t>{1}));
    // The answer names no id, yet the window closes: a successful type 1 covers all rows.
    play(R"([{"send": 14108, "fields": {"code": 1, "msg": "找回成功", "list": []}}])");
    EXPECT_FALSE(ctrl().getFindView()) << "closed and dropped";
    // Counted after the close, so one more 14107 can only come from the second opening.
    const size_t asked = sent(14107);
    ctrl().openfindView();
    EXPECT_EQ(sent(14107), asked + 1);
}

// A role short of gold is asked the one-key price all the same; its "确定" counts the gold, says
// it falls short and finds nothing back.
TEST_F(DayDoingFindTest, TheOneKeyFindBackAsksItsPriceFirstAndCountsTheGoldOnConfirm) {
    open();
    list(R"([{"id": 1, "num": 3}, {"id": 3, "num": 2}])");
    // 3 × 2 for id 1 and 2 × 10 for id 3 make 26, more than the 10 gold set next.
    ASSERT_EQ(win().sum_gold, 26);
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(10));
    tap(win().one_key_btn->getButton());
    EXPECT_NE(lastToast(), "您的元宝不足") << "asked first";
    // The brackets belong to the tags around the number, so 26 must be the whole number: 126 or
    // 260 would not match.
    ASSERT_TRUE(alertText().find(">26<") != std::string::npos) << alertText();
    tapConfirm();
    EXPECT_EQ(lastToast(), "您的元宝不足");
    EXPECT_EQ(sent(14108), 0u);
}

TEST_F(DayDoingFindTest, ClosingDropsTheBindingsAndRefreshesTheExperience) {
    open();
    list(R"([{"id": 1, "num": 3}])");
    // The close button leaves the window object with the controller, so win() still works after
    // it.
    tap(win().close_btn->getButton());
    EXPECT_FALSE(win().isOpen());
    EXPECT_EQ(sent(14103), 1u);
    play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 3}]}}])");
    // One row was listed before the close, so empty rows show two things: closing cleared them,
    // and the late answer was not taken.
    EXPECT_TRUE(win().rows().empty()) << "no longer bound";
    ctrl().openfindView();
    list(R"([{"id": 3, "num": 1}])");
    EXPECT_EQ(ids(), (std::vector<int64_t>{3})) << "built and bound again";
}

// A window that derives from the find-back window: its own initData runs from the base's set-up
// and none of the find-back behaviour reaches it.
class PreviewWindow : public game::DayDoingFindView {
  public:
    // The base's init() must run first: it does the set-up that calls initData(), and setting the
    // size afterwards keeps the base's own values from replacing 500 × 300.
    void init() override {
        DayDoingFindView::init();
        WIDTH = 500;
        HEIGHT = 300;
    }
    void initData() override { ++inits; }
    // The empty overrides replace the base's versions, so opening this window sends no 14107 and
    // closing it sends no 14103.
    void overrideView() override {}
    void registerEvents() override {}
    void closeCallBack() override {}
    int inits = 0;

  protected:
    void openCallback() override {}
};

TEST_F(DayDoingFindTest, ADerivedWindowKeepsItsOwnHooks) {
    login();
    const size_t asked = sent(14107);
    auto preview = game::MineGuildRank::create<PreviewWindow>();
    EXPECT_EQ(preview->inits, 1) << "the base's set-up reached the derived initData";
    preview->open();
    EXPECT_TRUE(preview->isOpen());
    EXPECT_EQ(preview->getRootPanel()->getContentSize(), (engine::Size{500, 300}));
    EXPECT_EQ(sent(14107), asked);
    preview->close();
    EXPECT_EQ(sent(14103), 0u);
}

// More rows than the list shows: the player drags it by touch to its end, the last row stands
// whole in the view and its button asks for that row's find-back.
TEST_F(DayDoingFindTest, TheLastRowIsReachedByAFingerAndFindsItsTaskBack) {
    open();
    // The table has only five tasks, so id 2 comes twice to make six rows; a repeated id gets a
    // row of its own and is not merged.
    list(R"([{"id": 1, "num": 3}, {"id": 2, "num": 1}, {"id": 3, "num": 1}, {"id": 4, "num": 1},
             {"id": 5, "num": 1}, {"id": 2, "num": 2}])");
    ASSERT_EQ(win().rows().size(), 6u);
    const auto list = std::dynamic_pointer_cast<engine::ScrollView>(
        win().getRootWnd()->findDescendantByName("find_list"));
    ASSERT_TRUE(list);
    testing_support::dragCellsToEnd(*list, {0, 120});
    const auto& last = win().rows().back()->cell;
    ASSERT_TRUE(last);
    const engine::Rect view = testing_support::screenBox(*list);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last->getSelf()), view))
        << "the sixth row stands whole in the view";
    const auto button = last->getSelf()->findDescendantByName("find_btn");
    ASSERT_TRUE(button);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*button), view));
    // Index 5 is the sixth row, the second of the two with id 2.
    tapRow(5);
    tapConfirm();
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{2}));
}

}  // namespace
}  // namespace daydoing_testing
