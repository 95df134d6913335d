#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace file_update {

// One edition's addresses in the url-config document.
struct AddressRecord {
    std::string update;     // base of the version file and the packages
    std::string voice;      // base of voice uploads and downloads
    std::string register_;  // the edition's registration address
    bool is_shenhe = false;
    std::optional<std::string> shenhe_sign;
    // The patch whose package carries the edition name.
    std::optional<int64_t> full_ver;
};

// A package of the content network.
struct VerPathEntry {
    std::string name;             // file name without ".zip"
    std::optional<int64_t> size;  // bytes
    std::string sha256;           // hex; empty: not checked
};

// The url-config document: a JSON object, parsed and checked, never run.
//   URL_PATH_ALL        { edition name: address record, ... } (required)
//   VerPath             { patch name: { "name", "size", "sha256" }, ... }
//   CDN_PATH_BASE       address prefix of the VerPath packages
//   UPDATE_VERSION_MAX  target patch number that replaces the version file
class UrlConfig {
  public:
    // Nothing, with the reason, for a text that is no such document. Entries of the wrong kind
    // inside the optional parts are logged and dropped.
    static std::optional<UrlConfig> parse(const std::string& text, std::string& why);

    // The record under "stable" when stable is set, else under the edition name.
    const AddressRecord* choose(bool stable, const std::string& edition) const;

    const std::map<std::string, AddressRecord>& records() const { return records_; }
    const VerPathEntry* verPath(const std::string& patchName) const;
    const std::map<std::string, VerPathEntry>& verPathEntries() const { return verPath_; }
    const std::optional<std::string>& cdnPathBase() const { return cdnPathBase_; }
    // The target as text ("" when the document gives none): a number in the document, or the
    // text it holds, which the version check then finds to be no number.
    const std::optional<std::string>& updateVersionMax() const { return updateVersionMax_; }

    // Turns an address of the settings or the document into one to fetch: http(s) and file
    // addresses stay; a plain path is a local folder, taken relative to the current folder
    // (file://<absolute path>). Empty (logged) for a path that climbs with "..".
    static std::string requestUrl(const std::string& address);
    // A local folder or a file address.
    static bool isLocal(const std::string& address);
    // The first address of the chosen record or the packages that is local, or "": a document
    // fetched from a server may not send the client to the device's own files.
    std::string localAddressIn(const AddressRecord& record) const;

  private:
    std::map<std::string, AddressRecord> records_;
    std::map<std::string, VerPathEntry> verPath_;
    std::optional<std::string> cdnPathBase_;
    std::optional<std::string> updateVersionMax_;
};

}  // namespace file_update
