/*
 * Registers module 175, the layouts of two parallel message groups and a few that belong to the
 * second group alone. Ids 17501 to 17521 and 17531 to 17551 carry the same fields, id for id, at a
 * distance of 30. After them, 17552 to 17557 add layouts for groups, scores and team lists with no
 * counterpart in the first range. Lists inside msg_list and team_list are described by the record
 * table, which is passed in the same call as the messages.
 */
#include "config/protocal/cmd_resolve_175.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_175_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// To find a message's twin, add 30: SC_17503 and SC_17533 have the same layout, and so do SC_17517
// and SC_17547. The text is written out twice, so a field added to one group does not appear in
// the other. SC_17513 and SC_17543 differ only in the record name, since each points to its own
// row. Match request and reply fields by name, not by position: CS_17552 starts with group, while
// SC_17552 starts with start_index and end_index and has group further on. CS_17557 and SC_17557
// differ in the same way.
constexpr MessageClassDef kClasses[] = {
    {"CS_17501", "cs", 17501, "type__C"},
    {"SC_17501", "sc", 17501, "code__C;type__C;msg__s"},
    {"CS_17502", "cs", 17502, ""},
    {"SC_17502", "sc", 17502, "state__C;rest_time__I;is_cross__C"},
    {"CS_17503", "cs", 17503, ""},
    {"SC_17503", "sc", 17503,
     "code__C;msg__s;state__C;rest_time__I;rank__H;score__I;rest_count__C;first_state__C;"
     "cont_state__C;war_state__C;is_cross__C"},
    {"CS_17504", "cs", 17504, ""},
    {"SC_17504", "sc", 17504, "rank_list__T__rand@H##gid@I##srv_id@s##name@s##score@I##number@H"},
    {"CS_17505", "cs", 17505, ""},
    {"SC_17505", "sc", 17505,
     "rank_list__T__rand@H##rid@I##srv_id@s##name@s##score@I##win_count@H##total_count@H"},
    {"CS_17506", "cs", 17506, ""},
    {"SC_17506", "sc", 17506, "assets_list__T__code@C##val@I"},
    {"CS_17507", "cs", 17507, ""},
    {"SC_17507", "sc", 17507, "code__C;msg__s;time__I"},
    {"CS_17508", "cs", 17508, ""},
    {"SC_17508", "sc", 17508, "code__C;msg__s"},
    {"CS_17509", "cs", 17509, ""},
    {"SC_17509", "sc", 17509, "code__C;msg__s;role_name__s;lev__H;career__C;sex__C"},
    {"CS_17510", "cs", 17510, ""},
    {"SC_17510", "sc", 17510,
     "code__C;msg__s;bat_res__C;rest_count__C;rank__H;win_score__I;score__I;"
     "first_state__C;cont_state__C;assets__T__code@C##val@I"},
    {"CS_17511", "cs", 17511, ""},
    {"SC_17511", "sc", 17511, "code__C;msg__s"},
    {"CS_17512", "cs", 17512, ""},
    {"SC_17512", "sc", 17512,
     "role_list__T__rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C;channel__H;"
     "len__C;msg__s;self_guild__C"},
    {"CS_17513", "cs", 17513, "channel__H"},
    {"SC_17513", "sc", 17513,
     "channel__H;msg_list__T__role_list@D|Dsc17513role_list|##channel@H##len@C##msg@s##"
     "tick@I##self_guild@C"},
    {"CS_17514", "cs", 17514, "channel__H;len__C;msg__s"},
    {"SC_17514", "sc", 17514, "code__C;msg__s"},
    {"CS_17515", "cs", 17515, "type__C"},
    {"SC_17515", "sc", 17515, "code__C;type__C;state__C;msg__s"},
    {"CS_17516", "cs", 17516, ""},
    {"SC_17516", "sc", 17516, "is_cross__C;msg__s"},
    {"CS_17517", "cs", 17517, ""},
    {"SC_17517", "sc", 17517,
     "rank__H;g_srv__s;gname__s;num__H;total_score__I;score__I;rank_list__T__rank@H##"
     "g_srv@s##name@s##num@H##total_score@I##score@I##is_self@C"},
    {"CS_17518", "cs", 17518, ""},
    {"SC_17518", "sc", 17518, "exp__I;hero_exp__I;coin__I"},
    {"CS_17519", "cs", 17519, ""},
    {"SC_17519", "sc", 17519, "role_list__T__rid@I##srv@s##name@s##gid@I##gsrv@s##gname@s"},
    {"CS_17520", "cs", 17520, "rid__I;srv__s;key__I"},
    {"SC_17520", "sc", 17520, "code__C;msg__s"},
    {"CS_17521", "cs", 17521, ""},
    {"SC_17521", "sc", 17521, "code__C;msg__s"},
    {"CS_17530", "cs", 17530, "is_corss__C"},
    {"SC_17530", "sc", 17530,
     "code__C;msg__s;top_guild__s;guild_list__T__rank@C##srv_id@s##guild_name@s##gid@I##"
     "gsrv_id@s##guild_lev@C##guild_number@C##point@I"},
    {"CS_17531", "cs", 17531, "type__C"},
    {"SC_17531", "sc", 17531, "code__C;type__C;msg__s"},
    {"CS_17532", "cs", 17532, ""},
    {"SC_17532", "sc", 17532, "state__C;rest_time__I;is_cross__C"},
    {"CS_17533", "cs", 17533, ""},
    {"SC_17533", "sc", 17533,
     "code__C;msg__s;state__C;rest_time__I;rank__H;score__I;rest_count__C;first_state__C;"
     "cont_state__C;war_state__C;is_cross__C"},
    {"CS_17534", "cs", 17534, ""},
    {"SC_17534", "sc", 17534, "rank_list__T__rand@H##gid@I##srv_id@s##name@s##score@I##number@H"},
    {"CS_17535", "cs", 17535, ""},
    {"SC_17535", "sc", 17535,
     "rank_list__T__rand@H##rid@I##srv_id@s##name@s##score@I##win_count@H##total_count@H"},
    {"CS_17536", "cs", 17536, ""},
    {"SC_17536", "sc", 17536, "assets_list__T__code@C##val@I"},
    {"CS_17537", "cs", 17537, ""},
    {"SC_17537", "sc", 17537, "code__C;msg__s;time__I"},
    {"CS_17538", "cs", 17538, ""},
    {"SC_17538", "sc", 17538, "code__C;msg__s"},
    {"CS_17539", "cs", 17539, ""},
    {"SC_17539", "sc", 17539, "code__C;msg__s;role_name__s;lev__H;career__C;sex__C"},
    {"CS_17540", "cs", 17540, ""},
    {"SC_17540", "sc", 17540,
     "code__C;msg__s;bat_res__C;rest_count__C;rank__H;win_score__I;score__I;"
     "first_state__C;cont_state__C;assets__T__code@C##val@I"},
    {"CS_17541", "cs", 17541, ""},
    {"SC_17541", "sc", 17541, "code__C;msg__s"},
    {"CS_17542", "cs", 17542, ""},
    {"SC_17542", "sc", 17542,
     "role_list__T__rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C;channel__H;"
     "len__C;msg__s;self_guild__C"},
    {"CS_17543", "cs", 17543, "channel__H"},
    {"SC_17543", "sc", 17543,
     "channel__H;msg_list__T__role_list@D|Dsc17543role_list|##channel@H##len@C##msg@s##"
     "tick@I##self_guild@C"},
    {"CS_17544", "cs", 17544, "channel__H;len__C;msg__s"},
    {"SC_17544", "sc", 17544, "code__C;msg__s"},
    {"CS_17545", "cs", 17545, "type__C"},
    {"SC_17545", "sc", 17545, "code__C;type__C;state__C;msg__s"},
    {"CS_17546", "cs", 17546, ""},
    {"SC_17546", "sc", 17546, "is_cross__C;msg__s"},
    {"CS_17547", "cs", 17547, ""},
    {"SC_17547", "sc", 17547,
     "rank__H;g_srv__s;gname__s;num__H;total_score__I;score__I;rank_list__T__rank@H##"
     "g_srv@s##name@s##num@H##total_score@I##score@I##is_self@C"},
    {"CS_17548", "cs", 17548, ""},
    {"SC_17548", "sc", 17548, "exp__I;hero_exp__I;coin__I"},
    {"CS_17549", "cs", 17549, ""},
    {"SC_17549", "sc", 17549, "role_list__T__rid@I##srv@s##name@s##gid@I##gsrv@s##gname@s"},
    {"CS_17550", "cs", 17550, "rid__I;srv__s;key__I"},
    {"SC_17550", "sc", 17550, "code__C;msg__s"},
    {"CS_17551", "cs", 17551, ""},
    {"SC_17551", "sc", 17551, "code__C;msg__s"},
    {"CS_17552", "cs", 17552, "group__I;start_index__C;end_index__C"},
    {"SC_17552", "sc", 17552,
     "start_index__C;end_index__C;score_list__T__id@I##status@C;group__I;end_time__I;"
     "rank__I;gid__I;g_srv_id__s;guild_name__s;glev__C;win_count__I;total_count__I;"
     "score__I;rank_list__T__rank@I##gid@I##g_srv_id@s##guild_name@s##glev@C##"
     "win_count@I##total_count@I##score@I"},
    {"CS_17553", "cs", 17553, ""},
    {"SC_17553", "sc", 17553,
     "end_time__I;index__C;week_num__C;group__I;team_list__T__index@H##"
     "guild_list@D|Dsc17553guild_list|##type@C;rank__I;win_count__I;total_count__I;"
     "score__I;msg__s"},
    {"CS_17554", "cs", 17554, "gid__I;g_srv_id__s"},
    {"SC_17554", "sc", 17554,
     "code__C;msg__s;gid__I;g_srv_id__s;guild_name__s;member_count__H;glev__C;score__I;"
     "rank__I;win_count__I;total_count__I"},
    {"CS_17555", "cs", 17555, "id__I"},
    {"SC_17555", "sc", 17555, "code__C;msg__s;id__I;score_list__T__id@I##status@C"},
    {"CS_17556", "cs", 17556, ""},
    {"SC_17556", "sc", 17556, "score_list__T__id@I##status@C"},
    {"CS_17557", "cs", 17557, "group__I;start_index__C;end_index__C"},
    {"SC_17557", "sc", 17557,
     "start_index__C;end_index__C;end_time__I;group__I;team_list__T__index@H##"
     "guild_list@D|Dsc17557guild_list|"},
};

// The two role_list rows are equal and belong to twin messages, so edit them as a pair to keep the
// groups alike. Their columns also match the role_list of SC_17512 and SC_17542, which is inline
// because it is a field of the message and not a column of another list. The two guild_list rows
// are not interchangeable: after guild_name, the one for 17553 has is_hot, while the one for 17557
// has score, unite_score and is_win.
constexpr RecordClassDef kRecords[] = {
    {"Dsc17513role_list", "rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C"},
    {"Dsc17543role_list", "rid@I##srv_id@s##name@s##lev@C##sex@C##career@H##vip_lev@C"},
    {"Dsc17553guild_list", "gid@I##g_srv_id@s##guild_name@s##is_hot@C"},
    {"Dsc17557guild_list", "gid@I##g_srv_id@s##guild_name@s##score@H##unite_score@H##is_win@C"},
};

}  // namespace cmd_resolve_175_tables

// Both message groups go in through this one function, so they cannot be registered separately. It
// takes no arguments and reports no result to its caller.
void cmd_resolve_175() {
    // The module number is written by hand and has to agree with the ids in the table: 17557 / 100
    // gives 175 in integer division. The tables are constexpr at namespace scope, so they stay
    // valid after the call returns.
    base::ProtocalCatalogue::getInstance().registerModule(175, cmd_resolve_175_tables::kClasses,
                                                          cmd_resolve_175_tables::kRecords);
}

}  // namespace config
