#include "config/protocal/cmd_resolve_168.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_168_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"SC_16800", "sc", 16800, "type__C;arg_uint32__T__key@C##value@I;arg_str__T__key@C##value@s"},
};

}  // namespace cmd_resolve_168_tables

void cmd_resolve_168() {
    // No layout here has a D column, so the record list is empty.
    base::ProtocalCatalogue::getInstance().registerModule(168, cmd_resolve_168_tables::kClasses,
                                                          {});
}

}  // namespace config
