#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// The native audio bridge: game music and sounds on builds that play through it, voice
// recording, playback and upload for chat, and a plain file download. Some builds lack some
// operations; offers() tells, and callers check it before using one that may be absent.
// Completions are called on a later frame, never inside the call that started them.
// Director::reset() returns to the headless bridge.
class NativeAudio {
  public:
    enum class Feature { GameSoundVolume, RecordVolume, FileDownload };

    static constexpr int kDownloadOk = 0;
    static constexpr int kDownloadFailed = 1;
    // Downloads land in this folder under the writable path, under the name asked for.
    static constexpr const char* kDownloadFolder = "assets/src/";
    // Recordings are kept in this folder under the writable path, under their file name.
    static constexpr const char* kRecordFolder = "voice/";

    using UploadDone =
        std::function<void(bool ok, const std::string& fileName, const std::string& voiceName)>;
    // (result, fileName) once the download has ended, the OnFileDownloadResult callback.
    using DownloadDone = std::function<void(int result, const std::string& fileName)>;

    static NativeAudio& get();
    // nullptr returns to a fresh headless bridge.
    static void install(std::unique_ptr<NativeAudio> bridge);

    virtual ~NativeAudio() = default;
    virtual bool offers(Feature feature) const = 0;

    // ---- music and sounds; volumes 0..1
    virtual void preloadSoundFile(const std::string& path) = 0;
    virtual void releaseSound(const std::string& path) = 0;
    virtual void playGameMusic(const std::string& path, bool loop) = 0;
    virtual void pauseGameMusic(bool paused) = 0;
    virtual void playGameSound(const std::string& path, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setGameSoundVolume(float volume) = 0;
    virtual void setRecordVolume(float volume) = 0;

    // ---- voice
    // Starting while a recording runs ends that one first (it is kept).
    virtual void startRecord(const std::string& fileName) = 0;
    // Ends the recording and keeps it under its name; seconds recorded, 0 when none ran.
    virtual double stopRecord() = 0;
    virtual bool isRecording() const = 0;
    virtual void playRecord(const std::string& fileName) = 0;
    virtual void stopPlay() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setUploadAddress(const std::string& url) = 0;
    virtual void setDownloadAddress(const std::string& url) = 0;
    // `done` may be empty when the caller learns of the result some other way.
    virtual void uploadFile(const std::string& fileName, const std::string& voiceName,
                            UploadDone done) = 0;
    // Marks the voice file to be played when its download arrives; "" clears the mark.
    virtual void setWillPlaySound(const std::string& fileName) = 0;
    virtual std::string getWillPlaySound() const = 0;

    // ---- files
    // Fetches url into kDownloadFolder + fileName; fileName is a plain name, no folders.
    virtual void downloadFile(const std::string& url, const std::string& fileName,
                              DownloadDone done) = 0;
};

// Plays, records and fetches nothing; keeps the state the bridge would have and records every
// call (queries too) in CallRecord as "nativeAudio.<method>". Offers every feature until a test
// says otherwise, except the file download: it is offered only while a scripted download waits
// or once a test offers it.
//
// Recording: a recording lasts the engine time between start and stop, and playRecord of it
// counts as playing for that long. Upload: succeeds unless a scripted result says otherwise.
// Download: nothing can be fetched here, so a download fails unless a scripted result gives
// its content, which is then written where the real bridge would put the file.
class HeadlessNativeAudio : public NativeAudio {
  public:
    static HeadlessNativeAudio* active();  // the installed bridge when headless, else nullptr

    ~HeadlessNativeAudio() override;

    bool offers(Feature feature) const override;
    void preloadSoundFile(const std::string& path) override;
    void releaseSound(const std::string& path) override;
    void playGameMusic(const std::string& path, bool loop) override;
    void pauseGameMusic(bool paused) override;
    void playGameSound(const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void setGameSoundVolume(float volume) override;
    void setRecordVolume(float volume) override;
    void startRecord(const std::string& fileName) override;
    double stopRecord() override;
    bool isRecording() const override;
    void playRecord(const std::string& fileName) override;
    void stopPlay() override;
    bool isPlaying() const override;
    void setUploadAddress(const std::string& url) override;
    void setDownloadAddress(const std::string& url) override;
    void uploadFile(const std::string& fileName, const std::string& voiceName,
                    UploadDone done) override;
    void setWillPlaySound(const std::string& fileName) override;
    std::string getWillPlaySound() const override;
    void downloadFile(const std::string& url, const std::string& fileName,
                      DownloadDone done) override;

    // ---- scripting: each scripted result is used by the next call of its kind, in order
    void setOffered(Feature feature, bool offered);
    void scriptUpload(bool ok, double delay = 0);
    // With content, the file is written before `done` runs (a failed write reports
    // kDownloadFailed); without, no file is written.
    void scriptDownload(int result, std::optional<std::string> content = std::nullopt,
                        double delay = 0);
    // What the microphone heard: the next recording that ends is kept as this file content
    // (in kRecordFolder); without a script a recording keeps no file.
    void scriptRecording(std::string content);

    // ---- state for tests (not recorded)
    const std::string& music() const { return music_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isSoundPreloaded(const std::string& path) const { return sounds_.count(path) > 0; }
    float musicVolume() const { return musicVolume_; }
    float soundVolume() const { return soundVolume_; }
    float recordVolume() const { return recordVolume_; }
    const std::string& uploadAddress() const { return uploadUrl_; }
    const std::string& downloadAddress() const { return downloadUrl_; }
    // Seconds of a kept recording, nullopt when none is kept under that name.
    std::optional<double> recordingSeconds(const std::string& fileName) const;

  private:
    struct Download {
        int result;
        std::optional<std::string> content;
        double delay;
    };
    struct Upload {
        bool ok;
        double delay;
    };

    std::set<Feature> missing_;
    std::set<Feature> offered_;
    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    std::set<std::string> sounds_;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    float recordVolume_ = 1;

    std::string recording_;  // "" when none runs
    double recordStart_ = 0;
    std::map<std::string, double> recordings_;
    std::deque<std::string> recordContents_;
    std::string playing_;
    double playEnd_ = 0;
    std::string uploadUrl_;
    std::string downloadUrl_;
    std::string willPlay_;
    std::deque<Upload> uploads_;
    std::deque<Download> downloads_;
};

}  // namespace engine
