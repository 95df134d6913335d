#include "config/protocal/cmd_resolve_11.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_11_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CStestLogin_1100", "cs", 1100, "ticket__s;account__s"},
    {"SCtestLogin_1101", "sc", 1101, "code__C"},
};

}  // namespace cmd_resolve_11_tables

void cmd_resolve_11() {
    base::ProtocalCatalogue::getInstance().registerModule(11, cmd_resolve_11_tables::kClasses, {});
}

}  // namespace config
