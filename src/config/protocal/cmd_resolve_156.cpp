/*
 * Registers the 156xx messages together with the two records that SC_15601 nests.
 */
#include "config/protocal/cmd_resolve_156.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_156_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// 15606 names a bid and gets code and msg back; 15607 sends nothing and gets bid and code, with no
// msg.
constexpr MessageClassDef kClasses[] = {
    {"CS_15601", "cs", 15601, ""},
    {"SC_15601", "sc", 15601,
     "left_time__I;primus_list__T__bid@C##lev@H##status@C##"
     "primus_role_list@D|Dsc15601primus_role_list|"},
    {"CS_15606", "cs", 15606, "bid__C"},
    {"SC_15606", "sc", 15606, "code__C;msg__s"},
    {"CS_15607", "cs", 15607, ""},
    {"SC_15607", "sc", 15607, "bid__C;code__C"},
    {"CS_15611", "cs", 15611, ""},
    {"SC_15611", "sc", 15611, "code__C;msg__s"},
};

// Nesting runs two records deep: a primus_list entry holds primus_role_list, whose entries hold
// animate_res. Renaming a record means changing the text between the bars too.
constexpr RecordClassDef kRecords[] = {
    {"Dsc15601animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc15601primus_role_list",
     "rid@I##srv_id@s##name@s##career@H##sex@C##lev@H##guild_name@s##power@I##"
     "animate_res@D|Dsc15601animate_res|"},
};

}  // namespace cmd_resolve_156_tables

void cmd_resolve_156() {
    base::ProtocalCatalogue::getInstance().registerModule(156, cmd_resolve_156_tables::kClasses,
                                                          cmd_resolve_156_tables::kRecords);
}

}  // namespace config
