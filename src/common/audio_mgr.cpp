#include "common/audio_mgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/save_local_data.h"
#include "engine/core/director.h"
#include "engine/core/value.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/native_audio.h"
#include "services/global_time_ticket.h"

namespace common {

namespace {

engine::AudioEngine& player() {
    return engine::AudioEngine::getInstance();
}

engine::NativeAudio& bridge() {
    return engine::NativeAudio::get();
}

using module_helpers::consts;

std::string soundPath(const std::string& kind, const std::string& name) {
    return base::FeatureLinks::call("PathTool.getSound", {kind, name}).toText();
}

std::string voicePath(const std::string& name) {
    return base::FeatureLinks::call("PathTool.getVoicePath", {name}).toText();
}

// The player's settings record (music_volume and audio_volume, 0 to 100), nil without one.
engine::Value settingsRecord() {
    return base::FeatureLinks::call("SetCtrl.getVo");
}

// A percentage that is whole stays an integer in the record.
engine::Value percent(double fraction) {
    const double p = fraction * 100;
    const double whole = std::round(p);
    if (std::fabs(p - whole) < 1e-9) return engine::Value(static_cast<int64_t>(whole));
    return engine::Value(p);
}

}  // namespace

AudioMgr& AudioMgr::getInstance() {
    static AudioMgr instance;
    if (!instance.initialized_) instance.init();
    return instance;
}

AudioMgr::AudioMgr() {
    // The timer service registers its own reset hook first: none may be added while the
    // director runs them.
    services::GlobalTimeTicket::getInstance();
    // The audio back ends and the timers start afresh after a reset, and so does the manager.
    engine::Director::getInstance().addResetHook("AudioMgr", [this] { clear(); });
}

void AudioMgr::clear() {
    is_new = false;
    music_volume = 0;
    effect_volume = 0;
    music.reset();
    last_music.reset();
    disable_music = false;
    effect_list.clear();
    in_play = false;
    effect_volume_back.reset();
    music_volume_back.reset();
    cuts_ = 0;
    musicOffPause_ = false;
    if (effectTimer_ != 0) services::GlobalTimeTicket::getInstance().remove(effectTimer_);
    effectTimer_ = 0;
    initialized_ = false;
}

void AudioMgr::init() {
    initialized_ = true;
    const std::string& platform = consts().PLATFORM;
    is_new = bridge().offers(engine::NativeAudio::Feature::GameSoundVolume) &&
             (platform == kPlatformIphone || platform == kPlatformIpad);

    // A stored 0 is also what a volume never stored gives: both start at half volume.
    auto& saved = SaveLocalData::getInstance();
    double musicVol = saved.readNumberForKey(SaveLocalData::key_value::musicVolume);
    if (musicVol == 0) musicVol = 0.5;
    setMusicVolume(musicVol);
    double effectVol = saved.readNumberForKey(SaveLocalData::key_value::effectsVolume);
    if (effectVol == 0) effectVol = 0.5;
    setEffectVolume(effectVol);
}

void AudioMgr::preLoadMusic(const std::string& kind, const std::string& name) {
    const std::string path = soundPath(kind, name);
    if (path.empty()) return;
    if (is_new) {
        bridge().preloadSoundFile(path);
    } else {
        player().preloadMusic(path);
    }
}

void AudioMgr::preLoadEffect(const std::string& kind, const std::string& name) {
    const std::string path = soundPath(kind, name);
    if (path.empty()) return;
    if (is_new) {
        bridge().preloadSoundFile(path);
    } else {
        player().preloadEffect(path);
    }
}

void AudioMgr::unLoadEffect(const std::string& kind, const std::string& name) {
    const std::string path = soundPath(kind, name);
    if (path.empty()) return;
    if (is_new) {
        bridge().releaseSound(path);
    } else {
        player().unloadEffect(path);
    }
}

void AudioMgr::playMusic(const std::string& kind, const std::string& name) {
    const Track track{kind, name};
    if (music && *music == track) return;
    if (consts().IS_SHENHE) return;
    player().stopMusic(false);
    last_music = music ? *music : track;
    music = track;
    const std::string path = soundPath(kind, name);
    if (path.empty()) return;
    if (is_new) {
        bridge().playGameMusic(path, true);
    } else {
        player().playMusic(path, true);
    }
    if (!disable_music) return;
    // Music switched off by its volume: the new track waits paused, and the music is paused
    // as any pause does it, so the effects fall silent too. That pause is taken once, however
    // many tracks start meanwhile, and ends when the music is switched on again. Under a cut
    // the effects are silent already and the cut's end brings the volume back.
    player().pauseMusic();
    if (musicOffPause_ || cuts_ > 0) return;
    musicOffPause_ = true;
    pauseMusic();
}

void AudioMgr::endMusicOffPause(double volume) {
    if (!musicOffPause_) return;
    musicOffPause_ = false;
    // The player has just chosen this volume: the pause's end keeps it.
    if (music_volume_back) music_volume_back = volume;
    resumeMusic();
}

void AudioMgr::playMusicByBid(const std::string& kind, int64_t /*bid*/, bool enable) {
    if (!enable) return;
    playMusic(kind, MUSIC_LIST[static_cast<size_t>(std::rand() % MAX_MUSIC)]);
}

void AudioMgr::playLastMusic() {
    if (!last_music) return;
    const Track last = *last_music;
    playMusic(last.kind, last.name);
}

void AudioMgr::pauseMusic() {
    if (!is_new) {
        cutMusicVolume();
        return;
    }
    if (++cuts_ > 1) return;
    effect_volume_back = effect_volume;
    bridge().pauseGameMusic(true);
}

void AudioMgr::stopMusic() {
    if (is_new) {
        pauseMusic();
    } else {
        player().pauseMusic();
    }
}

void AudioMgr::resumeMusic() {
    if (!is_new) {
        resumeMusicVolume();
        return;
    }
    if (cuts_ > 1) {
        --cuts_;
        return;
    }
    cuts_ = 0;
    effect_volume_back.reset();
    bridge().pauseGameMusic(false);
}

void AudioMgr::cutMusicVolume() {
    // Only the first of overlapping cuts saves the volumes: a later one would save the
    // silence of the first as the player's own.
    if (++cuts_ > 1) return;
    effect_volume_back = effect_volume;
    setEffectVolume(1);
    const engine::Value record = settingsRecord();
    if (!record.isTable()) return;
    music_volume_back = std::clamp(record["music_volume"].toNumber(0), 0.0, 100.0) / 100;
    record.set("music_volume", 0);
    setMusicVolume(0);
}

void AudioMgr::resumeMusicVolume() {
    if (cuts_ > 1) {
        --cuts_;
        return;
    }
    cuts_ = 0;
    if (music_volume_back) setMusicVolume(*music_volume_back);
    const engine::Value record = settingsRecord();
    if (record.isTable()) {
        if (music_volume_back) record.set("music_volume", percent(*music_volume_back));
        setEffectVolume(record["audio_volume"].toNumber(50) / 100);
    }
    music_volume_back.reset();
    effect_volume_back.reset();
}

void AudioMgr::setMusicVolume(double volume) {
    music_volume = volume;
    if (is_new) {
        bridge().setMusicVolume(static_cast<float>(volume));
        return;
    }
    player().setMusicVolume(static_cast<float>(volume * 0.8));
    if (!consts().IS_WINDOW) return;
    if (volume == 0) {
        player().pauseMusic();
        disable_music = true;
    } else {
        disable_music = false;
        player().resumeMusic();
        endMusicOffPause(volume);
    }
}

void AudioMgr::setEffectVolume(double volume) {
    effect_volume = volume;
    if (is_new) {
        bridge().setGameSoundVolume(static_cast<float>(volume));
    } else {
        player().setEffectsVolume(static_cast<float>(volume));
    }
}

void AudioMgr::setRecordVolume(double volume) {
    if (bridge().offers(engine::NativeAudio::Feature::RecordVolume)) {
        bridge().setRecordVolume(static_cast<float>(volume / 100));
    }
}

bool AudioMgr::inEffectList(const std::string& name) const {
    return std::any_of(effect_list.begin(), effect_list.end(),
                       [&](const Effect& e) { return e.name == name; });
}

void AudioMgr::playEffect(const std::string& kind, const std::string& name, bool loop) {
    if (name.empty() || effect_volume_back) return;
    const std::string path = soundPath(kind, name);
    if (path.empty() || !engine::FileUtils::getInstance().isFileExist(path)) return;
    if (inEffectList(name)) return;
    effect_list.push_back({kind, name, loop});
    if (in_play) return;  // waits for the window to end

    in_play = true;
    const int fps = std::max(1, consts().DEFAULT_FPS);
    effectTimer_ = services::GlobalTimeTicket::getInstance().delayTimeTicket(
        3.0 / fps, [this, name] { onEffectWindowEnd(name); });
    if (is_new) {
        bridge().playGameSound(path, false);
    } else {
        player().playEffect(path, loop);
    }
}

void AudioMgr::onEffectWindowEnd(const std::string& name) {
    effectTimer_ = 0;
    std::erase_if(effect_list, [&](const Effect& e) { return e.name == name; });
    in_play = false;
    if (effect_list.empty()) return;
    const Effect next = effect_list.front();
    effect_list.erase(effect_list.begin());
    playEffect(next.kind, next.name, next.loop);
}

void AudioMgr::playSound(const std::string& name) {
    const std::string path = voicePath(name);
    if (path.empty()) return;
    if (is_new) {
        bridge().playGameSound(path, false);
    } else {
        player().playEffect(path, false);
    }
}

}  // namespace common
