#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The record that makes a package's install crash-safe. The unpacked files wait in the staging
// folder's "files/"; before the first of them is moved into the storage folder the journal
// ("journal" in the staging folder) lists every file and folder the install will touch and is
// made durable. Each replaced file goes to "backup/" first, and the backup is dropped only once
// every file is in place and the journal is gone. Whatever stops the process in between, the
// journal says how to finish the install or undo it: every step here can be repeated after a
// crash at any point.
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

    enum class Outcome { Nothing, Completed, RolledBack, Failed };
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
    // Makes the moves durable, then drops the journal: the install is complete from here, and
    // the backup may go.
    bool commit(const Plan& plan, std::string& why) const;
    // Drops the journal after a roll-back.
    void remove() const;

    // At start, before anything reads the storage folder: an install the journal shows
    // interrupted is completed, or rolled back when it cannot be completed; the staging folder
    // is cleared afterwards. When neither works the staging folder is renamed aside (kept, with
    // the backup in it) and the outcome is Failed. Without a journal, leftovers of an unfinished
    // download are cleared (nothing was moved yet) and the outcome is Nothing.
    static Recovery recover(const std::string& storage, const std::string& staging);

  private:
    std::string storage_;
    std::string staging_;
};

}  // namespace engine
