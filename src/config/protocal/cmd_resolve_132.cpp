#include "config/protocal/cmd_resolve_132.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_132_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_13200", "cs", 13200, ""},
    {"SC_13200", "sc", 13200,
     "msg__s;team_id__I;team_srv_id__s;leader_id__I;leader_srv_id__s;leader_speed__I;"
     "team_member_list__T__member_id@I##member_srv_id@s##member_name@s##member_lev@C##"
     "member_career@H##member_sex@C##member_face_id@I##member_mode@C##member_hp@I##"
     "member_hp_max@I##power@I"},
    {"CS_13201", "cs", 13201, ""},
    {"SC_13201", "sc", 13201, "tips__H;msg__s"},
    {"CS_13202", "cs", 13202, "member_id__I;member_srv_id__s"},
    {"SC_13202", "sc", 13202, "tips__H;msg__s"},
    {"SC_13203", "sc", 13203,
     "leader_id__I;leader_srv_id__s;leader_name__s;leader_lev__C;leader_career__C;"
     "team_id__I;team_srv_id__s;team_num__C;team_max_num__C;invite_flag__C"},
    {"CS_13204", "cs", 13204, "is_ok__C;ok_id__I;ok_srv_id__s"},
    {"SC_13204", "sc", 13204, "tips__C;msg__s;id__I;srv_id__s"},
    {"CS_13205", "cs", 13205,
     "is_ok__C;team_id__I;team_srv_id__s;invite_flag__C;member_id__I;member_srv_id__s"},
    {"SC_13205", "sc", 13205, "tips__C;msg__s;team_id__I;team_srv_id__s"},
    {"CS_13206", "cs", 13206, "team_id__I;team_srv_id__s"},
    {"SC_13206", "sc", 13206, "tips__C;msg__s"},
    {"CS_13207", "cs", 13207, ""},
    {"SC_13207", "sc", 13207,
     "apply_list__T__apply_id@I##apply_srv_id@s##apply_name@s##apply_lev@C##"
     "apply_career@H##apply_power@I"},
    {"SC_13208", "sc", 13208,
     "apply_id__I;apply_srv_id__s;apply_name__s;apply_lev__C;apply_career__H;"
     "apply_power__I"},
    {"CS_13209", "cs", 13209, "member_id__I;member_srv_id__s"},
    {"SC_13209", "sc", 13209, "tips__C;msg__s"},
    {"CS_13210", "cs", 13210, ""},
    {"SC_13210", "sc", 13210, "tips__C;msg__s"},
    {"CS_13211", "cs", 13211, "member_id__I;member_srv_id__s"},
    {"SC_13211", "sc", 13211, "tips__C;msg__s"},
    {"SC_13212", "sc", 13212, "member_id__I;member_srv_id__s;msg__s"},
    {"CS_13213", "cs", 13213, ""},
    {"SC_13213", "sc", 13213, "tips__C;msg__s"},
    {"CS_13214", "cs", 13214, "member_id__I;member_srv_id__s"},
    {"SC_13214", "sc", 13214, "tips__C;msg__s"},
    {"SC_13215", "sc", 13215,
     "leader_id__I;leader_srv_id__s;leader_name__s;map_bid__I;map_x__H;map_y__H"},
    {"CS_13216", "cs", 13216, "member_id__I;member_srv_id__s;flag__C;send_flag__C"},
    {"SC_13216", "sc", 13216, "tips__C;msg__s"},
    {"CS_13217", "cs", 13217, "member_id__I;member_srv_id__s"},
    {"SC_13217", "sc", 13217, "tips__C;msg__s"},
    {"CS_13218", "cs", 13218, ""},
    {"SC_13218", "sc", 13218,
     "team_list__T__team_id@I##team_srv_id@s##leader_id@I##leader_srv_id@s##"
     "leader_name@s##leader_lev@C##leader_career@H##leader_sex@H##team_member_num@C##"
     "team_member_max_num@C"},
    {"CS_13219", "cs", 13219, "flag__C"},
    {"SC_13219", "sc", 13219,
     "tips__C;msg__s;flag__C;role_list__T__role_id@I##role_srv_id@s##role_name@s##"
     "role_lev@C##role_career@H##role_power@I##role_sex@I"},
    {"CS_13220", "cs", 13220, "flag__C;role_list__T__role_id@I##role_srv_id@s"},
    {"SC_13220", "sc", 13220, "tips__C;msg__s"},
    {"SC_13221", "sc", 13221, "role_id__I;role_srv_id__s;role_name__s"},
    {"CS_13223", "cs", 13223, "purpose__C;arg__I;min_lev__C;max_lev__C;leader_new__C"},
    {"SC_13223", "sc", 13223,
     "tips__C;msg__s;purpose__C;arg__I;min_lev__C;max_lev__C;leader_new__C"},
    {"CS_13224", "cs", 13224,
     "p_list__T__purpose@C##arg@I;min_lev__C;max_lev__C;team_id__I;team_srv_id__s"},
    {"SC_13224", "sc", 13224, "tips__C;msg__s"},
    {"CS_13225", "cs", 13225, ""},
    {"SC_13225", "sc", 13225, "tips__C;msg__s"},
    {"CS_13226", "cs", 13226, ""},
    {"SC_13226", "sc", 13226, "tips__C;msg__s"},
    {"CS_13227", "cs", 13227, "p_list__T__purpose@C##arg@I"},
    {"SC_13227", "sc", 13227, "team_num__H;role_num__H"},
    {"CS_13228", "cs", 13228, ""},
    {"SC_13228", "sc", 13228, "tips__C;msg__s"},
    {"CS_13229", "cs", 13229, "type__C;arg_list__T__arg@I"},
    {"SC_13229", "sc", 13229, "tips__C;msg__s"},
    {"SC_13230", "sc", 13230, "type__C;time__C;count__C;arg_list__T__arg@I"},
    {"CS_13231", "cs", 13231, "flag__C;type__C;arg_list__T__arg@I"},
    {"SC_13231", "sc", 13231, "tips__C;msg__s"},
    {"SC_13232", "sc", 13232, "name__s;flag__C;type__C;arg_list__T__arg@I"},
    {"SC_13233", "sc", 13233, "purpose__C;arg__I"},
    {"CS_13234", "cs", 13234, "purpose__C;arg__I"},
    {"SC_13234", "sc", 13234,
     "code__C;member_list__T__role_id@I##role_srv_id@s##role_name@s##role_lev@C##"
     "role_career@H##role_sex@H"},
    {"CS_13235", "cs", 13235, "type__C;key__C;value__C"},
    {"SC_13235", "sc", 13235, "type__C;key__C;value__C"},
    {"SC_13236", "sc", 13236, "purpose__C;arg__I"},
    {"CS_13237", "cs", 13237, "rid__I;srv_id__s"},
    {"SC_13237", "sc", 13237, "team_id__I;team_srv_id__s;num__C;gid__I;gsrv__s;gname__s"},
    {"CS_13238", "cs", 13238, "code__H;purpose__C;arg__I;min_lev__C;max_lev__C;leader_new__C"},
    {"SC_13238", "sc", 13238, "tips__C;msg__s;time__I"},
    {"CS_13250", "cs", 13250, ""},
    {"SC_13250", "sc", 13250,
     "select_type__C;info_list__T__type@C##f_lev@I##"
     "hero_pos_info@D|Dsc13250hero_pos_info|##member_pos_info@D|Dsc13250member_pos_info|"},
    {"CS_13251", "cs", 13251, "type__C;pos__C;hero_bid__I;rid__I;srv_id__s"},
    {"SC_13251", "sc", 13251,
     "tips__H;msg__s;pos_info__T__type@C##f_lev@I##"
     "hero_pos_info@D|Dsc13251hero_pos_info|##member_pos_info@D|Dsc13251member_pos_info|"},
    {"CS_13253", "cs", 13253, "type__C"},
    {"SC_13253", "sc", 13253, "tips__H;msg__s;s_type__C"},
    {"CS_13254", "cs", 13254, ""},
    {"SC_13254", "sc", 13254,
     "f_info__T__type@C##f_lev@I##hero_pos_info@D|Dsc13254hero_pos_info|##"
     "member_pos_info@D|Dsc13254member_pos_info|"},
    {"SC_13255", "sc", 13255,
     "type__C;role_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##lev@C"},
    {"CS_13256", "cs", 13256, ""},
    {"SC_13256", "sc", 13256, "tips__C;msg__s"},
    {"SC_13257", "sc", 13257, "tips__C;msg__s;rid__I;srv_id__s;name__s"},
    {"CS_13258", "cs", 13258, "type__C"},
    {"SC_13258", "sc", 13258, "tips__C;msg__s"},
    {"SC_13259", "sc", 13259,
     "leader_id__I;leader_srv_id__s;leader_name__s;leader_lev__C;leader_career__C;"
     "team_id__I;team_srv_id__s;team_num__C;team_max_num__C;invite_flag__C;purpose__C;"
     "purpose_name__s;arg__I;min_lev__C;max_lev__C;time__H;ri_time__H"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc13250hero_pos_info", "hero_id@I##hero_bid@I##hero_color@C##pos@C"},
    {"Dsc13250member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc13251hero_pos_info", "hero_id@I##hero_bid@I##hero_color@C##pos@C"},
    {"Dsc13251member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc13254hero_pos_info", "hero_id@I##hero_bid@I##hero_color@C##pos@C"},
    {"Dsc13254member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
};

}  // namespace cmd_resolve_132_tables

void cmd_resolve_132() {
    base::ProtocalCatalogue::getInstance().registerModule(132, cmd_resolve_132_tables::kClasses,
                                                          cmd_resolve_132_tables::kRecords);
}

}  // namespace config
