/*
 * Registers two request and reply pairs with the shared catalogue as module 182.
 */
#include "config/protocal/cmd_resolve_182.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_182_tables {

using base::MessageClassDef;

// SC_18200 starts with tips, type code H, where many replies in the neighbouring modules start
// with code__C.
constexpr MessageClassDef kClasses[] = {
    {"CS_18200", "cs", 18200, ""},
    {"SC_18200", "sc", 18200, "tips__H;msg__s"},
    {"CS_18201", "cs", 18201, ""},
    {"SC_18201", "sc", 18201, "max_gate__C"},
};

}  // namespace cmd_resolve_182_tables

void cmd_resolve_182() {
    base::ProtocalCatalogue::getInstance().registerModule(182, cmd_resolve_182_tables::kClasses,
                                                          {});
}

}  // namespace config
