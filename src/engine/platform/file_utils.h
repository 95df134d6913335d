#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// File access for the whole client. Relative names are looked up in the writable path first
// (patched files win), then in the search paths in order. Relative names never climb out of
// the folder they are resolved against.
class FileUtils {
  public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Ends with '/'. The folder is created on first request. Default: chooseWritablePath of
    // $KESTRAVA_WRITABLE_PATH, $HOME, the user's home in the user database and
    // $XDG_RUNTIME_DIR; "" (logged) when none of them gives a folder of the user's own.
    std::string getWritablePath();
    // An empty path returns to the default.
    void setWritablePath(const std::string& path);

    struct WritableSources {
        std::string envPath;     // KESTRAVA_WRITABLE_PATH
        std::string home;        // HOME
        std::string userHome;    // the home folder of the user database
        std::string runtimeDir;  // XDG_RUNTIME_DIR
    };
    // The first that serves: `envPath` as given; "<home>/.local/share/kestrava"; the same below
    // `userHome` when that folder belongs to the user; "<runtimeDir>/kestrava" when that folder
    // belongs to the user and is shut to everyone else. "" when none does: never a fixed folder
    // in the shared temporary folder, which another local user could have made first.
    static std::string chooseWritablePath(const WritableSources& sources);

    // Relative search paths are taken relative to the current folder; each ends with '/'.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute name: itself when it exists. Relative name: the first base holding it.
    // "" when nothing holds it or the name would escape its base (logged).
    // What a name resolves to, found or not, is kept until the search paths or the writable path
    // change, a file is written or removed through this class, a patch is installed
    // (purgeCachedEntries) or the director is reset: files that appear by other ways are seen
    // after one of these.
    std::string fullPathForFilename(const std::string& name);
    void purgeCachedEntries() { forgetResolved(); }

    // A path a caller works out from look-ups of this class (an image of a kind, say), kept
    // under the caller's `key` beside the look-ups and forgotten with them. `work` gives it.
    template <class Work>
    std::string derivedPath(const std::string& key, Work&& work) {
        if (const auto it = derived_.find(key); it != derived_.end()) return it->second;
        const uint64_t before = generation_;
        std::string path = work();
        if (generation_ == before) derived_.emplace(key, path);  // else worked out on old files
        return path;
    }

    // Counts the times the look-ups started afresh: what a caller keeps of them is stale once
    // this changes.
    uint64_t lookupGeneration() const { return generation_; }

    bool isFileExist(const std::string& name);
    bool isDirectoryExist(const std::string& name);

    // Relative paths below are taken relative to the writable path and refused (logged, false)
    // when they would escape it; absolute paths are used as they are.
    bool createDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    bool removeDirectory(const std::string& path);

    // Looked up like fullPathForFilename; empty with a logged error when it cannot be read.
    std::string getStringFromFile(const std::string& name);
    std::vector<uint8_t> getDataFromFile(const std::string& name);

    // Written to a temporary file beside the target and renamed into place, so a failed write
    // never leaves a partial file. Missing parent folders are created.
    bool writeStringToFile(const std::string& data, const std::string& path);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path);

    // True when `relative` names something inside `base`: not absolute (no leading '/' or '\\',
    // no drive letter), no NUL byte, and no ".." climbing above the start, with '\\' counted
    // as a separator.
    static bool isPathInside(const std::string& base, const std::string& relative);

  private:
    FileUtils();

    // Lexically normalised relative name, or "" (logged) when it is empty or escapes.
    static std::string normaliseRelative(const std::string& name, const char* what);
    // Target of a write or removal, or "" when refused.
    std::string resolveForWrite(const std::string& path, const char* what);
    bool writeBytes(const char* bytes, size_t size, const std::string& path);
    bool readFile(const std::string& name, std::string& out);

    std::string writablePath_;
    bool writableReady_ = false;
    // A name as resolved: its full path ("" when nothing holds it) and whether that is a file.
    struct Resolved {
        std::string full;
        bool file = false;
    };
    const Resolved& resolve(const std::string& name);

    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, Resolved> cache_;
    std::unordered_map<std::string, std::string> derived_;
    uint64_t generation_ = 0;  // counts the times the look-ups started afresh
    void forgetResolved() {
        cache_.clear();
        derived_.clear();
        ++generation_;
    }
};

}  // namespace engine
