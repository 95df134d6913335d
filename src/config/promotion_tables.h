#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/value.h"

namespace config {

int64_t guideThemeCount();
engine::Value guideTheme(int64_t theme);
// The sub-menus of a theme listed for a role level (open_lev at most the level), in list order.
std::vector<engine::Value> guideSubMenus(int64_t theme, int64_t roleLev);
// The cards of a sub-menu listed for the level, in list order; sub-menu 0 is the card list a
// theme without sub-menus holds under key 0.
std::vector<engine::Value> guideCards(int64_t theme, int64_t subMenu, int64_t roleLev);
// On opening, the window shows the cards of the first sub-menu of theme 1, whatever that
// sub-menu's own level.
std::vector<engine::Value> guideOpeningCards(int64_t roleLev);
// Whether a promotion hint may be offered at the level (inside its lev band); false for an id
// without a row.
bool guiderUpOffered(int64_t hintId, int64_t roleLev);
// Every hint id, rising (the ids are not contiguous).
std::vector<int64_t> guiderUpIds();

}  // namespace config
