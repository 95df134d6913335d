/*
 * Registers the layouts of module 172 with the shared catalogue, without records because its only
 * list has plain columns.
 */
#include "config/protocal/cmd_resolve_172.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_172_tables {

using base::MessageClassDef;

// The item_list columns match those of SC_17101 in module 171, but the text is a separate copy, so
// a change there does not reach this one.
constexpr MessageClassDef kClasses[] = {
    {"CS_17200", "cs", 17200, ""},
    {"SC_17200", "sc", 17200, "day__I;status__C"},
    {"CS_17201", "cs", 17201, ""},
    {"SC_17201", "sc", 17201, "tips__H;msg__s;item_list__T__bid@I##quantity@I##bind@C"},
};

}  // namespace cmd_resolve_172_tables

void cmd_resolve_172() {
    base::ProtocalCatalogue::getInstance().registerModule(172, cmd_resolve_172_tables::kClasses,
                                                          {});
}

}  // namespace config
