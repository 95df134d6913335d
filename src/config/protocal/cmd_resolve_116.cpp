#include "config/protocal/cmd_resolve_116.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_116_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11600", "cs", 11600, ""},
    {"SC_11600", "sc", 11600,
     "color__C;wing_id__I;power__I;wing_skill__T__skill_bid@I;add_attr__T__code@C##value@I;"
     "star__H;tmp_wing_id__I;tmp_power__I;tmp_star__H;surface_list__T__surface_id@I##"
     "surface_time@I##surface_star@I;jiewing_id__I;lingxi_num__I;reset_time__C"},
    {"CS_11601", "cs", 11601, "is_buy__C"},
    {"SC_11601", "sc", 11601,
     "code__C;msg__s;wing_id__I;star__C;power__I;tmp_wing_id__I;tmp_power__I;tmp_star__H;"
     "reset_time__C"},
    {"CS_11602", "cs", 11602, ""},
    {"SC_11602", "sc", 11602, "code__C;msg__s;wing_id__I;star__H;power__I"},
    {"CS_11603", "cs", 11603, "is_buy__C"},
    {"SC_11603", "sc", 11603,
     "code__C;msg__s;color__C;star__H;wing_id__I;wing_skill__T__skill_bid@I;power__I;"
     "reset_time__C"},
    {"CS_11604", "cs", 11604, "item_bid__I"},
    {"SC_11604", "sc", 11604, "code__C;msg__s"},
    {"CS_11605", "cs", 11605, "item_bid__I"},
    {"SC_11605", "sc", 11605, "code__C;msg__s"},
    {"CS_11606", "cs", 11606, "surface_id__H"},
    {"SC_11606", "sc", 11606, "code__C;msg__s;animate__H"},
    {"CS_11607", "cs", 11607, "surface_id__H"},
    {"SC_11607", "sc", 11607, "code__C;msg__s;surface_id__H"},
};

}  // namespace cmd_resolve_116_tables

void cmd_resolve_116() {
    base::ProtocalCatalogue::getInstance().registerModule(116, cmd_resolve_116_tables::kClasses,
                                                          {});
}

}  // namespace config
