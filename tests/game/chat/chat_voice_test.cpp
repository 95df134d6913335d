/*
 * Drives voice chat from the press on the record button to the line in the chat, with a headless
 * audio device, a loopback HTTP server and a game clock stepped by hand. A recording goes through
 * ChatHelp::RecordTouched, is posted to the server and, once that succeeds, leaves as message
 * 12762 with its name and seconds; the recognised text follows as 12764. Playback uses a file
 * found on the device and otherwise asks for it with 12726. Transfers take real time, so a test
 * waits for their result before checking it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/audio_mgr.h"
#include "common/file_aids.h"
#include "common/path_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/call_record.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/native_audio.h"
#include "engine/platform/speech_to_text.h"
#include "engine/widgets/widget.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/components/voice_record_ui.h"
#include "game/chat/voice_mgr.h"
#include "game/setting/set_ctrl.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::ChatHelp;
using game::VoiceMgr;
using TouchType = engine::Widget::TouchEventType;
namespace Channel = game::ChatConst::Channel;

constexpr const char* kUpload = "/receive_file.php";

class ChatVoiceTest : public chat_testing::ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        role(40);
        ChatHelp::setVoiceBase(server.url(""));
        server.serve(kUpload, "ok");
        button = engine::Widget::create();
        button->setContentSize(100, 50);
        button->setPosition(640, 100);  // on screen, as the chat window's button
        scene->addChild(button);
    }
    static engine::HeadlessNativeAudio& audio() { return *engine::HeadlessNativeAudio::active(); }
    // Steps the clock (a frame at a time) until the condition holds or 5 s of real time pass;
    // the HTTP transfers need real time on loopback.
    void until(const std::function<bool()>& done) {
        // The deadline is real time while the loop steps game time, so the number of frames spent
        // here differs from run to run. A condition that stays false just ends the wait; the
        // caller's own checks then report it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Holds the button for `seconds` and lets go (ended, or cancelled).
    void record(double seconds, int64_t channel, bool cancel = false, std::string bytes = "VOICE") {
        // The device must have its bytes before BEGAN starts the recording. The hold itself is
        // stepped game time, so a long one needs no real waiting.
        audio().scriptRecording(std::move(bytes));
        ChatHelp::RecordTouched(button, TouchType::BEGAN, channel);
        frames(seconds);
        ChatHelp::RecordTouched(button, cancel ? TouchType::CANCELED : TouchType::ENDED, channel);
    }
    std::vector<std::string> voiceLines() {
        std::vector<std::string> out;
        for (const Value& m : sent(12762))
            if (m["len"].toInt() == 1) out.push_back(m["msg"].toText());
        return out;
    }

    testing_support::HttpTestServer server;
    engine::WidgetPtr button;
};

TEST_F(ChatVoiceTest, ARecordingIsUploadedThenSentAndGetsItsOwnText) {
    record(3, Channel::World);
    until([&] { return !voiceLines().empty(); });
    ASSERT_EQ(server.requestCount(kUpload), 1);
    const auto& upload = server.requests().back();
    EXPECT_EQ(upload.method, "POST");
    // Role 7 and second 1000 make the name "0-7-1000". The upload's file name turns the dashes
    // into underscores and adds ".mp3"; the chat line keeps the dashes and adds "@3" for the three
    // seconds held.
    EXPECT_EQ(upload.target, "/receive_file.php?srv_id=s1_3&rid=7&ts=1000");
    EXPECT_NE(upload.body.find("filename=\"0_7_1000.mp3\""), std::string::npos);
    EXPECT_NE(upload.body.find("VOICE"), std::string::npos);
    EXPECT_EQ(voiceLines(), (std::vector<std::string>{"0-7-1000@3"}));
    frames(1);
    EXPECT_EQ(common::AudioMgr::getInstance().cutCount(), 0) << "the music comes back";

    // A second recording before the first text came: each text reaches its own line.
    step(1);
    record(4, Channel::Scene);
    until([&] { return voiceLines().size() == 2; });
    ASSERT_EQ(voiceLines().size(), 2u);
    // Read back instead of spelled out: the second in this name depends on how many frames the
    // wait for the first upload took.
    const std::string second = voiceLines()[1];
    auto* speech = engine::HeadlessSpeechToText::active();
    // deliverText passes no voice name, so the first text has to go to the oldest line still
    // waiting and the second to the next.
    speech->deliverText("第一");
    speech->deliverText("第二");
    step(1.0 / 60);
    step(1.0 / 60);
    auto& voice = VoiceMgr::getInstance();
    EXPECT_EQ(voice.getMsg("0-7-1000@3").second, "第一");
    EXPECT_EQ(voice.getMsg(second).second, "第二");
    const auto texts = sent(12764);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]["id"].toText(), "0-7-1000@3");
    EXPECT_EQ(texts[0]["channel"].toInt(), Channel::World);
    EXPECT_EQ(texts[1]["id"].toText(), second);
    EXPECT_EQ(texts[1]["msg"].toText(), "第二");
}

TEST_F(ChatVoiceTest, FailedShortCancelledAndOverlongRecordings) {
    // A refused upload sends nothing and drops the pending line.
    server.answer(kUpload, 500);
    record(3, Channel::World);
    until([&] { return lastToast() == "录音失败"; });
    EXPECT_EQ(lastToast(), "录音失败");
    EXPECT_EQ(game::ChatCtrl::getInstance().pendingVoiceSends(), 0u);
    EXPECT_TRUE(voiceLines().empty());

    server.serve(kUpload, "ok");
    // Lets the two-second pause between recordings pass, or the next press would be turned away
    // before its length is looked at.
    step(3);
    record(0.5, Channel::Scene);
    EXPECT_EQ(lastToast(), "录音时间小于1秒，录音失败");
    ChatHelp::RecordTouched(button, TouchType::BEGAN, Channel::Scene);
    EXPECT_EQ(lastToast(), "录音过于频繁，请两秒后再尝试");
    EXPECT_FALSE(ChatHelp::hasTipsPanel());

    // Sliding off the button only changes the hint; a cancel discards the recording.
    step(3);
    ChatHelp::RecordTouched(button, TouchType::BEGAN, Channel::Scene);
    ASSERT_TRUE(ChatHelp::hasTipsPanel());
    EXPECT_GT(common::AudioMgr::getInstance().cutCount(), 0) << "no music while recording";
    // Three seconds is long enough to be sent, so it is the cancel and not the one-second minimum
    // that discards this recording.
    frames(3);
    ChatHelp::RecordTouched(button, TouchType::CANCELED, Channel::Scene);
    EXPECT_FALSE(ChatHelp::hasTipsPanel());
    EXPECT_EQ(server.requestCount(kUpload), 1) << "only the refused one went out";

    // Held for 20 s: handed over at 15 s, the release adds nothing.
    step(3);
    audio().scriptRecording("LONG");
    // The name takes the second of this press, not of the hand-over. The steps so far add up to 3
    // + 3 + 0.5 + 3 + 3 + 3 = 15.5 s, plus the few frames spent waiting for the refused upload,
    // which after a start at 1000 gives 1015.
    ChatHelp::RecordTouched(button, TouchType::BEGAN, Channel::Scene);
    frames(15.1);
    until([&] { return server.requestCount(kUpload) == 2; });
    frames(5);
    ChatHelp::RecordTouched(button, TouchType::ENDED, Channel::Scene);
    until([&] { return voiceLines().size() == 1; });
    ASSERT_EQ(voiceLines().size(), 1u);
    // Stopped by the 15 s limit on the frame after it, rounded up.
    EXPECT_EQ(voiceLines()[0], "0-7-1015@16");
    EXPECT_EQ(server.requestCount(kUpload), 2);
}

TEST_F(ChatVoiceTest, TheHintFollowsTheFingerAndAReleaseOutsideSendsNothing) {
    button->setTouchEnabled(true);
    button->setPosition({300, 300});
    button->addTouchEventListener([this](engine::Widget*, TouchType type) {
        ChatHelp::RecordTouched(button, type, Channel::Scene);
    });
    auto& touches = engine::EventDispatcher::getInstance();
    const auto hint = [] {
        const auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
        const auto panel = std::dynamic_pointer_cast<game::VoiceRecordUI>(
            layer->getChildByName("voice_record_ui"));
        return panel ? panel->hint() : std::string();
    };
    const engine::Vec2 inside = button->convertToWorldSpace({50, 25});
    // The panel's plate is the background picture "bg_34".
    testing_support::writePng(writableDir() / "bg" / "bg_34.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    audio().scriptRecording("V");
    touches.touchBegan(1, inside);
    EXPECT_EQ(hint(), game::VoiceRecordUI::kHintRecord);
    {
        const auto panel = services::ViewManager::getInstance()
                               .getLayerByTag(services::ViewMgrTag::TOP_TAG)
                               ->getChildByName("voice_record_ui");
        ASSERT_TRUE(panel);
        EXPECT_NE(engine::dumpScreenTree(*panel).find("bg/bg_34.png"), std::string::npos)
            << engine::dumpScreenTree(*panel);
    }
    frames(1);
    // The button is 50 high, so y = 71 lies 21 above its top edge and y = 69 lies 19 above. The
    // hint changes between the two: a finger slightly outside still counts as on the button.
    touches.touchMoved(1, button->convertToWorldSpace({50, 50 + 21}));
    EXPECT_EQ(hint(), game::VoiceRecordUI::kHintCancel);
    touches.touchMoved(1, button->convertToWorldSpace({50, 50 + 19}));
    EXPECT_EQ(hint(), game::VoiceRecordUI::kHintRecord);
    touches.touchMoved(1, button->convertToWorldSpace({-30, 25}));
    // With the second before it the hold lasts three seconds, so the release is dropped for its
    // place and not for being too short.
    frames(2);
    touches.touchEnded(1, button->convertToWorldSpace({-30, 25}));
    EXPECT_EQ(hint(), "") << "the panel goes with the touch";
    frames(1);
    EXPECT_EQ(server.requestCount(kUpload), 0);
    EXPECT_TRUE(voiceLines().empty());
}

TEST_F(ChatVoiceTest, VoiceThroughTheGameConnectionAndDownloads) {
    auto& chat = game::ChatCtrl::getInstance();
    // 32760 bytes is the most one message carries: that size passes whole, 40000 is cut to it, and
    // voice_len gives the length after the cut.
    for (const size_t size : {size_t{32760}, size_t{40000}}) {
        chat.require12725("0_7_1000.mp3", std::string(size, 'a'));
        const auto all = sent(12725);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back()["voice"].toText().size(), 32760u) << size;
        EXPECT_EQ(all.back()["voice_len"].toInt(), 32760) << size;
    }
    // The stored answer of the server counts as the upload's end.
    chat.insertVoiceMsg("0-7-1000", "0-7-1000@3", Channel::Scene);
    play(R"([{"send": 12725, "fields": {"flag": 1, "voice_name": "0_7_1000.mp3"}}])");
    EXPECT_EQ(voiceLines(), (std::vector<std::string>{"0-7-1000@3"}));

    // A download lands as a voice file and plays 30 frames later; a name that is no plain
    // file name writes nothing.
    testing_support::LogCapture log;
    play(R"([{"send": 12726, "fields": {"flag": 1, "voice_name": "0_8_600.mp3", "voice": "DATA"}},
             {"send": 12726, "fields": {"flag": 1, "voice_name": "../0_8_600.mp3", "voice": "X"}},
             {"wait": 0.6}])");
    EXPECT_EQ(common::voiceFile2String("0_8_600.mp3"), "DATA");
    const auto* played = engine::CallRecord::last("audio.playEffect");
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played->args.at(0).toText().find("0_8_600.mp3"), std::string::npos);
    EXPECT_FALSE(common::PathTool::checkSound("../0_8_600.mp3"));
}

TEST_F(ChatVoiceTest, TheManagersIconPlayback) {
    auto& mgr = game::ChatMgr::getInstance();
    common::string2VoiceFile("F", "0_8_1000.mp3");
    EXPECT_EQ(mgr.touchVoice("0-8-1000"), 0) << "on the device: played at once";
    EXPECT_EQ(mgr.touchVoice("0-8-2000"), 1) << "fetched first";
    // A refused name returns 0 just as a played one does; the single 12726 below shows that
    // nothing was asked for it.
    EXPECT_EQ(mgr.touchVoice("../../x"), 0);
    ASSERT_EQ(sent(12726).size(), 1u);
    EXPECT_EQ(sent(12726)[0]["voice_name"].toText(), "0_8_2000.mp3");
    EXPECT_EQ(audio().downloadAddress(), server.url("") + "/upload/3/0/");
    EXPECT_EQ(audio().getWillPlaySound(), "0_8_2000.mp3");

    auto icon = engine::Node::create();
    scene->addChild(icon);
    int finished = 0;
    // playVoice sets the playing state; touchVoice above left it alone, or the second touch would
    // have returned 0. The icon is hidden for the two seconds and then shown again, and the
    // callback runs once.
    mgr.playVoice(icon, 2, [&] { ++finished; });
    EXPECT_TRUE(mgr.isPlaying());
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(mgr.touchVoice("0-8-1000"), 0) << "nothing while a voice plays";
    frames(2.1);
    EXPECT_FALSE(mgr.isPlaying());
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(common::AudioMgr::getInstance().cutCount(), 0);
}

TEST_F(ChatVoiceTest, NamesAndAddresses) {
    EXPECT_EQ(ChatHelp::makeVoiceName(42, 1000), "0-42-1000");
    EXPECT_EQ(ChatHelp::formatFileName("0-42-1000"), "0_42_1000.mp3");
    const std::string base = server.url("");
    // The folder depends on the second in the name: 1799 still falls in 2, and one second later
    // 1800 falls in 3. The stamp 2000 of the playback test lands in 3 as well.
    EXPECT_EQ(ChatHelp::getDownloadAddress2("0-42-1799"), base + "/upload/2/0/");
    EXPECT_EQ(ChatHelp::getDownloadAddress2("0-42-1800"), base + "/upload/3/0/");
    // A valid name has three parts joined by dashes, a leading 0 and then whole numbers. The list
    // leaves out a part, changes the leading 0, or puts a path, a space or a fraction where a
    // number belongs.
    for (const char* bad : {"x@abc", "0-42", "0-../x-1", "0-4 2-1", "1-42-1000", "0-42-10.5"})
        EXPECT_FALSE(ChatHelp::isVoiceName(bad)) << bad;
    EXPECT_EQ(ChatHelp::getDownloadAddress2("0-../x-1"), "");
}

TEST_F(ChatVoiceTest, PlaybackCountsDownAndTheQueueFollowsTheSettings) {
    auto& voice = VoiceMgr::getInstance();
    common::string2VoiceFile("F", "0_8_1000.mp3");
    // On the device: 3 ticks; to be fetched: one more, and the file is asked for.
    for (const auto& [text, ticks] : {std::pair{"0-8-1000@3", 3}, std::pair{"0-8-2000@3", 4}}) {
        voice.playVoice(text);
        EXPECT_TRUE(voice.isPlaying(text));
        EXPECT_TRUE(voice.isPlayed(text));
        // Checked half a tick before and half a tick after the end: at 2.5 and 3.5 s for three
        // ticks, at 3.5 and 4.5 s for four.
        frames(ticks - 0.5);
        EXPECT_TRUE(voice.getPlaying()) << text;
        frames(1);
        EXPECT_FALSE(voice.getPlaying()) << text;
    }
    ASSERT_EQ(sent(12726).size(), 1u);
    EXPECT_EQ(sent(12726)[0]["voice_name"].toText(), "0_8_2000.mp3");

    voice.playVoice("0-8-1000@3");
    voice.playVoice("0-8-2000@3");
    EXPECT_EQ(lastToast(), "语音播放中");
    voice.stopVoice();

    testing_support::LogCapture log;
    voice.playVoice("x@abc");
    EXPECT_FALSE(voice.getPlaying());
    EXPECT_TRUE(log.contains("文件有问题"));

    // World on, guild off: the guild line waits, the world one plays at once.
    game::SetCtrl::getInstance().setVoByKey("is_auto_world_voice", Value(1));
    voice.insertVoice("0-8-3000@2", Channel::Gang);
    voice.insertVoice("0-8-3001@2", Channel::World);
    EXPECT_TRUE(voice.isPlaying("0-8-3001@2"));
    ASSERT_EQ(voice.queue().size(), 1u);
    EXPECT_EQ(voice.queue()[0].first, "0-8-3000@2");
    // The waiting line and these 13 make 14. One is pushed out and "0-8-400@1", the first of the
    // loop, moves to the front, so the limit works out at 13. The guild lines keep waiting because
    // auto play is off for their channel.
    for (int i = 0; i < 13; ++i)
        voice.insertVoice("0-8-4" + std::to_string(i) + "0@1", Channel::Gang);
    EXPECT_EQ(voice.queue().size(), VoiceMgr::kQueueMax);
    EXPECT_EQ(voice.queue()[0].first, "0-8-400@1") << "the oldest is pushed out";

    // The count outlives the body: the screen cases at the test's end hear the event too.
    const auto news = std::make_shared<int>(0);
    services::GlobalEvent::getInstance().Bind(VoiceMgr::NewMsg,
                                              [news](const services::EventArgs&) { ++*news; });
    // The text is kept under the whole line, seconds included; until 12763 brings it, the pair is
    // false with an empty text.
    EXPECT_EQ(voice.getMsg("0-8-1000@3"), (std::pair<bool, std::string>{false, ""}));
    play(R"([{"send": 12763, "fields": {"channel": 1, "id": "0-8-1000@3", "msg": "听"}}])");
    EXPECT_EQ(voice.getMsg("0-8-1000@3"), (std::pair<bool, std::string>{true, "听"}));
    EXPECT_EQ(*news, 1);
}

}  // namespace
