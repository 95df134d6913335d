/*
 * Registers the territory messages of module 215: the overall list, the details of one place, its
 * defenders, battles, marks, notices and a small shop-like exchange with refresh and buy counts.
 * Most layouts are flat or hold simple lists, and just two of them, 21500 and 21504, reach into
 * kRecords for nested rows. cmd_resolve_215() is the single entry point and gives both tables to
 * the shared catalogue.
 */
#include "config/protocal/cmd_resolve_215.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_215_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21500", "cs", 21500, ""},
    {"SC_21500", "sc", 21500,
     "end_time__I;next_time__I;season_end_time__I;dongtian_list__T__id@I##srv_id@s##"
     "dname@s##lev@C##status@C##guild_name@s##gid@I##gsrv_id@s##area_id@C##eff_id@H##"
     "is_guild_fight@C##is_rob@C##mark_list@D|Dsc21500mark_list|;notice_list__T__msg@s;"
     "my_mark_list__T__id@I##srv_id@s##mark_msg@s##role_name@s;area_list__T__area_id@C##"
     "gid@I##gsrv_id@s##guild_name@s"},
    {"CS_21501", "cs", 21501, ""},
    {"SC_21501", "sc", 21501,
     "finish_list__T__id@I;lev_list__T__lev@C##number@H;eff_list__T__eff_type@C##val@I"},
    {"CS_21502", "cs", 21502, "id__I;srv_id__s"},
    {"SC_21502", "sc", 21502,
     "code__C;msg__s;id__I;srv_id__s;dname__s;guild_name__s;gid__I;gsrv_id__s;lev__C;"
     "status__C;end_time__I;area_id__C;eff_id__H;is_rob__C;guild_list__T__rank@C##gid@I##"
     "gsrv_id@s##guild_name@s##score@I;member_list__T__rank@C##rid@I##srv_id@s##"
     "role_name@s##score@I;member_list2__T__rank@C##rid@I##srv_id@s##role_name@s##score@I;"
     "my_rank__C;my_score__I;my_rank2__C;my_score2__I;hp__I;hp_max__I;"
     "def_list__T__index@C##rid@I##srv_id@s##role_name@s##career@C##sex@C##mon_bid@I##"
     "lev@C##power@I##is_fight@C##is_defined@C##gid@I##gsrv_id@s##is_rob@C;atk_count__H;"
     "cooldown__I;atk_count2__H;cooldown2__I;dtscore__I"},
    {"CS_21503", "cs", 21503, ""},
    {"SC_21503", "sc", 21503,
     "list__T__id@I##srv_id@s##lev@C##def_max@C##def_num@C##dname@s##eff_id@H"},
    {"CS_21504", "cs", 21504, "id__I;srv_id__s"},
    {"SC_21504", "sc", 21504,
     "id__I;srv_id__s;def_list__T__index@C##rid@I##srv_id@s##role_name@s##lev@C##"
     "power@I##career@C##sex@C##hero_list@D|Dsc21504hero_list|"},
    {"CS_21505", "cs", 21505, "id__I;srv_id__s;rid__I;rsrv_id__s"},
    {"SC_21505", "sc", 21505, "code__C;msg__s;id__I;srv_id__s;rid__I;rsrv_id__s"},
    {"CS_21506", "cs", 21506, "id__I;srv_id__s;list__T__rid@I##rsrv_id@s"},
    {"SC_21506", "sc", 21506, "code__C;msg__s"},
    {"CS_21507", "cs", 21507, "id__I;srv_id__s"},
    {"SC_21507", "sc", 21507, "code__C;msg__s"},
    {"SC_21508", "sc", 21508,
     "bat_res__C;full_hurt__I;win_score__i;hurt_list__T__type@C##rid@I##srv_id@s##"
     "role_name@s##career@C##sex@C##hurt_val@I##hp@I;enemy_hurt__I;"
     "enemy_list__T__type@C##rid@I##srv_id@s##role_name@s##career@C##sex@C##hurt_val@I##"
     "hp@I"},
    {"CS_21509", "cs", 21509, "id__I;srv_id__s;status__C"},
    {"SC_21509", "sc", 21509, "code__C;msg__s;id__I;srv_id__s;status__C"},
    {"CS_21510", "cs", 21510, "id__I;srv_id__s;msg__s"},
    {"SC_21510", "sc", 21510, "code__C;msg__s;id__I;srv_id__s;msg2__s"},
    {"CS_21511", "cs", 21511, "id__I;srv_id__s"},
    {"SC_21511", "sc", 21511, "code__C;msg__s;id__I;srv_id__s"},
    {"CS_21512", "cs", 21512, ""},
    {"SC_21512", "sc", 21512, "code__C;msg__s"},
    {"CS_21513", "cs", 21513, "id__I;srv_id__s;index__C"},
    {"SC_21513", "sc", 21513, "code__C;msg__s;index__C"},
    {"SC_21514", "sc", 21514,
     "bat_res__C;res_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##lev@C##"
     "guild_contril@I##add_score@I##index@C##op@C"},
    {"CS_21515", "cs", 21515, ""},
    {"SC_21515", "sc", 21515, "list__T__ctime@I##msg@s"},
    {"SC_21516", "sc", 21516, "list__T__ctime@I##msg@s"},
    {"CS_21517", "cs", 21517, "id__I;srv_id__s;op__C"},
    {"SC_21517", "sc", 21517, ""},
    {"SC_21518", "sc", 21518, "id__I;srv_id__s;old_hp__I;hp__I"},
    {"CS_21519", "cs", 21519, ""},
    {"SC_21519", "sc", 21519, "eff_list__T__eff_type@C##val@I"},
    {"SC_21520", "sc", 21520, "item_bid__I;val__s;msg__s"},
    {"CS_21521", "cs", 21521, ""},
    {"SC_21521", "sc", 21521, "is_open__C"},
    {"CS_21522", "cs", 21522, ""},
    {"SC_21522", "sc", 21522, "refresh_times__C;id_list__T__id@I##num@I"},
    {"CS_21523", "cs", 21523, ""},
    {"SC_21523", "sc", 21523, "code__C;msg__s;refresh_times__C"},
    {"CS_21524", "cs", 21524, "id__I;buy_num__I"},
    {"SC_21524", "sc", 21524, "code__C;msg__s;id__I;num__I"},
    {"SC_21525", "sc", 21525, ""},
    {"CS_21526", "cs", 21526, ""},
    {"SC_21526", "sc", 21526,
     "role_list__T__rid@I##srv_id@s##role_name@s##career@C##sex@C##lev@C##all_power@I"},
};

// mark_list hangs under each dongtian_list row of 21500 and hero_list under each def_list row of
// 21504. The my_mark_list of 21500 needs no record, because it is a top-level list with its
// columns written in the message.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21500mark_list", "gid@I##gsrv_id@s##guild_name@s##mark_msg@s##role_name@s"},
    {"Dsc21504hero_list", "hero_bid@I##lev@C"},
};

}  // namespace cmd_resolve_215_tables

void cmd_resolve_215() {
    // The number given here must agree with the table: the commands run from 21500 to 21526, and
    // 21526 / 100 gives 215.
    base::ProtocalCatalogue::getInstance().registerModule(215, cmd_resolve_215_tables::kClasses,
                                                          cmd_resolve_215_tables::kRecords);
}

}  // namespace config
