/*
 * Registers module 149's three message pairs with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_149.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_149_tables {

using base::MessageClassDef;

// The bid fields have code H here, including cur_bid and the list column, but head_bid in SC_14907
// has code I.
constexpr MessageClassDef kClasses[] = {
    {"CS_14901", "cs", 14901, ""},
    {"SC_14901", "sc", 14901, "cur_bid__H;xs_title_list__T__bid@H##left_time@I"},
    {"CS_14906", "cs", 14906, "bid__H"},
    {"SC_14906", "sc", 14906, "code__C;msg__s;bid__H"},
    {"CS_14907", "cs", 14907, ""},
    {"SC_14907", "sc", 14907, "head_bid__I"},
};

}  // namespace cmd_resolve_149_tables

void cmd_resolve_149() {
    // No spec names a record, so none are passed.
    base::ProtocalCatalogue::getInstance().registerModule(149, cmd_resolve_149_tables::kClasses,
                                                          {});
}

}  // namespace config
