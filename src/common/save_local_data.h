#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace common {

// Small values kept on the device between runs, on the engine's key-value store. Tables are
// kept as table-literal text (see writeTableText) and read back by a parser that runs nothing.
// Writes stay in the store's memory and reach the device 5 s after the last of them, or at
// once through flushNow(); a director reset (the client's orderly shutdown) flushes too.
//
// Numbers keep every digit: integers are stored as 64-bit integers, other numbers as doubles
// (123456789 reads back as 123456789).
class SaveLocalData {
  public:
    // The known keys; each key's stored name equals its field name.
    struct key_value {
        static constexpr const char* achieve_list = "achieve_list";
        static constexpr const char* battle_fail = "battle_fail";
        static constexpr const char* chat_greeting = "chat_greeting";
        static constexpr const char* effectsVolume = "effectsVolume";
        static constexpr const char* friend_back = "friend_back";
        static constexpr const char* gm_cmd = "gm_cmd";
        static constexpr const char* gm_eidt_list = "gm_eidt_list";
        static constexpr const char* hero_stand_data = "hero_stand_data";
        static constexpr const char* isTourist = "isTourist";
        static constexpr const char* is_auto = "is_auto";
        static constexpr const char* last_login_account = "last_login_account";
        static constexpr const char* last_login_accounts = "last_login_accounts";
        static constexpr const char* last_login_ip = "last_login_ip";
        static constexpr const char* lead_mission = "lead_mission";
        static constexpr const char* load_res = "load_res";
        static constexpr const char* loginMode = "loginMode";
        static constexpr const char* musicVolume = "musicVolume";
        static constexpr const char* notice_version = "notice_version";
        static constexpr const char* password = "password";
        static constexpr const char* photo_id = "photo_id";
        static constexpr const char* rid = "rid";
        static constexpr const char* setting = "setting";
        static constexpr const char* srv_id = "srv_id";
        static constexpr const char* stupid = "stupid";
        static constexpr const char* usrName = "usrName";
        static constexpr const char* usrNameList = "usrNameList";
        static constexpr const char* voice = "voice";
        static constexpr const char* warning_time = "warning_time";
    };

    // Version of the hero stand record.
    static constexpr const char* vision = "format.1.0";
    static constexpr const char* kFlushTimer = "delayflush";
    static constexpr double kFlushDelay = 5;
    // Tables nested deeper than this are neither written nor read.
    static constexpr int kMaxDepth = 200;

    static SaveLocalData& getInstance();

    SaveLocalData(const SaveLocalData&) = delete;
    SaveLocalData& operator=(const SaveLocalData&) = delete;

    // Stores `value` by its kind: a table as its stored-table text, a text (or bytes) as text,
    // an integer as a 64-bit integer, another number as a double, a boolean as a boolean;
    // nothing for other kinds. Then delayFlush(). An empty key is ignored.
    void writeTableData(const std::string& key, const engine::Value& value);

    // "" / 0 / false for an empty key or one never written.
    std::string readStringForKey(const std::string& key) const;
    double readNumberForKey(const std::string& key) const;
    // A stored whole number with every one of its 64 bits (ids, time stamps).
    int64_t readIntegerForKey(const std::string& key) const;
    bool readBooleanForKey(const std::string& key) const;
    // A new table parsed from the stored text; an empty table for an empty key, nothing
    // stored, or text that does not parse (logged once until the key is written again; the
    // stored text is left as it is).
    engine::Value readTableForKey(const std::string& key) const;

    // Restarts the one-shot 5 s timer "delayflush" that flushes the store.
    void delayFlush();
    // Flushes pending writes at once and drops the timer; nothing when nothing is pending.
    void flushNow();
    bool hasPendingWrites() const { return pending_; }

    // The hero stand record of the own role ("srv_id_rid" of the role service's own record):
    // only the role that wrote last is kept. Without an own role nothing is written (logged)
    // and the read gives an empty table.
    void write_hero_stand_table(const engine::Value& data);
    engine::Value read_hero_stand_table() const;

    // ---- the stored-table form
    // The table's entries as ` [key] = value,` items, nested tables as ` [key] = { ... },`, in
    // the table's iteration order, without outer braces. Text keys and values are quoted
    // (\" \\ \<line feed> \r \000 escaped, other bytes as they are), integers in full, other
    // numbers in their shortest exact form. Entries of other kinds, non-finite numbers,
    // tables that contain themselves and tables deeper than kMaxDepth are left out (logged).
    // `depth` has no effect on the text.
    static std::string writeTableText(const engine::Value& table, int depth = 0);
    // Parses entries of the stored-table form (blanks, tabs and line breaks between tokens, a
    // trailing comma allowed); nullopt when the text is anything else.
    static std::optional<engine::Value> parseTableText(std::string_view text);

  private:
    SaveLocalData();
    static std::string ownRoleKey();

    bool pending_ = false;
    // Keys whose stored table text failed to parse and was reported.
    mutable std::set<std::string> reportedBad_;
};

}  // namespace common
