#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Function records by id, the main function grouping a sub-function (0 for none), and the
// module-opening records of Fun by bid; nil without a row.
engine::Value functionRecord(int64_t id);
int64_t mainFunctionOf(int64_t subId);
engine::Value funRecord(int64_t bid);

// Main-screen icons: by id; a folder's children through its group text (ids without a row left
// out); the icon word as text (the integer words 101, 5, 6 become "101", "5", "6").
engine::Value functionIcon(int64_t id);
std::vector<engine::Value> functionIconChildren(int64_t folderId);
std::string functionIconWord(const engine::Value& icon);
bool functionIconShown(const engine::Value& icon, int64_t roleLev);  // from show_lev
bool functionIconWorks(const engine::Value& icon, int64_t roleLev);  // from open_lev

// Function notices: the numbers a reached level or an accepted mission fires, a notice by its
// number (nil without its row) and the notices that follow it.
std::vector<int64_t> noticesForLevel(int64_t roleLev);
std::vector<int64_t> noticesForTask(int64_t missionId);
engine::Value functionNotice(int64_t number);
std::vector<int64_t> nextNotices(int64_t number);

}  // namespace config
