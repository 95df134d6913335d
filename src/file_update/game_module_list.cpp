#include "file_update/game_module_list.h"

#include <utility>

#include "config/protocal/catalogue_modules.h"
#include "engine/core/log.h"

namespace file_update {

GameModuleList& GameModuleList::getInstance() {
    static GameModuleList list;
    return list;
}

void GameModuleList::add(const std::string& path, base::ModuleFn fn) {
    if (path.empty() || !fn) {
        engine::logError("game modules: refused module '%s' without a path or a function",
                         path.c_str());
        return;
    }
    for (Entry& e : entries_) {
        if (e.path == path) {
            e.fn = std::move(fn);
            return;
        }
    }
    entries_.push_back(Entry{path, std::move(fn)});
}

void GameModuleList::add(const std::vector<base::ModuleEntry>& modules) {
    for (const base::ModuleEntry& m : modules)
        add(m.path, m.fn);
}

void GameModuleList::addCatalogueModules() {
    for (const config::CatalogueModule& m : config::catalogueModuleList()) {
        void (*load)() = m.load;
        add("config/protocal/cmd_resolve_" + std::to_string(m.number), [load] {
            load();
            return engine::Value();
        });
    }
}

std::vector<std::string> GameModuleList::paths() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(e.path);
    return out;
}

void GameModuleList::registerAll() const {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    for (const Entry& e : entries_)
        loader.registerModule(e.path, e.fn);
}

}  // namespace file_update
