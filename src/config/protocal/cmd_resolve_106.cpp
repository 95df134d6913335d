#include "config/protocal/cmd_resolve_106.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_106_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSTestSkillInjure_10601", "cs", 10601, "flag__I"},
    {"SCTestSkillInjure_10601", "sc", 10601,
     "p__I;skill_bid__I;lev__I;hero_list__T__atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##"
     "speed@I##hit@I##dodge@I##crit@I##tenacity@I##energy_max@I##def_red_s@I##def_red_p@I##"
     "atk_abs@I##def_abs@I##reduce@I##hurt@I##hit_rate@I##crit_rate@I##updown@I##"
     "atk_interval@I##atk_dis@I"},
    {"CSFithtCheck_10610", "cs", 10610,
     "fight_handle__T__magic_bid@I##fps_start@H##fps_stop@H;mons_bid_value__T__mon_bid@I##"
     "value@H;fps__I"},
    {"SCFithtCheck_10610", "sc", 10610, "code__C;msg__s"},
    {"CS_10621", "cs", 10621, ""},
    {"SC_10621", "sc", 10621, "world_lev__H;skill_list__T__bid@I##exp@I;career_state__C"},
    {"CS_10622", "cs", 10622, "bid__I"},
    {"SC_10622", "sc", 10622, "code__C;msg__s;skill_list__T__bid@I##exp@I"},
    {"SC_10630", "sc", 10630, "skill_list__T__bid@I##type@C##cd@H"},
    {"CS_10631", "cs", 10631, "bid__I"},
    {"SC_10631", "sc", 10631, "code__C;msg__s;skill_bid__I;last_time__I"},
    {"CS_10632", "cs", 10632, "bid__I;target_type__C;target_id__I;target_srv_id__s"},
    {"SC_10632", "sc", 10632, "code__C;msg__s;skill_bid__I;last_time__I"},
    {"CS_10633", "cs", 10633, "bid__I;x__H;y__H"},
    {"SC_10633", "sc", 10633, "code__C;msg__s;skill_bid__I;last_time__I"},
    {"CS_10640", "cs", 10640, ""},
    {"SC_10640", "sc", 10640, "buff_list__T__caeer@C##buff_bid@I"},
    {"CS_10641", "cs", 10641, ""},
    {"SC_10641", "sc", 10641, "code__C;msg__s;career_state__C"},
    {"CS_10642", "cs", 10642, ""},
    {"SC_10642", "sc", 10642, "use_id__C;list__T__id@C##name@s##skill_list@D|Dsc10642skill_list|"},
    {"CS_10643", "cs", 10643, "id__C;skill_list__T__index@C##skill_bid@I"},
    {"SC_10643", "sc", 10643, "code__C;msg__s;id__C;skill_list__T__index@C##skill_bid@I"},
    {"CS_10644", "cs", 10644, "id__C;name__s"},
    {"SC_10644", "sc", 10644, "code__C;msg__s;id__C;name__s"},
    {"CS_10645", "cs", 10645, "id__C"},
    {"SC_10645", "sc", 10645, "code__C;msg__s;id__C"},
    {"CS_10646", "cs", 10646, "id__C;skill_list__T__index@C##skill_bid@I"},
    {"SC_10646", "sc", 10646, "code__C;msg__s;id__C;skill_list__T__index@C##skill_bid@I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc10642skill_list", "index@C##skill_bid@I"},
};

}  // namespace cmd_resolve_106_tables

void cmd_resolve_106() {
    base::ProtocalCatalogue::getInstance().registerModule(106, cmd_resolve_106_tables::kClasses,
                                                          cmd_resolve_106_tables::kRecords);
}

}  // namespace config
