/*
 * Puts the layouts of module 221, numbers 22100 to 22110, into the shared catalogue. Nearly all of
 * the structure sits in SC_22100, whose items list nests five kinds of record; the other messages
 * are flat except for the list in CS_22108. cmd_resolve_221 passes both tables together, so the
 * nested names and their definitions arrive in the same call.
 */
#include "config/protocal/cmd_resolve_221.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_221_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// The long rule of SC_22100 is cut into adjacent string literals, which the compiler joins without
// adding anything. A ## or semicolon at the end of a piece is therefore part of the rule, and
// dropping it would fuse two columns or fields.
constexpr MessageClassDef kClasses[] = {
    {"CS_22100", "cs", 22100, ""},
    {"SC_22100", "sc", 22100,
     "stage__C;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;items__T__id@I##"
     "bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##ctime@I##"
     "expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc22100attrs_ext|##"
     "attrs_ext_list@D|Dsc22100attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc22100attrs_ext_one_list|##"
     "jewel_list@D|Dsc22100jewel_list|##str_ext_list@D|Dsc22100str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H;"
     "stage_rewards__T__stage@C##item_bid@I##item_cnt@H;use__C;power__I"},
    {"CS_22101", "cs", 22101, ""},
    {"SC_22101", "sc", 22101, "code__C;msg__s;stage__C"},
    {"CS_22102", "cs", 22102, "stage__C"},
    {"SC_22102", "sc", 22102, "code__C;msg__s;stage__C"},
    {"CS_22103", "cs", 22103, "item_id__I"},
    {"SC_22103", "sc", 22103, "code__C;msg__s"},
    {"CS_22104", "cs", 22104, "item_id__I"},
    {"SC_22104", "sc", 22104, "code__C;msg__s"},
    {"CS_22105", "cs", 22105, "surface_id__H"},
    {"SC_22105", "sc", 22105, "code__C;msg__s;surface_id__H"},
    {"CS_22106", "cs", 22106, "item_bid__I"},
    {"SC_22106", "sc", 22106, "code__C;msg__s"},
    {"CS_22107", "cs", 22107, "item_bid__I"},
    {"SC_22107", "sc", 22107, "code__C;msg__s"},
    {"CS_22108", "cs", 22108, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_22108", "sc", 22108, "code__C;msg__s"},
    {"CS_22109", "cs", 22109, ""},
    {"SC_22109", "sc", 22109, "code__C;msg__s"},
    {"CS_22110", "cs", 22110, "use__C"},
    {"SC_22110", "sc", 22110, "code__C;msg__s;use__C"},
};

// Two records go one level deeper: attrs_ext_list rows hold Dsc22100attr, and attrs_ext_one_list
// rows hold Dsc22100attr_one_list. These inner names appear only in this table, not in kClasses,
// so both tables have to be searched before a record is renamed.
constexpr RecordClassDef kRecords[] = {
    {"Dsc22100attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc22100attr", "state@C##code@C##value@I"},
    {"Dsc22100attrs_ext_list", "id@C##attr@D|Dsc22100attr|"},
    {"Dsc22100attr_one_list", "attr_val@I"},
    {"Dsc22100attrs_ext_one_list", "id@H##attr_one_list@D|Dsc22100attr_one_list|"},
    {"Dsc22100jewel_list", "bid@I##pos@I"},
    {"Dsc22100str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_221_tables

void cmd_resolve_221() {
    base::ProtocalCatalogue::getInstance().registerModule(221, cmd_resolve_221_tables::kClasses,
                                                          cmd_resolve_221_tables::kRecords);
}

}  // namespace config
