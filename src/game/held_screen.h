#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/director.h"

namespace game {

// A screen a controller holds: a std::shared_ptr<T> in every use that a director reset drops
// by itself. Controllers live to the process's end; a screen held on until then would be torn
// down after the services its pages unbind from, so each held screen leaves at the reset, and
// at the controller's config() as before.
// The hook reaches the member through a weak handle of its own, never through the controller:
// once the member is gone the hook does nothing, and dropping a screen sets no controller up.
// It runs in the reset's late phase, after every controller's own hook, so a controller that
// detaches its callbacks from a screen at the reset has done so before the screen goes.
template <class T>
class HeldScreen : public std::shared_ptr<T> {
  public:
    HeldScreen() { hook(); }
    HeldScreen(std::nullptr_t) { hook(); }  // NOLINT: used as the pointer it holds
    template <class U>
    HeldScreen(std::shared_ptr<U> screen)  // NOLINT: used as the pointer it holds
        : std::shared_ptr<T>(std::move(screen)) {
        hook();
    }
    HeldScreen(const HeldScreen& other) : std::shared_ptr<T>(other) { hook(); }
    HeldScreen(HeldScreen&& other) noexcept : std::shared_ptr<T>(std::move(other)) { hook(); }
    // Assigning moves the screen only: each member keeps the hook it registered.
    HeldScreen& operator=(const HeldScreen& other) {
        std::shared_ptr<T>::operator=(other);
        return *this;
    }
    HeldScreen& operator=(HeldScreen&& other) noexcept {
        std::shared_ptr<T>::operator=(std::move(other));
        return *this;
    }
    template <class U>
    HeldScreen& operator=(std::shared_ptr<U> screen) {
        std::shared_ptr<T>::operator=(std::move(screen));
        return *this;
    }
    HeldScreen& operator=(std::nullptr_t) {
        this->reset();
        return *this;
    }
    ~HeldScreen() = default;

  private:
    struct Self {
        HeldScreen* held;
    };

    void hook() {
        // Named by the handle: one made later at the same address takes the dead one's hook.
        const auto key = reinterpret_cast<std::uintptr_t>(self_.get());
        engine::Director::getInstance().addLateResetHook("HeldScreen@" + std::to_string(key),
                                                     [weak = std::weak_ptr<Self>(self_)] {
                                                         if (const auto self = weak.lock())
                                                             self->held->reset();
                                                     });
    }

    // Gone with the member, so the hook it left behind is a no-op.
    std::shared_ptr<Self> self_ = std::make_shared<Self>(Self{this});
};

}  // namespace game
