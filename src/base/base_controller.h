#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/lazy_loader.h"
#include "engine/core/value.h"

namespace base {

class BaseProtocalStruct;

// The base of every feature controller. A controller is a singleton (derive from Controller<T>)
// that owns its feature's state for the whole run, binds server message numbers to handlers by
// name and sends requests. Its one-time set-up runs on the first getInstance().
class BaseController {
  public:
    using Handler = std::function<void(const engine::Value& message)>;

    // The base itself, for sending through it; marks only the base as set up.
    static BaseController& getInstance();

    virtual ~BaseController() = default;
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;

    // is_init: the set-up has run to its end.
    bool isInit() const { return is_init_; }

    // Handlers are looked up by name when a message arrives, so one may be defined or replaced
    // after its number was registered. An empty function removes the name.
    void defineHandler(const std::string& name, Handler fn);
    bool hasHandler(const std::string& name) const { return handlers_.contains(name); }

    // Binds server message `number` to the handler `handlerName` ("handle_<number>" when
    // empty). A message that finds no handler of that name is dropped without a word.
    void RegisterProtocal(uint32_t number, const std::string& handlerName = "");

    // Sends a filled client message on the game connection: nothing (nullopt) when the login
    // server is not connected, else whether every write and the send succeeded.
    std::optional<bool> SendProtocal(const BaseProtocalStruct& message) const;

    // Marks every controller unset, so its next getInstance() runs the set-up again. A director
    // reset does this, since it drops the bindings the set-ups made.
    static void forgetAllSetUps();

  protected:
    BaseController() = default;

    // The one-time set-up, in this order; each is optional. config() sets every field the
    // controller owns: it runs again after a director reset.
    virtual void config() {}
    virtual void registerEvents() {}
    virtual void registerProtocals() {}

    // Runs the set-up unless it has run. When a step throws, the controller stays unset and the
    // next call starts again from config(); a getInstance() from inside the set-up returns
    // without starting it a second time.
    void setUp();

  private:
    std::unordered_map<std::string, Handler> handlers_;
    bool is_init_ = false;
    bool settingUp_ = false;
};

// A feature controller T: class BackPackCtrl : public base::Controller<BackPackCtrl>. Give T a
// private constructor and make Controller<T> its friend.
template <class T>
class Controller : public BaseController {
  public:
    // The one instance without running its set-up: calls on it before getInstance() are fine.
    static T& self() {
        static T instance;
        return instance;
    }
    static T& getInstance() {
        T& t = self();
        t.setUp();
        return t;
    }

  protected:
    Controller() = default;
};

// Defines the global `name` as the controller, with its getInstance for the boot's walk.
void defineControllerGlobal(const std::string& name, BaseController& controller,
                            InstanceGetter getInstance);
// The controller held by a global's value, or null.
BaseController* controllerOf(const engine::Value& global);

// For a module's define function: registers controller T under its class name.
template <class T>
void registerController(const std::string& name) {
    defineControllerGlobal(name, T::self(), [] { T::getInstance(); });
}

}  // namespace base

// KESTRAVA_REGISTER_CONTROLLER(BackPackCtrl); inside the module's define function.
#define KESTRAVA_REGISTER_CONTROLLER(Type) ::base::registerController<Type>(#Type)
