/*
 * Registers module 151's two message pairs with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_151.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_151_tables {

using base::MessageClassDef;

// val_list has a single column, and its rows are still written in name@code form.
constexpr MessageClassDef kClasses[] = {
    {"CS_15101", "cs", 15101, ""},
    {"SC_15101", "sc", 15101, "stop_val__H;val_list__T__val@H"},
    {"CS_15102", "cs", 15102, ""},
    {"SC_15102", "sc", 15102, "code__C;msg__s"},
};

}  // namespace cmd_resolve_151_tables

void cmd_resolve_151() {
    // A one-column list of plain values needs no record.
    base::ProtocalCatalogue::getInstance().registerModule(151, cmd_resolve_151_tables::kClasses,
                                                          {});
}

}  // namespace config
