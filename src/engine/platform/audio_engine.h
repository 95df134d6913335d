#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Background music and sound effects. Volumes are fractions 0..1; values outside are clamped.
// The default back end is HeadlessAudioEngine; a real output can be put in with setInstance.
class AudioEngine {
  public:
    using EffectId = unsigned;
    static constexpr EffectId kInvalidEffect = 0;

    static AudioEngine& getInstance();
    // Replaces the back end; nullptr returns to a fresh headless one. Director::reset() does
    // the same.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual ~AudioEngine() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    // Replaces the current music.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // releaseData also forgets the preloaded data of the stopped track.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Also stops the effects of that file that still play.
    virtual void unloadEffect(const std::string& path) = 0;
    // A new id for every play; kInvalidEffect when nothing could be played.
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

// Plays nothing; keeps the state a player would have and records every call (queries too) in
// CallRecord as "audio.<method>" with its arguments as given.
//
// Music plays until stopped, looped or not (no track has a length here). A non-looping effect
// counts as finished after kEffectSeconds of engine time spent playing (time paused does not
// count); a looping one plays until stopped. Both volumes start at 1.
class HeadlessAudioEngine : public AudioEngine {
  public:
    static constexpr double kEffectSeconds = 1.0;

    // The installed back end when it is the headless one, else nullptr.
    static HeadlessAudioEngine* active();

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    EffectId playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

    // ---- state for tests (not recorded)
    const std::string& currentMusic() const { return music_; }  // "" when none
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isMusicPreloaded(const std::string& path) const { return musicData_.count(path) > 0; }
    bool isEffectPreloaded(const std::string& path) const { return effectData_.count(path) > 0; }
    // An effect is live from its play until it is stopped, unloaded or finished; a live one
    // is either playing or paused. Ids never given are not live.
    bool isEffectPlaying(EffectId id) const;
    bool isEffectPaused(EffectId id) const;
    bool isEffectLooping(EffectId id) const;
    std::string effectPath(EffectId id) const;  // "" when not live
    size_t liveEffectCount() const;

  private:
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
        double playedBefore = 0;  // playing time up to the last pause
        double resumedAt = 0;     // engine time playing last (re)started
    };
    const Effect* liveEffect(EffectId id) const;
    bool finished(const Effect& e, double now) const;
    void dropFinished();

    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::set<std::string> musicData_;
    std::set<std::string> effectData_;
    std::map<EffectId, Effect> effects_;
    EffectId nextEffect_ = 1;
};

}  // namespace engine
