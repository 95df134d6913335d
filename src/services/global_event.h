#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"

namespace services {

using EventArgs = std::vector<engine::Value>;

// The event bus. Fire calls every function bound to the event at once, in the order they were
// bound. Inside a Fire, a function bound meanwhile is first called by the next Fire, and one
// unbound meanwhile is not called any more. An error thrown by a function goes to the caller
// of Fire, like any call.
class GlobalEvent {
  public:
    using Handle = uint64_t;
    using Fn = std::function<void(const EventArgs&)>;

    static GlobalEvent& getInstance();

    // Gives a handle (never 0) for UnBind. Handles are never reused, also across unbindAll (a
    // director reset), so a stale one unbinds nothing and isBound tells it apart.
    Handle Bind(const std::string& event, Fn fn);
    // Binds for one Fire only.
    Handle BindOnce(const std::string& event, Fn fn);
    void UnBind(Handle handle);
    void Fire(const std::string& event, const EventArgs& args);
    void Fire(const std::string& event, std::initializer_list<engine::Value> args = {}) {
        Fire(event, EventArgs(args));
    }
    size_t bindingCount(const std::string& event) const;
    bool isBound(Handle handle) const { return owners_.contains(handle); }
    void unbindAll();

  private:
    GlobalEvent();
    struct Binding {
        Handle handle;
        Fn fn;
        bool once;
        bool alive;
    };
    struct Slot {
        std::vector<Binding> bindings;
        int firing = 0;
        bool dirty = false;
    };
    Handle add(const std::string& event, Fn fn, bool once);
    static void compact(Slot& slot);

    std::unordered_map<std::string, Slot> slots_;
    std::unordered_map<Handle, std::string> owners_;
    Handle next_ = 1;
};

}  // namespace services
