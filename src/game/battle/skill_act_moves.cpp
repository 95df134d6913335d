/*
 * Builds the timed steps from which a fighter's skill is put together. Nearly all the methods
 * return an action for the caller to run and do their work only when its steps come up;
 * changeRotation acts at once. Lengths given in frames become seconds through frameSeconds.
 * addDelayEx wraps a body between the fighter's actStart and actFinish, so an act that goes
 * through it reports its own beginning and end. Steps that touch a fighter or renderer hold it
 * weakly and do nothing once it is gone.
 */
#include <array>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/battle/battle.h"
#include "game/battle/battle_view.h"
#include "game/battle/skill_act.h"
#include "game/battle/skill_act_steps.h"

namespace game {

using engine::Value;
using engine::Vec2;

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr int kDefaultFps = 60;

// Stops of the eight-step slide: halving steps that ease into the point, and 27ths that ease
// out of it.
constexpr std::array<double, 8> kHalving{1.0 / 2,   3.0 / 4,   7.0 / 8,     15.0 / 16,
                                         31.0 / 32, 63.0 / 64, 127.0 / 128, 1};
// The stops are cumulative and the last is 1, so both tables end at the full distance.
constexpr std::array<double, 8> kTwentySevenths{2 / 27.0,  3.5 / 27.0, 5 / 27.0,    7.5 / 27.0,
                                                11 / 27.0, 16 / 27.0,  21.5 / 27.0, 1};

// A null renderer is accepted because fadeStart hands over whatever lock() gives. Each layer runs
// its own fade, so the function returns while the fades are still going.
void fadeLayersOf(const common::SpineRendererPtr& r, double seconds, bool out) {
    if (!r) return;
    for (const auto& layer : r->layers()) {
        if (out)
            layer->runAction(engine::FadeOut::create(seconds));
        else
            layer->runAction(engine::FadeIn::create(seconds));
    }
}

// A call that starts the fades of the renderer's layers.
engine::FiniteActionPtr fadeStart(const common::SpineRendererPtr& renderer, double seconds,
                                  bool out) {
    // The layers are read when the call runs, not when the action is built.
    return engine::CallFunc::create([rw = std::weak_ptr<common::SpineRenderer>(renderer), seconds,
                                     out] { fadeLayersOf(rw.lock(), seconds, out); });
}

}  // namespace

// ---- steps shared by the primitives

namespace skill_act_steps {

// Null entries are dropped first, so callers can write a nullptr in place of an optional step, as
// addDelayEx does with its wait.
engine::FiniteActionPtr seq(std::vector<engine::FiniteActionPtr> steps) {
    std::erase(steps, nullptr);
    return engine::Sequence::create(std::move(steps));
}

engine::FiniteActionPtr spawn(std::vector<engine::FiniteActionPtr> steps) {
    std::erase(steps, nullptr);
    return engine::Spawn::create(std::move(steps));
}

engine::FiniteActionPtr call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

void fadeLayers(const common::SpineRendererPtr& r, double seconds, bool out) {
    fadeLayersOf(r, seconds, out);
}

// The wait runs on the node itself, so no handle is kept for it. A node that is no longer live is
// left alone.
void removeLater(const engine::NodePtr& node, double seconds) {
    if (!engine::isLive(node)) return;
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

}  // namespace skill_act_steps

using skill_act_steps::call;
using skill_act_steps::seq;
using skill_act_steps::spawn;

// ---- time

double SkillAct::frameSeconds(double frames) {
    // The fallback also keeps the division below from meeting a zero rate.
    const int fps = common::GlobalConstants::getInstance().DEFAULT_FPS;
    // One frame of an act counts as two frames of the default rate: at 60 a second, 15 frames give
    // 15 * 2 / 60 = 0.5 seconds.
    return frames * 2 / (fps > 0 ? fps : kDefaultFps);
}

SkillAct::Action SkillAct::dt(double frames) {
    return engine::DelayTime::create(frameSeconds(frames));
}

// Without a delay the action comes back as it is, not wrapped in a sequence. Unlike addDelayEx,
// this does not tell the fighter about start or finish.
SkillAct::Action SkillAct::addDelay(std::optional<double> frames, Action action) {
    if (!frames || *frames == 0) return action;
    return seq({dt(*frames), std::move(action)});
}

SkillAct::Action SkillAct::normalStart(const FighterPtr& fighter) {
    return call([fw = FighterWeak(fighter)] {
        if (const FighterPtr f = fw.lock()) f->actStart();
    });
}

SkillAct::Action SkillAct::normalFinish(const FighterPtr& fighter) {
    return call([fw = FighterWeak(fighter)] {
        if (const FighterPtr f = fw.lock()) f->actFinish();
    });
}

// actStart comes before the wait, so the delay already counts as part of the act. actFinish
// follows the last step of the body, which makes the body's length decide how long the act is
// held.
SkillAct::Action SkillAct::addDelayEx(const FighterPtr& fighter, std::optional<double> frames,
                                      Action action) {
    Action wait = frames && *frames != 0 ? dt(*frames) : nullptr;
    return seq({normalStart(fighter), std::move(wait), std::move(action), normalFinish(fighter)});
}

// ---- movement

SkillAct::Action SkillAct::move(const FighterPtr&, const Renderer& renderer,
                                const std::string& animation, Vec2 point, double frames,
                                double facing, bool turn, bool loop, Callback arrival) {
    // A strong pointer captured in the actions would keep the renderer alive for as long as they
    // exist.
    const std::weak_ptr<common::SpineRenderer> rw = renderer;
    auto start = call([rw, animation, point, facing, turn, loop] {
        const Renderer r = rw.lock();
        if (!r) return;
        if (engine::isLive(r->root)) {
            const int height = common::GlobalConstants::getInstance().SCREEN_HEIGHT;
            // The draw order follows the target's height, not the present position: with a screen
            // height of 640, a point at y 200 gives 441 and one at y 300 gives 341, so the lower
            // fighter is drawn in front.
            r->root->setLocalZOrder(height - static_cast<int>(point.y) + 1);
        }
        // A renderer already in an animation keeps it, and an empty name asks for none.
        if (!animation.empty() && !r->in_animation) skill_act_steps::playUpDown(r, animation, loop);
        if (turn) r->reverse(-facing);
    });
    // Undoes the turn made at the start, so the reversed facing lasts just for the leg. The
    // arrival callback runs even when the renderer is gone.
    auto end = call([rw, facing, turn, arrival] {
        if (const Renderer r = rw.lock(); r && turn) r->reverse(facing);
        if (arrival) arrival();
    });
    // The start call shares a spawn with the movement so that both begin together; the end call
    // waits until the movement is over.
    return seq(
        {spawn({engine::MoveTo::create(frameSeconds(frames), point), std::move(start)}), end});
}

SkillAct::Action SkillAct::moveTo(const FighterPtr& fighter, const Renderer& renderer,
                                  const std::string& animation, double facing, Vec2 point,
                                  std::optional<double> delay, double frames, bool turn) {
    // This happens while the act is being built, before its delay and before the returned action
    // runs, whereas moveBack restores the same two things on arrival.
    if (fighter && engine::isLive(fighter->lingqi_spine)) {
        fighter->lingqi_spine->setVisible(false);
        if (fighter->spine_renderer && engine::isLive(fighter->spine_renderer->spine_root))
            fighter->spine_renderer->spine_root->setPositionY(0);
    }
    return addDelayEx(fighter, delay,
                      move(fighter, renderer, animation, point, frames, facing, turn));
}

SkillAct::Action SkillAct::moveBack(const FighterPtr& fighter, const Renderer& renderer,
                                    const std::string& animation, double facing, Vec2 point,
                                    std::optional<double> delay, double frames, bool turn) {
    // Handed to move as the arrival callback, so it runs when the leg ends and before actFinish. A
    // fighter whose lingqi_spine is not live skips it whole.
    auto remount = [fw = FighterWeak(fighter)] {
        const FighterPtr f = fw.lock();
        if (!f || !engine::isLive(f->lingqi_spine)) return;
        f->lingqi_spine->setVisible(true);
        const Value ride = base::Config::get("SpiritHeight")[f->lingqi_spine_name]["height2"];
        // Without a number in the table the spine keeps the height it has.
        if (ride.isNumber() && f->spine_renderer && engine::isLive(f->spine_renderer->spine_root))
            f->spine_renderer->spine_root->setPositionY(ride.toNumber());
    };
    return addDelayEx(
        fighter, delay,
        move(fighter, renderer, animation, point, frames, facing, turn, false, std::move(remount)));
}

SkillAct::Action SkillAct::scaleTo(const FighterPtr& fighter, const Renderer& renderer,
                                   std::optional<double> delay, double frames, double scale) {
    const double seconds = frameSeconds(frames);
    // The scaling runs on spine_root, not on the node that runs the act, so it has to be started
    // from a call. That call ends at once, hence the separate wait in the sequence.
    auto start = call([rw = std::weak_ptr<common::SpineRenderer>(renderer), seconds, scale] {
        const Renderer r = rw.lock();
        if (r && engine::isLive(r->spine_root))
            r->spine_root->runAction(engine::ScaleTo::create(seconds, scale));
    });
    // The act is held for the scaling's length even when there is nothing left to scale.
    return addDelayEx(fighter, delay, seq({std::move(start), engine::DelayTime::create(seconds)}));
}

// No renderer is named: the jump moves whichever node runs the returned action.
SkillAct::Action SkillAct::jump(const FighterPtr& fighter, std::optional<double> delay,
                                double frames, Vec2 point, double height, int jumps) {
    return addDelayEx(fighter, delay,
                      engine::JumpTo::create(frameSeconds(frames), point, height, jumps));
}

// Like jump, this works on the node that runs the action.
SkillAct::Action SkillAct::hide(const FighterPtr& fighter, std::optional<double> delay) {
    return addDelayEx(fighter, delay, engine::Hide::create());
}

SkillAct::Action SkillAct::show(const FighterPtr& fighter, std::optional<double> delay) {
    return addDelayEx(fighter, delay, engine::Show::create());
}

// fadeStart only launches the fades, so actFinish follows at once and the act does not last for
// the fade. A caller that must wait for the layers to vanish has to add that time itself.
SkillAct::Action SkillAct::fadeOut(const FighterPtr& fighter, const Renderer& renderer,
                                   std::optional<double> delay, double frames) {
    return addDelayEx(fighter, delay, fadeStart(renderer, frameSeconds(frames), true));
}

SkillAct::Action SkillAct::fadeIn(const FighterPtr& fighter, const Renderer& renderer,
                                  std::optional<double> delay, double frames) {
    return addDelayEx(fighter, delay, fadeStart(renderer, frameSeconds(frames), false));
}

// Goes without addDelayEx, so the fighter gets neither actStart nor actFinish. Either callback may
// be empty.
SkillAct::Action SkillAct::blackScreen(const FighterPtr&, std::optional<double> delay,
                                       double frames, Callback on, Callback off) {
    return seq({delay && *delay != 0 ? dt(*delay) : nullptr, call([on] {
                    if (on) on();
                }),
                dt(frames), call([off] {
                    if (off) off();
                })});
}

// The same on, wait, off order as blackScreen, but inside addDelayEx: the fighter's act lasts for
// the delay plus the frames.
SkillAct::Action SkillAct::shadow(const FighterPtr& fighter, std::optional<double> delay,
                                  double frames, Callback on, Callback off) {
    return addDelayEx(fighter, delay,
                      seq({call([on] {
                               if (on) on();
                           }),
                           dt(frames), call([off] {
                               if (off) off();
                           })}));
}

SkillAct::Action SkillAct::shakeScreen(const FighterPtr& fighter, std::optional<double> delay,
                                       int64_t preset) {
    return addDelayEx(fighter, delay, call([preset] {
                          // The view is looked up when the step runs, since it may have changed or
                          // gone since the act was built.
                          const auto& view = Battle::getInstance().battle_view();
                          if (engine::isLive(view)) view->shakeScreen(Value(preset));
                      }));
}

void SkillAct::changeRotation(const engine::NodePtr& node, Vec2 point, double) {
    if (!engine::isLive(node)) return;
    const double dx = node->getPositionX() - point.x;
    const double dy = node->getPositionY() - point.y;
    if (dx == 0 && dy == 0) return;  // no leg, no direction: the node keeps its rotation
    // A vertical leg is handled apart because the slope below would divide by zero. The two values
    // match what steep slopes approach.
    if (dx == 0) {
        node->setRotation(dy > 0 ? -90 : 90);
        return;
    }
    // The slope alone decides the angle, so the result stays between -90 and 90 and opposite
    // directions share it: a node at (100, 100) gets -45 for the point (0, 0) and also for (200,
    // 200).
    node->setRotation(-kDegreesPerRadian * std::atan(dy / dx));
}

SkillAct::Action SkillAct::addMoveTo(double seconds, double distance, Vec2 point, bool flag,
                                     bool vertical) {
    // The vertical form eases in when the horizontal one eases out.
    const bool arriving = vertical ? !flag : flag;
    // The horizontal form arrives when the flag is set, the vertical form when it is not.
    const auto& fractions = arriving ? kHalving : kTwentySevenths;
    std::vector<engine::FiniteActionPtr> moves;
    for (const double f : fractions) {
        // Arriving ends on the point, leaving ends the distance short of it. With the point at
        // 500, arriving over 128 stops at 436, 468, 484 and so on to 500; leaving over 270 stops
        // at 480, 465, 450 and so on to 230.
        const double along = arriving ? (vertical ? point.y : point.x) - distance + distance * f
                                      : (vertical ? point.y : point.x) - distance * f;
        const Vec2 stop = vertical ? Vec2{point.x, along} : Vec2{along, point.y};
        // Equal times over unequal stretches make the easing.
        moves.push_back(engine::MoveTo::create(seconds / 8, stop));
    }
    return seq(std::move(moves));
}

}  // namespace game
