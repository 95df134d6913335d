/*
 * Registers the layouts of module 217, which cover sign-up, grouped rounds, paired fights, skills,
 * bets, chat-like texts and replays. Several SC_ entries, such as 21713 to 21715, have no CS_
 * entry of the same number, so they cannot be matched to a request by number. 21703 is the one
 * message that uses kRecords, and cmd_resolve_217() hands both tables to the catalogue.
 */
#include "config/protocal/cmd_resolve_217.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_217_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// SC_21706 describes two fighters without a list: seven fields from rid to rest_times, then the
// same seven with an e in front, erid to erest_times, in the same order and with the same types. A
// field added to one side should be added to the other to keep them parallel. 21708 repeats
// sub_status, battle_time and skills from 21706, but in a different order. Field spelling varies
// as well: the role's name is name in 21702 and role_name in 21706.
constexpr MessageClassDef kClasses[] = {
    {"CS_21700", "cs", 21700, ""},
    {"SC_21700", "sc", 21700, "start_time__I;role_num__I;is_reg__C"},
    {"CS_21701", "cs", 21701, ""},
    {"SC_21701", "sc", 21701, "code__C;msg__s;role_num__I"},
    {"CS_21702", "cs", 21702, ""},
    {"SC_21702", "sc", 21702,
     "group__C;round__C;index__C;rest_times__C;total_gold__I;rid__I;srv_id__s;name__s;"
     "lev__C;career__C;sex__C;is_enter__C;combat_time__I;is_pass__C;status_time__I"},
    {"CS_21703", "cs", 21703, "group__C"},
    {"SC_21703", "sc", 21703,
     "group__C;round__C;member_list__T__sort_index@C##rid@I##srv_id@s##role_name@s##"
     "career@C##sex@C##lev@C##win_round@D|Dsc21703win_round|;bet_list__T__round@C##"
     "bet_info@D|Dsc21703bet_info|;bet_time__I;bet_start_time__I"},
    {"CS_21704", "cs", 21704, ""},
    {"SC_21704", "sc", 21704, "code__C;msg__s;rest_times__C"},
    {"CS_21705", "cs", 21705, ""},
    {"SC_21705", "sc", 21705, "code__C;msg__s"},
    {"CS_21706", "cs", 21706, ""},
    {"SC_21706", "sc", 21706,
     "group__C;battle_time__I;rid__I;srv_id__s;role_name__s;career__C;sex__C;lev__C;"
     "rest_times__C;erid__I;esrv_id__s;erole_name__s;ecareer__C;esex__C;elev__C;"
     "erest_times__C;round__C;index__C;total_gold__I;skills__T__skill_id@I;sub_status__C"},
    {"CS_21707", "cs", 21707, "skill_id__I"},
    {"SC_21707", "sc", 21707, "code__C;msg__s;skills__T__skill_id@I"},
    {"CS_21708", "cs", 21708, ""},
    {"SC_21708", "sc", 21708, "sub_status__C;battle_time__I;skills__T__skill_id@I"},
    {"CS_21709", "cs", 21709, "bet_gold__I;bet_rid__I;bet_srv_id__s"},
    {"SC_21709", "sc", 21709, "code__C;msg__s;bet_gold__I;bet_rid__I;bet_srv_id__s"},
    {"CS_21710", "cs", 21710, "info__s"},
    {"SC_21710", "sc", 21710, "code__C;msg__s;info__s"},
    {"CS_21711", "cs", 21711, ""},
    {"SC_21711", "sc", 21711, "list__T__time@I##info@s"},
    {"CS_21712", "cs", 21712, "rid__I;srv_id__s"},
    {"SC_21712", "sc", 21712, "code__C;msg__s"},
    {"SC_21713", "sc", 21713,
     "bat_res__C;reward_list__T__item_bid@I##num@I;live__C;group__C;round__C;"
     "next_round_time__I"},
    {"SC_21714", "sc", 21714, "end_time__I"},
    {"SC_21715", "sc", 21715, "rid__I;srv_id__s;live__C"},
    {"CS_21716", "cs", 21716, ""},
    {"SC_21716", "sc", 21716, "code__C;msg__s"},
    {"SC_21717", "sc", 21717, ""},
    {"SC_21718", "sc", 21718,
     "rid__I;srv_id__s;role_name__s;career__C;sex__C;lev__C;group__C;"
     "animate_res__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"CS_21719", "cs", 21719, "is_open__C"},
    {"SC_21719", "sc", 21719, "code__C;msg__s"},
    {"CS_21720", "cs", 21720, "msg__s"},
    {"SC_21720", "sc", 21720, "code__C;msg__s"},
    {"SC_21721", "sc", 21721, "time__I;info__s"},
    {"CS_21722", "cs", 21722, "rid__I;srv_id__s;round__C"},
    {"SC_21722", "sc", 21722,
     "rid__I;srv_id__s;round__C;bat_status__C;replay_list__T__index@C##id@I##srv_id@s##"
     "replay_type@C"},
    {"SC_21723", "sc", 21723, ""},
};

// Each member_list row of 21703 has its own win_round rows, and each bet_list row its own bet_info
// rows. The name suport is part of the layout text, so respelling it here would change the field
// name.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21703win_round", "round@C##bat_res@C"},
    {"Dsc21703bet_info", "rid@I##srv_id@s##suport@I##is_win@C##bet_res@C##win_gold@I"},
};

}  // namespace cmd_resolve_217_tables

void cmd_resolve_217() {
    // Passing the record table matters for 21703 alone; the other layouts of this module are
    // complete in kClasses.
    base::ProtocalCatalogue::getInstance().registerModule(217, cmd_resolve_217_tables::kClasses,
                                                          cmd_resolve_217_tables::kRecords);
}

}  // namespace config
