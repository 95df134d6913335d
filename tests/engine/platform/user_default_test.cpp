/*
 * Exercises a key-value store kept in an SQLite file: writes can be read at once, reach the file
 * on a flush, and are lost by a reopen or close without one. The fixture points the one shared
 * store at a file in a folder made for the test, and reopening that file plays the part of a
 * restart. Later tests damage the file or lock it from a forked process, then check what is read,
 * what is logged and which files are moved aside. As the store outlives each test, settings
 * changed on it have to be put back.
 */
#include "engine/platform/user_default.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep test runs that go on side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("kestrava_ud_" + std::to_string(::getpid()) + "_" + info->name());
        // An earlier process with the same id may have left files here, and old rows would upset
        // the checks for absent keys.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        dbPath_ = (dir_ / "store.sqlite").string();
        store().setDatabasePath(dbPath_);
    }
    void TearDown() override {
        // Some tests shorten the wait to 0.2 seconds; the store is shared, so the next test would
        // inherit that.
        store().setLockWait(UserDefault::kDefaultLockWait);
        // The store is pointed away from the test's file before the folder is deleted under it.
        store().setDatabasePath("");
        fs::remove_all(dir_);
    }

    static UserDefault& store() { return UserDefault::getInstance(); }
    // Closes without flushing and opens the same file again, as a restart after a crash would.
    void reopen() { store().setDatabasePath(dbPath_); }

    fs::path dir_;
    std::string dbPath_;
};

TEST_F(UserDefaultTest, FlushedValuesOfEveryKindSurviveReopen) {
    // The explicit length carries the string past its zero byte; built from the bare literal it
    // would end there, and a store that cuts text at a zero byte would go unnoticed.
    const std::string text("multi\nline \xe4\xbd\xa0\xe5\xa5\xbd with \0 zero", 27);
    // 2^40 + 7 does not fit in 32 bits, and its low bits show any rounding through a float.
    const int64_t big = (int64_t{1} << 40) + 7;
    auto& s = store();
    s.setIntegerForKey("int", -123456);
    s.setInt64ForKey("int64", big);
    s.setFloatForKey("float", 3.25f);
    s.setDoubleForKey("double", 0.1);
    s.setStringForKey("text", text);
    s.setBoolForKey("bool", true);
    s.setIntegerForKey("deleted", 1);
    s.setIntegerForKey("overwritten", 1);
    s.flush();
    // The first flush has already put both rows in the file, so the second one must remove a
    // stored row and replace another with a value of a different kind.
    s.deleteValueForKey("deleted");
    s.setStringForKey("overwritten", "now text");
    s.flush();
    EXPECT_TRUE(s.isPersistent());

    reopen();
    EXPECT_EQ(s.getIntegerForKey("int"), -123456);
    EXPECT_EQ(s.getInt64ForKey("int64"), big);
    EXPECT_EQ(s.getFloatForKey("float"), 3.25f);
    EXPECT_EQ(s.getDoubleForKey("double"), 0.1);
    EXPECT_EQ(s.getStringForKey("text"), text);
    EXPECT_TRUE(s.getBoolForKey("bool"));
    EXPECT_FALSE(s.hasKey("deleted"));
    EXPECT_EQ(s.getIntegerForKey("deleted", 77), 77);
    EXPECT_EQ(s.getStringForKey("overwritten"), "now text");
}

TEST_F(UserDefaultTest, UnflushedWritesAreVisibleAtOnceButLostOnReopen) {
    auto& s = store();
    s.setIntegerForKey("kept", 1);
    s.flush();
    s.setIntegerForKey("kept", 2);
    s.setStringForKey("fresh", "x");
    // The delete has to hide both the pending 2 and the flushed 1; the write of 3 further down
    // then brings the key back.
    s.deleteValueForKey("kept");
    EXPECT_FALSE(s.hasKey("kept"));
    s.setIntegerForKey("kept", 3);
    EXPECT_EQ(s.getIntegerForKey("kept"), 3);
    EXPECT_EQ(s.getStringForKey("fresh"), "x");

    reopen();
    // Only the 1 was flushed. The 2, the delete and the 3 were all pending, so the reopen drops
    // them together.
    EXPECT_EQ(s.getIntegerForKey("kept"), 1);
    EXPECT_FALSE(s.hasKey("fresh"));

    s.setIntegerForKey("kept", 4);
    s.close();
    // close() discards the pending 4, and this read works without an explicit reopen, giving the
    // flushed 1 again.
    EXPECT_EQ(s.getIntegerForKey("kept"), 1);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefault) {
    auto& s = store();
    // With another row in the file, a lookup of "k" misses in a store that is not empty.
    s.setIntegerForKey("other", 5);
    s.flush();
    // The end of the first round writes "k", flushes it and deletes it without a flush. The second
    // round therefore runs while the file still has the row and only the pending delete hides it.
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase == 0 ? "never written" : "deleted, not flushed");
        EXPECT_FALSE(s.hasKey("k"));
        EXPECT_EQ(s.getIntegerForKey("k"), 0);
        EXPECT_EQ(s.getIntegerForKey("k", -9), -9);
        EXPECT_EQ(s.getInt64ForKey("k", int64_t{1} << 50), int64_t{1} << 50);
        EXPECT_EQ(s.getFloatForKey("k", 1.5f), 1.5f);
        EXPECT_EQ(s.getDoubleForKey("k", 2.5), 2.5);
        EXPECT_EQ(s.getStringForKey("k"), "");
        EXPECT_EQ(s.getStringForKey("k", "dflt"), "dflt");
        EXPECT_FALSE(s.getBoolForKey("k"));
        EXPECT_TRUE(s.getBoolForKey("k", true));
        s.setIntegerForKey("k", 1);
        s.flush();
        s.deleteValueForKey("k");
    }
}

TEST_F(UserDefaultTest, FloatGoesThrough32BitsDoubleDoesNot) {
    auto& s = store();
    // Between 2^26 and 2^27 neighbouring floats are 8 apart, so 123456789 becomes 123456792, the
    // nearest multiple of 8. The double keeps the exact number.
    s.setFloatForKey("f", 123456789.0f);
    s.setDoubleForKey("d", 123456789.0);
    s.setFloatForKey("frac", 0.1f);
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase == 0 ? "pending" : "after reopen");
        EXPECT_EQ(s.getFloatForKey("f"), 123456792.0f);
        EXPECT_EQ(s.getDoubleForKey("f"), 123456792.0);
        EXPECT_EQ(s.getIntegerForKey("f"), 123456792);
        EXPECT_EQ(s.getDoubleForKey("d"), 123456789.0);
        // Widening 0.1f gives about 0.10000000149, not the double 0.1, so the comparison value
        // must take the same way through float.
        EXPECT_EQ(s.getDoubleForKey("frac"), static_cast<double>(0.1f));
        // The text is the short form at float precision, without the extra digits that widening
        // brings in.
        EXPECT_EQ(s.getStringForKey("frac"), "0.1");
        // Flush, then reopen: the second round repeats the same checks on values read back from
        // the file. The other order would lose them.
        s.flush();
        reopen();
    }
}

// A value written as one kind and read as another, before and after it went through the file.
TEST_F(UserDefaultTest, ReadingAsAnotherKindConverts) {
    struct Case {
        const char* name;
        std::function<void(UserDefault&)> write;
        std::function<void(UserDefault&)> check;
        // True when at least one read in `check` cannot be converted; that read gives the caller's
        // default and logs an error naming the key.
        bool logsError;
    };
    // One case uses 9007199254740993, which is 2^53 + 1, the first whole number a double cannot
    // hold: text parsed through a double would come back one too small.
    const std::vector<Case> cases = {
        {"int to others", [](UserDefault& s) { s.setIntegerForKey("k", 42); },
         [](UserDefault& s) {
             EXPECT_EQ(s.getStringForKey("k"), "42");
             EXPECT_EQ(s.getFloatForKey("k"), 42.0f);
             EXPECT_EQ(s.getDoubleForKey("k"), 42.0);
             EXPECT_TRUE(s.getBoolForKey("k"));
         },
         false},
        {"zero is false", [](UserDefault& s) { s.setIntegerForKey("k", 0); },
         [](UserDefault& s) { EXPECT_FALSE(s.getBoolForKey("k", true)); }, false},
        {"float truncates toward zero", [](UserDefault& s) { s.setFloatForKey("k", -2.75f); },
         [](UserDefault& s) {
             // The fraction is cut off toward zero: -2.75 gives -2, where rounding down would give
             // -3.
             EXPECT_EQ(s.getIntegerForKey("k"), -2);
             EXPECT_EQ(s.getStringForKey("k"), "-2.75");
             EXPECT_TRUE(s.getBoolForKey("k"));
         },
         false},
        {"bool to others", [](UserDefault& s) { s.setBoolForKey("k", true); },
         [](UserDefault& s) {
             EXPECT_EQ(s.getIntegerForKey("k"), 1);
             EXPECT_EQ(s.getFloatForKey("k"), 1.0f);
             EXPECT_EQ(s.getStringForKey("k"), "true");
         },
         false},
        {"numeric text", [](UserDefault& s) { s.setStringForKey("k", " 3.5\n"); },
         [](UserDefault& s) {
             // White space around the number is ignored, and the integer read takes 3.5 and drops
             // the fraction rather than refusing the text.
             EXPECT_EQ(s.getIntegerForKey("k"), 3);
             EXPECT_EQ(s.getFloatForKey("k"), 3.5f);
             EXPECT_EQ(s.getDoubleForKey("k"), 3.5);
             EXPECT_TRUE(s.getBoolForKey("k"));
         },
         false},
        {"integer text keeps 64 bits",
         [](UserDefault& s) { s.setStringForKey("k", "+9007199254740993"); },
         [](UserDefault& s) { EXPECT_EQ(s.getInt64ForKey("k"), 9007199254740993); }, false},
        {"boolean text", [](UserDefault& s) { s.setStringForKey("k", "false"); },
         [](UserDefault& s) { EXPECT_FALSE(s.getBoolForKey("k", true)); }, false},
        {"non-numeric text", [](UserDefault& s) { s.setStringForKey("k", "12abc"); },
         [](UserDefault& s) {
             // The whole text has to be a number. The leading 12 is not used, so each read falls
             // back to its own default.
             EXPECT_EQ(s.getIntegerForKey("k", 9), 9);
             EXPECT_EQ(s.getFloatForKey("k", 9.5f), 9.5f);
             EXPECT_EQ(s.getDoubleForKey("k", 8.5), 8.5);
             EXPECT_TRUE(s.getBoolForKey("k", true));
         },
         true},
        {"int64 beyond int", [](UserDefault& s) { s.setInt64ForKey("k", int64_t{5000000000}); },
         [](UserDefault& s) {
             // 5000000000 is above the 32-bit maximum of 2147483647; the default comes back
             // instead of a wrapped number, while a double holds the value exactly.
             EXPECT_EQ(s.getIntegerForKey("k", 7), 7);
             EXPECT_EQ(s.getDoubleForKey("k"), 5e9);
         },
         true},
        {"double beyond float and int", [](UserDefault& s) { s.setDoubleForKey("k", 1e300); },
         [](UserDefault& s) {
             // 1e300 is past the largest float, about 3.4e38, and the largest int64, about 9.2e18,
             // so both reads give their defaults.
             EXPECT_EQ(s.getFloatForKey("k", 4.0f), 4.0f);
             EXPECT_EQ(s.getInt64ForKey("k", 6), 6);
         },
         true},
    };
    for (const auto& c : cases) {
        for (int phase = 0; phase < 2; ++phase) {
            SCOPED_TRACE(std::string(c.name) + (phase == 0 ? " (pending)" : " (from file)"));
            // Clears "k" from the file too, so a write that failed could not be masked by the
            // value of the case before.
            store().deleteValueForKey("k");
            store().flush();
            c.write(store());
            if (phase == 1) {
                store().flush();
                reopen();
            }
            // The capture starts after the write and the reopen, so the errors counted below come
            // from the reads alone.
            testing_support::LogCapture cap;
            c.check(store());
            EXPECT_EQ(!cap.errors().empty(), c.logsError);
            if (c.logsError) {
                EXPECT_TRUE(cap.contains("'k'"));
            }
        }
    }
}

std::string readAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are, which the comparison with the damaged contents
    // relies on. A file that cannot be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files beside the store that hold a damaged copy.
std::vector<fs::path> keptAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".corrupt-") != std::string::npos)
            out.push_back(e.path());
    }
    // directory_iterator promises no order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(UserDefaultTest, ADamagedOrUnreadableFileIsKeptAsideAndAFreshStoreKeepsLaterWrites) {
    // A real store of some size, to damage in several ways.
    for (int i = 0; i < 400; ++i)
        store().setStringForKey("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    store().flush();
    // Closed before the file is copied and overwritten, so that the store has no connection to it
    // while the damage is done.
    store().close();
    const std::string whole = readAll(dbPath_);
    // The torn copy keeps its first 4096 bytes, so the file must be clearly longer for there to be
    // pages to overwrite.
    ASSERT_GT(whole.size(), 8192u);
    std::string garbage(4096, '\0');
    // A fixed formula gives the same bytes on each run. They start 11, 48, 85, which is not how an
    // SQLite file begins.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 37 + 11) % 256);
    std::string torn = whole;
    // The start of the file, with the SQLite header, stays whole here, so a look at the header
    // alone would not reveal this damage.
    for (size_t i = 4096; i < torn.size(); ++i)
        torn[i] = static_cast<char>(i * 7);

    struct Case {
        const char* name;
        std::function<void()> damage;
        std::optional<std::string> keptBytes;  // nothing: a folder is in the way
    };
    const auto write = [this](const std::string& bytes) {
        std::ofstream(dbPath_, std::ios::binary | std::ios::trunc) << bytes;
    };
    const std::vector<Case> cases = {
        {"garbage", [&] { write(garbage); }, garbage},
        {"cut short", [&] { write(whole.substr(0, whole.size() / 2)); },
         whole.substr(0, whole.size() / 2)},
        {"pages overwritten", [&] { write(torn); }, torn},
        {"a folder in the way", [&] { fs::create_directories(fs::path(dbPath_) / "x"); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies kept from the case before would break the check for exactly one file set aside.
        for (const fs::path& p : keptAside(dir_))
            fs::remove_all(p);
        // The path has to be free for the folder case, and remove_all also copes if a folder
        // stands there.
        fs::remove_all(dbPath_);
        c.damage();

        testing_support::LogCapture cap;
        reopen();
        auto& s = store();
        EXPECT_TRUE(s.isPersistent());
        // "key1" was in the original store, so getting the default 5 shows that no old row was
        // carried over.
        EXPECT_EQ(s.getIntegerForKey("key1", 5), 5) << "a fresh store";
        ASSERT_EQ(cap.errors().size(), 1u);
        EXPECT_NE(cap.errors()[0].find(dbPath_), std::string::npos);
        EXPECT_NE(cap.errors()[0].find("fresh store"), std::string::npos);

        // The damaged file is kept, as it was, for whoever looks into it.
        const std::vector<fs::path> aside = keptAside(dir_);
        ASSERT_EQ(aside.size(), 1u);
        // The message must name the place of the kept copy as well as the store's own path, so
        // that it can be found from the log.
        EXPECT_NE(cap.errors()[0].find(aside[0].string()), std::string::npos);
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
        // The folder case has no bytes to compare, only its kind.
        if (c.keptBytes)
            EXPECT_TRUE(readAll(aside[0]) == *c.keptBytes);
        else
            EXPECT_TRUE(fs::is_directory(aside[0]));

        // Later writes persist across restarts.
        s.setStringForKey("after", "kept");
        s.flush();
        reopen();
        EXPECT_EQ(s.getStringForKey("after"), "kept");
        // Still the one error from the first opening: the fresh store must open again without a
        // complaint.
        EXPECT_EQ(cap.errors().size(), 1u);
    }
}

// Another process holding the store file under an exclusive lock: the lock is taken when the
// constructor returns and let go after `holdFor`, or when release() is called, whichever is
// first.
class LockHolder {
  public:
    // `kind`: "EXCLUSIVE" keeps others from reading and writing, "IMMEDIATE" from writing.
    LockHolder(const std::string& file, std::chrono::milliseconds holdFor,
               const char* kind = "EXCLUSIVE") {
        // Two one-way channels: the child sends a byte through `ready` once it has the lock, and
        // the parent closes its end of `go` to ask for the release.
        int ready[2], go[2];
        // On this early return locked_ stays false, which is why the tests assert locked() before
        // relying on the holder.
        if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
        std::fflush(nullptr);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            sqlite3* db = nullptr;
            const std::string begin = std::string("BEGIN ") + kind;
            // If the lock cannot be had, the child ends without sending its byte; the parent then
            // reads end of file and locked_ stays false.
            if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, begin.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                ::_exit(2);
            const char c = 'l';
            (void)!::write(ready[1], &c, 1);
            // Nothing is ever written to `go`. The poll ends either when the parent closes the
            // other end or when `holdFor` milliseconds have passed.
            pollfd pfd{go[0], POLLIN, 0};
            ::poll(&pfd, 1, static_cast<int>(holdFor.count()));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        release_ = go[1];
        char c = 0;
        pollfd pfd{ready[0], POLLIN, 0};
        // Waits at most 10 seconds for the child. A timeout, an end of file or any byte but 'l'
        // counts as not locked.
        locked_ = ::poll(&pfd, 1, 10000) == 1 && ::read(ready[0], &c, 1) == 1 && c == 'l';
        ::close(ready[0]);
    }
    // Also covers a test that leaves early on a failed ASSERT: the child is let go and waited for,
    // so no lock or zombie process stays behind.
    ~LockHolder() { release(); }
    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return locked_; }
    // Lets go of the lock and waits for the holder to end.
    void release() {
        // Closing the pipe wakes the child's poll. Waiting for its exit then makes sure the lock
        // is gone when this returns, so a flush may follow directly.
        if (release_ >= 0) ::close(release_);
        // Marks the descriptor as given up, as child_ is further down; the destructor's call after
        // an explicit release then does nothing.
        release_ = -1;
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

  private:
    pid_t child_ = -1;
    // The parent's write end of the `go` pipe, or -1 when there is none to close.
    int release_ = -1;
    bool locked_ = false;
};

TEST_F(UserDefaultTest, AStoreAnotherConnectionHoldsLockedIsWaitedForAndNeverReplaced) {
    store().setInt64ForKey("local_version", 101);
    store().setStringForKey("account", "kept");
    store().flush();
    store().close();

    {
        SCOPED_TRACE("a lock let go within the wait");
        // The child lets go by itself after 300 ms, so the reopened store must wait through the
        // lock instead of giving up at once.
        LockHolder holder(dbPath_, std::chrono::milliseconds(300));
        ASSERT_TRUE(holder.locked());
        testing_support::LogCapture cap;
        reopen();
        EXPECT_EQ(store().getInt64ForKey("local_version", 0), 101);
        EXPECT_EQ(store().getStringForKey("account"), "kept");
        // The message after << is evaluated only when the check fails, so errors()[0] is not
        // touched while the list is empty.
        EXPECT_TRUE(cap.errors().empty()) << cap.errors()[0];
        EXPECT_TRUE(keptAside(dir_).empty());
    }
    {
        SCOPED_TRACE("a lock held past the wait");
        // 0.2 seconds against a lock of up to 60: the store gives up long before the holder would,
        // and the test stays quick.
        store().setLockWait(0.2);
        LockHolder holder(dbPath_, std::chrono::seconds(60));
        ASSERT_TRUE(holder.locked());
        testing_support::LogCapture cap;
        reopen();
        // The stored "kept" cannot be reached, so the caller's default has to come back.
        EXPECT_EQ(store().getStringForKey("account", "none"), "none") << "not readable meanwhile";
        ASSERT_EQ(cap.errors().size(), 1u);
        EXPECT_NE(cap.errors()[0].find("locked"), std::string::npos) << cap.errors()[0];
        EXPECT_NE(cap.errors()[0].find(dbPath_), std::string::npos);
        EXPECT_TRUE(keptAside(dir_).empty()) << "a locked store is no damaged store";
        store().setStringForKey("written_meanwhile", "yes");
        EXPECT_TRUE(store().isLockedOut());
        EXPECT_FALSE(store().flush()) << "still locked: the write stays pending";
        EXPECT_EQ(store().getStringForKey("written_meanwhile"), "yes");

        holder.release();
        // The same pending write succeeds once the lock is gone, without being set again or the
        // store being reopened by the caller.
        EXPECT_TRUE(store().flush());
        EXPECT_FALSE(store().isLockedOut());
        reopen();
        // The old rows and the new one are found side by side, so the late flush went into the
        // existing file and did not replace it.
        EXPECT_EQ(store().getInt64ForKey("local_version", 0), 101);
        EXPECT_EQ(store().getStringForKey("account"), "kept");
        EXPECT_EQ(store().getStringForKey("written_meanwhile"), "yes");
        EXPECT_TRUE(keptAside(dir_).empty());
    }
}

// Another connection that keeps the file from being written, not from being read: the reads
// go on, a flush says it failed and keeps its writes for the next one.
TEST_F(UserDefaultTest, AFlushThatCannotWriteReportsItAndKeepsItsWrites) {
    store().setInt64ForKey("local_version", 102);
    ASSERT_TRUE(store().flush());
    store().setLockWait(0.2);
    {
        // BEGIN IMMEDIATE claims the right to write but lets other connections go on reading,
        // which is what sets this case apart from a lockout.
        LockHolder holder(dbPath_, std::chrono::seconds(60), "IMMEDIATE");
        ASSERT_TRUE(holder.locked());
        testing_support::LogCapture cap;
        store().setInt64ForKey("local_version", 103);
        EXPECT_FALSE(store().flush());
        EXPECT_FALSE(cap.errors().empty());
        EXPECT_FALSE(store().isLockedOut()) << "readable all along";
        // The failed flush must leave 103 in place; falling back to the file would give 102.
        EXPECT_EQ(store().getInt64ForKey("local_version", 0), 103);
        holder.release();
        EXPECT_TRUE(store().flush());
    }
    // Drops whatever the store holds in memory, so the 103 checked next must have come from the
    // file.
    reopen();
    EXPECT_EQ(store().getInt64ForKey("local_version", 0), 103);
}

TEST_F(UserDefaultTest, DamageFoundByAFlushMovesTheFileAsideAndTheWritesGoToAFreshStore) {
    for (int i = 0; i < 400; ++i)
        store().setStringForKey("key" + std::to_string(i), std::string(200, 'b'));
    store().flush();
    ASSERT_TRUE(store().isPersistent());
    // Damaged behind the open store's back.
    {
        // Opening with both in and out keeps the existing contents; out alone would empty the file
        // instead of damaging its start.
        std::fstream f(dbPath_, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(0);
        // The first 100 bytes are the SQLite header, so the file no longer passes as a database
        // although its size is unchanged.
        f << std::string(100, '\x5a');
    }
    testing_support::LogCapture cap;
    store().setStringForKey("after", "kept");
    store().flush();
    // Only a write that reached the fresh file survives this; a value held in memory alone would
    // be lost here.
    reopen();
    EXPECT_EQ(store().getStringForKey("after"), "kept");
    EXPECT_TRUE(cap.contains("fresh store")) << (cap.errors().empty() ? "" : cap.errors()[0]);
    EXPECT_EQ(keptAside(dir_).size(), 1u);
}

TEST_F(UserDefaultTest, UnopenableFileIsReportedAndTheStoreRunsInMemory) {
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
    const std::string missing = (dir_ / "no_such_folder" / "store.sqlite").string();
    testing_support::LogCapture cap;
    store().setDatabasePath(missing);
    store().setBoolForKey("on", true);
    store().flush();
    // The value has to stay readable after the flush, although there is no file to hold it.
    EXPECT_TRUE(store().getBoolForKey("on"));
    EXPECT_FALSE(store().getBoolForKey("never"));
    // The write, the flush and both reads together leave one error, not one for each call.
    ASSERT_EQ(cap.errors().size(), 1u);
    EXPECT_NE(cap.errors()[0].find(missing), std::string::npos);
}

TEST_F(UserDefaultTest, KeysWithQuotesAndSqlAreJustKeys) {
    // The two keys with a zero byte share the part before it and are given explicit lengths of 10
    // and 9. If keys were cut at the zero byte, they would overwrite each other.
    const std::vector<std::string> keys = {
        "plain",
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE user_default; --",
        "' OR '1'='1",
        "%s%n%d",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
        "",
    };
    auto& s = store();
    // Each key gets a number of its own, from 100 up, so two keys that end up on one row show as a
    // wrong value.
    for (size_t i = 0; i < keys.size(); ++i)
        s.setIntegerForKey(keys[i], static_cast<int>(i) + 100);
    s.flush();
    reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.getIntegerForKey(keys[i], -1), static_cast<int>(i) + 100);
    }
    // "nul" was never written; finding it would mean that a longer key had been cut at its zero
    // byte.
    EXPECT_FALSE(s.hasKey("nul"));
    // Pasted into a statement as text, this key would make the condition true for every row. The
    // check that "plain" is still there shows that one row was deleted.
    s.deleteValueForKey("' OR '1'='1");
    s.flush();
    reopen();
    EXPECT_FALSE(s.hasKey("' OR '1'='1"));
    EXPECT_TRUE(s.hasKey("plain"));
}

TEST_F(UserDefaultTest, DefaultFileLivesInTheWritablePath) {
    auto& files = engine::FileUtils::getInstance();
    // Set before the store's path is reset below, so that the default file falls inside the test's
    // folder.
    files.setWritablePath((dir_ / "writable").string());
    store().setDatabasePath("");
    const std::string expected = (dir_ / "writable" / "UserDefault.sqlite").string();
    EXPECT_EQ(store().getDatabasePath(), expected);
    store().setStringForKey("where", "here");
    store().flush();
    // The test makes no "writable" folder itself, so it has to exist by the time the flush is
    // done.
    EXPECT_TRUE(fs::is_regular_file(expected));
    store().close();
    // The store was closed, so this read has to open the default file again by itself.
    EXPECT_EQ(store().getStringForKey("where"), "here");
    store().close();
    // The writable path is shared state that TearDown leaves alone, so it is put back here, after
    // the store has been closed.
    files.setWritablePath("");
}

}  // namespace
