/*
 * Shows one menu entry as a button with a centred name and fires CLICK_MENU_ITEM with the entry's
 * id when it is tapped. create builds the nodes before it calls update, since update writes into
 * the label that build makes. Calling update again turns the same item into another entry.
 */
#include "common/menu_item.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/drawing/sprite.h"
#include "services/global_event.h"

namespace common {

std::shared_ptr<MenuItem> MenuItem::create(const engine::NodePtr& parent,
                                           const engine::Value& entry, double x, double y) {
    auto item = engine::Node::make<MenuItem>();
    item->build();
    item->setPosition(x, y);
    if (engine::isLive(parent)) parent->addChild(item);
    item->update(entry);
    return item;
}

void MenuItem::build() {
    setContentSize(width, height);
    touch_layer = engine::Layout::create();
    touch_layer->setContentSize(width, height);
    touch_layer->setTouchEnabled(true);
    touch_layer->setSwallowTouches(false);
    addChild(touch_layer);
    image = createSprite(PathTool::getBtnRes("btn7"), width / 2, height / 2, touch_layer);
    label = createLabel2(24, 302, {}, width / 2, height / 2, "", touch_layer);
    label->setAnchorPoint(engine::Vec2{0.5, 0.5});
    touch_layer->addTouchEventListener(
        bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            using T = engine::Widget::TouchEventType;
            if (t == T::BEGAN) {
                image->setScale(1.1);
            } else if (t == T::ENDED || t == T::CANCELED) {
                // A cancelled touch restores the size too, but only ENDED fires the event. The id
                // is read at that moment, so it is the one from the latest update.
                image->setScale(1);
                if (t == T::ENDED) services::GlobalEvent::getInstance().Fire(CLICK_MENU_ITEM, {id});
            }
        }));
}

void MenuItem::update(const engine::Value& entry) {
    // An entry without an id reports the number 0 in its click event.
    id = entry["id"].isNil() ? engine::Value(int64_t{0}) : entry["id"];
    label->setString(entry["name"].toText());
}

void MenuItem::destroy() {
    runAction(engine::RemoveSelf::create());
}

}  // namespace common
