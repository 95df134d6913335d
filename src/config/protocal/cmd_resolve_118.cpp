#include "config/protocal/cmd_resolve_118.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_118_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11800", "cs", 11800, ""},
    {"SC_11800", "sc", 11800, "code__C;msg__s"},
    {"CS_11801", "cs", 11801, "rid__I;srv_id__s;set_line__C"},
    {"SC_11801", "sc", 11801, "code__C;msg__s;rid__I;srv_id__s"},
};

}  // namespace cmd_resolve_118_tables

void cmd_resolve_118() {
    base::ProtocalCatalogue::getInstance().registerModule(118, cmd_resolve_118_tables::kClasses,
                                                          {});
}

}  // namespace config
