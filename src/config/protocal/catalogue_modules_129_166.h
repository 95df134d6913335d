#pragma once

namespace config {

// Registers catalogue modules 129 to 166, in module-number order. Module 131 (formation pages)
// is among them, although nothing sends or handles its messages. A module is registered once;
// calling this again changes nothing.
void loadCatalogueModules129to166();

}  // namespace config
