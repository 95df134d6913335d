/*
 * Plays a short celebration on the "top" layer: a spine effect shrinks into place at the screen
 * centre while two bursts of sprites fall. showEffect builds the node that carries the effect,
 * starts one burst at once and schedules the second on that node. The running flag and root
 * together tell whether a celebration is still on, and the node's own action sequence clears them.
 */
#include "game/action/christmas/action_chris_effect.h"

#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "services/view_manager.h"

namespace game {

namespace {
bool& made() {
    static bool m = false;
    return m;
}
}  // namespace

ActionChrisEffect& ActionChrisEffect::getInstance() {
    static ActionChrisEffect instance;
    return instance;
}

ActionChrisEffect::ActionChrisEffect() {
    if (made()) common::error("[ActionChrisEffect] is singleton");
    made() = true;
}

void ActionChrisEffect::reset() {
    running = false;
    root.reset();
}

void ActionChrisEffect::showEffect(const std::string& effectName, const std::string& sprite) {
    if (effectName.empty() || sprite.empty()) return;
    // Both parts count: if the node is torn down before its sequence ends, running stays true, and
    // only the dead root lets the next celebration start.
    if (running && engine::isLive(root)) return;
    const engine::NodePtr top = services::ViewManager::getInstance().getLayerByName("top");
    if (!engine::isLive(top)) return;
    running = true;
    const auto& g = common::GlobalConstants::getInstance();
    auto node = std::make_shared<engine::Node>();
    node->setName("chris_effect");
    node->setPosition({g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0});
    node->addChild(common::createEffectSpine(effectName, {0, 0}, {0.5, 0.5}, true));
    top->addChild(node, 2);
    root = node;
    node->setScale(3);
    // Used for comparison only. A shared pointer held by the node's own action would keep the node
    // alive through itself.
    engine::Node* const raw = node.get();
    // Shrinks from 3 to 1 in 0.5 s and rests for 4 s, so the state clears after about 4.5 s, just
    // before the node removes itself.
    node->runAction(engine::Sequence::create({engine::ScaleTo::create(0.5, 1),
                                              engine::DelayTime::create(kStaySeconds),
                                              engine::CallFunc::create([this, raw] {
                                                  running = false;
                                                  if (root.get() == raw) root.reset();
                                              }),
                                              engine::RemoveSelf::create()}));
    showFallEffect(sprite);
    // A singleton: it outlives every node it schedules on.
    common::delayRun(node, 1.3, [this, sprite] { showFallEffect(sprite); });
}

void ActionChrisEffect::showFallEffect(const std::string& sprite) {
    const engine::NodePtr top = services::ViewManager::getInstance().getLayerByName("top");
    if (!engine::isLive(top)) return;
    const auto& g = common::GlobalConstants::getInstance();
    const int n = std::uniform_int_distribution<int>(8, 12)(rng);
    for (int i = 1; i <= n; ++i) {
        const double x = std::uniform_int_distribution<int>(2, g.SCREEN_WIDTH)(rng);
        const double y = std::uniform_int_distribution<int>(500, 720)(rng);
        const double scale = std::uniform_real_distribution<double>(0.8, 1)(rng);
        // The gaps grow with the count: with n = 8 the last sprite starts at 0.01 * 7 * 8 = 0.56
        // s, with n = 12 at 1.32 s.
        common::delayRun(top, 0.01 * (i - 1) * n, [top, sprite, x, y, scale] {
            if (!engine::isLive(top)) return;
            auto candy = common::createSprite(sprite, x, y, top, engine::Vec2{0.5, 0.5});
            candy->setName("candy");
            candy->setScale(scale);
            candy->runAction(engine::Sequence::create(
                {engine::MoveTo::create(2, {x, 0}), engine::RemoveSelf::create()}));
        });
    }
}

}  // namespace game
