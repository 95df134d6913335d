/*
 * Picks the recall tab by the returning flag, then applies one level test to both; a constant that
 * is missing, zero or negative keeps its tab hidden.
 */
#include "config/regress_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

namespace {

bool atLevel(const char* field, int64_t roleLevel) {
    const int64_t lev = fieldInt("RegressConst", worldTable("RegressConst"), field, 0);
    return lev > 0 && roleLevel >= lev;
}

}  // namespace

bool regressRecruitTabShown(int64_t roleLevel, bool returning) {
    return !returning && atLevel("recruit_lev", roleLevel);
}

bool regressReturnTabShown(int64_t roleLevel, bool returning) {
    return returning && atLevel("regress_lev", roleLevel);
}

}  // namespace config
