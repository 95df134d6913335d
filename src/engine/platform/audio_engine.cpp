/*
 * Keeps one process-wide audio back end and implements the silent one, which only models what a
 * player would be doing. Its AudioEngine methods first add a CallRecord entry, then check their
 * input, then change state. Music is a single path with two flags, where an empty path means no
 * music. Effects have no timer: whether one is over is worked out from the clock each time it
 * matters, and finished entries are swept out when playEffect or pauseAllEffects runs.
 */
#include "engine/platform/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/call_record.h"
#include "engine/platform/platform_helpers.h"

namespace engine {
namespace {

// The reset hook captures this, which works because the one instance is the local static in
// registry() and keeps its address. The hook swaps in a new object, so volumes, preloads and
// effect ids start again from their defaults.
struct Registry {
    std::unique_ptr<AudioEngine> current = std::make_unique<HeadlessAudioEngine>();
    Registry() {
        Director::getInstance().addResetHook(
            "AudioEngine", [this] { current = std::make_unique<HeadlessAudioEngine>(); });
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

using platform_helpers::now;

// A volume that is not a number keeps the old one; anything else is clamped to 0..1.
bool clampVolume(float requested, const char* what, float& out) {
    // std::clamp would pass NaN through, since its comparisons are all false for it, so NaN is
    // caught first. Otherwise 1.7 becomes 1 and -0.2 becomes 0.
    if (std::isnan(requested)) {
        logError("audio: %s volume is not a number; kept %.2f", what, static_cast<double>(out));
        return false;
    }
    out = std::clamp(requested, 0.0f, 1.0f);
    return true;
}

bool checkPath(const std::string& path, const char* what) {
    if (!path.empty()) return true;
    logError("audio: %s without a file path", what);
    return false;
}

}  // namespace

// The reference lasts until setInstance or a director reset destroys the back end, so fetch it
// anew instead of keeping it.
AudioEngine& AudioEngine::getInstance() {
    return *registry().current;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    registry().current = engine ? std::move(engine) : std::make_unique<HeadlessAudioEngine>();
}

HeadlessAudioEngine* HeadlessAudioEngine::active() {
    return dynamic_cast<HeadlessAudioEngine*>(&AudioEngine::getInstance());
}

// ---------------------------------------------------------------- music

void HeadlessAudioEngine::preloadMusic(const std::string& path) {
    // Recorded before the path check, so a refused call shows up in the record too.
    CallRecord::add("audio.preloadMusic", {path});
    if (checkPath(path, "preloadMusic")) musicData_.insert(path);
}

void HeadlessAudioEngine::playMusic(const std::string& path, bool loop) {
    CallRecord::add("audio.playMusic", {path, loop});
    // An empty path leaves the current track as it was; stored in music_ it would read as no
    // music.
    if (!checkPath(path, "playMusic")) return;
    music_ = path;
    musicLoop_ = loop;
    musicPaused_ = false;
}

void HeadlessAudioEngine::stopMusic(bool releaseData) {
    CallRecord::add("audio.stopMusic", {releaseData});
    // Has to come before music_ is cleared, as the name is the key. With no track this erases
    // nothing, because preloadMusic never inserts an empty path.
    if (releaseData) musicData_.erase(music_);
    music_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
}

void HeadlessAudioEngine::pauseMusic() {
    CallRecord::add("audio.pauseMusic");
    // Without a track the flag stays false, so paused always implies that there is music to
    // resume.
    if (!music_.empty()) musicPaused_ = true;
}

void HeadlessAudioEngine::resumeMusic() {
    CallRecord::add("audio.resumeMusic");
    musicPaused_ = false;
}

bool HeadlessAudioEngine::isMusicPlaying() const {
    CallRecord::add("audio.isMusicPlaying");
    return !music_.empty() && !musicPaused_;
}

void HeadlessAudioEngine::setMusicVolume(float volume) {
    CallRecord::add("audio.setMusicVolume", {static_cast<double>(volume)});
    clampVolume(volume, "music", musicVolume_);
}

float HeadlessAudioEngine::getMusicVolume() const {
    CallRecord::add("audio.getMusicVolume");
    return musicVolume_;
}

// ---------------------------------------------------------------- effects

void HeadlessAudioEngine::preloadEffect(const std::string& path) {
    CallRecord::add("audio.preloadEffect", {path});
    if (checkPath(path, "preloadEffect")) effectData_.insert(path);
}

void HeadlessAudioEngine::unloadEffect(const std::string& path) {
    CallRecord::add("audio.unloadEffect", {path});
    effectData_.erase(path);
    // Matches by path, so every play of the file ends, whatever its id.
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.path == path; });
}

AudioEngine::EffectId HeadlessAudioEngine::playEffect(const std::string& path, bool loop) {
    CallRecord::add("audio.playEffect", {path, loop});
    // Sweeping on each play keeps one-shot effects that ran out from piling up in the map.
    dropFinished();
    if (!checkPath(path, "playEffect")) return kInvalidEffect;
    if (nextEffect_ == kInvalidEffect) ++nextEffect_;  // after wrapping around
    const EffectId id = nextEffect_++;
    effects_[id] = Effect{path, loop, false, 0, now()};
    return id;
}

void HeadlessAudioEngine::stopEffect(EffectId id) {
    CallRecord::add("audio.stopEffect", {id});
    effects_.erase(id);
}

void HeadlessAudioEngine::stopAllEffects() {
    CallRecord::add("audio.stopAllEffects");
    effects_.clear();
}

void HeadlessAudioEngine::pauseAllEffects() {
    CallRecord::add("audio.pauseAllEffects");
    dropFinished();
    const double t = now();
    for (auto& [id, e] : effects_) {
        // resumedAt is stale while an effect is paused; without this skip a second pause would
        // count the same stretch again.
        if (e.paused) continue;
        // Banks the stretch since the last start. Started at 10.0 and paused at 10.4, an effect
        // holds 0.4; resumed at 20.0, it finishes at 20.6.
        e.playedBefore += std::max(0.0, t - e.resumedAt);
        e.paused = true;
    }
}

void HeadlessAudioEngine::resumeAllEffects() {
    CallRecord::add("audio.resumeAllEffects");
    const double t = now();
    for (auto& [id, e] : effects_) {
        // An effect that is playing keeps its resumedAt, since moving it would lose time not yet
        // banked.
        if (!e.paused) continue;
        e.paused = false;
        e.resumedAt = t;
    }
}

void HeadlessAudioEngine::setEffectsVolume(float volume) {
    CallRecord::add("audio.setEffectsVolume", {static_cast<double>(volume)});
    clampVolume(volume, "effects", effectsVolume_);
}

float HeadlessAudioEngine::getEffectsVolume() const {
    CallRecord::add("audio.getEffectsVolume");
    return effectsVolume_;
}

// ---------------------------------------------------------------- state

bool HeadlessAudioEngine::finished(const Effect& e, double t) const {
    if (e.loop) return false;
    const double played = e.playedBefore + (e.paused ? 0.0 : std::max(0.0, t - e.resumedAt));
    // The same slack as the scheduler, so 1 s stepped in tenths counts as reached.
    return played >= kEffectSeconds - 1e-9;
}

void HeadlessAudioEngine::dropFinished() {
    const double t = now();
    std::erase_if(effects_, [&](const auto& entry) { return finished(entry.second, t); });
}

// Const queries cannot sweep, so an entry that has run out but is still stored is treated as
// absent. The pointer leads into effects_ and dies with its entry.
const HeadlessAudioEngine::Effect* HeadlessAudioEngine::liveEffect(EffectId id) const {
    const auto it = effects_.find(id);
    if (it == effects_.end() || finished(it->second, now())) return nullptr;
    return &it->second;
}

bool HeadlessAudioEngine::isEffectPlaying(EffectId id) const {
    const Effect* e = liveEffect(id);
    return e != nullptr && !e->paused;
}

bool HeadlessAudioEngine::isEffectPaused(EffectId id) const {
    const Effect* e = liveEffect(id);
    return e != nullptr && e->paused;
}

bool HeadlessAudioEngine::isEffectLooping(EffectId id) const {
    const Effect* e = liveEffect(id);
    return e != nullptr && e->loop;
}

std::string HeadlessAudioEngine::effectPath(EffectId id) const {
    const Effect* e = liveEffect(id);
    return e ? e->path : std::string();
}

size_t HeadlessAudioEngine::liveEffectCount() const {
    // One clock reading serves the whole count. effects_.size() would not do, as it can include
    // finished entries.
    const double t = now();
    return static_cast<size_t>(std::count_if(
        effects_.begin(), effects_.end(), [&](const auto& e) { return !finished(e.second, t); }));
}

}  // namespace engine
