/*
 * Registers message ids 19300 to 19304, each with a CS and an SC layout, in the shared catalogue.
 * The work is one call made by cmd_resolve_193(); the rest is constant data.
 */
#include "config/protocal/cmd_resolve_193.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_193_tables {

using base::MessageClassDef;

// The list in SC_19301 has the columns of SC_19300 without rank and the three closing
// head_surface, head_rid and head_srv_id columns, so the two lists cannot share one column order.
// Requests 19302 and 19304 name a guild by gid together with srv_id, but only SC_19302 repeats
// that pair in its reply.
constexpr MessageClassDef kClasses[] = {
    {"CS_19300", "cs", 19300, ""},
    {"SC_19300", "sc", 19300,
     "self_vote_num__C;local_vote_list__T__rank@H##vote_num@H##declaration@s##gid@I##"
     "srv_id@s##guild_name@s##head_name@s##lev@C##role_count@H##head_sex@C##"
     "head_career@C##head_surface@I##head_rid@I##head_srv_id@s"},
    {"CS_19301", "cs", 19301, ""},
    {"SC_19301", "sc", 19301,
     "mix_vote_list__T__vote_num@H##declaration@s##gid@I##srv_id@s##guild_name@s##"
     "head_name@s##lev@C##role_count@H##head_sex@C##head_career@C"},
    {"CS_19302", "cs", 19302, "gid__I;srv_id__s"},
    {"SC_19302", "sc", 19302, "result__C;msg__s;gid__I;srv_id__s;vote_num__H"},
    {"CS_19303", "cs", 19303, "declaration__s"},
    {"SC_19303", "sc", 19303, "result__C;msg__s"},
    {"CS_19304", "cs", 19304, "gid__I;srv_id__s"},
    {"SC_19304", "sc", 19304, "result__C;msg__s"},
};

}  // namespace cmd_resolve_193_tables

void cmd_resolve_193() {
    base::ProtocalCatalogue::getInstance().registerModule(193, cmd_resolve_193_tables::kClasses,
                                                          {});
}

}  // namespace config
