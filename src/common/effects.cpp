/*
 * Plays short-lived visuals over the game's layers: queued and free spine effects, particles, a
 * screen wipe and a drop-in for windows. Queued effects go through one shared queue, where play
 * starts a request or holds it, start shows it, and finish runs its callback and takes the next.
 * The other functions build a node, give it its actions and attach it to a parent, which for the
 * particle functions defaults to the message layer. Screen-wide effects and default positions are
 * measured from the design screen size.
 */
#include "common/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/multi_particle.h"
#include "common/node_factories.h"
#include "common/spine_pool.h"
#include "config/config_color.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace common {

using base::FeatureLinks;
using engine::NodePtr;
using engine::ParticleSystem;
using engine::Value;
using engine::Vec2;

namespace {

constexpr const char* kStarParticle = "star01";
constexpr const char* kCircuitParticle = "P001";
constexpr const char* kDropEffect = "E60405";
constexpr double kDropHeight = 600;
constexpr double kDropTime = 0.3;
constexpr double kDropStartScale = 0.1;
// One frame at 60 per second.
constexpr double kOpenDelay = 0.016666666666666666;
constexpr double kOpenStartAbove = 100;
constexpr double kTwoPiApprox = 6.2831852;
constexpr int64_t kWipeTextColor = 5;  // Color4
constexpr double kWipeTextSize = 50;
// The wipe times are multiplied by the caller's speed, so a larger speed makes a slower wipe.
// kWipeMiddle must stay at or above kWipeClose, or the middle callback would run before the two
// halves have met.
constexpr double kWipeClose = 0.8;
constexpr double kWipeMiddle = 1;
constexpr double kWipeBorder = 0.5;

using module_helpers::consts;

NodePtr layer(services::ViewMgrTag tag) {
    return services::ViewManager::getInstance().getLayerByTag(tag);
}

// The fallback parent of the queue and of the particle functions. Callers test the result with
// isLive before adding to it.
NodePtr msgLayer() {
    return layer(services::ViewMgrTag::MSG_TAG);
}

double screenW() {
    return consts().SCREEN_WIDTH;
}

double screenH() {
    return consts().SCREEN_HEIGHT;
}

using module_helpers::call;

}  // namespace

// ---------------------------------------------------------------- one-shot queue

EffectOnceQueue& EffectOnceQueue::getInstance() {
    static EffectOnceQueue instance;
    return instance;
}

EffectOnceQueue::EffectOnceQueue() {
    // The timers must register their reset first: no hook may be added while they run.
    services::GlobalTimeTicket::getInstance();
    // Raising the generation cuts off callbacks made before the reset: the watchdog and the
    // completion listeners each carry the number they started with and do nothing once it differs.
    // Waiting requests are dropped without their onFinish.
    engine::Director::getInstance().addResetHook("EffectOnceQueue", [this] {
        ++generation_;
        waiting_.clear();
        playing_ = false;
        last_.reset();
    });
}

// Takes one of three paths: drop, wait or start. During a fight, a request that does not ignore it
// is dropped and takes all waiting requests with it. A dropped request never gets its onFinish, so
// callers must not rely on that callback for essential steps.
void EffectOnceQueue::play(Request request) {
    if (!request.ignoreBattle && FeatureLinks::call("Battle.inFight").truthy()) {
        waiting_.clear();
        return;
    }
    // The name is compared only with the effect now showing, not with the waiting ones: while A
    // plays, another A is dropped, but two requests for B both wait.
    if (playing_ && !request.ignorePlaying) {
        // The same effect again while it shows would only repeat it.
        if (last_ && *last_ == request.name) return;
        waiting_.push_back(std::move(request));
        return;
    }
    start(std::move(request));
}

// Marks the queue busy before anything is shown, then either attaches the effect or, without a
// live parent, gives up the turn at once and still calls onFinish.
void EffectOnceQueue::start(Request request) {
    playing_ = true;
    auto& tickets = services::GlobalTimeTicket::getInstance();
    // Only one watchdog exists at a time; one left from an earlier effect would otherwise free the
    // queue in the middle of this one.
    tickets.remove(kWatchdogName);
    const uint64_t generation = generation_;
    // Frees the queue if the completion listener never fires, for instance because the node was
    // removed with its parent. It clears only playing_: the next play call can then start, and
    // requests already waiting follow when that effect finishes.
    tickets.add(
        [generation] {
            EffectOnceQueue& queue = getInstance();
            if (queue.generation_ == generation) queue.playing_ = false;
        },
        kWatchdogTime, 1, kWatchdogName);
    last_ = request.name;

    auto node = createSpineByName(request.name);
    const NodePtr parent = request.parent.node ? request.parent.node : msgLayer();
    // The busy state must be cleared before finish, since finish calls play for the next request,
    // which would otherwise go back to waiting behind an effect that is not showing.
    if (!engine::isLive(parent)) {
        playing_ = false;
        last_.reset();
        finish(request.onFinish);
        return;
    }
    parent->addChild(node, request.parent.z.value_or(kEffectZOrder));
    node->setPosition(request.x, request.y);
    // The request's name is both the spine's name and the animation played in it, once and without
    // looping.
    node->setAnimation(0, request.name, false);
    // The node owns its listener, so a strong pointer captured there would keep the node alive
    // through itself.
    const std::weak_ptr<engine::SkeletonAnimation> weak = node;
    node->setCompleteListener(
        [generation, weak, onFinish = std::move(request.onFinish)](int, const std::string&, int) {
            EffectOnceQueue& queue = getInstance();
            if (queue.generation_ != generation) return;
            queue.playing_ = false;
            if (const auto self = weak.lock()) self->removeFromParent(true);
            queue.last_.reset();
            queue.finish(onFinish);
        });
}

// Runs the callback first, then takes one request from the front. If the callback has started an
// effect itself, the request taken is judged by play again and may go to the back: with B and C
// waiting, the order becomes C, B. Going through play also repeats the fight check.
void EffectOnceQueue::finish(const std::function<void()>& onFinish) {
    if (onFinish) onFinish();
    if (waiting_.empty()) return;
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    play(std::move(next));
}

void playEffectOnce(const std::string& name, double x, double y, EffectParent parent,
                    std::function<void()> onFinish, bool ignorePlaying, bool ignoreBattle) {
    EffectOnceQueue::getInstance().play(EffectOnceQueue::Request{
        name, x, y, std::move(parent), std::move(onFinish), ignorePlaying, ignoreBattle});
}

// Bypasses the queue, so several can show at once, even during a fight. The parent is required
// here, with no fallback layer. The node removes itself when its animation completes; the returned
// pointer is null only when the parent is not live.
std::shared_ptr<engine::SkeletonAnimation> playEffectOnce2(const std::string& name, double x,
                                                           double y, const NodePtr& parent,
                                                           double scaleX) {
    if (!engine::isLive(parent)) {
        engine::logError("playEffectOnce2: effect %s needs a parent", name.c_str());
        return nullptr;
    }
    auto node = createSpineByName(name);
    parent->addChild(node, kEffectZOrder);
    node->setPosition(x, y);
    node->setScaleX(scaleX);
    node->setAnimation(0, name, false);
    const std::weak_ptr<engine::SkeletonAnimation> weak = node;
    node->setCompleteListener([weak](int, const std::string&, int) {
        if (const auto self = weak.lock()) self->removeFromParent(true);
    });
    return node;
}

// Runs two sequences side by side for the same 0.3 seconds: one lifts the node by 600 and drops it
// back, the other grows it from a tenth to full scale. Both moves are relative and cancel out, so
// the node ends where it stood. If the node is not live, onDone is not called.
void dropBornEffect(const NodePtr& node, std::function<void()> onDone) {
    if (!engine::isLive(node)) return;
    const std::weak_ptr<engine::Node> weak = node;
    // Hidden while it is lifted, so that it does not flash at its resting place before the fall.
    node->runAction(engine::Sequence::create(
        {engine::Hide::create(), engine::MoveBy::create(0, {0, kDropHeight}),
         engine::Show::create(), engine::MoveBy::create(kDropTime, {0, -kDropHeight}), call([weak] {
             const auto self = weak.lock();
             if (!engine::isLive(self)) return;
             // The last argument is ignorePlaying: the landing effect must match the moment of
             // impact and cannot wait its turn in the queue.
             playEffectOnce(kDropEffect, self->getPositionX(), self->getPositionY(),
                            EffectParent(self, -1), {}, true);
         })}));
    node->runAction(engine::Sequence::create({engine::ScaleTo::create(0, kDropStartScale),
                                              engine::ScaleTo::create(kDropTime, 1),
                                              call([onDone = std::move(onDone)] {
                                                  if (onDone) onDone();
                                              })}));
}

// ---------------------------------------------------------------- particles

std::shared_ptr<ParticleSystem> createParticle(const std::string& name) {
    return createParticle(name, engine::ParticlePositionType::RELATIVE);
}

std::shared_ptr<ParticleSystem> createParticle(const std::string& name,
                                               engine::ParticlePositionType type) {
    const std::string file = FeatureLinks::call("PathTool.getParticleRes", {Value(name)}).toText();
    auto particle = ParticleSystem::create(file);
    particle->setPositionType(type);
    return particle;
}

// An empty name gives the star particle, and a missing coordinate the middle of the screen on that
// axis. The message layer replaces only a null parent; with a parent that is no longer live, the
// particle is returned unattached.
std::shared_ptr<ParticleSystem> playParticleEffect(const std::string& name, std::optional<double> x,
                                                   std::optional<double> y, const NodePtr& parent,
                                                   int z, bool grouped) {
    auto particle = createParticle(name.empty() ? kStarParticle : name);
    if (grouped) particle->setPositionType(engine::ParticlePositionType::GROUPED);
    particle->setPosition(x.value_or(screenW() / 2), y.value_or(screenH() / 2));
    const NodePtr target = parent ? parent : msgLayer();
    if (engine::isLive(target)) target->addChild(particle, z);
    return particle;
}

std::shared_ptr<MultiParticle> playParticleEffectOnce(const Value& key, std::optional<double> x,
                                                      std::optional<double> y, double seconds,
                                                      std::function<void()> onDone,
                                                      const NodePtr& parent, double scale, int z) {
    const Value descriptions = base::Config::get("MultiparticleParam")[key];
    if (!descriptions.isTable()) {
        engine::logError("playParticleEffectOnce: MultiparticleParam has no effect %s",
                         key.debugString().c_str());
    }
    auto effect = MultiParticle::create(descriptions);
    effect->setPosition(x.value_or(screenW() / 2), y.value_or(screenH() / 2));
    effect->setScale(scale);
    const NodePtr target = parent ? parent : msgLayer();
    if (engine::isLive(target)) target->addChild(effect, z);
    // With seconds at zero or below nothing is scheduled: the effect stays until the caller
    // removes it, and onDone is never called. Otherwise onDone runs just before the removal, while
    // the effect still exists.
    if (seconds > 0) {
        effect->runAction(engine::Sequence::create({engine::DelayTime::create(seconds),
                                                    call([onDone = std::move(onDone)] {
                                                        if (onDone) onDone();
                                                    }),
                                                    engine::RemoveSelf::create()}));
    }
    return effect;
}

// Sends two particles round the rectangle from opposite corners, half a lap apart. Each horizontal
// edge takes half of time, so time is not the length of a lap: for 200 by 100 and time 2, the
// edges take 1 and 0.5 seconds and a lap 3.
std::pair<std::shared_ptr<ParticleSystem>, std::shared_ptr<ParticleSystem>> playParticleRectEffect(
    const NodePtr& parent, double x1, double y1, double x2, double y2, double time, double inset,
    const std::string& background) {
    const Vec2 a{x1 - 3, y1 - 3};
    const Vec2 b{x2 - inset, y1 - 3};
    const Vec2 c{x2 - inset, y2 - inset};
    const Vec2 d{x1 - 3, y2 - inset};
    const double t = time / 2;
    const double width = std::abs(x1 - x2);
    const double height = std::abs(y1 - y2);
    // The vertical edges take as long as their length needs at the horizontal speed.
    double t2 = t;
    // Guards the division by width; a zero height is harmless, as the infinite ratio gives
    // vertical legs of 0 seconds.
    if (width > 0) {
        t2 = t / (width / height);
    } else {
        engine::logError("playParticleRectEffect: a rectangle without width");
    }
    if (!std::isfinite(t2)) t2 = 0;

    // The last leg must end at the starting corner, or the particle would jump at each repeat.
    auto circuit = [&](Vec2 from, std::vector<std::pair<Vec2, double>> legs) {
        auto particle = createParticle(kCircuitParticle);
        particle->setPosition(from);
        std::vector<engine::FiniteActionPtr> moves;
        for (const auto& [to, seconds] : legs)
            moves.push_back(engine::MoveTo::create(seconds, to));
        particle->runAction(engine::RepeatForever::create(engine::Sequence::create(moves)));
        return particle;
    };
    auto first = circuit(a, {{b, t}, {c, t2}, {d, t}, {a, t2}});
    auto second = circuit(c, {{d, t}, {a, t2}, {b, t}, {c, t2}});

    const NodePtr target = parent ? parent : msgLayer();
    if (engine::isLive(target)) {
        target->addChild(first);
        target->addChild(second);
        // Once attached, the second particle starts hidden; a caller that wants both shows it
        // through the returned pair.
        second->setVisible(false);
        if (!background.empty()) {
            const std::string image =
                FeatureLinks::call("PathTool.getParticleBg", {Value(background)}).toText();
            createSprite(image, (x1 + x2) / 2, (y1 + y2) / 2, target, {}, {}, -1);
        }
    }
    return {first, second};
}

// Moves one particle round an ellipse in small steps, each followed by a pause of frames / 60
// seconds, with at least 2 frames.
std::shared_ptr<ParticleSystem> playParticleCircleEffect(const NodePtr& parent, Vec2 centre,
                                                         double rx, double ry, int frames,
                                                         bool reverse,
                                                         const std::string& background,
                                                         bool depthSort) {
    auto particle = createParticle(kCircuitParticle);
    const NodePtr target = parent ? parent : msgLayer();
    if (engine::isLive(target)) {
        target->addChild(particle);
        if (!background.empty()) {
            const auto bg =
                FeatureLinks::call("getPtBg", {Value(background)}).toObject<engine::Node>();
            if (engine::isLive(bg)) {
                bg->setPosition(centre);
                target->addChild(bg, -1);
            }
        }
    }
    const double frameStep = std::max(2, frames);
    // Held by shared pointer so that copies of the closure advance one common phase.
    auto phase = std::make_shared<double>(0);
    // A raw pointer is enough because the action runs on the particle itself; a shared one would
    // make the particle own itself through its action.
    engine::Node* raw = particle.get();
    auto stepOnce = [raw, phase, centre, rx, ry, reverse, depthSort] {
        double& ph = *phase;
        if (ph > 2 * std::numbers::pi) ph = 0;
        // The phase counts in turns, so a step is about 0.0087 of a turn, or 3.14 degrees. At 2
        // frames per step a turn takes about 115 steps, nearly 4 seconds.
        ph += std::numbers::pi / 360;
        const double p = reverse ? 1 - ph : ph;
        const Vec2 offset{rx * std::cos(kTwoPiApprox * p), ry * std::sin(kTwoPiApprox * p)};
        // Lower points are drawn further in front: with ry = 50 the order runs from 50 at the
        // bottom to -50 at the top. The background sits at -1, so the particle passes behind it on
        // the upper part of its path.
        if (depthSort) raw->setLocalZOrder(static_cast<int>(-offset.y));
        raw->setPosition(centre + offset);
    };
    particle->runAction(engine::RepeatForever::create(
        engine::Sequence::create({call(stepOnce), engine::DelayTime::create(frameStep / 60)})));
    return particle;
}

// ---------------------------------------------------------------- transitions

void playAutomateBeginFight(double speed, std::function<void()> onMiddle,
                            std::function<void()> onEnd) {
    const double w = screenW();
    const double h = screenH();
    const NodePtr loading = layer(services::ViewMgrTag::LOADING_TAG);
    if (!engine::isLive(loading)) {
        engine::logError("playAutomateBeginFight: no loading layer");
        return;
    }
    auto content = engine::Widget::create();
    content->setContentSize(w, h);
    // Blocks touches to what lies beneath until the mask is removed at the end.
    content->setTouchEnabled(true);
    content->setSwallowTouches(true);
    auto stencil = createLabel(kWipeTextSize, config::ConfigColor::color4(kWipeTextColor), {}, {},
                               {}, std::string("进入战斗..."));
    auto mask = createContainerMask(content, stencil, true);
    mask->setPosition(w / 2, h / 2);
    loading->addChild(mask);

    const engine::Color4F black{0, 0, 0, 1};
    auto triangle = [&](std::vector<Vec2> corners, double x) {
        auto node = engine::DrawNode::create();
        node->setContentSize(w, h);
        node->setAnchorPoint(0.5, 0.5);
        node->drawPolygon(corners, black, kWipeBorder, black);
        node->setPosition(x, h / 2);
        content->addChild(node);
        return node;
    };
    // Each triangle is half of the screen, cut along the same diagonal, and starts just outside
    // its side edge. Once both are centred they cover the screen.
    auto left = triangle({{0, 0}, {0, h}, {w, 0}}, -w / 2);
    auto right = triangle({{w, h}, {0, h}, {w, 0}}, w + w / 2);
    const double move = kWipeClose * speed;
    left->runAction(engine::MoveTo::create(move, {w / 2, h / 2}));
    right->runAction(engine::MoveTo::create(move, {w / 2, h / 2}));

    // Runs 0.2 times speed after the halves have met. They are redrawn along the other diagonal
    // while the screen is fully black, so the change does not show; the upper half then leaves
    // upwards and the lower one downwards.
    auto open = [left, right, w, h, move, black, onMiddle = std::move(onMiddle)] {
        if (onMiddle) onMiddle();
        left->clear();
        left->drawPolygon({{0, 0}, {0, h}, {w, h}}, black, kWipeBorder, black);
        right->clear();
        right->drawPolygon({{0, 0}, {w, 0}, {w, h}}, black, kWipeBorder, black);
        left->runAction(engine::MoveTo::create(move, {w / 2, h + h / 2}));
        right->runAction(engine::MoveTo::create(move, {w / 2, -h / 2}));
    };
    mask->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWipeMiddle * speed), call(std::move(open)),
         engine::DelayTime::create(move), call([onEnd = std::move(onEnd)] {
             if (onEnd) onEnd();
         }),
         engine::RemoveSelf::create()}));
}

// Shows no wipe: both callbacks run before it returns, in the same order as in the animated form.
void playAutomateBeginFightII(double /*speed*/, std::function<void()> onMiddle,
                              std::function<void()> onEnd) {
    if (onMiddle) onMiddle();
    if (onEnd) onEnd();
}

// Drops the node from above the screen to mid-height, keeping its x; the easing overshoots a
// little before settling. Stopping earlier actions keeps a repeated call from competing with the
// first, but it also ends unrelated actions on the node, and the onDone of an unfinished opening
// is then never called.
void playOpenAction(const NodePtr& node, double duration, std::function<void()> onDone) {
    if (!engine::isLive(node)) return;
    node->stopAllActions();
    const double x = node->getPositionX();
    node->setPosition(x, screenH() + kOpenStartAbove);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kOpenDelay),
         engine::EaseBackOut::create(engine::MoveTo::create(duration, {x, screenH() / 2})),
         call([onDone = std::move(onDone)] {
             if (onDone) onDone();
         })}));
}

// Does nothing, in keeping with isMainViewHide, which answers false whatever was asked here.
void hideMainView(bool /*flag*/) {}

bool isMainViewHide() {
    return false;
}

}  // namespace common
