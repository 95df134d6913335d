/*
 * Holds the layouts of the 155xx messages and the nested records that SC_15501 needs, and
 * registers both under module 155. Messages name their records by text, so the two tables are tied
 * together only by matching spelling.
 */
#include "config/protocal/cmd_resolve_155.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_155_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_15501", "cs", 15501, ""},
    {"SC_15501", "sc", 15501,
     "jie__C;jie_luck__H;grow__H;zz__H;face__H;use__C;skill_list__T__skill_bid_bid@I;"
     "attr_list__T__atk_s@I##atk_p@I##def_s@I##def_p@I##hp_max@I##mspd@I##tenacity@I##"
     "hit@I##dodge@I##crit@I##red_def_s@I##red_def_p@I##atk_speed@I;"
     "can_item_list__T__jie@C##item_bid@I##item_num@I;items__T__id@I##bid@I##hero_bid@I##"
     "bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##"
     "object@C##attrs_ext@D|Dsc15501attrs_ext|##"
     "attrs_ext_list@D|Dsc15501attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc15501attrs_ext_one_list|##"
     "jewel_list@D|Dsc15501jewel_list|##str_ext_list@D|Dsc15501str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H"},
    {"CS_15506", "cs", 15506, ""},
    {"SC_15506", "sc", 15506, "code__C;msg__s;jie_luck__H"},
    {"CS_15507", "cs", 15507, ""},
    {"SC_15507", "sc", 15507, "code__C;msg__s"},
    {"CS_15511", "cs", 15511, "item_id__I"},
    {"SC_15511", "sc", 15511, "code__C;msg__s"},
    {"CS_15512", "cs", 15512, "item_id__I"},
    {"SC_15512", "sc", 15512, "code__C;msg__s"},
    {"CS_15516", "cs", 15516, "jie__H"},
    {"SC_15516", "sc", 15516, "code__C;msg__s;jie__H"},
    {"CS_15517", "cs", 15517, "flag__C"},
    {"SC_15517", "sc", 15517, "code__C;msg__s;flag__C"},
    {"CS_15518", "cs", 15518, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_15518", "sc", 15518, "code__C;msg__s"},
    {"CS_15519", "cs", 15519, "item_bid__I"},
    {"SC_15519", "sc", 15519, "code__C;msg__s"},
    {"CS_15520", "cs", 15520, "surface_id__H"},
    {"SC_15520", "sc", 15520, "code__C;msg__s;surface_id__H"},
    {"CS_15521", "cs", 15521, "item_bid__I"},
    {"SC_15521", "sc", 15521, "code__C;msg__s"},
};

// Dsc15501attr and Dsc15501attr_one_list are reached only through other records: items, then
// attrs_ext_list, then attr. The table lists each of them ahead of the record that names it.
constexpr RecordClassDef kRecords[] = {
    {"Dsc15501attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc15501attr", "state@C##code@C##value@I"},
    {"Dsc15501attrs_ext_list", "id@C##attr@D|Dsc15501attr|"},
    {"Dsc15501attr_one_list", "attr_val@I"},
    {"Dsc15501attrs_ext_one_list", "id@H##attr_one_list@D|Dsc15501attr_one_list|"},
    {"Dsc15501jewel_list", "bid@I##pos@I"},
    {"Dsc15501str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_155_tables

// Messages and records go in with one call, so SC_15501 is never handed over without its records.
void cmd_resolve_155() {
    base::ProtocalCatalogue::getInstance().registerModule(155, cmd_resolve_155_tables::kClasses,
                                                          cmd_resolve_155_tables::kRecords);
}

}  // namespace config
