#include "config/protocal/catalogue_modules.h"

#include "config/protocal/catalogue_modules_129_166.h"
#include "config/protocal/cmd_resolve_100.h"
#include "config/protocal/cmd_resolve_101.h"
#include "config/protocal/cmd_resolve_102.h"
#include "config/protocal/cmd_resolve_103.h"
#include "config/protocal/cmd_resolve_104.h"
#include "config/protocal/cmd_resolve_105.h"
#include "config/protocal/cmd_resolve_106.h"
#include "config/protocal/cmd_resolve_107.h"
#include "config/protocal/cmd_resolve_108.h"
#include "config/protocal/cmd_resolve_109.h"
#include "config/protocal/cmd_resolve_11.h"
#include "config/protocal/cmd_resolve_110.h"
#include "config/protocal/cmd_resolve_111.h"
#include "config/protocal/cmd_resolve_112.h"
#include "config/protocal/cmd_resolve_113.h"
#include "config/protocal/cmd_resolve_114.h"
#include "config/protocal/cmd_resolve_115.h"
#include "config/protocal/cmd_resolve_116.h"
#include "config/protocal/cmd_resolve_117.h"
#include "config/protocal/cmd_resolve_118.h"
#include "config/protocal/cmd_resolve_119.h"
#include "config/protocal/cmd_resolve_12.h"
#include "config/protocal/cmd_resolve_120.h"
#include "config/protocal/cmd_resolve_121.h"
#include "config/protocal/cmd_resolve_122.h"
#include "config/protocal/cmd_resolve_124.h"
#include "config/protocal/cmd_resolve_126.h"
#include "config/protocal/cmd_resolve_127.h"
#include "config/protocal/cmd_resolve_128.h"

namespace config {

void loadCatalogueModules() {
    // Text order of the module names: 11 follows 109, 12 follows 119.
    cmd_resolve_100();
    cmd_resolve_101();
    cmd_resolve_102();
    cmd_resolve_103();
    cmd_resolve_104();
    cmd_resolve_105();
    cmd_resolve_106();
    cmd_resolve_107();
    cmd_resolve_108();
    cmd_resolve_109();
    cmd_resolve_11();
    cmd_resolve_110();
    cmd_resolve_111();
    cmd_resolve_112();
    cmd_resolve_113();
    cmd_resolve_114();
    cmd_resolve_115();
    cmd_resolve_116();
    cmd_resolve_117();
    cmd_resolve_118();
    cmd_resolve_119();
    cmd_resolve_12();
    cmd_resolve_120();
    cmd_resolve_121();
    cmd_resolve_122();
    cmd_resolve_124();
    cmd_resolve_126();
    cmd_resolve_127();
    cmd_resolve_128();
    loadCatalogueModules129to166();
}

}  // namespace config
