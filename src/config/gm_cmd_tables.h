#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// GM console shortcuts, positions 1 up to the first gap; nil for a position outside them.
int64_t gmShortcutCount();
engine::Value gmShortcut(int64_t position);
// Positions of the top-level buttons (is_show other than 0), in list order.
std::vector<int64_t> gmTopLevel();
// The positions a sub-menu lists that exist, in its order; empty for a shortcut that sends.
std::vector<int64_t> gmSubMenu(int64_t position);
// Whether touching the shortcut opens a sub-menu; never for one reached through a sub-menu.
bool gmOpensSubMenu(int64_t position, bool inSubMenu);
// "自己常用": up to nine shortcuts that send (empty list), by their click counts keyed by label,
// most clicked first (ties by position); shortcuts never clicked are left out.
std::vector<int64_t> gmFavourites(const std::map<std::string, int64_t>& clicksByLabel);
// The text sent as message 10399: the lines of `info` as they stand, joined by line feeds.
// None (logged) for a missing shortcut or a text with other control characters, which could
// make the server read lines the button does not show.
std::optional<std::string> gmCommandText(int64_t position);

}  // namespace config
