#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The device key-value store: one SQLite file. Writes are held in memory, visible to reads at
// once, and reach the file on flush() and at a director reset (the client's orderly stop); a
// write not flushed is lost when the store closes.
//
// Reading a key with another kind than it was written converts:
//   integer  -> float/double as a number, bool as != 0, text in decimal;
//   float    -> integer truncated toward zero (default when out of range or not finite),
//               double as the float's exact value, bool as != 0, text in shortest form;
//   double   -> like float; read as float it is rounded to float (default when out of range);
//   bool     -> integer 1/0, float/double 1/0, text "true"/"false";
//   text     -> numbers when the whole text (blanks around allowed) is a number, bool from
//               "true"/"false" or a number; anything else gives the default (logged).
//
// A file that is damaged, unreadable or write-protected (found when the store opens, or when a
// flush meets damage) is renamed to "<file>.corrupt-<time>" beside it, kept for inspection, with
// a logged error, and a fresh store starts in its place. Only when no file can be made at all
// (no folder, say) does the store keep working in memory. A file that another connection holds
// locked is waited for (setLockWait), then reported and left alone: the store keeps values in
// memory meanwhile and opens the file again at the next flush.
class UserDefault {
  public:
    static constexpr double kDefaultLockWait = 5;

    static UserDefault& getInstance();

    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // Default: <writable path>/UserDefault.sqlite; an empty path returns to it. Changing the
    // path of an open store closes it without flushing; the next use opens the new file.
    void setDatabasePath(const std::string& path);
    std::string getDatabasePath() const;

    int getIntegerForKey(const std::string& key, int def = 0);
    void setIntegerForKey(const std::string& key, int value);
    int64_t getInt64ForKey(const std::string& key, int64_t def = 0);
    void setInt64ForKey(const std::string& key, int64_t value);
    // Stored as a 32-bit float: 123456789 reads back as 123456792.
    float getFloatForKey(const std::string& key, float def = 0);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double def = 0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setStringForKey(const std::string& key, const std::string& value);
    bool getBoolForKey(const std::string& key, bool def = false);
    void setBoolForKey(const std::string& key, bool value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Commits every pending write in one transaction. True when every write is in the file;
    // false (logged) when a write stays pending: the file is locked by another connection, the
    // commit failed, or the store runs in memory.
    bool flush();
    // Seconds a lock held by another connection is waited for, at opening and at each flush.
    void setLockWait(double seconds);
    // Closes the file, dropping pending writes; the next use opens it again.
    void close();
    // False while the store runs in memory only (the file could not be used).
    bool isPersistent();
    // True while another connection held the file locked past the wait when it was opened:
    // reads give what was written since, else the defaults, not what the file holds. The next
    // flush tries the file again.
    bool isLockedOut();

  private:
    UserDefault();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
