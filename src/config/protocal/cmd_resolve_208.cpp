#include "config/protocal/cmd_resolve_208.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_208_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20800", "cs", 20800, ""},
    {"SC_20800", "sc", 20800,
     "stage__C;power__I;luck__H;res_stage__C;grow__H;skill_list__T__skill_bid@I;"
     "items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##quantity@H##"
     "ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc20800attrs_ext|##"
     "attrs_ext_list@D|Dsc20800attrs_ext_list|##"
     "attrs_ext_one_list@D|Dsc20800attrs_ext_one_list|##"
     "jewel_list@D|Dsc20800jewel_list|##str_ext_list@D|Dsc20800str_ext_list|;"
     "surface_list__T__surface_id@I##surface_time@I;surface_star__T__surface_id@I##star@H"},
    {"CS_20801", "cs", 20801, ""},
    {"SC_20801", "sc", 20801, "result__C;msg__s;stage__C"},
    {"CS_20802", "cs", 20802, "stage__C"},
    {"SC_20802", "sc", 20802, "result__C;msg__s;stage__C"},
    {"CS_20803", "cs", 20803, "item_id__I"},
    {"SC_20803", "sc", 20803, "code__C;msg__s"},
    {"CS_20804", "cs", 20804, "item_id__I"},
    {"SC_20804", "sc", 20804, "code__C;msg__s"},
    {"CS_20805", "cs", 20805, "surface_id__H"},
    {"SC_20805", "sc", 20805, "code__C;msg__s;surface_id__H"},
    {"CS_20806", "cs", 20806, "item_bid__I"},
    {"SC_20806", "sc", 20806, "code__C;msg__s"},
    {"CS_20807", "cs", 20807, "item_bid__I"},
    {"SC_20807", "sc", 20807, "code__C;msg__s"},
    {"CS_20808", "cs", 20808, "item_id_lev__I;item_id_list__T__item_id@I"},
    {"SC_20808", "sc", 20808, "code__C;msg__s"},
    {"CS_20809", "cs", 20809, "flag__C"},
    {"SC_20809", "sc", 20809, "code__C;msg__s;flag__C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20800attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc20800attr", "state@C##code@C##value@I"},
    {"Dsc20800attrs_ext_list", "id@C##attr@D|Dsc20800attr|"},
    {"Dsc20800attr_one_list", "attr_val@I"},
    {"Dsc20800attrs_ext_one_list", "id@H##attr_one_list@D|Dsc20800attr_one_list|"},
    {"Dsc20800jewel_list", "bid@I##pos@I"},
    {"Dsc20800str_ext_list", "id@C##attr_str@s"},
};

}  // namespace cmd_resolve_208_tables

void cmd_resolve_208() {
    base::ProtocalCatalogue::getInstance().registerModule(208, cmd_resolve_208_tables::kClasses,
                                                          cmd_resolve_208_tables::kRecords);
}

}  // namespace config
