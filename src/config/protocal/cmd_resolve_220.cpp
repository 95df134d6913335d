/*
 * Registers the messages of module 220, numbers 22000 to 22005, when cmd_resolve_220 is called.
 * Its one list, mission_list1 in SC_22000, has plain columns only. Number 22002 is present in the
 * sc direction alone, so it has no cs class to pair with.
 */
#include "config/protocal/cmd_resolve_220.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_220_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_22000", "cs", 22000, ""},
    {"SC_22000", "sc", 22000, "mission_list1__T__id@I##state@C;end_time__I;is_buy__C"},
    {"CS_22001", "cs", 22001, "id__I"},
    {"SC_22001", "sc", 22001, "code__C;msg__s;id__I;state__C"},
    {"SC_22002", "sc", 22002, "code__C;msg__s"},
    {"CS_22003", "cs", 22003, "bid__I"},
    {"SC_22003", "sc", 22003, "code__C;msg__s"},
    {"CS_22004", "cs", 22004, ""},
    {"SC_22004", "sc", 22004, "code__C"},
    {"CS_22005", "cs", 22005, ""},
    {"SC_22005", "sc", 22005, "code__C;msg__s"},
};

}  // namespace cmd_resolve_220_tables

void cmd_resolve_220() {
    // The empty braces take the place of a record table, as no rule above has a @D column.
    base::ProtocalCatalogue::getInstance().registerModule(220, cmd_resolve_220_tables::kClasses,
                                                          {});
}

}  // namespace config
