/*
 * Resolves global names and design tables, running the module that defines a name when it is first
 * read. A read looks at what is already held, then goes through the module map to the registered
 * function, and afterwards prefers an object the module gave back over what it defined. A running
 * module may call back into the loader, so state is updated before the call and looked up again
 * after it. Tables found by name are cached in two places, which rely on table changes clearing
 * the cache or raising the generation counter.
 */
#include "base/lazy_loader.h"

#include <string_view>
#include <utility>

#include "base/error.h"
#include "engine/core/log.h"

namespace base {

namespace {

// The bases themselves and the two services whose set-up the boot leaves to their owners.
bool skippedByInstanceWalk(std::string_view name) {
    return name.find("Base") != std::string_view::npos ||
           name.find("GlobalKeybordEvent") != std::string_view::npos ||
           name.find("GlobalTimeTicket") != std::string_view::npos;
}

}  // namespace

LazyLoader& LazyLoader::getInstance() {
    static LazyLoader loader;
    return loader;
}

void LazyLoader::registerModule(const std::string& path, ModuleFn fn) {
    if (path.empty() || !fn) {
        engine::logError("module registry: refused module '%s' without a path or a function",
                         path.c_str());
        return;
    }
    // A second registration replaces the first, but a path already in loaded_ is not run again
    // through the map.
    modules_[path] = std::move(fn);
}

engine::Value LazyLoader::runModule(const std::string& path) {
    const auto it = modules_.find(path);
    if (it == modules_.end()) error("module not found: %s", path.c_str());
    const ModuleFn fn = it->second;  // the module may register modules itself
    return fn();
}

engine::Value LazyLoader::loadModule(const std::string& path) {
    return runModule(path);
}

void LazyLoader::setNewModelFile(std::unordered_map<std::string, std::string> map) {
    modelFile_ = std::move(map);
}

void LazyLoader::addNewModelFile(const std::string& name, const std::string& path) {
    modelFile_[name] = path;
}

std::optional<std::string> LazyLoader::newModelFileEntry(const std::string& name) const {
    const auto it = modelFile_.find(name);
    if (it == modelFile_.end()) return std::nullopt;
    return it->second;
}

void LazyLoader::clearModuleMap() {
    modelFile_.clear();
    loaded_.clear();
}

void LazyLoader::defineGlobal(const std::string& name, engine::Value value) {
    if (value.isNil()) {
        globals_.erase(name);
        return;
    }
    // The empty getter matters when a singleton's name is redefined: the name then drops out of
    // the instance walk.
    globals_[name] = Global{std::move(value), {}};
}

void LazyLoader::defineSingleton(const std::string& name, engine::Value handle,
                                 InstanceGetter getter) {
    if (handle.isNil() || !getter) {
        engine::logError("globals: singleton '%s' needs a value and a getInstance", name.c_str());
        return;
    }
    globals_[name] = Global{std::move(handle), std::move(getter)};
}

bool LazyLoader::loadThroughMap(const std::string& key, engine::Value& ownResult) {
    const auto it = modelFile_.find(key);
    // Two keys may share a path: once the first has run the module, the second gives false and its
    // entry stays in the map.
    if (it == modelFile_.end() || loaded_.contains(it->second)) return false;
    std::string path = std::move(it->second);
    // Entry and loaded mark go first: a module that fails is not tried again.
    modelFile_.erase(it);
    loaded_.insert(path);
    // A module that reads its own key while running finds the entry gone, so the read ends instead
    // of running the module again.
    ownResult = runModule(path);
    return true;
}

engine::Value LazyLoader::getGlobal(const std::string& name) {
    if (const auto it = globals_.find(name); it != globals_.end()) return it->second.value;
    engine::Value own;
    if (!loadThroughMap(name, own)) return {};
    // The object goes to this reader and is not stored here, so later reads depend on what the
    // module defined.
    if (!own.isNil()) return own;
    return peekGlobal(name);
}

const engine::Value& LazyLoader::peekGlobal(const std::string& name) const {
    const auto it = globals_.find(name);
    return it == globals_.end() ? engine::nilValue() : it->second.value;
}

std::vector<std::string> LazyLoader::globalNames() const {
    std::vector<std::string> names;
    names.reserve(globals_.size());
    for (const auto& entry : globals_)
        names.push_back(entry.first);
    return names;
}

void LazyLoader::forEachGlobalWithInstance(
    const std::function<void(const std::string&, const InstanceGetter&)>& fn) const {
    // Getters are copied along with the names because `fn` may define or erase globals, which
    // could invalidate the map iterator or destroy the getter being run.
    std::vector<std::pair<std::string, InstanceGetter>> listed;
    for (const auto& [name, global] : globals_) {
        if (global.getter && !skippedByInstanceWalk(name)) listed.emplace_back(name, global.getter);
    }
    for (const auto& [name, getter] : listed)
        fn(name, getter);
}

engine::Value LazyLoader::getConfig(const std::string& table) {
    if (table.empty()) return {};
    // Checked before the tables, so the error comes even when a table of that name is held.
    if (const auto it = configReaders_.find(table); it != configReaders_.end()) {
        error("Config.%s is not read as a table: use %s", table.c_str(), it->second.c_str());
    }
    if (const engine::Value& v = config_.get(table); !v.isNil()) return v;
    engine::Value own;
    if (!loadThroughMap("Config_" + table, own)) return {};
    if (!own.isNil()) return own;
    return config_.get(table);
}

engine::Value LazyLoader::getConfig(const char* table) {
    if (table == nullptr) return {};
    // The address alone is no proof of the name: a reused buffer may hold other text, so the text
    // is compared too.
    if (const auto it = known_.find(table); it != known_.end() && it->second.name == table)
        return it->second.table;
    const std::string name(table);
    // Passing the std::string picks the other overload, which checks the readers and loads the
    // module.
    engine::Value v = getConfig(name);
    // Only a table the loader holds is kept: what a module gave without assigning it is asked
    // for again, as before.
    if (const engine::Value& held = config_.get(name); !held.isNil())
        known_.insert_or_assign(table, KnownTable{name, held});
    return v;
}

void LazyLoader::setConfig(const std::string& table, engine::Value value) {
    if (table.empty()) {
        engine::logError("Config: a table needs a name");
        return;
    }
    known_.clear();
    ++configGeneration_;
    config_.set(table, std::move(value));
}

void LazyLoader::declareConfigReader(const std::string& table, std::string reader) {
    // A table already read by a literal name must now raise its error too.
    known_.clear();
    ++configGeneration_;
    configReaders_[table] = std::move(reader);
}

void LazyLoader::reset() {
    modules_.clear();
    configReaders_.clear();
    modelFile_.clear();
    loaded_.clear();
    globals_.clear();
    config_ = engine::Value::table();
    known_.clear();
    // Raised rather than set back to 1: a ConfigTable that outlives the reset may have kept
    // generation 1 and would take its old table for current.
    ++configGeneration_;
}

engine::Value ConfigTable::find() const {
    LazyLoader& loader = LazyLoader::getInstance();
    engine::Value found = loader.getConfig(std::string(name_));
    // Kept only when Config holds it and nothing changed the tables while it was found.
    const uint64_t now = loader.configGeneration();
    // The generation is read after getConfig because a module loaded there raises it through
    // setConfig, say from 1 to 2, and 2 is what get() will compare with. An answer that is not the
    // table Config holds is not kept.
    if (const engine::Value& held = loader.peekConfig(name_);
        !held.isNil() && held.sameTable(found)) {
        table_ = held;
        generation_ = now;
    } else {
        table_ = engine::Value();
        // The loader's counter starts at 1 and goes up, so 0 makes the next get() search again.
        generation_ = 0;
    }
    return found;
}

ClassRef defineClass(const std::string& name, ClassRef base) {
    LazyLoader& loader = LazyLoader::getInstance();
    // Peeks instead of loading, since this is meant to run inside the module that defines the
    // name. An existing class is returned as it is and `base` is ignored.
    if (ClassRef existing = classOf(loader.peekGlobal(name))) return existing;
    ClassRef cls = BaseClass(std::move(base), name);
    loader.defineGlobal(name, classValue(cls));
    return cls;
}

ClassRef getClass(const std::string& name) {
    return classOf(LazyLoader::getInstance().getGlobal(name));
}

}  // namespace base
