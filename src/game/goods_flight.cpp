/*
 * Packs the point into an {x, y} table and fires SHOW_GOODS with the item's bid first; the
 * coordinates go out unconverted.
 */
#include "game/goods_flight.h"

#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

void fireShowGoods(int64_t bid, const engine::Vec2& at) {
    engine::Value point = engine::Value::table();
    point.set("x", engine::Value(at.x));
    point.set("y", engine::Value(at.y));
    services::GlobalEvent::getInstance().Fire(NavContants::SHOW_GOODS, {engine::Value(bid), point});
}

}  // namespace game
