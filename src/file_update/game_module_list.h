#pragma once

#include <string>
#include <vector>

#include "base/lazy_loader.h"

namespace file_update {

// The game modules the boot loads, in order, after the preloaded design tables (GameModule).
// Each entry carries its define function, so the boot can register it with the lazy loader
// afresh whenever the loader was emptied.
class GameModuleList {
  public:
    struct Entry {
        std::string path;
        base::ModuleFn fn;
    };

    static GameModuleList& getInstance();

    GameModuleList(const GameModuleList&) = delete;
    GameModuleList& operator=(const GameModuleList&) = delete;

    // Appends a module; a path already listed is replaced in place. An empty path or function
    // is logged and refused.
    void add(const std::string& path, base::ModuleFn fn);
    // Appends a layer's modules in their order (common::frameworkModules() and the like).
    void add(const std::vector<base::ModuleEntry>& modules);
    // Every module of the message catalogue, "config/protocal/cmd_resolve_<n>", in the
    // catalogue's load order.
    void addCatalogueModules();
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> paths() const;
    // Registers every entry with the lazy loader.
    void registerAll() const;
    void clear() { entries_.clear(); }

  private:
    GameModuleList() = default;
    std::vector<Entry> entries_;
};

}  // namespace file_update
