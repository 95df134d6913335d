#include "config/protocal/cmd_resolve_111.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_111_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11100", "cs", 11100, "drama_bid__I;step_id__C"},
    {"SC_11101", "sc", 11101, "drama_bid__I"},
    {"CS_11102", "cs", 11102, "drama_bid__I"},
    {"SC_11102", "sc", 11102, "code__C;msg__s"},
};

}  // namespace cmd_resolve_111_tables

void cmd_resolve_111() {
    base::ProtocalCatalogue::getInstance().registerModule(111, cmd_resolve_111_tables::kClasses,
                                                          {});
}

}  // namespace config
