/*
 * Describes module 187's messages as text schemas and registers them, with their nested records,
 * in one call to the shared catalogue. Two constant tables work as a pair: kClasses holds a row
 * per message, and kRecords holds the layouts that schemas point to by name through type code D.
 * Records can point to further records, so a reply such as SC_18713 is spread over several rows.
 * Just the spelling of the record names ties the tables together, and the compiler doesn't check
 * it. Ids come in three blocks, starting at 18700, 18730 and 18750.
 */
#include "config/protocal/cmd_resolve_187.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_187_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_18700", "cs", 18700, "flag__C"},
    {"SC_18700", "sc", 18700,
     "flag__C;select_type__C;info_list__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc18700hero_pos_info|##"
     "member_pos_info@D|Dsc18700member_pos_info|##"
     "partner_pos_info@D|Dsc18700partner_pos_info|"},
    {"CS_18701", "cs", 18701, "flag__C;type__C;pos__C;hero_id__I;rid__I;srv_id__s"},
    {"SC_18701", "sc", 18701,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc18701hero_pos_info|##"
     "member_pos_info@D|Dsc18701member_pos_info|##"
     "partner_pos_info@D|Dsc18701partner_pos_info|"},
    {"CS_18702", "cs", 18702, "flag__C;type__C;pos__C;hero_id__I;rid__I;srv_id__s"},
    {"SC_18702", "sc", 18702,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc18702hero_pos_info|##"
     "member_pos_info@D|Dsc18702member_pos_info|##"
     "partner_pos_info@D|Dsc18702partner_pos_info|"},
    {"CS_18703", "cs", 18703, "flag__C;type__C"},
    {"SC_18703", "sc", 18703, "tips__H;msg__s;flag__C;s_type__C"},
    {"CS_18706", "cs", 18706, "flag__C;hero_id__I;pos__C"},
    {"SC_18706", "sc", 18706, "tips__H;msg__s;flag__C;cheer_hero__T__hero_id@I##pos@C"},
    {"CS_18707", "cs", 18707, "flag__C;hero_id__I"},
    {"SC_18707", "sc", 18707, "flag__C;cheer_hero__T__hero_bid@I##pos@C"},
    {"CS_18708", "cs", 18708, "flag__C;type__C;rid__I;srv_id__s;hero_id__I"},
    {"SC_18708", "sc", 18708,
     "tips__H;msg__s;flag__C;pos_info__T__type@C##f_lev@C##"
     "hero_pos_info@D|Dsc18708hero_pos_info|##"
     "member_pos_info@D|Dsc18708member_pos_info|##"
     "partner_pos_info@D|Dsc18708partner_pos_info|"},
    {"CS_18709", "cs", 18709, "partner_id__I"},
    {"SC_18709", "sc", 18709, "code__C;tips__s"},
    {"CS_18710", "cs", 18710, ""},
    {"SC_18710", "sc", 18710,
     "code__C;tips__s;refresh_times__C;coin_status__C;partner_list__T__hero_bid@I##"
     "partner_id@I##lev@C##power@I##rid@I##srv_id@s##color@C##rebirth@C##role_name@s"},
    {"CS_18711", "cs", 18711, ""},
    {"SC_18711", "sc", 18711, "code__C;tips__s"},
    {"CS_18712", "cs", 18712, "rid__I;srv_id__s;partner_id__I"},
    {"SC_18712", "sc", 18712, "code__C;tips__s"},
    {"CS_18713", "cs", 18713, "rid__I;srv_id__s;partner_id__I"},
    {"SC_18713", "sc", 18713,
     "code__C;tips__s;rid__I;srv_id__s;"
     "role_list__T__partner_list@D|Dsc18713partner_list|##eqm_list@D|Dsc18713eqm_list|"},
    {"CS_18714", "cs", 18714, ""},
    {"SC_18714", "sc", 18714,
     "rid__I;srv_id__s;partner_list__T__id@I##bid@I##type@C##color@C##lifttime@I##lev@C##"
     "exp@I##grow@H##score@I##stage@C##rebirth@C##acc@C##"
     "partner_attr@D|Dsc18714partner_attr|##power@I##aptitude@D|Dsc18714aptitude|##"
     "innate_skill@I##skill@D|Dsc18714skill|##jindan_skill@D|Dsc18714jindan_skill|##"
     "talisman_skill@D|Dsc18714talisman_skill|##ext@D|Dsc18714ext|"},
    {"CS_18715", "cs", 18715, ""},
    {"SC_18715", "sc", 18715, "code__C;tips__s;goods_index__H"},
    {"CS_18716", "cs", 18716, "flag__C"},
    {"SC_18716", "sc", 18716, "flag__C;cheer_hero__T__hero_id@I##pos@C"},
    {"SC_18717", "sc", 18717, "coin_status__C"},
    {"CS_18718", "cs", 18718, ""},
    {"SC_18718", "sc", 18718, "code__C;msg__s"},
    {"CS_18730", "cs", 18730, ""},
    {"SC_18730", "sc", 18730,
     "map_id__C;grid__C;record_list__T__name@s##msg@s;chip_num__H;change_list__T__id@C##"
     "use_num@C;run_times__C;next_time__I;list__T__buff_bid@I##act@I"},
    {"CS_18731", "cs", 18731, ""},
    {"SC_18731", "sc", 18731,
     "code__C;msg__s;run_point__C;map_id__C;from_grid__C;to_grid__C;add_chip__C;"
     "chip_num__H;next_time__I;run_times__C"},
    {"CS_18732", "cs", 18732, "map_id__C;to_grid__C"},
    {"SC_18732", "sc", 18732, "code__C;rand_id__I"},
    {"CS_18733", "cs", 18733, "id__C"},
    {"SC_18733", "sc", 18733, "code__C;msg__s;chip_num__H;id__C"},
    {"SC_18734", "sc", 18734, "run_times__H"},
    {"CS_18735", "cs", 18735, ""},
    {"SC_18735", "sc", 18735, "list__T__buff_bid@I##act@I"},
    {"CS_18736", "cs", 18736, "buff_bid__I"},
    {"SC_18736", "sc", 18736, "code__C;msg__s;buff_bid__I"},
    {"SC_18737", "sc", 18737, "buff_bid__I"},
    {"CS_18750", "cs", 18750, ""},
    {"SC_18750", "sc", 18750,
     "end_time__I;boss_hp__I;status__C;boss_bid__I;max_hp__I;boss_time__I;role_time__I;"
     "info_list__T__type@C##msg@s;self_list__T__type@C##msg@s;is_cross__C"},
    {"CS_18751", "cs", 18751, "career__C;ord__C;num__C;flag__C"},
    {"SC_18751", "sc", 18751,
     "career__C;my_ord__H;carrer_rank__H;my_val__I;is_cross__C;rank_list__T__ord@H##"
     "rid@I##srv_id@s##name@s##sex@C##career@H##head_bid@I##gid@I##gsrv_id@s##gname@s##"
     "score@I"},
    {"CS_18752", "cs", 18752, "ord__C;num__C;flag__C"},
    {"SC_18752", "sc", 18752,
     "my_ord__C;my_val__I;my_guild__s;gid__I;gsrv_id__s;role_num__C;host_name__s;"
     "is_cross__C;rank_list__T__ord@C##name@s##gid@I##gsrv_id@s##gname@s##score@I##"
     "role_num@C"},
    {"CS_18753", "cs", 18753, ""},
    {"SC_18753", "sc", 18753,
     "role_list__T__index@C##name@s##rid@I##srv_id@s##career@C##sex@C##type@C##score@I##"
     "lev@C##save_time@I##hero_list@D|Dsc18753hero_list|"},
    {"CS_18754", "cs", 18754, ""},
    {"SC_18754", "sc", 18754, "list__T__type@C##msg@s"},
    {"CS_18755", "cs", 18755, ""},
    {"SC_18755", "sc", 18755, "list__T__type@C##msg@s"},
    {"CS_18756", "cs", 18756, "rid__I;srv_id__s"},
    {"SC_18756", "sc", 18756, "code__C;msg__s;protect_time__I;rid__I;srv_id__s"},
    {"SC_18757", "sc", 18757,
     "bat_res__C;full_hurt__I;my_hurt__I;hero_list__T__head_bid@I##hurt_val@I##hp@I;"
     "target_name__s;target_rid__I;target_srv_id__s;target_career__C;target_sex__C;"
     "target_hurt__I;target_hero_list__T__head_bid@I##hurt_val@I##hp@I;win_score__i;msg__s"},
    {"CS_18758", "cs", 18758, ""},
    {"SC_18758", "sc", 18758, "code__C;msg__s"},
    {"SC_18759", "sc", 18759,
     "bat_res__C;full_hurt__I;my_hurt__I;hero_list__T__head_bid@I##hurt_val@I##hp@I;"
     "win_score__i;mon_hurt_list__T__mon_bid@I##is_boss@C##hurt_val@I##hp@I;msg__s"},
    {"CS_18760", "cs", 18760, ""},
    {"SC_18760", "sc", 18760, "boss_hp__I;max_hp__I;status__C"},
    {"SC_18761", "sc", 18761, ""},
};

// A record name is D, then sc, the message id and the field it serves: field attr of message 18713
// gives Dsc18713attr. To trace one path, role_list in SC_18713 has eqm_list, which names
// Dsc18713eqm_list; that names Dsc18713attrs_ext_list, and that names Dsc18713attr with state,
// code and value. Rows that are referred to stand above the rows that refer to them, so keep that
// order for a new inner record. The position layouts are repeated for 18700, 18701, 18702 and
// 18708, so a change meant for all four touches up to twelve rows.
constexpr RecordClassDef kRecords[] = {
    {"Dsc18700hero_pos_info", "hero_id@I##pos@C"},
    {"Dsc18700member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc18700partner_pos_info", "hero_id@I##pos@C##rid@I##srv_id@s"},
    {"Dsc18701hero_pos_info", "hero_id@I##pos@C"},
    {"Dsc18701member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc18701partner_pos_info", "hero_id@I##pos@C##rid@I##srv_id@s"},
    {"Dsc18702hero_pos_info", "hero_id@I##pos@C"},
    {"Dsc18702member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc18702partner_pos_info", "hero_id@I##pos@C##rid@I##srv_id@s"},
    {"Dsc18708hero_pos_info", "hero_id@I##pos@C"},
    {"Dsc18708member_pos_info", "member_id@I##member_srv_id@s##career@H##pos@C##sex@H"},
    {"Dsc18708partner_pos_info", "hero_id@I##pos@C##rid@I##srv_id@s"},
    {"Dsc18713partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc18713aptitude", "code@I##val@I##val_max@I"},
    {"Dsc18713skill", "skill_bid@I"},
    {"Dsc18713jindan_skill", "skill_bid@I"},
    {"Dsc18713talisman_skill", "skill_bid@I"},
    {"Dsc18713ext", "key@I##val@I"},
    {"Dsc18713partner_list",
     "id@I##bid@I##type@C##color@C##lifttime@I##lev@C##exp@I##grow@H##score@I##stage@C##"
     "rebirth@C##acc@C##partner_attr@D|Dsc18713partner_attr|##power@I##"
     "aptitude@D|Dsc18713aptitude|##innate_skill@I##skill@D|Dsc18713skill|##"
     "jindan_skill@D|Dsc18713jindan_skill|##talisman_skill@D|Dsc18713talisman_skill|##"
     "ext@D|Dsc18713ext|"},
    {"Dsc18713attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc18713attr", "state@C##code@C##value@I"},
    {"Dsc18713attrs_ext_list", "id@C##attr@D|Dsc18713attr|"},
    {"Dsc18713attr_one_list", "attr_val@I"},
    {"Dsc18713attrs_ext_one_list", "id@H##attr_one_list@D|Dsc18713attr_one_list|"},
    {"Dsc18713jewel_list", "bid@I##pos@I"},
    {"Dsc18713str_ext_list", "id@C##attr_str@s"},
    {"Dsc18713eqm_list",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc18713attrs_ext|##"
     "attrs_ext_list@D|Dsc18713attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc18713attrs_ext_one_list|##"
     "jewel_list@D|Dsc18713jewel_list|##str_ext_list@D|Dsc18713str_ext_list|"},
    {"Dsc18714partner_attr",
     "atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##atk_speed@I##hit@I##dodge@I##crit@I##"
     "tenacity@I##cure@I##be_cure@I##atk_abs@H##def_abs@H##red_def_s@I##red_def_p@I##"
     "hit_rate_show@I##dodge_rate_show@I##crit_rate_show@I##tenacity_rate_show@I"},
    {"Dsc18714aptitude", "code@I##val@I##val_max@I"},
    {"Dsc18714skill", "skill_bid@I"},
    {"Dsc18714jindan_skill", "skill_bid@I"},
    {"Dsc18714talisman_skill", "skill_bid@I"},
    {"Dsc18714ext", "key@I##val@I"},
    {"Dsc18753hero_list", "hero_bid@I##lev@C"},
};

}  // namespace cmd_resolve_187_tables

// Both tables are constexpr data at namespace scope, so they last for the whole run and stay valid
// after this function returns, even if the catalogue were to keep references into them. An
// ordinary local array would lose that guarantee. The tables go in as written, so matching layouts
// have to be kept in step by hand: SC_18714 lists twenty partner fields inline, and SC_18713
// reaches the same twenty through Dsc18713partner_list. A field added to one won't appear in the
// other.
void cmd_resolve_187() {
    // The third argument is kRecords because messages 18700, 18701, 18702, 18708, 18713, 18714 and
    // 18753 use type code D. Empty braces would still compile, but this call would then supply no
    // layout for names such as Dsc18700hero_pos_info. The number 187 is written apart from the ids
    // in the table, so keep them in agreement: 18761 / 100 is 187 in integer division.
    base::ProtocalCatalogue::getInstance().registerModule(187, cmd_resolve_187_tables::kClasses,
                                                          cmd_resolve_187_tables::kRecords);
}

}  // namespace config
