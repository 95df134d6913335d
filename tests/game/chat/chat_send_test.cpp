/*
 * Follows chat lines through the controller in both directions, and on into storage and the alert
 * window. Outgoing lines pass the level, VIP and cooldown rules before they leave as 12762 or
 * 12720, and sent() shows what really went out. Incoming private lines are filtered, converted and
 * announced by an event, which the fixture collects in arrival order, and they are kept per
 * partner in the chat data. Server packets are played from scripts, with waits where lines or
 * alerts are held for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error_handling.h"
#include "common/save_local_data.h"
#include "engine/text/label.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_events.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/new/chat_gang_record_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/setting/set_ctrl.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace {

using engine::Value;
using game::ChatCtrl;
namespace Channel = game::ChatConst::Channel;

class ChatSendTest : public chat_testing::ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        // The first argument is the finished record, with names, markup and faces already dealt
        // with, so the tests compare what a window would show.
        services::GlobalEvent::getInstance().Bind(
            game::EventId::CHAT_UPDATE_SELF,
            [this](const services::EventArgs& a) { privates.push_back(a.at(0)); });
    }
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    // A private line (12721) from rid 8 on s2_1, or its echo with flag 1 or 11.
    void privateLine(int flag, const std::string& msg, int len = 0) {
        // The packet names rid 8 in either direction; the flag alone tells the partner's line from
        // the own echo. quote() turns the text into a JSON string, so markup with quotation marks
        // does not break the script.
        play(R"([{"send": 12721, "fields": {"flag": )" + std::to_string(flag) +
             R"(, "rid": 8, "srv_id": "s2_1", "name": "乙", "lev": 30, "career": 2, "sex": 1,
                 "len": )" +
             std::to_string(len) + R"(, "msg": )" + quote(msg) + "}}]");
    }
    std::vector<Value> privates;
};

// Level 30 opens the faces. Below VIP 3 a line with face 27 goes out as a bare "*", while 26 is
// still free. The colour code #00ff00 is not taken for a face, so level 29 may send it.
TEST_F(ChatSendTest, ChannelSendsFollowTheFaceAndVipRules) {
    struct Case {
        int lev, vip;
        std::string text;
        bool sent;
        std::string wire;  // what 12762 carries
    };
    const Case cases[] = {
        {29, 0, "hi #3", false, ""},
        {29, 0, "fontcolor=#00ff00 plain", true, "fontcolor=#00ff00 plain"},
        {30, 0, "hi #3", true, "hi #3"},
        {40, 2, "a #27", true, "*"},
        {40, 2, "a #26", true, "a #26"},
        {40, 3, "a #27", true, "a #27"},
    };
    // sent() returns the sends of the whole test, so each case is measured against the count the
    // one before it left.
    size_t before = 0;
    for (const Case& c : cases) {
        role(c.lev, c.vip);
        // One second more than the 20 s of the world channel; otherwise a refusal could come from
        // the cooldown and not from the rule under test.
        step(21);  // past the world cooldown
        EXPECT_EQ(ctrl().sendChatMsg(Channel::World, 0, c.text), c.sent) << c.text;
        const auto sent = this->sent(12762);
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.text;
        if (c.sent) {
            EXPECT_EQ(sent.back()["msg"].toText(), c.wire);
            EXPECT_EQ(sent.back()["channel"].toInt(), Channel::World);
        } else {
            EXPECT_EQ(lastToast(), "30级以上聊天才能使用表情")
                << "a refused send keeps the typed text";
        }
        before = sent.size();
    }

    // Channel 0 goes out as the world channel; a link (len 2) skips the speaking rules.
    step(21);
    ctrl().sendMessage("x", 0);
    // This follows the line above without any wait, so it would fall to the world cooldown if
    // links were checked.
    ctrl().sendMessage("<div click=1|2|3>[y]</div>", Channel::World, 2);
    const auto sent = this->sent(12762);
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before]["channel"].toInt(), 1);
    EXPECT_EQ(sent[before + 1]["len"].toInt(), 2);

    // Private lines know no face level; Friend without a partner sends nothing.
    role(29);
    ctrl().sendMessage("#3", Channel::Friend);
    EXPECT_TRUE(this->sent(12720).empty());
    ctrl().openPrivateChat(Value::table());
    // At level 29 the same face was refused on the world channel; on a private line it goes out
    // unchanged.
    ctrl().sender12720("s2_1", 8, 0, "#3");
    ASSERT_EQ(this->sent(12720).size(), 1u);
    EXPECT_EQ(this->sent(12720)[0]["msg"].toText(), "#3");
}

TEST_F(ChatSendTest, PrivateLinesAreFiledUnderThePartner) {
    role(40);
    // The packet carries rid 8, but an echo is the player's own line, so the record must come out
    // with rid 7 and the own name.
    privateLine(11, "echo");
    privateLine(0, "<img src='x.png'/> hi #5");
    ASSERT_EQ(privates.size(), 2u);
    EXPECT_EQ(privates[0]["name"].toText(), "甲") << "the own line shows the own name";
    EXPECT_EQ(privates[0]["rid"].toInt(), 7);
    EXPECT_EQ(privates[0]["channel"].toInt(), Channel::Friend);
    const std::string shown = privates[1]["msg"].toText();
    EXPECT_EQ(shown.find("<img src='x.png'"), std::string::npos) << "markup shown as text";
    // The sender's markup is neutralised while #5 becomes the client's own markup. The order
    // matters: escaping after the faces were put in would turn them into text as well.
    EXPECT_NE(shown.find("E61504"), std::string::npos) << "the face is the client's";
    EXPECT_EQ(privates[1]["id"].toInt(), privates[0]["id"].toInt() + 1);

    // The key holds the own server and rid first and the partner's after them, so echo and answer
    // land in one conversation.
    const auto [key, list] = ctrl().getData().getFriendMsg("s1_3", 7, "s2_1", 8);
    EXPECT_EQ(key, "chat_s1_3_7_s2_1_8");
    EXPECT_EQ(list.size(), 2);

    // Strangers may be refused; the own echo never is.
    game::SetCtrl::getInstance().setVoByKey("is_chat_stranger", Value(1));
    // The count goes from 2 to 3 over these two lines: the stranger's is dropped and the echo is
    // kept.
    privateLine(0, "from a stranger");
    privateLine(1, "mine");
    EXPECT_EQ(privates.size(), 3u);
    EXPECT_EQ(privates.back()["msg"].toText(), "mine");

    // A black-listed partner's lines are dropped.
    play(R"([{"send": 13369, "fields": {"black_list": [{"rid": 8, "srv_id": "s2_1"}]}}])");
    // Unlike the stranger setting, the black list drops even the own echo.
    privateLine(1, "mine again");
    EXPECT_EQ(privates.size(), 3u);
}

TEST_F(ChatSendTest, OfflineLinesArriveLaterAndAreMarkedReadOnce) {
    role(40);
    play(R"([{"send": 12722, "fields": {"offline_list": [
        {"rid": 8, "srv_id": "s2_1", "name": "乙", "msg_list": [{"len": 0, "msg": "one"},
                                                              {"len": 0, "msg": "two #2"},
            {"len": 0, "msg": "<model>video|甲|乙|11|s1_3|1|0|2"}]},
        {"rid": 9, "srv_id": "s2_1", "name": "丙", "msg_list": [{"len": 1, "msg": "x@abc"}]}]}}])");
    EXPECT_TRUE(privates.empty());
    // Offline lines are held back for about two seconds after the packet, so nothing is announced
    // before this step. Four lines came in and "x@abc" is no valid voice line, which leaves three.
    step(2.1);
    ASSERT_EQ(privates.size(), 3u) << "the malformed voice line is dropped";
    // Flag 2 marks a line as delivered from the offline list.
    EXPECT_EQ(privates[0]["flag"].toInt(), 2);
    EXPECT_EQ(privates[0]["msg"].toText(), "one");
    EXPECT_NE(privates[1]["msg"].toText().find("<img"), std::string::npos);
    // An offline line is no structured line: it shows as the text it is.
    EXPECT_EQ(privates[2]["msg"].toText().find("click="), std::string::npos)
        << privates[2]["msg"].toText();

    Value partner = Value::table();
    partner.set("rid", Value(8));
    partner.set("srv_id", Value("s2_1"));
    ctrl().noticeReader(partner);
    // The second call finds nothing left to mark, so 12723 goes out once.
    ctrl().noticeReader(partner);
    const auto read = sent(12723);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["rid"].toInt(), 8);
}

TEST_F(ChatSendTest, ConversationsAreStoredWithTheirNewestFifty) {
    role(40);
    game::ChatData& data = ctrl().getData();
    // Of 60 lines the newest 50 are stored, m11 to m60; the lists count from 1.
    for (int i = 1; i <= 60; ++i) {
        Value line = Value::table();
        line.set("msg", Value("m" + std::to_string(i)));
        line.set("flag", Value(1));
        data.pushPrivateMsg(line, "s2_1", 8);
    }
    data.writeFriendMsg("s1_3", 7, "s2_1", 8);
    common::SaveLocalData::getInstance().flushNow();

    // A second object has nothing in memory, so what it returns must come from the store, which is
    // why the data is flushed first.
    game::ChatData fresh;
    const auto [key, list] = fresh.getFriendMsg("s1_3", 7, "s2_1", 8);
    ASSERT_EQ(list.size(), 50);
    EXPECT_EQ(list[1]["msg"].toText(), "m11");
    EXPECT_EQ(list[50]["msg"].toText(), "m60");
    // No line above was given a version: it is stamped on the way to the store.
    EXPECT_EQ(list[50]["version"].toText(), game::ChatData::cache_version);

    // Records of an older form are not read back.
    Value stored = Value::table();
    Value old = Value::table();
    old.set("msg", Value("old"));
    Value current = Value::table();
    current.set("msg", Value("new"));
    current.set("version", Value(game::ChatData::cache_version));
    stored.append(old);
    stored.append(current);
    // Stored under partner 9, so the conversation with partner 8 stays as it was.
    common::SaveLocalData::getInstance().writeTableData("chat_s1_3_7_s2_1_9", stored);
    EXPECT_EQ(fresh.getFriendMsg("s1_3", 7, "s2_1", 9).second.size(), 1);

    fresh.deleteCache("s1_3", 7, "s2_1", 8);
    // Read through yet another new object, since the one that deleted could answer from its own
    // memory.
    EXPECT_EQ(game::ChatData().getFriendMsg("s1_3", 7, "s2_1", 8).second.size(), 0);
}

// A long run of server alerts in the untitled window: scrolled by the finger to its end, the
// last line shows whole, and back at its start, the first.
TEST_F(ChatSendTest, ALongAlertScrolledToItsEndShowsItsLastLine) {
    std::string script = "[";
    for (int i = 0; i < 40; ++i)
        script += std::string(i ? "," : "") + R"({"send": 12799, "fields": {"msg": "第)" +
                  std::to_string(i) + R"(条服务器提示"}})";
    // The wait outlasts the second for which alerts are gathered, so the window is open with all
    // 40 lines.
    play(script + R"(, {"wait": 1.1}])");
    const auto& window = common::ErrorMessage::getInstance();
    ASSERT_TRUE(window.isShown());
    auto& scroll = *window.getScrollView();
    const engine::Rect view = testing_support::screenBox(scroll);
    // Measured on each call, because a drag moves the label.
    const auto text = [&] { return testing_support::screenBox(*window.getTextLabel()); };
    // If the text fitted the view there would be nothing to scroll, and the checks below would
    // prove nothing.
    ASSERT_GT(text().size.height, view.size.height);
    EXPECT_LE(text().getMaxY(), view.getMaxY()) << "the first line shows at the start";
    testing_support::dragToEnd(scroll, {0, 200});
    // The y axis points up, so the end is reached when the label's lower edge is no longer below
    // the view's. Half a unit is allowed for rounding.
    EXPECT_GE(text().getMinY(), view.getMinY() - 0.5) << "the last line is cut";
    testing_support::dragToEnd(scroll, {0, -200});
    EXPECT_LE(text().getMaxY(), view.getMaxY() + 0.5);
}

TEST_F(ChatSendTest, AlertsOfOneSecondShareOneWindowAndGuildRecordsAreCut) {
    // The window opens 1.1 s after the first alert but just 0.6 s after the second, so the second
    // is counted from the first alert and not restarted by later ones.
    play(R"([{"send": 12799, "fields": {"msg": "first"}}, {"wait": 0.5},
             {"send": 12799, "fields": {"msg": "second"}}, {"wait": 0.6}])");
    const auto& window = common::ErrorMessage::getInstance();
    ASSERT_TRUE(window.getTextLabel());
    EXPECT_EQ(window.getTextLabel()->getString(), "first\nsecond\n");

    game::ChatCtrl::getInstance().openGangRecordPanel(true);
    std::string list;
    for (int i = 0; i < 25; ++i)
        list += std::string(i ? "," : "") + R"({"ctime": 1, "msg": "r"})";
    play(R"([{"send": 13586, "fields": {"code": 1, "msg": "ok", "msg_list": [)" + list + "]}}]");
    // The lines are counted after some frames have run; of the 25 records 20 are shown.
    frames(5);
    const auto* records = game::ChatWindows::getInstance().gangRecordPanel();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->lines().size(), 20u);
}

}  // namespace
