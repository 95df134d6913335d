#pragma once

#include <functional>
#include <memory>

#include "engine/core/event_dispatcher.h"

namespace engine {

// Keys the client reacts to. BACK is the hardware back key, delivered as ESCAPE on desktops.
enum class KeyCode : int {
    NONE = 0,
    ESCAPE,
    BACK = ESCAPE,
    ENTER,
    KP_ENTER,
    TAB,
    BACKSPACE,
    SPACE,
    DEL,
    HOME,
    END,
    PAGE_UP,
    PAGE_DOWN,
    MENU,
    SHIFT,
    CTRL,
    ALT,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    DIGIT_0,
    DIGIT_1,
    DIGIT_2,
    DIGIT_3,
    DIGIT_4,
    DIGIT_5,
    DIGIT_6,
    DIGIT_7,
    DIGIT_8,
    DIGIT_9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// Gets every key event, in priority order, until a listener stops the event
// (EventDispatcher::getCurrentEvent()->stopPropagation()).
class EventListenerKeyboard : public EventListener {
  public:
    static std::shared_ptr<EventListenerKeyboard> create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
