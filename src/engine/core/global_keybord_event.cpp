/*
 * Turns the dispatcher's key events into calls of callbacks registered by raw key code, and tracks
 * which keys are down. The first accepted registration installs the one listener, so no key counts
 * as held before that. Each event then updates the held set and runs the matching callbacks. The
 * director's reset hook drops registrations, held keys and listener together, and the next
 * registration listens afresh.
 */
#include "engine/core/global_keybord_event.h"

#include <utility>
#include <vector>

#include "engine/core/director.h"

namespace engine {

namespace {

struct RawKey {
    KeyCode key;
    int raw;
};
// The platform's numbering for the keys the client has.
constexpr RawKey kRaw[] = {
    {KeyCode::ESCAPE, 6},      {KeyCode::BACKSPACE, 7},    {KeyCode::TAB, 8},
    {KeyCode::SHIFT, 12},      {KeyCode::CTRL, 14},        {KeyCode::ALT, 16},
    {KeyCode::LEFT_ARROW, 26}, {KeyCode::RIGHT_ARROW, 27}, {KeyCode::UP_ARROW, 28},
    {KeyCode::DOWN_ARROW, 29}, {KeyCode::KP_ENTER, 35},    {KeyCode::SPACE, 59},
    {KeyCode::A, 124},         {KeyCode::D, 127},          {KeyCode::S, 142},
    {KeyCode::W, 146},
};

}  // namespace

GlobalKeybordEvent& GlobalKeybordEvent::getInstance() {
    static GlobalKeybordEvent instance;
    return instance;
}

GlobalKeybordEvent::GlobalKeybordEvent() {
    Director::getInstance().addResetHook("GlobalKeybordEvent", [this] { reset(); });
}

// The handle counter runs on, so a handle from before a reset cannot remove a later registration.
void GlobalKeybordEvent::reset() {
    entries_.clear();
    held_.clear();
    if (listener_) EventDispatcher::getInstance().removeEventListener(listener_);
    listener_.reset();
}

int GlobalKeybordEvent::rawCode(KeyCode key) {
    for (const RawKey& r : kRaw) {
        if (r.key == key) return r.raw;
    }
    return -1;
}

void GlobalKeybordEvent::listen() {
    if (listener_) return;
    listener_ = EventListenerKeyboard::create();
    listener_->onKeyPressed = [this](KeyCode key) { onKey(key, true); };
    listener_->onKeyReleased = [this](KeyCode key) { onKey(key, false); };
    EventDispatcher::getInstance().addEventListenerWithFixedPriority(listener_, 1);
}

GlobalKeybordEvent::Handle GlobalKeybordEvent::add(std::function<void()> callback, Kind kind,
                                                   int rawKeyCode, int) {
    bool known = false;
    for (const RawKey& r : kRaw)
        known = known || r.raw == rawKeyCode;
    if (!known || !callback) return 0;
    listen();
    const Handle h = ++next_;
    entries_.emplace(h, Entry{std::move(callback), kind, rawKeyCode});
    return h;
}

void GlobalKeybordEvent::remove(Handle handle) {
    entries_.erase(handle);
}

bool GlobalKeybordEvent::inKeyCode(int rawKeyCode) const {
    return held_.contains(rawKeyCode);
}

void GlobalKeybordEvent::onKey(KeyCode key, bool pressed) {
    const int raw = rawCode(key);
    // Keys outside the table, such as ENTER, are neither tracked nor dispatched.
    if (raw < 0) return;
    if (pressed) {
        // Updated before the callbacks run, so inKeyCode already gives the new state inside them.
        held_.insert(raw);
    } else {
        held_.erase(raw);
    }
    const Kind kind = pressed ? Kind::Pressed : Kind::Released;
    // A callback may add or remove registrations.
    std::vector<Handle> due;
    // Handles only grow and the map is ordered by them, so callbacks run in order of registration.
    for (const auto& [h, e] : entries_) {
        if (e.raw == raw && e.kind == kind) due.push_back(h);
    }
    for (const Handle h : due) {
        // An entry removed by an earlier callback is skipped; one added meanwhile waits for the
        // next event.
        const auto it = entries_.find(h);
        if (it == entries_.end()) continue;
        // A copy, since the callback may remove its own entry while running.
        const std::function<void()> fn = it->second.callback;
        fn();
    }
}

}  // namespace engine
