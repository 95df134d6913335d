#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/keyboard.h"

namespace engine {

// The keyboard registry of desktop builds: callbacks by the platform's raw key codes (28 up
// arrow, 29 down arrow, 35 keypad Enter, 124 A, 127 D, 142 S, 146 W ...). A callback runs with
// no arguments on its key's event: on release for kind Released, on press otherwise. The
// registry listens to the event dispatcher below every scene listener and stops no event.
class GlobalKeybordEvent {
  public:
    enum class Kind { Pressed, Released };
    using Handle = uint64_t;

    static GlobalKeybordEvent& getInstance();
    GlobalKeybordEvent(const GlobalKeybordEvent&) = delete;
    GlobalKeybordEvent& operator=(const GlobalKeybordEvent&) = delete;

    // A handle above 0; 0 for a key code the platform does not have.
    Handle add(std::function<void()> callback, Kind kind, int rawKeyCode, int unused = 0);
    void remove(Handle handle);
    // Whether the key is held now.
    bool inKeyCode(int rawKeyCode) const;

    // The raw code of a key; -1 for none.
    static int rawCode(KeyCode key);

  private:
    GlobalKeybordEvent();
    void reset();
    void listen();
    void onKey(KeyCode key, bool pressed);

    struct Entry {
        std::function<void()> callback;
        Kind kind;
        int raw;
    };
    std::map<Handle, Entry> entries_;
    std::set<int> held_;
    Handle next_ = 0;
    std::shared_ptr<EventListenerKeyboard> listener_;
};

}  // namespace engine
