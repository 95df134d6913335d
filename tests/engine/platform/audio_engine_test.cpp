/*
 * Plays music and effects through the AudioEngine interface and reads the outcome from the
 * headless back end, which makes no sound but keeps the state. Two things are checked side by
 * side: that state, which follows the rules for pausing, clamping and finishing, and the call
 * record, which notes requests as they were made, even those that had no effect. Time moves when a
 * test steps or advances the director, so playing times and time stamps are exact. The last test
 * swaps the back end and resets it.
 */
#include "engine/platform/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/call_record.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::AudioEngine;
using engine::CallRecord;
using engine::HeadlessAudioEngine;

namespace {

class AudioEngineTest : public testing_support::EngineTest {
  protected:
    // Fetched anew on each call, because setInstance and a reset replace the engine and a
    // reference kept from before would dangle.
    AudioEngine& audio() { return AudioEngine::getInstance(); }
    HeadlessAudioEngine& headless() {
        HeadlessAudioEngine* h = HeadlessAudioEngine::active();
        // A non-fatal check, because fatal assertions need a function that returns void and this
        // one returns a reference.
        EXPECT_NE(h, nullptr);
        return *h;
    }
};

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeStopAndEveryCallIsStamped) {
    step(0.5);
    audio().preloadMusic("music/s_001.mp3");
    audio().playMusic("music/s_001.mp3", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(headless().currentMusic(), "music/s_001.mp3");
    EXPECT_TRUE(headless().isMusicLooping());

    step(0.25);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(headless().isMusicPaused());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());

    // A new track replaces the current one, and a paused track is not carried over.
    audio().pauseMusic();
    audio().playMusic("music/b_001.mp3", false);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FALSE(headless().isMusicLooping());

    audio().stopMusic(false);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(headless().currentMusic(), "");
    EXPECT_TRUE(headless().isMusicPreloaded("music/s_001.mp3"));
    audio().playMusic("music/s_001.mp3", true);
    // The flag decides whether the track's preloaded data goes too: the earlier stop with false
    // left the track preloaded, this one does not.
    audio().stopMusic(true);  // releases the stopped track's data
    EXPECT_FALSE(headless().isMusicPreloaded("music/s_001.mp3"));

    // Pausing or resuming with no music changes nothing.
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    std::vector<std::string> described;
    for (const auto& c : CallRecord::calls("audio.playMusic"))
        described.push_back(c.describe());
    EXPECT_EQ(described, (std::vector<std::string>{"audio.playMusic(\"music/s_001.mp3\", true)",
                                                   "audio.playMusic(\"music/b_001.mp3\", false)",
                                                   "audio.playMusic(\"music/s_001.mp3\", true)"}));
    ASSERT_NE(CallRecord::last("audio.preloadMusic"), nullptr);
    EXPECT_DOUBLE_EQ(CallRecord::last("audio.preloadMusic")->time, 0.5);
    ASSERT_NE(CallRecord::last("audio.pauseMusic"), nullptr);
    // Time advanced by 0.5 and then 0.25 and not after that, so the last pause carries 0.75.
    EXPECT_DOUBLE_EQ(CallRecord::last("audio.pauseMusic")->time, 0.75);
    // The third pause came with no music playing and changed nothing, but it is recorded like the
    // others.
    EXPECT_EQ(CallRecord::count("audio.pauseMusic"), 3u);
    EXPECT_EQ(CallRecord::calls().front().op, "audio.preloadMusic");
}

TEST_F(AudioEngineTest, VolumesAreClampedAndANonNumberKeepsTheOldVolume) {
    struct Case {
        float requested;
        float expected;
    };
    const Case cases[] = {{0.3f, 0.3f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio().setMusicVolume(c.requested);
        audio().setEffectsVolume(c.requested);
        EXPECT_FLOAT_EQ(audio().getMusicVolume(), c.expected) << c.requested;
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.expected) << c.requested;
    }
    audio().setMusicVolume(0.4f);
    testing_support::LogCapture log;
    // Comparisons with NaN are false, so a clamp built from them could let it through; it has to
    // be refused on its own, with one error.
    audio().setMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.4f);
    EXPECT_EQ(log.errors().size(), 1u);
    // The record keeps the value as asked, not as applied.
    ASSERT_NE(CallRecord::last("audio.setEffectsVolume"), nullptr);
    EXPECT_DOUBLE_EQ(CallRecord::last("audio.setEffectsVolume")->args.at(0).toNumber(), 0.0);
    // The second case asked for 1.7 and got 1.0, and the record shows 1.7. The f suffix matters:
    // the float widened to double is not equal to the double 1.7.
    EXPECT_EQ(CallRecord::calls("audio.setMusicVolume").at(1).args.at(0).toNumber(), 1.7f);
}

TEST_F(AudioEngineTest, EffectsGetDistinctIdsAndOneShotsFinishAfterTheirPlayingTime) {
    const auto once = audio().playEffect("sound/c_001.mp3", false);
    const auto looped = audio().playEffect("sound/c_002.mp3", true);
    const auto again = audio().playEffect("sound/c_001.mp3", false);
    // A set drops duplicates, so a size of 3 proves the ids distinct, even for the two plays of
    // the same file.
    EXPECT_EQ(std::set<AudioEngine::EffectId>({once, looped, again}).size(), 3u);
    EXPECT_NE(once, AudioEngine::kInvalidEffect);
    EXPECT_TRUE(headless().isEffectLooping(looped));
    EXPECT_FALSE(headless().isEffectLooping(once));
    EXPECT_EQ(headless().effectPath(again), "sound/c_001.mp3");
    EXPECT_EQ(headless().liveEffectCount(), 3u);

    // Paused time does not count towards a one-shot's length.
    director().advance(0.5, 0.1);
    audio().pauseAllEffects();
    EXPECT_TRUE(headless().isEffectPaused(once));
    EXPECT_FALSE(headless().isEffectPlaying(once));
    // Five seconds pass while paused. The one-shot has played 0.5 before and plays 0.4 after, so
    // it is still running at 0.9 and ends with the step to 1.0.
    director().advance(5, 0.5);
    EXPECT_TRUE(headless().isEffectPaused(once));
    audio().resumeAllEffects();
    director().advance(0.4, 0.1);
    EXPECT_TRUE(headless().isEffectPlaying(once));
    step(0.1);
    EXPECT_FALSE(headless().isEffectPlaying(once));
    EXPECT_FALSE(headless().isEffectPlaying(again));
    // A looping effect has no end of its own and lives until it is stopped.
    EXPECT_TRUE(headless().isEffectPlaying(looped));
    EXPECT_EQ(headless().liveEffectCount(), 1u);

    audio().stopEffect(looped);
    EXPECT_FALSE(headless().isEffectPlaying(looped));
    audio().stopEffect(12345);  // unknown ids are ignored
    // The stop with the unknown id did nothing, yet it counts as a call.
    EXPECT_EQ(CallRecord::count("audio.stopEffect"), 2u);

    const auto next = audio().playEffect("sound/c_003.mp3", true);
    EXPECT_GT(next, again);  // ids are not reused
    audio().stopAllEffects();
    EXPECT_EQ(headless().liveEffectCount(), 0u);
}

TEST_F(AudioEngineTest, UnloadingAnEffectStopsItsPlaysAndAnEmptyPathPlaysNothing) {
    audio().preloadEffect("sound/c_001.mp3");
    EXPECT_TRUE(headless().isEffectPreloaded("sound/c_001.mp3"));
    const auto a = audio().playEffect("sound/c_001.mp3", true);
    const auto b = audio().playEffect("sound/c_002.mp3", true);
    // Unloading works by path: it stops the looping play of this file and leaves the other file's
    // play alone.
    audio().unloadEffect("sound/c_001.mp3");
    EXPECT_FALSE(headless().isEffectPreloaded("sound/c_001.mp3"));
    EXPECT_FALSE(headless().isEffectPlaying(a));
    EXPECT_TRUE(headless().isEffectPlaying(b));

    testing_support::LogCapture log;
    EXPECT_EQ(audio().playEffect("", false), AudioEngine::kInvalidEffect);
    audio().playMusic("", true);
    EXPECT_EQ(headless().currentMusic(), "");
    EXPECT_EQ(log.errors().size(), 2u);
    // Two real plays and the refused one with the empty path.
    EXPECT_EQ(CallRecord::count("audio.playEffect"), 3u);
}

// A back end that only counts, standing in for a real output.
class CountingAudio : public HeadlessAudioEngine {
  public:
    // The counter belongs to the test, not to this object, because the engine is destroyed by the
    // reset and the count is still read afterwards.
    explicit CountingAudio(int* plays) : plays_(plays) {}
    // Counts first, then hands over to the headless engine, so ids and state work as usual.
    EffectId playEffect(const std::string& path, bool loop) override {
        ++*plays_;
        return HeadlessAudioEngine::playEffect(path, loop);
    }

  private:
    int* plays_;
};

TEST_F(AudioEngineTest, ResetReturnsToAFreshHeadlessEngineWithAnEmptyRecord) {
    int plays = 0;
    // Ownership moves to AudioEngine, so the test keeps no pointer to the back end.
    AudioEngine::setInstance(std::make_unique<CountingAudio>(&plays));
    audio().playEffect("sound/c_001.mp3", false);
    EXPECT_EQ(plays, 1);
    audio().setMusicVolume(0.2f);
    audio().playMusic("music/s_001.mp3", true);

    director().reset();
    // Checked before the next play, which would add an entry of its own.
    EXPECT_TRUE(CallRecord::calls().empty());
    audio().playEffect("sound/c_001.mp3", false);
    EXPECT_EQ(plays, 1);  // the counting back end is gone
    HeadlessAudioEngine* fresh = HeadlessAudioEngine::active();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currentMusic(), "");
    EXPECT_FLOAT_EQ(fresh->getMusicVolume(), 1.0f);
    // The first effect after a reset gets id 1 again; within one engine, ids keep rising.
    EXPECT_EQ(fresh->effectPath(1), "sound/c_001.mp3");  // ids start over

    // Passing null does not leave the program without audio: a headless engine is active
    // afterwards.
    AudioEngine::setInstance(nullptr);
    EXPECT_NE(HeadlessAudioEngine::active(), nullptr);
}

}  // namespace
