/*
 * Registers module 152's messages with the shared catalogue when cmd_resolve_152 is called.
 */
#include "config/protocal/cmd_resolve_152.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_152_tables {

using base::MessageClassDef;

// item_list means different columns in different messages: item_bid and gold in SC_15207, but
// item_bid, item_cnt, coupon and status in SC_15208. Likewise gold is C in SC_15204 and H in
// SC_15207. SC_15205 has no cs row.
constexpr MessageClassDef kClasses[] = {
    {"CS_15200", "cs", 15200, ""},
    {"SC_15200", "sc", 15200, "code__C;msg__s"},
    {"CS_15201", "cs", 15201, "mission_bid__I"},
    {"SC_15201", "sc", 15201, "mission_bid__I;map_bid__I;x__I;y__I"},
    {"CS_15202", "cs", 15202, "mon_bid__I"},
    {"SC_15202", "sc", 15202, "code__C;msg__s"},
    {"CS_15203", "cs", 15203, ""},
    {"SC_15203", "sc", 15203, "code__C;msg__s"},
    {"CS_15204", "cs", 15204, ""},
    {"SC_15204", "sc", 15204, "num__C;gold__C"},
    {"SC_15205", "sc", 15205, "mission_bid__I"},
    {"CS_15206", "cs", 15206, "type__C;times__C"},
    {"SC_15206", "sc", 15206, "code__C;msg__s"},
    {"CS_15207", "cs", 15207, ""},
    {"SC_15207", "sc", 15207, "item_list__T__item_bid@I##gold@H"},
    {"CS_15208", "cs", 15208, ""},
    {"SC_15208", "sc", 15208, "times__H;item_list__T__item_bid@I##item_cnt@H##coupon@I##status@C"},
};

}  // namespace cmd_resolve_152_tables

void cmd_resolve_152() {
    // Both lists are flat, so the record list is empty.
    base::ProtocalCatalogue::getInstance().registerModule(152, cmd_resolve_152_tables::kClasses,
                                                          {});
}

}  // namespace config
