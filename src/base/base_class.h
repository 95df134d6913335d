#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace base {

class ClassObject;
class Instance;
using ClassRef = std::shared_ptr<ClassObject>;
using InstanceRef = std::shared_ptr<Instance>;
using Args = std::vector<engine::Value>;
// Initialisers, finalisers and methods all take the instance they act on.
using Method = std::function<engine::Value(Instance& self, const Args& args)>;

namespace detail {
// What instances read through: a class's values, linked to its base's.
struct MethodTable {
    engine::Value values = engine::Value::table();
    std::shared_ptr<MethodTable> parent;
};
}  // namespace detail

// A class of the object model: single inheritance, an own initialiser and finaliser that are
// never inherited, and a table of values (methods are values too) read live down the chain, so
// a value set on a base later is seen at once by its subclasses and their instances.
class ClassObject : public std::enable_shared_from_this<ClassObject> {
  public:
    // Use BaseClass(); public only for make_shared.
    ClassObject(ClassRef super, std::string name);
    ClassObject(const ClassObject&) = delete;
    ClassObject& operator=(const ClassObject&) = delete;

    const ClassRef& super() const { return super_; }
    const std::string& name() const { return name_; }

    void setInit(Method fn) { init_ = std::move(fn); }
    void setDelete(Method fn) { delete_ = std::move(fn); }
    bool hasInit() const { return static_cast<bool>(init_); }
    bool hasDelete() const { return static_cast<bool>(delete_); }

    // Writes go to this class's table; nil removes. The own members (__init, __delete, super,
    // New) cannot be written this way.
    void set(const std::string& name, engine::Value v);
    void setMethod(const std::string& name, Method fn);
    // This class's table, then its bases' up to the root; nil when none has the name.
    engine::Value get(const std::string& name) const;

    // A new instance: every level's __init from the root down, each with all of `args`.
    InstanceRef New(const Args& args = {});

  private:
    friend class Instance;
    friend void clearSuperClass();
    void cut();

    ClassRef super_;
    std::string name_;
    Method init_;
    Method delete_;
    std::shared_ptr<detail::MethodTable> vtbl_;  // what instances link to
    std::shared_ptr<detail::MethodTable> view_;  // what the class itself reads; vtbl_ until cut
};

// An instance: its own fields shadow the class-level values of the same name, for it alone.
class Instance {
  public:
    // Use ClassObject::New(); public only for make_shared.
    explicit Instance(ClassRef cls);
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // _class_type: the class that made it.
    const ClassRef& classType() const { return class_; }

    // Own field, then the class chain.
    engine::Value get(const std::string& name) const;
    // Always the own field; nil removes it and uncovers the class-level value again.
    void set(const std::string& name, engine::Value v);
    bool hasOwn(const std::string& name) const { return fields_.has(name); }
    const engine::Value& fields() const { return fields_; }

    // Calls the method found by get(); a missing or non-method member is an error.
    engine::Value call(const std::string& name, const Args& args = {});

    // Runs every level's __delete from the own class up to the root. The instance stays usable
    // and may be finalised again. Not available while the initialisers run.
    void DeleteMe();

  private:
    friend class ClassObject;

    ClassRef class_;
    std::shared_ptr<detail::MethodTable> vtbl_;
    engine::Value fields_ = engine::Value::table();
    bool constructed_ = false;
};

// A new class whose base is `base` (null for a root class); `name` is for messages only.
ClassRef BaseClass(ClassRef base = nullptr, std::string name = "");

// Number of classes made since the last clearSuperClass().
size_t classCount();

// Takes the class system and the lazy loader apart: every class made so far loses its base and
// its values (its instances keep only their own class's values), and the class registry, the
// module map and the loaded set are emptied. Classes made afterwards work normally.
void clearSuperClass();

// A method as a value of a class table, and back (null when the value holds none).
engine::Value methodValue(Method fn);
std::shared_ptr<Method> methodOf(const engine::Value& v);

// A class or instance kept in a Value (a global, a class-level value, a field).
engine::Value classValue(const ClassRef& cls);
ClassRef classOf(const engine::Value& v);
engine::Value instanceValue(const InstanceRef& obj);
InstanceRef instanceOf(const engine::Value& v);

}  // namespace base
