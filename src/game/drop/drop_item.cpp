/*
 * Runs the look and the touches of a drop lying on the map. New makes the outer node and the touch
 * container, and setVo stores the record and arms the click that is sent out as
 * SCENE_ELEMENT_CLICK. initView builds the visible part under root_wnd and has to come before
 * registerEvent, downToFloor and setPosition, which do nothing without it. downToFloor then plays
 * the landing, and openResultPanel ends the wait that follows it.
 */
#include "game/drop/drop_item.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/game_events.h"
#include "services/global_event.h"

namespace game {

std::shared_ptr<DropItem> DropItem::New() {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<DropItem> item(new DropItem());
    item->parent_wnd = engine::Layout::create();
    item->parent_wnd->setName("DropItem");
    common::keepAliveWith(item->parent_wnd, item);
    item->container =
        common::createLayout(item->parent_wnd, 0, 0, engine::Size{kRootSize, kRootSize}, 0.5, 0);
    item->container->setName("container");
    return item;
}

DropItem::~DropItem() = default;

void DropItem::setVo(const DropVo& record) {
    vo = record;
    registEvent();
}

void DropItem::registEvent() {
    container->setTouchEnabled(true);
    const std::weak_ptr<DropItem> weak = weak_from_this();
    // Replaces the handler of an earlier setVo: one touch, one click.
    common::handleTouchEnded(container, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->clickHandler();
    });
}

void DropItem::clickHandler() {
    // A click before a record is set still fires, with an empty Value.
    services::GlobalEvent::getInstance().Fire(SceneEvent::SCENE_ELEMENT_CLICK,
                                              {vo ? vo->record : engine::Value()});
}

void DropItem::update() {
    updateNamePos();
}

void DropItem::initView() {
    // A second call keeps the existing nodes, so the look is not built twice.
    if (root_wnd) return;
    root_wnd = engine::Layout::create();
    root_wnd->setName("root_wnd");
    root_wnd->setContentSize({kRootSize, kRootSize});
    root_wnd->setAnchorPoint({0.5, 0});
    // Opacity passes down to the shadow and, through item_container, to the picture; the fade in
    // downToFloor runs on the root alone and relies on this.
    root_wnd->setCascadeOpacityEnabled(true);
    // The root stands over the container that selects the drop: a touch on it stops the root
    // and still reaches the container beneath.
    root_wnd->setSwallowTouches(false);
    shadow = common::createImage(root_wnd, common::PathTool::getCommonRes("shadow"), kRootSize / 2,
                                 0, {0.5, 0.5});
    shadow->setName("shadow");
    item_container =
        common::createLayout(root_wnd, kRootSize / 2, kRootSize / 2, engine::Size{100, 50}, 0.5, 0);
    item_container->setName("item_container");
    item_container->setCascadeOpacityEnabled(true);
    item_icon = common::createImage(item_container, "", 50, 25, {0.5, 0.5});
    item_icon->setName("item_icon");
    item_icon->setScaleX(1.6);
    item_icon->setScaleY(1.3);
    parent_wnd->addChild(root_wnd);
}

void DropItem::registerEvent() {
    if (!root_wnd) return;
    const std::weak_ptr<DropItem> weak = weak_from_this();
    common::handleTouchEnded(root_wnd, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->openResultPanel();
    });
}

void DropItem::downToFloor(double duration) {
    if (!root_wnd) return;
    // Puts the nodes back to their starting state. The fall is a relative move, so without the
    // reset and the stopped actions a second call would start from wherever the picture was.
    root_wnd->setOpacity(0);
    item_container->setPositionY(kFallHeight);
    item_container->setScale(0.6);
    shadow->setScale(0);
    root_wnd->stopAllActions();
    item_container->stopAllActions();
    shadow->stopAllActions();

    const std::weak_ptr<DropItem> weak = weak_from_this();
    // With a duration of 0.5 the root accepts touches at 0.5 seconds, and openResultPanel runs by
    // itself 5 seconds later, at 5.5.
    root_wnd->runAction(engine::Sequence::create(
        {engine::EaseSineOut::create(engine::FadeIn::create(duration)),
         engine::CallFunc::create([weak] {
             if (const auto self = weak.lock()) self->root_wnd->setTouchEnabled(true);
         }),
         engine::DelayTime::create(kAutoOpen), engine::CallFunc::create([weak] {
             if (const auto self = weak.lock()) self->openResultPanel();
         })}));
    // The picture starts at 200 and falls by 160 to rest at 40; the bob then moves it between 40
    // and 46, 1.2 seconds each way.
    item_container->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(duration, 1), engine::MoveBy::create(duration, {0, -kFall})}),
         engine::CallFunc::create([weak] {
             const auto self = weak.lock();
             if (!self) return;
             // The bob never ends, so it is started as an action of its own once the landing is
             // over.
             self->item_container->stopAllActions();
             self->item_container->runAction(engine::RepeatForever::create(
                 engine::Sequence::create({engine::MoveBy::create(kBobTime, {0, kBob}),
                                           engine::MoveBy::create(kBobTime, {0, -kBob})})));
         })}));
    shadow->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(duration, 1), engine::CallFunc::create([weak] {
             const auto self = weak.lock();
             if (!self) return;
             // Uses the bob's timing, so the shadow shrinks to 0.9 while the picture rises and
             // grows back while it sinks.
             self->shadow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                 {engine::ScaleTo::create(kBobTime, 0.9), engine::ScaleTo::create(kBobTime, 1)})));
         })}));
}

// Reached by a touch on the root or by the timer in downToFloor. Stopping the root's actions
// cancels a timer still waiting, so a touch is not followed by a second, automatic call.
void DropItem::openResultPanel() {
    // Only the root's own actions stop; the bobbing and the pulse run on its children.
    if (root_wnd) root_wnd->stopAllActions();
}

void DropItem::setPosition(double x, double y) {
    // Moves the visible part; container and parent_wnd stay where they are.
    if (root_wnd) root_wnd->setPosition(x, y);
}

void DropItem::DeleteMe() {
    if (parent_wnd) parent_wnd->removeFromParent();
}

}  // namespace game
