// The action verbs: the operations that play order rows name, each giving the action a chain
// step runs on the acting fighter. Parameters come from the row; every time counts design
// frames (2 / DEFAULT_FPS s each).
#include <algorithm>
#include <cmath>
#include <map>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/multi_particle.h"
#include "common/spine_renderer.h"
#include "config/battle_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/battle/battle_grid.h"
#include "game/battle/battle_helpers.h"
#include "game/battle/skill_act.h"

namespace game {

using engine::ActionPtr;
using engine::Value;
using engine::Vec2;

namespace {

using battle_helpers::kTrue;
constexpr double kMutiSelfSeconds = 0.3;
// This and kOffScreen are grid columns, not pixels: verbEscape adds them before it converts to
// screen positions.
constexpr double kEscapeNear = 3;
constexpr double kOffScreen = 20;

// One row's parameters, read with the verb's defaults.
struct Args {
    // A reference, so an Args must not outlive the row it reads. The verbs use it during their own
    // call and copy out what their callbacks need later. Indices start at 1.
    const Value& v;
    // A cell of another type takes the fallback; a text that looks like a number is not converted.
    double num(int64_t i, double fallback) const {
        return v[i].isNumber() ? v[i].toNumber(fallback) : fallback;
    }
    // Zero and a missing cell both come out as nullopt, so a row cannot tell "no delay" from
    // "delay 0".
    std::optional<double> delay(int64_t i) const {
        const double d = num(i, 0);
        return d == 0 ? std::nullopt : std::optional<double>(d);
    }
    // Empty text counts as absent: an empty animation cell in a moveTo row still gives "run".
    std::string str(int64_t i, const std::string& fallback) const {
        return v[i].isText() && !v[i].textRef().empty() ? v[i].toText() : fallback;
    }
    // The fallback replaces nil alone. A cell holding some other value than kTrue gives false even
    // where the default is true, which is how a moveBack row switches turning off.
    bool isTrue(int64_t i, bool fallback = false) const {
        return v[i].isNil() ? fallback : v[i].toInt(0) == kTrue;
    }
    const Value& at(int64_t i) const { return v[i]; }
};

// The number of design frames in one second, used as the default duration. With DEFAULT_FPS at 60
// a frame lasts 2 / 60 s, so the result is 30.
double second() {
    return common::GlobalConstants::getInstance().DEFAULT_FPS / 2.0;
}

// The side value doubles as the facing and as the factor on column offsets, so a change to the
// obj_type values would also change how far fighters move.
double facingOf(const BattleRole& f) {
    return static_cast<double>(f.obj_type);
}

// The defaults apply when the cell is neither table nor text. In a table, a missing first or
// second entry means no effect there, not the default one; plain text names the upper effect
// alone. The attach and delay_time fields keep their own initial values unless the table has
// usable entries for them.
SkillAct::EffectList effectPair(const Value& pair, const std::string& up, const std::string& down) {
    SkillAct::EffectList fx;
    if (pair.isTable()) {
        fx.up = pair[1].isText() ? pair[1].toText() : std::string();
        fx.down = pair[2].isText() ? pair[2].toText() : std::string();
        if (pair[3].isBool() || pair[3].isNumber()) fx.attach = pair[3].truthy();
        if (pair["delay_time"].isNumber()) fx.delay_time = pair["delay_time"].toNumber(0);
    } else if (pair.isText()) {
        fx.up = pair.toText();
    } else {
        fx.up = up;
        fx.down = down;
    }
    return fx;
}

// Grid columns across the screen.
double screenMaxGrid() {
    const auto& g = common::GlobalConstants::getInstance();
    return BattleGrid::screenPosToGridPos({static_cast<double>(g.SCREEN_WIDTH), 0}).x;
}

// Gives null for a null action as well as for one that is not of finite length, so callers test
// the result before adding it to a sequence.
engine::FiniteActionPtr finite(const ActionPtr& a) {
    return std::dynamic_pointer_cast<engine::FiniteTimeAction>(a);
}

}  // namespace

using VerbFn = ActionPtr (Battle::*)(BattleRole&, const Value&);

// Built once, on first use. A verb has to be entered here under the exact name the rows use;
// hasVerb, isVerbOperation and verb all depend on this lookup.
const std::map<std::string, VerbFn>& Battle::verbTable() {
    static const std::map<std::string, VerbFn> table = {
        {"moveTo", &Battle::verbMoveTo},
        {"moveToPos", &Battle::verbMoveToPos},
        {"moveAttackerOffsetPos", &Battle::verbMoveAttackerOffsetPos},
        {"moveBack", &Battle::verbMoveBack},
        {"attack", &Battle::verbAttack},
        {"mutiAttack", &Battle::verbMutiAttack},
        {"flyItem", &Battle::verbFlyItem},
        {"mutiFlyItem", &Battle::verbMutiFlyItem},
        {"item", &Battle::verbItem},
        {"fadeOut", &Battle::verbFadeOut},
        {"fadeIn", &Battle::verbFadeIn},
        {"attackScaleTo", &Battle::verbAttackScaleTo},
        {"jump", &Battle::verbJump},
        {"hide", &Battle::verbHide},
        {"show", &Battle::verbShow},
        {"escape", &Battle::verbEscape},
        {"shakeScreen", &Battle::verbShakeScreen},
        {"shadow", &Battle::verbShadow},
        {"blackScreen", &Battle::verbBlackScreen},
        {"blackScreen2", &Battle::verbBlackScreen2},
        {"effectUser", &Battle::verbEffectUser},
        {"animeUser", &Battle::verbAnimeUser},
        {"animeUserUp", &Battle::verbAnimeUserUp},
        {"animeUserDown", &Battle::verbAnimeUserDown},
        {"effectArea", &Battle::verbEffectArea},
        {"hurt", &Battle::verbHurt},
        {"hurtOne", &Battle::verbHurtOne},
    };
    return table;
}

bool Battle::hasVerb(const std::string& name) const {
    return verbTable().contains(name);
}

bool Battle::isVerbOperation(const std::string& name) const {
    return verbTable().contains(name);
}

// An id without a fighter quietly gives nullptr, whereas an unknown verb name is logged by the
// call below.
ActionPtr Battle::callVerb(const std::string& name, int64_t id, const Value& args) {
    BattleRole* f = fighter(id);
    return f ? verb(name, *f, args) : nullptr;
}

ActionPtr Battle::verb(const std::string& name, BattleRole& f, const Value& args) {
    const auto& table = verbTable();
    auto it = table.find(name);
    if (it == table.end()) {
        engine::logError("battle: no verb %s", name.c_str());
        return nullptr;
    }
    // Arguments that are not a table become an empty one, so the verbs can index them freely and
    // fall back to their defaults.
    return (this->*(it->second))(f, args.isTable() ? args : Value::table());
}

// A nil callback gives an empty function, which callers must test before they invoke it
// themselves, as mutiNext does. Otherwise the fighter is held weakly, and a callback that fires
// after the fighter is gone does nothing.
std::function<void()> Battle::hook(BattleRole& f, const Value& callback) {
    if (callback.isNil()) return {};
    std::weak_ptr<BattleRole> weak = f.self();
    return [this, weak, callback] {
        if (auto g = weak.lock()) chains_.callfun(g->id, callback);
    };
}

// ---- moves

ActionPtr Battle::moveVerb(BattleRole& f, Vec2 grid, const std::string& animation, double facing,
                           std::optional<double> delay, double frames, bool turn, bool back) {
    if (!f.spine_renderer) return nullptr;
    // The move verbs work in grid coordinates up to here; a caller passing a screen point would
    // have it converted a second time.
    const Vec2 point = BattleGrid::gridPosToScreenPos(grid);
    return back ? SkillAct::moveBack(f.self(), f.spine_renderer, animation, facing, point, delay,
                                     frames, turn)
                : SkillAct::moveTo(f.self(), f.spine_renderer, animation, facing, point, delay,
                                   frames, turn);
}

// Slot 3 picks the reference point by its sign. A positive offset counts from the fighter's own
// cell, zero or a negative one from the target. With facing 1, the fighter in column 10 and the
// target in column 30, offset 2 leads to 12 and offset -2 to 28.
ActionPtr Battle::verbMoveTo(BattleRole& f, const Value& v) {
    const Args a{v};
    const FighterChain* c = chains_.find(f.id);
    const double offset = a.num(3, 0);
    const bool behind = a.isTrue(5);
    Vec2 grid;
    if (offset > 0) {
        grid = {f.grid_pos.x + facingOf(f) * offset * (behind ? -1 : 1), f.grid_pos.y};
    } else if (behind && c) {
        // The offset is subtracted here, so it lands on the far side: base column 30, facing 1 and
        // offset -2 give 32. The column comes from target_pos_base, the row from target_pos.
        grid = {c->target_pos_base.x - facingOf(f) * offset, c->target_pos.y};
    } else {
        // Without a chain there is no target, and the fighter's own cell stands in for it.
        const Vec2 front = c ? c->target_pos : f.grid_pos;
        grid = {front.x + facingOf(f) * offset, front.y};
    }
    // The move primitive turns the fighter only for the flag TRUE, which moveTo never passes.
    return moveVerb(f, grid, a.str(4, "run"), -facingOf(f), a.delay(1), a.num(2, second()), false,
                    false);
}

// The sign of slot 3 picks the side and its absolute value the place: 3 is place 3 on the opposing
// side, -3 is place 3 on the fighter's own. A place that pos2grid does not know leaves the fighter
// at its grid_pos.
ActionPtr Battle::verbMoveToPos(BattleRole& f, const Value& v) {
    const Args a{v};
    const auto slot = static_cast<int64_t>(a.num(3, 5));
    const bool ownLeft = f.obj_type == BattleConf::TYPE_ROLE;
    const bool left = slot > 0 ? !ownLeft : ownLeft;
    const Vec2 grid = BattleGrid::pos2grid(std::llabs(slot), left).value_or(f.grid_pos);
    return moveVerb(f, grid, a.str(4, "run"), -facingOf(f), a.delay(1), a.num(2, second()),
                    a.isTrue(5), false);
}

// Slot 3 is a pair of grid offsets from the fighter's own cell. The column offset is multiplied by
// the facing, the row offset is not. Without a pair the destination is grid_pos itself.
ActionPtr Battle::verbMoveAttackerOffsetPos(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value& pair = a.at(3);
    const double dx = pair.isTable() ? pair[1].toNumber(0) : 0;
    const double dy = pair.isTable() ? pair[2].toNumber(0) : 0;
    return moveVerb(f, {f.grid_pos.x + dx * facingOf(f), f.grid_pos.y + dy}, a.str(4, "run"),
                    -facingOf(f), a.delay(1), a.num(2, second()), a.isTrue(5), false);
}

ActionPtr Battle::verbMoveBack(BattleRole& f, const Value& v) {
    const Args a{v};
    const FighterChain* c = chains_.find(f.id);
    const double offset = a.num(3, 0);
    Vec2 grid;
    // A positive offset stops short of the target: with facing 1, target column 30 and offset 2
    // give 28. Offset 0 leads to grid_pos, which the move verbs do not write, so it still names
    // the fighter's own cell after an approach.
    if (offset > 0 && c) {
        grid = {c->target_pos.x - facingOf(f) * offset, c->target_pos.y};
    } else {
        grid = {f.grid_pos.x + facingOf(f) * offset, f.grid_pos.y};
    }
    // The facing has the opposite sign from the approach verbs, and turning is on unless slot 5
    // says otherwise.
    return moveVerb(f, grid, a.str(4, "run"), facingOf(f), a.delay(1), a.num(2, second()),
                    a.isTrue(5, true), true);
}

// ---- attacks

std::string Battle::attackAnimation(const BattleRole& f) const {
    const FighterChain* c = chains_.find(f.id);
    // The skill's anime_user_atk wins over its move_res, and this default remains when both are
    // missing or empty.
    std::string name = "action2";
    if (c) {
        const Value& skill = c->skill_data;
        if (skill["anime_user_atk"].isText() && !skill["anime_user_atk"].textRef().empty())
            name = skill["anime_user_atk"].toText();
        else if (skill["move_res"].isText() && !skill["move_res"].textRef().empty())
            name = skill["move_res"].toText();
    }
    // For a monster resource, names containing "action" collapse to one: "action3" becomes
    // "action1", while a name such as "skill" is kept.
    if (f.is_mon_res && name.find("action") != std::string::npos) name = "action1";
    return name;
}

ActionPtr Battle::verbAttack(BattleRole& f, const Value& v) {
    const Args a{v};
    if (!f.spine_renderer) return nullptr;
    return SkillAct::attack(f.self(), a.delay(1), attackAnimation(f), hook(f, a.at(2)),
                            hook(f, a.at(3)), {}, a.isTrue(4));
}

// Returns the first blow alone. When it ends, nextTargetStep calls mutiNext, which starts the
// following blow with the same step attached, until the magic_play list is down to its last share.
ActionPtr Battle::verbMutiAttack(BattleRole& f, const Value& v) {
    const Args a{v};
    if (!f.spine_renderer) return nullptr;
    // Opens the act for the whole series; the matching actFinish comes in mutiNext once the list
    // is used up.
    actStart(f);
    playSelfEffect(f);
    const Value& kept = chains_.chain(f.id).attack_info["magic_play"];
    // Remembers whom the first blow is aimed at, so that mutiNext can skip the walk when the next
    // share has the same target.
    f.muti_last =
        kept.size() > 0 ? std::optional<int64_t>(kept[1]["target_id"].toInt(0)) : std::nullopt;
    const MutiAttack m{a.at(2), a.at(3), a.isTrue(4), a.num(5, 0)};
    return SkillAct::attack(f.self(), a.delay(1), attackAnimation(f), hook(f, m.hit),
                            hook(f, m.start), nextTargetStep(f, m), m.turn);
}

std::function<void()> Battle::nextTargetStep(BattleRole& f, const MutiAttack& m) {
    std::weak_ptr<BattleRole> weak = f.self();
    // The parameters are captured by copy because the step runs long after the verb has returned.
    return [this, weak, m] {
        if (auto g = weak.lock()) mutiNext(*g, m);
    };
}

void Battle::mutiNext(BattleRole& f, const MutiAttack& m) {
    FighterChain& c = chains_.chain(f.id);
    const Value& kept = c.attack_info["magic_play"];
    // The head of the list is the share just dealt, so a size of one means nothing is left. An
    // empty list ends here too.
    if (kept.size() <= 1) {
        applySetAside(f);
        // A fighter that died during the series is not put back into its standing animation.
        if (!f.is_die) SkillAct::setAnimation(f.spine_renderer, f.spine_renderer->stand, true);
        actFinish(f);
        return;
    }
    // This edits the list held in attack_info, not a copy. The head must go before the target
    // position is computed and before kept[1] is read, or the series would aim at the same share
    // again.
    kept.remove(1);
    chains_.calcTargetPos(f.id);
    clearHurtFlags();
    const int64_t target = kept[1]["target_id"].toInt(0);
    // A share on the fighter itself needs no walk or swing: the hit runs at once and the series
    // goes on to the next share. This step has its own actStart, closed after kMutiSelfSeconds, so
    // it can overlap the blow that follows.
    if (target == f.id) {
        actStart(f);
        if (auto h = hook(f, m.hit)) h();
        mutiNext(f, m);
        std::weak_ptr<BattleRole> weak = f.self();
        delayOnScreen(kMutiSelfSeconds, [this, weak] {
            if (auto g = weak.lock()) actFinish(*g);
        });
        return;
    }
    std::vector<engine::FiniteActionPtr> steps;
    // For targets 7, 7, 9 the fighter walks again just before the third blow. A share on the
    // fighter itself leaves muti_last alone, so 7, itself, 7 needs no second walk either.
    if (!f.muti_last || *f.muti_last != target) {
        // Built in place: appending the absent animation would shift the behind flag.
        const Value args =
            Value::array({0, 0.1, m.offset, Value(), m.turn ? Value(kTrue) : Value(0)});
        if (auto move = finite(verbMoveTo(f, args))) steps.push_back(move);
    }
    f.muti_last = target;
    // No delay is passed: the row's delay applies to the first blow.
    steps.push_back(SkillAct::attack(f.self(), std::nullopt, attackAnimation(f), hook(f, m.hit),
                                     hook(f, m.start), nextTargetStep(f, m), m.turn));
    // The verb's own action was returned long ago, so later blows are run directly on the
    // fighter's node.
    if (engine::Node* node = f.root()) node->runAction(engine::Sequence::create(std::move(steps)));
}

// ---- flights

std::vector<double> Battle::calcMoveTime(const BattleRole& f, const std::vector<Vec2>& points,
                                         bool returns) {
    // The result starts with the total, followed by one weight per leg. A single point gets fixed
    // weights, whatever the distance.
    if (points.size() == 1)
        return returns ? std::vector<double>{1, 0.5, 0.55} : std::vector<double>{1, 1};
    // With several points the weights are the leg lengths. From (0,0) through (3,0) and (3,4) the
    // legs are 3 and 4, and the way home adds 5, giving {12, 3, 4, 5}.
    std::vector<double> weights;
    Vec2 from = f.spine_renderer ? f.spine_renderer->getPosition() : Vec2{};
    const Vec2 home = from;
    double sum = 0;
    for (const Vec2& p : points) {
        const double w = std::hypot(p.x - from.x, p.y - from.y);
        weights.push_back(w);
        sum += w;
        from = p;
    }
    if (returns) {
        const double w = std::hypot(home.x - from.x, home.y - from.y);
        weights.push_back(w);
        sum += w;
    }
    // Points on top of each other would give a zero total to divide by: equal legs then.
    if (sum <= 0) {
        std::fill(weights.begin(), weights.end(), 1.0);
        sum = static_cast<double>(weights.size());
    }
    std::vector<double> out{sum};
    out.insert(out.end(), weights.begin(), weights.end());
    return out;
}

ActionPtr Battle::flight(BattleRole& f, std::optional<double> delay, const std::string& effect,
                         double frames, bool returns, const Value& arrival, double startPercent,
                         const std::vector<Vec2>& points, const std::string& particle) {
    // An empty point list must stop here, since there would be no leg to time or fly.
    if (!f.spine_renderer || points.empty()) return nullptr;
    std::weak_ptr<BattleRole> weak = f.self();
    const auto onArrive = [this, weak, arrival] {
        auto g = weak.lock();
        if (!g) return;
        // The hook runs before the head share is removed, so during the hit the list still starts
        // with the share being dealt. The last share is left in place.
        chains_.callfun(g->id, arrival);
        const Value& kept = chains_.chain(g->id).attack_info["magic_play"];
        if (kept.size() > 1) kept.remove(1);
    };
    SkillAct::FlyTiming timing;
    timing.time_list = calcMoveTime(f, points, returns);
    timing.time_all = frames;
    timing.delay_time = delay.value_or(0);
    // The start height is a percentage of the thrower's height: 50 with a height of 120 gives 60.
    return SkillAct::flyItem(f.self(), f.spine_renderer, facingOf(f), points, timing, effect,
                             returns, onArrive, startPercent * f.height / 100, particle);
}

// Slot 7 lists the points, which go to the flight as they are, without grid conversion. A row with
// no points gives no action.
ActionPtr Battle::verbItem(BattleRole& f, const Value& v) {
    const Args a{v};
    std::vector<Vec2> points;
    const Value& list = a.at(7);
    for (int64_t i = 1; i <= list.size(); ++i)
        points.push_back({list[i][1].toNumber(0), list[i][2].toNumber(0)});
    return flight(f, a.delay(1), a.str(2, ""), a.num(3, second()), a.isTrue(4), a.at(5),
                  a.num(6, 0), points, a.str(8, ""));
}

ActionPtr Battle::verbFlyItem(BattleRole& f, const Value& v) {
    const Args a{v};
    FighterChain& c = chains_.chain(f.id);
    const Value& dest = a.at(8);
    const double yOffset = a.num(7, 0);
    Vec2 point;
    // A table is a point, a number is a place on the grid, and without either the item flies to
    // the centre that the chain works out. The height offset from slot 7 counts in all three
    // cases.
    if (dest.isTable()) {
        point = {dest[1].toNumber(0), dest[2].toNumber(0) + yOffset};
    } else if (dest.isNumber()) {
        const Vec2 grid = BattleGrid::pos2grid(dest.toInt(1), false).value_or(Vec2{});
        point = BattleGrid::gridPosToScreenPos(grid);
        point.y += yOffset;
    } else {
        point = chains_.center_pos(f.id, yOffset);
    }
    const std::string effect = a.str(2, "");
    const double frames = a.num(3, second());
    const bool returns = a.isTrue(4);
    const double start = a.num(6, 0);
    const std::string particle = a.str(9, "");
    // With at most one share, the item flies to the point found above and runs the row's own
    // arrival callback. With more, that point is set aside and the targets' positions are used.
    if (c.attack_info["magic_play"].size() <= 1)
        return flight(f, a.delay(1), effect, frames, returns, a.at(5), start, {point}, particle);

    playSelfEffect(f);
    std::vector<engine::FiniteActionPtr> flights;
    const Value& kept = c.attack_info["magic_play"];
    for (int64_t i = 1; i <= kept.size(); ++i) {
        const BattleRole* t = fighter(kept[i]["target_id"].toInt(0));
        // Shares on the thrower's own side, and on fighters with no renderer, get no item.
        if (!t || !t->spine_renderer || t->obj_type == f.obj_type) continue;
        Vec2 at = t->spine_renderer->getPosition();
        at.y += yOffset;
        // In this case the arrival is "hurtOne" for each item, in place of the callback in slot 5.
        if (auto fl = finite(flight(f, a.delay(1), effect, frames, returns, Value("hurtOne"), start,
                                    {at}, particle)))
            flights.push_back(fl);
    }
    // The flights start together and sit between normalStart and normalFinish, so the finish waits
    // for the longest of them.
    std::vector<engine::FiniteActionPtr> steps{SkillAct::normalStart(f.self())};
    if (flights.empty()) {
        std::weak_ptr<BattleRole> weak = f.self();
        // With nobody to fly at, no arrival would run, so the set-aside results are applied by
        // this step. It is an action rather than a direct call so that it happens after
        // normalStart.
        steps.push_back(engine::CallFunc::create([this, weak] {
            if (auto g = weak.lock()) applySetAside(*g);
        }));
    } else {
        steps.push_back(engine::Spawn::create(std::move(flights)));
    }
    steps.push_back(SkillAct::normalFinish(f.self()));
    return engine::Sequence::create(std::move(steps));
}

// Sends one item through the targets in list order, where verbFlyItem sends a separate item to
// each. Slot 7 is a percentage of the target's height: 50 on a height of 120 aims 60 above its
// position.
ActionPtr Battle::verbMutiFlyItem(BattleRole& f, const Value& v) {
    const Args a{v};
    playSelfEffect(f);
    const double percent = a.num(7, 0);
    std::vector<Vec2> points;
    const Value& kept = chains_.chain(f.id).attack_info["magic_play"];
    for (int64_t i = 1; i <= kept.size(); ++i) {
        const BattleRole* t = fighter(kept[i]["target_id"].toInt(0));
        if (!t || !t->spine_renderer) continue;
        Vec2 at = t->spine_renderer->getPosition();
        at.y += t->height * percent / 100;
        points.push_back(at);
    }
    return flight(f, a.delay(1), a.str(2, ""), a.num(3, second()), a.isTrue(4), a.at(5),
                  a.num(6, 0), points, a.str(8, ""));
}

// ---- the fighter's own look

ActionPtr Battle::verbFadeOut(BattleRole& f, const Value& v) {
    const Args a{v};
    return f.spine_renderer
               ? SkillAct::fadeOut(f.self(), f.spine_renderer, a.delay(1), a.num(2, second()))
               : nullptr;
}

ActionPtr Battle::verbFadeIn(BattleRole& f, const Value& v) {
    const Args a{v};
    return f.spine_renderer
               ? SkillAct::fadeIn(f.self(), f.spine_renderer, a.delay(1), a.num(2, second()))
               : nullptr;
}

ActionPtr Battle::verbAttackScaleTo(BattleRole& f, const Value& v) {
    const Args a{v};
    // Without slot 3 the scale goes to the fighter's own, so such a row undoes an earlier scaling.
    return f.spine_renderer ? SkillAct::scaleTo(f.self(), f.spine_renderer, a.delay(1),
                                                a.num(2, second()), a.num(3, f.scale))
                            : nullptr;
}

ActionPtr Battle::verbJump(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value& p = a.at(4);
    // Without a point in slot 4 the fighter lands where it stands. The duration is in slot 3, not
    // in slot 2 as for the fades.
    const Vec2 point = p.isTable() ? Vec2{p[1].toNumber(0), p[2].toNumber(0)}
                                   : (f.spine_renderer ? f.spine_renderer->getPosition() : Vec2{});
    return SkillAct::jump(f.self(), a.delay(1), a.num(3, second()), point, a.num(2, 200),
                          static_cast<int>(a.num(5, 1)));
}

ActionPtr Battle::verbHide(BattleRole& f, const Value& v) {
    return SkillAct::hide(f.self(), Args{v}.delay(1));
}

ActionPtr Battle::verbShow(BattleRole& f, const Value& v) {
    return SkillAct::show(f.self(), Args{v}.delay(1));
}

ActionPtr Battle::verbEscape(BattleRole& f, const Value& v) {
    const Args a{v};
    // Home is looked up from the fighter's place number; grid_pos serves if that lookup fails.
    const Vec2 home =
        BattleGrid::pos2grid(f.pos, f.obj_type == BattleConf::TYPE_ROLE).value_or(f.grid_pos);
    // Both outcomes begin with the same run: from home column 10 with facing 1 it goes to column
    // 7. After that the fighter either leaves the screen or returns home.
    const Vec2 near{home.x - kEscapeNear * facingOf(f), home.y};
    const bool fled = escapes(chains_.chain(f.id).attack_info);
    const double farX =
        f.obj_type == BattleConf::TYPE_ROLE ? -kOffScreen : screenMaxGrid() + kOffScreen;
    // This local hides the function of the same name, which is why the default duration below is
    // written ::game::second().
    const Vec2 second = fled ? Vec2{farX, home.y} : home;
    return SkillAct::escape(f.self(), a.delay(1), a.num(2, ::game::second()), a.str(3, "run"),
                            BattleGrid::gridPosToScreenPos(near),
                            BattleGrid::gridPosToScreenPos(second), fled);
}

ActionPtr Battle::verbShakeScreen(BattleRole& f, const Value& v) {
    const Args a{v};
    return SkillAct::shakeScreen(f.self(), a.delay(1), static_cast<int64_t>(a.num(2, 0)));
}

ActionPtr Battle::verbShadow(BattleRole& f, const Value& v) {
    const Args a{v};
    if (!f.spine_renderer) return nullptr;
    const auto hideShadows = [](const common::SpineRendererPtr& r) {
        for (const auto& s : r->shadow_list)
            if (engine::isLive(s)) s->setVisible(false);
        r->shadow_data.reset();
    };
    // Clears what an earlier shadow may have left before the new one is prepared; the same cleanup
    // runs again when the action ends.
    hideShadows(f.spine_renderer);
    // The callbacks hold the renderer weakly, so a pending shadow does not keep a removed
    // fighter's renderer alive.
    std::weak_ptr<common::SpineRenderer> weak = f.spine_renderer;
    const int count = static_cast<int>(a.num(3, 4));
    const double step = a.num(4, 0.07);
    return SkillAct::shadow(
        f.self(), a.delay(1), a.num(2, second() / 2),
        [weak, count, step] {
            if (auto r = weak.lock())
                r->shadow_data = common::SpineRenderer::ShadowData{count, step};
        },
        [weak, hideShadows] {
            if (auto r = weak.lock()) hideShadows(r);
        });
}

// ---- black screens: no act of their own

engine::NodePtr Battle::placeParticle(const Value& id, const engine::NodePtr& layer, int z) {
    // A row without a numeric particle id simply gets no particle, and callers must accept the
    // null.
    if (!id.isNumber() || !layer) return nullptr;
    const Value settings = base::Config::get("MultiparticleParam")[id.toInt(0)];
    auto particle = common::MultiParticle::create(settings.isTable() ? settings : Value());
    const auto& g = common::GlobalConstants::getInstance();
    particle->setPosition({g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0});
    layer->addChild(particle, z);
    return particle;
}

bool Battle::isTargetOf(const BattleRole& attacker, int64_t id) const {
    const FighterChain* c = chains_.find(attacker.id);
    if (!c) return false;
    const Value& shares = c->attack_info["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i)
        if (shares[i]["target_id"].toInt(-1) == id) return true;
    return false;
}

ActionPtr Battle::verbBlackScreen(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value particle = a.at(3);
    const int64_t actor = f.id;
    return SkillAct::blackScreen(
        f.self(), a.delay(1), a.num(2, second() / 2),
        [this, actor, particle] {
            // The fighters are walked when the action reaches this step, so those who joined after
            // the verb was called are darkened as well.
            for (const auto& [id, g] : all_obj)
                if (id != actor) g->setBlack(true);
            if (battle_scene) {
                placeParticle(particle, battle_scene->effect_layer2, BATTLE_VIEW_FINISH_LAYER_TAG);
                battle_scene->setBlack(true);
            }
        },
        [this] {
            for (const auto& [id, g] : all_obj)
                g->setBlack(false);
            if (battle_scene) battle_scene->setBlack(false);
        });
}

ActionPtr Battle::verbBlackScreen2(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value particle = a.at(3);
    std::weak_ptr<BattleRole> weak = f.self();
    return SkillAct::blackScreen(
        f.self(), a.delay(1), a.num(2, second() / 2),
        [this, weak, particle] {
            // If the actor is gone by now, nothing is darkened, since the targets are found
            // through its chain.
            auto actor = weak.lock();
            if (!actor) return;
            for (const auto& [id, g] : all_obj) {
                if (id == actor->id) continue;
                // Targets and bystanders get different shades, so this check must run for every
                // fighter but the actor.
                if (isTargetOf(*actor, id))
                    g->setBlack(true);
                else
                    g->setBlack2(true);
            }
            if (battle_scene) {
                if (auto p = placeParticle(particle, battle_scene->role_layer, -1))
                    black_particle = p;
                battle_scene->setBlack2(true);
                // Tells cancleBlackScreen which of the two scene shades it has to lift.
                black2_on_ = true;
            }
        },
        [this] { cancleBlackScreen(); });
}

// Lifts both shades from all fighters, whichever verb set them, so it needs no record of who was
// darkened.
void Battle::cancleBlackScreen() {
    for (const auto& [id, g] : all_obj) {
        g->setBlack(false);
        g->setBlack2(false);
    }
    if (black_particle) {
        std::weak_ptr<engine::Node> weak = black_particle;
        const double wait = config::BattleTables::testConfNumber("black_screen_deley");
        // The particle outlasts the shade by the configured time; a setting of 0 or less gives
        // 0.2. The weak pointer and the live check cover a particle that its layer has dropped in
        // the meantime.
        delayOnScreen(wait > 0 ? wait : 0.2, [weak] {
            if (auto p = weak.lock(); p && engine::isLive(p)) p->removeFromParent();
        });
        // Released at once, so a new black screen can store its own particle while the old one
        // still waits for removal.
        black_particle.reset();
    }
    if (!battle_scene) return;
    if (black2_on_) {
        battle_scene->setBlack2(false);
        black2_on_ = false;
    } else {
        battle_scene->setBlack(false);
    }
}

// ---- effects

void Battle::playUserEffect(BattleRole& f, std::optional<double> delay, bool release, double x,
                            double heightPercent, SkillAct::EffectList fx, bool attachGiven) {
    if (!f.spine_renderer) return;
    if (!attachGiven) fx.attach = true;  // the renderer is the fighter's own
    // This one effect is shown with a fixed facing, whichever side the fighter is on.
    const double facing =
        (fx.up == "E62626" || fx.down == "E62626") ? BattleConf::TYPE_ROLE : facingOf(f);
    // The height is a percentage of role_height: 50 on a height of 160 places the effect at 80.
    SkillAct::effectUser(f.self(), delay, f.spine_renderer, fx, facing, release,
                         f.spine_renderer->role_height * heightPercent / 100, x);
}

ActionPtr Battle::verbEffectUser(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value& pair = a.at(5);
    // The effect starts during this call, so there is no action left for the chain to run and the
    // verb returns nullptr. The x offset is used as given, while verbAnimeUser multiplies it by
    // the facing.
    playUserEffect(f, a.delay(1), a.isTrue(2, true), a.num(3, 0), a.num(4, 50),
                   effectPair(pair, "E43052", ""), pair.isTable() && !pair[3].isNil());
    return nullptr;
}

ActionPtr Battle::verbAnimeUser(BattleRole& f, const Value& v) {
    const Args a{v};
    const Value& pair = a.at(2);
    playUserEffect(f, a.delay(1), true, a.num(3, 0) * facingOf(f), a.num(4, 0),
                   effectPair(pair, "", ""), pair.isTable() && !pair[3].isNil());
    return nullptr;
}

ActionPtr Battle::animeUserOne(BattleRole& f, const Value& v, bool upper) {
    const Args a{v};
    SkillAct::EffectList fx;
    (upper ? fx.up : fx.down) = a.str(2, "");
    playUserEffect(f, a.delay(1), true, a.num(3, 0) * facingOf(f), a.num(4, 0), fx, false);
    return nullptr;
}

ActionPtr Battle::verbAnimeUserUp(BattleRole& f, const Value& v) {
    return animeUserOne(f, v, true);
}

ActionPtr Battle::verbAnimeUserDown(BattleRole& f, const Value& v) {
    return animeUserOne(f, v, false);
}

ActionPtr Battle::verbEffectArea(BattleRole& f, const Value& v) {
    const Args a{v};
    const FighterChain* c = chains_.find(f.id);
    const auto& g = common::GlobalConstants::getInstance();
    // Range type 1 centres the effect on the screen; other values, or a fighter without a chain,
    // use the centre that the chains supply. The offset below is added either way.
    Vec2 point = c && c->skill_data["anime_range_type"].toInt(0) == 1
                     ? Vec2{g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0}
                     : chains_.center_pos(f.id);
    point.y += a.num(3, 0);
    SkillAct::effectArea(f.self(), effectPair(a.at(1), "E44002", ""), facingOf(f), true, point,
                         hook(f, a.at(5)));
    return nullptr;
}

// ---- hit hooks

ActionPtr Battle::verbHurt(BattleRole& f, const Value& v) {
    const Args a{v};
    // Rows may mark the last hit with the number kTrue or with a plain true, and both are
    // accepted.
    const bool lastHit = a.isTrue(2) || (v[2].isBool() && v[2].toBool());
    hurt(f, static_cast<int64_t>(a.num(1, 1)), lastHit);
    return nullptr;
}

ActionPtr Battle::verbHurtOne(BattleRole& f, const Value& v) {
    hurtOne(f, static_cast<int64_t>(Args{v}.num(1, 1)));
    return nullptr;
}

// ---- what the chains ask of the screen

bool Battle::inAct(int64_t id) const {
    // An unknown fighter, or one without a renderer, counts as not acting.
    const BattleRole* f = fighter(id);
    return f && f->spine_renderer && f->spine_renderer->in_act;
}

void Battle::stand(int64_t id) {
    BattleRole* f = fighter(id);
    if (!f || !f->spine_renderer) return;
    SkillAct::setAnimation(f->spine_renderer, f->spine_renderer->stand, true);
    // The drawing order is reset together with the animation, so a fighter raised during its act
    // falls back into line.
    f->resetZOrder();
}

void Battle::showSkillName(int64_t id, const Value& skill, std::function<void()> then) {
    BattleRole* f = fighter(id);
    if (!battle_scene || !f || !f->root()) {
        // The continuation must run even when no banner can be shown, or whatever waits for it
        // would stall. It must not be empty, since it is called here without a test.
        then();
        return;
    }
    BattleView::BannerAnchor anchor{f->spine_renderer->getPosition(),
                                    f->spine_renderer->role_height};
    battle_scene->showSkillName(skill, anchor, std::move(then));
}

void Battle::effectUser(int64_t id, const Value& skill) {
    BattleRole* f = fighter(id);
    if (!f) return;
    SkillAct::EffectList fx;
    fx.up = skill["anime_user_up"].isText() ? skill["anime_user_up"].toText() : std::string();
    fx.down = skill["anime_user_down"].isText() ? skill["anime_user_down"].toText() : std::string();
    // Plays the skill's own effects at once, without a row. As no attach flag is given,
    // playUserEffect attaches them to the fighter.
    playUserEffect(*f, std::nullopt, true, 0, skill["user_effect_hight"].toNumber(0), fx, false);
}

}  // namespace game
