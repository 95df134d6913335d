#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/base_class.h"
#include "engine/core/value.h"

namespace base {

// Loading a module runs this: it defines the module's globals (classes, singletons, design
// tables) and gives nil, or gives an object of its own.
using ModuleFn = std::function<engine::Value()>;
// Makes a singleton global and runs its one-time set-up (a controller's getInstance).
using InstanceGetter = std::function<void()>;

// A module as a layer lists it for the boot: its path and its define function.
struct ModuleEntry {
    std::string path;
    ModuleFn fn;
};

// The global names of the client and the load-once loader behind them. Modules are C++
// functions registered by path; the module map (NewModelFile) names, for a global or a design
// table ("Config_" + table name), the module that defines it. The first read of a name that is
// not defined loads its module once through the map.
class LazyLoader {
  public:
    static LazyLoader& getInstance();

    LazyLoader(const LazyLoader&) = delete;
    LazyLoader& operator=(const LazyLoader&) = delete;

    // ---- module registry
    void registerModule(const std::string& path, ModuleFn fn);
    bool hasModule(const std::string& path) const { return modules_.contains(path); }
    // Loads a module directly (preloading): the module map and the loaded set stay as they are.
    // An unregistered path is an error, and so is whatever the module raises.
    engine::Value loadModule(const std::string& path);

    // ---- module map
    // Replaces the whole map.
    void setNewModelFile(std::unordered_map<std::string, std::string> map);
    void addNewModelFile(const std::string& name, const std::string& path);
    std::optional<std::string> newModelFileEntry(const std::string& name) const;
    // Whether a read through the map has loaded the module.
    bool isModuleLoaded(const std::string& path) const { return loaded_.contains(path); }
    // Empties the map and the loaded set.
    void clearModuleMap();

    // ---- globals
    // Nil removes the name.
    void defineGlobal(const std::string& name, engine::Value value);
    // A global with a getInstance of its own; the boot calls every one (see below).
    void defineSingleton(const std::string& name, engine::Value handle, InstanceGetter getter);
    // The defined value, else the load-once lookup through the map (a module's error goes to
    // this caller); nil when nothing defines the name.
    engine::Value getGlobal(const std::string& name);
    // No loading. The reference lasts until the globals change.
    const engine::Value& peekGlobal(const std::string& name) const;
    bool isGlobalDefined(const std::string& name) const { return globals_.contains(name); }
    std::vector<std::string> globalNames() const;  // in name order

    // Calls `fn` for every global with a getInstance, in name order, except names that contain
    // "Base", "GlobalKeybordEvent" or "GlobalTimeTicket". The list is taken before the first
    // call: globals defined meanwhile are not visited.
    void forEachGlobalWithInstance(
        const std::function<void(const std::string& name, const InstanceGetter& getInstance)>& fn)
        const;

    // ---- design tables (members of Config)
    // Like getGlobal with the map key "Config_" + table; an empty name gives nil.
    engine::Value getConfig(const std::string& table);
    // The same for a name the caller keeps (a literal): hot paths read a few tables thousands of
    // times a screen, so a table once found is kept by the name's address (its text checked)
    // until a table is set or the loader reset.
    engine::Value getConfig(const char* table);
    const engine::Value& peekConfig(const std::string& table) const { return config_.get(table); }
    // Changes whenever a table is set, a reader declared or the loader reset: what was found
    // by name before may be another table now.
    uint64_t configGeneration() const { return configGeneration_; }
    void setConfig(const std::string& table, engine::Value value);
    // A name of Config that is served by a function, not read as a table (a view that converts
    // what another table holds): reading it through getConfig is a programming error naming
    // `reader`, so that no caller takes its empty table for an answer.
    void declareConfigReader(const std::string& table, std::string reader);

    // Back to an empty loader: no modules, map, loaded set, globals or tables.
    void reset();

  private:
    LazyLoader() = default;
    struct Global {
        engine::Value value;
        InstanceGetter getter;
    };
    engine::Value runModule(const std::string& path);
    // Steps of the map lookup shared by globals and tables; false when nothing was loaded.
    bool loadThroughMap(const std::string& key, engine::Value& ownResult);

    // Tables found by a name the caller keeps (getConfig of a literal), until a table changes.
    struct KnownTable {
        std::string name;
        engine::Value table;
    };
    std::unordered_map<const char*, KnownTable> known_;
    std::unordered_map<std::string, ModuleFn> modules_;
    std::unordered_map<std::string, std::string> modelFile_;
    std::unordered_set<std::string> loaded_;
    std::map<std::string, Global, std::less<>> globals_;
    engine::Value config_ = engine::Value::table();
    uint64_t configGeneration_ = 1;
    std::unordered_map<std::string, std::string> configReaders_;
};

// The design-table namespace: Config::get("ItemData") loads the table's module on first read.
class Config {
  public:
    static engine::Value get(const std::string& table) {
        return LazyLoader::getInstance().getConfig(table);
    }
    static engine::Value get(const char* table) {
        return LazyLoader::getInstance().getConfig(table);
    }
    static void set(const std::string& table, engine::Value value) {
        LazyLoader::getInstance().setConfig(table, std::move(value));
    }
    // No loading: for modules that assign a table only when it is absent.
    static bool isDefined(const std::string& table) {
        return !LazyLoader::getInstance().peekConfig(table).isNil();
    }
};

// A design table a hot path reads under one fixed name (a literal): found by name once, and
// again only after the loader's tables change, so a read is a comparison instead of a search.
// Tables that only a module's answer gives (not assigned to Config) are asked for every time.
class ConfigTable {
  public:
    constexpr explicit ConfigTable(const char* name) : name_(name) {}
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    engine::Value get() const {
        const LazyLoader& loader = LazyLoader::getInstance();
        if (generation_ == loader.configGeneration()) return table_;
        return find();
    }

  private:
    engine::Value find() const;

    const char* name_;
    mutable uint64_t generation_ = 0;  // none yet: the loader's start at 1
    mutable engine::Value table_;
};

// For a module's define function: the class already defined under `name`, or a new one defined
// there now, so that loading the module again keeps the class and its class-level values.
ClassRef defineClass(const std::string& name, ClassRef base = nullptr);
// The class under `name`, loading its module on first read; null when there is none.
ClassRef getClass(const std::string& name);

// For a module's define function: registers a singleton that is not a controller (a manager
// with a static getInstance() of its own) under `name`, so that the boot's walk makes it. The
// global holds that getInstance.
template <class T>
void registerManager(const std::string& name) {
    InstanceGetter getter = [] { T::getInstance(); };
    LazyLoader::getInstance().defineSingleton(
        name, engine::Value::object(std::make_shared<const InstanceGetter>(getter)),
        std::move(getter));
}

}  // namespace base

// KESTRAVA_REGISTER_MANAGER(AudioMgr); inside the module's define function.
#define KESTRAVA_REGISTER_MANAGER(Type) ::base::registerManager<Type>(#Type)
