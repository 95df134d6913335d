// The bag controller's gain notices: item reveals, reward popups, level gifts and the
// limited-time gift offer.
#include "game/backpack/back_pack_ctrl.h"

#include "engine/core/value.h"

namespace game {

using engine::Value;

void BackPackCtrl::hander_10542(const Value&) {}
void BackPackCtrl::hander_10548(const Value&) {}
void BackPackCtrl::hander_10582(const Value&) {}
void BackPackCtrl::hander_10599(const Value&) {}
void BackPackCtrl::sender_10527() {}
void BackPackCtrl::hander_10527(const Value&) {}
void BackPackCtrl::sender_10528(int64_t, int64_t) {}
void BackPackCtrl::hander_10528(const Value&) {}
void BackPackCtrl::autoUseLimitGiftGoods() {}

}  // namespace game
