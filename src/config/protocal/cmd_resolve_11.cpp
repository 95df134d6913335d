#include "config/protocal/cmd_resolve_11.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CStestLogin_1100", "cs", 1100, "ticket__s;account__s"},
    {"SCtestLogin_1101", "sc", 1101, "code__C"},
};

}  // namespace

void cmd_resolve_11() {
    base::ProtocalCatalogue::getInstance().registerModule(11, kClasses, {});
}

}  // namespace config
