/*
 * Registers a fixed, unbroken run of 38 catalogue modules by calling their functions one after
 * another. It does not go through the module list, which lacks 131, and it keeps no state of its
 * own.
 */
#include "config/protocal/catalogue_modules_129_166.h"

#include "config/protocal/cmd_resolve_129.h"
#include "config/protocal/cmd_resolve_130.h"
#include "config/protocal/cmd_resolve_131.h"
#include "config/protocal/cmd_resolve_132.h"
#include "config/protocal/cmd_resolve_133.h"
#include "config/protocal/cmd_resolve_134.h"
#include "config/protocal/cmd_resolve_135.h"
#include "config/protocal/cmd_resolve_136.h"
#include "config/protocal/cmd_resolve_137.h"
#include "config/protocal/cmd_resolve_138.h"
#include "config/protocal/cmd_resolve_139.h"
#include "config/protocal/cmd_resolve_140.h"
#include "config/protocal/cmd_resolve_141.h"
#include "config/protocal/cmd_resolve_142.h"
#include "config/protocal/cmd_resolve_143.h"
#include "config/protocal/cmd_resolve_144.h"
#include "config/protocal/cmd_resolve_145.h"
#include "config/protocal/cmd_resolve_146.h"
#include "config/protocal/cmd_resolve_147.h"
#include "config/protocal/cmd_resolve_148.h"
#include "config/protocal/cmd_resolve_149.h"
#include "config/protocal/cmd_resolve_150.h"
#include "config/protocal/cmd_resolve_151.h"
#include "config/protocal/cmd_resolve_152.h"
#include "config/protocal/cmd_resolve_153.h"
#include "config/protocal/cmd_resolve_154.h"
#include "config/protocal/cmd_resolve_155.h"
#include "config/protocal/cmd_resolve_156.h"
#include "config/protocal/cmd_resolve_157.h"
#include "config/protocal/cmd_resolve_158.h"
#include "config/protocal/cmd_resolve_159.h"
#include "config/protocal/cmd_resolve_160.h"
#include "config/protocal/cmd_resolve_161.h"
#include "config/protocal/cmd_resolve_162.h"
#include "config/protocal/cmd_resolve_163.h"
#include "config/protocal/cmd_resolve_164.h"
#include "config/protocal/cmd_resolve_165.h"
#include "config/protocal/cmd_resolve_166.h"

namespace config {

// Apart from 131, these modules are also rows of the list in catalogue_modules.cpp, so running
// both loaders calls 37 functions twice. That is harmless because a module is registered once. A
// module added to the list is not picked up here; this sequence has to be edited separately.
void loadCatalogueModules129to166() {
    cmd_resolve_129();
    cmd_resolve_130();
    // Takes its numeric place between 130 and 132, whereas loadWholeCatalogue calls it last.
    // Removing this line would leave the function with nothing beyond what the module list already
    // loads.
    cmd_resolve_131();
    cmd_resolve_132();
    cmd_resolve_133();
    cmd_resolve_134();
    cmd_resolve_135();
    cmd_resolve_136();
    cmd_resolve_137();
    cmd_resolve_138();
    cmd_resolve_139();
    cmd_resolve_140();
    cmd_resolve_141();
    cmd_resolve_142();
    cmd_resolve_143();
    cmd_resolve_144();
    cmd_resolve_145();
    cmd_resolve_146();
    cmd_resolve_147();
    cmd_resolve_148();
    cmd_resolve_149();
    cmd_resolve_150();
    cmd_resolve_151();
    cmd_resolve_152();
    cmd_resolve_153();
    cmd_resolve_154();
    cmd_resolve_155();
    cmd_resolve_156();
    cmd_resolve_157();
    cmd_resolve_158();
    cmd_resolve_159();
    cmd_resolve_160();
    cmd_resolve_161();
    cmd_resolve_162();
    cmd_resolve_163();
    cmd_resolve_164();
    cmd_resolve_165();
    // The upper bound is inclusive. Modules from 167 upwards are reached through the list only.
    cmd_resolve_166();
}

}  // namespace config
