/*
 * Registers the layouts of module 173 together with the records for lists nested inside other
 * lists. The large layouts are SC_17303, which describes two sides, and SC_17320, which has only
 * the friend side. Both describe each role inline and leave animate_res and member_pos_info to
 * record rows. Nothing is registered by defining the tables; that happens when cmd_resolve_173
 * runs.
 */
#include "config/protocal/cmd_resolve_173.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_173_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_17301", "cs", 17301, ""},
    {"SC_17301", "sc", 17301,
     "result__C;msg__s;daily_time__H;daily_time2__I;score__I;win_times__I;lose_times__I;"
     "total_times__I;rest_time__I;first_reward__C;is_match__C;kill_number__I;"
     "continue_win__I;is_team_open__C;act_status__C"},
    {"CS_17302", "cs", 17302, "act_type__C;action__C"},
    {"SC_17302", "sc", 17302, "tips__C;msg__s;act_type__C;is_match__C"},
    {"SC_17303", "sc", 17303,
     "tips__C;msg__s;type__C;friend_team_power__I;friend_list__T__rid@I##srv_id@s##"
     "role_name@s##career@C##sex@C##lev@H##power@I##shenqi_res@s##zhenfa@I##score@I##"
     "leader@C##animate_res@D|Dsc17303animate_res|;enemy_team_power__I;"
     "enemy_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##lev@H##power@I##"
     "shenqi_res@s##zhenfa@I##score@I##leader@C##animate_res@D|Dsc17303animate_res|;"
     "select_type__C;info_list__T__type@C##f_lev@I##"
     "member_pos_info@D|Dsc17303member_pos_info|"},
    {"SC_17304", "sc", 17304, "msg__s"},
    {"SC_17305", "sc", 17305,
     "tips__C;act_type__C;bat_res__C;win_point__I;point__I;win_score__i;score__I;coin__I;"
     "exp__I;daily_time__I;daily_time2__I;friend_list__T__rid@I##srv_id@s##role_name@s##"
     "career@C##sex@C##lev@H##leader@C##score@I"},
    {"CS_17306", "cs", 17306, ""},
    {"SC_17306", "sc", 17306, "tips__C;msg__s"},
    {"CS_17307", "cs", 17307, ""},
    {"SC_17307", "sc", 17307, "tips__C;msg__s"},
    {"CS_17308", "cs", 17308, "start_rank__I;end_rank__I"},
    {"SC_17308", "sc", 17308,
     "rank_list__T__role_name@s##rid@I##srid@s##rank@I##career@C##sex@C##score@I##lev@I##"
     "win_num@I"},
    {"CS_17309", "cs", 17309, ""},
    {"SC_17309", "sc", 17309,
     "rank_list__T__role_name@s##rid@I##srid@s##rank@I##career@C##sex@C##score@I##lev@I##"
     "win_num@I"},
    {"CS_17310", "cs", 17310, ""},
    {"SC_17310", "sc", 17310, "score_list__T__grade@I##number@I"},
    {"CS_17311", "cs", 17311, "type__C"},
    {"SC_17311", "sc", 17311, "type__C"},
    {"CS_17312", "cs", 17312, "type__C"},
    {"SC_17312", "sc", 17312, "code__C;msg__s"},
    {"CS_17313", "cs", 17313, ""},
    {"SC_17313", "sc", 17313, "code__C;msg__s"},
    {"CS_17314", "cs", 17314, "pos__C;rid__I;srv_id__s"},
    {"SC_17314", "sc", 17314,
     "tips__H;msg__s;s_type__C;member_pos_info__T__member_id@I##member_srv_id@s##"
     "career@H##pos@C##sex@C"},
    {"CS_17315", "cs", 17315, "type__C"},
    {"SC_17315", "sc", 17315, "tips__H;msg__s;s_type__C"},
    {"CS_17316", "cs", 17316, ""},
    {"SC_17316", "sc", 17316, "code__C;msg__s"},
    {"CS_17317", "cs", 17317, "res__C"},
    {"SC_17317", "sc", 17317, "code__C;msg__s"},
    {"CS_17318", "cs", 17318, ""},
    {"SC_17318", "sc", 17318, "role_name__s;leader_name__s"},
    {"CS_17319", "cs", 17319, ""},
    {"SC_17319", "sc", 17319, "result__C"},
    {"SC_17320", "sc", 17320,
     "friend_team_power__I;friend_list__T__rid@I##srv_id@s##role_name@s##career@C##"
     "sex@C##lev@H##power@I##shenqi_res@s##zhenfa@I##score@I##leader@C##"
     "animate_res@D|Dsc17320animate_res|;select_type__C;pos_info__T__type@C##f_lev@I##"
     "member_pos_info@D|Dsc17320member_pos_info|"},
};

// Dsc17303animate_res serves two columns, one in friend_list and one in enemy_list, so a change to
// it alters both sides. The Dsc17320 rows repeat the same columns under their own names and have
// to be edited separately. SC_17314 needs no row for its member_pos_info: there it is a field of
// the message, so its columns stand inline.
constexpr RecordClassDef kRecords[] = {
    {"Dsc17303animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc17303member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc17320animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc17320member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
};

}  // namespace cmd_resolve_173_tables

void cmd_resolve_173() {
    base::ProtocalCatalogue::getInstance().registerModule(173, cmd_resolve_173_tables::kClasses,
                                                          cmd_resolve_173_tables::kRecords);
}

}  // namespace config
