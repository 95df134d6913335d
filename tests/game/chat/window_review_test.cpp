/*
 * Checks finer behaviour of the chat windows: how they slide, close, stack their rows, react to a
 * finger and mark lines as read. Windows are opened through the chat controller or the link
 * window's, time is run on in frames, and the results are read from node positions, bubbles and
 * sent messages. The order of opening, running frames and reading matters throughout, because
 * slides, rows and record lines take time to complete. One test sets up a bare list without a
 * window around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/value.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_gang_record_panel.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_list.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_private_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_view.h"
#include "game/chat/window_fixture.h"
#include "game/game_events.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::ChatCtrl;
using game::ChatPanel;
namespace Channel = game::ChatConst::Channel;

// Short ways to the singletons behind each test. The panel is asked for at every use, so no test
// holds on to one from an earlier opening.
class WindowReviewTest : public chat_testing::WindowTest {
  protected:
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
};

// The window slides in eight even steps: half the way in the first eighth of the time when it
// comes in, 2/27 of the way when it goes out.
TEST_F(WindowReviewTest, TheWindowSlidesInEightSteps) {
    role(40);
    sceneStart();
    const auto& c = common::GlobalConstants::getInstance();
    // The hidden place lies a scaled window width and 100 points more to the left of SCREEN_X, and
    // the shown place 1 point to its left. The way between them is therefore the scaled width plus
    // 99, whatever SCREEN_X is.
    const double hidden = c.SCREEN_X - ChatPanel::kWidth * c.SCALE_RATE - 100;
    const double shown = c.SCREEN_X - 1;
    const double way = shown - hidden;

    ctrl().openChatPanel(Channel::Multi);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden, 0.5);
    // Time moves by exactly one step of the slide. The first step covers 1/2 of the way and the
    // second another 1/4, which makes the 3/4 expected next; a smooth slide would stand elsewhere.
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden + way / 2, 0.5);
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden + way * 3 / 4, 0.5);
    frames(0.5);
    EXPECT_NEAR(panel().root()->getPositionX(), shown, 0.5);
    EXPECT_NEAR(panel().root()->getPositionY(), -2, 0.01);

    // The way out has its own pace: 2/27 of the way after one step, not the 1/2 of the way in. The
    // panel counts as open until the slide has ended.
    panel().playMoveAct(false);
    step(ChatPanel::kSlideSeconds / 8);
    EXPECT_NEAR(panel().root()->getPositionX(), shown - way * 2 / 27, 0.5);
    EXPECT_TRUE(panel().isOpen()) << "still open while it slides out";
    frames(0.5);
    EXPECT_NEAR(panel().root()->getPositionX(), hidden, 0.5);
    EXPECT_FALSE(panel().isOpen());
}

// Opened without a partner after a conversation with another: the earlier partner neither
// shows nor receives anything.
TEST_F(WindowReviewTest, APrivateWindowWithoutPartnerSendsToNobody) {
    role(40);
    Value partner = Value::table();
    partner.set("srv_id", Value("s2_1"));
    partner.set("rid", Value(8));
    partner.set("name", Value("乙"));
    Value line = Value::table();
    line.set("flag", Value(2));
    line.set("rid", Value(8));
    line.set("srv_id", Value("s2_1"));
    line.set("len", Value(0));
    line.set("msg", Value("earlier line"));
    // The line is stored before the window opens, so the first conversation has something that
    // could wrongly be carried over into the second.
    ctrl().getData().pushPrivateMsg(line, "s2_1", 8);
    ctrl().openPrivateChat(partner);
    frames(0.5);
    ctrl().closePrivate();

    // An empty value means no partner. The window must not fall back on the one from the
    // conversation just closed.
    ctrl().openPrivateChat(Value());
    frames(0.5);
    auto& window = game::ChatWindows::getInstance().getPrivatePanel();
    ASSERT_NE(window.input(), nullptr);
    EXPECT_EQ(window.list()->bubbleCount(), 0u);
    EXPECT_EQ(screen(window.getRootWnd()).find("earlier line"), std::string::npos);
    window.input()->setInputText("hello");
    auto& ime = engine::InputMethod::getInstance();
    // The text is sent as a player would, with the keyboard's return key. No private message
    // leaves, yet the input is emptied as after a normal send.
    ime.attach(window.input()->edit_box());
    ime.pressReturn();
    EXPECT_TRUE(sent(12720).empty());
    EXPECT_EQ(window.input()->getInputText(), "");
}

// Closing the guild record window while its lines still come, by a touch outside or by the
// controller dropping it, stops the rest.
TEST_F(WindowReviewTest, GuildRecordLinesStopWhenTheWindowCloses) {
    role(40, 0, 5);
    std::string list;
    for (int i = 1; i <= 20; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"ctime": 86400, "msg": "rec)" +
                std::to_string(i) + R"("})";
    // One answer of 20 records serves both ways of closing, so the two halves differ in nothing
    // but how the window goes.
    const std::string answer =
        R"([{"send": 13586, "fields": {"code": 1, "msg": "", "msg_list": [)" + list + "]}}]";
    auto& windows = game::ChatWindows::getInstance();

    ctrl().openGangRecordPanel(true);
    play(answer);
    // Long enough for the lines to have begun and too short for them to be finished, so the close
    // falls in the middle of the filling.
    frames(0.3);
    engine::EventDispatcher::getInstance().tap({5, 5});
    ASSERT_FALSE(windows.gangRecordPanel()->isOpen());
    // More time than the remaining lines need. The panel object is still there after a touch
    // outside, so its list can be read, and it must have stayed empty.
    frames(2);
    EXPECT_TRUE(windows.gangRecordPanel()->lines().empty());

    ctrl().openGangRecordPanel(true);
    play(answer);
    frames(0.3);
    ctrl().openGangRecordPanel(false);
    EXPECT_EQ(windows.gangRecordPanel(), nullptr);
    // Nothing is left to read here, as the controller has let go of the panel. The frames run so
    // that a line still scheduled would reach for a window that is gone and make the test fail.
    frames(2);
}

// Rows of the search-result and application pages: 90 high, 2 apart, the first touching the
// top of the page and the last its bottom.
TEST_F(WindowReviewTest, SocialPageRowsFillThePageFromTopToBottom) {
    std::vector<std::shared_ptr<const std::function<void()>>> done;
    // Stands in for the friend feature's row. Each row is 90 high and named after its role, so
    // that it can be found by name. A call may bring a callback in third place; its presence is
    // checked first, and it is kept to be run later.
    base::FeatureLinks::fill("FriendItemEx.New", [&](const std::vector<Value>& a) {
        auto row = engine::Layout::create();
        row->setContentSize(426, 90);
        row->setName("row_" + std::to_string(a.at(1)["rid"].toInt()));
        if (a.size() > 2 && a[2].isObject())
            done.push_back(a[2].toObject<const std::function<void()>>());
        return Value::object(std::static_pointer_cast<engine::Node>(row));
    });
    role(40);
    sceneStart();
    Value roles = Value::table();
    for (int rid = 1; rid <= 12; ++rid) {
        Value r = Value::table();
        r.set("rid", Value(rid));
        r.set("srv_id", Value("s2_1"));
        roles.append(r);
    }
    ctrl().openChatPanel(Channel::Friend);
    frames(0.6);

    fire(game::FriendContants::FRIEND_QUERY_RESULT, {roles});
    // The rows are given time to be made; their positions are read after the last one is in place.
    frames(3);
    const auto results = std::static_pointer_cast<engine::ScrollView>(
        panel().root()->findDescendantByName("find_page"));
    ASSERT_TRUE(results);
    const double height = results->getInnerContainerSize().height;
    // Twelve rows and eleven gaps: 1080 + 22 = 1102. Row 1 then stands at 1012, row 2 at 920, and
    // row 12 at 1102 - 1080 - 22 = 0.
    EXPECT_DOUBLE_EQ(height, 12 * 90 + 11 * 2);
    EXPECT_DOUBLE_EQ(results->findDescendantByName("row_1")->getPositionY(), height - 90);
    EXPECT_DOUBLE_EQ(results->findDescendantByName("row_2")->getPositionY(), height - 182);
    EXPECT_DOUBLE_EQ(results->findDescendantByName("row_12")->getPositionY(), 0);

    // Goes back to the friend page from the search results before the applications arrive. They
    // number twelve too, so the height measured above holds for them as well.
    panel().openChannel(Channel::Friend);
    fire(game::FriendContants::FRIEND_APPLY, {roles});
    frames(1);
    const auto& rows = panel().applyRows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_DOUBLE_EQ(rows.front()->getPositionY(), height - 90);
    EXPECT_DOUBLE_EQ(rows.back()->getPositionY(), 0);
    (*done.front())();
    EXPECT_DOUBLE_EQ(rows[1]->getPositionY(), rows[1]->getParent()->getContentSize().height - 90)
        << "re-stacked from the top";
    EXPECT_GE(rows.back()->getPositionY(), 0);
}

// The window's handle and the private window's fold button stay grown while the finger moves
// on them, and act on release.
TEST_F(WindowReviewTest, HandlesStayGrownWhilePressed) {
    role(40);
    sceneStart();
    Value partner = Value::table();
    partner.set("srv_id", Value("s2_1"));
    partner.set("rid", Value(8));
    ctrl().openChatPanel(Channel::Multi);
    frames(0.6);
    ctrl().openPrivateChat(partner);
    frames(0.5);
    auto& touches = engine::EventDispatcher::getInstance();
    // The node is held by a shared pointer for the whole call, so its scale can still be read
    // after a release that closes its window.
    const auto press = [&](const engine::NodePtr& node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        touches.touchBegan(1, at);
        // A move to the same point changes nothing for the finger, and the button must not shrink
        // because of it.
        touches.touchMoved(1, at);
        EXPECT_DOUBLE_EQ(node->getScale(), 1.1) << node->getName();
        touches.touchEnded(1, at);
        EXPECT_DOUBLE_EQ(node->getScale(), 1) << node->getName();
    };
    press(game::ChatWindows::getInstance().getPrivatePanel().getRootWnd()->findDescendantByName(
        "fold_btn"));
    // The private window is closed as soon as the finger lifts, whereas the main one slides out
    // first and needs the frames below.
    EXPECT_FALSE(ctrl().isPrivateOpen());
    press(panel().root()->findDescendantByName("handle"));
    frames(0.6);
    EXPECT_FALSE(panel().isOpen());
}

// Opening a conversation marks that partner's offline lines read, the first time as well as
// after a conversation with another partner.
TEST_F(WindowReviewTest, OpeningAConversationMarksThatPartnersOfflineLinesRead) {
    role(40);
    // Two partners with one offline line each, so that a request for the wrong one can be told by
    // its rid.
    play(R"([{"send": 12722, "fields": {"offline_list": [
        {"rid": 8, "srv_id": "s2_1", "name": "乙", "msg_list": [{"len": 0, "msg": "one"}]},
        {"rid": 9, "srv_id": "s2_1", "name": "丙", "msg_list": [{"len": 0, "msg": "two"}]}]}}])");
    frames(2.5);
    const auto partner = [](int rid) {
        Value p = Value::table();
        p.set("srv_id", Value("s2_1"));
        p.set("rid", Value(rid));
        return p;
    };
    ctrl().openPrivateChat(partner(8));
    frames(0.5);
    ASSERT_EQ(sent(12723).size(), 1u);
    EXPECT_EQ(sent(12723)[0]["rid"].toInt(), 8);
    ctrl().closePrivate();
    ctrl().openPrivateChat(partner(9));
    frames(0.5);
    // The sent messages add up over the test: the first opening accounts for one and the second
    // for one more, which must name partner 9.
    ASSERT_EQ(sent(12723).size(), 2u);
    EXPECT_EQ(sent(12723)[1]["rid"].toInt(), 9);
}

// Records without an id of their own make one bubble and then the list rests.
TEST_F(WindowReviewTest, ACompactListOfRecordsWithoutIdsComesToRest) {
    // The list is used without a chat window, but it has to hang in the running scene to receive
    // its updates.
    auto list = game::ChatList::create({465, 400});
    testing_support::windowPageHost(scene)->addChild(list);
    std::vector<Value> history;
    for (const char* text : {"first", "second"}) {
        Value r = Value::table();
        // The records carry a text and a channel and nothing to tell them apart by, which is the
        // case under test.
        r.set("msg", Value(text));
        r.set("channel", Value(16));
        history.push_back(r);
    }
    list->initData(history);
    list->onChatUpdate();
    frames(1);
    EXPECT_EQ(list->addNum(), 1u);
    // The list must stop running by itself once it has nothing left to add.
    EXPECT_FALSE(list->isRunning());
}

// On a screen that scales the link window down, a touch in a corner far above it still
// closes it.
TEST_F(WindowReviewTest, ATouchAnywhereOutsideAScaledLinkWindowClosesIt) {
    role(40);
    // A screen of 1024 points scales the window by 0.8.
    const testing_support::ScreenWidth narrow(1024);
    game::RefCtrl::getInstance().openView("chatPanel");
    auto& windows = game::ChatWindows::getInstance();
    ASSERT_NE(windows.refView(), nullptr);
    const engine::Rect screen = testing_support::visibleArea();
    // Three points inside the top left corner. An area for outside touches that shrank with the
    // window to 0.8 would leave this corner uncovered, and the window would stay open.
    engine::EventDispatcher::getInstance().tap({screen.getMinX() + 3, screen.getMaxY() - 3});
    frames(0.2);
    EXPECT_EQ(windows.refView(), nullptr);
}

}  // namespace
