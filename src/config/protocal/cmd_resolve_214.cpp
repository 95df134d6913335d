/*
 * Registers the layouts of module 214, whose messages carry worn items, changes to them, draws and
 * the equipment of a given role. The commands form three number blocks, 21400 to 21407, 21410 to
 * 21414 and 21430 to 21435, and the last repeats much of the first with its own numbers. Full item
 * rows are long and nest further lists, so kClasses holds the messages and kRecords the inner rows
 * they name. Nothing is registered until cmd_resolve_214() runs and passes both tables to the
 * shared catalogue.
 */
#include "config/protocal/cmd_resolve_214.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_214_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_21400", "cs", 21400, ""},
    {"SC_21400", "sc", 21400,
     "role_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21400attrs_ext|##"
     "attrs_ext_list@D|Dsc21400attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21400attrs_ext_one_list|##"
     "jewel_list@D|Dsc21400jewel_list|##str_ext_list@D|Dsc21400str_ext_list|;"
     "partner_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc21400attrs_ext|##attrs_ext_list@D|Dsc21400attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21400attrs_ext_one_list|##"
     "jewel_list@D|Dsc21400jewel_list|##str_ext_list@D|Dsc21400str_ext_list|;eqm_grid__C;"
     "dung_bid__I;floor__C"},
    {"SC_21401", "sc", 21401, "eqm_grid__C"},
    {"CS_21402", "cs", 21402, "bag_item_id__I;eqm_item_id__I;eqm_pos__C;hero_id__I"},
    {"SC_21402", "sc", 21402, "code__C;msg__s;bag_item_id__I;eqm_item_id__I;eqm_pos__C;hero_id__I"},
    {"CS_21403", "cs", 21403, "eqm_item_id__I;bag_item_id__I;bag_pos__C;hero_bid__I"},
    {"SC_21403", "sc", 21403,
     "code__C;msg__s;eqm_item_id__I;bag_item_id__I;bag_pos__C;hero_bid__I"},
    {"CS_21404", "cs", 21404, "list__T__id@I"},
    {"SC_21404", "sc", 21404, "code__C;msg__s;add_val__I;val__I;list__T__id@I"},
    {"CS_21405", "cs", 21405, "rune_bid__I;num__H"},
    {"SC_21405", "sc", 21405, "code__C;msg__s;id__H;num__H;price__I"},
    {"CS_21406", "cs", 21406, "bag_code__C;id__I"},
    {"SC_21406", "sc", 21406, "code__C;msg__s;bag_code__C;id__H;new_lev__C"},
    {"SC_21407", "sc", 21407, "dung_bid__I;floor__C"},
    {"CS_21410", "cs", 21410, ""},
    {"SC_21410", "sc", 21410,
     "free_times__C;is_haft__C;free_end_time__I;rest_times__C;coin_count__C;"
     "record_server__T__name@s##bid@I##num@I;show_vip__C"},
    {"CS_21411", "cs", 21411, "count_type__C;color__C"},
    {"SC_21411", "sc", 21411,
     "code__C;msg__s;coin_count__C;rest_times__C;Items__T__bid@I##num@I##exchange@C"},
    {"CS_21412", "cs", 21412, ""},
    {"SC_21412", "sc", 21412, "free_times__C;is_haft__C;free_end_time__I"},
    {"CS_21413", "cs", 21413, ""},
    {"SC_21413", "sc", 21413, "record_server__T__name@s##bid@I##num@I"},
    {"CS_21414", "cs", 21414, "rid__I;srv_id__s"},
    {"SC_21414", "sc", 21414,
     "rid__I;srv_id__s;role_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##"
     "pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc21414attrs_ext|##attrs_ext_list@D|Dsc21414attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21414attrs_ext_one_list|##"
     "jewel_list@D|Dsc21414jewel_list|##str_ext_list@D|Dsc21414str_ext_list|;"
     "role_power__I;eqm_grid__C;dung_bid__I;floor__C;partner_list__T__id@I##bid@I##"
     "acc@C##lev@C##color@C##stage@C##rebirth@C##partner_power@I##"
     "partner_eqm@D|Dsc21414partner_eqm|"},
    {"CS_21430", "cs", 21430, ""},
    {"SC_21430", "sc", 21430,
     "role_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21430attrs_ext|##"
     "attrs_ext_list@D|Dsc21430attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21430attrs_ext_one_list|##"
     "jewel_list@D|Dsc21430jewel_list|##str_ext_list@D|Dsc21430str_ext_list|;"
     "partner_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc21430attrs_ext|##attrs_ext_list@D|Dsc21430attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21430attrs_ext_one_list|##"
     "jewel_list@D|Dsc21430jewel_list|##str_ext_list@D|Dsc21430str_ext_list|"},
    {"CS_21431", "cs", 21431, "bag_item_id__I;eqm_item_id__I;eqm_pos__C;hero_id__I"},
    {"SC_21431", "sc", 21431, "code__C;msg__s;bag_item_id__I;eqm_item_id__I;eqm_pos__C;hero_id__I"},
    {"CS_21432", "cs", 21432, "eqm_item_id__I;bag_item_id__I;bag_pos__C;hero_bid__I"},
    {"SC_21432", "sc", 21432,
     "code__C;msg__s;eqm_item_id__I;bag_item_id__I;bag_pos__C;hero_bid__I"},
    {"CS_21433", "cs", 21433, "list__T__id@I"},
    {"SC_21433", "sc", 21433, "code__C;msg__s;add_val__I;val__I;list__T__id@I"},
    {"CS_21434", "cs", 21434, "bag_code__C;item_id__I"},
    {"SC_21434", "sc", 21434,
     "code__C;msg__s;bag_code__C;item_id__I;is_suc__C;new_lev__C;"
     "attrs_ext_list__T__id@C##attr@D|Dsc21434attr|;attrs_ext__T__attr_code@H##attr_val@I"},
    {"CS_21435", "cs", 21435, "rid__I;srv_id__s"},
    {"SC_21435", "sc", 21435,
     "rid__I;srv_id__s;role_eqm__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##"
     "pos@H##quantity@H##ctime@I##expire_ts@I##durable@H##object@C##"
     "attrs_ext@D|Dsc21435attrs_ext|##attrs_ext_list@D|Dsc21435attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21435attrs_ext_one_list|##"
     "jewel_list@D|Dsc21435jewel_list|##str_ext_list@D|Dsc21435str_ext_list|;"
     "partner_list__T__id@I##bid@I##acc@C##lev@C##color@C##stage@C##rebirth@C##"
     "partner_eqm@D|Dsc21435partner_eqm|"},
};

// One set of records serves a whole message: role_eqm and partner_eqm of 21400 both name the
// Dsc21400 rows, so a change to Dsc21400attr reaches both lists. Dsc21414partner_eqm and
// Dsc21435partner_eqm exist because those items sit inside partner_list rows; they hold the same
// sixteen columns as a top-level item list and reuse the inner records of their message. That
// makes partner_list, partner_eqm, attrs_ext_list, attr the longest chain, four levels deep. 21434
// needs only an attr record, since its attrs_ext_list and attrs_ext are top-level lists written
// out in the message itself.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21400attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21400attr", "state@C##code@C##value@I"},
    {"Dsc21400attrs_ext_list", "id@C##attr@D|Dsc21400attr|"},
    {"Dsc21400attr_one_list", "attr_val@I"},
    {"Dsc21400attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21400attr_one_list|"},
    {"Dsc21400jewel_list", "bid@I##pos@I"},
    {"Dsc21400str_ext_list", "id@C##attr_str@s"},
    {"Dsc21414attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21414attr", "state@C##code@C##value@I"},
    {"Dsc21414attrs_ext_list", "id@C##attr@D|Dsc21414attr|"},
    {"Dsc21414attr_one_list", "attr_val@I"},
    {"Dsc21414attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21414attr_one_list|"},
    {"Dsc21414jewel_list", "bid@I##pos@I"},
    {"Dsc21414str_ext_list", "id@C##attr_str@s"},
    {"Dsc21414partner_eqm",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21414attrs_ext|##"
     "attrs_ext_list@D|Dsc21414attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21414attrs_ext_one_list|##"
     "jewel_list@D|Dsc21414jewel_list|##str_ext_list@D|Dsc21414str_ext_list|"},
    {"Dsc21430attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21430attr", "state@C##code@C##value@I"},
    {"Dsc21430attrs_ext_list", "id@C##attr@D|Dsc21430attr|"},
    {"Dsc21430attr_one_list", "attr_val@I"},
    {"Dsc21430attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21430attr_one_list|"},
    {"Dsc21430jewel_list", "bid@I##pos@I"},
    {"Dsc21430str_ext_list", "id@C##attr_str@s"},
    {"Dsc21434attr", "state@C##code@C##value@I"},
    {"Dsc21435attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21435attr", "state@C##code@C##value@I"},
    {"Dsc21435attrs_ext_list", "id@C##attr@D|Dsc21435attr|"},
    {"Dsc21435attr_one_list", "attr_val@I"},
    {"Dsc21435attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21435attr_one_list|"},
    {"Dsc21435jewel_list", "bid@I##pos@I"},
    {"Dsc21435str_ext_list", "id@C##attr_str@s"},
    {"Dsc21435partner_eqm",
     "id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21435attrs_ext|##"
     "attrs_ext_list@D|Dsc21435attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21435attrs_ext_one_list|##"
     "jewel_list@D|Dsc21435jewel_list|##str_ext_list@D|Dsc21435str_ext_list|"},
};

}  // namespace cmd_resolve_214_tables

// Registration is an explicit call, not a side effect of linking this code in, so a caller has to
// run it before the catalogue can know any 214xx layout. It takes no arguments and returns
// nothing, so a caller learns nothing here about the outcome.
void cmd_resolve_214() {
    // The two arrays are constexpr at namespace scope and live for the whole program, so they are
    // still valid after this function returns. The tables namespace is named after the module,
    // which lets the short names kClasses and kRecords be used again for other modules. When a
    // message gains a new D column, its record must be added to kRecords, as this call passes on
    // nothing else.
    base::ProtocalCatalogue::getInstance().registerModule(214, cmd_resolve_214_tables::kClasses,
                                                          cmd_resolve_214_tables::kRecords);
}

}  // namespace config
