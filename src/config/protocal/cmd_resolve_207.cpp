#include "config/protocal/cmd_resolve_207.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_207_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20700", "cs", 20700, ""},
    {"SC_20700", "sc", 20700,
     "flag__C;round__C;time_start__I;time_end__I;lev_group__H;team_index__H;team_id__I;"
     "team_srv_id__s;is_leader__C;leader_rid__I;leader_srv_id__s;leader_name__s;"
     "is_fight__C"},
    {"CS_20701", "cs", 20701, ""},
    {"SC_20701", "sc", 20701,
     "index__H;flag__C;round__C;register_start__I;register_end__I;notice_start__I;"
     "notice_end__I;flag_list__T__flag@C##round_list@D|Dsc20701round_list|"},
    {"CS_20702", "cs", 20702, ""},
    {"SC_20702", "sc", 20702,
     "flag__C;win_count__H;fail_count__H;team_id__I;team_srv_id__s;team_name__s;"
     "team_power__I;rank__H;member_list__T__is_leader@C##rid@I##srv_id@s##lev@C##"
     "career@C##sex@I##name@s##animate_res@D|Dsc20702animate_res|"},
    {"CS_20703", "cs", 20703, "start__H;len__H"},
    {"SC_20703", "sc", 20703,
     "start__H;len__H;total_num__H;apply_list__T__rid@I##srv_id@s##lev@C##career@C##"
     "sex@I##name@s##power@I"},
    {"CS_20704", "cs", 20704, "team_name__s"},
    {"SC_20704", "sc", 20704,
     "team_list__T__team_id@I##team_srv_id@s##rid@I##srv_id@s##lev@C##career@C##sex@I##"
     "name@s##max_lev@C##member_len@C##team_name@s##applyed@C##is_invited@C"},
    {"CS_20705", "cs", 20705, "rid__I;srv_id__s;type__C"},
    {"SC_20705", "sc", 20705, "code__C;msg__s"},
    {"CS_20706", "cs", 20706, "start__H;len__H"},
    {"SC_20706", "sc", 20706,
     "start__H;len__H;total_num__H;team_list__T__team_id@I##team_srv_id@s##rid@I##"
     "srv_id@s##lev@C##career@C##sex@I##name@s##max_lev@C##member_len@C##team_name@s##"
     "applyed@C##is_invited@C"},
    {"CS_20707", "cs", 20707, "team_name__s"},
    {"SC_20707", "sc", 20707, "code__C;msg__s;team_name__s"},
    {"CS_20708", "cs", 20708, "team_id__I;team_srv_id__s"},
    {"SC_20708", "sc", 20708,
     "win_count__H;fail_count__H;team_name__s;team_power__I;rank__H;"
     "member_list__T__is_leader@C##rid@I##srv_id@s##lev@C##career@C##sex@I##name@s##"
     "animate_res@D|Dsc20708animate_res|"},
    {"CS_20709", "cs", 20709, "team_id__I;team_srv_id__s"},
    {"SC_20709", "sc", 20709, "code__C;msg__s"},
    {"CS_20710", "cs", 20710, "team_id__I;team_srv_id__s"},
    {"SC_20710", "sc", 20710, "code__C;msg__s"},
    {"CS_20711", "cs", 20711, "rid__I;srv_id__s"},
    {"SC_20711", "sc", 20711, "code__C;msg__s"},
    {"CS_20712", "cs", 20712, "rid__I;srv_id__s"},
    {"SC_20712", "sc", 20712, "code__C;msg__s"},
    {"CS_20713", "cs", 20713, "team_id__I;team_srv_id__s;type__C"},
    {"SC_20713", "sc", 20713, "code__C;msg__s"},
    {"CS_20714", "cs", 20714, "rid__I;srv_id__s"},
    {"SC_20714", "sc", 20714, "code__C;msg__s"},
    {"CS_20715", "cs", 20715, ""},
    {"SC_20715", "sc", 20715, "code__C;msg__s"},
    {"CS_20716", "cs", 20716, ""},
    {"SC_20716", "sc", 20716, "code__C;msg__s"},
    {"CS_20717", "cs", 20717, ""},
    {"SC_20717", "sc", 20717,
     "flag__C;round__C;start_time__I;end_time__I;team_name__s;"
     "member_list__T__is_leader@C##rid@I##srv_id@s##lev@C##career@C##sex@I##name@s##"
     "animate_res@D|Dsc20717animate_res|;enemy_team_name__s;"
     "enemy_member_list__T__is_leader@C##rid@I##srv_id@s##lev@C##career@C##sex@I##"
     "name@s##animate_res@D|Dsc20717animate_res|;next_start_time__I;fight_state__C"},
    {"CS_20718", "cs", 20718, "lev_group__C"},
    {"SC_20718", "sc", 20718,
     "lev_group__C;group_list__T__index@C##team_list@D|Dsc20718team_list|"},
    {"CS_20719", "cs", 20719, "lev_group__C;index__C"},
    {"SC_20719", "sc", 20719,
     "lev_group__C;index__C;is_win__C;team_list__T__sort_index@C##team_id@I##"
     "team_srv_id@s##team_name@s##win_round@D|Dsc20719win_round|"},
    {"CS_20720", "cs", 20720, "lev_group__C;index__C"},
    {"SC_20720", "sc", 20720,
     "lev_group__C;index__C;team_list__T__sort_index@C##team_id@I##team_srv_id@s##"
     "team_name@s##win_round@D|Dsc20720win_round|"},
    {"CS_20721", "cs", 20721, "lev_group__C"},
    {"SC_20721", "sc", 20721,
     "flag__C;round__C;lev_group__C;team_list__T__sort_index@C##team_id@I##"
     "team_srv_id@s##team_name@s##win_round@D|Dsc20721win_round|;"
     "team_list2__T__sort_index@C##team_id@I##team_srv_id@s##team_name@s##"
     "win_round@D|Dsc20721win_round|"},
    {"CS_20722", "cs", 20722, ""},
    {"SC_20722", "sc", 20722, "code__C;msg__s"},
    {"CS_20723", "cs", 20723, ""},
    {"SC_20723", "sc", 20723, "code__C;msg__s"},
    {"CS_20724", "cs", 20724, ""},
    {"SC_20724", "sc", 20724,
     "team_id__I;team_srv_id__s;team_name__s;state__C;team_id2__I;team_srv_id2__s;"
     "team_name2__s;state2__C;flag__C;round__C;status__C;end_time__I"},
    {"CS_20725", "cs", 20725, "type__C"},
    {"SC_20725", "sc", 20725, "code__C;msg__s;state__C"},
    {"SC_20726", "sc", 20726, "team_id__I;team_srv_id__s;state__C"},
    {"SC_20727", "sc", 20727,
     "bat_res__C;flag__C;round__C;score__C;total_hurt__I;role_list__T__is_leader@C##"
     "rid@I##srv_id@s##name@s##career@C##sex@C##lev@C##hurt_val@I;target_hurt__I;"
     "target_role_list__T__is_leader@C##rid@I##srv_id@s##name@s##career@C##sex@C##lev@C##"
     "hurt_val@I"},
    {"SC_20728", "sc", 20728, "num__C"},
    {"SC_20729", "sc", 20729, ""},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20701round_list", "round@C##time_start@I##time_end@I##fight_state@C"},
    {"Dsc20702animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20708animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20717animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20718team_list",
     "team_id@I##team_srv_id@s##team_name@s##leader_name@s##win_count@I##total_couont@I##"
     "score@I"},
    {"Dsc20719win_round", "round@C##bat_res@C"},
    {"Dsc20720win_round", "round@C##bat_res@C"},
    {"Dsc20721win_round", "round@C##bat_res@C"},
};

}  // namespace cmd_resolve_207_tables

void cmd_resolve_207() {
    base::ProtocalCatalogue::getInstance().registerModule(207, cmd_resolve_207_tables::kClasses,
                                                          cmd_resolve_207_tables::kRecords);
}

}  // namespace config
