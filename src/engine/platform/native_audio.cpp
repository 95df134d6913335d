#include "engine/platform/native_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/call_record.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/platform_helpers.h"

namespace engine {
namespace {

// Built on first use with the headless bridge in place. The reset hook swaps in a fresh one, which
// also discards queued scripts, recordings and volumes.
struct NativeAudioRegistry {
    std::unique_ptr<NativeAudio> current = std::make_unique<HeadlessNativeAudio>();
    NativeAudioRegistry() {
        Director::getInstance().addResetHook(
            "NativeAudio", [this] { current = std::make_unique<HeadlessNativeAudio>(); });
    }
};

NativeAudioRegistry& nativeAudioRegistry() {
    static NativeAudioRegistry r;
    return r;
}

using platform_helpers::now;

const char* featureName(NativeAudio::Feature f) {
    switch (f) {
        case NativeAudio::Feature::GameSoundVolume:
            return "setGameSoundVolume";
        case NativeAudio::Feature::RecordVolume:
            return "setRecordVolume";
        case NativeAudio::Feature::FileDownload:
            return "downloadFile";
    }
    return "?";
}

// NaN has to be caught first, because clamp would let it through into the stored volume. Other
// values are limited: 1.7 becomes 1 and -0.2 becomes 0.
void setVolume(float requested, const char* what, float& out) {
    if (std::isnan(requested)) {
        logError("nativeAudio: %s volume is not a number; kept %.2f", what,
                 static_cast<double>(out));
        return;
    }
    out = std::clamp(requested, 0.0f, 1.0f);
}

// A download target must stay a plain file name inside the download folder.
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; without it the string would end after
    // the slash and the backslash. "a/b.mp3" is refused, "b.mp3" passes.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

// The reference holds only until the next install() or director reset, since both destroy the
// bridge it points to. Fetch it anew instead of storing it.
NativeAudio& NativeAudio::get() {
    return *nativeAudioRegistry().current;
}

// Null brings back a fresh headless bridge, so get() has an object to return.
void NativeAudio::install(std::unique_ptr<NativeAudio> bridge) {
    nativeAudioRegistry().current =
        bridge ? std::move(bridge) : std::make_unique<HeadlessNativeAudio>();
}

// Null while a bridge of another kind is installed.
HeadlessNativeAudio* HeadlessNativeAudio::active() {
    return dynamic_cast<HeadlessNativeAudio*>(&NativeAudio::get());
}

// Clears what the scheduler still holds for this object, so nothing fires for a bridge that has
// been replaced.
HeadlessNativeAudio::~HeadlessNativeAudio() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

// A feature marked missing is refused before anything else is looked at. FileDownload otherwise
// needs either setOffered(true) or a queued download, so without the former the answer turns false
// again once the last script is used up.
bool HeadlessNativeAudio::offers(Feature feature) const {
    CallRecord::add("nativeAudio.offers", {featureName(feature)});
    if (missing_.count(feature) > 0) return false;
    // Nothing can be fetched headless: claiming the download would send callers to a path
    // that always fails.
    if (feature == Feature::FileDownload) return offered_.count(feature) > 0 || !downloads_.empty();
    return true;
}

// A feature is in at most one of the two sets. One in neither gets the default answer from
// offers().
void HeadlessNativeAudio::setOffered(Feature feature, bool offered) {
    if (offered) {
        missing_.erase(feature);
        offered_.insert(feature);
    } else {
        missing_.insert(feature);
        offered_.erase(feature);
    }
}

// ---------------------------------------------------------------- music and sounds

void HeadlessNativeAudio::preloadSoundFile(const std::string& path) {
    CallRecord::add("nativeAudio.preloadSoundFile", {path});
    if (path.empty()) {
        logError("nativeAudio: preloadSoundFile without a path");
        return;
    }
    sounds_.insert(path);
}

void HeadlessNativeAudio::releaseSound(const std::string& path) {
    CallRecord::add("nativeAudio.releaseSound", {path});
    sounds_.erase(path);
}

void HeadlessNativeAudio::playGameMusic(const std::string& path, bool loop) {
    CallRecord::add("nativeAudio.playGameMusic", {path, loop});
    if (path.empty()) {
        logError("nativeAudio: playGameMusic without a path");
        return;
    }
    music_ = path;
    musicLoop_ = loop;
    // New music starts unpaused, even when the track before it was paused.
    musicPaused_ = false;
}

void HeadlessNativeAudio::pauseGameMusic(bool paused) {
    CallRecord::add("nativeAudio.pauseGameMusic", {paused});
    // Without music there is nothing to pause, so the flag stays false and cannot carry over.
    musicPaused_ = paused && !music_.empty();
}

void HeadlessNativeAudio::playGameSound(const std::string& path, bool loop) {
    CallRecord::add("nativeAudio.playGameSound", {path, loop});
    // A sound effect leaves no state behind; the call record is its only trace.
    if (path.empty()) logError("nativeAudio: playGameSound without a path");
}

void HeadlessNativeAudio::setMusicVolume(float volume) {
    CallRecord::add("nativeAudio.setMusicVolume", {static_cast<double>(volume)});
    setVolume(volume, "music", musicVolume_);
}

void HeadlessNativeAudio::setGameSoundVolume(float volume) {
    CallRecord::add("nativeAudio.setGameSoundVolume", {static_cast<double>(volume)});
    // The call is recorded before this check, so a refused call still shows up there while the
    // volume stays as it was.
    if (missing_.count(Feature::GameSoundVolume) > 0) {
        logError("nativeAudio: setGameSoundVolume is not offered on this build");
        return;
    }
    setVolume(volume, "sound", soundVolume_);
}

void HeadlessNativeAudio::setRecordVolume(float volume) {
    CallRecord::add("nativeAudio.setRecordVolume", {static_cast<double>(volume)});
    if (missing_.count(Feature::RecordVolume) > 0) {
        logError("nativeAudio: setRecordVolume is not offered on this build");
        return;
    }
    setVolume(volume, "record", recordVolume_);
}

// ---------------------------------------------------------------- voice

void HeadlessNativeAudio::startRecord(const std::string& fileName) {
    CallRecord::add("nativeAudio.startRecord", {fileName});
    if (fileName.empty()) {
        logError("nativeAudio: startRecord without a file name");
        return;
    }
    // Starting over a running recording closes that one with its length so far: begun at 10 and
    // replaced at 12.5, it keeps 2.5 seconds. No scripted content is used for it; only stopRecord
    // takes from that queue.
    if (!recording_.empty()) recordings_[recording_] = std::max(0.0, now() - recordStart_);
    recording_ = fileName;
    recordStart_ = now();
}

// Each entry becomes the file content of one later stopRecord, in the order given.
void HeadlessNativeAudio::scriptRecording(std::string content) {
    recordContents_.push_back(std::move(content));
}

// Gives the length in seconds, or 0 when nothing is being recorded. The length is stored before
// any file is written, so playRecord works even if the writing fails.
double HeadlessNativeAudio::stopRecord() {
    CallRecord::add("nativeAudio.stopRecord");
    if (recording_.empty()) return 0;
    // Held at 0 or above in case the clock was set back during the recording.
    const double seconds = std::max(0.0, now() - recordStart_);
    recordings_[recording_] = seconds;
    // Without scripted content no file is made. The entry is used up even when the name is refused
    // or the write fails, which keeps later recordings matched to their own content.
    if (!recordContents_.empty()) {
        const std::string path = std::string(kRecordFolder) + recording_;
        if (!isPlainFileName(recording_) ||
            !FileUtils::getInstance().writeStringToFile(recordContents_.front(), path))
            logError("nativeAudio: could not keep the recording '%s'", path.c_str());
        recordContents_.pop_front();
    }
    recording_.clear();
    return seconds;
}

bool HeadlessNativeAudio::isRecording() const {
    CallRecord::add("nativeAudio.isRecording");
    return !recording_.empty();
}

void HeadlessNativeAudio::playRecord(const std::string& fileName) {
    CallRecord::add("nativeAudio.playRecord", {fileName});
    const auto it = recordings_.find(fileName);
    // An unknown name leaves a playback already under way untouched.
    if (it == recordings_.end()) {
        logWarning("nativeAudio: no recording named '%s' to play", fileName.c_str());
        return;
    }
    playing_ = fileName;
    // Playback is only an end time: a 1.5 second recording started at 2 ends at 3.5, and isPlaying
    // compares the clock with that.
    playEnd_ = now() + it->second;
}

void HeadlessNativeAudio::stopPlay() {
    CallRecord::add("nativeAudio.stopPlay");
    playing_.clear();
}

bool HeadlessNativeAudio::isPlaying() const {
    CallRecord::add("nativeAudio.isPlaying");
    // The small margin absorbs rounding in the sum, so playback counts as over at its end time and
    // not a frame later. The name stays set after that until stopPlay or the next playRecord.
    return !playing_.empty() && now() < playEnd_ - 1e-9;
}

// An empty result means no such recording, which a length of 0 would not tell apart from a very
// short one.
std::optional<double> HeadlessNativeAudio::recordingSeconds(const std::string& fileName) const {
    const auto it = recordings_.find(fileName);
    if (it == recordings_.end()) return std::nullopt;
    return it->second;
}

void HeadlessNativeAudio::setUploadAddress(const std::string& url) {
    CallRecord::add("nativeAudio.setUploadAddress", {url});
    // Stored only: uploadFile contacts no server and takes its result from the script queue.
    uploadUrl_ = url;
}

void HeadlessNativeAudio::setDownloadAddress(const std::string& url) {
    CallRecord::add("nativeAudio.setDownloadAddress", {url});
    downloadUrl_ = url;
}

void HeadlessNativeAudio::scriptUpload(bool ok, double delay) {
    uploads_.push_back(Upload{ok, delay});
}

void HeadlessNativeAudio::uploadFile(const std::string& fileName, const std::string& voiceName,
                                     UploadDone done) {
    CallRecord::add("nativeAudio.uploadFile", {fileName, voiceName});
    // Without a script an upload succeeds with no delay, whereas an unscripted download fails.
    Upload next{true, 0};
    if (!uploads_.empty()) {
        next = uploads_.front();
        uploads_.pop_front();
    }
    // The script entry is already taken by now, so a call without a callback still uses up its
    // turn.
    if (!done) return;
    // The names are captured as copies, because the caller's strings may be gone when the callback
    // runs.
    deliverLater(this, next.delay, [done = std::move(done), ok = next.ok, fileName, voiceName] {
        done(ok, fileName, voiceName);
    });
}

void HeadlessNativeAudio::setWillPlaySound(const std::string& fileName) {
    CallRecord::add("nativeAudio.setWillPlaySound", {fileName});
    willPlay_ = fileName;
}

std::string HeadlessNativeAudio::getWillPlaySound() const {
    CallRecord::add("nativeAudio.getWillPlaySound");
    return willPlay_;
}

// ---------------------------------------------------------------- files

void HeadlessNativeAudio::scriptDownload(int result, std::optional<std::string> content,
                                         double delay) {
    // `content` is what gets written to the file; without it only the result code is reported.
    downloads_.push_back(Download{result, std::move(content), delay});
}

void HeadlessNativeAudio::downloadFile(const std::string& url, const std::string& fileName,
                                       DownloadDone done) {
    CallRecord::add("nativeAudio.downloadFile", {url, fileName});
    Download next{kDownloadFailed, std::nullopt, 0};
    if (!downloads_.empty()) {
        next = std::move(downloads_.front());
        downloads_.pop_front();
    }
    // A refused call still takes its script entry and keeps its delay, but loses the content. The
    // failure therefore arrives through `done` like any other, and nothing is written.
    if (missing_.count(Feature::FileDownload) > 0) {
        logError("nativeAudio: downloadFile is not offered on this build");
        next = Download{kDownloadFailed, std::nullopt, next.delay};
    } else if (url.empty() || !isPlainFileName(fileName)) {
        logError(
            "nativeAudio: refused download of '%s' into '%s': needs an address and a "
            "plain file name",
            url.c_str(), fileName.c_str());
        next = Download{kDownloadFailed, std::nullopt, next.delay};
    }
    // A missing callback is logged but does not stop the download: scripted content is still
    // written.
    if (!done) {
        logError("nativeAudio: downloadFile of '%s' without a completion", fileName.c_str());
    }
    // The file is written at delivery and before `done` runs, so the callback finds it in place.
    deliverLater(this, next.delay,
                 [done = std::move(done), fileName, result = next.result,
                  content = std::move(next.content)] {
                     int reported = result;
                     if (content) {
                         const std::string path = std::string(kDownloadFolder) + fileName;
                         if (!FileUtils::getInstance().writeStringToFile(*content, path)) {
                             logError("nativeAudio: could not store download '%s'", path.c_str());
                             // A failed write overrides the scripted result, so success is not
                             // reported for a file that was not stored.
                             reported = kDownloadFailed;
                         }
                     }
                     if (done) done(reported, fileName);
                 });
}

}  // namespace engine
