/*
 * Registers the three message pairs of module 136 with the catalogue from one constant table.
 */
#include "config/protocal/cmd_resolve_136.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_136_tables {

using base::MessageClassDef;

// In SC_13600 the eight accept_list columns repeat the first eight of boss_list, which adds
// role_id, role_srv_id, role_name and status.
constexpr MessageClassDef kClasses[] = {
    {"CS_13600", "cs", 13600, ""},
    {"SC_13600", "sc", 13600,
     "left_fresh_time__I;boss_list__T__uid@I##npc_bid@I##create_lev@C##mon_bid@I##"
     "star@C##map_bid@I##x@C##y@C##role_id@I##role_srv_id@s##role_name@s##status@C;"
     "accept_list__T__uid@I##npc_bid@I##create_lev@C##mon_bid@I##star@C##map_bid@I##x@C##"
     "y@C"},
    {"CS_13601", "cs", 13601, "uid__I"},
    {"SC_13601", "sc", 13601, "tips__C;msg__s;uid__I;role_id__I;role_srv_id__s;role_name__s"},
    {"CS_13602", "cs", 13602, ""},
    {"SC_13602", "sc", 13602, "code__C;msg__s"},
};

}  // namespace cmd_resolve_136_tables

// Keeps no record of earlier calls.
void cmd_resolve_136() {
    // Neither list holds a D column, so no records are passed.
    base::ProtocalCatalogue::getInstance().registerModule(136, cmd_resolve_136_tables::kClasses,
                                                          {});
}

}  // namespace config
