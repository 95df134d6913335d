/*
 * Registers the layouts of module 174 and the single record they use. Most requests name a guild
 * by guild_id and guild_srv_id, and those from CS_17402 to CS_17405 add r_id and r_srv_id in the
 * same order. The replies are flat or hold one list, except SC_17406, where each list entry
 * carries a list of its own.
 */
#include "config/protocal/cmd_resolve_174.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_174_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// SC_17406 uses the name attack_list twice: the outer one is the T field with a row per r_name,
// and the inner one is a D column of that row. The record name, not the column name, links the
// inner list to its columns.
constexpr MessageClassDef kClasses[] = {
    {"CS_17400", "cs", 17400, ""},
    {"SC_17400", "sc", 17400,
     "code__C;msg__s;enemy_guild_id__I;enemy_guild_srv_id__s;enemy_guild_name__s;"
     "status__I;time__I;total_star__H;max_star__H;total_attack__I;enemy_total_star__H;"
     "enemy_max_star__H;enemy_total_attack__I;left_times__I"},
    {"CS_17401", "cs", 17401, "guild_id__I;guild_srv_id__s;divide_num__I"},
    {"SC_17401", "sc", 17401,
     "divide_num__I;guild_id__I;guild_srv_id__s;member_list__T__id@C##r_id@I##"
     "r_srv_id@s##r_name@s##lev@C##career@C##sex@C##x@I##y@I##bei@I##attack_status@C##"
     "attack_star@C"},
    {"CS_17402", "cs", 17402, "guild_id__I;guild_srv_id__s;r_id__I;r_srv_id__s"},
    {"SC_17402", "sc", 17402, "def_count__I;attack_star__C;r_name__s"},
    {"CS_17403", "cs", 17403, "guild_id__I;guild_srv_id__s;r_id__I;r_srv_id__s"},
    {"SC_17403", "sc", 17403, "attack_list__T__star@C##b_r_name@s##b_r_lev@C##is_success@C"},
    {"CS_17404", "cs", 17404, "guild_id__I;guild_srv_id__s;r_id__I;r_srv_id__s"},
    {"SC_17404", "sc", 17404, "be_attack_list__T__star@C##b_r_name@s##b_r_lev@C##is_success@C"},
    {"CS_17405", "cs", 17405, "guild_id__I;guild_srv_id__s;r_id__I;r_srv_id__s;star__C"},
    {"SC_17405", "sc", 17405, "code__C;msg__s"},
    {"CS_17406", "cs", 17406, ""},
    {"SC_17406", "sc", 17406,
     "attack_list__T__r_name@s##r_lev@C##def_count@I##attack_list@D|Dsc17406attack_list|"},
};

// These are the columns that SC_17403 and SC_17404 write inline for their own lists. They need a
// row here because SC_17406 has them one level deeper.
constexpr RecordClassDef kRecords[] = {
    {"Dsc17406attack_list", "star@C##b_r_name@s##b_r_lev@C##is_success@C"},
};

}  // namespace cmd_resolve_174_tables

void cmd_resolve_174() {
    base::ProtocalCatalogue::getInstance().registerModule(174, cmd_resolve_174_tables::kClasses,
                                                          cmd_resolve_174_tables::kRecords);
}

}  // namespace config
