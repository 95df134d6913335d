#include "file_update/url_config.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/version_number.h"

namespace file_update {

namespace {

using json = nlohmann::json;

std::optional<std::string> optionalText(const json& obj, const char* key, const std::string& at) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        engine::logError("url config: %s.%s is not a text; ignored", at.c_str(), key);
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<int64_t> optionalInt(const json& obj, const char* key, const std::string& at) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        if (const auto n = engine::parseVersionNumber(it->get<std::string>())) return n;
    }
    engine::logError("url config: %s.%s is not a whole number; ignored", at.c_str(), key);
    return std::nullopt;
}

AddressRecord readRecord(const json& r, const std::string& at) {
    AddressRecord rec;
    rec.update = optionalText(r, "update", at).value_or("");
    rec.voice = optionalText(r, "voice", at).value_or("");
    rec.register_ = optionalText(r, "register", at).value_or("");
    if (const auto it = r.find("is_shenhe"); it != r.end() && !it->is_null()) {
        if (it->is_boolean())
            rec.is_shenhe = it->get<bool>();
        else
            engine::logError("url config: %s.is_shenhe is not true or false; taken as false",
                             at.c_str());
    }
    rec.shenhe_sign = optionalText(r, "shenhe_sign", at);
    rec.full_ver = optionalInt(r, "full_ver", at);
    return rec;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<UrlConfig> UrlConfig::parse(const std::string& text, std::string& why) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "the document is not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "the document is not a JSON object";
        return std::nullopt;
    }
    const auto all = root.find("URL_PATH_ALL");
    if (all == root.end()) {
        why = "the document has no URL_PATH_ALL";
        return std::nullopt;
    }
    if (!all->is_object()) {
        why = "URL_PATH_ALL is not an object of address records";
        return std::nullopt;
    }

    UrlConfig cfg;
    for (const auto& [name, record] : all->items()) {
        const std::string at = "URL_PATH_ALL." + name;
        if (!record.is_object()) {
            engine::logError("url config: %s is not an address record; ignored", at.c_str());
            continue;
        }
        cfg.records_[name] = readRecord(record, at);
    }

    if (const auto vp = root.find("VerPath"); vp != root.end() && !vp->is_null()) {
        if (!vp->is_object()) {
            engine::logError("url config: VerPath is not an object; ignored");
        } else {
            for (const auto& [patch, entry] : vp->items()) {
                const std::string at = "VerPath." + patch;
                if (!entry.is_object()) {
                    engine::logError("url config: %s is not a record; ignored", at.c_str());
                    continue;
                }
                VerPathEntry e;
                e.name = optionalText(entry, "name", at).value_or("");
                if (e.name.empty()) {
                    engine::logError("url config: %s has no name; ignored", at.c_str());
                    continue;
                }
                e.size = optionalInt(entry, "size", at);
                if (e.size && *e.size < 0) {
                    engine::logError("url config: %s.size is negative; ignored", at.c_str());
                    e.size.reset();
                }
                e.sha256 = optionalText(entry, "sha256", at).value_or("");
                cfg.verPath_[patch] = std::move(e);
            }
        }
    }

    cfg.cdnPathBase_ = optionalText(root, "CDN_PATH_BASE", "document");
    if (cfg.cdnPathBase_ && cfg.cdnPathBase_->empty()) cfg.cdnPathBase_.reset();

    if (const auto max = root.find("UPDATE_VERSION_MAX"); max != root.end() && !max->is_null()) {
        // Kept as text: one that is not a number stops the stage with its message.
        cfg.updateVersionMax_ = max->is_string() ? max->get<std::string>() : max->dump();
    }
    return cfg;
}

const AddressRecord* UrlConfig::choose(bool stable, const std::string& edition) const {
    const auto it = records_.find(stable ? std::string("stable") : edition);
    return it == records_.end() ? nullptr : &it->second;
}

const VerPathEntry* UrlConfig::verPath(const std::string& patchName) const {
    const auto it = verPath_.find(patchName);
    return it == verPath_.end() ? nullptr : &it->second;
}

bool UrlConfig::isLocal(const std::string& address) {
    const size_t scheme = address.find("://");
    return scheme == std::string::npos || lower(address.substr(0, scheme)) == "file";
}

std::string UrlConfig::localAddressIn(const AddressRecord& record) const {
    for (const std::string* a : {&record.update, &record.voice}) {
        if (!a->empty() && isLocal(*a)) return *a;
    }
    if (cdnPathBase_ && isLocal(*cdnPathBase_)) return *cdnPathBase_;
    return {};
}

std::string UrlConfig::requestUrl(const std::string& address) {
    if (const size_t scheme = address.find("://"); scheme != std::string::npos) {
        const std::string s = lower(address.substr(0, scheme));
        if (s == "http" || s == "https" || s == "file") return address;
        engine::logError("update: the address %s has a scheme the client does not fetch",
                         address.c_str());
        return {};
    }
    if (address.empty()) return {};
    const std::filesystem::path path(address);
    for (const auto& part : path)
        if (part == "..") {
            engine::logError("update: the local address %s climbs out of its folder",
                             address.c_str());
            return {};
        }
    std::error_code ec;
    const std::filesystem::path full =
        path.is_absolute() ? path : std::filesystem::current_path(ec) / path;
    if (ec) {
        engine::logError("update: no current folder for the local address %s", address.c_str());
        return {};
    }
    return "file://" + full.lexically_normal().generic_string();
}

}  // namespace file_update
