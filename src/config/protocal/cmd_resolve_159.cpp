/*
 * Registers the three 159xx messages, which carry at most one field.
 */
#include "config/protocal/cmd_resolve_159.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_159_tables {

using base::MessageClassDef;

// CS_15901 has no sc partner in this table, so no answer layout exists under its number. The field
// is spelled Id, with a capital.
constexpr MessageClassDef kClasses[] = {
    {"CS_15900", "cs", 15900, ""},
    {"SC_15900", "sc", 15900, "Id__I"},
    {"CS_15901", "cs", 15901, "Id__I"},
};

}  // namespace cmd_resolve_159_tables

void cmd_resolve_159() {
    base::ProtocalCatalogue::getInstance().registerModule(159, cmd_resolve_159_tables::kClasses,
                                                          {});
}

}  // namespace config
