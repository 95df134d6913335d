/*
 * Hands the catalogue the layouts of module 219, numbers 21900 to 21909, each with one cs and one
 * sc class. The message and record tables go in with a single call, because several sc messages
 * refer to nested records by name. The deepest path is SC_21901: its group_list elements hold a
 * team_list of Dsc21901team_list, whose rows hold a role_list of Dsc21901role_list.
 */
#include "config/protocal/cmd_resolve_219.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_219_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21900", "cs", 21900, ""},
    {"SC_21900", "sc", 21900,
     "status__C;end_time__I;mon_list__T__mon_bid@I##mon_star@C##team_num@C##tot_num@C##"
     "my_status@C;reward__C;star__C"},
    {"CS_21901", "cs", 21901, "mon_bid__I"},
    {"SC_21901", "sc", 21901,
     "mon_bid__I;my_group__C;my_index__C;group_list__T__group@C##"
     "team_list@D|Dsc21901team_list|"},
    {"CS_21902", "cs", 21902, "mon_bid__I"},
    {"SC_21902", "sc", 21902, "code__C;msg__s;mon_bid__I"},
    {"CS_21903", "cs", 21903, ""},
    {"SC_21903", "sc", 21903,
     "end_time__I;end_time2__I;mon_list__T__mon_bid@I##team_num@C##is_finish@C##reward@C"},
    {"CS_21904", "cs", 21904, "mon_bid__I"},
    {"SC_21904", "sc", 21904, "code__C;msg__s;mon_bid__I"},
    {"CS_21905", "cs", 21905, "ord__C;num__C;flag__C"},
    {"SC_21905", "sc", 21905,
     "group__C;my_ord__C;my_val__I;succ_times__I;rank_list__T__ord@C##leader_name@s##"
     "val@I##time@I##team_member@D|Dsc21905team_member|"},
    {"CS_21906", "cs", 21906, "ord__C;num__C;flag__C"},
    {"SC_21906", "sc", 21906,
     "group__C;my_ord__C;my_val__I;succ_times__I;rank_list__T__ord@C##leader_name@s##"
     "val@I##time@I##team_member@D|Dsc21906team_member|"},
    {"CS_21907", "cs", 21907, "ord__C;num__C;flag__C"},
    {"SC_21907", "sc", 21907,
     "group__C;my_ord__C;my_val__I;succ_times__I;rank_list__T__ord@C##leader_name@s##"
     "val@I##time@I##team_member@D|Dsc21907team_member|"},
    {"CS_21908", "cs", 21908, "open_or_close__C"},
    {"SC_21908", "sc", 21908, "open_or_close__C"},
    {"CS_21909", "cs", 21909, "mon_bid__I"},
    {"SC_21909", "sc", 21909, "code__C;msg__s;mon_bid__I"},
};

// The three team_member records have the same columns under separate names, one for each of 21905,
// 21906 and 21907, so a change to one leaves the other two as they are. Each name must stay equal
// to the one between the bars in kClasses.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21901role_list", "rid@I##srvid@s##name@s##lev@C##sex@C##career@C##is_leader@C"},
    {"Dsc21901team_list",
     "index@C##team_id@I##team_srvid@s##leader_name@s##time@I##"
     "role_list@D|Dsc21901role_list|"},
    {"Dsc21905team_member", "rid@I##srvid@s##name@s##lev@C##sex@C##career@C##is_leader@C"},
    {"Dsc21906team_member", "rid@I##srvid@s##name@s##lev@C##sex@C##career@C##is_leader@C"},
    {"Dsc21907team_member", "rid@I##srvid@s##name@s##lev@C##sex@C##career@C##is_leader@C"},
};

}  // namespace cmd_resolve_219_tables

void cmd_resolve_219() {
    // The module number is the message number without its last two digits: 21909 / 100 gives 219
    // in integer division.
    base::ProtocalCatalogue::getInstance().registerModule(219, cmd_resolve_219_tables::kClasses,
                                                          cmd_resolve_219_tables::kRecords);
}

}  // namespace config
