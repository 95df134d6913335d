#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

namespace config {

// Data modules are JSON files under config/ (the module "config/config_item" is the file
// "config/config_item.json"), found through FileUtils so that a patched copy in the writable
// path wins over the shipped one. A file's top level maps table names to their content; plain
// globals of the module sit under the key "globals". Object keys that are canonical decimal
// integers ("0", "12", "-3") become integer keys, arrays become array parts 1..n.
class ConfigLoader {
  public:
    // Registers every data module of GameConfig with the lazy loader (and "config/config",
    // which defines the global GameConfig), then fills the module map through the declare
    // functions of table_declarations.h. Safe to call again, after a LazyLoader reset.
    static void install();

    // Module map entries: "Config_" + table → module, and global name → module.
    static void declareTables(const std::string& modulePath,
                              std::initializer_list<const char*> tables);
    static void declareGlobals(const std::string& modulePath,
                               std::initializer_list<const char*> globals);
    // Tables or globals of the module that a later load leaves alone once they are set.
    static void declareAssignOnce(const std::string& modulePath,
                                  std::initializer_list<const char*> names);
    // Tables or globals whose existing table is kept: a later load assigns its members.
    static void declareMerged(const std::string& modulePath,
                              std::initializer_list<const char*> names);
    // Runs after every successful load of the module's file (values built from other tables).
    static void declareBuilder(const std::string& modulePath, std::function<void()> build);

    // Loads a module's file now and defines its tables and globals. A missing or malformed
    // file is logged (once per file and fault, with the path, line and column of a parse
    // failure) and gives false; nothing of that module is defined then.
    static bool loadDataModule(const std::string& path);

    // The paths of GameConfig not in ignore_config, in GameConfig order (the boot's preload).
    static std::vector<std::string> preloadPaths();
    // Every data module path, in order.
    static const std::vector<std::string>& gameConfig();
    // Modules the boot leaves to first use.
    static const std::unordered_set<std::string>& ignoreConfig();
};

}  // namespace config
