/*
 * Registers module 147's two message pairs with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_147.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_147_tables {

using base::MessageClassDef;

// SC_14700 has id at two levels: once as a top-level field and once as a column of each
// lottery_list row.
constexpr MessageClassDef kClasses[] = {
    {"CS_14700", "cs", 14700, ""},
    {"SC_14700", "sc", 14700, "id__I;lottery_list__T__id@I##bid@I##quantity@I##bind@C"},
    {"CS_14701", "cs", 14701, ""},
    {"SC_14701", "sc", 14701, "id__I;code__C;msg__s"},
};

}  // namespace cmd_resolve_147_tables

void cmd_resolve_147() {
    // No nested columns, so no records.
    base::ProtocalCatalogue::getInstance().registerModule(147, cmd_resolve_147_tables::kClasses,
                                                          {});
}

}  // namespace config
