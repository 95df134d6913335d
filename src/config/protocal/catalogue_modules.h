#pragma once

namespace config {

// Registers every catalogue module that exists, in the module list's text order. A module is
// registered once; calling this again changes nothing.
void loadCatalogueModules();

}  // namespace config
