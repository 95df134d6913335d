/*
 * Keeps typed settings in a SQLite table, behind a map of writes that have not reached the file
 * yet. Setters only put a tagged value in that map. Getters go through Impl::lookup, which opens
 * the file on first use, asks the map before the table, and leaves the conversion to the as...
 * functions. Impl::flush copies the map into the table in one transaction and empties it only
 * after the commit, so a failed flush can be repeated.
 */
#include "engine/platform/user_default.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

// Stored in the kind column; the numbers are part of the file format.
enum class Kind : int { Integer = 1, Float = 2, Double = 3, Text = 4, Bool = 5 };

// kind says which one of the other fields counts; the rest keep their defaults. The setters,
// lookup and writeOne must agree on that pairing.
struct Stored {
    Kind kind = Kind::Integer;
    int64_t i = 0;  // Integer, Bool
    double d = 0;   // Double, and Float held exactly as its double value
    std::string s;  // Text
};

struct DbClose {
    // sqlite3_close refuses a connection that still has unfinalized statements, so these must go
    // first wherever a connection is dropped.
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Leaves a statement ready for its next use however the current one ends.
class StmtUse {
  public:
    explicit StmtUse(sqlite3_stmt* st) : st_(st) {}
    ~StmtUse() {
        // The reset also ends the read of a SELECT that stopped at its first row; without it the
        // lookup would keep a shared lock on the file.
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    StmtUse(const StmtUse&) = delete;
    StmtUse& operator=(const StmtUse&) = delete;

  private:
    sqlite3_stmt* st_;
};

// The value column has no declared type, so SQLite gives back what was bound. With an INTEGER
// column the text "007" would come back as 7.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS user_default ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT kind, value FROM user_default WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO user_default (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM user_default WHERE key = ?1";

// The view returned points into the caller's text. For " 12 " first is 1 and the last non-blank is
// at 2, so two characters are kept.
std::string_view trimmed(std::string_view t) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = t.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return t.substr(first, t.find_last_not_of(blanks) - first + 1);
}

// from_chars refuses a leading plus and stops without an error at the first foreign character,
// hence the checks around it. " +5" gives 5; "12px" gives nothing because end stops at the p;
// "+-5" keeps its plus and fails.
template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    std::string_view t = trimmed(text);
    if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> doubleToInt64(double d) {
    // 2^63 is exact as a double; the range is [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || d < -limit || d >= limit) return std::nullopt;
    // The range check has to come first, as casting a double outside the int64_t range is
    // undefined. The cast drops the fraction: -2.9 becomes -2.
    return static_cast<int64_t>(d);
}

// An integer beyond 2^53 can lose its last digit here: 9007199254740993 becomes 9007199254740992.
std::optional<double> asDouble(const Stored& v) {
    switch (v.kind) {
        case Kind::Integer:
        case Kind::Bool:
            return static_cast<double>(v.i);
        case Kind::Float:
        case Kind::Double:
            return v.d;
        case Kind::Text:
            return parseWhole<double>(v.s);
    }
    return std::nullopt;
}

std::optional<int64_t> asInt64(const Stored& v) {
    switch (v.kind) {
        case Kind::Integer:
        case Kind::Bool:
            return v.i;
        case Kind::Float:
        case Kind::Double:
            return doubleToInt64(v.d);
        case Kind::Text:
            // The integer form is tried first so that long numbers keep all their digits. The
            // second try serves texts such as "2.7", which gives 2, and "1e3", which gives 1000.
            if (auto n = parseWhole<int64_t>(v.s)) return n;
            if (auto d = parseWhole<double>(v.s)) return doubleToInt64(*d);
            return std::nullopt;
    }
    return std::nullopt;
}

// The words are matched exactly, so "True" is tried as a number and fails. A number is true unless
// it is zero: "0.0" is false, 0.5 is true, and NaN has no answer.
std::optional<bool> asBool(const Stored& v) {
    if (v.kind == Kind::Text) {
        const std::string_view t = trimmed(v.s);
        if (t == "true") return true;
        if (t == "false") return false;
    }
    const auto d = asDouble(v);
    if (!d || std::isnan(*d)) return std::nullopt;
    return *d != 0;
}

// Gives the fewest digits that read back as the same T, so the type matters: the float 0.1 is held
// as the double 0.10000000149011612 and must be narrowed again to print as 0.1.
template <typename T>
std::string shortestText(T value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string asText(const Stored& v) {
    switch (v.kind) {
        case Kind::Integer:
            return std::to_string(v.i);
        case Kind::Bool:
            return v.i ? "true" : "false";
        case Kind::Float:
            return shortestText(static_cast<float>(v.d));
        case Kind::Double:
            return shortestText(v.d);
        case Kind::Text:
            return v.s;
    }
    return {};
}

// For a value that was found but does not convert; a missing key gives the default without a log
// line.
void logUnreadable(const std::string& key, const char* as) {
    logError("device store: value of key '%s' cannot be read as %s; using the default", key.c_str(),
             as);
}

}  // namespace

// Three fields tell the state together. While opened is false, the next use tries the file; opened
// with a db means the file serves; opened with a null db means memory only, and lockedOut then
// marks the one case that flush tries again.
struct UserDefault::Impl {
    std::string configuredPath;  // empty: the default in the writable path
    bool opened = false;         // opening was tried (db stays null when it failed)
    // Another connection held the file locked past lockWait when it was opened: it is tried
    // again at the next flush, never replaced.
    bool lockedOut = false;
    double lockWait = kDefaultLockWait;
    int failCode = SQLITE_OK;  // primary result code of the last failed open
    // Declared before the statements, so it is destroyed after them.
    DbPtr db;
    StmtPtr select, upsert, remove;
    // A key has one entry, so the last write before a flush wins. A deletion must stay here until
    // the commit, because it hides the row that is still in the table.
    std::map<std::string, std::optional<Stored>> pending;  // nullopt: deleted

    std::string path() const {
        return configuredPath.empty()
                   ? FileUtils::getInstance().getWritablePath() + "UserDefault.sqlite"
                   : configuredPath;
    }

    // Returns to the state before first use, but keeps configuredPath and lockWait.
    void closeDb() {
        select.reset();
        upsert.reset();
        remove.reset();
        db.reset();
        pending.clear();
        opened = false;
        lockedOut = false;
    }

    // SQLite hands out no connection only when it cannot allocate one, hence the text for a null
    // db. The message belongs to the connection, so it must be used or copied before the
    // connection is dropped.
    const char* lastError() const { return db ? sqlite3_errmsg(db.get()) : "out of memory"; }

    // Unlike closeDb this keeps pending and opened: a file that fails must not take the unsaved
    // writes with it.
    void dropConnection() {
        select.reset();
        upsert.reset();
        remove.reset();
        db.reset();
    }

    // Opens the file and checks it can serve: readable, whole, writable. A lock another
    // connection holds is waited for up to lockWait.
    bool openAt(const std::string& file, std::string& why) {
        failCode = SQLITE_OK;
        const auto failed = [this] {
            // Read before the connection goes. The mask turns an extended code into its primary
            // one, for instance 261 (SQLITE_BUSY_RECOVERY) into 5 (SQLITE_BUSY), which
            // lockedByAnother compares with.
            failCode = db ? (sqlite3_extended_errcode(db.get()) & 0xff) : SQLITE_NOMEM;
            dropConnection();
            return false;
        };
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Owned before rc is looked at, since a failed open can still return a handle that carries
        // the error text and has to be closed.
        db.reset(raw);
        if (rc != SQLITE_OK) {
            why = lastError();
            return failed();
        }
        // SQLite counts in milliseconds, so 5 s becomes 5000; with 0 a lock fails at once.
        sqlite3_busy_timeout(db.get(), static_cast<int>(lockWait * 1000));
        // Opening alone does not read the file's content, so damage or a foreign lock first shows
        // in this check.
        if (!checkWhole(why)) return failed();
        // For a write-protected file SQLite quietly falls back to a read-only connection, so this
        // has to be asked.
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            why = "the file cannot be written";
            return failed();
        }
        // The table must exist before the statements are prepared, as preparing one against a
        // missing table fails.
        if (sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
            !prepare(kSelect, select) || !prepare(kUpsert, upsert) || !prepare(kDelete, remove)) {
            why = lastError();
            return failed();
        }
        return true;
    }

    // Decides the fate of a file that did not open: with these two codes ensureOpen leaves it in
    // place, with any other it may be moved aside.
    bool lockedByAnother() const { return failCode == SQLITE_BUSY || failCode == SQLITE_LOCKED; }

    bool checkWhole(std::string& why) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
            why = lastError();
            return false;
        }
        const StmtPtr check(raw);
        const int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) {
            why = lastError();
            return false;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (text == nullptr || std::string_view(text) != "ok") {
            why = std::string("damaged: ") + (text != nullptr ? text : "no answer");
            return false;
        }
        return true;
    }

    // Renames the file (and the journal files SQLite keeps beside it) to a name of its own
    // beside it, kept for inspection. The new name, or "" when it could not be moved.
    static std::string moveAside(const std::string& file) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const std::string base =
            file + ".corrupt-" +
            std::to_string(static_cast<long long>(Director::getInstance().getCalendarTime()));
        std::string aside = base;
        // symlink_status looks at the name itself, so a dangling link counts as taken too. If
        // "x.corrupt-1000" exists, "x.corrupt-1000-2" is tried next.
        for (int n = 2; fs::exists(fs::symlink_status(aside, ec)) && n < 1000; ++n)
            aside = base + "-" + std::to_string(n);
        fs::rename(file, aside, ec);
        if (ec) {
            logError("device store: cannot move %s aside: %s", file.c_str(), ec.message().c_str());
            return {};
        }
        // A hot journal left beside a fresh file of the same name would be played into it.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const std::string side = file + suffix;
            if (!fs::exists(fs::symlink_status(side, ec))) continue;
            fs::rename(side, aside + suffix, ec);
            // Deleting is the fallback because a journal left in place could change the fresh
            // store.
            if (ec) fs::remove(side, ec);
        }
        return aside;
    }

    // A store file that cannot serve is kept aside and a fresh one started in its place, so
    // settings persist again; only when no file can be used does the store stay in memory.
    void ensureOpen() {
        if (opened) return;
        // Set before the attempt, so that a failure is not tried again at every lookup, each time
        // with the full lock wait.
        opened = true;
        lockedOut = false;
        const std::string file = path();
        std::string why;
        if (openAt(file, why)) return;
        if (lockedByAnother()) {
            // In use, not damaged: every setting in it is kept.
            lockedOut = true;
            logError(
                "device store %s is locked by another connection (%s) after a wait of %.1f s; "
                "it is left as it is, and values stay in memory until a flush can open it",
                file.c_str(), why.c_str(), lockWait);
            return;
        }
        std::error_code ec;
        // When nothing exists under that name, as with a missing folder, there is nothing to move
        // and the store goes straight to memory.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            const std::string aside = moveAside(file);
            if (!aside.empty()) {
                logError(
                    "device store %s is damaged or unreadable (%s); kept as %s, starting a "
                    "fresh store",
                    file.c_str(), why.c_str(), aside.c_str());
                if (openAt(file, why)) return;
            }
        }
        logError("device store %s cannot be used (%s); keeping values in memory only", file.c_str(),
                 why.c_str());
    }

    // The file turned out damaged while in use: set aside, the pending writes go to a fresh one.
    bool restartDamaged() {
        const std::string file = path();
        // Closed before the rename, so that no open handle follows the old file. Rows committed
        // earlier stay in the copy set aside; only pending goes to the fresh file.
        dropConnection();
        const std::string aside = moveAside(file);
        std::string why = "it could not be moved aside";
        if (!aside.empty()) {
            logError("device store %s is damaged; kept as %s, starting a fresh store", file.c_str(),
                     aside.c_str());
            if (openAt(file, why)) return true;
        }
        logError("device store %s cannot be used (%s); keeping values in memory only", file.c_str(),
                 why.c_str());
        return false;
    }

    // Looks at the connection's most recent error, so it must be asked before another SQLite call
    // replaces it.
    bool isDamage() const {
        const int code = db ? (sqlite3_errcode(db.get()) & 0xff) : SQLITE_OK;
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    }

    bool prepare(const char* sql, StmtPtr& out) {
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v2(db.get(), sql, -1, &st, nullptr);
        out.reset(st);
        return rc == SQLITE_OK;
    }

    // The explicit length keeps zero bytes inside a text, and SQLITE_TRANSIENT makes SQLite take
    // its own copy, so the string need not outlive the call.
    static bool bindText(sqlite3_stmt* st, int index, const std::string& text) {
        return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8) == SQLITE_OK;
    }

    // An empty result stands for a missing key, a pending deletion and a failed read alike; only
    // the last is logged.
    std::optional<Stored> lookup(const std::string& key) {
        ensureOpen();
        // Asked before the db test, so that values stay readable when the store runs in memory.
        if (const auto it = pending.find(key); it != pending.end()) return it->second;
        if (!db) return std::nullopt;

        sqlite3_stmt* st = select.get();
        const StmtUse use(st);
        if (!bindText(st, 1, key)) {
            logError("device store: cannot look up key '%s': %s", key.c_str(), lastError());
            return std::nullopt;
        }
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) {
            logError("device store: cannot read key '%s': %s", key.c_str(), lastError());
            return std::nullopt;
        }
        Stored v;
        const int kind = sqlite3_column_int(st, 0);
        switch (kind) {
            case static_cast<int>(Kind::Integer):
            case static_cast<int>(Kind::Bool):
                v.i = sqlite3_column_int64(st, 1);
                break;
            case static_cast<int>(Kind::Float):
            case static_cast<int>(Kind::Double):
                v.d = sqlite3_column_double(st, 1);
                break;
            case static_cast<int>(Kind::Text): {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                // Asked after sqlite3_column_text, so the size is that of the UTF-8 form. The text
                // is copied because the pointer ends with the reset in StmtUse.
                const int size = sqlite3_column_bytes(st, 1);
                if (text) v.s.assign(text, static_cast<size_t>(size));
                break;
            }
            default:
                // Refusing the number here keeps the cast below within Kind, which the converters
                // rely on.
                logError("device store: key '%s' holds a value of unknown kind %d", key.c_str(),
                         kind);
                return std::nullopt;
        }
        v.kind = static_cast<Kind>(kind);
        return v;
    }

    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
    bool writeOne(const std::string& key, const std::optional<Stored>& value) {
        sqlite3_stmt* st = value ? upsert.get() : remove.get();
        const StmtUse use(st);
        bool ok = bindText(st, 1, key);
        if (ok && value) {
            ok = sqlite3_bind_int(st, 2, static_cast<int>(value->kind)) == SQLITE_OK;
            switch (value->kind) {
                case Kind::Integer:
                case Kind::Bool:
                    ok = ok && sqlite3_bind_int64(st, 3, value->i) == SQLITE_OK;
                    break;
                case Kind::Float:
                case Kind::Double:
                    ok = ok && sqlite3_bind_double(st, 3, value->d) == SQLITE_OK;
                    break;
                case Kind::Text:
                    ok = ok && bindText(st, 3, value->s);
                    break;
            }
        }
        return ok && sqlite3_step(st) == SQLITE_DONE;
    }

    bool flush() {
        // Only a locked-out file gets another try here. A store in memory for another reason stays
        // there until close or setDatabasePath.
        if (lockedOut) opened = false;
        ensureOpen();
        // Comes after ensureOpen, so even a flush with nothing to write can bring a locked-out
        // file back.
        if (pending.empty()) return true;
        if (!db) return false;  // ensureOpen told why
        Commit done = commitPending();
        // One restart at most: if the fresh file fails as well, the flush returns false and the
        // writes stay pending.
        if (done == Commit::Damaged && restartDamaged()) done = commitPending();
        return done == Commit::Done;
    }

    enum class Commit { Done, Failed, Damaged };
    // On failure the writes stay pending.
    Commit commitPending() {
        // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows before the
        // first row is written.
        if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            logError("device store: cannot start a flush: %s", lastError());
            return isDamage() ? Commit::Damaged : Commit::Failed;
        }
        const auto failed = [this] {
            // Classified before the ROLLBACK, whose own result would replace the error code.
            const Commit c = isDamage() ? Commit::Damaged : Commit::Failed;
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return c;
        };
        for (const auto& [key, value] : pending) {
            if (!writeOne(key, value)) {
                logError("device store: flush failed at key '%s': %s", key.c_str(), lastError());
                return failed();
            }
        }
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail, so
        // this path rolls back too.
        if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            logError("device store: flush could not commit: %s", lastError());
            return failed();
        }
        pending.clear();
        return Commit::Done;
    }
};

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

UserDefault::UserDefault() : impl_(std::make_unique<Impl>()) {
    // A director reset is the client's orderly stop: pending writes reach the file.
    Director::getInstance().addResetHook("UserDefault", [this] {
        // With nothing pending a reset neither opens nor creates the file.
        if (!impl_->pending.empty()) impl_->flush();
    });
}

UserDefault::~UserDefault() = default;

void UserDefault::setDatabasePath(const std::string& path) {
    // Closing first drops the pending writes, so none meant for the old file lands in the new one.
    impl_->closeDb();
    impl_->configuredPath = path;
}

std::string UserDefault::getDatabasePath() const {
    return impl_->path();
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    const auto v = impl_->lookup(key);
    if (!v) return def;
    const auto n = asInt64(*v);
    // A stored 3000000000 is a valid int64_t but no int, so it gives the default instead of a
    // wrapped value.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        logUnreadable(key, "an integer");
        return def;
    }
    return static_cast<int>(*n);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    // Both widths share one kind, so a value set as int reads back through either integer getter.
    setInt64ForKey(key, value);
}

int64_t UserDefault::getInt64ForKey(const std::string& key, int64_t def) {
    const auto v = impl_->lookup(key);
    if (!v) return def;
    const auto n = asInt64(*v);
    if (!n) {
        logUnreadable(key, "an integer");
        return def;
    }
    return *n;
}

// Like the other setters, this touches no file; trouble with storing shows at the flush.
void UserDefault::setInt64ForKey(const std::string& key, int64_t value) {
    Stored v;
    v.kind = Kind::Integer;
    v.i = value;
    impl_->pending[key] = std::move(v);
}

float UserDefault::getFloatForKey(const std::string& key, float def) {
    const auto v = impl_->lookup(key);
    if (!v) return def;
    const auto d = asDouble(*v);
    // Beyond float range a finite value has no float to round to.
    if (!d || (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<float>::max())) {
        logUnreadable(key, "a float");
        return def;
    }
    return static_cast<float>(*d);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    Stored v;
    v.kind = Kind::Float;
    v.d = value;
    impl_->pending[key] = std::move(v);
}

double UserDefault::getDoubleForKey(const std::string& key, double def) {
    const auto v = impl_->lookup(key);
    if (!v) return def;
    const auto d = asDouble(*v);
    if (!d) {
        logUnreadable(key, "a number");
        return def;
    }
    return *d;
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    Stored v;
    v.kind = Kind::Double;
    v.d = value;
    impl_->pending[key] = std::move(v);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    const auto v = impl_->lookup(key);
    // Each kind has a text form, so there is no unreadable case to log.
    return v ? asText(*v) : def;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    Stored v;
    v.kind = Kind::Text;
    v.s = value;
    impl_->pending[key] = std::move(v);
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    const auto v = impl_->lookup(key);
    if (!v) return def;
    const auto b = asBool(*v);
    if (!b) {
        logUnreadable(key, "a boolean");
        return def;
    }
    return *b;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    Stored v;
    v.kind = Kind::Bool;
    v.i = value ? 1 : 0;
    impl_->pending[key] = std::move(v);
}

// True also for a value that the typed getters cannot convert.
bool UserDefault::hasKey(const std::string& key) {
    return impl_->lookup(key).has_value();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    impl_->pending[key] = std::nullopt;
}

bool UserDefault::flush() {
    return impl_->flush();
}

void UserDefault::setLockWait(double seconds) {
    // A negative wait becomes 0, and so does NaN, as its comparison is false.
    impl_->lockWait = seconds > 0 ? seconds : 0;
}

void UserDefault::close() {
    impl_->closeDb();
}

bool UserDefault::isPersistent() {
    // Asking opens the file, and may create it, when nothing has used the store yet.
    impl_->ensureOpen();
    return impl_->db != nullptr;
}

bool UserDefault::isLockedOut() {
    // Does not retry a file found locked, so the answer stays true until a flush, close or path
    // change.
    impl_->ensureOpen();
    return impl_->lockedOut;
}

}  // namespace engine
