/*
 * Registers module 139's messages with the shared catalogue from one constant table, with no
 * nested records.
 */
#include "config/protocal/cmd_resolve_139.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_139_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_13901", "cs", 13901, ""},
    {"SC_13901", "sc", 13901,
     "month_card_timeout__I;is_imperial_card__C;charge_list__T__use_val@I##get_val@I##"
     "add_val@I##ico@C##pic@C##is_firset@C;charge_return_rate__I"},
    {"CS_13902", "cs", 13902, "rmb__H"},
    {"SC_13902", "sc", 13902, "code__C;msg__s"},
    {"CS_13906", "cs", 13906, "label__C"},
    {"SC_13906", "sc", 13906,
     "label__C;val_list__T__use_val@H##get_val@I##add_val@I##ico@C##pic@C"},
    {"CS_13907", "cs", 13907, "label__C;rmb__H"},
    {"SC_13907", "sc", 13907, "code__C;msg__s"},
    {"CS_13910", "cs", 13910, "body__s"},
    {"CS_13999", "cs", 13999, "sign__i"},
    {"SC_13999", "sc", 13999, "sign__i"},
};

}  // namespace cmd_resolve_139_tables

// Has to be called before module 139 can be looked up.
void cmd_resolve_139() {
    // The record list is empty because no spec above has a D column.
    base::ProtocalCatalogue::getInstance().registerModule(139, cmd_resolve_139_tables::kClasses,
                                                          {});
}

}  // namespace config
