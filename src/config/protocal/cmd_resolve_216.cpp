/*
 * Registers the layouts of module 216, where 21600 delivers the full state and 21601 to 21609 are
 * single actions answered by a short result. Every command has both a CS_ and an SC_ entry. Only
 * the reply 21600 carries item rows with nested lists, so kRecords exists for that message alone,
 * and cmd_resolve_216() registers the two tables together.
 */
#include "config/protocal/cmd_resolve_216.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_216_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// 21601 and 21602 report their outcome in result, the other actions in code, so a shared reply
// handler cannot rely on one field name. 21603 and 21604 take an item_id, 21606 and 21607 an
// item_bid; both are I, so the layout does not tell them apart.
constexpr MessageClassDef kClasses[] = {
    {"CS_21600", "cs", 21600, ""},
    {"SC_21600", "sc", 21600,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc21600attrs_ext|##"
     "attrs_ext_list@D|Dsc21600attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc21600attrs_ext_one_list|##"
     "jewel_list@D|Dsc21600jewel_list|##str_ext_list@D|Dsc21600str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H"},
    {"CS_21601", "cs", 21601, ""},
    {"SC_21601", "sc", 21601, "result__C;msg__s;stage__C"},
    {"CS_21602", "cs", 21602, "stage__C"},
    {"SC_21602", "sc", 21602, "result__C;msg__s;stage__C"},
    {"CS_21603", "cs", 21603, "item_id__I"},
    {"SC_21603", "sc", 21603, "code__C;msg__s"},
    {"CS_21604", "cs", 21604, "item_id__I"},
    {"SC_21604", "sc", 21604, "code__C;msg__s"},
    {"CS_21605", "cs", 21605, "surface_id__H"},
    {"SC_21605", "sc", 21605, "code__C;msg__s;surface_id__H"},
    {"CS_21606", "cs", 21606, "item_bid__I"},
    {"SC_21606", "sc", 21606, "code__C;msg__s"},
    {"CS_21607", "cs", 21607, "item_bid__I"},
    {"SC_21607", "sc", 21607, "code__C;msg__s"},
    {"CS_21608", "cs", 21608, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_21608", "sc", 21608, "code__C;msg__s"},
    {"CS_21609", "cs", 21609, "flag__C"},
    {"SC_21609", "sc", 21609, "code__C;msg__s;flag__C"},
};

// attrs_ext_list and attrs_ext_one_list each lead one level further, to attr and attr_one_list, so
// those two records are needed though no message names them.
constexpr RecordClassDef kRecords[] = {
    {"Dsc21600attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc21600attr", "state@C##code@C##value@I"},
    {"Dsc21600attrs_ext_list", "id@C##attr@D|Dsc21600attr|"},
    {"Dsc21600attr_one_list", "attr_val@I"},
    {"Dsc21600attrs_ext_one_list", "id@H##attr_one_list@D|Dsc21600attr_one_list|"},
    {"Dsc21600jewel_list", "bid@I##pos@I"},
    {"Dsc21600str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_216_tables

void cmd_resolve_216() {
    base::ProtocalCatalogue::getInstance().registerModule(216, cmd_resolve_216_tables::kClasses,
                                                          cmd_resolve_216_tables::kRecords);
}

}  // namespace config
