/*
 * Both functions hand the same table name to the shared world-table helpers, which do the work.
 */
#include "config/huaguo_mountain_tables.h"

#include "config/world_table_support.h"

namespace config {

int64_t huaguoOpenLevel() {
    return worldOpenLevel("HuaguoMountainStatic");
}

bool huaguoOpen(int64_t roleLevel) {
    return worldOpenAt("HuaguoMountainStatic", roleLevel);
}

}  // namespace config
