/*
 * Binds the shared world open-level checks to the DongtianStatic table, adding no logic.
 */
#include "config/dongtian_tables.h"

#include "config/world_table_support.h"

namespace config {

int64_t dongtianOpenLevel() {
    return worldOpenLevel("DongtianStatic");
}

bool dongtianOpen(int64_t roleLevel) {
    return worldOpenAt("DongtianStatic", roleLevel);
}

}  // namespace config
