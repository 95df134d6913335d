/*
 * Plays a fighter's attack as a chain of steps. initOrder() loads the skill, aims at a target and
 * picks the step list; playOrder() then takes one step off the list and runs it. actStart() and
 * actFinish() count the acts in progress, and the finish that brings the count to zero calls
 * playOrder() again, with a timer standing in for a finish that does not come. When the steps run
 * out, the chain ends and the host is asked for the next play. State is kept per fighter id, while
 * play_order_cut stops all chains at once.
 */
#include "game/battle/action_chain.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/battle_tables.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/battle/battle_grid.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;
using engine::Vec2;

namespace {

// The first two failed starts each wait 0.5 s and the third goes ahead regardless, so a play is
// held up for about a second at most.
constexpr int kChainStartTries = 3;
constexpr double kChainRetrySeconds = 0.5;
constexpr double kActTimeoutSeconds = 5;
constexpr int64_t kGuardMagic = 100;  // a magic entry that marks a protector's share

// Side 0 counts as positive, so the result is never 0 and two sides can be compared directly.
int64_t sign(int64_t side) {
    return side < 0 ? -1 : 1;
}

bool isAreaSkill(int64_t cond) {
    return cond == 6 || cond == 7 || cond == 20;
}

// The search goes on behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again and cannot loop forever.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// The timers call back through a plain this pointer, so none may be left running once the object
// is gone.
ActionChain::~ActionChain() {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    for (const auto& [id, chain] : chains_)
        tickets.remove(timeoutName(id));
}

std::string ActionChain::timeoutName(int64_t id) {
    // One name per fighter, so stopping one fighter's timer leaves the others running.
    return "attackerActTimeout" + std::to_string(id);
}

const FighterChain* ActionChain::find(int64_t id) const {
    auto it = chains_.find(id);
    return it == chains_.end() ? nullptr : &it->second;
}

FighterChain* ActionChain::findMutable(int64_t id) {
    auto it = chains_.find(id);
    return it == chains_.end() ? nullptr : &it->second;
}

void ActionChain::stopTimeout(int64_t id) {
    services::GlobalTimeTicket::getInstance().remove(timeoutName(id));
}

// The timer goes first; otherwise it could fire for a chain that is no longer held.
void ActionChain::forget(int64_t id) {
    services::GlobalTimeTicket::getInstance().remove(timeoutName(id));
    chains_.erase(id);
}

void ActionChain::reset() {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    for (const auto& [id, chain] : chains_)
        tickets.remove(timeoutName(id));
    chains_.clear();
    // The cut has to be lifted here, since playOrder() does nothing while it is set.
    play_order_cut = false;
}

void ActionChain::initOrder(int64_t id, const Value& play) {
    FighterChain& c = chain(id);
    // Waits while the fighter has no node or is still in an act, but only if there is a screen.
    // After the last try the play goes on even without a node; playOrder() then ends the chain at
    // once, so the battle moves on.
    if ((!host_.root(id) || host_.inAct(id)) && host_.hasScreen()) {
        if (++c.error_time < kChainStartTries) {
            host_.delayOnScreen(kChainRetrySeconds, [this, id, play] { initOrder(id, play); });
            return;
        }
    }
    c.error_time = 0;
    host_.chainStarted(id);
    c.is_round = false;
    c.attack_info = play;

    const Value row = base::Config::get("Skill")[play["skill_id"].toInt(0)];
    c.skill_data = row.isTable() ? row : Value::table();
    // The fighter's own cell is the default aim, and the name starts empty, because
    // calcTargetPos() returns early without setting them when the play has no shares.
    c.target_pos = host_.gridPos(id);
    c.target_pos_base = c.target_pos;
    c.target_name.clear();
    calcTargetPos(id);
    host_.clearHurtFlags();

    // A skill without a row plays one of the two plain orders.
    const Value& chainId = c.skill_data["act_list_bid"];
    const int64_t order = chainId.isNil() ? 1 + std::rand() % 2 : chainId.toInt(0);
    c.play_order_index = order;
    // Order 0 means no steps: play_order becomes nil, and playOrder() applies the outcome at once
    // and ends the chain.
    c.play_order = order == 0 ? Value() : config::BattleTables::playOrderChain(order);
    if (order != 0 && !c.play_order.isTable()) {
        // A play order the design data lacks still lands its outcome, at once, as a play
        // without a chain does.
        engine::logError("battle: no play order %lld, play of %lld applied at once",
                         static_cast<long long>(order), static_cast<long long>(id));
        c.play_order_index = 0;
    }

    if (host_.isMonRes(id) && (order == 10200 || order == 16300)) {
        c.special_hit_num = 3;
        c.special_dmg_cd = order == 10200 ? 0.1 : 0.4;
    } else {
        // Cleared for other plays, so that the three-hit setting of an earlier skill does not
        // carry over.
        c.special_hit_num.reset();
        c.special_dmg_cd.reset();
    }

    // A skill may hold the screen for its whole play (a long black screen, say).
    if (const Value& gray = c.skill_data["is_gray"]; gray.isTable() && gray[1].isText()) {
        const std::string verb = gray[1].toText();
        if (host_.isVerbOperation(verb)) {
            engine::ActionPtr action = host_.callVerb(verb, id, Value::array({0, 999, gray[2]}));
            if (engine::Node* node = host_.root(id); node && action) node->runAction(action);
        }
    }

    if (host_.isOwnFighter(id)) {
        if (const Value& notice = play["notice"]; notice.isText() && !notice.textRef().empty())
            common::message(notice.toText());
        host_.changeCareerSkills(play);
    }
    if (const Value& talk = play["talk"]; talk.isText() && !talk.textRef().empty()) {
        std::string text = talk.toText();
        replaceAll(text, "#name#", c.target_name);
        host_.showTalk(id, common::WordCensor::relapceFaceIconTag(text).second);
    }

    // For type 2 the chain starts from the callback of the skill name display; otherwise it starts
    // right away.
    if (c.skill_data["type"].toInt(0) == 2)
        host_.showSkillName(id, c.skill_data, [this, id] { continueOrder(id); });
    else
        continueOrder(id);
}

void ActionChain::continueOrder(int64_t id) {
    const FighterChain& c = chain(id);
    if (c.skill_data["anime_user_up"].truthy() || c.skill_data["anime_user_down"].truthy())
        host_.effectUser(id, c.skill_data);
    playOrder(id);
}

void ActionChain::calcTargetPos(int64_t id) {
    FighterChain& c = chain(id);
    if (isAreaSkill(c.skill_data["target_enemy_cond"].toInt(0))) {
        c.target_pos = center_pos(id, 0, true);
        c.target_pos_base = c.target_pos;
        return;
    }
    const Value& shares = c.attack_info["magic_play"];
    if (!shares.isTable() || shares.size() == 0) return;

    const int64_t own = sign(host_.side(id));
    // Looks for the first share that hits an enemy, has no source and carries no guard entry. With
    // ally 3, guarded enemy 7 and enemy 8 the aim is 8. If no share fits, main keeps the last
    // target looked at, so a play on allies 3 and 4 aims at 4.
    int64_t main = 0;
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const Value& share = shares[i];
        main = share["target_id"].toInt(0);
        if (!host_.hasFighter(main) || sign(host_.side(main)) == own) continue;
        if (share["source_id"].toInt(0) != 0) continue;
        bool guard = false;
        const Value& list = share["magic_list"];
        for (int64_t k = 1; k <= list.size(); ++k)
            guard = guard || list[k]["magic_bid"].toInt(0) == kGuardMagic;
        if (!guard) break;
    }
    if (!host_.hasFighter(main)) {
        c.target_pos = host_.gridPos(id);
        c.target_pos_base = c.target_pos;
        return;
    }
    // Shifts the aim by a quarter of the target's width, in grid units, to either side of its
    // centre. For a width of 80 and a grid size of 20 the shift is 1: on a positive side
    // target_pos is x + 1 and target_pos_base x - 1, on a negative side the reverse.
    const Vec2 at = host_.gridPos(main);
    const double quarter =
        sign(host_.side(main)) * host_.size(main).width / 4 / BattleGrid::gridSizeX();
    c.target_pos = {at.x + quarter, at.y};
    c.target_pos_base = {at.x - quarter, at.y};
    c.target_name = host_.name(main);
}

Vec2 ActionChain::center_pos(int64_t id, double heightPercent, bool grid) {
    const FighterChain& c = chain(id);
    const int64_t own = sign(host_.side(id));
    // Each target once, with its summed change.
    std::map<int64_t, int64_t> change;
    // Keeps the targets in order of first appearance, while the map only sums their changes.
    std::vector<int64_t> order;
    const Value& shares = c.attack_info["magic_play"];
    for (int64_t i = 1; i <= shares.size(); ++i) {
        const int64_t target = shares[i]["target_id"].toInt(0);
        if (!host_.hasFighter(target)) continue;
        if (!change.contains(target)) order.push_back(target);
        int64_t& sum = change[target];
        const Value& list = shares[i]["magic_list"];
        for (int64_t k = 1; k <= list.size(); ++k)
            sum += list[k]["change_hp"].toInt(0);
    }
    std::vector<int64_t> struck, enemies, friends;
    for (int64_t target : order) {
        const bool enemy = sign(host_.side(target)) != own;
        (enemy ? enemies : friends).push_back(target);
        if (change[target] > 0 || (change[target] < 0 && enemy)) struck.push_back(target);
    }
    // Enemies are averaged whenever there are any. Without them, a grid position uses all friends,
    // while a screen position uses the friends with a positive change if there are some. Healing
    // two allies by 50 with a third unchanged gives the middle of two on screen and of three on
    // the grid.
    const std::vector<int64_t>& chosen = (struck.empty() || grid)
                                             ? (enemies.empty() ? friends : enemies)
                                             : (enemies.empty() ? struck : enemies);
    Vec2 mean = host_.gridPos(id);
    if (!chosen.empty()) {
        Vec2 sum;
        for (int64_t target : chosen) {
            const Vec2 p = host_.gridPos(target);
            sum.x += p.x;
            // Raises the point by a share of the target's height: height 120 at 50 percent with a
            // grid size of 20 adds 3 grid units.
            sum.y +=
                p.y + host_.size(target).height * heightPercent / 100 / BattleGrid::gridSizeY();
        }
        mean = {sum.x / static_cast<double>(chosen.size()),
                sum.y / static_cast<double>(chosen.size())};
    }
    return grid ? mean : BattleGrid::gridPosToScreenPos(mean);
}

void ActionChain::playOrder(int64_t id) {
    FighterChain& c = chain(id);
    if (common::GlobalConstants::getInstance().IS_TEST_SERVER && host_.isDead(id)) {
        common::message(std::string("死了还要打人"));
        engine::logError("battle: fighter %lld acts while dead", static_cast<long long>(id));
        return;
    }
    // An empty index marks a chain that is already over, which is different from index 0, a play
    // without steps.
    if (play_order_cut || !c.play_order_index) return;

    engine::Node* node = host_.root(id);
    if (!c.play_order.isTable() || c.play_order.size() == 0 || !node) {
        // The chain is over: acts the fighter plays later (a protector sent home) must not
        // end it a second time and start the next play while another one runs.
        const bool noChain = *c.play_order_index == 0;
        c.play_order_index.reset();
        if (noChain) host_.hurtAtOnce(id);
        host_.chainEnded();
        if (!host_.isDead(id)) host_.stand(id);
        if (!c.is_round) host_.nextPlay();
        return;
    }
    // Taken off the list before it runs, so that if the step finishes at once and actFinish()
    // comes back here, it finds the following step.
    const Value step = c.play_order.remove(1);
    if (engine::ActionPtr action = singleAct(step, id)) node->runAction(action);
}

// A table step is a group and goes to mutiAct(), which calls back here for each member, so groups
// may be nested. The result may be null, and callers check for that before running it.
engine::ActionPtr ActionChain::singleAct(const Value& step, int64_t id) {
    if (step.isTable()) return mutiAct(step, id);
    const int64_t rowId = step.toInt(0);
    const Value row = config::BattleTables::playOrderRow(rowId);
    if (!row.isTable() || !row[1].isText()) return nullptr;
    const std::string verb = row[1].toText();
    if (!host_.hasVerb(verb)) return nullptr;
    if (!host_.isVerbOperation(verb)) {
        engine::logError("动作错误, 动作bid:%lld", static_cast<long long>(rowId));
        return nullptr;
    }
    return host_.callVerb(verb, id, config::BattleTables::playRowArguments(row));
}

engine::ActionPtr ActionChain::mutiAct(const Value& ids, int64_t id) {
    std::vector<engine::FiniteActionPtr> members;
    for (int64_t i = 1; i <= ids.size(); ++i) {
        engine::ActionPtr action = singleAct(ids[i], id);
        // Spawn runs its members side by side and takes only finite actions; null results and
        // other kinds are left out.
        if (auto finite = std::dynamic_pointer_cast<engine::FiniteTimeAction>(action))
            members.push_back(std::move(finite));
    }
    if (members.empty()) return nullptr;
    return engine::Spawn::create(std::move(members));
}

void ActionChain::callfun(int64_t id, const Value& callback) {
    if (callback.isTable()) {
        if (!callback[1].isText()) return;
        // Each argument keeps its place: appending would let an absent one shift the rest.
        Value args = Value::table();
        // For {verb, 5, nil, 7} the verb gets 5 at place 1, nothing at 2 and 7 at 3.
        for (int64_t i = 2; i <= 4; ++i)
            args.set(i - 1, callback[i]);
        host_.callVerb(callback[1].toText(), id, args);
    } else if (callback.isText()) {
        host_.callVerb(callback.toText(), id, Value::table());
    } else if (callback.isNumber()) {
        engine::ActionPtr action = singleAct(callback, id);
        if (engine::Node* node = host_.root(id); node && action) node->runAction(action);
    }
}

void ActionChain::actStart(int64_t id) {
    ++chain(id).wait_act;
    // Once the battle has its result, the act is still counted but gets no timeout.
    if (host_.hasResult()) return;
    services::GlobalTimeTicket::getInstance().add([this, id] { actTimeout(id); },
                                                  kActTimeoutSeconds, 1, timeoutName(id));
}

void ActionChain::actFinish(int64_t id) {
    FighterChain& c = chain(id);
    // A finish that arrives after the count was settled, for instance by the timeout, is ignored
    // and cannot skip a step.
    if (c.wait_act <= 0) return;
    --c.wait_act;
    // A pending death ends all open acts together: with 3 open, the count goes to 2 and then to 0,
    // dieNow() runs, and the chain goes on. Without the flag it would stay at 2 and wait.
    if (c.wait_act_finish) {
        c.wait_act_finish = false;
        c.wait_act = 0;
        host_.dieNow(id);
    }
    if (c.wait_act == 0) {
        // Removed before playOrder(), because the next step may start an act and set a timer under
        // the same name.
        services::GlobalTimeTicket::getInstance().remove(timeoutName(id));
        playOrder(id);
    }
}

void ActionChain::actTimeout(int64_t id) {
    engine::logWarning("acttiimeout%lld", static_cast<long long>(id));
    // Treats however many acts are open as a single one, so that this one finish brings the count
    // to zero and the chain moves on.
    chain(id).wait_act = 1;
    actFinish(id);
}

}  // namespace game
