#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// Which entries of a longer list a cut keeps.
enum class ListKeep : uint8_t {
    First,  // the first: a list the server sends best or newest first, or in no stated order
    Last,   // the last: a history that arrives oldest first keeps its newest lines
};

// The one table of caps on the lists server messages carry: for a message number and the
// list's name (its path inside the message, "records" or "rewards.items"), the most entries a
// handler or a view takes, with why: the design's count or the width of the field that counts or
// numbers the entries. A design table that ships as a sample bounds what a screen draws, never
// a row; a feature bound by a compiled count of its own passes it to takeList, which keeps the
// smaller of the two.
struct ServerListCap {
    uint32_t number;
    const char* list;
    size_t cap;
    const char* why;
    ListKeep keep = ListKeep::First;
    // A field whose value 1 marks a finished entry: a cut drops finished entries before any
    // other, keeping the order of the rest (null: none).
    const char* doneFlag = nullptr;
};

// What a list with no row takes: a screen of a hundred rows shows more than any list without a
// stated count of its own, and every list that may grow past it has a row. The gate cuts such
// a list and logs it, so that its row gets written if it is a legitimate size.
inline constexpr size_t kDefaultListCap = 100;

// The row for `number`'s list `list`, if the table has one. A nested list is found by its path
// ("rewards.items") or, where its feature names it so, by its own name ("items").
std::optional<ServerListCap> serverListCap(uint32_t number, std::string_view list);

// The cap of the list: its row's, else the default.
size_t serverListCapOf(uint32_t number, std::string_view list);

// Every row, by number.
std::span<const ServerListCap> serverListCaps();

}  // namespace game
