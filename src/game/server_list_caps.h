#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The one table of caps on the lists server messages carry: for a message number and the
// list's name (its path inside the message, "records" or "rewards.items"), the most entries a
// handler or a view takes, with why. The design's own count where it has one (the looks, the
// slots, a page) stands in the row's reason; a feature whose count is read at run time passes
// it to takeList, which keeps the smaller of the two.
struct ServerListCap {
    uint32_t number;
    const char* list;
    size_t cap;
    const char* why;
};

// The row for `number`'s list `list`, if the table has one.
std::optional<ServerListCap> serverListCap(uint32_t number, std::string_view list);

}  // namespace game
