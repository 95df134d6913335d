/*
 * Carries a package's unpacked files into the storage folder so that a stop at any point can be
 * finished or undone. A written plan goes to disk first, then folders are made, files are moved
 * one by one with their old copies set aside, and the touched folders are synced. No progress is
 * noted anywhere: each step works out what has already happened by looking at which of the
 * staging, storage and backup copies exist, so the same plan can be run again from the top. At
 * start, recovery replays the plan forwards, and turns to undoing it only when a step fails.
 */
#include "engine/platform/install_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/patch_downloader.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

long long calendarSeconds() {
    return static_cast<long long>(Director::getInstance().getCalendarTime());
}

constexpr const char* kHeader = "kestrava patch journal 1";
constexpr const char* kJournal = "journal";
constexpr const char* kFiles = "files";
constexpr const char* kBackup = "backup";

// Looks at the entry itself and does not follow a symlink, so a link whose target is missing still
// counts as present.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// fsync of a file or folder; false when it cannot be opened or synced.
bool syncPath(const fs::path& p, bool folder) {
    // O_DIRECTORY makes the open fail when the path is not a folder. Syncing a folder is what
    // makes renames and removals inside it last, because syncing a file does not cover its name.
    const int fd = ::open(p.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    int rc;
    do {
        // A signal can interrupt the sync before it is done, so EINTR starts it again instead of
        // counting as a failure.
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
}

// One write may take only part of the bytes. If 60 of 100 are taken, the view shrinks to the last
// 40 and the loop goes on from there.
bool journalWriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A name the journal may hold: a normalised relative path inside a patch folder.
bool isJournalName(const std::string& name, bool folder) {
    if (name.empty() || !FileUtils::isPathInside(".", name)) return false;
    // The journal holds one entry per line, so a name with a newline in it would be read back as
    // two entries. The other control characters are refused with it.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    // Only the normalised spelling passes: "a/./b" becomes "a/b", differs from what was given and
    // is refused. One path therefore has one spelling in the plan.
    if (fs::path(name).lexically_normal().generic_string() != name) return false;
    return folder ? PatchDownloader::isPatchFolder(name) : PatchDownloader::isPatchPath(name);
}

}  // namespace

InstallJournal::InstallJournal(std::string storage, std::string staging)
    : storage_(std::move(storage)), staging_(std::move(staging)) {}

bool InstallJournal::exists() const {
    return present(fs::path(staging_) / kJournal);
}

bool InstallJournal::write(const Plan& plan, std::string& why) const {
    // The text is the header, then "package 7", a "folder NAME" line for each folder, and "file 1
    // NAME" for a file that replaces an old one or "file 0 NAME" for a new one. Folders keep the
    // plan's order, which makeFolders relies on.
    std::string text = std::string(kHeader) + "\n";
    text += "package " + std::to_string(plan.package) + "\n";
    for (const std::string& d : plan.folders)
        text += "folder " + d + "\n";
    for (const File& f : plan.files)
        text += std::string("file ") + (f.hadOld ? "1 " : "0 ") + f.name + "\n";
    // The closing line lets read() tell a whole journal from one that was cut short.
    text += "end\n";

    const fs::path temp = fs::path(staging_) / "journal.tmp";
    const fs::path journal = fs::path(staging_) / kJournal;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot write the install journal";
        return false;
    }
    // The content must be on disk before the rename below. In the other order a crash could leave
    // the final name pointing at missing or partial text.
    const bool written = journalWriteAll(fd, text) && ::fsync(fd) == 0;
    // Closing can report a late write error, so its result counts as much as the write itself.
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(temp, ec);
        why = "cannot write the install journal";
        return false;
    }
    fs::rename(temp, journal, ec);
    // The rename lasts through a crash only once the folder is synced, and no file may be moved
    // before that.
    if (ec || !syncPath(staging_, true)) {
        why = "cannot put the install journal in place";
        return false;
    }
    return true;
}

// Each break below leaves the loop before "end" was seen, so malformed lines all end in the same
// "damaged" answer. Names that are not allowed return at once with their own reason.
std::optional<InstallJournal::Plan> InstallJournal::read(std::string& why) const {
    std::ifstream in(fs::path(staging_) / kJournal, std::ios::binary);
    if (!in) {
        why = "the install journal cannot be read";
        return std::nullopt;
    }
    Plan plan;
    std::string line;
    bool header = false, package = false, end = false;
    while (std::getline(in, line)) {
        if (end) {
            why = "the install journal goes on after its end";
            return std::nullopt;
        }
        if (!header) {
            if (line != kHeader) break;
            header = true;
        } else if (line.rfind("package ", 0) == 0) {
            const std::string_view n = std::string_view(line).substr(8);
            const auto [at, ec] = std::from_chars(n.data(), n.data() + n.size(), plan.package);
            // The number must fill the rest of the line: for "12x" parsing stops at the x, short
            // of the end, and the journal is rejected.
            if (ec != std::errc() || at != n.data() + n.size()) break;
            package = true;
        } else if (line.rfind("folder ", 0) == 0) {
            std::string name = line.substr(7);
            if (!isJournalName(name, true)) {
                why = "the install journal names the folder '" + name.substr(0, 60) + "'";
                return std::nullopt;
            }
            plan.folders.push_back(std::move(name));
        } else if (line.rfind("file ", 0) == 0 && line.size() > 7 &&
                   (line[5] == '0' || line[5] == '1') && line[6] == ' ') {
            // In "file 1 NAME" the flag is at index 5, a space at 6 and the name from 7 on. The
            // size check above makes sure the name is not empty.
            File f{line.substr(7), line[5] == '1'};
            if (!isJournalName(f.name, false)) {
                why = "the install journal names the file '" + f.name.substr(0, 60) + "'";
                return std::nullopt;
            }
            plan.files.push_back(std::move(f));
        } else if (line == "end") {
            end = true;
        } else {
            break;
        }
    }
    if (!header || !package || !end) {
        why = "the install journal is damaged";
        return std::nullopt;
    }
    return plan;
}

// Parents must come before their children in the plan, since create_directory makes one level
// only. Folders already there are skipped, which lets recovery repeat the call.
bool InstallJournal::makeFolders(const Plan& plan, std::string& why) const {
    for (const std::string& d : plan.folders) {
        const fs::path target = fs::path(storage_) / d;
        std::error_code ec;
        // A symlink to a folder does not count as the folder here, so the install stops instead of
        // writing through the link.
        if (fs::is_directory(fs::symlink_status(target, ec))) continue;
        if (!fs::create_directory(target, ec) || ec) {
            why = "cannot make folder '" + d + "'";
            return false;
        }
    }
    return true;
}

bool InstallJournal::place(const File& file, std::string& why) const {
    const fs::path from = fs::path(staging_) / kFiles / file.name;
    const fs::path target = fs::path(storage_) / file.name;
    const fs::path saved = fs::path(staging_) / kBackup / file.name;
    if (!present(from)) {
        // Moved by an earlier run, which put an old copy into the backup first.
        if (present(target) && (!file.hadOld || present(saved))) return true;
        why = "the unpacked '" + file.name + "' is gone";
        return false;
    }
    std::error_code ec;
    // An existing backup is never overwritten, so the first saved copy survives a repeat. After a
    // stop between the two renames the target is missing and the backup present, so this block is
    // skipped and only the second move is done.
    if (file.hadOld && present(target) && !present(saved)) {
        fs::create_directories(saved.parent_path(), ec);
        fs::rename(target, saved, ec);
        if (ec) {
            why = "cannot replace '" + file.name + "'";
            return false;
        }
    }
    // A rename cannot cross file systems, so staging and storage have to be on the same one. It
    // replaces a target that is still there in a single step.
    fs::rename(from, target, ec);
    if (ec) {
        why = "cannot place '" + file.name + "'";
        return false;
    }
    return true;
}

// Undoes the files in reverse order and goes on after an error, so one stuck file does not keep
// the others from going back. Files the install never reached are left as they are.
bool InstallJournal::rollBack(const Plan& plan) const {
    bool ok = true;
    for (auto it = plan.files.rbegin(); it != plan.files.rend(); ++it) {
        const fs::path from = fs::path(staging_) / kFiles / it->name;
        const fs::path target = fs::path(storage_) / it->name;
        const fs::path saved = fs::path(staging_) / kBackup / it->name;
        std::error_code ec;
        // A backup copy proves that the old file was moved away, so it goes back over whatever is
        // at the target now.
        if (present(saved)) {
            fs::rename(saved, target, ec);
        } else if (!it->hadOld && !present(from) && present(target)) {
            // With the unpacked copy gone from staging, the file at the target is the one this
            // install moved there. If that copy were still waiting, the target would not be ours
            // to remove.
            fs::remove(target, ec);
        }
        if (ec) {
            logError("PatchDownloader: cannot put back '%s': %s", it->name.c_str(),
                     ec.message().c_str());
            ok = false;
        }
    }
    // Backwards, so children go before their parents. A folder that holds anything is kept.
    for (auto it = plan.folders.rbegin(); it != plan.folders.rend(); ++it) {
        std::error_code ec;
        const fs::path target = fs::path(storage_) / *it;
        if (fs::is_directory(fs::symlink_status(target, ec)) && fs::is_empty(target, ec))
            fs::remove(target, ec);
    }
    // The set gives each parent folder one sync, however many files lie in it.
    std::set<std::string> folders;
    for (const File& f : plan.files)
        folders.insert((fs::path(storage_) / f.name).parent_path().string());
    for (const std::string& d : folders)
        syncPath(d, true);
    return ok;
}

bool InstallJournal::makeDurable(const Plan& plan, std::string& why) const {
    // The storage folder is listed from the start, even when no file lies directly in it, because
    // new top-level folders are entries of it.
    std::set<std::string> folders{fs::path(storage_).string()};
    for (const File& f : plan.files)
        folders.insert((fs::path(storage_) / f.name).parent_path().string());
    for (const std::string& d : folders) {
        if (!syncPath(d, true)) {
            why = "cannot make the install durable in " + d;
            return false;
        }
    }
    return true;
}

// Removing a journal that is already gone is no error, so the call can be repeated.
bool InstallJournal::remove() const {
    std::error_code ec;
    fs::remove(fs::path(staging_) / kJournal, ec);
    if (!ec && syncPath(staging_, true)) return true;
    logError("PatchDownloader: cannot drop the install journal in %s", staging_.c_str());
    return false;
}

InstallJournal::Recovery InstallJournal::recover(const std::string& storage,
                                                 const std::string& staging,
                                                 const InstalledCallback& installed) {
    Recovery result;
    std::error_code ec;
    if (!present(staging)) return result;
    const InstallJournal journal(storage, staging);
    if (!journal.exists()) {
        fs::remove_all(staging, ec);
        if (ec)
            logError("PatchDownloader: cannot clear %s: %s", staging.c_str(), ec.message().c_str());
        return result;
    }

    std::string why;
    const std::optional<Plan> plan = journal.read(why);
    if (plan) {
        result.package = plan->package;
        // The first step that fails stops the ones after it and leaves its reason in `why`, which
        // the roll-back message then reports.
        bool done = journal.makeFolders(*plan, why);
        for (size_t i = 0; done && i < plan->files.size(); ++i)
            done = journal.place(plan->files[i], why);
        if (done) done = journal.makeDurable(*plan, why);
        if (done) {
            logWarning("PatchDownloader: completed the install of package %lld that a stop cut off",
                       static_cast<long long>(plan->package));
            // Cached lookups may still point at the state before the moves, so they are dropped
            // before the callback runs.
            FileUtils::getInstance().purgeCachedEntries();
            if (installed && !installed(plan->package)) {
                logError(
                    "PatchDownloader: package %lld is in place but could not be recorded; its "
                    "journal stays in %s for the next try",
                    static_cast<long long>(plan->package), staging.c_str());
                // Returning here skips the clearing below: the journal and the backup have to stay
                // for the next try.
                result.outcome = Outcome::Unrecorded;
                return result;
            }
            result.outcome = Outcome::Completed;
            // The journal goes before the rest of the staging folder. A stop during the clearing
            // then leaves a folder without a journal, which the next start simply deletes.
            journal.remove();
        } else if (journal.rollBack(*plan)) {
            journal.remove();
            result.outcome = Outcome::RolledBack;
            logWarning(
                "PatchDownloader: rolled back the install of package %lld that a stop cut off "
                "(%s)",
                static_cast<long long>(plan->package), why.c_str());
        }
    }
    FileUtils::getInstance().purgeCachedEntries();
    // The outcome is still Nothing here only when the journal could not be read or the roll-back
    // failed, and those two cases go on to the part below.
    if (result.outcome != Outcome::Nothing) {
        fs::remove_all(staging, ec);
        if (ec)
            logError("PatchDownloader: cannot clear %s: %s", staging.c_str(), ec.message().c_str());
        return result;
    }

    // Neither: keep every copy, out of the way of the next install.
    result.outcome = Outcome::Failed;
    // With staging "s" and second 500 the name is "s.failed-500"; if that is taken,
    // "s.failed-500-2" and so on are tried. When the rename fails, the files are still in the
    // staging folder and keptAt says so.
    std::string aside = staging + ".failed-" + std::to_string(calendarSeconds());
    for (int n = 2; present(aside) && n < 1000; ++n)
        aside = staging + ".failed-" + std::to_string(calendarSeconds()) + "-" + std::to_string(n);
    fs::rename(staging, aside, ec);
    result.keptAt = ec ? staging : aside;
    logError(
        "PatchDownloader: an interrupted install can be neither completed nor rolled back (%s); "
        "its files and backup are kept in %s",
        why.c_str(), result.keptAt.c_str());
    return result;
}

}  // namespace engine
