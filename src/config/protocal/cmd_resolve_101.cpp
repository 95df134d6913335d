/*
 * Registers the message classes of module 101 with the shared catalogue, passing no record classes
 * because the lists in its field strings hold plain columns only.
 */
#include "config/protocal/cmd_resolve_101.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_101_tables {

using base::MessageClassDef;

// Semicolons separate fields, and __T__ opens a list whose columns are joined by ##. Format codes
// belong to the message: career is h in CSRoleCreate_10101 but H in the roles list of
// SCAccountLogin_10100.
constexpr MessageClassDef kClasses[] = {
    {"CSAccountLogin_10100", "cs", 10100, "args__T__key@s##val@s"},
    {"SCAccountLogin_10100", "sc", 10100,
     "code__C;msg__s;roles__T__rid@I##srv_id@s##name@s##lev@H##sex@C##career@H##is_online@C;"
     "least_career__C"},
    {"CSRoleCreate_10101", "cs", 10101, "sex__C;name__s;career__h;playform__s"},
    {"SCRoleCreate_10101", "sc", 10101, "code__C;msg__s;rid__I;srv_id__s"},
    {"CSRoleLogin_10102", "cs", 10102, "rid__I;srv_id__s"},
    {"SCRoleLogin_10102", "sc", 10102, "code__C;msg__s;timestamp__I;world_lev__H"},
    {"CSRoleReLogin_10103", "cs", 10103, "rid__I;srv_id__s"},
    {"SCRoleReLogin_10103", "sc", 10103, "code__C;msg__s;timestamp__I;world_lev__H"},
    {"SCCommitData_10110", "sc", 10110, "method__C;url__s;args__T__name@s##value@s"},
    {"CS_10111", "cs", 10111, ""},
    {"SC_10111", "sc", 10111, "cli_ver__H;flag__H"},
};

}  // namespace cmd_resolve_101_tables

void cmd_resolve_101() {
    base::ProtocalCatalogue::getInstance().registerModule(101, cmd_resolve_101_tables::kClasses,
                                                          {});
}

}  // namespace config
