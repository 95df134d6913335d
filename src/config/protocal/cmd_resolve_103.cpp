/*
 * Registers the message classes of module 103 and the single record class they need. The data is
 * two constant tables: one row per message and direction, and one row for the structure nested in
 * the buffs of SC_10301. The loading function passes both to the shared catalogue in one call, and
 * nothing else here runs or holds state. A message number divided by 100 gives the module, so
 * 10399 is the highest number that fits the module's range.
 */
#include "config/protocal/cmd_resolve_103.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_103_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// Rows rise by number, with cs before sc where both exist. Not every number has both: 10300, 10312
// and 10397 have only cs, while 10310, 10342, 10346, 10347, 10350 and 10396 have only sc. Similar
// messages need care when edited. SC_10303 and SC_10304 have the same field string, though only
// CS_10304 carries rid and srv_id. The attr list of SC_10306 differs from theirs: it adds cure and
// be_cure after tenacity, and gives atk_abs, def_abs, reduce and hurt the code H instead of I.
constexpr MessageClassDef kClasses[] = {
    {"CSRoleInit_10300", "cs", 10300, ""},
    {"CS_10301", "cs", 10301, ""},
    {"SC_10301", "sc", 10301,
     "rid__I;srv_id__s;name__s;lev__H;is_vip__C;vip_lev__C;sex__C;career__H;face_id__H;"
     "cur_title__H;ntm_title__I;gid__I;gsrv_id__s;position__C;gname__s;mspd__H;volume__C;"
     "store_volume__C;store_partner_volume__C;volume_open__C;store_volume_open__C;"
     "store_partner_volume_open__C;exp_max__I;exp_total_nextlev__I;attr_point__H;"
     "profit_exp__I;marry_state__C;spouse_name__s;head_bid__I;jid__I;j_srv_id__s;jlev__C;"
     "j_title__s;career_state__C;skill_list__T__bid@I;buffs__T__bid@I##duration@I##count@C##"
     "effect@D|Dsc10301effect|;animate_res__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C;"
     "misc_uint8__T__key@C##value@C;misc_uint16__T__key@C##value@H;misc_uint32__T__key@C##"
     "value@I;misc_str__T__key@C##value@s;vip_diamond__C"},
    {"CS_10302", "cs", 10302, ""},
    {"SC_10302", "sc", 10302,
     "lev__H;exp__I;gold__I;gold_acc__I;coin__I;sinew__I;experience__I;coupon__I;vitality__I;"
     "guild_contrib__I;practice_exp__I;tower_cent__I;arena_cent__I;integral__I;cash_coupon__I;"
     "dan_point__I;guild_active__I;marriage__I;course__I;peak_point__I;lingshi__I;love__I;"
     "chengjiu_cent__I;jiebai_cent__I;arena_soul__I;transform_card_point__I;lottery_point__I;"
     "partner_shenqi_point__I;guild_dung_score__I;rune_exp__I;rune_chip__I;dtscore__I;"
     "diamond__I;rainbow_diamond__I;crystal__I;sinew2__I"},
    {"CS_10303", "cs", 10303, ""},
    {"SC_10303", "sc", 10303,
     "rid__I;srv_id__s;name__s;lev__H;is_vip__C;vip_lev__C;sex__C;career__H;volume__C;"
     "store_volume__C;store_partner_volume__C;volume_open__C;store_volume_open__C;"
     "store_partner_volume_open__C;attr_point__H;skill_list__T__bid@I;power__I;exp__I;gold__I;"
     "coin__I;gold_acc__I;sinew__I;experience__I;coupon__I;vitality__I;guild_contrib__I;"
     "practice_exp__I;tower_cent__I;arena_cent__I;attr__T__strength@H##intellect@H##armor@H##"
     "constiution@H##atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##"
     "dodge@I##crit@I##tenacity@I##red_def_s@I##red_def_p@I##atk_abs@I##def_abs@I##reduce@I##"
     "hurt@I##hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I;"
     "mspd__H;animate_res__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"CS_10304", "cs", 10304, "rid__I;srv_id__s"},
    {"SC_10304", "sc", 10304,
     "rid__I;srv_id__s;name__s;lev__H;is_vip__C;vip_lev__C;sex__C;career__H;volume__C;"
     "store_volume__C;store_partner_volume__C;volume_open__C;store_volume_open__C;"
     "store_partner_volume_open__C;attr_point__H;skill_list__T__bid@I;power__I;exp__I;gold__I;"
     "coin__I;gold_acc__I;sinew__I;experience__I;coupon__I;vitality__I;guild_contrib__I;"
     "practice_exp__I;tower_cent__I;arena_cent__I;attr__T__strength@H##intellect@H##armor@H##"
     "constiution@H##atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##"
     "dodge@I##crit@I##tenacity@I##red_def_s@I##red_def_p@I##atk_abs@I##def_abs@I##reduce@I##"
     "hurt@I##hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I;"
     "mspd__H;animate_res__T__ant_id@H##ant_val@s##ent_lev@C##dis_method@C"},
    {"CS_10305", "cs", 10305, ""},
    {"SC_10305", "sc", 10305, "assets__T__label@C##val@I"},
    {"CS_10306", "cs", 10306, ""},
    {"SC_10306", "sc", 10306,
     "attr__T__strength@H##intellect@H##armor@H##constiution@H##atk_s@I##atk_p@I##def_s@I##"
     "def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##tenacity@I##cure@I##be_cure@I##"
     "red_def_s@I##red_def_p@I##atk_abs@H##def_abs@H##reduce@H##hurt@H##hit_rate_show@I##"
     "dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I;mspd__H;power__I"},
    {"SC_10310", "sc", 10310, "is_show__C;msg__s"},
    {"CS_10311", "cs", 10311, "msg__s"},
    {"SC_10311", "sc", 10311, "code__C;msg__s"},
    {"CS_10312", "cs", 10312, ""},
    {"CS_10320", "cs", 10320, ""},
    {"SC_10320", "sc", 10320, "code__C;msg__s;times__C"},
    {"CS_10321", "cs", 10321, ""},
    {"SC_10321", "sc", 10321, "times__C"},
    {"CS_10322", "cs", 10322, "Code__C"},
    {"SC_10322", "sc", 10322, "Code1__C"},
    {"CS_10323", "cs", 10323, ""},
    {"SC_10323", "sc", 10323, "Code__C"},
    {"CS_10324", "cs", 10324, "name__s;is_rename__C"},
    {"SC_10324", "sc", 10324, "code__C;msg__s;name__s"},
    {"CS_10325", "cs", 10325, ""},
    {"SC_10325", "sc", 10325, "face_list__T__face_id@H"},
    {"CS_10326", "cs", 10326, ""},
    {"SC_10326", "sc", 10326, "face_list__T__face_id@H"},
    {"CS_10327", "cs", 10327, "face_id__H"},
    {"SC_10327", "sc", 10327, "code__C;msg__s;face_id__H"},
    {"CS_10328", "cs", 10328, "assets__T__label@H##val@H"},
    {"SC_10328", "sc", 10328, "code__C;msg__s;point__H"},
    {"CS_10331", "cs", 10331, "skill_bid__I"},
    {"SC_10331", "sc", 10331, "code__C;msg__s"},
    {"CS_10332", "cs", 10332, ""},
    {"SC_10332", "sc", 10332, "skill_list__T__bid@I"},
    {"CS_10333", "cs", 10333, ""},
    {"SC_10333", "sc", 10333, "code__C;msg__s"},
    {"CS_10334", "cs", 10334, ""},
    {"SC_10334", "sc", 10334, "coin__I"},
    {"CS_10340", "cs", 10340, "img__b;size__H;index__C"},
    {"SC_10340", "sc", 10340, "code__C;msg__s;img_id__I;index__I"},
    {"CS_10341", "cs", 10341, "id_list__T__rid@I##srv_id@s"},
    {"SC_10341", "sc", 10341, "rid__I;srv_id__s;id__I;img__b"},
    {"SC_10342", "sc", 10342, "profit_exp__I"},
    {"CS_10343", "cs", 10343, "new_name__s"},
    {"SC_10343", "sc", 10343, "code__C;msg__s"},
    {"CS_10344", "cs", 10344, ""},
    {"SC_10344", "sc", 10344, "code__C"},
    {"CS_10345", "cs", 10345, ""},
    {"SC_10345", "sc", 10345, "code__C;msg__s"},
    {"SC_10346", "sc", 10346, "rid__I;srv_id__s;id__I"},
    {"SC_10347", "sc", 10347, "face_list__T__rid@I##srv_id@s##id@I"},
    {"CS_10348", "cs", 10348, "index__C"},
    {"SC_10348", "sc", 10348, "code__C;msg__s;index__C"},
    {"CS_10349", "cs", 10349, "img_id__I"},
    {"SC_10349", "sc", 10349, "index__C;img_id__I;img__b;rid__I;srv_id__s"},
    {"SC_10350", "sc", 10350, "str__b"},
    {"CS_10351", "cs", 10351, "index__C"},
    {"SC_10351", "sc", 10351, "code__C;msg__s;index__C;id1__I;id2__I"},
    {"CS_10352", "cs", 10352, "rid__I;srv_id__s;reason__s"},
    {"SC_10352", "sc", 10352, "code__C;msg__s"},
    {"CS_10353", "cs", 10353, ""},
    {"SC_10353", "sc", 10353,
     "cnt__C;tot_cnt__C;end_time__I;end_time2__I;resume_cd__C;daily_sinew2__H"},
    {"CS_10354", "cs", 10354, ""},
    {"SC_10354", "sc", 10354, "code__C;msg__s"},
    {"CS_10390", "cs", 10390, "msg__b;len__H"},
    {"SC_10390", "sc", 10390, "msg__b"},
    {"SC_10396", "sc", 10396, ""},
    {"CS_10397", "cs", 10397, "status__C"},
    {"CS_10398", "cs", 10398, ""},
    {"SC_10398", "sc", 10398, "time__I"},
    {"CSGMCommand_10399", "cs", 10399, "msg__s"},
    {"SCGMCommand_10399", "sc", 10399, "code__C;msg__s"},
};

// Only the effect column of buffs in SC_10301 refers to this record, through
// effect@D|Dsc10301effect|. Renaming the record means changing that reference too, as the link is
// plain text that the compiler cannot check. Read from the outside in, a buffs row has bid,
// duration, count and effect, and effect is described by key and val. The other lists of this
// module have plain columns, so they need no row here; a new column with the D code would need
// one.
constexpr RecordClassDef kRecords[] = {
    {"Dsc10301effect", "key@C##val@I"},
};

}  // namespace cmd_resolve_103_tables

// Only the module number and the two tables are passed, so adding a message means adding a row to
// kClasses and leaving this function as it is. The tables sit in a namespace named after the
// module, which keeps kClasses and kRecords distinct from the tables of the same names in other
// modules.
void cmd_resolve_103() {
    // The result is dropped because nothing further depends on whether this call was the one that
    // registered the module; module 102 shows the case where it matters. Both tables have static
    // storage, so what is passed here remains valid after the function returns.
    base::ProtocalCatalogue::getInstance().registerModule(103, cmd_resolve_103_tables::kClasses,
                                                          cmd_resolve_103_tables::kRecords);
}

}  // namespace config
