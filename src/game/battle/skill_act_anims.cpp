/*
 * Puts an animation on a fighter's stacked skeletons (body, weapon, wings, head, event layer,
 * after-images) and turns skeleton events into gameplay steps. setAnimation swaps the layers for
 * ones from the sheet that holds the animation, starts them together and hands one skeleton to a
 * ready callback, where the action builders attach their listeners. Those listeners share hit_time
 * and hit_num on the renderer: a start resets them, hit events count up, and completion delivers a
 * hit still owed before the act is closed. The builders return instant actions that hold weak
 * pointers, so nothing is touched until they run, and they do nothing once the renderer is gone.
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "base/lazy_loader.h"
#include "common/spine_pool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/log.h"
#include "engine/drawing/color_filter.h"
#include "game/battle/skill_act.h"
#include "game/battle/skill_act_steps.h"

namespace game {

using engine::Value;
using engine::Vec2;

namespace {

using RendererWeak = std::weak_ptr<common::SpineRenderer>;

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Matches whole names only, so "hit_num3" is not taken for a hit and still reaches the hit count
// branch of the handlers.
bool isHitEvent(const std::string& name) {
    return isOneOf(name, {"hit", "Hit", "HIT"});
}

bool isBackEvent(const std::string& name) {
    return isOneOf(name, {"back", "Back", "BACK"});
}

// The sheet a layer skeleton of the animation lives in: player models keep one sheet per
// animation, the others a base sheet for standing, hurt and death and "other" for the rest.
std::string sheetKey(const common::SpineRenderer& r, const std::string& name) {
    // "stand2" has no sheet of its own: it is looked up in "stand", while "run" or "action1" name
    // their own sheets.
    if (r.action_single) return name == "stand2" ? "stand" : name;
    return isOneOf(name, {"stand", "hurt", "die"}) ? "" : "other";
}

// Takes the renderer's own pointer by reference, so the slot ends up empty even when the node was
// already dead.
void dropLayer(engine::SkeletonAnimationPtr& layer) {
    if (engine::isLive(layer)) layer->removeFromParent(true);
    layer.reset();
}

void play(const engine::SkeletonAnimationPtr& layer, const std::string& name, bool loop) {
    if (!engine::isLive(layer)) return;
    // Returns bones and slots to their setup values first; otherwise whatever the new animation
    // does not key would keep the last one's pose.
    layer->setToSetupPose();
    layer->setAnimation(0, name, loop);
}

// Config rows count from 1, so x is entry 1 and y is entry 2; a missing number becomes 0.
Vec2 fixOf(const Value& entry) {
    return {entry[1].toNumber(0), entry[2].toNumber(0)};
}

// Config.Mon[bid].filter_id -> Config.Filter[id]: a 20-number colour matrix ("matrix") or a
// named colour ("color" {r, g, b, a}).
std::optional<engine::NodeFilter> monsterFilter(int64_t bid) {
    if (bid == 0) return std::nullopt;
    const Value filterId = base::Config::get("Mon")[bid]["filter_id"];
    if (!filterId.isNumber()) return std::nullopt;
    const Value row = base::Config::get("Filter")[filterId.toInt()];
    if (!row.isTable()) return std::nullopt;
    // The matrix wins when both are given. One that does not have exactly 20 entries is passed
    // over and the colour is tried instead.
    if (const Value& m = row["matrix"]; m.isTable() && m.size() == 20) {
        std::vector<double> values;
        for (int64_t i = 1; i <= 20; ++i)
            values.push_back(m[i].toNumber(0));
        const engine::NodeFilter f = engine::NodeFilter::colorMatrix(values);
        // A matrix the engine turns into no filter ends the search here; the colour is not used as
        // a substitute.
        if (f.kind != engine::ColorFilter::None) return f;
        return std::nullopt;
    }
    if (const Value& c = row["color"]; c.isTable()) {
        const auto part = [&](int64_t i, int64_t fallback) {
            // Clamped before narrowing to a byte: 300 becomes 255 instead of wrapping to 44. A
            // missing part counts as 255, so {255, 0, 0} is opaque red.
            return static_cast<uint8_t>(std::clamp<int64_t>(c[i].toInt(fallback), 0, 255));
        };
        return engine::NodeFilter::named({part(1, 255), part(2, 255), part(3, 255), part(4, 255)});
    }
    engine::logError("battle: colour filter %lld of monster %lld has neither matrix nor color",
                     static_cast<long long>(filterId.toInt()), static_cast<long long>(bid));
    return std::nullopt;
}

// The announced hit count of a "hit_num<N>" event; nothing (logged) for a tail that is no
// whole number.
std::optional<int64_t> announcedHits(const std::string& event) {
    // "hit_num" is 7 characters long, so "hit_num3" leaves "3" and a bare "hit_num" leaves an
    // empty tail.
    const std::string tail = event.size() > 7 ? event.substr(7) : std::string();
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), n);
    // The parse must use up the whole tail: "3a" stops early and is refused, and a number too
    // large for int64_t is refused through ec.
    if (tail.empty() || ec != std::errc() || end != tail.data() + tail.size()) {
        engine::logError("battle: skeleton event \"%s\" has no hit count, ignored", event.c_str());
        return std::nullopt;
    }
    return n;
}

// Hit counting shared by the event handlers: hits of an effect renderer of a fighter in an
// area effect also reach the fighter's area counters.
bool areaCopy(const FighterPtr& f, const common::SpineRenderer& r) {
    // The fighter's own renderer is excluded by address, so only hits counted on a separate effect
    // renderer are copied to the fighter.
    return f && f->in_area_effect && f->spine_renderer.get() != &r;
}

void deliverHit(const FighterPtr& f, common::SpineRenderer& r, const SkillAct::Callback& onHit) {
    // The callback runs before the count goes up, so during the first hit hit_time is still 0.
    // With three hits it sees 0, 1 and 2.
    onHit();
    ++r.hit_time;
    if (areaCopy(f, r)) f->area_hit_time = r.hit_time;
}

void takeHitCount(const FighterPtr& f, common::SpineRenderer& r, const std::string& event) {
    const auto n = announcedHits(event);
    // A count of 1 or less changes nothing, because hit_num already starts at 1 for each
    // animation.
    if (!n || *n <= 1) return;
    r.hit_num = *n;
    if (areaCopy(f, r)) f->area_hit_num = *n;
    // Called after both counters are set, so whatever it reads from them is the announced count.
    if (f) f->calcMagicHurt();
}

// The body is added without a depth of its own, so -2 puts the weapon behind it and 2 in front.
void setWeaponDepth(const FighterPtr& f, int z) {
    if (!f || !f->spine_renderer) return;
    const auto& weapon = f->spine_renderer->weapon;
    if (engine::isLive(weapon)) weapon->setLocalZOrder(z);
}

// The weapon layering events, shared by every event handler.
bool weaponEvent(const FighterPtr& f, const std::string& event) {
    // Reports the event as handled even when there is no live weapon, which keeps it from falling
    // through to the hit count check.
    if (event == "event_down") {
        setWeaponDepth(f, -2);
        return true;
    }
    if (event == "event_up") {
        setWeaponDepth(f, 2);
        return true;
    }
    return false;
}

// A skeleton without the animation never completes it, which would hold the act it closes and
// lose the hit it owes: its completion runs on the next frame instead.
void completeIfMissing(const engine::SkeletonAnimationPtr& node, const std::string& name,
                       engine::SkeletonAnimation::CompleteListener complete) {
    if (!engine::isLive(node) || node->findAnimation(name)) return;
    engine::logError("battle: skeleton %s cannot play \"%s\", finished at once",
                     node->getJsonPath().c_str(), name.c_str());
    // Deferred because setAnimation calls ready before it has finished: completing right here
    // could start the standing animation inside the call that is still setting up this one.
    node->runAction(
        engine::CallFunc::create([complete = std::move(complete), name] { complete(0, name, 1); }));
}

}  // namespace

// Callers get ready called after the layers have started, and listeners belong there: a rebuild
// replaces the skeletons, so listeners set on the earlier ones are lost with them.
void SkillAct::setAnimation(const Renderer& renderer, const std::string& name, bool loop,
                            Ready ready) {
    if (!renderer) return;
    common::SpineRenderer& r = *renderer;
    const double facing = static_cast<double>(r.obj_type);
    // A name with a capital E, an empty name, or a renderer without a model or live root skips the
    // rebuild and plays on the layers already there. The test is case sensitive.
    const bool rebuild = !name.empty() && name.find('E') == std::string::npos && !r.res.empty() &&
                         engine::isLive(r.spine_root);
    if (rebuild) {
        const std::string sheet = sheetKey(r, name);
        auto body = common::createSpineByName(r.res, sheet);
        dropLayer(r.spine);
        body->setScaleX(facing);
        r.spine = body;
        r.spine_name = r.res;
        r.addChild(body);

        if (!r.weapon_res.empty()) {
            auto weapon = common::createSpineByName(r.weapon_res, sheet);
            dropLayer(r.weapon);
            const int64_t career = r.career.value_or(0);
            // This is only the starting depth. Weapon events may move it during the animation, and
            // the next rebuild sets it again on a new weapon.
            const int z = (!r.shipin_res.empty() || career == 2 || career == 5) ? 2 : -2;
            if (r.sex == 1 || career == 5) {
                const Value fix = base::Config::get("CareerWeaponFixXy")[career][name];
                const Vec2 offset = fix.isTable() ? fixOf(fix) : Vec2{};
                // The x offset is mirrored with the facing: a fix of (10, 5) becomes (-10, 5) when
                // facing is -1.
                weapon->setPosition(offset.x * facing, offset.y);
            }
            weapon->setScaleX(facing);
            r.weapon = weapon;
            r.addChild(weapon, z);
        }
        // With no_cb_act set, existing wings are left as they are, neither rebuilt here nor
        // restarted below.
        if (!r.chibang_res.empty() && !r.no_cb_act) {
            dropLayer(r.chibang);
            // Wings exist only for these two sheets, so another animation removes them. Models
            // without action_single get "" or "other" as their sheet and therefore no wings from a
            // rebuild.
            if (sheet == "stand" || sheet == "run") {
                auto wings = common::createSpineByName(r.chibang_res, sheet);
                wings->setScaleX(facing);
                const Vec2 offset = sheet == "stand" ? r.chibang_xy_fix.value_or(Vec2{}) : Vec2{};
                wings->setPosition(offset);
                r.chibang = wings;
                r.addChild(wings, sheet == "stand" ? -1 : 1);
            }
        }
        if (!r.head_res.empty()) {
            dropLayer(r.head);
            auto head = common::createSpineByName(r.head_res, sheet);
            head->setScaleX(facing);
            Vec2 offset;
            // The config row is consulted only when the renderer carries a head offset, and then
            // replaces it whole for this animation.
            if (r.sex == 1 && r.head_xy_fix) {
                offset = *r.head_xy_fix;
                const Value fix =
                    base::Config::get("CareerSexTouShiFixXy")[r.career.value_or(0)][r.sex][name];
                if (fix.isTable()) offset = fixOf(fix);
            }
            head->setPosition(offset);
            r.head = head;
            r.addChild(head, 2);
        }
        if (!r.event_res.empty()) {
            auto events = common::createSpineByName(r.event_res, sheet);
            dropLayer(r.event_spine);
            r.event_spine = events;
            r.addChild(events);
        }
    }
    // Must be set before createShadow, which reads it to choose the sheet and animation of the
    // after-images.
    r.anima_name = name;

    play(r.weapon, name, loop);
    // Wings are given "stand" in place of "stand2", in step with the sheet they were built from.
    if (!r.no_cb_act) play(r.chibang, name == "stand2" ? "stand" : name, loop);
    play(r.head, name, loop);
    createShadow(renderer);

    // A replacement skeleton is shown in place of the usual layers. The body is hidden rather than
    // removed, as it still serves as the listener node when there is no event layer.
    if (r.change_spine) {
        if (engine::isLive(r.spine)) r.spine->setVisible(false);
        play(r.change_spine->spine, name, loop);
        for (const auto& layer : {r.weapon, r.chibang, r.head})
            if (engine::isLive(layer)) layer->setVisible(false);
    }
    play(r.event_spine, name, loop);
    play(r.spine, name, loop);

    // A live event layer takes over as the source of events and completion; the body is used only
    // without one.
    if (ready) ready(engine::isLive(r.event_spine) ? r.event_spine : r.spine);
    r.reapplyBlack();

    // Applied on each call and not just once, since a rebuild brings in new skeletons that have
    // not been given the filter.
    if (const auto filter = monsterFilter(r.bid); filter && engine::isLive(r.root)) {
        engine::setAllChildFilter(*r.root, true, *filter);
        r.in_filter = true;
    }
}

void SkillAct::createShadow(const Renderer& renderer) {
    if (!renderer || !renderer->shadow_data) return;
    common::SpineRenderer& r = *renderer;
    // Copies are built once, on the first call with shadow data; later calls only show and restart
    // those still alive.
    if (r.shadow_list.empty()) {
        const std::string sheet = r.action_single ? sheetKey(r, r.anima_name) : "";
        const int depth = engine::isLive(r.root) ? r.root->getLocalZOrder() : 0;
        for (int i = 1; i <= r.shadow_data->num; ++i) {
            auto copy = common::createSpineByName(r.res, sheet);
            // Each copy runs slower than the one before, which spreads them out: at speed 0.1 the
            // third plays at 0.7. The floor of 0 stops a long row from getting a negative rate.
            copy->setTimeScale(std::max(0.0, 1 - i * r.shadow_data->speed));
            // Past six copies the fade would go below transparent.
            copy->setOpacity(static_cast<uint8_t>(std::max(0, 255 - 40 * i)));
            copy->setScaleX(static_cast<double>(r.obj_type));
            play(copy, r.anima_name, true);
            r.addChild(copy, depth - i);
            r.shadow_list.push_back(copy);
        }
        return;
    }
    for (const auto& copy : r.shadow_list) {
        if (!engine::isLive(copy)) continue;
        copy->setVisible(true);
        play(copy, r.anima_name, true);
    }
}

// The listeners are stored on skeletons the renderer owns, so they hold weak pointers; strong ones
// would form a cycle and keep the renderer alive.
SkillAct::Action SkillAct::setAnimaWithEvent(const FighterPtr& fighter, const std::string& name,
                                             Callback onHit, Callback onComplete,
                                             const Renderer& renderer, bool loop, bool turn) {
    std::string anim = name;
    // For these fighters "action3" becomes "action1". The mapped name is used from here on,
    // including in the comparisons with is_attack and with the finished animation.
    if (fighter && fighter->is_mon_res && anim.find("action") != std::string::npos)
        anim = "action1";
    const FighterWeak fw = fighter;
    const RendererWeak rw = renderer;
    return engine::CallFunc::create([fw, rw, anim, onHit, onComplete, loop, turn] {
        const Renderer first = rw.lock();
        if (!first) return;
        setAnimation(
            first, anim, loop, [fw, rw, anim, onHit, onComplete, turn](const SpinePtr& node) {
                const Renderer live = rw.lock();
                if (!live || !node) return;
                // One hit is owed by default. A "hit_num3" event raises that to three, and must
                // come before the second hit event, which would otherwise be over the limit and
                // ignored.
                live->hit_time = 0;
                live->hit_num = 1;
                live->current_anime = anim;
                live->in_animation = true;
                if (turn) live->reverse(-static_cast<double>(live->obj_type));
                node->setEventListener([fw, rw, anim, onHit](int, const std::string&,
                                                             const engine::SkeletonEventKey& ev) {
                    const Renderer r = rw.lock();
                    if (!r) return;
                    const FighterPtr f = fw.lock();
                    const std::string& e = ev.name;
                    if (isHitEvent(e)) {
                        if (r->hit_time < r->hit_num && onHit) deliverHit(f, *r, onHit);
                    } else if (isBackEvent(e)) {
                        // Clearing is_attack makes a repeated back event harmless, and also tells
                        // the completion below not to start the standing animation itself.
                        if (r->is_attack && *r->is_attack == anim) {
                            if (f && !f->in_area_effect) f->friend_round();
                            r->is_attack.reset();
                        }
                    } else if (e == "attack") {
                        if (f) f->attackPoint(anim);
                    } else if (weaponEvent(f, e)) {
                    } else if (e.find("hit_num") != std::string::npos) {
                        takeHitCount(f, *r, e);
                    }
                });
                const auto complete = [fw, rw, anim, onHit, onComplete](
                                          int, const std::string& done, int) {
                    // Completions of other animations on the same skeleton must not close this
                    // act.
                    if (done != anim) return;
                    const Renderer r = rw.lock();
                    if (!r) return;
                    const FighterPtr f = fw.lock();
                    // Covers skeletons with no hit event: hit_time is 0 and hit_num 1, so the hit
                    // lands now. At most one is delivered per completion, not the whole remainder.
                    if (r->hit_time < r->hit_num && onHit) deliverHit(f, *r, onHit);
                    // A caller that passes onComplete takes over the closing: the return to
                    // standing and actFinish happen only in the other branch.
                    if (onComplete) {
                        onComplete();
                    } else {
                        // Read before the reset, since the flag decides whether the fighter goes
                        // back to standing.
                        const bool attacking = r->is_attack.has_value();
                        r->is_attack.reset();
                        if (attacking) setAnimation(r, r->stand, true);
                        if (f) f->actFinish();
                    }
                    r->in_animation = false;
                };
                node->setCompleteListener(complete);
                completeIfMissing(node, anim, complete);
            });
    });
}

namespace skill_act_steps {

// Handles weapon depth only; no hits are counted and no act is closed, so it suits animations that
// owe nothing.
void playUpDown(const common::SpineRendererPtr& renderer, const std::string& name, bool loop) {
    const RendererWeak rw = renderer;
    SkillAct::setAnimation(renderer, name, loop, [rw](const engine::SkeletonAnimationPtr& node) {
        if (!node) return;
        node->setEventListener([rw](int, const std::string&, const engine::SkeletonEventKey& ev) {
            const auto r = rw.lock();
            if (!r) return;
            // 0 stands for an event of no interest here, as the two weapon depths are both
            // nonzero.
            const int z = ev.name == "event_down" ? -2 : ev.name == "event_up" ? 2 : 0;
            if (z != 0 && engine::isLive(r->weapon)) r->weapon->setLocalZOrder(z);
        });
    });
}

}  // namespace skill_act_steps

SkillAct::Action SkillAct::setAnimaWithEventUpDown(const Renderer& renderer,
                                                   const std::string& name, bool loop) {
    const RendererWeak rw = renderer;
    return engine::CallFunc::create([rw, name, loop] {
        if (const Renderer r = rw.lock()) skill_act_steps::playUpDown(r, name, loop);
    });
}

// Plays on the body already in place: no layer is rebuilt, the weapon, wings and head keep what
// they are playing, and events are heard from the body alone.
SkillAct::Action SkillAct::setAnimaWithEventFinish(const FighterPtr& fighter,
                                                   const std::string& name, Callback onHit,
                                                   Callback onComplete, const Renderer& renderer,
                                                   bool loop) {
    const FighterWeak fw = fighter;
    const RendererWeak rw = renderer;
    return engine::CallFunc::create([fw, rw, name, onHit, onComplete, loop] {
        const Renderer r = rw.lock();
        if (!r || !engine::isLive(r->spine)) return;
        const auto complete = [fw, rw, name, onHit, onComplete](int, const std::string& done, int) {
            const Renderer live = rw.lock();
            if (!live) return;
            // An owed hit goes out before onComplete, so the caller's closing step comes after the
            // damage.
            if (live->hit_time < live->hit_num && onHit) deliverHit(fw.lock(), *live, onHit);
            if (done == name && onComplete) onComplete();
        };
        r->spine->setCompleteListener(complete);
        // Without onHit the body keeps the event listener it already had.
        if (onHit) {
            r->spine->setEventListener(
                [fw, rw, onHit](int, const std::string&, const engine::SkeletonEventKey& ev) {
                    const Renderer live = rw.lock();
                    if (!live) return;
                    const FighterPtr f = fw.lock();
                    if (isHitEvent(ev.name)) {
                        if (live->hit_time < live->hit_num) deliverHit(f, *live, onHit);
                    } else if (ev.name.find("hit_num") != std::string::npos) {
                        takeHitCount(f, *live, ev.name);
                    }
                });
        }
        // Reset before the animation starts, so counts left by the last one cannot block or add
        // hits.
        r->hit_time = 0;
        r->hit_num = 1;
        r->spine->setAnimation(0, name, loop);
        completeIfMissing(r->spine, name, complete);
    });
}

}  // namespace game
