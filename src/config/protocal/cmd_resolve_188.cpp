/*
 * Registers module 188 by handing the shared catalogue a table of message schemas and a table of
 * the nested records they name. A cs row and an sc row with the same id form a request and reply
 * pair, and several sc rows stand without a cs row. Ids jump between blocks, for example from
 * 18814 to 18820 and from 18827 to 18833, so they can't be used as positions in the table. Records
 * come into play from SC_18850 onward; the messages before it are fully described by their own
 * rows.
 */
#include "config/protocal/cmd_resolve_188.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_188_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_18800", "cs", 18800, ""},
    {"SC_18800", "sc", 18800, "code__C;msg__s;hall_index__C"},
    {"CS_18801", "cs", 18801, ""},
    {"SC_18801", "sc", 18801, "code__C;msg__s"},
    {"CS_18802", "cs", 18802, "type__C"},
    {"SC_18802", "sc", 18802, "type__C;code__C;msg__s;match_flag__C"},
    {"CS_18803", "cs", 18803, ""},
    {"SC_18803", "sc", 18803,
     "rest_time__C;win_times__H;total_times__H;score__I;win_reward_flag__C;"
     "time_reward_flag__C;rank__I;end_time__I;match_flag__C;daily_times__H;"
     "up_bat_list__T__index@C##score@i;peak_index__H;cont_win_times__H;max_score__I;"
     "is_team__C;rest_time2__C;daily_times2__H"},
    {"CS_18804", "cs", 18804, ""},
    {"SC_18804", "sc", 18804,
     "code__C;msg__s;role_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##lev@C##"
     "power@I##score@I##is_mystic@C"},
    {"SC_18805", "sc", 18805,
     "code__C;msg__s;bat_result__C;reward_box_bid__I;is_up_suc__C;"
     "up_bat_list__T__index@C##score@i;battle_role__T__name@s##lev@C##sex@C##career@C##"
     "score@I##win_score@i##win_point@i##ext_point@H##bat_result@C##is_mystic@C"},
    {"CS_18806", "cs", 18806, "type__C;career__C"},
    {"SC_18806", "sc", 18806,
     "type__C;career__C;role_list__T__rank@H##rid@I##srv_id@s##role_name@s##career@C##"
     "sex@C##lev@C##power@I##score@I"},
    {"CS_18807", "cs", 18807, ""},
    {"SC_18807", "sc", 18807,
     "score__I;hall_index__C;match_flag__C;daily_times__H;daily_times2__H;"
     "hall_list__T__index@C##number@I"},
    {"CS_18808", "cs", 18808, ""},
    {"SC_18808", "sc", 18808, "score__I;reward_list__T__index@C##flag@C"},
    {"CS_18809", "cs", 18809, ""},
    {"SC_18809", "sc", 18809, "battle_record__T__msg@s##self@C"},
    {"SC_18810", "sc", 18810, "battle_record__T__msg@s##self@C"},
    {"CS_18811", "cs", 18811, ""},
    {"SC_18811", "sc", 18811, "code__C;msg__s"},
    {"CS_18812", "cs", 18812, ""},
    {"SC_18812", "sc", 18812, "code__C;msg__s"},
    {"CS_18813", "cs", 18813, "hall_index__C"},
    {"SC_18813", "sc", 18813, "code__C;msg__s;hall_index__C"},
    {"CS_18814", "cs", 18814, "grade__C"},
    {"SC_18814", "sc", 18814, "code__C;msg__s;reward_list__T__index@C##flag@C"},
    {"CS_18820", "cs", 18820, ""},
    {"SC_18820", "sc", 18820, "code__C;msg__s"},
    {"CS_18821", "cs", 18821, ""},
    {"SC_18821", "sc", 18821, "code__C;msg__s"},
    {"CS_18822", "cs", 18822, "level__C"},
    {"SC_18822", "sc", 18822, "code__C;msg__s"},
    {"SC_18823", "sc", 18823,
     "dungeon_bid__I;index__C;type__C;mon_list__T__mon_bid@I##finish_num@C##total@C;"
     "rest_time__I;reward_flag__C"},
    {"CS_18824", "cs", 18824, ""},
    {"SC_18824", "sc", 18824, "code__C;msg__s"},
    {"CS_18825", "cs", 18825, "id__C"},
    {"SC_18825", "sc", 18825, "code__C;msg__s"},
    {"CS_18826", "cs", 18826, ""},
    {"SC_18826", "sc", 18826,
     "code__C;msg__s;floor__C;rest_time__I;kill_number__H;win_coin__I;rest_wave__C"},
    {"CS_18827", "cs", 18827, ""},
    {"SC_18827", "sc", 18827, "role_list__T__bid@I##rid@I##srv_id@s##name@s"},
    {"SC_18833", "sc", 18833,
     "dungeon_bid__I;index__C;type__C;mon_list__T__mon_bid@I##finish_num@C##total@C;"
     "rest_time__I;reward_flag__C"},
    {"CS_18850", "cs", 18850, "dun_bid__I"},
    {"SC_18850", "sc", 18850,
     "code__C;msg__s;rid__I;srv_id__s;name__s;career__C;sex__C;lev__C;power__I;"
     "disagree__H;animate_res__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc18850attrs_ext|##"
     "attrs_ext_list@D|Dsc18850attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc18850attrs_ext_one_list|##"
     "jewel_list@D|Dsc18850jewel_list|##str_ext_list@D|Dsc18850str_ext_list|;"
     "team_member__T__member_name@s;floor__C;use_sec__I;my_floor__C;my_use_sec__I;"
     "my_count__C;leader_name__s;my_team_member__T__member_name@s"},
    {"CS_18851", "cs", 18851, "dun_bid__I"},
    {"SC_18851", "sc", 18851, "code__C;msg__s;dun_bid__I;disagree__H;my_count__C"},
    {"CS_18861", "cs", 18861, "is_cross__C"},
    {"SC_18861", "sc", 18861, "code__C;msg__s"},
    {"CS_18862", "cs", 18862, "is_cross__C"},
    {"SC_18862", "sc", 18862, "code__C;msg__s"},
    {"CS_18863", "cs", 18863, "is_cross__C;rid__I;string__s"},
    {"SC_18863", "sc", 18863, "code__C;msg__s;rid__I;string__s"},
    {"CS_18864", "cs", 18864, "is_cross__C"},
    {"SC_18864", "sc", 18864, "floor__C;score__I;dan_score__I;end_time__I;reward_flag__C"},
    {"CS_18865", "cs", 18865, "is_cross__C;career__C;ord__C;num__C"},
    {"SC_18865", "sc", 18865,
     "career__C;ord__C;num__C;rank__H;total_score__I;score__I;dan_score__I;max_floor__C;"
     "rank_list__T__rank@H##rid@I##srv_id@s##name@s##career@C##sex@C##total_score@I##"
     "score@I##dan_score@I##max_floor@C"},
    {"SC_18866", "sc", 18866, "score__I"},
    {"SC_18867", "sc", 18867, "title_bid__I"},
    {"CS_18868", "cs", 18868, ""},
    {"SC_18868", "sc", 18868, "code__C;msg__s;reward_flag__C"},
    {"CS_18870", "cs", 18870, "type__C"},
    {"SC_18870", "sc", 18870, "type__C;code__C;msg__s;match_flag__C"},
    {"CS_18871", "cs", 18871, ""},
    {"SC_18871", "sc", 18871,
     "code__C;msg__s;battle_sec__I;friend_list__T__rid@I##srv_id@s##role_name@s##lev@C##"
     "career@C##sex@C##face_id@I##score@I##power@I##is_leader@C;enemy_list__T__rid@I##"
     "srv_id@s##role_name@s##lev@C##career@C##sex@C##face_id@I##score@I##power@I##"
     "is_leader@C"},
    {"CS_18872", "cs", 18872, ""},
    {"SC_18872", "sc", 18872,
     "select_type__C;info_list__T__type@C##f_lev@I##"
     "member_pos_info@D|Dsc18872member_pos_info|"},
    {"CS_18873", "cs", 18873, "pos__C;rid__I;srv_id__s"},
    {"SC_18873", "sc", 18873,
     "tips__H;msg__s;pos_info__T__type@C##f_lev@I##"
     "member_pos_info@D|Dsc18873member_pos_info|"},
    {"CS_18874", "cs", 18874, "type__C"},
    {"SC_18874", "sc", 18874, "tips__H;msg__s;s_type__C"},
    {"CS_18875", "cs", 18875, ""},
    {"SC_18875", "sc", 18875,
     "select_type__C;info_list__T__type@C##f_lev@I##"
     "member_pos_info@D|Dsc18875member_pos_info|"},
    {"CS_18876", "cs", 18876, ""},
    {"SC_18876", "sc", 18876, "s_type__C"},
    {"CS_18877", "cs", 18877, ""},
    {"SC_18877", "sc", 18877,
     "info_list__T__type@C##f_lev@I##member_pos_info@D|Dsc18877member_pos_info|"},
    {"SC_18878", "sc", 18878,
     "is_self__C;role_list__T__rid@I##srv_id@s##role_name@s##lev@C##career@C##sex@C##"
     "face_id@I##score@I##power@I##is_leader@C"},
    {"CS_18879", "cs", 18879, ""},
    {"SC_18879", "sc", 18879, "code__C;msg__s"},
    {"CS_18880", "cs", 18880, "res__C"},
    {"SC_18880", "sc", 18880, "code__C;msg__s"},
    {"CS_18881", "cs", 18881, ""},
    {"SC_18881", "sc", 18881, "role_name__s;leader_name__s"},
    {"CS_18882", "cs", 18882, ""},
    {"SC_18882", "sc", 18882, "result__C"},
    {"CS_18883", "cs", 18883, ""},
    {"SC_18883", "sc", 18883,
     "code__C;msg__s;bat_result__C;friend_res_list__T__rid@I##srv_id@s##role_name@s##"
     "career@C##sex@C##is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##"
     "cure@I##honor@D|Dsc18883honor|;enemy_list__T__rid@I##srv_id@s##role_name@s##"
     "career@C##sex@C##is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##"
     "cure@I##honor@D|Dsc18883honor|"},
    {"CS_18884", "cs", 18884, ""},
    {"SC_18884", "sc", 18884,
     "win_times__H;total_times__H;score__I;end_time__I;cont_win_times__H;"
     "record_list__T__ctime@I##score@I##bat_result@C##honor_id@C;honor_list__T__hid@C##"
     "num@H;this_honor_list__T__hid@C##num@H;nice_count__I"},
    {"CS_18885", "cs", 18885, "ctime__I"},
    {"SC_18885", "sc", 18885,
     "bat_result__C;friend_res_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##"
     "is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##cure@I##"
     "honor@D|Dsc18885honor|;enemy_list__T__rid@I##srv_id@s##role_name@s##career@C##"
     "sex@C##is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##cure@I##"
     "honor@D|Dsc18885honor|;id__I;srv_id__s"},
    {"CS_18886", "cs", 18886, "rid__I;srv_id__s"},
    {"SC_18886", "sc", 18886,
     "rid__I;srv_id__s;role_name__s;career__C;sex__C;win_times__H;total_times__H;score__I;"
     "index__H;end_time__I;cont_win_times__H;record_list__T__ctime@I##score@I##"
     "bat_result@C##honor_id@C;honor_list__T__hid@C##num@H;this_honor_list__T__hid@C##"
     "num@H;best_friend__s;max_score__I;kill_num__H;nice_count__I"},
    {"CS_18887", "cs", 18887, "rid__I;srv_id__s;ctime__I"},
    {"SC_18887", "sc", 18887,
     "bat_result__C;friend_res_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##"
     "is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##cure@I##"
     "honor@D|Dsc18887honor|;enemy_list__T__rid@I##srv_id@s##role_name@s##career@C##"
     "sex@C##is_friend@C##score@I##kill_num@H##be_kill@H##ctrl_num@H##hurt@I##cure@I##"
     "honor@D|Dsc18887honor|;id__I;srv_id__s"},
    {"CS_18888", "cs", 18888, "rid__I;srv_id__s"},
    {"SC_18888", "sc", 18888, "code__C;msg__s;rid__I;srv_id__s"},
};

// Dsc18850attr and Dsc18850attr_one_list are reached through other records, not straight from a
// message: items in SC_18850 names Dsc18850attrs_ext_list, with id and attr, and attr names
// Dsc18850attr, with state, code and value. The four member_pos_info rows have the same layout,
// and so do the three honor rows, yet each is named by a different message, so removing one as a
// duplicate would leave that message's reference without a row. In these member_pos_info rows sex
// has code C, while those of module 187 use H, so the two modules' layouts aren't interchangeable.
constexpr RecordClassDef kRecords[] = {
    {"Dsc18850attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc18850attr", "state@C##code@C##value@I"},
    {"Dsc18850attrs_ext_list", "id@C##attr@D|Dsc18850attr|"},
    {"Dsc18850attr_one_list", "attr_val@I"},
    {"Dsc18850attrs_ext_one_list", "id@H##attr_one_list@D|Dsc18850attr_one_list|"},
    {"Dsc18850jewel_list", "bid@I##pos@I"},
    {"Dsc18850str_ext_list", "id@C##attr_str@s"},
    {"Dsc18872member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc18873member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc18875member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc18877member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@C"},
    {"Dsc18883honor", "honor_id@C"},
    {"Dsc18885honor", "honor_id@C"},
    {"Dsc18887honor", "honor_id@C"},
};

}  // namespace cmd_resolve_188_tables

// The tables are passed on as they stand, so links between messages aren't checked here and need
// care when editing. record_list in SC_18884 has ctime with code I, and CS_18885 takes a ctime of
// the same code; CS_18887 takes rid and srv_id before it, the pair that CS_18886 also takes.
// SC_18885 and SC_18887 have the same schema apart from the honor record they name. SC_18883 has
// the same two role lists, but begins with code and msg and lacks the closing id and srv_id.
void cmd_resolve_188() {
    // The arrays are passed by name with no row count, so adding a row to either table needs no
    // edit here. Taking out a record that a schema still names isn't a compile error, because the
    // reference is text inside a string literal; search for the name before removing a row. New
    // messages should keep to ids from 18800 to 18899: 18899 / 100 is still 188 in integer
    // division, while 18900 / 100 is 189.
    base::ProtocalCatalogue::getInstance().registerModule(188, cmd_resolve_188_tables::kClasses,
                                                          cmd_resolve_188_tables::kRecords);
}

}  // namespace config
