/*
 * Plays messages from other players through the loopback peer and checks what the chat windows
 * draw and what the chat data and VoiceMgr keep. A test usually opens a window, plays a JSON
 * script, runs frames so that the lists can build their bubbles, and then looks a bubble up by its
 * record's id. World lines are read from the records and the list of the Multi channel, private
 * ones from the conversation with rid 8. Many inputs are built from the ChatCtrl and VoiceMgr
 * limits, exactly at them or just past them, so they move along when a limit changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/audio_mgr.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_private_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/voice_mgr.h"
#include "game/chat/window_fixture.h"
#include "game/setting/set_ctrl.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::ChatCtrl;
using game::VoiceMgr;
namespace Channel = game::ChatConst::Channel;

using testing_support::writePng;

// What other players send, over the real receive path, with the chat windows open.
class HostileChatTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
        sceneStart();
    }
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static game::ChatPanel& chatPanel() { return game::ChatWindows::getInstance().getChatPanel(); }
    static game::ChatPrivatePanel& privatePanel() {
        return game::ChatWindows::getInstance().getPrivatePanel();
    }
    void openChat() {
        ctrl().openChatPanel(Channel::World);
        frames(0.6);
    }
    // The partner is the sender that privateLine names, so the lines played later belong to the
    // conversation this window shows; another rid or srv_id here would part the two.
    void openPrivate() {
        Value partner = Value::table();
        partner.set("srv_id", Value("s2_1"));
        partner.set("rid", Value(8));
        partner.set("name", Value("乙"));
        ctrl().openPrivateChat(partner);
        frames(0.5);
    }
    // A private line from rid 8 on s2_1.
    static std::string privateLine(const std::string& msg, int len = 0) {
        // The text goes through quote, so line breaks and quotation marks in it stay valid JSON;
        // len carries the kind of content, 0 for plain text or a ContFlag value.
        return R"({"send": 12721, "fields": {"flag": 0, "rid": 8, "srv_id": "s2_1", "name": "乙",
                   "lev": 40, "len": )" +
               std::to_string(len) + R"(, "msg": )" + quote(msg) + "}}";
    }
    static std::string worldLine(const std::string& msg, int len = 0) {
        return R"({"send": 12761, "fields": {"role_list": [{"rid": 8, "srv_id": "s2_1",
                   "name": "乙", "lev": 40}], "channel": 1, "len": )" +
               std::to_string(len) + R"(, "msg": )" + quote(msg) + "}}";
    }
    static std::string wait(double seconds) {
        return R"({"wait": )" + std::to_string(seconds) + "}";
    }
    // Counts the skeleton animations in the subtree, the node itself included, since each face is
    // drawn as one. The node must not be null, because its children are walked without a check.
    static size_t faces(const engine::NodePtr& node) {
        size_t n = dynamic_cast<engine::SkeletonAnimation*>(node.get()) ? 1 : 0;
        for (const auto& child : node->getChildren())
            n += faces(child);
        return n;
    }
    // Returns the texts of the records whose bubble exists and is visible, in record order. A null
    // list gives an empty result, so a lost line shows up as a shorter vector in the comparison
    // rather than as a crash.
    static std::vector<std::string> shownTexts(const game::CoseList* list,
                                               const std::vector<Value>& records) {
        std::vector<std::string> out;
        for (const Value& r : records) {
            const game::ChatMsg* bubble = list ? list->bubble(r["id"].toInt()) : nullptr;
            if (bubble && bubble->root()->isVisible()) out.push_back(r["msg"].toText());
        }
        return out;
    }
    Value conversation() { return ctrl().getData().getFriendMsg("s1_3", 7, "s2_1", 8).second; }
};

TEST_F(HostileChatTest, LinesArrivingCloseTogetherAreAllShown) {
    openChat();
    play("[" + worldLine("one") + "," + wait(0.1) + "," + worldLine("two") + "," + wait(0.1) + "," +
         worldLine("three") + "]");
    frames(1);
    std::vector<Value> multi;
    for (const auto& vo : ctrl().getChannelData(Channel::Multi))
        if (vo.rid == 8) multi.push_back(vo.toValue());
    ASSERT_EQ(multi.size(), 3u);
    EXPECT_EQ(shownTexts(chatPanel().list(Channel::Multi), multi),
              (std::vector<std::string>{"one", "two", "three"}));

    openPrivate();
    play("[" + privateLine("p1") + "," + wait(0.1) + "," + privateLine("p2") + "," + wait(0.1) +
         "," + privateLine("p3") + "]");
    frames(1);
    std::vector<Value> lines;
    const Value kept = conversation();
    for (int64_t i = 1; i <= kept.size(); ++i)
        lines.push_back(kept[i]);
    EXPECT_EQ(shownTexts(privatePanel().list(), lines),
              (std::vector<std::string>{"p1", "p2", "p3"}));
}

TEST_F(HostileChatTest, AReceivedLineHoldsAtMostFiveFaces) {
    std::string flood;
    // Fills the line with two-byte face codes up to the byte limit without passing it; an odd
    // limit leaves one byte unused.
    while (flood.size() + 2 <= ChatCtrl::kMaxLineBytes)
        flood += "#1";
    openChat();
    play("[" + worldLine(flood) + "]");
    frames(1);
    const auto multi = ctrl().getChannelData(Channel::Multi);
    ASSERT_FALSE(multi.empty());
    const game::ChatMsg* bubble = chatPanel().list(Channel::Multi)->bubble(multi.back().id);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(faces(bubble->content()), 5u);
    EXPECT_NE(multi.back().msg.find("#1#1"), std::string::npos) << "the rest stays as typed";

    // Private lines, live and offline, the same.
    play("[" + privateLine(flood) + R"(, {"send": 12722, "fields": {"offline_list": [
           {"rid": 8, "srv_id": "s2_1", "name": "乙", "msg_list": [{"len": 0, "msg": )" +
         quote(flood) + R"(, "tick": 1}]}]}}])");
    frames(2.5);
    const Value kept = conversation();
    ASSERT_EQ(kept.size(), 2);
    for (int64_t i = 1; i <= 2; ++i) {
        const std::string msg = kept[i]["msg"].toText();
        size_t images = 0;
        for (size_t at = msg.find("<img"); at != std::string::npos; at = msg.find("<img", at + 1))
            ++images;
        EXPECT_EQ(images, 5u) << i;
    }
}

TEST_F(HostileChatTest, ARedPacketTitleHoldsAtMostFiveFaces) {
    std::string title;
    // The 40 bytes kept free hold the packet's other fields: the text before the title takes 25
    // bytes and the text after it 5, so the whole packet stays 10 or 11 bytes under the line
    // limit.
    while (title.size() + 2 <= ChatCtrl::kMaxLineBytes - 40)
        title += "#1";
    const std::string packet = "8|s2_1|乙|2|1|55|s2_1|2|" + title + "|1|40";
    openChat();
    play("[" + worldLine(packet, static_cast<int>(game::ChatConst::ContFlag::Packet)) + "]");
    openPrivate();
    play("[" + privateLine(packet, static_cast<int>(game::ChatConst::ContFlag::GuildPacket)) + "]");
    frames(1);

    const auto multi = ctrl().getChannelData(Channel::Multi);
    ASSERT_FALSE(multi.empty());
    ctrl().openChatPanel(Channel::World);
    frames(1);
    const game::ChatMsg* bubble = chatPanel().list(Channel::Multi)->bubble(multi.back().id);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(faces(bubble->root()), 5u);

    openPrivate();
    const auto& own = privatePanel().list()->bubbles();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(faces(own.begin()->second->root()), 5u);
}

// A greeting is the sender's own text: its bars stay, cut and escaped as any player's text.
TEST_F(HostileChatTest, ARedPacketGreetingWithBarsShowsWhole) {
    std::string greeting = "<i>|";
    // Each round adds two characters in four bytes, so the greeting ends well past the cap: with a
    // cap of 120 characters the loop stops at 360 bytes, which is 89 rounds and 182 characters.
    while (greeting.size() < 3 * ChatCtrl::kMaxPlayerChars)
        greeting += "啊|";
    // The greeting's bars look like field separators, so its end can only be found from the two
    // fields behind it, not by counting bars from the front.
    const std::string packet = "8|s2_1|乙|2|1|55|s2_1|1|" + greeting + "|1|40";
    openChat();
    play("[" + worldLine(packet, static_cast<int>(game::ChatConst::ContFlag::Packet)) + "]");
    frames(1);
    const auto multi = ctrl().getChannelData(Channel::Multi);
    ASSERT_FALSE(multi.empty());
    const game::ChatMsg* bubble = chatPanel().list(Channel::Multi)->bubble(multi.back().id);
    ASSERT_NE(bubble, nullptr);
    const auto title = std::dynamic_pointer_cast<common::RichLabel>(
        bubble->bubble()->getChildByName("packet_title"));
    ASSERT_TRUE(title);
    // 120 characters: "<i>|" and 58 times "啊|".
    std::string cut = "<i>|";
    for (int i = 0; i < 58; ++i)
        cut += "啊|";
    // The two checks pin the cut from both sides: the first 120 characters are there, and the
    // 121st, an "啊", is not. The expected text is escaped because getString returns the label's
    // markup, where the typed "<i>" stands escaped.
    EXPECT_NE(title->getString().find(common::escapeRichText(cut)), std::string::npos)
        << title->getString();
    EXPECT_EQ(title->getString().find(common::escapeRichText(cut + "啊")), std::string::npos);
}

// A face code in a team call's name shows as its face; the rest of the name stays as typed.
TEST_F(HostileChatTest, ATeamCallsNameShowsItsFaces) {
    std::string name = "<b>x";
    for (int i = 0; i < 7; ++i)
        name += "#1";
    const std::string team = "8|s2_1|乙|40|2|1|" + name + "|30|50|1|5|4|3|77|s2_1";
    openChat();
    play("[" + worldLine(team, static_cast<int>(game::ChatConst::ContFlag::Team)) + "]");
    openPrivate();
    play("[" + privateLine(team, static_cast<int>(game::ChatConst::ContFlag::Team)) + "]");
    frames(1);

    // Checks one team bubble. An escaped "<img" in the markup would mean that a face's tag had
    // been escaped along with the name and is shown as text, while the escaped "<b>x" proves that
    // the name's own markup is not obeyed.
    const auto expectFaces = [](const game::ChatMsg& bubble) {
        const std::string shown = bubble.content()->getString();
        EXPECT_EQ(faces(bubble.content()), static_cast<size_t>(game::ChatConst::kMaxFaces))
            << shown;
        EXPECT_EQ(shown.find(common::escapeRichText("<img")), std::string::npos) << shown;
        EXPECT_NE(shown.find(common::escapeRichText("<b>x")), std::string::npos) << shown;
    };
    const auto multi = ctrl().getChannelData(Channel::Multi);
    ASSERT_FALSE(multi.empty());
    ctrl().openChatPanel(Channel::World);
    frames(1);
    const game::ChatMsg* bubble = chatPanel().list(Channel::Multi)->bubble(multi.back().id);
    ASSERT_NE(bubble, nullptr);
    expectFaces(*bubble);

    openPrivate();
    const auto& own = privatePanel().list()->bubbles();
    ASSERT_EQ(own.size(), 1u);
    expectFaces(*own.begin()->second);
}

// However a line breaks, its bubble stays within a screen, and a red packet's greeting within
// its packet.
TEST_F(HostileChatTest, AReceivedLineIsAtMostAScreenTall) {
    // Written before the window opens, so the packet's bubble takes a known size of 282 by 117,
    // which the height check below relies on.
    writePng(writableDir() / "chat" / "chat_packet_bg.png", 282, 117);  // the packet's image
    const std::string broken = "a" + std::string(ChatCtrl::kMaxLineBytes - 2, '\n') + "b";
    std::string wide;
    while (wide.size() + 3 <= ChatCtrl::kMaxLineBytes)
        wide += "啊";
    std::string system = R"({"send": 12761, "fields": {"role_list": [], "channel": )" +
                         std::to_string(Channel::System) + R"(, "len": 0, "msg": )" +
                         quote(broken) + "}}";
    openChat();
    // A team call and a link line whose names run on.
    const std::string team = "8|s2_1|乙|40|2|1|" + wide.substr(0, 3000) + "|30|50|1|5|4|3|77|s2_1";
    const std::string link =
        "<div fontcolor=#ffffff click=" + std::to_string(game::ChatConst::Link::Item_Show) +
        "|55|10001>[" + wide.substr(0, 3000) + "]</div>";
    // A red packet with a greeting of 1,000 characters.
    const std::string packet = "8|s2_1|乙|2|1|55|s2_1|2|" + wide.substr(0, 3000) + "|1|40";
    play("[" + worldLine(broken) + "," + worldLine(wide) + "," + system + "," +
         worldLine(team, static_cast<int>(game::ChatConst::ContFlag::Team)) + "," +
         worldLine(link, static_cast<int>(game::ChatConst::ContFlag::Link)) + "," +
         worldLine(packet, static_cast<int>(game::ChatConst::ContFlag::Packet)) + "]");
    openPrivate();
    play("[" + privateLine(broken) + "]");
    frames(1);

    const double screenHeight = engine::Director::getInstance().getVisibleSize().height;
    const auto& own = privatePanel().list()->bubbles();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_LT(own.begin()->second->root()->getContentSize().height, screenHeight);

    ctrl().openChatPanel(Channel::World);
    frames(1);
    size_t shown = 0;
    size_t packets = 0;
    for (const auto& vo : ctrl().getChannelData(Channel::Multi)) {
        const game::ChatMsg* bubble = chatPanel().list(Channel::Multi)->bubble(vo.id);
        // A record without a bubble is passed over, so the counts after the loop make sure that
        // the six lines and the packet were really measured.
        if (!bubble) continue;
        ++shown;
        EXPECT_LT(bubble->root()->getContentSize().height, screenHeight) << vo.channel;
        if (vo.len != game::ChatConst::ContFlag::Packet) continue;
        ++packets;
        // The greeting is cut as every player's text is, and drawn between the packet's top
        // and its tip.
        const auto title = std::dynamic_pointer_cast<common::RichLabel>(
            bubble->bubble()->getChildByName("packet_title"));
        ASSERT_TRUE(title);
        // Lengths in bytes, three per character: one character more than the cap must be absent,
        // and exactly the cap present.
        EXPECT_EQ(title->getString().find(wide.substr(0, 3 * (ChatCtrl::kMaxPlayerChars + 1))),
                  std::string::npos);
        EXPECT_NE(title->getString().find(wide.substr(0, 3 * ChatCtrl::kMaxPlayerChars)),
                  std::string::npos);
        const engine::Size packetSize = bubble->bubble()->getContentSize();
        ASSERT_EQ(packetSize.height, 117);
        // The title's box and the tip's are both in the coordinates of the packet, whose own area
        // runs from 0 to packetSize, so they compare directly; y grows upwards.
        const engine::Rect drawn = title->getBoundingBox();
        const engine::NodePtr tip = bubble->bubble()->getChildByName("packet_tip");
        ASSERT_TRUE(tip);
        EXPECT_TRUE(title->isVisible());
        EXPECT_LE(drawn.getMaxY(), packetSize.height);
        EXPECT_GE(drawn.getMinY(), tip->getBoundingBox().getMaxY());
        EXPECT_LE(drawn.getMaxX(), packetSize.width);
    }
    EXPECT_GE(shown, 6u);
    EXPECT_EQ(packets, 1u);
}

// Line breaks past the cap show as one space; "\r\n" is one break, as the labels break it.
TEST_F(HostileChatTest, ALineKeepsItsFirstLineBreaksCountedAsTheLabelsBreak) {
    // Joins n numbered lines with end, so the text has n - 1 breaks: for n = 3 it is 1, 2 and 3
    // with two breaks between.
    const auto lines = [](size_t n, const std::string& end) {
        std::string text = "1";
        for (size_t i = 2; i <= n; ++i)
            text += end + std::to_string(i);
        return text;
    };
    const auto shown = [] { return ctrl().getChannelData(Channel::Multi).back().msg; };
    // One line more than the breaks allowed, so a text of this many lines holds exactly the
    // permitted breaks.
    const size_t most = ChatCtrl::kMaxLineBreaks + 1;
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end);
        // The pass with "\r\n" has twice as many break characters but the same number of breaks; a
        // count of characters would cut it halfway.
        line(Channel::World, lines(most, end));
        EXPECT_EQ(shown(), lines(most, end));
    }
    line(Channel::World, lines(most, "\n") + "\n\r\n" + std::to_string(most + 1));
    EXPECT_EQ(shown(), lines(most, "\n") + " " + std::to_string(most + 1));
}

TEST_F(HostileChatTest, AVoiceLongerThanTheLongestRecordingIsRefused) {
    // With world voices played automatically, an accepted voice line would start at once, so
    // silence shows that it was refused.
    game::SetCtrl::getInstance().setVoByKey("is_auto_world_voice", Value(1));
    openChat();
    testing_support::LogCapture log;
    // The number after the @ is the length in seconds; 17 is one above the 16 that still plays
    // further down.
    play("[" + worldLine("0-8-1000@999999999999", 1) + "," + worldLine("0-8-1001@17", 1) + "," +
         privateLine("0-8-1002@99", 1) + "]");
    frames(1);
    EXPECT_FALSE(VoiceMgr::getInstance().getPlaying());
    EXPECT_EQ(common::AudioMgr::getInstance().cutCount(), 0) << "the music plays on";
    for (const auto& vo : ctrl().getChannelData(Channel::Multi))
        EXPECT_NE(vo.len, game::ChatConst::ContFlag::Voice) << vo.msg;
    EXPECT_EQ(conversation().size(), 0);

    // The longest recording the client makes (15 s, rounded up past its last frame) plays
    // and ends.
    play("[" + worldLine("0-8-1003@16", 1) + "]");
    EXPECT_TRUE(VoiceMgr::getInstance().isPlaying("0-8-1003@16"));
    // 18 s of frames outlast the 16 s voice, after which nothing plays and the music is no longer
    // cut.
    frames(18);
    EXPECT_FALSE(VoiceMgr::getInstance().getPlaying());
    EXPECT_EQ(common::AudioMgr::getInstance().cutCount(), 0);
}

TEST_F(HostileChatTest, OtherPlayersTrafficHoldsBoundedMemory) {
    // A conversation whose window was never opened keeps what its window would show.
    std::string lines;
    for (int i = 1; i <= 120; ++i)
        lines += std::string(i > 1 ? "," : "") + privateLine("m" + std::to_string(i));
    play("[" + lines + "]");
    const Value kept = conversation();
    ASSERT_EQ(kept.size(), game::ChatData::max_count);
    EXPECT_EQ(kept[1]["msg"].toText(), "m71");
    EXPECT_EQ(kept[kept.size()]["msg"].toText(), "m120");

    // Translations only for voice lines that arrived, and only for the recent ones.
    auto& voice = VoiceMgr::getInstance();
    // These ids belong to no voice line played before, so each translation has to be dropped on
    // arrival.
    std::string translations;
    for (int i = 0; i < 300; ++i)
        translations += std::string(i > 0 ? "," : "") +
                        R"({"send": 12763, "fields": {"channel": 1, "id": "0-9-)" +
                        std::to_string(i) + R"(@3", "msg": "x"}})";
    play("[" + translations + "]");
    EXPECT_EQ(voice.translationCount(), 0u) << "no such voice line arrived";

    std::string voices;
    // Twice as many voice lines as VoiceMgr remembers: id 0 has been pushed out by the end, while
    // the last id, 2 * kKnownMax - 1, is still known.
    for (size_t i = 0; i < 2 * VoiceMgr::kKnownMax; ++i)
        voices += std::string(i > 0 ? "," : "") + worldLine("0-8-" + std::to_string(i) + "@2", 1);
    play("[" + voices + "]");
    play(R"([{"send": 12763, "fields": {"channel": 1, "id": "0-8-0@2", "msg": "old"}},
             {"send": 12763, "fields": {"channel": 1, "id": ")" +
         ("0-8-" + std::to_string(2 * VoiceMgr::kKnownMax - 1) + "@2") + R"(", "msg": "new"}}])");
    EXPECT_EQ(voice.getMsg("0-8-0@2"), (std::pair<bool, std::string>{false, ""}));
    EXPECT_EQ(voice.getMsg("0-8-" + std::to_string(2 * VoiceMgr::kKnownMax - 1) + "@2"),
              (std::pair<bool, std::string>{true, "new"}));
    EXPECT_LE(voice.translationCount(), VoiceMgr::kKnownMax);
}

}  // namespace
