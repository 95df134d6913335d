#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/layout.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_events.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/window_fixture.h"
#include "game/cross/cross.h"
#include "game/game_events.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::ChatCtrl;
using game::ChatPanel;
namespace Channel = game::ChatConst::Channel;

// The tabs of a tab bar's root, in order (the root also holds its bar's lifetime holder).
std::vector<std::shared_ptr<engine::Widget>> tabsOf(const engine::NodePtr& root) {
    // The cast drops children that are not widgets, so index 1 means the second tab wherever the
    // holder sits among the children.
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (const auto& child : root->getChildren())
        if (auto tab = std::dynamic_pointer_cast<engine::Widget>(child)) tabs.push_back(tab);
    return tabs;
}

class WindowPanelTest : public chat_testing::WindowTest {
  protected:
    // The cross-server chat opens at progress step 1; the server reports step 1 reached.
    void openCrossChat() {
        // Replaces the whole ControlSys table with this one record before the progress message is
        // played; its need_step of 1 is met by the step of 1 in the message.
        Value sys = Value::table();
        sys.set(game::CrossServerTarget::Chat,
                testing_support::record({{"id", Value(game::CrossServerTarget::Chat)},
                                         {"need_step", Value(1)},
                                         {"is_open", Value(1)}}));
        testing_support::ConfigTest::replaceTable("ControlSys", sys);
        play(R"([{"send": 18400, "fields": {"is_open": 1, "merge_index": 0, "step": 1,
                                            "val": 10, "tar_val": 9000}}])");
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(game::CrossModel::getInstance().isChatOpen());
    }
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
    void openOn(int64_t channel) {
        ctrl().openChatPanel(channel);
        frames(0.6);  // the slide
    }
    // Labels in row order, counted from 0, while selectIndex() counts from 1: the general tab is
    // labels()[3] and select index 4.
    static std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& tab : panel().tabArray())
            out.push_back(tab.label);
        return out;
    }
    // Types into the window's input and presses the keyboard's send key.
    static void typeAndSend(const std::string& text) {
        // The text is set directly and replaces what the input held; the edit box is then attached
        // so that the return key reaches this input.
        auto& input = panel().input();
        input.setInputText(text);
        auto& ime = engine::InputMethod::getInstance();
        ime.attach(input.edit_box());
        ime.pressReturn();
    }
    // The base class name must be spelled out: this screen() hides the inherited one that takes a
    // node.
    static std::string screen() { return WindowTest::screen(panel().root()); }
};

TEST_F(WindowPanelTest, TabRowsFollowTheCrossServerStateAndTheScene) {
    role(40);
    sceneStart();
    openOn(Channel::World);
    EXPECT_EQ(labels(), (std::vector<std::string>{"好友", "帮会", "队伍", "综合", "事件", "邮件"}));
    EXPECT_EQ(panel().selectIndex(), 4) << "World opens the general tab";
    // World has no tab of its own: asking for it lands on the general tab, and the panel then
    // reports Multi.
    EXPECT_EQ(panel().channel(), Channel::Multi);

    openCrossChat();
    // The row is compared only after this direct call, so the test does not show whether the
    // progress message alone would change it.
    panel().switchCrossChannel();
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"好友", "帮会", "队伍", "综合", "跨服", "事件", "邮件"}));
    panel().openChannel(Channel::Cross);
    // The cross tab comes fifth, right after the general tab, which keeps its place at 4.
    EXPECT_EQ(panel().selectIndex(), 5);

    // Entering scene 30006 gives the scene row at once: the cross tab is gone, nothing is
    // selected and no list shows.
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 30006, "x": 5, "y": 6}}])");
    // Index 4 is the fifth place, where the cross tab stood before the scene change.
    EXPECT_EQ(labels()[4], "场景");
    // No selection is an empty optional, not index 0.
    EXPECT_FALSE(panel().selectIndex().has_value());
    // list() can give null for a channel, and then there is nothing to hide; a list that exists
    // must be invisible.
    for (const int64_t ch : {Channel::Multi, Channel::Cross})
        if (auto* l = panel().list(ch)) {
            EXPECT_FALSE(l->isVisible());
        }
}

// Both lines arrive while the window is still closed, so opening has to show stored history and a
// dot that was earned earlier.
TEST_F(WindowPanelTest, OpeningShowsTheChannelAndATouchedTabSwitches) {
    role(40, 0, 5);
    sceneStart();
    line(Channel::World, "world hello");
    line(Channel::Gang, "guild hello");
    openOn(Channel::World);
    frames(0.5);
    EXPECT_NE(screen().find("world hello"), std::string::npos);
    // The controller remembers the tab's channel, Multi, not the World that was asked for.
    EXPECT_EQ(ctrl().getLastChannel(), Channel::Multi);

    // The guild line lit the Gang tab's dot; touching the tab opens the guild list and
    // clears it.
    const auto tabs = panel().root()->findDescendantByName("tabs");
    ASSERT_TRUE(tabs);
    // The Gang tab is second in the row, so 1 counting from 0; at() throws if the row is shorter.
    const auto gangTab = tabsOf(tabs).at(1);
    // A dot counts as lit when a node named "tishi" exists under the tab. Visibility is not looked
    // at, so code that only hid the dot would still read as lit here.
    ASSERT_TRUE(gangTab->findDescendantByName("tishi")) << "a guild line lights the Gang tab";
    tapOn(gangTab);
    EXPECT_EQ(panel().channel(), Channel::Gang);
    EXPECT_FALSE(ctrl()._new_from_gang);
    frames(0.5);
    // Checked before the pointer is used in the lines below.
    ASSERT_NE(panel().list(Channel::Gang), nullptr);
    EXPECT_TRUE(panel().list(Channel::Gang)->isVisible());
    EXPECT_FALSE(panel().list(Channel::Multi)->isVisible());
    EXPECT_NE(screen().find("guild hello"), std::string::npos);
}

// The application arrives before the window opens, so the dot must come from what was stored, not
// only from a live event.
TEST_F(WindowPanelTest, AFriendApplicationLightsTheFriendTab) {
    role(40);
    sceneStart();
    play(R"([{"send": 13321, "fields": {"request_list": [{"rid": 8, "srv_id": "s2_1"}]}}])");
    openOn(Channel::World);
    const auto tabs = panel().root()->findDescendantByName("tabs");
    ASSERT_TRUE(tabs);
    const auto friendTab = tabsOf(tabs).at(0);
    EXPECT_TRUE(friendTab->findDescendantByName("tishi")) << screen();
}

TEST_F(WindowPanelTest, AnUnreadPrivateLineLightsTheFriendTabUntilItsChatOpens) {
    role(40);
    sceneStart();
    openOn(Channel::World);
    // Looks the tab up afresh on each call, so a tab bar rebuilt between two checks cannot leave
    // an old node in hand.
    const auto friendTab = [&] {
        return tabsOf(panel().root()->findDescendantByName("tabs")).at(0);
    };
    // Hides the fixture's line() inside this test. The raw string is cut twice to insert the flag
    // and the sender's rid; flag 1 marks the role's own line and 0 the other side's.
    const auto line = [this](int64_t flag, int64_t rid) {
        play(R"([{"send": 12721, "fields": {"flag": )" + std::to_string(flag) + R"(, "rid": )" +
             std::to_string(rid) + R"(, "srv_id": "s2_1", "name": "乙", "lev": 30, "len": 0,
             "msg": "hello"}}])");
    };
    line(1, 8);
    EXPECT_FALSE(friendTab()->findDescendantByName("tishi")) << "the role's own line is read";
    line(0, 8);
    EXPECT_TRUE(friendTab()->findDescendantByName("tishi")) << screen();

    // The same rid and srv_id as in the lines above, so this opens the chat that the unread line
    // belongs to.
    Value partner = Value::table();
    partner.set("srv_id", Value("s2_1"));
    partner.set("rid", Value(8));
    partner.set("name", Value("乙"));
    game::ChatCtrl::getInstance().openPrivateChat(partner);
    frames(0.5);
    EXPECT_FALSE(friendTab()->findDescendantByName("tishi")) << "read once its chat opened";
    // The chat with rid 8 is still open, so a further line from that sender must not light the dot
    // again.
    line(0, 8);
    EXPECT_FALSE(friendTab()->findDescendantByName("tishi")) << "shown as it came";

    // Offline lines of another sender count too.
    play(R"([{"send": 12722, "fields": {"offline_list": [{"rid": 9, "srv_id": "s2_1",
             "name": "丙", "msg_list": [{"len": 0, "msg": "while away", "tick": 1}]}]}}])");
    frames(2.5);
    // These lines come from rid 9, whose chat was not opened, so the open chat with rid 8 does not
    // mark them read.
    EXPECT_TRUE(friendTab()->findDescendantByName("tishi"));
}

TEST_F(WindowPanelTest, TheCircleButtonCarriesADotWhileTheCircleHasAPhotoTip) {
    bool tip = true;
    // Filled before the window opens, because the first check runs while the box is being made.
    // The function reads tip by reference, so changing the variable changes later answers without
    // filling the link again.
    base::FeatureLinks::fill("CircleCtrl.isTakePicTips",
                             [&tip](const std::vector<Value>&) { return Value(tip); });
    role(40);
    sceneStart();
    openOn(Channel::Friend);
    const auto circle = panel().root()->findDescendantByName("circle_btn");
    ASSERT_TRUE(circle) << screen();
    EXPECT_TRUE(circle->getChildByName("tishi")) << "checked when the box is made";
    // An unread private line refreshes the counts.
    const auto unreadLine = [this] {
        play(R"([{"send": 12721, "fields": {"flag": 0, "rid": 8, "srv_id": "s2_1", "name": "乙",
                 "lev": 30, "len": 0, "msg": "hello"}}])");
    };
    // Changing tip does nothing by itself; the button is checked after the next unread line makes
    // the panel ask again.
    tip = false;
    unreadLine();
    EXPECT_FALSE(circle->getChildByName("tishi")) << "and at each count refresh";
    tip = true;
    unreadLine();
    EXPECT_TRUE(circle->getChildByName("tishi"));
}

TEST_F(WindowPanelTest, SendingFollowsTheTabAndKeepsARefusedText) {
    // One level below the 30 that faces need, so the "#3" case is refused for its level and not
    // for its count.
    role(29);
    sceneStart();
    openOn(Channel::World);
    step(21);

    struct Case {
        std::string typed;
        std::string toast;  // "" when the line goes out
        std::string left;   // the input afterwards
    };
    // The cases run in order on one input. The fourth loses only its angle brackets, "<b>hi #3"
    // becoming "bhi #3", and stays; the last is the only one to go out, which leaves the input
    // empty.
    const Case cases[] = {
        {"", "请输入聊天信息", ""},
        {"请输入信息...", "请输入聊天信息", "请输入信息..."},
        {"#1#2#3#4#5#6", "发言中不能超过5个表情", "#1#2#3#4#5#6"},
        // Below level 30 the controller refuses faces: the cleaned text stays for another try.
        {"<b>hi #3", "30级以上聊天才能使用表情", "bhi #3"},
        {"<i>plain</i>", "", ""},
    };
    for (const Case& c : cases) {
        typeAndSend(c.typed);
        EXPECT_EQ(panel().input().getInputText(), c.left) << c.typed;
        // An empty toast skips the comparison; it does not check that no toast appeared.
        if (!c.toast.empty()) {
            EXPECT_EQ(lastToast(), c.toast) << c.typed;
        }
    }
    // The qualifier is needed: the new variable's name is already in scope here and hides the
    // method.
    const auto sent = this->sent(12762);
    // Exactly one message after five attempts shows that the four refused texts were not sent.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["msg"].toText(), "iplain/i") << "angle brackets never reach the server";
    // The general tab is selected and the panel's channel is Multi, yet what is typed there goes
    // out on World.
    EXPECT_EQ(sent[0]["channel"].toInt(), Channel::World);

    // Event tab: refused. Team tab without a team: the hint line, nothing sent.
    panel().openChannel(Channel::Event);
    typeAndSend("x");
    EXPECT_EQ(lastToast(), "事件频道不能发言");
    panel().openChannel(Channel::Team);
    typeAndSend("y");
    const auto team = ctrl().getChannelData(Channel::Team);
    // The refusal is a line in the Team channel's own data, not a toast, and it is the only line
    // there.
    ASSERT_EQ(team.size(), 1u);
    EXPECT_NE(team.back().msg.find("请先创建或加入队伍!"), std::string::npos);
    // Still the one message from the cases above: neither "x" nor "y" reached the server.
    EXPECT_EQ(this->sent(12762).size(), 1u);
    // Gang tab without a guild: the join prompt, and sending is refused.
    panel().openChannel(Channel::Gang);
    EXPECT_TRUE(panel().root()->findDescendantByName("join_gang"));
    typeAndSend("z");
    EXPECT_EQ(lastToast(), "加入帮会即可在此频道发言");
}

TEST_F(WindowPanelTest, EditingEventsReachOnlyTheirOwnInput) {
    role(40);
    sceneStart();
    openOn(Channel::World);
    auto& input = panel().input();
    // One byte for "a" and three for the Chinese character in UTF-8: removing a single byte would
    // leave a broken character behind.
    input.setInputText("a你");
    fire(game::EventId::CHAT_BACKSPACE, {Value("chatPanel")});
    EXPECT_EQ(input.getInputText(), "a") << "a whole Chinese character goes";
    fire(game::EventId::CHAT_BACKSPACE, {Value("chatPanel")});
    // The backspace before this one removed "a"; this one meets an empty input and must leave it
    // empty.
    fire(game::EventId::CHAT_BACKSPACE, {Value("chatPanel")});
    EXPECT_EQ(input.getInputText(), "");

    // The second argument names the window the face is meant for; the panel takes only those
    // marked "chatPanel".
    fire(game::EventId::CHAT_SELECT_FACE, {Value("#3"), Value("friend")});
    EXPECT_EQ(input.getInputText(), "") << "the private window's face";
    fire(game::EventId::CHAT_SELECT_FACE, {Value("#3"), Value("chatPanel")});
    // A chosen phrase replaces the input instead of adding to it: "#3" was there, and only the
    // phrase is left. The event names no window.
    fire(game::EventId::CHAT_SELECT_WORD, {Value("大家好！")});
    EXPECT_EQ(input.getInputText(), "大家好！");
    fire(game::EventId::CHAT_QUICK_SEND, {Value("chatPanel")});
    EXPECT_EQ(input.getInputText(), "");
    ASSERT_EQ(sent(12762).size(), 1u);
    EXPECT_EQ(sent(12762)[0]["msg"].toText(), "大家好！");
}

// Each list has its own release time, counted from closing: 30 s for Multi and 60 s for Cross.
// Both channels get a line first, since an empty list could not show a release.
TEST_F(WindowPanelTest, ClosingReleasesIdleListsOnTheClock) {
    role(40);
    sceneStart();
    openCrossChat();
    line(Channel::World, "w");
    line(Channel::Cross, "c");
    openOn(Channel::Cross);
    frames(0.5);
    panel().openChannel(Channel::Multi);
    frames(0.5);
    ASSERT_GT(panel().list(Channel::Cross)->bubbleCount(), 0u);
    ASSERT_GT(panel().list(Channel::Multi)->bubbleCount(), 0u);

    panel().playMoveAct(false);
    frames(0.6);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(ctrl().isChatOpen());
    // About 45 s after closing lies between the two release times, so one list must be empty and
    // the other still filled.
    frames(45);
    // Only the bubbles are freed; the list object itself stays and can be asked for its count.
    EXPECT_EQ(panel().list(Channel::Multi)->bubbleCount(), 0u) << "freed at 30 s";
    EXPECT_GT(panel().list(Channel::Cross)->bubbleCount(), 0u) << "kept until 60 s";

    openOn(Channel::Multi);
    frames(0.5);
    EXPECT_GT(panel().list(Channel::Multi)->bubbleCount(), 0u) << "filled again on opening";
    // By now more than 75 s have passed since closing, beyond the 60 s for Cross, so its bubbles
    // survive only if reopening cancelled the release.
    frames(30);
    EXPECT_GT(panel().list(Channel::Cross)->bubbleCount(), 0u) << "opening stopped the clock";
}

TEST_F(WindowPanelTest, GuildOfficersSeeTheRecordButton) {
    struct Case {
        int64_t position;
        bool shown;
    };
    // Positions 3 and 4 lie on either side of the limit. Both rounds use the same panel, so the
    // second also shows that the button follows a changed position.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 40,
                 "gid": 5, "position": )" +
             std::to_string(c.position) + "}}]");
        sceneStart();
        openOn(Channel::Gang);
        const auto button = panel().root()->findDescendantByName("record_btn");
        // A button that was never made and one that is invisible both count as not shown.
        EXPECT_EQ(button && button->isVisible(), c.shown) << c.position;
        panel().openChannel(Channel::Multi);
        EXPECT_FALSE(button && button->isVisible()) << "only on the Gang tab";
    }
}

// Adds a role, a started scene and a replacement for the friend row, so the tests can recognise
// rows by name and finish an application without the real row's buttons.
class WindowSocialTest : public WindowPanelTest {
  protected:
    void SetUp() override {
        WindowPanelTest::SetUp();
        // Filled before any test opens the window, so the rows the panel asks for are these. The
        // second argument is the role's record, giving names such as "row_乙"; a third, if it is an
        // object, is the callback kept in done.
        base::FeatureLinks::fill("FriendItemEx.New", [this](const std::vector<Value>& a) {
            auto row = engine::Layout::create();
            row->setContentSize(426, 90);
            row->setName("row_" + a.at(1)["name"].toText());
            if (a.size() > 2 && a[2].isObject())
                done.push_back(a[2].toObject<const std::function<void()>>());
            return Value::object(std::static_pointer_cast<engine::Node>(row));
        });
        role(40);
        sceneStart();
    }
    // All roles share one srv_id, so only the rid tells them apart; they keep the order given.
    static Value roles(std::initializer_list<std::pair<int, const char*>> list) {
        Value out = Value::table();
        for (const auto& [rid, name] : list) {
            Value r = Value::table();
            r.set("rid", Value(rid));
            r.set("srv_id", Value("s2_1"));
            r.set("name", Value(name));
            out.append(r);
        }
        return out;
    }
    // Callbacks in the order the rows were made. Calling one stands for its application being
    // dealt with; the shared pointers keep them alive even if their rows go.
    std::vector<std::shared_ptr<const std::function<void()>>> done;
};

TEST_F(WindowSocialTest, ApplicationsQueueOnceAndWaitForTheFriendTab) {
    openOn(Channel::Gang);
    fire(game::FriendContants::FRIEND_APPLY, {roles({{8, "乙"}})});
    // Role 8 comes again together with role 9: three entries in two events, two requests in the
    // queue.
    fire(game::FriendContants::FRIEND_APPLY, {roles({{8, "乙"}, {9, "丙"}})});
    EXPECT_EQ(panel().requestCount(), 2u) << "the same role is queued once";
    EXPECT_TRUE(panel().applyRows().empty()) << "not shown outside the Friend tab";

    panel().openChannel(Channel::Friend);
    // An empty list adds nobody, but with the Friend tab now open the two waiting rows are on the
    // page shortly afterwards.
    fire(game::FriendContants::FRIEND_APPLY, {Value::table()});
    frames(0.2);
    ASSERT_EQ(panel().applyRows().size(), 2u);
    EXPECT_EQ(panel().applyRows()[0]->getName(), "row_乙");
    // A larger y is higher up, so the first applicant stands at the top.
    EXPECT_GT(panel().applyRows()[0]->getPositionY(), panel().applyRows()[1]->getPositionY());
    const auto sendBtn = panel().root()->findDescendantByName("send_btn");
    EXPECT_TRUE(sendBtn->isVisible()) << "the way back to the friend page";
    EXPECT_NE(screen().find("返回好友"), std::string::npos);

    // One callback per applicant: a row built twice would have left more.
    ASSERT_EQ(done.size(), 2u);
    (*done[0])();
    EXPECT_TRUE(panel().root()->findDescendantByName("apply_page")->isVisible());
    // Index 1 is still read after the first role is done, so the finished row is expected to keep
    // its entry, with the second row now at the first one's height.
    EXPECT_EQ(panel().applyRows()[1]->getPositionY(), panel().applyRows()[0]->getPositionY() + 0)
        << "the rest moves up";
    (*done[1])();
    EXPECT_FALSE(panel().root()->findDescendantByName("apply_page")->isVisible())
        << "the last one dealt with: back to the friend page";
    EXPECT_FALSE(sendBtn->isVisible());
}

// The friend search box takes the input's place on the top bar: inside the window, above the
// tabs, its search icon and hint lying on it.
TEST_F(WindowSocialTest, TheSearchBoxLiesOnTheTopBar) {
    openOn(Channel::Friend);
    const auto box = panel().root()->findDescendantByName("find_edit");
    ASSERT_TRUE(box);
    // Gives a node's lower left and upper right corners in world coordinates, so nodes with
    // different parents and anchors can be compared.
    const auto world = [](const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return std::pair{node.convertToWorldSpace({0, 0}),
                         node.convertToWorldSpace({size.width, size.height})};
    };
    const auto [low, high] = world(*box);
    const auto [windowLow, windowHigh] = world(*panel().root());
    EXPECT_GE(low.x, windowLow.x) << "not off the window's left edge";
    EXPECT_LE(high.x, windowHigh.x);
    EXPECT_LE(high.y, windowHigh.y);
    const auto tabs = panel().root()->findDescendantByName("tabs");
    ASSERT_TRUE(tabs);
    // The column's top edge is its own height taken to world coordinates; one unit of overlap is
    // allowed.
    EXPECT_GE(low.y, tabs->convertToWorldSpace({0, tabs->getContentSize().height}).y - 1)
        << "above the tab column";
    for (const char* name : {"find_icon", "find_hint"}) {
        const auto part = panel().root()->findDescendantByName(name);
        ASSERT_TRUE(part) << name;
        // A position is relative to the parent, so the parent must convert it; this tests the
        // part's anchor point, not its whole area.
        const engine::Vec2 at = part->getParent()->convertToWorldSpace(part->getPosition());
        EXPECT_TRUE(at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y)
            << name << " at " << at.x << "," << at.y << " on the box " << low.x << "," << low.y
            << " - " << high.x << "," << high.y;
    }
}

TEST_F(WindowSocialTest, SearchBoxAndResults) {
    std::vector<std::string> queries;
    // Records each search the panel sends out, so the test can tell a real query from an empty
    // one.
    services::GlobalEvent::getInstance().Bind(
        game::FriendContants::FRIEND_QUERY_FIND,
        [&](const services::EventArgs& a) { queries.push_back(a.at(0).toText()); });
    openOn(Channel::Friend);
    const auto box = std::static_pointer_cast<engine::EditBox>(
        panel().root()->findDescendantByName("find_edit"));
    ASSERT_TRUE(box);
    // The search icon and the hint lie over the box until the player edits.
    const auto icon = panel().root()->findDescendantByName("find_icon");
    const auto hint = panel().root()->findDescendantByName("find_hint");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(icon->isVisible());
    auto& ime = engine::InputMethod::getInstance();
    // Attaching the keyboard starts the edit and hides icon and hint; the return key ends it and
    // brings them back.
    ime.attach(box);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(hint->isVisible());
    ime.pressReturn();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(panel().isCommendShown()) << "an empty search opens the recommendations";
    EXPECT_TRUE(queries.empty());
    box->setText("乙");
    ime.attach(box);
    ime.pressReturn();
    // Exactly one entry: the earlier empty search added none, and this return key sent the name
    // once.
    EXPECT_EQ(queries, (std::vector<std::string>{"乙"}));
    EXPECT_EQ(box->getText(), "");

    // Results while the Mail tab is shown select the Friend tab; the send button goes back.
    panel().openChannel(Channel::Mail);
    fire(game::FriendContants::FRIEND_QUERY_RESULT, {roles({{8, "乙"}, {9, "丙"}})});
    frames(0.5);
    EXPECT_EQ(panel().channel(), Channel::Friend);
    const auto page = panel().root()->findDescendantByName("find_page");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findDescendantByName("row_丙"));
    // With the result page open the send button leads back to the friend page, and then hides
    // along with the results.
    tapOn(panel().root()->findDescendantByName("send_btn"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(panel().root()->findDescendantByName("send_btn")->isVisible());
}

TEST_F(WindowSocialTest, ALuckyQuestionTopsTheGeneralList) {
    openOn(Channel::World);
    auto* general = panel().list(Channel::Multi);
    ASSERT_NE(general, nullptr);
    // Measured before the question arrives, as the reference for both the shrunken and the
    // restored height.
    const double full = general->getContentSize().height;
    // Taken from the game's clock so that the question still has 60 s to run whenever the test is
    // executed.
    const auto end = static_cast<long long>(services::GameNet::getInstance().getTime()) + 60;
    play(R"([{"send": 16114, "fields": {"status": 1, "question_id": 9, "end_time": )" +
         std::to_string(end) + R"(, "question": "谁是第一？", "answer_list": [
           {"index": 1, "answer": "甲"}, {"index": 2, "answer": "乙"}], "lucky_role": [],
           "my_answer": 0}}])");
    ASSERT_NE(panel().luckyBubble(), nullptr);
    // The list gives up exactly the bubble's height. As its lower edge stays at 10, the space is
    // freed at the top; the tolerance covers rounding in the subtraction.
    EXPECT_NEAR(general->getContentSize().height, full - panel().luckyBubble()->height(), 1e-6);
    EXPECT_EQ(general->getPositionY(), 10) << "the list keeps its lower edge";
    play(R"([{"send": 16114, "fields": {"status": 0, "question_id": 0, "end_time": 0,
              "question": "", "answer_list": [], "lucky_role": [], "my_answer": 0}}])");
    EXPECT_EQ(panel().luckyBubble(), nullptr);
    // Compared exactly: ending the question must bring back the full height with no rounding left
    // over.
    EXPECT_EQ(general->getContentSize().height, full);
}

}  // namespace
