/*
 * Describes the messages numbered 154xx as constant text and hands them to the shared catalogue
 * when cmd_resolve_154() is called; nothing is registered before that call.
 */
#include "config/protocal/cmd_resolve_154.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_154_tables {

using base::MessageClassDef;

// SC_15401 and SC_15404 have no cs partner, so a handler can't count on a request having gone
// before them.
constexpr MessageClassDef kClasses[] = {
    {"CS_15400", "cs", 15400, ""},
    {"SC_15400", "sc", 15400, "code__C;msg__s"},
    {"SC_15401", "sc", 15401, "loop_num__C"},
    {"CS_15402", "cs", 15402, "mission_bid__I"},
    {"SC_15402", "sc", 15402, "mission_bid__I;map_bid__I;x__I;y__I"},
    {"CS_15403", "cs", 15403, "mon_bid__I"},
    {"SC_15403", "sc", 15403, "code__C;msg__s"},
    {"SC_15404", "sc", 15404, "mission_bid__I"},
    {"CS_15405", "cs", 15405, ""},
    {"SC_15405", "sc", 15405, "loop_count__H"},
    {"CS_15420", "cs", 15420, ""},
    {"SC_15420", "sc", 15420, "code__C;msg__s"},
    {"CS_15421", "cs", 15421, "type__C"},
    {"SC_15421", "sc", 15421, "code__C;msg__s"},
    {"CS_15422", "cs", 15422, ""},
    {"SC_15422", "sc", 15422, "code__C;msg__s"},
};

}  // namespace cmd_resolve_154_tables

// Module number and class numbers must agree: 15422 / 100 gives 154.
void cmd_resolve_154() {
    // The record list is empty because no field here uses a D type.
    base::ProtocalCatalogue::getInstance().registerModule(154, cmd_resolve_154_tables::kClasses,
                                                          {});
}

}  // namespace config
