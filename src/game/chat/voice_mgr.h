#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/node.h"

namespace game {

// Plays chat voice messages one at a time and keeps, for the run, which were played, the text
// speech-to-text gave for each, and a short queue of other players' voice messages that play
// by themselves where the settings allow it for their channel. A voice message is named by its
// text: the voice name, "@" and the whole seconds ("0-42-1000@3").
//
// Only voice messages that arrived or were sent are known, the newest kKnownMax of them: a
// translation (12763) for any other is dropped, and a message that falls out takes its
// translation and played mark with it, so other players' traffic holds bounded memory.
class VoiceMgr {
    struct Key {};

  public:
    static constexpr const char* NewMsg = "VoiceMgr.NewMsg";  // (text, translated text)
    static constexpr const char* Played = "VoiceMgr.Played";  // (playing flag)
    static constexpr size_t kQueueMax = 13;
    // The most voice messages whose translation and played mark are kept.
    static constexpr size_t kKnownMax = 200;
    static constexpr int64_t once_sec = 1;  // added while the file must first be fetched
    static constexpr double once_gap = 5;   // from the end of a play to the next queue look

    explicit VoiceMgr(Key) {}
    static VoiceMgr& getInstance();
    static bool hasInstance();
    static void deleteInstance();
    VoiceMgr(const VoiceMgr&) = delete;
    VoiceMgr& operator=(const VoiceMgr&) = delete;
    ~VoiceMgr();

    // The voice name and the seconds part around "@"; ("", "") when a part is missing.
    static std::pair<std::string, std::string> splitVoice(const std::string& text);
    // (true, text) once a translation is stored, else (false, "").
    std::pair<bool, std::string> getMsg(const std::string& text) const;
    // Stored (and announced) only for a known message.
    void setMsg(const std::string& text, const std::string& translated);
    // A voice message that arrived or was sent.
    void noteVoice(const std::string& text);
    bool isKnown(const std::string& text) const { return known_.contains(text); }
    size_t translationCount() const { return voice_msg_.size(); }

    void playVoice(const std::string& text);
    void stopVoice();
    bool isPlayed(const std::string& text) const { return record_.contains(text); }
    bool isPlaying(const std::string& text) const { return playing_ && playUrl_ == text; }
    bool getPlaying() const { return playing_; }
    void setPlaying(bool flag);

    // Shows the playing animation beside `node` (hiding the node), or removes it.
    static void showVoiceEffect(const engine::NodePtr& node, bool show, double dx = 0,
                                double dy = 0);

    void insertVoice(const std::string& text, int64_t channel);
    void checkAutoPlay();
    void delayCheck();
    void removeDelayTimer();
    void removeTimer();
    const std::deque<std::pair<std::string, int64_t>>& queue() const { return auto_list_; }

  private:
    // False when the text names no playable voice (logged).
    bool start(const std::string& text);
    static void loadFile(const std::string& voiceName, bool onDevice);

    std::deque<std::pair<std::string, int64_t>> auto_list_;
    std::map<std::string, std::string> voice_msg_;
    std::set<std::string> record_;
    std::set<std::string> known_;
    std::deque<std::string> knownOrder_;  // oldest first
    bool playing_ = false;
    std::string playUrl_;
    int64_t remaining_ = 0;
    uint64_t timer_ = 0;
    uint64_t delayTimer_ = 0;
};

}  // namespace game
