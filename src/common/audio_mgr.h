#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace common {

// Background music, sound effects and voice messages. On iPhone and iPad builds whose native
// audio bridge offers a sound-effect volume everything goes through the bridge; elsewhere
// through the engine's audio player. At most one sound effect starts per 3 / DEFAULT_FPS s;
// review mode plays no music.
//
// Cuts (pauseMusic / cutMusicVolume by voice chat and the idle mode) are counted: the music
// comes back when the last cut ends, and a cut over a cut never takes the silenced volume for
// the player's own. On Windows a track started while the music volume is 0 is paused at once
// with pauseMusic, so effects fall silent until the music is switched on again.
//
// Sound file paths come from PathTool ("PathTool.getSound" and "PathTool.getVoicePath" feature
// links) and the player's settings record from "SetCtrl.getVo".
class AudioMgr {
  public:
    struct AUDIO_TYPE {
        static constexpr const char* BATTLE = "battle";
        static constexpr const char* COMMON = "common";
        static constexpr const char* SCENE = "scene";
    };
    static constexpr std::array<const char*, 5> MUSIC_LIST{"s_001", "s_002", "s_003", "s_004",
                                                           "s_005"};
    static constexpr int MAX_MUSIC = 5;

    struct Track {
        std::string kind;
        std::string name;
        bool operator==(const Track&) const = default;
    };
    struct Effect {
        std::string kind;
        std::string name;
        bool loop = false;
    };

    // Made, and its volumes read from the store, on the first call (again after a director
    // reset).
    static AudioMgr& getInstance();

    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

    void preLoadMusic(const std::string& kind, const std::string& name);
    void preLoadEffect(const std::string& kind, const std::string& name);
    void unLoadEffect(const std::string& kind, const std::string& name);

    // Plays a track in a loop; the current track keeps playing; nothing in review mode.
    void playMusic(const std::string& kind, const std::string& name);
    // Nothing unless `enable`; else one of MUSIC_LIST at random. `bid` has no effect.
    void playMusicByBid(const std::string& kind, int64_t bid, bool enable);
    void playLastMusic();
    void pauseMusic();
    void stopMusic();
    void resumeMusic();

    // A sound effect, throttled: dropped for an empty name, while the music is paused or cut,
    // for a missing file, or when the same name waits or plays in its window.
    void playEffect(const std::string& kind, const std::string& name, bool loop = false);
    // A voice file, played once at once; never throttled or silenced.
    void playSound(const std::string& name);
    void pauseAllEffects() {}
    void resumeAllEffects() {}
    void stopAllEffects() {}

    // Fractions 0 to 1.
    void setMusicVolume(double volume);
    void setEffectVolume(double volume);
    // 0 to 100.
    void setRecordVolume(double volume);

    // The engine path's pause and resume (counted, see above).
    void cutMusicVolume();
    void resumeMusicVolume();

    // ---- state
    bool is_new = false;
    double music_volume = 0;
    double effect_volume = 0;
    std::optional<Track> music;
    std::optional<Track> last_music;
    bool disable_music = false;
    // Effects waiting or in their start window, in order of arrival.
    std::vector<Effect> effect_list;
    bool in_play = false;
    std::optional<double> effect_volume_back;
    std::optional<double> music_volume_back;
    // Pauses and cuts not yet ended.
    int cutCount() const { return cuts_; }

  private:
    AudioMgr();
    void init();
    void clear();
    bool inEffectList(const std::string& name) const;
    void onEffectWindowEnd(const std::string& name);
    void endMusicOffPause(double volume);

    int cuts_ = 0;
    // The pause taken when a track started while the music was switched off (Windows).
    bool musicOffPause_ = false;
    uint64_t effectTimer_ = 0;
    bool initialized_ = false;
};

}  // namespace common
