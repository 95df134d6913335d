/*
 * Registers the 162xx messages, which give bosses as a list or one at a time.
 */
#include "config/protocal/cmd_resolve_162.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_162_tables {

using base::MessageClassDef;

// SC_16202 repeats the fields of one boss_list entry in the same order and types, so a change to
// one layout normally concerns the other. SC_16201 has no request.
constexpr MessageClassDef kClasses[] = {
    {"CS_16200", "cs", 16200, ""},
    {"SC_16200", "sc", 16200,
     "count__C;boss_list__T__mon_bid@I##kill@C##map_bid@I##x@H##y@H##left_time@I##award@C"},
    {"SC_16201", "sc", 16201, "mon_bid__I"},
    {"CS_16202", "cs", 16202, "mon_bid__I"},
    {"SC_16202", "sc", 16202, "mon_bid__I;kill__C;map_bid__I;x__H;y__H;left_time__I;award__C"},
};

}  // namespace cmd_resolve_162_tables

void cmd_resolve_162() {
    base::ProtocalCatalogue::getInstance().registerModule(162, cmd_resolve_162_tables::kClasses,
                                                          {});
}

}  // namespace config
