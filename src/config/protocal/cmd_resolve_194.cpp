/*
 * Registers message ids 19400 to 19416 and the records nested in them with the shared catalogue.
 * One long item layout recurs through the module: whole lists of it are sent by several SC
 * messages, while most of the other messages refer to a single item by mingge_id. The nested parts
 * of that layout live in the record table and are tied to it by name, so cmd_resolve_194() passes
 * both tables in one call.
 */
#include "config/protocal/cmd_resolve_194.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_194_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// The thirteen item columns from id to attr_ext appear in SC_19400, SC_19401, SC_19415, the
// role_mingge_list of SC_19414 and the record Dsc19414mingge_list. A new column therefore needs
// five edits, in the same position each time. SC_19401 and SC_19415 have no CS entry. SC_19416 is
// the SC_19402 layout with mingge_bid added at the end, whereas its request gives mingge_bid in
// place of the bag code and mingge_id of CS_19402.
constexpr MessageClassDef kClasses[] = {
    {"CS_19400", "cs", 19400, "bagcode__C"},
    {"SC_19400", "sc", 19400,
     "bag_code__C;mingge_stage__C;mingge_list__T__id@I##bid@I##bind@C##lev@C##"
     "gongming_lev@C##quantity@C##pos@H##hero_bid@I##ctime@I##"
     "effect_list@D|Dsc19400effect_list|##gongming_holes@C##"
     "gongming_bid_list@D|Dsc19400gongming_bid_list|##attr_ext@D|Dsc19400attr_ext|"},
    {"SC_19401", "sc", 19401,
     "bag_code__C;mingge_list__T__id@I##bid@I##bind@C##lev@C##gongming_lev@C##"
     "quantity@C##pos@H##hero_bid@I##ctime@I##effect_list@D|Dsc19401effect_list|##"
     "gongming_holes@C##gongming_bid_list@D|Dsc19401gongming_bid_list|##"
     "attr_ext@D|Dsc19401attr_ext|"},
    {"CS_19402", "cs", 19402, "src_bag_code__C;mingge_id__I;id__I;pos__C"},
    {"SC_19402", "sc", 19402,
     "code__C;msg__s;src_bag_code__C;target_bag_code__C;mingge_id__I;id__I;pos__C"},
    {"CS_19403", "cs", 19403, "src_bag_code__C;mingge_id__I"},
    {"SC_19403", "sc", 19403, "code__C;msg__s;src_bag_code__C;target_bag_code__C;mingge_id__I"},
    {"CS_19404", "cs", 19404, "bag_code__C;del_ids_arr__T__item_id@I"},
    {"SC_19404", "sc", 19404, "code__C;msg__s;bag_code__C;del_ids_arr__T__item_id@I"},
    {"CS_19405", "cs", 19405, "bag_code__C;mingge_id__I"},
    {"SC_19405", "sc", 19405, "code__C;msg__s;bag_code__C;mingge_id__I"},
    {"CS_19406", "cs", 19406, ""},
    {"SC_19406", "sc", 19406, "soul__H;soul_max__H;coin_type__C;price__I;is_tick__C"},
    {"CS_19407", "cs", 19407, ""},
    {"SC_19407", "sc", 19407, "code__C;msg__s;val__H"},
    {"CS_19408", "cs", 19408, "is_tick__C"},
    {"SC_19408", "sc", 19408, "code__C;msg__s;is_tick__C"},
    {"CS_19409", "cs", 19409, ""},
    {"SC_19409", "sc", 19409, "code__C;msg__s;mingge_stage__C"},
    {"CS_19410", "cs", 19410, "bag_code__C;mingge_id__I;hole__C"},
    {"SC_19410", "sc", 19410, "code__C;msg__s;bag_code__C;mingge_id__I;hole__C;mingge_bid__I"},
    {"CS_19411", "cs", 19411, "bag_code__C;mingge_id__I"},
    {"SC_19411", "sc", 19411, "code__C;msg__s;bag_code__C;mingge_id__I"},
    {"CS_19412", "cs", 19412, "bag_code__C;ids__T__item_id@I"},
    {"SC_19412", "sc", 19412, "code__C;msg__s;bag_code__C;mingge_id__I"},
    {"CS_19413", "cs", 19413, "bag_code__C;mingge_id__I"},
    {"SC_19413", "sc", 19413, "code__C;msg__s;bag_code__C;mingge_id__I"},
    {"CS_19414", "cs", 19414, "rid__I;srv_id__s"},
    {"SC_19414", "sc", 19414,
     "rid__I;srv_id__s;role_mingge_list__T__id@I##bid@I##bind@C##lev@C##gongming_lev@C##"
     "quantity@C##pos@H##hero_bid@I##ctime@I##effect_list@D|Dsc19414effect_list|##"
     "gongming_holes@C##gongming_bid_list@D|Dsc19414gongming_bid_list|##"
     "attr_ext@D|Dsc19414attr_ext|;partner_list__T__id@I##bid@I##acc@C##lev@C##color@C##"
     "stage@C##rebirth@C##mingge_list@D|Dsc19414mingge_list|"},
    {"SC_19415", "sc", 19415,
     "mingge_list__T__id@I##bid@I##bind@C##lev@C##gongming_lev@C##quantity@C##pos@H##"
     "hero_bid@I##ctime@I##effect_list@D|Dsc19415effect_list|##gongming_holes@C##"
     "gongming_bid_list@D|Dsc19415gongming_bid_list|##attr_ext@D|Dsc19415attr_ext|"},
    {"CS_19416", "cs", 19416, "mingge_bid__I;id__I;pos__C"},
    {"SC_19416", "sc", 19416,
     "code__C;msg__s;src_bag_code__C;target_bag_code__C;mingge_id__I;id__I;pos__C;"
     "mingge_bid__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc19400effect_list", "effect_id@I"},
    {"Dsc19400gongming_bid_list", "hole@C##mingge_bid@I##status@I"},
    {"Dsc19400attr_ext", "attr_ext_id@C##attr_str@I"},
    {"Dsc19401effect_list", "effect_id@I"},
    {"Dsc19401gongming_bid_list", "hole@C##mingge_bid@I##status@I"},
    {"Dsc19401attr_ext", "attr_ext_id@C##attr_str@I"},
    {"Dsc19414effect_list", "effect_id@I"},
    {"Dsc19414gongming_bid_list", "hole@C##mingge_bid@I##status@I"},
    {"Dsc19414attr_ext", "attr_ext_id@C##attr_str@I"},
    {"Dsc19414mingge_list",
     "id@I##bid@I##bind@C##lev@C##gongming_lev@C##quantity@C##pos@H##hero_bid@I##"
     "ctime@I##effect_list@D|Dsc19414effect_list|##gongming_holes@C##"
     "gongming_bid_list@D|Dsc19414gongming_bid_list|##attr_ext@D|Dsc19414attr_ext|"},
    {"Dsc19415effect_list", "effect_id@I"},
    {"Dsc19415gongming_bid_list", "hole@C##mingge_bid@I##status@I"},
    {"Dsc19415attr_ext", "attr_ext_id@C##attr_str@I"},
};

}  // namespace cmd_resolve_194_tables

void cmd_resolve_194() {
    // Both arrays are constexpr at namespace scope, so they are initialised before any dynamic
    // initialisation and stay valid after this call returns.
    base::ProtocalCatalogue::getInstance().registerModule(194, cmd_resolve_194_tables::kClasses,
                                                          cmd_resolve_194_tables::kRecords);
}

}  // namespace config
