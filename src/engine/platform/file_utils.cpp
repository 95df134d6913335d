/*
 * Finds, reads, writes and removes files for the engine. A relative name is first checked not to
 * climb out of its base; reads then try the writable folder before the search paths in their
 * order, while writes go only below the writable folder. Absolute names are used as given. Lookup
 * results are cached by name, misses included, so methods that change files or paths call
 * forgetResolved. The writable folder is chosen and created when first needed.
 */
#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Absolute form, lexically normalised, always ending with '/'.
std::string asFolder(const std::string& path) {
    // The closing '/' lets callers append a name directly, and one spelling per folder lets
    // addSearchPath spot duplicates: with /app as the current folder, "data/../assets" and
    // "assets/" both give "/app/assets/". If no absolute form can be had, the path is normalised
    // as given.
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    std::string out = p.lexically_normal().generic_string();
    if (out.empty() || out.back() != '/') out.push_back('/');
    return out;
}

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, so unset and empty look the same to callers.
    return value ? value : "";
}

std::string userDatabaseHome() {
    std::vector<char> buf(16384);
    passwd entry = {};
    passwd* found = nullptr;
    // A zero result with found still null means the user has no entry. pw_dir points into buf, so
    // it has to be copied into the returned string before buf goes away.
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

// A folder (not a link to one) that belongs to this user, and when `privateOnly` is set, that
// nobody else may enter.
bool isOwnFolder(const std::string& path, bool privateOnly) {
    struct stat st = {};
    // lstat looks at the link itself, so a link to a folder fails the S_ISDIR test.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != ::getuid()) return false;
    // 077 covers all group and other bits: mode 0700 passes, 0750 does not.
    return !privateOnly || (st.st_mode & 077) == 0;
}

std::string defaultWritablePath() {
    FileUtils::WritableSources s;
    s.envPath = fromEnvironment("KESTRAVA_WRITABLE_PATH");
    s.home = fromEnvironment("HOME");
    // The fallbacks are looked up only when both variables are empty, since chooseWritablePath
    // would not get as far as them otherwise.
    if (s.envPath.empty() && s.home.empty()) {
        s.userHome = userDatabaseHome();
        s.runtimeDir = fromEnvironment("XDG_RUNTIME_DIR");
    }
    const std::string chosen = FileUtils::chooseWritablePath(s);
    if (chosen.empty())
        logError(
            "no HOME, no home folder of the user's own and no private XDG_RUNTIME_DIR: there is "
            "no writable path; name one");
    else if (s.envPath.empty() && s.home.empty())
        logWarning("no HOME set; the writable path is %s", chosen.c_str());
    return chosen;
}

// Walks the parts of a relative name, split at '/' and '\\', and fails as soon as ".." climbs
// above the start.
bool staysBelowStart(std::string_view rel) {
    // Depth counts the folders entered so far. "a/../b" goes 1, 0, 1 and passes; "a/../../b" goes
    // 1, 0, -1 and fails, even though a later part goes down again.
    int depth = 0;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = start;
        while (end < rel.size() && rel[end] != '/' && rel[end] != '\\') {
            ++end;
        }
        const std::string_view part = rel.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

// Wider than fs::path::is_absolute on POSIX: a leading '\\' and a drive letter such as "C:" count
// as well, so those names are refused as relative ones.
bool looksAbsolute(std::string_view name) {
    if (name.empty()) return false;
    if (name[0] == '/' || name[0] == '\\') return true;
    const bool letter = (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z');
    return name.size() >= 2 && letter && name[1] == ':';
}

// A std::string can hold a NUL, but C file calls stop at it, so the name checked and the name
// opened would differ.
bool hasNul(const std::string& s) {
    return s.find('\0') != std::string::npos;
}

// Closes a descriptor on every way out.
class FdGuard {
  public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        // Negative after close() and when opening failed; there is nothing to close then.
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same descriptor twice.
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    // Closes now so the caller sees the result.
    bool close() {
        const int fd = fd_;
        // Cleared whatever the result, so the destructor does not close the number again after the
        // system may have given it to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// write may take only part of the bytes, so the loop moves on by what was taken, and it retries
// when a signal interrupts. On failure errno is left for the caller to report.
bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    // A reset starts from the files as they are.
    Director::getInstance().addResetHook("FileUtils", [this] { forgetResolved(); });
    std::error_code ec;
    const fs::path assets = fs::current_path(ec) / "assets";
    // ec is tested first because a failed current_path leaves just "assets", which is not the
    // folder meant. Without such a folder the search paths start out empty.
    if (!ec && fs::is_directory(assets, ec)) searchPaths_.push_back(asFolder(assets.string()));
}

// The first source that qualifies wins. The environment path is used as the folder itself, the
// others get a subfolder. The last two count only if the folder belongs to this user, and the
// runtime folder must also be closed to everyone else.
std::string FileUtils::chooseWritablePath(const WritableSources& s) {
    if (!s.envPath.empty()) return asFolder(s.envPath);
    if (!s.home.empty()) return asFolder(s.home + "/.local/share/kestrava");
    if (isOwnFolder(s.userHome, false)) return asFolder(s.userHome + "/.local/share/kestrava");
    if (isOwnFolder(s.runtimeDir, true)) return asFolder(s.runtimeDir + "/kestrava");
    return {};
}

// The choice is kept once made, but creating the folder is tried again on each call until it
// succeeds, as only then is writableReady_ set. The path is returned even when creation failed.
// With no usable source the result is empty and the next call chooses again.
std::string FileUtils::getWritablePath() {
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    if (writablePath_.empty()) return {};
    if (!writableReady_) {
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
        if (ec || !fs::is_directory(writablePath_, ec)) {
            logError("cannot create writable path %s: %s", writablePath_.c_str(),
                     ec.message().c_str());
        } else {
            writableReady_ = true;
        }
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path drops the choice, so the next getWritablePath goes back to the default.
    writablePath_ = path.empty() ? std::string() : asFolder(path);
    writableReady_ = false;
    forgetResolved();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths)
        addSearchPath(p);
    // Needed for an empty list, where addSearchPath never runs but the old folders are gone all
    // the same.
    forgetResolved();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (path.empty() || hasNul(path)) return;
    const std::string folder = asFolder(path);
    // A folder already listed keeps its place, even when front is asked for.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), folder);
    } else {
        searchPaths_.push_back(folder);
    }
    forgetResolved();
}

// Works on the names alone and does not look at the disk, so neither base nor file has to exist.
bool FileUtils::isPathInside(const std::string& base, const std::string& relative) {
    if (relative.empty() || hasNul(relative) || looksAbsolute(relative)) return false;
    // A climb hidden behind '\\' counts too: the name may be read where it separates.
    if (!staysBelowStart(relative)) return false;
    const fs::path root = fs::path(base.empty() ? "." : base).lexically_normal();
    // With base "data", "a/../b.txt" joins to "data/b.txt" and comes back as "b.txt". A result
    // outside the base would begin with "..", and an empty one means the two cannot be related.
    const fs::path inside = (root / relative).lexically_normal().lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
}

// Returns the cleaned name, "a/./b/../c.png" becoming "a/c.png", or an empty string once the
// refusal is logged. The text in what is the verb for that message.
std::string FileUtils::normaliseRelative(const std::string& name, const char* what) {
    if (!isPathInside(".", name)) {
        logError("refused to %s '%s': path leaves its base folder", what, name.c_str());
        return {};
    }
    std::string rel = fs::path(name).lexically_normal().generic_string();
    // "a/.." passes the check above, as it never climbs past the start, but it normalises to "."
    // and so names the base itself.
    if (rel.empty() || rel == "." || rel == "./") {
        logError("refused to %s '%s': names no file", what, name.c_str());
        return {};
    }
    return rel;
}

// The reference leads into cache_, so callers take the field they need at once. Misses and
// refusals are stored too, which means a refused name is logged once and not on every lookup.
const FileUtils::Resolved& FileUtils::resolve(const std::string& name) {
    if (const auto it = cache_.find(name); it != cache_.end()) return it->second;
    Resolved found;
    // Anything that exists under the candidate counts as found, a folder included, and ends the
    // search; found.file tells whether it is a regular file.
    const auto at = [&](const std::string& candidate) {
        std::error_code ec;
        const fs::file_status st = fs::status(candidate, ec);
        if (ec || !fs::exists(st)) return false;
        found.full = candidate;
        found.file = fs::is_regular_file(st);
        return true;
    };
    if (name.empty()) return cache_[name] = found;
    if (hasNul(name)) {
        logError("refused to look up '%s': name holds a NUL byte", name.c_str());
        return cache_[name] = found;
    }
    if (fs::path(name).is_absolute()) {
        // The result can be ignored, since found stays empty on a miss and that is what gets
        // cached.
        at(name);
        return cache_[name] = found;
    }
    const std::string rel = normaliseRelative(name, "look up");
    // The writable folder comes first, so a file written there takes precedence over one of the
    // same name in a search path.
    if (!rel.empty() && !at(getWritablePath() + rel)) {
        for (const auto& base : searchPaths_) {
            if (at(base + rel)) break;
        }
    }
    return cache_[name] = found;
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    return resolve(name).full;
}

bool FileUtils::isFileExist(const std::string& name) {
    return resolve(name).file;
}

// Bypasses the cache and asks every base for a folder, so one is found even where an earlier base
// has a file of that name.
bool FileUtils::isDirectoryExist(const std::string& name) {
    if (name.empty() || hasNul(name)) return false;
    std::error_code ec;
    if (fs::path(name).is_absolute()) return fs::is_directory(name, ec);
    const std::string rel = normaliseRelative(name, "look up");
    if (rel.empty()) return false;
    if (fs::is_directory(getWritablePath() + rel, ec)) return true;
    return std::any_of(searchPaths_.begin(), searchPaths_.end(),
                       [&](const std::string& base) { return fs::is_directory(base + rel, ec); });
}

// An empty result means the path was refused and the reason logged, so callers just stop. Relative
// paths land below the writable folder, never in a search path.
std::string FileUtils::resolveForWrite(const std::string& path, const char* what) {
    if (path.empty()) {
        logError("refused to %s an empty path", what);
        return {};
    }
    if (hasNul(path)) {
        logError("refused to %s '%s': path holds a NUL byte", what, path.c_str());
        return {};
    }
    if (fs::path(path).is_absolute()) return path;
    const std::string rel = normaliseRelative(path, what);
    if (rel.empty()) return {};
    return getWritablePath() + rel;
}

bool FileUtils::createDirectory(const std::string& path) {
    const std::string target = resolveForWrite(path, "create folder");
    if (target.empty()) return false;
    // Done before the attempt, because a call that fails may already have created some of the
    // parent folders.
    forgetResolved();
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec || !fs::is_directory(target, ec)) {
        logError("cannot create folder %s: %s", target.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) {
    const std::string target = resolveForWrite(path, "remove");
    if (target.empty()) return false;
    forgetResolved();
    std::error_code ec;
    // Looks at a link itself and not at what it points to, so the link is what gets removed, even
    // one whose target is gone. A missing file gives false without a log line.
    const auto status = fs::symlink_status(target, ec);
    if (!fs::exists(status)) return false;
    if (fs::is_directory(status)) {
        logError("cannot remove %s: it is a folder", target.c_str());
        return false;
    }
    if (!fs::remove(target, ec)) {
        logError("cannot remove %s: %s", target.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) {
    const std::string target = resolveForWrite(path, "remove folder");
    if (target.empty()) return false;
    forgetResolved();
    std::error_code ec;
    // A link to a folder does not count as a folder here, so remove_all starts only on a real one.
    if (!fs::is_directory(fs::symlink_status(target, ec))) return false;
    fs::remove_all(target, ec);
    if (ec) {
        logError("cannot remove folder %s: %s", target.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::readFile(const std::string& name, std::string& out) {
    // Cleared first, so every failing return leaves out empty.
    out.clear();
    const std::string full = fullPathForFilename(name);
    if (full.empty()) {
        logError("cannot read '%s': file not found", name.c_str());
        return false;
    }
    std::error_code ec;
    // The lookup also succeeds for folders, and a cached path may have gone since, so the type is
    // checked on the disk again.
    if (!fs::is_regular_file(full, ec)) {
        logError("cannot read %s: not a file", full.c_str());
        return false;
    }
    const auto size = fs::file_size(full, ec);
    std::ifstream in(full, std::ios::binary);
    if (ec || !in) {
        logError("cannot open %s", full.c_str());
        return false;
    }
    out.resize(static_cast<size_t>(size));
    // Reads exactly the size taken above; a file that has shrunk since then fails as a short read.
    // An empty file skips the read and succeeds.
    if (size > 0 && !in.read(out.data(), static_cast<std::streamsize>(size))) {
        logError("cannot read %s: short read", full.c_str());
        out.clear();
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) {
    std::string out;
    // The result is dropped, so an unreadable file and an empty one both give an empty string;
    // readFile tells them apart.
    readFile(name, out);
    return out;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) {
    std::string bytes;
    if (!readFile(name, bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

// Writes a temporary file beside the target and renames it into place, so a reader finds the old
// contents or the complete new ones, and a failed write leaves the old file as it was. Missing
// parent folders are created.
bool FileUtils::writeBytes(const char* bytes, size_t size, const std::string& path) {
    const std::string target = resolveForWrite(path, "write");
    if (target.empty()) return false;
    forgetResolved();

    const fs::path file(target);
    // A path such as "saves/" ends in a separator and has no file name.
    if (!file.has_filename()) {
        logError("cannot write %s: names a folder", target.c_str());
        return false;
    }
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec || fs::is_directory(file, ec)) {
        logError("cannot write %s: %s", target.c_str(),
                 ec ? ec.message().c_str() : "a folder is in the way");
        return false;
    }

    // In the target's own folder because rename does not work across file systems. For "save.json"
    // the pattern is ".save.json.XXXXXX"; mkstemp fills in the X's in place, so temp holds the
    // real name afterwards.
    std::string temp =
        (folder / std::string(".").append(file.filename().string()).append(".XXXXXX")).string();
    FdGuard fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        logError("cannot write %s: no temporary file (%s)", target.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; data files are ordinary ones.
    ::fchmod(fd.get(), 0644);
    // fsync before the rename, so the data has been flushed by the time the target's name leads to
    // it.
    const bool written = writeAll(fd.get(), bytes, size) && ::fsync(fd.get()) == 0;
    // Saved at once, as the close that follows can overwrite errno.
    const int err = errno;
    // close() stands first so that it runs even after a failed write; some write errors only show
    // up there. If written is true, the close is what failed and errno is its own.
    if (!fd.close() || !written) {
        logError("cannot write %s: %s", target.c_str(), std::strerror(written ? errno : err));
        fs::remove(temp, ec);
        return false;
    }
    // Replaces an existing target in one step.
    fs::rename(temp, file, ec);
    if (ec) {
        logError("cannot write %s: %s", target.c_str(), ec.message().c_str());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
