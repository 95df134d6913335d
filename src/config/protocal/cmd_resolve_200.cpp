#include "config/protocal/cmd_resolve_200.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_200_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20001", "cs", 20001, "rid__i;srv_id__s"},
    {"SC_20001", "sc", 20001, "code__C;msg__s"},
    {"CS_20002", "cs", 20002, "mon_id__i"},
    {"SC_20002", "sc", 20002, "code__C;msg__s"},
    {"CS_20003", "cs", 20003, ""},
    {"SC_20003", "sc", 20003, "code__C;msg__s"},
    {"CS_20004", "cs", 20004, "rid__i;srv_id__s;name__s"},
    {"SC_20004", "sc", 20004, "name__s;rid__i;srv_id__s"},
    {"CS_20005", "cs", 20005, "result__c;rid__i;srv_id__s"},
    {"CS_20008", "cs", 20008, "flag__C"},
    {"SC_20008", "sc", 20008, "id__h;flag__C"},
    {"CS_20009", "cs", 20009, "skill_id__i"},
    {"SC_20009", "sc", 20009, "skill_id__i"},
    {"CS_20010", "cs", 20010, ""},
    {"SC_20010", "sc", 20010,
     "round__H;round_wave__H;wave_max__H;wave_no__H;atk_formation_type__C;"
     "atk_formation_lev__C;def_formation_type__C;def_formation_lev__C;is_observer__C;"
     "effect_id__s;order_list__T__id@I;fighter_info_list__T__id@H##rid@I##srv_id@s##"
     "name@s##lev@H##sex@C##career@H##pos@C##group@C##hp_max@I##hp@I##anger@I##"
     "is_auto@C##animate_res@D|Dsc20010animate_res|##skills@D|Dsc20010skills|##"
     "specials@D|Dsc20010specials|"},
    {"CS_20011", "cs", 20011, ""},
    {"SC_20012", "sc", 20012,
     "round__H;is_quit__C;skill_play__T__order@C##user_id@H##skill_id@I##father_id@I##"
     "father_skill_id@I##user_anger@H##talk@s##notice@s##"
     "magic_play@D|Dsc20012magic_play|##summon_play@D|Dsc20012summon_play|;"
     "cooldown__T__bid@I##last_use@C##cd@C"},
    {"SC_20013", "sc", 20013,
     "round__H;round_wave__H;time__C;wave_no__H;magic_play__T__order@C##target_anger@H##"
     "target_id@H##source_id@H##hit@c##hp_max@I##hp@I##is_target_die@C##target_talk@s##"
     "magic_list@D|Dsc20013magic_list|;summon_play__T__id@H##rid@I##srv_id@s##name@s##"
     "lev@H##sex@C##career@H##pos@C##group@C##hp_max@I##hp@I##anger@I##is_auto@C##"
     "animate_res@D|Dsc20013animate_res|##skills@D|Dsc20013skills|##"
     "specials@D|Dsc20013specials|;order_list__T__id@I"},
    {"CS_20014", "cs", 20014, ""},
    {"SC_20015", "sc", 20015,
     "fighter_list__T__id@H##rid@I##srv_id@s##name@s##lev@H##sex@C##career@H##pos@C##"
     "group@C##hp_max@I##hp@I##anger@I##is_auto@C##animate_res@D|Dsc20015animate_res|##"
     "skills@D|Dsc20015skills|##specials@D|Dsc20015specials|"},
    {"CS_20016", "cs", 20016, "rid__i;srv_id__s"},
    {"SC_20016", "sc", 20016, "code__C;msg__s"},
    {"CS_20017", "cs", 20017, ""},
    {"SC_20017", "sc", 20017, "code__C;msg__s"},
    {"SC_20020", "sc", 20020, "result__C"},
    {"CS_20021", "cs", 20021, ""},
    {"SC_20022", "sc", 20022, "icon_list__T__icon_id@I"},
    {"CS_20023", "cs", 20023, ""},
    {"CS_20025", "cs", 20025, "id__s"},
    {"SC_20025", "sc", 20025, "code__C;msg__s"},
    {"CS_20026", "cs", 20026, "id__s"},
    {"SC_20026", "sc", 20026, "size__i"},
    {"CS_20027", "cs", 20027, ""},
    {"SC_20027", "sc", 20027, "code__C;msg__s"},
    {"CS_20028", "cs", 20028, "replay_id__I;srv_id__s;replay_type__C"},
    {"SC_20028", "sc", 20028, "code__C;msg__s"},
    {"CS_20030", "cs", 20030, "combat_type__C"},
    {"SC_20030", "sc", 20030,
     "replay_list__T__id@I##srv_id@s##replay_type@C##atk_name@s##def_name@s##"
     "combat_type@s##create_time@I##max_round@C##play_count@H##is_enshrine@C##"
     "ext@D|Dsc20030ext|##lev@H"},
    {"CS_20031", "cs", 20031, ""},
    {"SC_20031", "sc", 20031,
     "replay_list__T__id@I##srv_id@s##replay_type@C##atk_name@s##def_name@s##"
     "combat_type@s##create_time@I##max_round@C##play_count@H##is_enshrine@C##"
     "ext@D|Dsc20031ext|##lev@H"},
    {"CS_20032", "cs", 20032, "replay_id__I;srv_id__s;replay_type__C"},
    {"SC_20032", "sc", 20032, "code__C;msg__s"},
    {"CS_20033", "cs", 20033, "replay_id__I;srv_id__s;replay_type__C"},
    {"SC_20033", "sc", 20033, "code__C;msg__s"},
    {"CS_20034", "cs", 20034, "replay_type__C"},
    {"SC_20034", "sc", 20034,
     "code__C;msg__s;replay_list__T__id@I##srv_id@s##replay_type@C##atk_name@s##"
     "def_name@s##combat_type@s##create_time@I##max_round@C##play_count@H##"
     "is_enshrine@C##ext@D|Dsc20034ext|##lev@H"},
    {"SC_20035", "sc", 20035, "round__H;cooldown__T__per_bid@I##bid@I##last_use@C##cd@C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20010animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20010skills", "bid@I##last_use@C"},
    {"Dsc20010specials", "key@C##val@I"},
    {"Dsc20012effect_list", "effect_bid@i##index@c"},
    {"Dsc20012change_list", "key@i##value@i"},
    {"Dsc20012magic_list",
     "magic_bid@i##change_hp@i##duration@C##effect_list@D|Dsc20012effect_list|##fold@C##"
     "change_list@D|Dsc20012change_list|"},
    {"Dsc20012magic_play",
     "order@C##target_anger@H##target_id@H##source_id@H##hit@c##hp_max@I##hp@I##"
     "is_target_die@C##target_talk@s##magic_list@D|Dsc20012magic_list|"},
    {"Dsc20012animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20012skills", "bid@I##last_use@C"},
    {"Dsc20012specials", "key@C##val@I"},
    {"Dsc20012summon_play",
     "id@H##rid@I##srv_id@s##name@s##lev@H##sex@C##career@H##pos@C##group@C##hp_max@I##"
     "hp@I##anger@I##is_auto@C##animate_res@D|Dsc20012animate_res|##"
     "skills@D|Dsc20012skills|##specials@D|Dsc20012specials|"},
    {"Dsc20013effect_list", "effect_bid@i##index@c"},
    {"Dsc20013change_list", "key@i##value@i"},
    {"Dsc20013magic_list",
     "magic_bid@i##change_hp@i##duration@C##effect_list@D|Dsc20013effect_list|##fold@C##"
     "change_list@D|Dsc20013change_list|"},
    {"Dsc20013animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20013skills", "bid@I##last_use@C"},
    {"Dsc20013specials", "key@C##val@I"},
    {"Dsc20015animate_res", "ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"Dsc20015skills", "bid@I##last_use@C"},
    {"Dsc20015specials", "key@C##val@I"},
    {"Dsc20030ext", "key@H##val@i"},
    {"Dsc20031ext", "key@H##val@i"},
    {"Dsc20034ext", "key@H##val@i"},
};

}  // namespace cmd_resolve_200_tables

void cmd_resolve_200() {
    base::ProtocalCatalogue::getInstance().registerModule(200, cmd_resolve_200_tables::kClasses,
                                                          cmd_resolve_200_tables::kRecords);
}

}  // namespace config
