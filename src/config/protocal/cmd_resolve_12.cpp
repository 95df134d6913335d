#include "config/protocal/cmd_resolve_12.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_12_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CSSendPackTest_1200", "cs", 1200, "len__H"},
    {"CSSendPackTest2_1201", "cs", 1201, "time__l;id__I;msg__s"},
    {"SCSendPackTest2_1201", "sc", 1201, "time__l;id__I;msg__s"},
};

}  // namespace cmd_resolve_12_tables

void cmd_resolve_12() {
    base::ProtocalCatalogue::getInstance().registerModule(12, cmd_resolve_12_tables::kClasses, {});
}

}  // namespace config
