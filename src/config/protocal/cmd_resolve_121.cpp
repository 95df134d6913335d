#include "config/protocal/cmd_resolve_121.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_121_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_12100", "cs", 12100, "function_id__I"},
    {"SC_12100", "sc", 12100, "status__C;code__C;msg__s"},
    {"CS_12101", "cs", 12101, ""},
    {"SC_12101", "sc", 12101, "function_list__T__function_id@I##status@C"},
};

}  // namespace cmd_resolve_121_tables

void cmd_resolve_121() {
    base::ProtocalCatalogue::getInstance().registerModule(121, cmd_resolve_121_tables::kClasses,
                                                          {});
}

}  // namespace config
