#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The record that makes a package's install crash-safe. The unpacked files wait in the staging
// folder's "files/"; before the first of them is moved into the storage folder the journal
// ("journal" in the staging folder) lists every file and folder the install will touch and is
// made durable. Each replaced file goes to "backup/" first. Once every file is in place and
// durable, the owner records the package, and only then does the journal go, and the backup
// after it. Whatever stops the process in between, the journal says how to finish the install
// (and record it) or undo it: every step here can be repeated after a crash at any point, and a
// staging folder without a journal never holds an install that is not recorded.
class InstallJournal {
  public:
    struct File {
        std::string name;  // relative to the storage folder, '/'-separated
        bool hadOld = false;
    };
    struct Plan {
        int64_t package = 0;
        std::vector<std::string> folders;  // made by the install, parents first
        std::vector<File> files;
    };

    // Unrecorded: every file is in place but the record failed; the journal stays, so the next
    // start (or the next download) completes and records it again.
    enum class Outcome { Nothing, Completed, RolledBack, Failed, Unrecorded };
    // Records a package whose files are all in place, before its journal goes: true once the
    // record is durable; false keeps the journal.
    using InstalledCallback = std::function<bool(int64_t package)>;
    struct Recovery {
        Outcome outcome = Outcome::Nothing;
        int64_t package = 0;  // the interrupted install's package
        std::string keptAt;   // Failed: where the staging folder was kept
    };

    InstallJournal(std::string storage, std::string staging);

    // Written to a temporary file, synced and renamed into place, the folder synced.
    bool write(const Plan& plan, std::string& why) const;
    bool exists() const;
    // The plan of the journal in place; nothing (why given) when it is unreadable or names a
    // path outside the patch folders.
    std::optional<Plan> read(std::string& why) const;

    // Makes the plan's folders that are missing.
    bool makeFolders(const Plan& plan, std::string& why) const;
    // Moves one unpacked file into place, its old copy into the backup first.
    bool place(const File& file, std::string& why) const;
    // Puts back every replaced file, removes the new ones and the folders made; true when all
    // went back.
    bool rollBack(const Plan& plan) const;
    // Makes the moves durable: the install is complete from here. The journal stays until the
    // package is recorded.
    bool makeDurable(const Plan& plan, std::string& why) const;
    // Drops the journal, once the package is recorded or after a roll-back; the backup may go
    // after it.
    bool remove() const;

    // At start, before anything reads the storage folder: an install the journal shows
    // interrupted is completed (and given to `installed` before the journal goes; a stop after
    // the last move and before the journal went comes back here with every file in place; a
    // record that fails leaves the journal and the staging folder, Unrecorded), or
    // rolled back when it cannot be completed; the staging folder is cleared afterwards. When
    // neither works the staging folder is renamed aside (kept, with the backup in it) and the
    // outcome is Failed. Without a journal, leftovers of an unfinished download are cleared
    // (nothing was moved yet) and the outcome is Nothing.
    static Recovery recover(const std::string& storage, const std::string& staging,
                            const InstalledCallback& installed = {});

  private:
    std::string storage_;
    std::string staging_;
};

}  // namespace engine
