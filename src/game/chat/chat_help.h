#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace game {

// The chat's shared functions: voice recording from a hold-to-talk button, the names and
// server addresses of recordings, and the link dispatcher that turns a touched chat link into
// its action. The recording state is shared by every chat input, so one recording runs at a
// time.
class ChatHelp {
  public:
    // ---- voice server addresses (base: the url config's voice address)
    static std::string voiceBase();
    // Replaces the url config's voice address (start-up settings, tests); "" goes back to it.
    static void setVoiceBase(const std::string& base);
    static std::string UpLoadUrl();    // base + "/receive_file.php?"
    static std::string DownLoadUrl();  // base + "/upload/"

    // ---- names of a recording
    // "0-<rid>-<start seconds>": digits only, so a name from another player's line can never
    // become a path or an address of its own.
    static bool isVoiceName(const std::string& voiceName);
    // A voice line's text: a voice name, "@" and the whole seconds, at most kMaxVoiceSeconds
    // (no recording is longer: another player's longer claim would hold playback for it).
    static bool isVoiceText(const std::string& text);
    // Every "-" as "_", then ".mp3".
    static std::string formatFileName(const std::string& voiceName);
    static std::string makeVoiceName(int64_t rid, int64_t startSeconds);

    static std::string uploadAddress(const std::string& srvId, int64_t rid, int64_t time);
    static void setUploadAddress(const std::string& srvId, int64_t rid, int64_t time);
    // base + "/upload/" + floor(start / 600) + "/" + first field + "/"; "" for a name that is
    // not a voice name.
    static std::string getDownloadAddress2(const std::string& voiceName);
    static void setDownloadAddress2(const std::string& voiceName);
    static void setDownloadAddress(const std::string& first, const std::string& second,
                                   int64_t time);
    static void setRecordAddress(const engine::Value&, const engine::Value&, const engine::Value&) {
    }

    // ---- recording
    static constexpr double kMaxRecord = 15;
    // The longest recording's length as sent: its seconds rounded up past the last frame.
    static constexpr int64_t kMaxVoiceSeconds = static_cast<int64_t>(kMaxRecord) + 1;
    static constexpr double kMoveMargin = 20;
    static constexpr const char* kStartDelay = "record_start_delay";
    static constexpr const char* kStopDelay = "record_stop_delay";
    // The hold-to-talk button's touch handler; `target` {srv_id, rid} for private chat.
    static void RecordTouched(const engine::WidgetPtr& button, engine::Widget::TouchEventType type,
                              int64_t channel, const engine::Value& target = {});
    static void StarRecord();
    static void StopRecord();
    static void OpenTipsPanel();
    static void UpdatePressStatus(bool flag);
    static void CloseTipsPanel();
    static bool hasTipsPanel();
    // Uploads the recording kept under `fileName` to the upload address; the end fires
    // EventId::ON_VOICE_UPLOAD_RESULT({success, fileName}).
    static void uploadFile(const std::string& fileName, const std::string& voiceName);

    // ---- links
    // Dispatches a touched link: kind "href" or "click", the attribute's value, the widget
    // touched (tips boxes open beside it).
    static void OnChatTouched(const std::string& kind, const engine::Value& payload,
                              engine::Widget* widget);
    static engine::Vec2 getWorldPos(const engine::Node* widget);
};

}  // namespace game
