/*
 * Runs press-to-talk recording for the chat inputs, from the touch on the button to the upload of
 * the recorded file, and builds and checks the voice names and addresses this needs. RecordTouched
 * drives it: a press opens the panel and calls StarRecord, a release calls StopRecord, which
 * uploads the file and registers the voice line with ChatCtrl. The end of the upload is reported
 * through the ON_VOICE_UPLOAD_RESULT event. All steps share one RecordState, so there is one
 * recording at a time, and its is_pressed flag must be set before StarRecord and cleared after
 * StopRecord.
 */
#include "game/chat/chat_help.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/file_aids.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/native_audio.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_events.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/components/voice_record_ui.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

// The recording state every chat input shares; a director reset starts it afresh.
struct RecordState {
    // Used in place of the configured address while hasVoiceBase is true.
    std::string voiceBase;
    bool hasVoiceBase = false;
    std::string uploadAddress;
    int64_t channel = 0;
    Value taken_obj;
    // True from an accepted press until its touch ends; a refused press leaves it false, so its
    // later moves and release send nothing.
    bool is_pressed = false;
    // Start of the latest recording, with its fraction. It is cleared once a recording goes to
    // upload, but stays after a short or cancelled one, and RecordTouched then holds back the next
    // press.
    std::optional<double> rec_sec;
    std::string voice_name;
    std::shared_ptr<VoiceRecordUI> tips;
    bool IsPress = false;
};

RecordState& state() {
    static RecordState s;
    // The static initialiser runs once, so the hook is registered a single time however often
    // state() is called.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("ChatHelp", [] { s = RecordState(); });
        return true;
    }();
    (void)hooked;
    return s;
}

double now() {
    return services::GameNet::getInstance().getTime();
}

// Turns a frame count into seconds: 30 frames at a DEFAULT_FPS of 60 are 0.5. The lower bound of 1
// avoids a division by zero.
double framesTime(double frames) {
    const int fps = std::max(1, common::GlobalConstants::getInstance().DEFAULT_FPS);
    return frames / fps;
}

// The limit of 12 digits keeps a later conversion to a 64-bit number from overflowing.
bool shortDigits(std::string_view s) {
    return !s.empty() && s.size() <= 12 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr int kRecordActionTag = 0x7ec0;

// The event's argument: success at index 1, the file name at index 2.
Value result(bool ok, const std::string& fileName) {
    Value pair = Value::table();
    pair.append(Value(ok));
    pair.append(Value(fileName));
    return pair;
}

}  // namespace

std::string ChatHelp::voiceBase() {
    if (state().hasVoiceBase) return state().voiceBase;
    // The url config's voice address, which the update stage holds.
    return base::FeatureLinks::call("FileUpdate.getVoiceAddress").toText();
}

// An empty base removes the override, and voiceBase() asks the update stage again.
void ChatHelp::setVoiceBase(const std::string& base) {
    state().voiceBase = base;
    state().hasVoiceBase = !base.empty();
}

std::string ChatHelp::UpLoadUrl() {
    return voiceBase() + "/receive_file.php?";
}

std::string ChatHelp::DownLoadUrl() {
    return voiceBase() + "/upload/";
}

// Accepts "0-<digits>-<digits>", such as 0-12-1700. A third dash fails because the last part must
// be digits only, so an accepted name holds nothing but digits and dashes.
bool ChatHelp::isVoiceName(const std::string& voiceName) {
    if (voiceName.compare(0, 2, "0-") != 0) return false;
    const std::string_view rest = std::string_view(voiceName).substr(2);
    const size_t dash = rest.find('-');
    return dash != std::string_view::npos && shortDigits(rest.substr(0, dash)) &&
           shortDigits(rest.substr(dash + 1));
}

// A voice line is a voice name, "@" and whole seconds, such as 0-12-1700@5. The digits are checked
// before std::stoll, which would throw on text that isn't a number.
bool ChatHelp::isVoiceText(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos || !isVoiceName(text.substr(0, at))) return false;
    const std::string_view seconds = std::string_view(text).substr(at + 1);
    return shortDigits(seconds) && std::stoll(std::string(seconds)) <= kMaxVoiceSeconds;
}

// 0-12-1700 becomes 0_12_1700.mp3; this form, not the voice name, identifies the upload in its
// result event.
std::string ChatHelp::formatFileName(const std::string& voiceName) {
    std::string file = voiceName;
    std::replace(file.begin(), file.end(), '-', '_');
    return file + ".mp3";
}

std::string ChatHelp::makeVoiceName(int64_t rid, int64_t startSeconds) {
    return "0-" + std::to_string(rid) + "-" + std::to_string(startSeconds);
}

std::string ChatHelp::uploadAddress(const std::string& srvId, int64_t rid, int64_t time) {
    return UpLoadUrl() + "srv_id=" + srvId + "&rid=" + std::to_string(rid) +
           "&ts=" + std::to_string(time);
}

void ChatHelp::setUploadAddress(const std::string& srvId, int64_t rid, int64_t time) {
    // Kept in the state as well because uploadFile sends to this address itself.
    state().uploadAddress = uploadAddress(srvId, rid, time);
    engine::NativeAudio::get().setUploadAddress(state().uploadAddress);
}

std::string ChatHelp::getDownloadAddress2(const std::string& voiceName) {
    if (!isVoiceName(voiceName)) return "";
    const size_t first = voiceName.find('-');
    const size_t second = voiceName.find('-', first + 1);
    // The whole-number division puts recordings started within the same 600 seconds into one
    // folder: 0-12-1700 gives 1700 / 600 = 2 and an address ending in /upload/2/0/.
    const int64_t time = Value(voiceName.substr(second + 1)).toInt(0);
    return DownLoadUrl() + std::to_string(time / 600) + "/" + voiceName.substr(0, first) + "/";
}

void ChatHelp::setDownloadAddress2(const std::string& voiceName) {
    const std::string address = getDownloadAddress2(voiceName);
    if (address.empty()) {
        engine::logError("ChatHelp: no download address for the voice name \"%s\"",
                         voiceName.c_str());
        return;
    }
    engine::NativeAudio::get().setDownloadAddress(address);
}

// Builds the same form of address from separate parts; the second argument has no effect on it.
void ChatHelp::setDownloadAddress(const std::string& first, const std::string&, int64_t time) {
    engine::NativeAudio::get().setDownloadAddress(DownLoadUrl() + std::to_string(time / 600) + "/" +
                                                  first + "/");
}

void ChatHelp::RecordTouched(const engine::WidgetPtr& button, TouchType type, int64_t channel,
                             const Value& target) {
    if (!button) return;
    auto& s = state();
    // Stored on every touch event before any check, so StopRecord passes on the channel and target
    // of the latest event.
    s.channel = channel;
    s.taken_obj = target;
    if (type == TouchType::BEGAN) {
        if (!ChatMgr::getInstance().canSpeak(channel)) return;
        // Rounding up makes the wait a full two seconds: 1.3 seconds after the last start counts
        // as 2 and is refused, 2.1 counts as 3 and passes.
        if (s.rec_sec && std::ceil(now() - *s.rec_sec) <= 2) {
            common::message("录音过于频繁，请两秒后再尝试");
            return;
        }
        // The order matters: StarRecord returns at once unless is_pressed is set, and
        // UpdatePressStatus can only mark a panel that is already open.
        OpenTipsPanel();
        s.is_pressed = true;
        StarRecord();
        UpdatePressStatus(true);
        // Drops the time limit left from an earlier press, which could otherwise end this
        // recording early. When the new limit fires while the finger is still down, StopRecord
        // sends the line and clears the name, so the release that follows sends nothing more.
        button->stopAllActions();
        auto stop = engine::Sequence::create({engine::DelayTime::create(kMaxRecord),
                                              engine::CallFunc::create([] { StopRecord(); })});
        stop->setTag(kRecordActionTag);
        button->runAction(stop);
        return;
    }
    if (type == TouchType::MOVED) {
        if (!s.is_pressed) return;
        // Sliding off the button by more than kMoveMargin only changes what the panel shows; the
        // recording goes on until the touch ends.
        const engine::Vec2 p = button->convertToNodeSpace(button->getTouchMovePosition());
        const engine::Size size = button->getContentSize();
        const bool outside = p.x < -kMoveMargin || p.x > size.width + kMoveMargin ||
                             p.y < -kMoveMargin || p.y > size.height + kMoveMargin;
        UpdatePressStatus(!outside);
        return;
    }
    // Only ENDED sends the recording; another closing event, such as a cancel, discards it. The
    // clean-up below runs in both cases, and is_pressed is cleared last because StopRecord still
    // needs it.
    if (s.is_pressed) {
        CloseTipsPanel();
        if (type == TouchType::ENDED) StopRecord();
    }
    services::GlobalTimeTicket::getInstance().remove(kStartDelay);
    engine::NativeAudio::get().stopRecord();
    common::AudioMgr::getInstance().resumeMusic();
    s.is_pressed = false;
}

void ChatHelp::StarRecord() {
    auto& s = state();
    if (!s.is_pressed) return;
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    const int64_t rid = role ? role->record()["rid"].toInt(0) : 0;
    const std::string srvId = role ? role->record()["srv_id"].toText() : std::string();
    s.rec_sec = now();
    // The name carries whole seconds: it travels in chat lines and must stay a plain name.
    const auto start = static_cast<int64_t>(std::floor(*s.rec_sec));
    setUploadAddress(srvId, rid, start);
    s.voice_name = makeVoiceName(rid, start);
    auto& tickets = services::GlobalTimeTicket::getInstance();
    tickets.remove(kStartDelay);
    const std::string file = formatFileName(s.voice_name);
    // The recorder starts after a short delay, and a release before then removes the ticket, so a
    // quick tap never starts it. The file name is captured by value, so a later press can't change
    // it.
    tickets.add(
        [file] {
            auto& bridge = engine::NativeAudio::get();
            bridge.stopRecord();
            bridge.startRecord(file);
        },
        framesTime(30), 1, kStartDelay);
    common::AudioMgr::getInstance().pauseMusic();
}

void ChatHelp::StopRecord() {
    auto& s = state();
    auto& tickets = services::GlobalTimeTicket::getInstance();
    tickets.remove(kStartDelay);
    // The recorder is stopped before uploadFile reads the file below.
    engine::NativeAudio::get().stopRecord();
    tickets.remove(kStopDelay);
    tickets.add([] { common::AudioMgr::getInstance().resumeMusic(); }, framesTime(30), 1,
                kStopDelay);
    // Reached from the release and from the time limit; an empty name means this press has already
    // been sent.
    if (s.voice_name.empty() || !s.is_pressed || !s.rec_sec) return;
    // Counted from the press and rounded up: 0.8 seconds gives 1 and is rejected, 1.2 gives 2 and
    // is sent as "@2".
    const auto seconds = static_cast<int64_t>(std::ceil(now() - *s.rec_sec));
    if (seconds <= 1) {
        common::message("录音时间小于1秒，录音失败");
        return;
    }
    const std::string name = s.voice_name;
    // The upload's result comes in a later frame, so insertVoiceMsg has registered the recording
    // before checkSendVoiceMsg can look for it.
    uploadFile(formatFileName(name), name);
    ChatCtrl::getInstance().insertVoiceMsg(name, name + "@" + std::to_string(seconds), s.channel,
                                           s.taken_obj);
    // Clearing the name keeps a second call from sending the line again; clearing the start time
    // lets the next press begin without the wait.
    s.voice_name.clear();
    s.rec_sec.reset();
}

void ChatHelp::OpenTipsPanel() {
    auto& s = state();
    // An open panel is kept, so repeated calls don't stack a second one on the top layer.
    if (s.tips) return;
    s.tips = VoiceRecordUI::create();
    s.tips->setAnchorPoint({0.5, 0.5});
    const auto& constants = common::GlobalConstants::getInstance();
    s.tips->setPosition({constants.SCREEN_WIDTH / 2.0, constants.SCREEN_HEIGHT / 2.0});
    services::ViewManager::getInstance().addToLayerByTag(s.tips, services::ViewMgrTag::TOP_TAG);
}

void ChatHelp::UpdatePressStatus(bool flag) {
    auto& s = state();
    s.IsPress = flag;
    if (s.tips) s.tips->setIsRecord(flag);
}

void ChatHelp::CloseTipsPanel() {
    auto& s = state();
    if (!s.tips) return;
    s.tips->removeFromParent();
    s.tips.reset();
}

bool ChatHelp::hasTipsPanel() {
    return state().tips != nullptr;
}

void ChatHelp::uploadFile(const std::string& fileName, const std::string& voiceName) {
    // The server names the sender by the ids of the query alone; it is the server's to check
    // that they match the connection's role.
    const std::string address = state().uploadAddress;
    const std::string bytes = common::voiceFile2String(fileName);
    // Holds its own copy of the file name because it runs after uploadFile has returned.
    const auto fail = [fileName](const char* why) {
        engine::logError("ChatHelp: voice upload of %s failed: %s", fileName.c_str(), why);
        services::GlobalEvent::getInstance().Fire(EventId::ON_VOICE_UPLOAD_RESULT,
                                                  {result(false, fileName)});
    };
    if (bytes.empty() || address.empty()) {
        // A later frame, as every upload ends.
        services::GlobalTimeTicket::getInstance().delayTimeTicket(0,
                                                                  [fail] { fail("no recording"); });
        return;
    }
    engine::HttpUpload what;
    what.fileName = fileName;
    what.bytes.assign(bytes.begin(), bytes.end());
    (void)voiceName;
    engine::HttpOptions options;
    options.timeout = 30;
    engine::HttpClient::getInstance().upload(
        address, what,
        [fileName, fail](const engine::HttpResponse& response) {
            if (!response.isSuccess()) {
                // A failed response without an error text is logged as "refused".
                fail(response.error.empty() ? "refused" : response.error.c_str());
                return;
            }
            services::GlobalEvent::getInstance().Fire(EventId::ON_VOICE_UPLOAD_RESULT,
                                                      {result(true, fileName)});
        },
        options);
}

}  // namespace game
