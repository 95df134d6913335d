/*
 * Feeds chat messages to the chat controller as the server would and checks what ends up in the
 * channel histories, the voice queue, the banner strip and the log. Most lines are scripted
 * through play() and reach the same handler, which sorts them by the bits of their channel number.
 * Storing begins with the first scene start, so most tests call sceneStart() before they send
 * anything. A line's sender decides much of its treatment: own lines pass a mute, blocked senders
 * are not stored, and players' markup is shown as text. The last tests cover the strip for top
 * notices and the plain chat records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_message_mgr.h"
#include "common/richlabel/rich_label.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/private_chat_vo.h"
#include "game/chat/voice_mgr.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::ChatCtrl;
namespace Channel = game::ChatConst::Channel;

// The red packet test gives these links handlers, one of which refers to a local counter.
// TearDown() replaces them all with empty answers, so nothing from that test is called later.
const char* const kLinks[] = {"RedpacketCtrl.isSelectOpen", "RedpacketMod.getRobLev",
                              "RedpacketCtrl.send20900"};

class ChatCtrlTest : public game_testing::GameServicesTest {
  protected:
    // The counters are bound after the base fixture is ready. Tests set them back to 0 before the
    // step they want to measure.
    void SetUp() override {
        GameServicesTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        bus.Bind(game::EventId::CHAT_UDMSG_WORLD, [this](const services::EventArgs&) { ++world; });
        bus.Bind(game::EventId::CHAT_NEWMSG_FLAG, [this](const services::EventArgs&) { ++flags; });
    }
    void TearDown() override {
        for (const char* name : kLinks)
            base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
        GameServicesTest::TearDown();
    }
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    // The first scene entry creates the histories and puts the welcome line in them, so counts
    // taken afterwards include that line.
    void sceneStart() { play(server_paths::sceneEntered(1001)); }
    // The texts of a history, oldest first.
    static std::vector<std::string> texts(int64_t channel) {
        std::vector<std::string> out;
        for (const auto& vo : ctrl().getChannelData(channel))
            out.push_back(vo.msg);
        return out;
    }
    // A 12761 from another player (rid 8 on s2_1) or, with rid 7, the own role.
    void line(int64_t channel, const std::string& msg, int len = 0, int rid = 8) {
        Value step = Value::table();
        // The server id follows the rid: 7 goes with s1_3, the pair that ownRole() signs in, and
        // any other number with s2_1. The message goes through quote(), as some tests send quotes
        // and markup.
        std::string json = R"([{"send": 12761, "fields": {"role_list": [{"rid": )" +
                           std::to_string(rid) + R"(, "srv_id": ")" + (rid == 7 ? "s1_3" : "s2_1") +
                           R"(", "name": "乙", "lev": 40}], "channel": )" +
                           std::to_string(channel) + R"(, "len": )" + std::to_string(len) +
                           R"(, "msg": )" + quote(msg) + "}}]";
        play(json);
    }
    // Escapes the quote and the backslash and passes every other byte through, so UTF-8 text stays
    // whole. Control characters are not escaped and must not be in the argument.
    static std::string quote(const std::string& s) {
        std::string out = "\"";
        for (const char c : s) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }
    // Has to run before own lines are sent, since line() with rid 7 counts as the own role only
    // once the client knows who it is.
    void ownRole() {
        play(
            R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30}}])");
    }

    // Counts announcements, which are separate from storing: a line can raise this number and
    // still be missing from the histories.
    int world = 0;
    int flags = 0;
    // The voice lines queued for automatic play.
    static std::vector<std::string> voices() {
        std::vector<std::string> out;
        for (const auto& [text, channel] : game::VoiceMgr::getInstance().queue())
            out.push_back(text);
        return out;
    }
};

TEST_F(ChatCtrlTest, LinesFanOutByChannelBitIntoBoundedHistories) {
    line(Channel::World, "too early");
    EXPECT_FALSE(ctrl().hasHistories());
    EXPECT_EQ(world, 1) << "lines before the first scene start run every step but storing";

    sceneStart();
    ASSERT_EQ(texts(Channel::Multi).size(), 1u);
    EXPECT_NE(texts(Channel::Multi)[0].find("欢迎来到"), std::string::npos);
    // The welcome line is the first one stored, so it takes id 1.
    EXPECT_EQ(ctrl().getChannelData(Channel::Multi)[0].flag.toInt(), 1);
    EXPECT_EQ(ctrl().getChannelData(Channel::Multi)[0].id, 1);

    world = 0;
    // Two bits are set, so the one message becomes two copies, each marked with its single channel
    // and given an id of its own.
    line(Channel::World | Channel::Gang, "hello");
    const auto w = ctrl().getChannelData(Channel::World);
    const auto g = ctrl().getChannelData(Channel::Gang);
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(w[0].channel, Channel::World);
    EXPECT_EQ(g[0].channel, Channel::Gang);
    EXPECT_EQ(g[0].id, w[0].id + 1) << "the world copy first";
    // Both channels feed Multi, yet the message must appear there once, after the welcome line.
    EXPECT_EQ(texts(Channel::Multi), (std::vector<std::string>{texts(Channel::Multi)[0], "hello"}));
    // Whole counts the copies separately: the welcome line, the world copy and the gang copy make
    // 3.
    EXPECT_EQ(texts(Channel::Whole).size(), 3u);
    EXPECT_EQ(world, 2);
    EXPECT_EQ(flags, 1);
    EXPECT_TRUE(ctrl()._new_from_gang);

    line(Channel::World, "second");
    EXPECT_EQ(texts(Channel::World), (std::vector<std::string>{"second"})) << "World keeps one";
    // Before these ten lines Whole has 4: the welcome line, two copies of "hello" and "second".
    // Ten more would make 14, so the size of 8 shows the oldest being dropped. Multi stays at the
    // welcome line, "hello" and "second".
    for (int i = 0; i < 10; ++i)
        line(Channel::Scene, "s" + std::to_string(i));
    EXPECT_EQ(texts(Channel::Whole).size(), 8u);
    EXPECT_EQ(texts(Channel::Whole).back(), "s9");
    EXPECT_EQ(texts(Channel::Multi).size(), 3u) << "scene lines stay out of Multi";

    world = 0;
    // With no channel bit set there is nothing to copy, so the line is not even announced.
    line(0, "nowhere");
    EXPECT_EQ(world, 0);

    // These lines carry no sender. 32 lands in Gang and 64 in Team, and the team line reaches
    // Whole but stays out of Multi.
    play(R"([{"send": 12761, "fields": {"channel": 32, "msg": "帮会系统"}},
             {"send": 12761, "fields": {"channel": 64, "msg": "队伍系统"}}])");
    EXPECT_EQ(texts(Channel::Gang).back(), "帮会系统");
    EXPECT_EQ(texts(Channel::Team).back(), "队伍系统");
    EXPECT_NE(texts(Channel::Multi).back(), "队伍系统");
    EXPECT_EQ(texts(Channel::Whole).back(), "队伍系统");

    // The openTeam flag makes the difference: the prompt is kept in Team alone, while the ordinary
    // team line above also went to Whole.
    Value prompt = Value::table();
    prompt.set("channel", Channel::Team);
    prompt.set("msg", "加入队伍");
    prompt.set("flag", "openTeam");
    ctrl().handle12761(prompt);
    EXPECT_EQ(texts(Channel::Team).back(), "加入队伍");
    EXPECT_NE(texts(Channel::Whole).back(), "加入队伍");

    ctrl().clearChatLog(Channel::Team);
    EXPECT_TRUE(texts(Channel::Team).empty());
}

TEST_F(ChatCtrlTest, MutedChannelsAndTheBlackList) {
    ownRole();
    sceneStart();
    // Muting Multi also holds back World lines from others, before they are announced or stored.
    // The own line sent next has to get through.
    ctrl().getData().setValue("is_stop_multi", true);
    world = 0;
    line(Channel::World, "muted");
    EXPECT_EQ(world, 0);
    EXPECT_TRUE(texts(Channel::World).empty());
    line(Channel::World, "mine", 0, 7);
    EXPECT_EQ(texts(Channel::World), (std::vector<std::string>{"mine"}));

    // An entry is a rid together with its server id, the same pair that line() uses by default.
    play(R"([{"send": 13369, "fields": {"black_list": [{"rid": 8, "srv_id": "s2_1"}]}}])");
    // A blocked sender is handled later than a mute: the line is still announced, but it is
    // neither stored nor queued for playing.
    world = 0;
    line(Channel::Scene, "blocked");
    EXPECT_TRUE(texts(Channel::Scene).empty());
    EXPECT_EQ(world, 1) << "still announced";
    line(Channel::Scene, "0-8-1700000000@3", 1);
    EXPECT_TRUE(voices().empty()) << "a blocked sender's voice is not queued";
}

TEST_F(ChatCtrlTest, StoredHistoryIsTakenOncePerChannel) {
    sceneStart();
    const char* history = R"([{"send": 12766, "fields": {"channel": 1, "msg_list": [
        {"role_list": [{"rid": 8, "srv_id": "s2_1"}], "channel": 1, "msg": "old1", "tick": 50},
        {"role_list": [{"rid": 9, "srv_id": "s2_1"}], "channel": 1, "msg": "old2", "tick": 60}]}}])";
    play(history);
    // Both old lines pass through the normal bounds, and as World keeps one line, the later "old2"
    // with tick 60 remains.
    ASSERT_EQ(texts(Channel::World), (std::vector<std::string>{"old2"}));
    EXPECT_EQ(ctrl().getChannelData(Channel::World)[0].tick, 60);
    // World would look the same after a repeat because it holds a single line. Multi would grow,
    // so its size is what shows that the second answer was ignored.
    const size_t multi = texts(Channel::Multi).size();
    play(history);
    EXPECT_EQ(texts(Channel::Multi).size(), multi) << "a second one is ignored";
}

// Another player's line shows as typed: no link, no image, only the faces the client expands.
TEST_F(ChatCtrlTest, AnotherPlayersMarkupShowsAsText) {
    sceneStart();
    // Each case pairs a text with the len value that selects how it is read, so the escaping is
    // tried on plain lines as well as on the special kinds.
    const struct {
        std::string in;
        int len;
    } cases[] = {
        {"#1<div href=94|1 fontcolor=#ff0000>点我</div><img src='resource/common/gold.png'/>", 0},
        {"<assets=1/><icon=face/></div><div click=52|1>", 0},
        {"<div href=1|2>x</div>", 2},
        {"1|s2|<img src='a.png'/>|4|5|6|X|30|50|1|5|6|3|77|s2", 3},
    };
    for (const auto& c : cases) {
        line(Channel::World, c.in, c.len);
        // Read from Multi, which also receives World lines.
        const std::string shown = texts(Channel::Multi).back();
        // One image is excused, a face right at the start, whose tag is 19 characters long. Any
        // other "<" left in the text would still be read as markup.
        const std::string rest =
            shown.rfind("<img src='E61500'/>", 0) == 0 ? shown.substr(19) : shown;
        EXPECT_EQ(rest.find('<'), std::string::npos) << shown;
    }
    // The server's own lines keep their markup.
    play(
        R"([{"send": 12761, "fields": {"channel": 16, "msg": "<div fontcolor=#ff0000>公告</div>"}}])");
    EXPECT_EQ(texts(Channel::Multi).back(), "<div fontcolor=#ff0000>公告</div>");
}

TEST_F(ChatCtrlTest, StructuredLinesEscapeTheirFields) {
    // Seven fields, counting the kind, are too few for a video line, and the result is empty. The
    // eight and nine field forms below are accepted.
    EXPECT_EQ(ChatCtrl::modelMsg("<model>video|a|b|1|s|1|0"), "");
    EXPECT_EQ(ChatCtrl::modelMsg("plain"), "plain");
    // The true argument asks for escaping of the fields. The last field is free text and carries a
    // tag to show it.
    const std::string video = ChatCtrl::modelMsg("<model>video|甲|乙|11|s1_3|1|0|2|<b>好战", true);
    EXPECT_EQ(video.rfind("<div click=52|甲|乙|11|s1_3|1|0|2 fontcolor=#00ff00>【录像: ", 0), 0u)
        << video;
    // The angle brackets become U+E03C and U+E03E, their own codes moved up by 0xE000, so they no
    // longer open a tag. The literal is split because "b" is a hex digit and would otherwise be
    // taken into the escape before it.
    EXPECT_NE(video.find("<div>\xEE\x80\xBC"
                         "b\xEE\x80\xBE好战</div>"),
              std::string::npos)
        << video;
    // The fields after the kind are repeated in the help link in their order, and the last one, 2,
    // is the egg's quality.
    const std::string egg = ChatCtrl::modelMsg("<model>guildegg|甲|7|s1_3|1|s1_3|1|2", true);
    EXPECT_NE(egg.find("<div fontcolor=#ff00fc>甲</div>正在开启"), std::string::npos) << egg;
    EXPECT_NE(egg.find("<div href=94|甲|7|s1_3|1|s1_3|1|2 fontcolor=#00ff00>我要协助</div></div>"),
              std::string::npos)
        << egg;
    // The quality is missing here, so the line is dropped as a whole.
    EXPECT_EQ(ChatCtrl::modelMsg("<model>guildegg|甲|7|s1_3|1|s1_3|1"), "");
    // A quality that names no egg shows nothing: no line and no help link.
    for (const char* quality : {"1", "7", "0", "-2", "x"}) {
        // Covers the values on both sides of the accepted ones, a negative number and a word. The
        // lines above and below show 2 and 6 being accepted.
        EXPECT_EQ(
            ChatCtrl::modelMsg(std::string("<model>guildegg|甲|7|s1_3|1|s1_3|1|") + quality, true),
            "")
            << quality;
    }
    EXPECT_NE(ChatCtrl::modelMsg("<model>guildegg|甲|7|s1_3|1|s1_3|1|6", true).find("赤炎龙"),
              std::string::npos);
    testing_support::LogCapture log;
    // A blank or a quote would end the link's attribute.
    const std::string unsafe = ChatCtrl::modelMsg("<model>video|a b|乙|11|s1_3|1|0|2", true);
    EXPECT_EQ(unsafe.find('<'), std::string::npos) << unsafe;
    EXPECT_TRUE(log.contains("unsafe link fields"));
    // The same unknown kind with and without escaping: with it no bracket is left, without it the
    // text after the tag comes back unchanged.
    EXPECT_EQ(ChatCtrl::modelMsg("<model>other|<b>", true).find('<'), std::string::npos);
    EXPECT_EQ(ChatCtrl::modelMsg("<model>other|<b>"), "other|<b>");
}

TEST_F(ChatCtrlTest, AnotherPlayersBadGuildEggLinesLogOncePerKindAMinute) {
    ownRole();
    sceneStart();
    testing_support::LogCapture log;
    // Counts log lines and not occurrences, so a part that stands twice in one line counts once.
    const auto count = [&log](const std::string& part) {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [&part](const std::string& l) { return l.find(part) != l.npos; });
    };
    const std::string noEgg = "<model>guildegg|甲|7|s1_3|1|s1_3|1|7";
    const std::string unsafe = "<model>guildegg|a b|7|s1_3|1|s1_3|1|2";
    // Twenty lines of either kind make one log entry each; the other 19 of each kind are only
    // counted.
    for (int i = 0; i < 20; ++i) {
        line(Channel::World, noEgg);
        line(Channel::World, unsafe);
    }
    EXPECT_EQ(count("names no egg"), 1);
    EXPECT_EQ(count("unsafe link fields"), 1);

    play(R"([{"wait": 59}])");
    line(Channel::World, noEgg);
    EXPECT_EQ(count("names no egg"), 1) << "still within the minute";
    // 59 s and 1.5 s add up to 60.5 s, just past the minute that began with the first entry.
    play(R"([{"wait": 1.5}])");
    line(Channel::World, noEgg);
    line(Channel::World, unsafe);
    EXPECT_EQ(count("names no egg"), 2);
    EXPECT_EQ(count("unsafe link fields"), 2);
    // The egg kind has 19 held back from the loop and 1 more from the try at 59 s, which makes 20.
    // The unsafe kind was not sent at 59 s and stays at 19, so the two counts are kept apart.
    EXPECT_TRUE(log.contains("names no egg (and 20 more in the last minute)"));
    EXPECT_TRUE(log.contains("shown as text (and 19 more in the last minute)"));
}

TEST_F(ChatCtrlTest, BadLinesAreGuarded) {
    ownRole();
    sceneStart();
    testing_support::LogCapture log;
    // The server's own lines (no sender) by bytes, players' by characters.
    line(Channel::World, std::string(ChatCtrl::kMaxLineBytes + 10, 'a'), 0, 0);
    EXPECT_EQ(texts(Channel::Multi).back().size(), ChatCtrl::kMaxLineBytes);
    // The last character takes 3 bytes, so the text is 2 bytes over the limit. Cutting exactly at
    // the limit would keep 1 byte of it; the whole character has to go, which leaves the limit
    // less 1.
    line(Channel::World, std::string(ChatCtrl::kMaxLineBytes - 1, 'a') + "你", 0, 0);
    EXPECT_EQ(texts(Channel::Multi).back().size(), ChatCtrl::kMaxLineBytes - 1)
        << "cut at a character boundary";
    std::string wide;
    // The loop runs one time more than the limit allows. Each character is 3 bytes, so the
    // expected text is shorter by 3 bytes, which is one character.
    for (size_t i = 0; i <= ChatCtrl::kMaxPlayerChars; ++i)
        wide += "你";
    line(Channel::World, wide);
    EXPECT_EQ(texts(Channel::Multi).back(), wide.substr(0, wide.size() - 3));
    // Invalid UTF-8 (which a script cannot carry) straight to the handler.
    Value bad = Value::table();
    bad.set("channel", Channel::World);
    bad.set("msg",
            "a\xFF"
            "b");
    ctrl().handle12761(bad);
    // The byte 0xFF cannot occur in UTF-8 and is replaced by U+FFFD, while the letters around it
    // stay.
    EXPECT_EQ(texts(Channel::Multi).back(),
              "a\xEF\xBF\xBD"
              "b");

    const size_t before = texts(Channel::Multi).size();
    // Two bad voice texts: one without the three numbers before the "@", the other with a path in
    // place of the third number. Neither may be stored or queued.
    line(Channel::World, "x@abc", 1);
    line(Channel::World, "0-8-../x@3", 1);
    EXPECT_EQ(texts(Channel::Multi).size(), before);
    EXPECT_TRUE(voices().empty());
    EXPECT_TRUE(log.contains("malformed voice line"));
    line(Channel::World, "0-8-1700000000@3", 1);
    // The well formed text passes, so the empty queue before it was due to the form of the text
    // and not to the sender.
    EXPECT_EQ(voices(), (std::vector<std::string>{"0-8-1700000000@3"}));
    line(Channel::World, "0-7-1700000000@3", 1, 7);
    EXPECT_EQ(voices().size(), 1u) << "the own voice is not queued";
}

TEST_F(ChatCtrlTest, RewardLinesNoticesAndTheRotatingTips) {
    sceneStart();
    // One message with two entries makes a single line. The unknown key does not drop the line but
    // is named in it.
    play(R"([{"send": 12742, "fields": {"asset_list": [{"opt": 1, "key": 10001, "val": 2},
                                                        {"opt": 1, "key": 99999999, "val": 1}]}}])");
    auto events = texts(Channel::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("1星白玉豆腐"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("异常key：99999999"), std::string::npos) << events[0];

    // Four entries make three lines, which with the earlier one gives 4. What the role and the
    // partner gain shares one line, and the two lines about spending come after it.
    play(R"([{"send": 12742, "fields": {"asset_list": [{"opt": 0, "key": 1, "val": 5},
                                                        {"opt": 0, "key": 2, "val": 6},
                                                        {"opt": 1, "key": 4, "val": 7},
                                                        {"opt": 1, "key": 15, "val": 8}]}}])");
    events = texts(Channel::Event);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_NE(events[1].find("您获得"), std::string::npos) << "role and partner line first";
    EXPECT_NE(events[1].find("伙伴获得"), std::string::npos);
    EXPECT_NE(events[2].find("您消耗"), std::string::npos);
    EXPECT_NE(events[3].find("您消耗"), std::string::npos);

    play(R"([{"send": 12743, "fields": {"msg": "维护通知"}}])");
    EXPECT_EQ(texts(Channel::Multi).back(), "维护通知");

    // The tips come every 600 s. The step to 599 shows that nothing appears early, and one more
    // second brings the first tip.
    step(599);
    EXPECT_EQ(texts(Channel::Multi).back(), "维护通知");
    step(1);
    EXPECT_EQ(texts(Channel::Multi).back(), game::ChatConst::SysMsg[0]);
    // Three more turns have to end on the first tip again, so the index must return to the start
    // of the list.
    for (int i = 0; i < 3; ++i)
        step(600);
    EXPECT_EQ(texts(Channel::Multi).back(), game::ChatConst::SysMsg[0]) << "wraps round";
}

TEST_F(ChatCtrlTest, BannersAndRedPacketLines) {
    // The picture has to exist before the banner text is expanded, since that text contains an
    // asset tag.
    const auto gold = writableDir() / "resource/common/gold.png";
    std::filesystem::create_directories(gold.parent_path());
    std::ofstream(gold, std::ios::binary) << "png";
    net.setServerTime(100000);
    ownRole();
    sceneStart();
    std::vector<std::string> banners;
    services::GlobalEvent::getInstance().Bind(
        common::GlobalMessageMgr::Show_Global_Message,
        [&](const services::EventArgs& a) { banners.push_back(a.at(0).toText()); });
    // Taken before the banner is sent, so the later comparison shows that channel 256 stores
    // nothing in Whole.
    const size_t whole = texts(Channel::Whole).size();
    play(R"([{"send": 12761, "fields": {"channel": 256, "msg": "<assets=1/>开服"}}])");
    ASSERT_EQ(banners.size(), 1u);
    // The banner text is wrapped with its font size at the very front, and the asset tag has to be
    // expanded by then.
    EXPECT_EQ(banners[0].rfind("<div fontsize=18>", 0), 0u);
    EXPECT_EQ(banners[0].find("<assets="), std::string::npos) << banners[0];
    EXPECT_EQ(texts(Channel::Whole).size(), whole) << "a banner only";

    int requests = 0;
    // These answers allow the automatic request: the selection is open, and the level returned by
    // the next link, 20, is below the own role's 30.
    base::FeatureLinks::fill("RedpacketCtrl.isSelectOpen",
                             [](const std::vector<Value>&) { return Value(true); });
    base::FeatureLinks::fill("RedpacketMod.getRobLev",
                             [](const std::vector<Value>&) { return Value(20); });
    base::FeatureLinks::fill("RedpacketCtrl.send20900", [&](const std::vector<Value>&) {
        ++requests;
        return Value();
    });
    const std::string packet = "8|s2_1|乙|2|1|55|s2_1|2|恭喜|1|40";
    line(Channel::World, packet, static_cast<int>(game::ChatConst::ContFlag::Packet));
    EXPECT_EQ(texts(Channel::Multi).back(), packet) << "the raw fields, for the bubble to parse";
    // The same packet again with no time passed. The line is handled, but the request count must
    // stay at 1.
    line(Channel::World, packet, static_cast<int>(game::ChatConst::ContFlag::Packet));
    EXPECT_EQ(requests, 1) << "not again within 2 seconds";
    // 2.5 s is past the 2 second pause, so the third line may send a request again.
    step(2.5);
    line(Channel::World, packet, static_cast<int>(game::ChatConst::ContFlag::Packet));
    EXPECT_EQ(requests, 2);
}

// A server that sends top notices faster than the strip scrolls them: the strip keeps the
// newest waiting (its bound, some five minutes of crossing) and says so once; the oldest kept
// crosses next.
class NoticeStripTest : public ChatCtrlTest {
  protected:
    // The strip lies on the view manager's message layer: its scene is the one that runs.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
};

TEST_F(NoticeStripTest, TopNoticesPastTheStripsBoundKeepTheNewest) {
    ownRole();
    sceneStart();
    auto& strip = common::GlobalMessageMgr::getInstance();
    // Far more than the strip holds, so most of the notices have to be dropped.
    constexpr int kSent = 200;
    std::string script = "[";
    // Builds one JSON array, with commas from the second entry on, so that all notices arrive with
    // no wait between them. The texts are "n1" to "n200".
    for (int i = 1; i <= kSent; ++i)
        script += std::string(i > 1 ? "," : "") +
                  R"({"send": 12761, "fields": {"channel": 256, "msg": "n)" + std::to_string(i) +
                  R"("}})";
    testing_support::LogCapture log;
    play(script + "]");
    // Some five minutes of crossing at some ten seconds a text.
    constexpr size_t bound = 30;
    // The notice already crossing is not part of this number.
    EXPECT_EQ(strip.marqueeQueued(), bound);
    size_t said = 0;
    for (const std::string& line : log.lines())
        said += line.find("give way to the newest") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1u) << "one line for the run of cuts";
    const auto* first = dynamic_cast<common::RichLabel*>(strip.per_move_msg_word().get());
    ASSERT_NE(first, nullptr);
    // "n1" started to cross before the queue was full and is not cut. The "<" after the number
    // keeps "n10" or "n100" from matching.
    EXPECT_NE(first->getString().find("n1<"), std::string::npos) << first->getString();
    // Remembered so that the loop can notice when the strip changes to another label. The loop
    // gives up after 3600 frames, which is 60 s.
    const engine::Node* crossing = first;
    // Frames until the first has crossed (some ten seconds).
    for (int frame = 0; frame < 60 * 60 && strip.per_move_msg_word().get() == crossing; ++frame)
        step(1.0 / 60);
    const auto* next = dynamic_cast<common::RichLabel*>(strip.per_move_msg_word().get());
    ASSERT_NE(next, nullptr);
    // 200 - 30 + 1 = 171, so "n171" to "n200" are the ones kept and "n171" crosses next.
    const std::string oldestKept = "n" + std::to_string(kSent - static_cast<int>(bound) + 1) + "<";
    EXPECT_NE(next->getString().find(oldestKept), std::string::npos) << next->getString();
    EXPECT_TRUE(log.contains("were dropped for newer ones"));
}

TEST_F(ChatCtrlTest, RecordsTakeTheirFields) {
    // The record has no role list, so the sender's fields must take defaults: career 1 and a chat
    // id made of two zeros.
    Value message = Value::table();
    message.set("len", 1);
    message.set("msg", "m");
    message.set("tick", 9);
    const game::ChatVo bare = game::ChatData::clone(message, Channel::Scene);
    EXPECT_EQ(bare.career, 1) << "a line without a sender";
    EXPECT_EQ(bare.getChatId(), "0_0");
    EXPECT_EQ(bare.tick, 9);

    auto vo = game::PrivateChatVo::New();
    // A new record already has 0 in msg; the -1 passed as fallback must not come back.
    EXPECT_EQ(vo["msg"].toInt(-1), 0);
    Value from = Value::table();
    from.set("srv_id", "s2_1");
    from.set("rid", 8);
    from.set("flag", 2);
    from.set("vip_lev", 4);
    vo.setChatVo(from);
    // A chat partner is matched by server id and rid together, so the same server with rid 9 is
    // someone else.
    EXPECT_TRUE(vo.isChatNow("s2_1", 8));
    EXPECT_FALSE(vo.isChatNow("s2_1", 9));
    EXPECT_TRUE(vo.isOhter());
    EXPECT_FALSE(vo.isMine());
    EXPECT_EQ(vo["vip_lev"].toInt(), 4);

    ctrl().getData().setValue("is_stop_team", true);
    // A name the settings do not know must be accepted without changing the others, which the last
    // two checks confirm.
    ctrl().getData().setValue("nothing", true);
    EXPECT_TRUE(ctrl().getData().isStopTeam());
    EXPECT_FALSE(ctrl().getData().isStopMulti());
}

}  // namespace
