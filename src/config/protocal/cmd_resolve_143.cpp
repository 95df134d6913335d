/*
 * Registers module 143's small set of career messages with the shared catalogue.
 */
#include "config/protocal/cmd_resolve_143.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_143_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_14300", "cs", 14300, ""},  // the career value: asked, set and pushed
    {"SC_14300", "sc", 14300, ""},
    {"CS_14301", "cs", 14301, "career__I"},
    {"SC_14301", "sc", 14301, "code__C;msg__s"},
    {"CS_14302", "cs", 14302, ""},
    {"SC_14302", "sc", 14302, "career__I"},
};

}  // namespace cmd_resolve_143_tables

void cmd_resolve_143() {
    // The specs are flat, so no records are passed.
    base::ProtocalCatalogue::getInstance().registerModule(143, cmd_resolve_143_tables::kClasses,
                                                          {});
}

}  // namespace config
