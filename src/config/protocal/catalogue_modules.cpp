#include "config/protocal/catalogue_modules.h"

#include "config/protocal/cmd_resolve_100.h"
#include "config/protocal/cmd_resolve_101.h"
#include "config/protocal/cmd_resolve_109.h"
#include "config/protocal/cmd_resolve_11.h"
#include "config/protocal/cmd_resolve_12.h"

namespace config {

void loadCatalogueModules() {
    // Text order of the module names: 11 follows 109, 12 follows 119.
    cmd_resolve_100();
    cmd_resolve_101();
    cmd_resolve_109();
    cmd_resolve_11();
    cmd_resolve_12();
}

}  // namespace config
