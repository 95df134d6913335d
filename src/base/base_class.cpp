/*
 * Implements a class model at run time: each class owns a table of values linked to its base's
 * table, and lookups walk those links at call time, stopping at the first value that is not nil.
 * New runs the initialisers root first, while DeleteMe runs the finalisers from the instance's
 * class upwards. The registry shares ownership of the classes made by BaseClass, so they stay
 * alive until clearSuperClass empties it and cuts their links.
 */
#include "base/base_class.h"

#include <utility>

#include "base/error.h"
#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace base {

namespace {

std::vector<ClassRef>& registry() {
    static std::vector<ClassRef> classes;
    return classes;
}

bool isOwnMember(const std::string& name) {
    return name == "__init" || name == "__delete" || name == "super" || name == "New";
}

engine::Value lookupChain(const detail::MethodTable* table, const std::string& name) {
    for (; table; table = table->parent.get()) {
        const engine::Value& v = table->values.get(name);
        if (!v.isNil()) return v;
    }
    return {};
}

}  // namespace

ClassObject::ClassObject(ClassRef super, std::string name)
    : super_(std::move(super)),
      name_(std::move(name)),
      vtbl_(std::make_shared<detail::MethodTable>()),
      view_(vtbl_) {
    if (super_) vtbl_->parent = super_->vtbl_;
}

void ClassObject::set(const std::string& name, engine::Value v) {
    if (isOwnMember(name)) {
        engine::logError("class %s: %s is the class's own member and cannot be set as a value",
                         name_.c_str(), name.c_str());
        return;
    }
    view_->values.set(name, std::move(v));
}

void ClassObject::setMethod(const std::string& name, Method fn) {
    set(name, fn ? methodValue(std::move(fn)) : engine::Value());
}

engine::Value ClassObject::get(const std::string& name) const {
    return lookupChain(view_.get(), name);
}

InstanceRef ClassObject::New(const Args& args) {
    auto obj = std::make_shared<Instance>(shared_from_this());
    // Held, not pointed at: an initialiser may cut the chains (clearSuperClass) and so drop the
    // last reference to a base still to run.
    std::vector<ClassRef> chain;
    for (ClassRef c = obj->class_; c; c = c->super_)
        chain.push_back(c);
    // The chain was gathered from the class up, so it is walked backwards: for Leaf over Mid over
    // Root it holds Leaf, Mid, Root and runs Root, Mid, Leaf.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->init_) continue;
        const Method init = (*it)->init_;  // an initialiser may replace its own class's
        init(*obj, args);
    }
    obj->constructed_ = true;
    return obj;
}

// Instances made earlier hold vtbl_ themselves, so they keep this class's old values but lose the
// bases'. init_ and delete_ stay, yet with super_ gone New and DeleteMe run just this class's own.
void ClassObject::cut() {
    super_.reset();
    vtbl_->parent.reset();
    // The class reads and writes only what is set on it from now on.
    view_ = std::make_shared<detail::MethodTable>();
}

// vtbl_ is read through class_, since cls has been moved from; this needs class_ to be declared
// before vtbl_.
Instance::Instance(ClassRef cls) : class_(std::move(cls)), vtbl_(class_->vtbl_) {}

engine::Value Instance::get(const std::string& name) const {
    const engine::Value& own = fields_.get(name);
    if (!own.isNil()) return own;
    return lookupChain(vtbl_.get(), name);
}

void Instance::set(const std::string& name, engine::Value v) {
    fields_.set(name, std::move(v));
}

engine::Value Instance::call(const std::string& name, const Args& args) {
    // Holding m keeps the function alive if the method replaces or removes its own entry while
    // running.
    const std::shared_ptr<Method> m = methodOf(get(name));
    if (!m || !*m) error("%s: no method %s", class_->name().c_str(), name.c_str());
    return (*m)(*this, args);
}

void Instance::DeleteMe() {
    if (!constructed_) error("%s: DeleteMe inside its own initialiser", class_->name().c_str());
    // Held here: a finaliser may drop the last outside reference to a class of the chain.
    for (ClassRef c = class_; c; c = c->super_) {
        if (!c->delete_) continue;
        const Method fin = c->delete_;
        fin(*this, {});
    }
}

ClassRef BaseClass(ClassRef base, std::string name) {
    auto cls = std::make_shared<ClassObject>(std::move(base), std::move(name));
    registry().push_back(cls);
    return cls;
}

size_t classCount() {
    return registry().size();
}

void clearSuperClass() {
    std::vector<ClassRef> classes;
    // Emptied before the cutting starts; the local vector keeps the classes alive until the
    // function ends, even as cut() drops the references between them.
    classes.swap(registry());
    for (const ClassRef& c : classes)
        c->cut();
    LazyLoader::getInstance().clearModuleMap();
}

engine::Value methodValue(Method fn) {
    return engine::Value::object(std::make_shared<Method>(std::move(fn)));
}

std::shared_ptr<Method> methodOf(const engine::Value& v) {
    return v.toObject<Method>();
}

engine::Value classValue(const ClassRef& cls) {
    // A null reference becomes nil, so storing it with set() removes the name.
    return cls ? engine::Value::object(cls) : engine::Value();
}

ClassRef classOf(const engine::Value& v) {
    return v.toObject<ClassObject>();
}

engine::Value instanceValue(const InstanceRef& obj) {
    return obj ? engine::Value::object(obj) : engine::Value();
}

InstanceRef instanceOf(const engine::Value& v) {
    return v.toObject<Instance>();
}

}  // namespace base
