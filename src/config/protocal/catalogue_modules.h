#pragma once

#include <span>

namespace config {

struct CatalogueModule {
    int number;
    void (*load)();
};

// The catalogue module list in load order: the text order of the module names, with the two
// test modules 11 and 12. Every module of the catalogue except 131 is on it.
std::span<const CatalogueModule> catalogueModuleList();

// Registers every module of the list, in its order. A module is registered once; calling this
// again changes nothing.
void loadCatalogueModules();

// The list and the modules defined off it (131): every class of the catalogue, for the listing.
void loadWholeCatalogue();

}  // namespace config
