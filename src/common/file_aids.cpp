/*
 * Reads and writes whole files under the writable directory, turns an HTTP answer into a global
 * event, opens the announcement after a patch change and offers tools for tracing, freezing and
 * tapping. File names, voice names included, pass through writablePathFor before a file is opened.
 * A refused name comes back as an empty or false result, while a file that will not open goes to
 * base::error. The HTTP answer and the announcement arrive after the starting call has returned.
 * Table walks take their keys from getOrderPosList, so their order is repeatable.
 */
#include "common/file_aids.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "base/base_class.h"
#include "base/error.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/resource_names.h"
#include "common/toasts.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/user_default.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace common {

using engine::Key;
using engine::Value;

namespace {

using module_helpers::consts;

// The full path of a name in the writable directory, or nothing (logged) when the name would
// lead out of it.
std::optional<std::string> writablePathFor(const std::string& name, const char* what) {
    const std::string base = engine::FileUtils::getInstance().getWritablePath();
    // An empty name is turned away first, since base plus nothing would be the directory itself.
    if (name.empty() || !engine::FileUtils::isPathInside(base, name)) {
        engine::logError("%s: refused the file name '%s' (outside the writable path)", what,
                         name.c_str());
        return std::nullopt;
    }
    // Joined without a separator, so base has to bring its own trailing one: "/data/" and
    // "voice/a" give "/data/voice/a".
    return base + name;
}

// Both cases count, so 'b' and 'B' give 11. Callers must test for the -1 of a non-digit before
// using the result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits after "\u" at pos, or nothing.
std::optional<char32_t> escapeAt(std::string_view text, size_t pos) {
    // The length test comes first because the reads after it are unguarded. It also covers a pos
    // at the end of the text, which lets unicode2utf8 probe for a second escape there.
    if (pos + 6 > text.size() || text[pos] != '\\' || text[pos + 1] != 'u') return std::nullopt;
    char32_t v = 0;
    for (size_t i = pos + 2; i < pos + 6; ++i) {
        const int h = hexValue(text[i]);
        if (h < 0) return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "00e9" runs 0, 0, 14, 14 * 16 + 9 =
        // 233. Four digits reach at most 0xFFFF, so larger code points need a pair.
        v = v * 16 + static_cast<char32_t>(h);
    }
    return v;
}

// Traced globals and the call counts of their methods (__debug_class__).
std::map<std::string, std::shared_ptr<std::map<std::string, int64_t>>>& tracedClasses() {
    // Nothing here takes an entry out, so a class once traced counts as traced for the rest of the
    // run.
    static std::map<std::string, std::shared_ptr<std::map<std::string, int64_t>>> traced;
    return traced;
}

// At most 14 significant digits and no trailing zeros: 640.0 becomes "640", 12.5 stays "12.5".
std::string formatNumber(double v) {
    return engine::formatText("%.14g", v);
}

// `path` holds the tables from the root down to this one, so a table that holds one of them
// is not walked into again.
void visitTable(const Value& table,
                const std::function<void(const Value& value, const Key& key)>& fn,
                std::vector<Value>& path) {
    path.push_back(table);
    // The keys are gathered before fn first runs, so the loop does not iterate over the table
    // itself while fn is at work. Each value is read when its turn comes.
    for (const Key& key : getOrderPosList(table)) {
        const Value& v = table.get(key);
        if (!v.isTable()) {
            fn(v, key);
            continue;
        }
        // With A holding B and B holding A, the path is A, B when A turns up again, and it is
        // skipped. A table held by two siblings is not a cycle and is visited under both.
        const bool cyclic =
            std::any_of(path.begin(), path.end(), [&](const Value& up) { return up.sameTable(v); });
        if (cyclic) {
            engine::logError("foreachFun: skipped a table that holds itself (key %s)",
                             key.toString().c_str());
            continue;
        }
        visitTable(v, fn, path);
    }
    // Without this a table met again under a later sibling would be taken for a cycle.
    path.pop_back();
}

}  // namespace

// ---------------------------------------------------------------- developer toasts

void debugMessage(const std::string& text) {
    if (consts().IS_TEST_SERVER || consts().IS_WINDOW) message("[DEBUG]" + text);
}

// ---------------------------------------------------------------- files

std::string file2String(const std::string& name) {
    const auto path = writablePathFor(name, "file2String");
    if (!path) return {};
    std::error_code ec;
    // The error_code overload does not throw, so a missing file, a directory and a failed lookup
    // all end as "", which the caller cannot tell from an empty file.
    if (!std::filesystem::is_regular_file(*path, ec)) return {};
    // Binary mode keeps Windows from translating line ends, and the stream buffer iterators below
    // do not skip whitespace, so the bytes arrive as stored.
    std::ifstream in(*path, std::ios::binary);
    if (!in) base::error("file2String: can not open %s", path->c_str());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool string2File(const std::string& bytes, const std::string& name) {
    const auto path = writablePathFor(name, "string2File");
    if (!path) return false;
    if (!engine::FileUtils::getInstance().writeStringToFile(bytes, *path)) {
        base::error("string2File: can not open %s for writing", path->c_str());
    }
    return true;
}

std::optional<std::string> voiceFilePath(std::string_view voiceName) {
    const auto name = checkOutsideResourceName(voiceName, "voice file");
    if (!name) return std::nullopt;
    // Still a relative path: file2String and string2File check it once more against the writable
    // directory.
    return std::string(kVoiceFolder) + *name;
}

std::string voiceFile2String(std::string_view voiceName) {
    const auto path = voiceFilePath(voiceName);
    return path ? file2String(*path) : std::string();
}

bool string2VoiceFile(const std::string& bytes, std::string_view voiceName) {
    const auto path = voiceFilePath(voiceName);
    return path && string2File(bytes, *path);
}

// ---------------------------------------------------------------- HTTP

std::string unicode2utf8(std::string_view text) {
    std::string out;
    // UTF-8 needs at most three bytes for a six-character escape and four for a twelve-character
    // pair, so the input's length is room enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto cp = escapeAt(text, i);
        if (!cp) {
            out += text[i++];
            continue;
        }
        char32_t code = *cp;
        size_t used = 6;
        if (code >= 0xD800 && code <= 0xDBFF) {
            const auto low = escapeAt(text, i + 6);
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                used = 12;
            }
        }
        out += engine::encodeUtf8(code);
        i += used;
    }
    return out;
}

void getDataFromHttp(const std::string& url, const std::string& eventName) {
    if (eventName.empty()) return;
    engine::HttpOptions options;
    options.headers = {"Accept: application/json"};
    // The callback runs after this function has returned, so it holds eventName by value; a
    // reference would dangle.
    engine::HttpClient::getInstance().post(
        url, "",
        [eventName](const engine::HttpResponse& r) {
            auto& events = services::GlobalEvent::getInstance();
            if (r.isSuccess()) {
                engine::logInfo("Http Status Code:%ld", r.status);
                // A success status can still bring a page instead of data, so the body is looked
                // at before it is passed on.
                if (r.body.empty() || r.body.find("DOCTYPE html") != std::string::npos) {
                    events.Fire(eventName);
                } else {
                    events.Fire(eventName, {Value(unicode2utf8(r.body))});
                }
                return;
            }
            events.Fire(eventName);
            engine::logInfo("xhr.readyState is: 4");
            engine::logInfo("xhr.status is: %ld", r.status);
        },
        options);
}

// ---------------------------------------------------------------- announcement

bool PopUpVersionNoticePanel() {
    auto& store = engine::UserDefault::getInstance();
    const int installed = store.getIntegerForKey("local_version", 0);
    const int shown = store.getIntegerForKey(kNoticeVersionKey, 0);
    // Both keys default to 0, so a store with neither opens nothing. The test is plain inequality:
    // 12 installed after 11 shown opens the announcement, and so does 11 after 12.
    if (installed == shown) return false;
    // Stored before the panel opens, so a second call during the delay finds equal numbers and
    // returns false.
    store.setIntegerForKey(kNoticeVersionKey, installed);
    store.flush();
    services::GlobalTimeTicket::getInstance().delayTimeTicket(
        kNoticeDelay, [] { base::FeatureLinks::call("NoticeManager.show", {Value(true)}); });
    return true;
}

// ---------------------------------------------------------------- developer aids

bool isClassTraced(const std::string& className) {
    return tracedClasses().contains(className);
}

void debugClass(const std::string& className, TracePrinter printer) {
    auto& loader = base::LazyLoader::getInstance();
    const Value global = loader.getGlobal(className);
    if (global.isNil()) {
        engine::logInfo("Class [%s] is not exist!", className.c_str());
        return;
    }
    // Tracing the proxy again would wrap its wrappers and report each call twice.
    if (isClassTraced(className)) {
        engine::logInfo("Class [%s] is in debug!", className.c_str());
        return;
    }
    if (!global.isTable()) {
        // Class objects of the object model do not list their members.
        engine::logError("debugClass: [%s] is not a table of methods", className.c_str());
        return;
    }
    // Shared by the registry and the wrapped methods, so one set of counts serves them all and
    // outlives this call.
    auto counters = std::make_shared<std::map<std::string, int64_t>>();
    tracedClasses().emplace(className, counters);

    const Value copy = global.deepCopy();
    const Value proxy = Value::table();
    copy.forEach([&](const Key& key, const Value& v) {
        const auto method = base::methodOf(v);
        if (!method) {
            proxy.set(key, v);
            return;
        }
        const std::string name = key.toString();
        proxy.set(key, base::methodValue([className, name, method, counters, printer](
                                             base::Instance& self, const base::Args& args) {
                      // Counted and printed before the method runs, so a nested call to the same
                      // method gets the higher number although it returns first. The first call of
                      // show on Shop is headed "[Shop:show 1] args:".
                      const int64_t n = ++(*counters)[name];
                      const std::string header =
                          engine::formatText("[%s:%s %lld] args:", className.c_str(), name.c_str(),
                                             static_cast<long long>(n));
                      if (printer) {
                          printer(header, args);
                      } else {
                          std::string line = header;
                          for (const Value& a : args) {
                              line += " ";
                              line += a.debugString();
                          }
                          engine::logInfo("%s", line.c_str());
                      }
                      return (*method)(self, args);
                  }));
    });
    // Put in place once the proxy is filled, so a lookup does not meet a half-built table. Code
    // that kept the earlier table goes on calling the untraced methods.
    loader.defineGlobal(className, proxy);
}

void startHoop() {
    services::GlobalTimeTicket::getInstance().removeAll();
    base::FeatureLinks::call("SceneModel.stopUpdate");
    // A compiled client has no script call hook to install.
    engine::logInfo("startHoop: timers removed, scene update stopped");
}

std::string touchPoint(double x, double y) {
    const GlobalConstants& c = consts();
    const double visible = c.VISIBLE_WIDTH > 0 ? c.VISIBLE_WIDTH : c.SCREEN_WIDTH;
    const double height = c.SCREEN_HEIGHT > 0 ? c.SCREEN_HEIGHT : 1;
    // The visible band is centred on the screen, so half the hidden width comes off first. With a
    // screen of 1600 x 720, 1280 visible and SIZE_BASE 640 x 360, the point (480, 180) gives px =
    // 320 / 1280 * 640 = 160 and py = 90, hence "tap 160 270".
    const double px = (x - (c.SCREEN_WIDTH - c.VISIBLE_WIDTH) / 2) / visible * c.SIZE_BASE.width;
    const double py = y / height * c.SIZE_BASE.height;
    const std::string command =
        "tap " + formatNumber(px) + " " + formatNumber(c.SIZE_BASE.height - py);
    // The console maps the device point back to this design point.
    engine::EventDispatcher::getInstance().tap({x, y});
    return command;
}

std::vector<Key> getOrderPosList(const Value& table) {
    std::vector<Key> numbers;
    std::vector<Key> texts;
    if (!table.isTable()) return {};
    // Integer and text keys are kept apart because each sort reads its own kind: 3, "b", 1, "a"
    // ends as 1, 3, "a", "b".
    table.forEach([&](const Key& k, const Value&) { (k.isInt() ? numbers : texts).push_back(k); });
    std::sort(numbers.begin(), numbers.end(),
              [](const Key& a, const Key& b) { return a.asInt() < b.asInt(); });
    std::sort(texts.begin(), texts.end(),
              [](const Key& a, const Key& b) { return a.asText() < b.asText(); });
    numbers.insert(numbers.end(), std::make_move_iterator(texts.begin()),
                   std::make_move_iterator(texts.end()));
    return numbers;
}

void foreachFun(const Value& table,
                const std::function<void(const Value& value, const Key& key)>& fn) {
    // Calling an empty std::function would throw, so it is turned away before the walk.
    if (!table.isTable() || !fn) return;
    std::vector<Value> path;
    visitTable(table, fn, path);
}

}  // namespace common
