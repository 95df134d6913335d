/*
 * Checks how the audio manager queues effects, switches tracks and silences music, against
 * headless players that record each call. The manager is reached through audio(), and the results
 * are read from three places: its own fields, the recorded calls, and the state of the engine
 * player or the native bridge. Pausing is counted, so most of the music tests follow the number of
 * open cuts and what is restored when the last one ends. The settings record belongs to the
 * fixture and is shared with the manager, which writes the music volume into it.
 */
#include "common/audio_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/save_local_data.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/call_record.h"
#include "engine/platform/native_audio.h"
#include "support/engine_fixture.h"
#include "support/frame_rate.h"

using common::AudioMgr;
using engine::CallRecord;
using engine::Value;

namespace {

using testing_support::kFrame;

class AudioMgrTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        // Nil means there is no settings record. Tests that need one call useSettings; the others
        // cover the manager without it.
        settings = Value();
        // The sound and voice paths come from the real path service.
        common::PathTool::getInstance();
        base::FeatureLinks::fill("SetCtrl.getVo",
                                 [this](const std::vector<Value>&) { return settings; });
        for (const char* name : {"c_001", "c_002", "c_003", "c_004", "c_005"}) {
            addSoundFile("common", name);
        }
    }
    void TearDown() override {
        common::GlobalConstants::getInstance().reset();
        EngineTest::TearDown();
    }

    void addSoundFile(const std::string& kind, const std::string& name) {
        const auto dir = writableDir() / "sound" / kind;
        std::filesystem::create_directories(dir);
        // The three letters are no real sound; the headless players record the path, and the tests
        // need the file only to exist. An output stream doesn't create folders, hence the call
        // before it.
        std::ofstream(dir / (name + ".mp3")) << "mp3";
    }
    void setPlatform(const char* platform) {
        common::EditionSwitches e;
        e.PLATFORM = platform;
        e.IS_WINDOW = std::string(platform) == common::kPlatformWindows;
        common::GlobalConstants::getInstance().load(e);
    }
    // Volumes in the record run from 0 to 100, while the manager's own run from 0 to 1: 70 here is
    // 0.7 there.
    void useSettings(int music, int audio) {
        settings = Value::table();
        settings.set("music_volume", music);
        settings.set("audio_volume", audio);
    }
    // Lists the paths in call order. Voices go through the same engine call, so they appear here
    // beside the effects.
    static std::vector<std::string> playedEffects(const char* op = "audio.playEffect") {
        std::vector<std::string> out;
        for (const auto& c : CallRecord::calls(op))
            out.push_back(c.args.at(0).toText());
        return out;
    }
    static engine::HeadlessAudioEngine& player() { return *engine::HeadlessAudioEngine::active(); }
    static engine::HeadlessNativeAudio& bridge() { return *engine::HeadlessNativeAudio::active(); }
    static AudioMgr& audio() { return AudioMgr::getInstance(); }

    Value settings;
};

TEST_F(AudioMgrTest, EffectsStartOnePerThreeFramesAndRepeatsInAWindowAreDropped) {
    for (const char* name : {"c_001", "c_002", "c_003", "c_004", "c_005", "c_001"}) {
        audio().playEffect(AudioMgr::AUDIO_TYPE::COMMON, name);
    }
    audio().playEffect("common", "missing");  // no such file
    audio().playEffect("common", "");
    // The first effect starts at once and the next four wait. The second c_001 is a repeat and is
    // dropped, as are the missing file and the empty name.
    EXPECT_EQ(playedEffects().size(), 1u);

    std::vector<size_t> counts;
    for (int frame = 1; frame <= 15; ++frame) {
        step(kFrame);
        counts.push_back(playedEffects().size());
    }
    // One waiting effect starts on frames 3, 6, 9 and 12, which takes the count from 1 to 5. The
    // last three frames start nothing more and let the queue come to rest.
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5}));
    EXPECT_EQ(playedEffects(),
              (std::vector<std::string>{"sound/common/c_001.mp3", "sound/common/c_002.mp3",
                                        "sound/common/c_003.mp3", "sound/common/c_004.mp3",
                                        "sound/common/c_005.mp3"}));
    EXPECT_TRUE(audio().effect_list.empty());
    EXPECT_FALSE(audio().in_play);

    // Its window over, the same effect plays again; a loop flag reaches the engine.
    audio().playEffect("common", "c_001", true);
    // Nothing is waiting any more, so the effect starts without a step and its call can be read at
    // once.
    EXPECT_TRUE(CallRecord::last("audio.playEffect")->args.at(1).toBool());
}

TEST_F(AudioMgrTest, MusicLoopsKeepsTheCurrentTrackAndRemembersTheLastOne) {
    audio().playMusic(AudioMgr::AUDIO_TYPE::SCENE, "s_001");
    EXPECT_EQ(player().currentMusic(), "sound/scene/s_001.mp3");
    EXPECT_TRUE(player().isMusicLooping());
    audio().playMusic("scene", "s_001");
    // Asking for the track already playing must not start it again from the beginning.
    EXPECT_EQ(CallRecord::count("audio.playMusic"), 1u);

    audio().playMusic("battle", "b_001");
    EXPECT_EQ(player().currentMusic(), "sound/battle/b_001.mp3");
    audio().playLastMusic();
    EXPECT_EQ(player().currentMusic(), "sound/scene/s_001.mp3");
    // Going back swaps the two tracks: scene plays again and battle becomes the one to return to.
    EXPECT_EQ(audio().last_music, (AudioMgr::Track{"battle", "b_001"}));

    audio().playMusicByBid("scene", 7, false);
    // Three starts so far: scene, battle, scene. This call adds none.
    EXPECT_EQ(CallRecord::count("audio.playMusic"), 3u);
    for (int i = 0; i < 10; ++i)
        audio().playMusicByBid("scene", 0, true);
    ASSERT_TRUE(audio().music.has_value());
    EXPECT_EQ(audio().music->kind, "scene");
    // Only the beginning of the name is checked, because the test leaves open which scene track is
    // picked.
    EXPECT_EQ(audio().music->name.substr(0, 4), "s_00");
}

TEST_F(AudioMgrTest, ReviewModePlaysNoMusicButEffectsAndVoices) {
    common::GlobalConstants::getInstance().IS_SHENHE = true;
    audio().playMusic("scene", "s_001");
    EXPECT_EQ(CallRecord::count("audio.playMusic"), 0u);
    EXPECT_FALSE(audio().music.has_value());
    audio().playEffect("common", "c_001");
    // No frame passes after the effect, so the voice reaching the engine shows that it doesn't
    // wait in the effects' queue.
    audio().playSound("0_42_1000.mp3");
    EXPECT_EQ(playedEffects(),
              (std::vector<std::string>{"sound/common/c_001.mp3", "voice/0_42_1000.mp3"}));
}

TEST_F(AudioMgrTest, StoredVolumesStartTheManagerAndZeroStartsAtHalf) {
    auto& saved = common::SaveLocalData::getInstance();
    // Stored before the first audio() call, because the manager takes its starting volumes from
    // here.
    saved.writeTableData("musicVolume", 0);
    saved.writeTableData("effectsVolume", 0.3);
    EXPECT_EQ(audio().music_volume, 0.5);
    // The manager keeps the player's 0.5 and only the engine gets the lowered value: 0.5 × 0.8 =
    // 0.4. Effects are passed on unscaled.
    EXPECT_FLOAT_EQ(player().getMusicVolume(), 0.4f);  // music plays at 0.8 of its volume
    EXPECT_EQ(audio().effect_volume, 0.3);
    EXPECT_FLOAT_EQ(player().getEffectsVolume(), 0.3f);
    EXPECT_FALSE(audio().is_new);
}

TEST_F(AudioMgrTest, WhilePausedEffectsAreDroppedButVoicesPlay) {
    audio().pauseMusic();
    audio().playEffect("common", "c_001");
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 0u);
    audio().playSound("v.mp3");
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"voice/v.mp3"}));
    audio().resumeMusic();
    audio().playEffect("common", "c_001");
    // The voice and this new effect make two. The effect asked for during the pause was dropped,
    // not kept for later, and it doesn't make this one count as a repeat.
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 2u);
}

TEST_F(AudioMgrTest, OnWindowsVolumeZeroPausesAndANewTrackPausesTheMusicAndItsEffects) {
    audio().setMusicVolume(0);
    EXPECT_TRUE(audio().disable_music);
    audio().playMusic("scene", "s_002");
    EXPECT_TRUE(player().isMusicPaused());
    audio().playEffect("common", "c_001");  // the music is paused: effects are silent
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 0u);
    audio().playMusic("scene", "s_003");  // one pause, however many tracks start
    EXPECT_TRUE(player().isMusicPaused());
    // Two tracks have started since the volume went to 0, but the count must stay at 1; otherwise
    // switching the music on would end one pause and leave another.
    EXPECT_EQ(audio().cutCount(), 1);
    // A voice message's cut over it ends without bringing the switched-off music back.
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_EQ(audio().cutCount(), 1);
    EXPECT_TRUE(player().isMusicPaused());

    // A volume above zero clears the switched-off state and ends its cut, so the count is 0 again.
    // The engine gets 0.6 × 0.8 = 0.48.
    audio().setMusicVolume(0.6);
    EXPECT_FALSE(audio().disable_music);
    EXPECT_FALSE(player().isMusicPaused());
    EXPECT_FLOAT_EQ(player().getMusicVolume(), 0.48f);
    EXPECT_EQ(audio().cutCount(), 0);
    audio().playEffect("common", "c_001");
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 1u);
}

TEST_F(AudioMgrTest, OnWindowsTheSettingsRecordFollowsTheMusicSwitchedOffAndOnAgain) {
    useSettings(0, 40);
    audio().setMusicVolume(0);
    audio().playMusic("scene", "s_002");
    EXPECT_EQ(audio().cutCount(), 1);
    // While the music is cut, effects run at full volume instead of the 40 in the record.
    EXPECT_EQ(audio().effect_volume, 1);

    // The player switches the music on at 70: it stays at 70 once the pause has ended.
    settings.set("music_volume", 70);
    audio().setMusicVolume(0.7);
    EXPECT_EQ(audio().cutCount(), 0);
    EXPECT_DOUBLE_EQ(audio().music_volume, 0.7);
    EXPECT_FALSE(audio().disable_music);
    EXPECT_FALSE(player().isMusicPaused());
    EXPECT_EQ(settings["music_volume"].toInt(), 70);
    EXPECT_DOUBLE_EQ(audio().effect_volume, 0.4);
    // The stored effect volume is cleared once restored, so a later cut saves a fresh one.
    EXPECT_FALSE(audio().effect_volume_back.has_value());
}

TEST_F(AudioMgrTest, OverlappingCutsKeepThePlayersVolume) {
    useSettings(70, 40);
    audio().playMusic("scene", "s_001");
    audio().pauseMusic();  // voice playback
    EXPECT_EQ(audio().music_volume, 0);
    EXPECT_EQ(settings["music_volume"].toNumber(), 0);
    EXPECT_EQ(audio().effect_volume, 1);
    audio().pauseMusic();  // the idle mode starts meanwhile
    // The second cut finds the volume already at 0. Were it saved again, 0 would replace 0.7 and
    // the music would stay silent after both cuts end.
    EXPECT_EQ(audio().music_volume_back, 0.7);

    audio().resumeMusic();  // the voice ends: the idle mode still holds the music
    EXPECT_EQ(audio().music_volume, 0);
    audio().playEffect("common", "c_001");
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 0u);

    audio().resumeMusic();  // a touch ends the idle mode
    // Only the second resume brings the volume back, both in the manager and, times 100, in the
    // record.
    EXPECT_EQ(audio().music_volume, 0.7);
    EXPECT_EQ(settings["music_volume"].toInt(), 70);
    EXPECT_EQ(audio().effect_volume, 0.4);
    EXPECT_FALSE(player().isMusicPaused());
    audio().playEffect("common", "c_001");
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 1u);

    // An unmatched resume changes nothing of the music.
    audio().resumeMusic();
    EXPECT_EQ(audio().music_volume, 0.7);
    EXPECT_EQ(settings["music_volume"].toInt(), 70);
}

TEST_F(AudioMgrTest, CutWithoutSettingsLeavesTheMusicVolume) {
    // Without a settings record the cut has nothing to save or change: music stays at 0.5, effects
    // at 1, and the matching resume restores nothing.
    audio().cutMusicVolume();
    EXPECT_EQ(audio().music_volume, 0.5);
    EXPECT_EQ(audio().effect_volume, 1);
    audio().resumeMusicVolume();
    EXPECT_EQ(audio().effect_volume, 1);
    EXPECT_FALSE(audio().effect_volume_back.has_value());
}

TEST_F(AudioMgrTest, IosBuildsPlayThroughTheBridgeWhenItOffersAnEffectVolume) {
    setPlatform(common::kPlatformIphone);
    EXPECT_TRUE(audio().is_new);
    EXPECT_FLOAT_EQ(bridge().musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(bridge().soundVolume(), 0.5f);

    audio().playMusic("scene", "s_003");
    EXPECT_EQ(bridge().music(), "sound/scene/s_003.mp3");
    EXPECT_TRUE(bridge().isMusicLooping());
    audio().playEffect("common", "c_002", true);
    // The caller asked for a loop, but the bridge is given false, so effects play once on this
    // path.
    EXPECT_FALSE(CallRecord::last("nativeAudio.playGameSound")->args.at(1).toBool());

    audio().pauseMusic();
    audio().stopMusic();  // as a pause: counted
    EXPECT_TRUE(bridge().isMusicPaused());
    audio().resumeMusic();
    // The pause and the stop each count as one, so the first resume still leaves the music paused.
    EXPECT_TRUE(bridge().isMusicPaused());
    audio().resumeMusic();
    EXPECT_FALSE(bridge().isMusicPaused());
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 0u);

    // The record volume is given from 0 to 100 and reaches the bridge as 0.5. Once the bridge no
    // longer offers it, the call for 80 is ignored and 0.5 remains.
    audio().setRecordVolume(50);
    EXPECT_FLOAT_EQ(bridge().recordVolume(), 0.5f);
    bridge().setOffered(engine::NativeAudio::Feature::RecordVolume, false);
    audio().setRecordVolume(80);
    EXPECT_FLOAT_EQ(bridge().recordVolume(), 0.5f);
}

TEST_F(AudioMgrTest, IosWithoutAnEffectVolumeUsesTheEngine) {
    setPlatform(common::kPlatformIpad);
    // The platform alone doesn't select the bridge: without an effect volume on offer, is_new is
    // false and music goes to the engine player.
    bridge().setOffered(engine::NativeAudio::Feature::GameSoundVolume, false);
    EXPECT_FALSE(audio().is_new);
    audio().playMusic("scene", "s_001");
    EXPECT_EQ(player().currentMusic(), "sound/scene/s_001.mp3");
    EXPECT_EQ(CallRecord::count("nativeAudio.playGameMusic"), 0u);
}

}  // namespace
