/*
 * Reads the experience pool's tables: the role level that shows its icon, and the rows kept per
 * role level and per VIP level.
 */
#include "config/exp_pool_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

bool expPoolIconShown(int64_t roleLevel) {
    const int64_t lev = fieldInt("ExpPoolStatic", worldTable("ExpPoolStatic"), "role_lev", 0);
    // A role_lev of 0 would otherwise show the icon to everyone.
    return lev > 0 && roleLevel >= lev;
}

Value expPoolLevel(int64_t roleLevel) {
    return worldRow("ExpPoolLevExp", Value(roleLevel));
}

Value expPoolVipDelay(int64_t vipLevel) {
    return worldRow("ExpPoolVipDelay", Value(vipLevel));
}

}  // namespace config
