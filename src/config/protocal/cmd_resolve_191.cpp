/*
 * Describes message ids 19100 to 19108 to the shared catalogue, as one table of messages and one
 * of nested records. SC_19100 is the only message that uses the records; the others hold plain
 * fields, apart from the id list in CS_19108. cmd_resolve_191() hands over both tables together,
 * so references and their targets arrive in the same call.
 */
#include "config/protocal/cmd_resolve_191.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_191_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_19100", "cs", 19100, ""},
    {"SC_19100", "sc", 19100,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc19100attrs_ext|##"
     "attrs_ext_list@D|Dsc19100attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc19100attrs_ext_one_list|##"
     "jewel_list@D|Dsc19100jewel_list|##str_ext_list@D|Dsc19100str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H"},
    {"CS_19101", "cs", 19101, ""},
    {"SC_19101", "sc", 19101, "result__C;msg__s;stage__C"},
    {"CS_19102", "cs", 19102, "stage__C"},
    {"SC_19102", "sc", 19102, "result__C;msg__s;stage__C"},
    {"CS_19103", "cs", 19103, "item_id__I"},
    {"SC_19103", "sc", 19103, "code__C;msg__s"},
    {"CS_19104", "cs", 19104, "item_id__I"},
    {"SC_19104", "sc", 19104, "code__C;msg__s"},
    {"CS_19105", "cs", 19105, "surface_id__H"},
    {"SC_19105", "sc", 19105, "code__C;msg__s;surface_id__H"},
    {"CS_19106", "cs", 19106, "item_bid__I"},
    {"SC_19106", "sc", 19106, "code__C;msg__s"},
    {"CS_19107", "cs", 19107, "item_bid__I"},
    {"SC_19107", "sc", 19107, "code__C;msg__s"},
    {"CS_19108", "cs", 19108, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_19108", "sc", 19108, "code__C;msg__s"},
};

// Records can refer to other records: items leads to attrs_ext_list, whose attr column leads to
// Dsc19100attr with state, code and value. Dsc19100attr and Dsc19100attr_one_list are reached only
// this way, so a search of kClasses alone will not find their use.
constexpr RecordClassDef kRecords[] = {
    {"Dsc19100attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc19100attr", "state@C##code@C##value@I"},
    {"Dsc19100attrs_ext_list", "id@C##attr@D|Dsc19100attr|"},
    {"Dsc19100attr_one_list", "attr_val@I"},
    {"Dsc19100attrs_ext_one_list", "id@H##attr_one_list@D|Dsc19100attr_one_list|"},
    {"Dsc19100jewel_list", "bid@I##pos@I"},
    {"Dsc19100str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_191_tables

void cmd_resolve_191() {
    base::ProtocalCatalogue::getInstance().registerModule(191, cmd_resolve_191_tables::kClasses,
                                                          cmd_resolve_191_tables::kRecords);
}

}  // namespace config
