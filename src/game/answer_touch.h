#pragma once

#include "engine/widgets/widget.h"

namespace game {

// The quiz buttons' touch feel around their base scale: a press shrinks the button, a release
// or a cancel bounces it back. True for a released touch (a tap), after the tap sound.
bool playAnswerTouch(engine::Widget& btn, engine::Widget::TouchEventType type, double base);

}  // namespace game
