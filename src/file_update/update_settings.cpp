#include "file_update/update_settings.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace file_update {

namespace {

using json = nlohmann::json;

void wrongKind(const std::string& key, const char* wanted) {
    engine::logError("settings: '%s' is not %s; the value is ignored", key.c_str(), wanted);
}

void readText(const json& obj, const char* key, std::string& out, const std::string& where) {
    const auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_string()) return wrongKind(where + key, "a text");
    out = it->get<std::string>();
}

void readOptionalText(const json& obj, const char* key, std::optional<std::string>& out,
                      const std::string& where) {
    const auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_null()) {
        out.reset();
        return;
    }
    if (!it->is_string()) return wrongKind(where + key, "a text or null");
    out = it->get<std::string>();
}

void readBool(const json& obj, const char* key, bool& out, const std::string& where) {
    const auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_boolean()) return wrongKind(where + key, "true or false");
    out = it->get<bool>();
}

template <class Int>
void readInt(const json& obj, const char* key, Int& out, const std::string& where, int64_t lo,
             int64_t hi) {
    const auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number_integer()) return wrongKind(where + key, "a whole number");
    const auto v = it->get<int64_t>();
    if (v < lo || v > hi) {
        engine::logError("settings: '%s%s' = %lld is out of range; the value is ignored",
                         where.c_str(), key, static_cast<long long>(v));
        return;
    }
    out = static_cast<Int>(v);
}

const json* section(const json& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) {
        wrongKind(key, "an object");
        return nullptr;
    }
    return &*it;
}

void readSwitches(const json& s, common::EditionSwitches& w) {
    const std::string at = "switches.";
    constexpr int64_t kIntMax = std::numeric_limits<int>::max();
    readText(s, "PLATFORM", w.PLATFORM, at);
    readText(s, "PLATFORM_NAME", w.PLATFORM_NAME, at);
    readText(s, "INNER_PLATFORM", w.INNER_PLATFORM, at);
    readInt(s, "SCREEN_WIDTH", w.SCREEN_WIDTH, at, 1, 16384);
    readInt(s, "SCREEN_HEIGHT", w.SCREEN_HEIGHT, at, 1, 16384);
    readInt(s, "DEFAULT_FPS", w.DEFAULT_FPS, at, 1, 1000);
    readBool(s, "IS_USE_DOLLARS", w.IS_USE_DOLLARS, at);
    readBool(s, "IS_HTTPS", w.IS_HTTPS, at);
    readText(s, "APP_ROUTE", w.APP_ROUTE, at);
    readBool(s, "IS_TW", w.IS_TW, at);
    readBool(s, "IS_STABLE", w.IS_STABLE, at);
    readOptionalText(s, "USE_CDN", w.USE_CDN, at);
    readText(s, "CDN_URL_BASE", w.CDN_URL_BASE, at);
    readInt(s, "MAIN_VERSION", w.MAIN_VERSION, at, 0, kIntMax);
    readText(s, "LOGO_PNG", w.LOGO_PNG, at);
    readText(s, "FLASH_PNG", w.FLASH_PNG, at);
    readBool(s, "NO_JIHUOMA", w.NO_JIHUOMA, at);
    readText(s, "SHOWCODELABEL", w.SHOWCODELABEL, at);

    const json* preset = section(s, "preset");
    if (preset == nullptr) return;
    const std::string p = at + "preset.";
    std::string text;
    bool flag = false;
    if (preset->contains("GAME_NAME")) {
        readText(*preset, "GAME_NAME", text, p);
        w.preset.GAME_NAME = text;
    }
    if (preset->contains("MONEY_SYMBOL")) {
        readText(*preset, "MONEY_SYMBOL", text, p);
        w.preset.MONEY_SYMBOL = text;
    }
    if (preset->contains("DEBUG_MODE")) {
        readBool(*preset, "DEBUG_MODE", flag, p);
        w.preset.DEBUG_MODE = flag;
    }
    if (preset->contains("IS_SHENHE")) {
        readBool(*preset, "IS_SHENHE", flag, p);
        w.preset.IS_SHENHE = flag;
    }
}

}  // namespace

bool UpdateSettings::fromJson(const std::string& text, UpdateSettings& into, std::string& why) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "the settings are not JSON";
        return false;
    }
    if (!root.is_object()) {
        why = "the settings are not a JSON object";
        return false;
    }
    if (const json* s = section(root, "switches")) readSwitches(*s, into.switches);
    readInt(root, "NOW_VERSION", into.NOW_VERSION, "", 0, std::numeric_limits<int>::max());
    readBool(root, "is_game_restart", into.is_game_restart, "");
    if (const json* a = section(root, "addresses")) {
        readText(*a, "test_update", into.hosts.testUpdate, "addresses.");
        readText(*a, "content_network", into.hosts.contentNetwork, "addresses.");
        readText(*a, "udra_tw", into.hosts.udraTw, "addresses.");
        readText(*a, "udra", into.hosts.udra, "addresses.");
    }
    if (const auto it = root.find("game_server"); it != root.end()) {
        if (!it->is_string()) {
            wrongKind("game_server", "a text \"host:port\"");
        } else if (const std::string hp = it->get<std::string>(); hp.empty()) {
            into.gameServerHost.clear();
            into.gameServerPort = 0;
        } else if (!into.setGameServer(hp)) {
            engine::logError("settings: game_server '%s' is not \"host:port\"; ignored",
                             hp.c_str());
        }
    }
    readInt(root, "game_server_timeout_ms", into.gameServerTimeoutMs, "", 0,
            std::numeric_limits<int>::max());
    return true;
}

bool UpdateSettings::setGameServer(const std::string& hostAndPort) {
    const size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= hostAndPort.size()) return false;
    const std::string host = hostAndPort.substr(0, colon);
    const char* first = hostAndPort.data() + colon + 1;
    const char* last = hostAndPort.data() + hostAndPort.size();
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(first, last, port);
    if (ec != std::errc() || end != last || port == 0 || port > 65535) return false;
    gameServerHost = host;
    gameServerPort = static_cast<uint16_t>(port);
    return true;
}

}  // namespace file_update
