/*
 * Creates the root node of a screen through Node::make and sizes it once, at construction.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"

namespace engine {

std::shared_ptr<Scene> Scene::create() {
    return Node::make<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(0.5, 0.5);
    setContentSize(Director::getInstance().getVisibleSize());
}

}  // namespace engine
