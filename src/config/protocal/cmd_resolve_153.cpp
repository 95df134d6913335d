/*
 * Registers module 153's four message pairs with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_153.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_153_tables {

using base::MessageClassDef;

// Every number has both a cs and an sc row, and no spec contains a list.
constexpr MessageClassDef kClasses[] = {
    {"CS_15300", "cs", 15300, ""},
    {"SC_15300", "sc", 15300, "code__C;msg__s"},
    {"CS_15301", "cs", 15301, "mission_bid__I"},
    {"SC_15301", "sc", 15301, "mission_bid__I;map_bid__I;x__I;y__I"},
    {"CS_15302", "cs", 15302, "mon_bid__I"},
    {"SC_15302", "sc", 15302, "code__C;msg__s"},
    {"CS_15303", "cs", 15303, ""},
    {"SC_15303", "sc", 15303, "mission_bid__I"},
};

}  // namespace cmd_resolve_153_tables

// Has to be called before the module's messages are looked up.
void cmd_resolve_153() {
    // No records are passed, since no spec refers to one.
    base::ProtocalCatalogue::getInstance().registerModule(153, cmd_resolve_153_tables::kClasses,
                                                          {});
}

}  // namespace config
