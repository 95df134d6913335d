#include "config/protocal/cmd_resolve_159.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_15900", "cs", 15900, ""},
    {"SC_15900", "sc", 15900, "Id__I"},
    {"CS_15901", "cs", 15901, "Id__I"},
};

}  // namespace

void cmd_resolve_159() {
    base::ProtocalCatalogue::getInstance().registerModule(159, kClasses, {});
}

}  // namespace config
