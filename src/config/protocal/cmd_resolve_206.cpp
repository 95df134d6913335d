#include "config/protocal/cmd_resolve_206.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_206_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20601", "cs", 20601, ""},
    {"SC_20601", "sc", 20601, "item_list__T__id@H##item_bid@I##num@C##bind@C"},
    {"CS_20602", "cs", 20602, "id__H"},
    {"SC_20602", "sc", 20602, "state__C;id__H;msg__s"},
};

}  // namespace cmd_resolve_206_tables

void cmd_resolve_206() {
    base::ProtocalCatalogue::getInstance().registerModule(206, cmd_resolve_206_tables::kClasses,
                                                          {});
}

}  // namespace config
