#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

// Global aids that reach the device and the developers: developer toasts, whole files in the
// writable directory, a form-less HTTP request answered as an event, the announcement shown
// once per patch, and small developer tools.

namespace common {

// ---- developer toasts and stubs

// "[DEBUG]<text>" as a stack toast on the test server or the Windows build; elsewhere nothing.
void debugMessage(const std::string& text);
inline void payListReport(const engine::Value& = {}, const engine::Value& = {}) {}
inline void freeAllCtrl() {}

// ---- files (raw bytes, relative to the writable path)

// The whole file, "" when it does not exist. A name that would leave the writable directory is
// refused (logged, ""); an existing file that cannot be read raises an error.
std::string file2String(const std::string& name);
// Replaces the file (folders made as needed). A name that would leave the writable directory
// is refused (logged, false); a file that cannot be written raises an error.
bool string2File(const std::string& bytes, const std::string& name);

// Voice recordings live under "voice/". Their names arrive in other players' chat lines, so
// only plain names become a path: anything else is refused with a logged error.
inline constexpr const char* kVoiceFolder = "voice/";
std::optional<std::string> voiceFilePath(std::string_view voiceName);
std::string voiceFile2String(std::string_view voiceName);
bool string2VoiceFile(const std::string& bytes, std::string_view voiceName);

// ---- HTTP

// POSTs an empty body to the url asking for JSON; the answer fires `eventName` on a later frame
// with the body (Unicode escapes turned into UTF-8) as its one argument, or with no argument
// for an empty answer, an HTML page, a failure or a status outside 200 to 206. Nothing without
// an event name.
void getDataFromHttp(const std::string& url, const std::string& eventName);
// "\uXXXX" escapes (surrogate pairs joined) as UTF-8; everything else, malformed escapes
// included, stays as it is.
std::string unicode2utf8(std::string_view text);

// ---- announcement

inline constexpr const char* kNoticeVersionKey = "popUp_notice_version";
inline constexpr double kNoticeDelay = 5;
// Whether the announcement is due: the installed patch ("local_version") differs from the one
// it last showed for. Then the patch is stored, the store flushed, and 5 s later the
// announcement opens ("NoticeManager.show" with true).
bool PopUpVersionNoticePanel();

// ---- developer aids

// Traces the calls of a global table's methods: the global is replaced by a copy whose methods
// first hand "[<class>:<method> <n>] args:" (n counts that method's calls) and the arguments to
// the printer, or to the log without one. A missing global and a second trace are logged.
using TracePrinter =
    std::function<void(const std::string& header, const std::vector<engine::Value>& args)>;
void debugClass(const std::string& className, TracePrinter printer = {});
bool isClassTraced(const std::string& className);

// Freezes the game for inspection: every named timer goes and the scene's per-frame update
// stops ("SceneModel.stopUpdate").
void startHoop();

// A simulated tap at a design point. Returns the console command it stands for,
// "tap <x'> <h - y'>" in SIZE_BASE pixels from the top-left corner.
std::string touchPoint(double x = 0, double y = 0);

// The keys sorted: numbers ascending, then texts ascending.
std::vector<engine::Key> getOrderPosList(const engine::Value& table);
// Visits the keys in that order, going down into tables, and calls fn(value, key) for every
// other value. A table met again on the way down is skipped (logged).
void foreachFun(const engine::Value& table,
                const std::function<void(const engine::Value& value, const engine::Key& key)>& fn);

}  // namespace common
