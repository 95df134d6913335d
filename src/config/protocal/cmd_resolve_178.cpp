/*
 * Hands the shared protocol catalogue a compile-time table of two request and reply pairs for
 * module 178.
 */
#include "config/protocal/cmd_resolve_178.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_178_tables {

using base::MessageClassDef;

// Message ids are the module number times 100 plus an index: 178 * 100 + 1 gives 17801.
constexpr MessageClassDef kClasses[] = {
    {"CS_17800", "cs", 17800, ""},
    {"SC_17800", "sc", 17800, "free_count__C;all_free_count__C;gold_count__C;get_coin__I"},
    {"CS_17801", "cs", 17801, ""},
    {"SC_17801", "sc", 17801, "code__C;msg__s"},
};

}  // namespace cmd_resolve_178_tables

void cmd_resolve_178() {
    base::ProtocalCatalogue::getInstance().registerModule(178, cmd_resolve_178_tables::kClasses,
                                                          {});
}

}  // namespace config
