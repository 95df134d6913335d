#pragma once

namespace config {

// Registers catalogue modules 129 to 166 in module-number order, module 131 (formation pages)
// included, which the module list leaves out; for whoever needs the formation-page classes. A
// module is registered once; calling this again changes nothing.
void loadCatalogueModules129to166();

}  // namespace config
