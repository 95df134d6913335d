/*
 * Passes the message schemas of module 186 to the shared catalogue in a single call. Ids run in
 * two blocks, 18600 to 18614 and 18620 to 18631, and a row gives a message's name, direction, id
 * and field text. Lists are written inline in the schemas and no nested records are used, so just
 * the message table is supplied.
 */
#include "config/protocal/cmd_resolve_186.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_186_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_18600", "cs", 18600, ""},
    {"SC_18600", "sc", 18600, "code__C;msg__s;map_state__C;status__C"},
    {"CS_18601", "cs", 18601, ""},
    {"SC_18601", "sc", 18601, "code__C;msg__s;map_state__C"},
    {"CS_18602", "cs", 18602, "map_index__C"},
    {"SC_18602", "sc", 18602, "code__C;msg__s"},
    {"CS_18603", "cs", 18603, ""},
    {"SC_18603", "sc", 18603, "code__C;msg__s"},
    {"CS_18604", "cs", 18604, ""},
    {"SC_18604", "sc", 18604,
     "code__C;msg__s;self_camp__C;camp_a_score__I;camp_a_num__C;camp_b_score__I;"
     "camp_b_num__C;add_score__I;score__I"},
    {"CS_18605", "cs", 18605, ""},
    {"SC_18605", "sc", 18605, "code__C;msg__s;role_list__T__rid@I##srv_id@s##name@s##score@I"},
    {"CS_18606", "cs", 18606, "num__h"},
    {"SC_18606", "sc", 18606, "code__C;msg__s;add_score__I;score__I"},
    {"CS_18607", "cs", 18607, "rid__i;srv_id__s"},
    {"SC_18607", "sc", 18607, "code__C;msg__s"},
    {"CS_18608", "cs", 18608, ""},
    {"SC_18608", "sc", 18608, "type__C;msg__s;bat_res__C;win_score__i;new_score__I"},
    {"CS_18609", "cs", 18609, ""},
    {"SC_18609", "sc", 18609,
     "camp_a_score__I;camp_a_num__C;camp_b_score__I;camp_b_num__C;add_score__I;"
     "self_camp__C;role_list__T__rid@I##srv_id@s##name@s##camp@C##add_score@I"},
    {"CS_18610", "cs", 18610, "mod_id__I"},
    {"SC_18610", "sc", 18610, "code__C;msg__s"},
    {"CS_18611", "cs", 18611, ""},
    {"SC_18611", "sc", 18611, "score__I"},
    {"CS_18612", "cs", 18612, ""},
    {"SC_18612", "sc", 18612, "camp_a_score__I;camp_a_num__C;camp_b_score__I;camp_b_num__C"},
    {"CS_18613", "cs", 18613, ""},
    {"SC_18613", "sc", 18613, "status__C;sec__I"},
    {"CS_18614", "cs", 18614, ""},
    {"SC_18614", "sc", 18614, "self_camp__C"},
    {"CS_18620", "cs", 18620, ""},
    {"SC_18620", "sc", 18620, "my_camp__C;camp_a_num__I;camp_b_num__I"},
    {"CS_18621", "cs", 18621, "camp__C;is_reward__C"},
    {"SC_18621", "sc", 18621, "code__C;msg__s"},
    {"CS_18622", "cs", 18622, ""},
    {"SC_18622", "sc", 18622, "code__C;msg__s"},
    {"CS_18623", "cs", 18623, ""},
    {"SC_18623", "sc", 18623, "code__C;msg__s"},
    {"CS_18624", "cs", 18624, ""},
    {"SC_18624", "sc", 18624,
     "quality__C;refresh_times__C;push_times__C;color_list__T__color@C;rob_count__H;"
     "loss_count__H"},
    {"CS_18625", "cs", 18625, ""},
    {"SC_18625", "sc", 18625, "code__C;msg__s;quality__C;refresh_times__C"},
    {"CS_18626", "cs", 18626, ""},
    {"SC_18626", "sc", 18626, "code__C;msg__s;push_times__C;refresh_times__C"},
    {"CS_18627", "cs", 18627, ""},
    {"SC_18627", "sc", 18627, "task_list__T__bid@C##finish_num@I##status@C"},
    {"CS_18628", "cs", 18628, "rid__I;srv_id__s"},
    {"SC_18628", "sc", 18628, "code__C;msg__s"},
    {"SC_18629", "sc", 18629, "code__C;msg__s;bat_res__C;quality__C"},
    {"CS_18630", "cs", 18630, ""},
    {"SC_18630", "sc", 18630, "camp_a__I;camp_b__I"},
    {"CS_18631", "cs", 18631, "camp_id__C;ord__C;num__C"},
    {"SC_18631", "sc", 18631,
     "my_ord__C;my_camp__C;my_val__I;rank_list__T__camp_id@C##rank@C##rid@I##srv_id@s##"
     "name@s##sex@C##career@C##face_id@I##val@I"},
};

}  // namespace cmd_resolve_186_tables

void cmd_resolve_186() {
    // The third argument is the record table; a schema that gained a D reference would need one
    // here in place of the braces.
    base::ProtocalCatalogue::getInstance().registerModule(186, cmd_resolve_186_tables::kClasses,
                                                          {});
}

}  // namespace config
