/*
 * Registers the layouts of module 170, all of them flat, with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_170.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_170_tables {

using base::MessageClassDef;

// A tag belongs to one message, not to a field name: tips is H here but C in SC_17302 of module
// 173.
constexpr MessageClassDef kClasses[] = {
    {"CS_17000", "cs", 17000, ""},
    {"SC_17000", "sc", 17000, "tips__H;msg__s"},
    {"CS_17001", "cs", 17001, ""},
    {"SC_17001", "sc", 17001, "max_gate__C"},
};

}  // namespace cmd_resolve_170_tables

void cmd_resolve_170() {
    base::ProtocalCatalogue::getInstance().registerModule(170, cmd_resolve_170_tables::kClasses,
                                                          {});
}

}  // namespace config
