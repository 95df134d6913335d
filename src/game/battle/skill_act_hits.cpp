/*
 * Builds the body movements of a battle: strikes, retreats, the knock-back of a hit, the dodge of
 * a miss and the rising damage numbers. attack and escape return actions for the caller to run,
 * while hurt and miss start their sequences on the target's root themselves. Those two open an act
 * on the attacker and close it in their last step, and the target's in_act flag marks the reaction
 * in between. Distances and times of the reactions come from the test configuration through
 * tuning.
 */
#include <cmath>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/battle_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/sprite.h"
#include "game/battle/battle_grid.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/battle_view.h"
#include "game/battle/skill_act.h"
#include "game/battle/skill_act_steps.h"

namespace game {

using engine::Vec2;
using skill_act_steps::call;
using skill_act_steps::seq;
using skill_act_steps::spawn;

namespace {

using battle_helpers::kCritical;
using battle_helpers::kShakeTag;

double tuning(std::string_view key) {
    return config::BattleTables::testConfNumber(key);
}

// Does nothing while in_filter is set, so the white flash neither replaces nor removes a filter
// that is already in place.
void whiteFilter(const common::SpineRendererPtr& r, bool on) {
    if (r->in_filter) return;
    for (const auto& layer : r->layers())
        engine::setAllChildFilter(*layer, on, engine::ColorFilter::White);
}

// The body's shake of a reaction: stopped with the body back at its place across.
void stopShake(const common::SpineRendererPtr& r) {
    if (!engine::isLive(r->spine_root)) return;
    r->spine_root->stopAllActionsByTag(kShakeTag);
    r->spine_root->setPositionX(0);
}

bool rootsLive(const FighterPtr& attacker, const common::SpineRendererPtr& target) {
    return attacker && attacker->spine_renderer && engine::isLive(attacker->spine_renderer->root) &&
           target && engine::isLive(target->root);
}

}  // namespace

SkillAct::Action SkillAct::attack(const FighterPtr& fighter, std::optional<double> delay,
                                  const std::string& animation, Callback onHit, Callback onBefore,
                                  Callback onComplete, bool turn) {
    if (!fighter) return nullptr;
    // Without a finish hook the strike holds an act of its own until its animation completes.
    if (!onComplete) {
        // The act is opened when the action is built, not when it runs, so an action returned from
        // here has to be run. With an onComplete the caller does its own accounting.
        fighter->actStart();
        if (fighter->spine_renderer) fighter->spine_renderer->is_attack = animation;
    }
    return addDelayEx(
        fighter, delay,
        seq({call([onBefore] {
                 if (onBefore) onBefore();
             }),
             setAnimaWithEvent(fighter, animation, std::move(onHit), std::move(onComplete),
                               fighter->spine_renderer, false, turn)}));
}

SkillAct::Action SkillAct::escape(const FighterPtr& fighter, std::optional<double> delay,
                                  double frames, const std::string& animation, Vec2 firstPoint,
                                  std::optional<Vec2> secondPoint, bool fled) {
    if (!fighter) return nullptr;
    const double side = static_cast<double>(fighter->obj_type);
    const Renderer& r = fighter->spine_renderer;
    // The name and health bar are hidden only for an escape with a single leg; with a second point
    // the fighter keeps them.
    Action hideUi = secondPoint ? nullptr : call([fw = FighterWeak(fighter)] {
        if (const FighterPtr f = fw.lock()) f->hideNameAndHp(true);
    });
    // A fled first leg takes twice the frames, 20 instead of 10. On the second leg a fled fighter
    // keeps its direction, while any other turns round to -side.
    Action first =
        move(fighter, r, animation, firstPoint, fled ? frames * 2 : frames, side, true, true);
    Action second = secondPoint ? move(fighter, r, animation, *secondPoint, frames,
                                       fled ? side : -side, true, true)
                                : nullptr;
    return addDelayEx(fighter, delay,
                      seq({std::move(hideUi), std::move(first), std::move(second)}));
}

SkillAct::Action SkillAct::leftRight(double seconds, int count, double amplitude) {
    std::vector<Action> moves;
    // A zero delay and not null, because hurt sets a tag on the result without checking it.
    if (count <= 0) return engine::DelayTime::create(0);
    // Each swing is a step out and a step back, so the node ends where it began. For 0.4 s and 2
    // swings a step lasts 0.4 / 2 / 2 = 0.1 s, and the four steps fill the 0.4 s.
    const double leg = seconds / count / 2;
    for (int i = 0; i < count; ++i) {
        moves.push_back(engine::MoveBy::create(leg, {amplitude / 2, 0}));
        moves.push_back(engine::MoveBy::create(leg, {-amplitude / 2, 0}));
    }
    return seq(std::move(moves));
}

void SkillAct::hurt(const FighterPtr& attacker, const Renderer& targetRenderer,
                    const FighterPtr& target, const std::string& animation) {
    const Renderer& tr = targetRenderer;
    if (!tr || tr->is_die || (target && target->will_die) || !rootsLive(attacker, tr)) return;
    if (tr->in_act) {
        // A reaction cut short: back on its grid point, and its act closed here.
        tr->root->setPosition(BattleGrid::gridPosToScreenPos(tr->grid_pos));
        tr->root->stopAllActions();
        stopShake(tr);
        attacker->actFinish();
    }
    attacker->actStart();
    tr->in_act = true;
    // Read after the reset above; otherwise a hit during a knock-back would take the displaced
    // spot as the place to return to.
    const Vec2 home = tr->root->getPosition();
    const double side = static_cast<double>(tr->obj_type);
    const double attackerX = attacker->spine_renderer->root->getPositionX();
    // Tells on which side the attacker stands. With side 1, the target at x 300 and the attacker
    // at 100, (100 - 300) * -1 = 200 gives d -1: the target faces -1 and its grid x grows by
    // back_grid. With the attacker at 500, d is 1 and grid x shrinks.
    const double d = (attackerX - home.x) * -side > 0 ? -1 : 1;
    const Vec2 knock = BattleGrid::gridPosToScreenPos(
        {tr->grid_pos.x - side * tuning("back_grid") * d, tr->grid_pos.y});

    const std::weak_ptr<common::SpineRenderer> rw = tr;
    const FighterWeak aw = attacker;
    const double backTime = tuning("back_time");
    // The last step of this sequence clears in_act and closes the act. Its actFinish stands
    // outside the check of the renderer, so the attacker is let go even if the target is gone.
    auto react = seq({call([rw, side, d] {
                          if (const Renderer r = rw.lock()) {
                              whiteFilter(r, true);
                              r->reverse(side * d);
                          }
                      }),
                      engine::MoveTo::create(backTime, knock),
                      engine::DelayTime::create(tuning("back_wait")),
                      engine::MoveTo::create(tuning("return_time"), home), call([rw, aw, side] {
                          if (const Renderer r = rw.lock()) {
                              whiteFilter(r, false);
                              if (!r->is_die) setAnimation(r, r->stand, true);
                              r->in_act = false;
                              r->reverse(side);
                          }
                          if (const FighterPtr a = aw.lock()) a->actFinish();
                      })});
    // The shake runs on the body node, so that it adds to the knock-back of the root.
    const double shakeTime = backTime * 4;
    // Despite its key, this value is used as the number of swings, cut to a whole number.
    const int shakes = static_cast<int>(tuning("hurt_jump_time"));
    const double amplitude = tuning("hurt_jump_height");
    auto shake = call([rw, shakeTime, shakes, amplitude] {
        const Renderer r = rw.lock();
        if (!r || !engine::isLive(r->spine_root)) return;
        // The swings are relative moves, so a shake cut off halfway would leave the body off
        // centre and the next one would start from there.
        stopShake(r);
        Action wobble = leftRight(shakeTime, shakes, amplitude);
        wobble->setTag(kShakeTag);
        r->spine_root->runAction(std::move(wobble));
    });
    // The hurt animation starts after hurt_delay, and the shake and the knock-back then run side
    // by side. All of it hangs on the root, so stopAllActions there cancels the whole reaction.
    tr->root->runAction(seq({engine::DelayTime::create(tuning("hurt_delay")), call([rw, animation] {
                                 if (const Renderer r = rw.lock())
                                     setAnimation(r, animation, false);
                             }),
                             spawn({std::move(shake), std::move(react)})}));
}

void SkillAct::miss(const FighterPtr& attacker, const Renderer& targetRenderer, Vec2 dodgePoint) {
    const Renderer& tr = targetRenderer;
    // A dodge does not interrupt a running reaction, unlike hurt, which cuts it short and starts
    // over.
    if (!tr || tr->in_act || !rootsLive(attacker, tr)) return;
    attacker->actStart();
    tr->in_act = true;
    // Taken before the dodge begins, as the point to come back to.
    const Vec2 home = tr->root->getPosition();
    const double away = tuning("miss_back_time");
    const double back = tuning("miss_return_time");
    const std::weak_ptr<common::SpineRenderer> rw = tr;
    const FighterWeak aw = attacker;
    const auto fade = [rw](double seconds, bool out) {
        return call([rw, seconds, out] { skill_act_steps::fadeLayers(rw.lock(), seconds, out); });
    };
    tr->root->runAction(
        seq({spawn({fade(away, true), engine::MoveTo::create(away, dodgePoint)}),
             engine::DelayTime::create(tuning("miss_back_wait")),
             spawn({fade(back, false), engine::MoveTo::create(back, home)}), call([rw, aw] {
                 if (const Renderer r = rw.lock()) {
                     setAnimation(r, r->stand, true);
                     r->in_act = false;
                 }
                 if (const FighterPtr a = aw.lock()) a->actFinish();
             })}));
}

void SkillAct::playDmgMessage(const FighterPtr& fighter, int64_t value, int64_t hitType,
                              std::optional<int64_t> index) {
    if (!fighter || !fighter->spine_renderer) return;
    // Without an index, successive numbers step through offsets 0, 30 and 60, right and up, so
    // that they do not cover each other. The counter moves on even when an index is given or
    // nothing is shown.
    const int64_t step = index.value_or(fighter->hurt_delay % 3);
    const double o = 30.0 * static_cast<double>(step);
    ++fighter->hurt_delay;
    const Renderer& r = fighter->spine_renderer;
    if (value == 0 || !engine::isLive(r->root)) return;
    const engine::NodePtr layer = effectLayer2();
    if (!engine::isLive(layer)) return;

    const auto& g = common::GlobalConstants::getInstance();
    const double x = r->root->getPositionX();
    const bool damage = value < 0;
    engine::NodePtr number;
    double base = 0;
    double shift = 0;
    if (hitType == kCritical) {
        auto box = engine::Node::create();
        // Needed for the FadeOut below: opacity set on the box reaches the word and the digits
        // only by cascading.
        box->setCascadeOpacityEnabled(true);
        auto word =
            common::createSprite(common::PathTool::getBattleRes(damage ? "baoji" : "baoji2"));
        word->setScale(0.8);
        box->addChild(word, -1);
        BmpFontPtr digits = getBmpFont(value, damage ? 5 : 7, true);
        const double width = digits->getContentSize().width;
        digits->setPosition(std::ceil(width / 2) - 10, 0);
        box->addChild(digits);
        base = 0.6;
        // Keeps the box on the screen. With a width of 1280, x 1200, w 100 and o 30, the right
        // edge would be 1330, so shift is (1280 - 1330) * 2 = -100 and the box lands at 1130.
        const double w = (word->getContentSize().width / 2 + width) * 0.6;
        if (x + w + o > g.SCREEN_WIDTH)
            shift = (g.SCREEN_WIDTH - x - w - o) * 2;
        else if (x - w < 0)
            shift = (w - x) * 2;
        number = box;
    } else {
        BmpFontPtr digits = getBmpFont(value, damage ? 2 : 3);
        base = digits->scale;
        number = digits;
    }
    number->setPosition(x + shift + o, r->screen_pos.y + r->role_height + 10 + o);
    number->setVisible(false);
    layer->addChild(number, BATTLE_VIEW_TOP);

    // A plain number has base 0.7, so s is 1.19: it starts at about 0.26, grows to 1.19, peaks
    // near 2.2 and settles at 1.19. Pop, pause and fade take 0.15 + 0.483 + 0.267 = 0.9 s, after
    // which the node removes itself.
    const double s = 1.7 * base;
    number->setScale(0.22 * s);
    number->runAction(
        seq({engine::Show::create(), engine::ScaleTo::create(0.05, s),
             engine::ScaleTo::create(0.05, 1.85 * s), engine::ScaleTo::create(0.05, s),
             engine::DelayTime::create(29.0 / 60),
             spawn({engine::MoveBy::create(4.0 / 15, {0, 100}), engine::FadeOut::create(4.0 / 15)}),
             engine::Hide::create(), engine::RemoveSelf::create()}));
}

}  // namespace game
