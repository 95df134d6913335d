/*
 * Registers four request and reply pairs with the shared catalogue as module 181.
 */
#include "config/protocal/cmd_resolve_181.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_181_tables {

using base::MessageClassDef;

// In SC_18100, ys_ceng has the lower-case type code c, while ys_type and ys_lev beside it have C.
// The codes are plain text, so changing the case changes the schema.
constexpr MessageClassDef kClasses[] = {
    {"CS_18100", "cs", 18100, ""},
    {"SC_18100", "sc", 18100,
     "ys_list__T__ys_type@C##ys_lev@C##ys_ceng@c;cur_type__C;left_time__I;state__C"},
    {"CS_18101", "cs", 18101, "ys_type__C"},
    {"SC_18101", "sc", 18101, "code__C;msg__s;ys_type__C"},
    {"CS_18102", "cs", 18102, ""},
    {"SC_18102", "sc", 18102, "code__C;msg__s"},
    {"CS_18103", "cs", 18103, ""},
    {"SC_18103", "sc", 18103, "code__C;msg__s"},
};

}  // namespace cmd_resolve_181_tables

void cmd_resolve_181() {
    base::ProtocalCatalogue::getInstance().registerModule(181, cmd_resolve_181_tables::kClasses,
                                                          {});
}

}  // namespace config
