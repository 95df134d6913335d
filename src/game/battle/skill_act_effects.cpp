/*
 * Plays the skeleton and particle effects of battle skills and queues the textures they need.
 * effectUser places effects on or beside one fighter, effectArea uses the shared effect layers of
 * the screen, and flyItem returns an action that sends a projectile from point to point. Each
 * skeleton effect runs its own sequence, whose closures hold weak pointers and clean up at the
 * end. Effects that are not released stay in the host's effect_list until they are cleared by name
 * or all together. The addSpine family walks skill tables down to skeleton names and reports
 * counted loads to Battle.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/audio_mgr.h"
#include "common/effects.h"
#include "common/global_constants.h"
#include "common/multi_particle.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/queue_manager.h"
#include "common/spine_pool.h"
#include "config/config_color.h"
#include "engine/animation/particle_system.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "game/battle/battle.h"
#include "game/battle/battle_view.h"
#include "game/battle/skill_act.h"
#include "game/battle/skill_act_steps.h"

namespace game {

using engine::Value;
using engine::Vec2;
using skill_act_steps::call;
using skill_act_steps::removeLater;
using skill_act_steps::seq;

namespace {

constexpr double kParticleLife = 9;
// Handed to removeLater once the paired skeleton effect has ended, so its particles outlast it a
// little.
constexpr double kParticleAfterEnd = 1;
// The highest stagger step, not the number of steps: effect_count runs from 0 to 5, so six
// staggered calls in a row get different waits before the cycle restarts.
constexpr int64_t kMaxStagger = 5;
constexpr const char* kQueueKind = "SkillAct";

// Digits only: a sign or a space makes the name a skeleton name instead. The unsigned char
// parameter matters because std::isdigit is undefined for negative values other than EOF.
bool isNumeric(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The multi-particle id a numeric effect name stands for; nothing (logged) past 64 bits.
std::optional<int64_t> particleIdOf(const std::string& name) {
    int64_t id = 0;
    // A name of digits need not fit: 9223372036854775807 parses, while 9223372036854775808 fails
    // with an out-of-range error and ends at the log line.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec == std::errc() && end == name.data() + name.size()) return id;
    engine::logError("battle: effect \"%s\" is no multi-particle id, skipped", name.c_str());
    return std::nullopt;
}

void playSound(const std::string& effect) {
    // A FightSound row is either the sound name itself or a table with the name under "sound". An
    // effect without a name in either form stays silent.
    const Value sound = base::Config::get("FightSound")[effect];
    const std::string name = sound.isText() ? sound.toText() : sound["sound"].toText();
    if (!name.empty())
        common::AudioMgr::getInstance().playEffect(common::AudioMgr::AUDIO_TYPE::BATTLE, name);
}

// The effect's paired multi-particle at a point of the parent, living 9 s.
engine::NodePtr pairedParticle(const std::string& effect, const engine::NodePtr& parent, Vec2 at,
                               int z) {
    // Null when the effect has no number in spineEffect or the parent is gone. Callers carry on
    // without it, since the particle only accompanies the skeleton effect.
    const auto id = SkillAct::getSpineEffect(effect);
    if (!id || !engine::isLive(parent)) return nullptr;
    return common::playParticleEffectOnce(Value(*id), at.x, at.y, kParticleLife, {}, parent, 1, z);
}

// The reduced colour format of background texture loads, and back.
void setSimpleColor() {
    // RGBA4444 takes 16 bits a pixel, half of RGBA8888, at the price of coarser colour. The
    // setting belongs to the shared texture cache, so it has to be put back after the load it was
    // meant for.
    engine::TextureCache::getInstance().setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
}

void setDefaultlColor() {
    engine::TextureCache::getInstance().setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

// A layer of the battle screen while it is alive; null otherwise.
engine::NodePtr screenLayer(engine::NodePtr BattleView::*layer) {
    // The view is checked before the member pointer is applied to it, and the layer itself after
    // that, since either can be gone by the time an effect starts.
    const auto& view = Battle::getInstance().battle_view();
    if (!engine::isLive(view)) return nullptr;
    const engine::NodePtr& node = (*view).*layer;
    return engine::isLive(node) ? node : nullptr;
}

}  // namespace

// The stagger step last used by effectUser, shared by all fighters because it is static. Empty and
// -1 mean the same: the next staggered call starts at step 0.
std::optional<int64_t> SkillAct::effect_count;

// Compared by exact json path. For these skeletons addSpine does not switch the cache to RGBA4444
// before the load.
const std::vector<std::string> SkillAct::EFFECT_RGBA_8888_LIST = {
    "spine/E60499/E60499.json", "spine/E62619/E62619.json", "spine/E62802/E62802.json",
    "spine/E63014/E63014.json", "spine/E63072/E63072.json"};

// Unlike the two effect layers, this one is looked up by tag and its own liveness is not tested
// here, so callers have to check the result, as effectUser does.
engine::NodePtr SkillAct::roleLayer() {
    const auto& view = Battle::getInstance().battle_view();
    if (!engine::isLive(view)) return nullptr;
    return view->getChildByTag(BATTLE_VIEW_ROLE_LAYER_TAG);
}

engine::NodePtr SkillAct::effectLayer0() {
    return screenLayer(&BattleView::effect_layer0);
}

engine::NodePtr SkillAct::effectLayer2() {
    return screenLayer(&BattleView::effect_layer2);
}

// Only a numeric row counts. Nothing is returned for any other row, which means that the skeleton
// has no paired particle.
std::optional<int64_t> SkillAct::getSpineEffect(const std::string& name) {
    const Value id = base::Config::get("spineEffect")[name];
    if (id.isNumber()) return id.toInt();
    return std::nullopt;
}

// ---- effects on a fighter, an area and in flight

void SkillAct::effectUser(const FighterPtr& fighter, std::optional<double> delay,
                          const Renderer& host, const EffectList& effects, double facing,
                          bool release, double y, double x, Callback onStart) {
    // A call with a delay_time takes the next stagger step. With delay_time 0.1 and no delay,
    // successive calls wait 0, 0.1, 0.2 and so on up to 0.5, then 0 again. A call without a
    // delay_time resets the counter, so the next staggered group starts at 0.
    double wait = delay.value_or(0);
    if (effects.delay_time) {
        effect_count = effect_count.value_or(-1) + 1;
        if (*effect_count > kMaxStagger) effect_count = 0;
        wait += static_cast<double>(*effect_count) * *effects.delay_time;
    } else {
        effect_count = -1;
    }
    // The upper effect is drawn one z step in front of the fighter and gets the y offset; the
    // lower one goes one step behind and stays at the fighter's own height.
    const std::pair<const std::string*, bool> order[] = {{&effects.up, true},
                                                         {&effects.down, false}};
    for (const auto& [namePtr, upper] : order) {
        const std::string& name = *namePtr;
        // An effect still kept in effect_list from an earlier call is not started a second time;
        // it has to be cleared first.
        if (name.empty() || (host && host->effect_list.contains(name))) continue;
        if (!host || !engine::isLive(host->root)) return;
        const Vec2 offset{x, upper ? y : 0};
        engine::NodePtr parent;
        Vec2 at;
        int z = 0;
        // An attached effect is a child of the host's root, so it moves with the host and its
        // offset is relative to it. The others go into the role layer at the place and z order the
        // host has at this moment, and do not follow it afterwards.
        if (effects.attach) {
            parent = host->root;
            z = upper ? 1 : -1;
            at = offset;
        } else {
            parent = roleLayer();
            z = host->root->getLocalZOrder() + (upper ? 1 : -1);
            at = host->root->getPosition() + offset;
        }
        if (!engine::isLive(parent)) return;
        if (isNumeric(name)) {
            // Numeric names become bare particles. They start at once, without the stagger wait,
            // onStart, the sound or an effect_list entry.
            if (const auto id = particleIdOf(name))
                common::playParticleEffectOnce(Value(*id), at.x, at.y, -1, {}, parent, 1, z);
            continue;
        }
        const engine::NodePtr particle = pairedParticle(name, parent, at, z);
        const Renderer effect = common::SpineRenderer::New(at, name);
        effect->reverse(facing);
        effect->addToLayer(parent, z);
        // A kept effect is registered under its name, which blocks a second copy and lets
        // clearEffect find it. A released one is given back by its end closure instead.
        if (!release) host->effect_list[name] = effect;
        // Weak pointers, because the closure goes into an action run by the effect's own root; a
        // strong pointer would let the effect keep itself alive.
        const std::weak_ptr<common::SpineRenderer> ew = effect;
        const engine::NodeWeak pw = particle;
        auto end = [ew, pw, release] {
            if (release)
                if (const Renderer e = ew.lock()) e->release();
            removeLater(pw.lock(), kParticleAfterEnd);
        };
        // The wait stands before onStart and the sound, so both coincide with the start of the
        // animation and not with this call. A wait of 0 puts null in the sequence in place of a
        // delay.
        effect->root->runAction(
            seq({wait != 0 ? dt(wait) : nullptr, call([onStart, name] {
                     if (onStart) onStart();
                     playSound(name);
                 }),
                 setAnimaWithEventFinish(fighter, name, nullptr, end, effect, !release)}));
    }
}

void SkillAct::effectArea(const FighterPtr& fighter, const EffectList& effects, double facing,
                          bool release, Vec2 point, Callback onHit) {
    // Each part that is shown opens one act on the fighter with actStart and closes it in its end
    // closure, so an area with both parts holds two acts. A part whose layer is gone is skipped
    // before actStart, which keeps the calls paired.
    if (!fighter) return;
    const std::pair<const std::string*, bool> order[] = {{&effects.up, true},
                                                         {&effects.down, false}};
    bool first = true;
    for (const auto& [namePtr, upper] : order) {
        const std::string& name = *namePtr;
        if (name.empty()) continue;
        const engine::NodePtr layer = upper ? effectLayer2() : effectLayer0();
        if (!engine::isLive(layer)) continue;
        const int z = upper ? 2 : -2;
        const Renderer effect = common::SpineRenderer::New(point, name);
        effect->reverse(facing);
        effect->addToLayer(layer, z);
        const engine::NodePtr particle = pairedParticle(name, layer, point, z);
        fighter->actStart();
        Callback hit;
        // Only the first part that finds its layer carries onHit and the sound; the other gets an
        // empty callback, so one area does not report its hit once per part. If the upper layer is
        // gone, the lower part takes this role.
        if (first) {
            hit = [onHit, name] {
                if (onHit) onHit();
                playSound(name);
            };
            first = false;
        }
        const FighterWeak fw = fighter;
        const std::weak_ptr<common::SpineRenderer> ew = effect;
        const engine::NodeWeak pw = particle;
        // The fighter may go away while the effect plays. It is locked again here, and the effect
        // and its particle are cleaned up even without it.
        auto end = [fw, ew, pw, release] {
            const FighterPtr f = fw.lock();
            if (release) {
                if (const Renderer e = ew.lock()) e->release();
                if (f) f->in_area_effect = false;
            }
            removeLater(pw.lock(), kParticleAfterEnd);
            if (f) f->actFinish();
        };
        effect->root->runAction(setAnimaWithEventFinish(fighter, name, hit, end, effect, false));
        fighter->in_area_effect = true;
    }
}

SkillAct::Action SkillAct::flyItem(const FighterPtr& fighter, const Renderer& renderer,
                                   double facing, const std::vector<Vec2>& points,
                                   const FlyTiming& timing, const std::string& effect, bool returns,
                                   Callback onArrive, double launchHeight,
                                   const std::string& trail) {
    // Asked for before the delay begins, so the texture load is already queued while the action
    // still waits.
    addSpine(effect);
    if (!fighter) return nullptr;
    // Shares of the legs; a timing without a total spreads the flight evenly.
    const auto& list = timing.time_list;
    // time_list[0] is the total and the entries after it are the shares of the legs. With time_all
    // 30 and time_list {3, 1, 2} the legs get 30 * 1/3 = 10 and 30 * 2/3 = 20 frames, and a leg
    // without an entry gets 0. Without a total, two points and a return get a third each.
    const size_t n = points.size();
    const double total = list.empty() ? 0 : list[0];
    const auto legSeconds = [&](size_t k) {
        double share = 0;
        if (total > 0)
            share = (k + 1 < list.size() ? list[k + 1] : 0) / total;
        else
            share = 1.0 / static_cast<double>(n + (returns ? 1 : 0));
        return frameSeconds(timing.time_all * share);
    };
    // Holds n + 1 entries: one for each point and a last one for the way back, which is read only
    // when returns is set.
    std::vector<double> legs;
    for (size_t k = 0; k <= n; ++k)
        legs.push_back(legSeconds(k));
    if (total <= 0 && !list.empty())
        engine::logError("battle: flight of %s has no total time share, split evenly",
                         effect.c_str());

    const FighterWeak fw = fighter;
    const std::weak_ptr<common::SpineRenderer> rw = renderer;
    // Runs when the delay is over, not when the action is built. Start point, parent and z order
    // are therefore those of the thrower at launch.
    auto launch = [fw, rw, facing, points, legs, effect, returns, onArrive, launchHeight, trail] {
        const FighterPtr f = fw.lock();
        const Renderer thrower = rw.lock();
        if (!f) return;
        f->actStart();
        // actStart has already run, so this early exit has to close the act itself; no later step
        // would do it.
        if (!thrower || !engine::isLive(thrower->root) || !thrower->root->getParent()) {
            f->actFinish();
            return;
        }
        const engine::NodePtr parent = thrower->root->getParentPtr();
        const Vec2 start = thrower->root->getPosition() + Vec2{0, launchHeight};
        const Renderer projectile = common::SpineRenderer::New({0, 0}, effect);
        projectile->reverse(facing);
        projectile->addToLayer(parent, thrower->root->getLocalZOrder() + 1);
        const engine::NodePtr particle =
            pairedParticle(effect, parent, {0, 0}, thrower->root->getLocalZOrder() + 1);
        engine::NodePtr tail;
        if (!trail.empty()) {
            // The trail is a child of the projectile and travels with it, set off against the
            // facing: x is -50 for facing 1 and 50 for facing -1.
            tail = common::createParticle(trail);
            tail->setPosition(-facing * 50, 80);
            projectile->root->addChild(tail);
        }
        setAnimation(projectile, effect, true);

        const std::weak_ptr<common::SpineRenderer> pw = projectile;
        const int height = common::GlobalConstants::getInstance().SCREEN_HEIGHT;
        std::vector<Action> flight{engine::Place::create(start), call([fw] {
                                       if (const FighterPtr shooter = fw.lock())
                                           shooter->in_area_effect = true;
                                   })};
        // The paired particle is a sibling of the projectile, not its child. It stays with it only
        // because this second sequence repeats the same start, points and leg times, so a change
        // to one must be made in both.
        std::vector<Action> follow{engine::Place::create(start)};
        for (size_t k = 0; k < points.size(); ++k) {
            const Vec2 p = points[k];
            flight.push_back(call([pw, p, height] {
                const Renderer pr = pw.lock();
                if (!pr || !engine::isLive(pr->root)) return;
                // Lower points are drawn in front: with a height of 720, a point at y 200 gives z
                // 521 and one at y 500 gives z 221. Depth and rotation are set before the MoveTo,
                // while the projectile is still at the start of the leg.
                pr->root->setLocalZOrder(height - static_cast<int>(p.y) + 1);
                changeRotation(pr->root, p);
            }));
            flight.push_back(engine::MoveTo::create(legs[k], p));
            // Runs once for each point, so a flight over three points reports three arrivals. The
            // way back to the start reports none.
            flight.push_back(call([onArrive] {
                if (onArrive) onArrive();
            }));
            follow.push_back(engine::MoveTo::create(legs[k], p));
        }
        if (returns) {
            flight.push_back(engine::MoveTo::create(legs[points.size()], start));
            follow.push_back(engine::MoveTo::create(legs[points.size()], start));
        }
        const engine::NodeWeak tw = tail;
        const engine::NodeWeak partw = particle;
        // Closes the act opened at launch, whether or not the projectile still exists. The trail
        // is taken off first because it was added to the renderer's root from outside and should
        // not go along with the released renderer.
        flight.push_back(call([fw, pw, tw, partw] {
            if (const engine::NodePtr t = tw.lock(); engine::isLive(t)) t->removeFromParent();
            if (const Renderer pr = pw.lock()) pr->release();
            removeLater(partw.lock(), kParticleAfterEnd);
            if (const FighterPtr shooter = fw.lock()) {
                shooter->actFinish();
                shooter->in_area_effect = false;
            }
        }));
        if (engine::isLive(particle)) particle->runAction(seq(std::move(follow)));
        projectile->root->runAction(seq(std::move(flight)));
    };
    // The returned action ends as soon as launch has run. The flight itself goes on under the
    // projectile's root, and the open act is what marks it as unfinished.
    return seq({timing.delay_time != 0 ? dt(timing.delay_time) : nullptr, call(std::move(launch))});
}

void SkillAct::clearEffect(const Renderer& host, const std::string& name) {
    if (!host) return;
    const auto it = host->effect_list.find(name);
    if (it == host->effect_list.end()) return;
    // This copy keeps the renderer alive past the erase. The entry is gone before release runs, so
    // the name is free again by then.
    const Renderer effect = it->second;
    host->effect_list.erase(it);
    if (effect) effect->release(true);
}

void SkillAct::clearAllEffect(const Renderer& host) {
    if (!host) return;
    // The list is moved out and the host's own is then cleared, because a moved-from container has
    // unspecified content. The loop walks a private list that nothing reached through release can
    // change.
    const auto list = std::move(host->effect_list);
    host->effect_list.clear();
    for (const auto& [name, effect] : list)
        if (effect) effect->release(true);
}

void SkillAct::showEffectName(const FighterPtr&, const FighterPtr& target,
                              const std::string& text) {
    if (!target || !target->spine_renderer || !engine::isLive(target->spine_renderer->root)) return;
    // Layout and label are built once per target and reused for later texts. If either is gone,
    // both are made again.
    if (!engine::isLive(target->effect_show_layer) || !engine::isLive(target->effect_show_label)) {
        auto layout =
            common::createLayout(target->spine_renderer->root, 0, 0, {}, 0.5, 0.5, false, 99);
        common::showLayoutRect(layout, 128);
        auto label = common::createLabel(22, config::ConfigColor::labelColor(203), {}, {}, {}, "",
                                         layout, 2, {0.5, 0.5});
        target->effect_show_layer = layout;
        target->effect_show_label = label;
    }
    const auto& layout = target->effect_show_layer;
    const auto& label = target->effect_show_label;
    label->setString(text);
    // Can be read only after setString, since the size follows the text; the layout's rectangle
    // and the label's centre both depend on it.
    const engine::Size size = label->getContentSize();
    layout->setContentSize(size);
    label->setPosition(size.width / 2, size.height / 2);
    layout->setPosition(0, target->height / 2);
    // Cuts off a text that is still rising; otherwise its pending Hide would make the new text
    // vanish early. For a height of 160 the text climbs from 80 to 120 in 1.5 s.
    layout->stopAllActions();
    layout->runAction(
        seq({engine::Show::create(), engine::MoveTo::create(1.5, {0, target->height * 3 / 4}),
             engine::Hide::create()}));
}

// ---- skeleton loading

bool SkillAct::isRgba8888(const std::string& json) {
    return std::find(EFFECT_RGBA_8888_LIST.begin(), EFFECT_RGBA_8888_LIST.end(), json) !=
           EFFECT_RGBA_8888_LIST.end();
}

void SkillAct::addSpine(const std::string& name, const std::string& sheet, bool uncounted) {
    if (name.empty()) return;
    // Names come from server records and design rows: plain resource names only.
    const common::PathTool::SpineFiles files = common::PathTool::spineFilesOf(name, sheet);
    if (files.json.empty()) {
        engine::logError("battle: skeleton name \"%s\" refused", name.c_str());
        return;
    }
    // A skeleton that is already live needs no load. A counted one is still recorded with Battle.
    if (common::SpinePool::getInstance().liveCount(files.json)) {
        if (!uncounted) Battle::getInstance().setRes(files.json);
        return;
    }
    if (!uncounted) {
        // The file check stands before resLoadStart, so a missing png opens no wait. If
        // resLoadStart answers false, nothing is queued either.
        if (!engine::FileUtils::getInstance().isFileExist(files.png)) return;
        if (!Battle::getInstance().resLoadStart(files.json)) return;
    }
    const std::string json = files.json;
    const std::string png = files.png;
    const uint64_t serial = Battle::getInstance().battleSerial();
    common::QueueManager::getInstance().add(
        Value(name), kQueueKind, [json, png, uncounted, serial] {
            // Switched when the queued step runs, right before the load, and not when it is
            // queued: the setting is global and would otherwise also apply to loads made in
            // between.
            if (!isRgba8888(json)) setSimpleColor();
            common::textureAddImageAsync(png, [uncounted, serial](engine::TexturePtr) {
                // A load that ends after its battle was left holds no wait of the next one.
                Battle& battle = Battle::getInstance();
                if (!uncounted && serial == battle.battleSerial()) battle.resLoadFinish();
                // Put back whatever the serial says, because the texture cache is not tied to one
                // battle.
                setDefaultlColor();
            });
        });
}

// A value that is neither text nor table is ignored, so callers can pass config fields without
// checking that they are set. Tables are read from index 1, and entries that are not text are
// skipped.
void SkillAct::addSpine(const Value& nameOrList, const std::string& sheet, bool uncounted) {
    if (nameOrList.isText()) {
        addSpine(nameOrList.toText(), sheet, uncounted);
        return;
    }
    if (!nameOrList.isTable()) return;
    for (int64_t i = 1; i <= nameOrList.size(); ++i)
        if (nameOrList[i].isText()) addSpine(nameOrList[i].toText());
}

void SkillAct::addSpineBySkill(int64_t skillId, const std::string& model, bool withAttack) {
    const Value row = base::Config::get("Skill")[skillId];
    // An unknown skill is treated as an empty table, so the field reads below need no check of
    // their own. With withAttack set, the model is still requested.
    const Value skill = row.isTable() ? row : Value::table();
    addSpine(skill["anime_user_up"]);
    addSpine(skill["anime_user_down"]);
    if (withAttack) addSpine(model, skill["anime_user_atk"].toText());
    for (const char* field :
         {"anime_target_up", "anime_target_down", "anime_range_up", "anime_range_down"})
        addSpine(skill[field]);
    // The play order names further effects only through ids, which addSpineByAct resolves.
    const Value order = base::Config::get("PlayOrder")[skill["act_list_bid"].toInt(0)];
    if (order.isTable()) addSpineByAct(order);
}

void SkillAct::addSpineByMagic(const Value& plays) {
    if (!plays.isTable()) return;
    for (int64_t p = 1; p <= plays.size(); ++p) {
        const Value& magics = plays[p]["magic_list"];
        for (int64_t m = 1; m <= magics.size(); ++m) {
            // The bid leads to the SkillMagic row that names the skeletons. A missing bid is
            // looked up as 0, and a bid without a row is skipped.
            const Value row = base::Config::get("SkillMagic")[magics[m]["magic_bid"].toInt(0)];
            if (!row.isTable()) continue;
            const std::string up = row["res_up"].toText();
            const std::string down = row["res_down"].toText();
            if (up.empty() && down.empty()) continue;
            addSpine(up);
            addSpine(down);
        }
    }
}

// Walks nested lists of any depth down to their PlayOrderData ids: {7, {8, 9}} looks up 7, 8 and
// 9. Entries that are neither number nor table end the walk there.
void SkillAct::addSpineByAct(const Value& entry) {
    if (entry.isNumber()) {
        const Value row = base::Config::get("PlayOrderData")[entry.toInt()];
        if (!row.isTable()) return;
        const std::string verb = row[1].toText();
        // The first column holds the verb of the step and the second its arguments. For these two
        // verbs the second argument names the skeleton; steps with other verbs request nothing.
        if (verb == "flyItem" || verb == "animeUserUp") addSpine(row[2][2]);
        return;
    }
    if (!entry.isTable()) return;
    for (int64_t i = 1; i <= entry.size(); ++i)
        addSpineByAct(entry[i]);
}

void SkillAct::preloadFristBattleRes() {
    base::LazyLoader::getInstance().loadModule("config/config_skill_magic");
}

}  // namespace game
