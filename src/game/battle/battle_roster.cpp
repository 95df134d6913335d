// The fighter roster and the readiness counter of the battle player: fighters entering or
// reviving and skeleton loads in progress each hold playback back until they are done.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/global_constants.h"
#include "common/spine_pool.h"
#include "engine/core/log.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_view.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPreloadSettleSeconds = 0.2;
constexpr int64_t kMaxResNum = 60;
constexpr double kResBudget = 0.7;
// A counted wait that nothing ends (a load that never reports, a fighter whose entrance never
// finishes) must not stall a battle for good.
constexpr double kReadyWaitLimitSeconds = 10;
constexpr const char* kReadyWaitTimer = "battle_ready_wait_timer";

}  // namespace

BattleRole* Battle::fighter(int64_t id) const {
    auto it = all_obj.find(id);
    return it == all_obj.end() ? nullptr : it->second.get();
}

void Battle::changeReadyWait(int64_t delta) {
    ready_wait = std::max<int64_t>(0, ready_wait + delta);
    auto& tickets = services::GlobalTimeTicket::getInstance();
    if (ready_wait == 0) {
        tickets.remove(kReadyWaitTimer);
        return;
    }
    if (delta <= 0) return;
    // Every new wait restarts the limit, so only a wait with no progress at all trips it.
    tickets.remove(kReadyWaitTimer);
    tickets.add(
        [this] {
            if (ready_wait <= 0 || !is_start) return;
            engine::logError("battle: %lld readiness waits never ended, playback goes on",
                             static_cast<long long>(ready_wait));
            ready_wait = 0;
            for (auto& [id, f] : all_obj)
                f->isAddReadWaitState = false;
            if (rounds_.playing <= 0 && rounds_.queued()) rounds_.round();
        },
        kReadyWaitLimitSeconds, 1, kReadyWaitTimer);
}

void Battle::createBattleRole(const Value& fighters) {
    int64_t refused = 0;
    for (int64_t i = 1; i <= fighters.size(); ++i)
        refused += addRole(fighters[i], i) ? 0 : 1;
    if (refused > 0)
        engine::logWarning("battle: the field is full, %lld fighters not placed",
                           static_cast<long long>(refused));
    if (const auto v = battle_view()) v->checkCureIconShow();
}

bool Battle::addRole(const Value& record, int64_t) {
    if (!record.isTable()) return true;
    const int64_t id = record["id"].toInt(0);
    if (BattleRole* existing = fighter(id)) {
        if (!existing->is_die || existing->group != record["group"].toInt(0)) return true;
        existing->setGridPos(record);
        changeReadyWait(1);
        existing->isAddReadWaitState = true;
        existing->relive();
        if (existing->group == group) keepInFormation(*existing);
    } else {
        int64_t living = 0;
        for (const auto& [known, f] : all_obj)
            living += f->is_die ? 0 : 1;
        if (living >= BattleConf::MAX_FIGHTERS) return false;
        dropLongFallen();
        changeReadyWait(1);
        if (isOwnFighter(id)) record.set("is_main_role", true);
        BattleRolePtr made = BattleRole::New(record);
        made->isAddReadWaitState = true;
        // Who enters the own side in the fight's first round stands on its formation.
        if (made->group == group && rounds_.round_num <= 1) keepInFormation(*made);
        all_obj[id] = std::move(made);
    }
    if (isOwnFighter(id)) {
        BattleRole* own = fighter(id);
        own->anger = record["anger"].toInt(0);
        lingli = own->anger;
        if (const auto v = battle_view()) v->setLingli(Value(lingli));
    }
    return true;
}

void Battle::keepInFormation(const BattleRole& f) {
    if (formation_.contains(f.id)) return;
    // The field's places bound a formation; a side that keeps coming back past them is fought
    // by summons, and those count against the own side's bound of fallen.
    if (static_cast<int64_t>(formation_.size()) >= BattleConf::MAX_FIGHTERS) {
        engine::logWarning("battle: the own formation holds %lld fighters, %lld is not kept",
                           static_cast<long long>(formation_.size()), static_cast<long long>(f.id));
        return;
    }
    formation_.insert(f.id);
}

bool Battle::canLeave(const BattleRole& f) const {
    // The own formation stays whole, so any of it may revive; every other fallen fighter, of
    // either side, may leave.
    if (!f.is_die || f.will_relive || f.isAddReadWaitState || f.in_yuanhu ||
        formation_.contains(f.id) || isOwnFighter(f.id))
        return false;
    const FighterChain* own = chains_.find(f.id);
    return !own || (!own->play_order_index && own->wait_act <= 0 && !own->wait_act_finish);
}

void Battle::dropLongFallen() {
    // A fight of waves brings the other side new fighters every round, and summons with new ids
    // do the same on either side. Each side's fallen count against its own bound, the formation
    // against none: the other side's waves never make room out of the own side's fallen.
    std::vector<BattleRole*> own, other;
    for (const auto& [id, f] : all_obj)
        if (f->is_die && !formation_.contains(id))
            (f->group == group ? own : other).push_back(f.get());
    const auto excessOf = [](const std::vector<BattleRole*>& fallen, int64_t bound) {
        return std::max<int64_t>(0, static_cast<int64_t>(fallen.size()) - bound);
    };
    const int64_t ownExcess = excessOf(own, BattleConf::MAX_OWN_FALLEN);
    const int64_t otherExcess = excessOf(other, BattleConf::MAX_FALLEN);
    if (ownExcess == 0 && otherExcess == 0) return;
    // A running play, or one of the round still to come (a summon lands mid-round), may still
    // revive one of its targets.
    std::set<int64_t> targets;
    const auto targetsOf = [&targets](const Value& play) {
        const Value& shares = play["magic_play"];
        for (int64_t i = 1; i <= shares.size(); ++i)
            targets.insert(shares[i]["target_id"].toInt(0));
    };
    for (const auto& [id, f] : all_obj) {
        const FighterChain* c = chains_.find(id);
        if (c && c->play_order_index) targetsOf(c->attack_info);
    }
    for (const Value& play : rounds_.round_data)
        targetsOf(play);
    for (const Value& play : rounds_.round_data_tmp)
        targetsOf(play);
    std::vector<int64_t> leaving;
    const auto oldestLeave = [&](std::vector<BattleRole*>& fallen, int64_t excess) {
        std::sort(fallen.begin(), fallen.end(),
                  [](const BattleRole* a, const BattleRole* b) { return a->fell < b->fell; });
        for (const BattleRole* f : fallen) {
            if (excess == 0) break;
            if (!canLeave(*f) || targets.contains(f->id)) continue;
            leaving.push_back(f->id);
            --excess;
        }
    };
    oldestLeave(own, ownExcess);
    oldestLeave(other, otherExcess);
    for (const int64_t id : leaving) {
        chains_.forget(id);
        all_obj.at(id)->leaveScreen();
        all_obj.erase(id);
    }
}

void Battle::addRoleList(const Value& fighters, BattleRole*) {
    if (!fighters.isTable() || fighters.size() == 0) return;
    // Only the last record of an id counts.
    std::map<int64_t, int64_t> last;
    for (int64_t i = 1; i <= fighters.size(); ++i) {
        fighters[i].set("special_born", true);
        last[fighters[i]["id"].toInt(0)] = i;
    }
    int64_t refused = 0;
    for (int64_t i = 1; i <= fighters.size(); ++i) {
        if (last[fighters[i]["id"].toInt(0)] == i && !addRole(fighters[i], i)) ++refused;
    }
    if (refused > 0)
        engine::logWarning("battle: the field is full, %lld summoned fighters not placed",
                           static_cast<long long>(refused));
    if (const auto v = battle_view()) v->checkCureIconShow();
}

void Battle::roleReady(BattleRole& f) {
    // Each fighter takes away only the one wait it added: a fighter with an entrance reports
    // twice (its first frame and the end of its fade-in), and a second report must not end a
    // wait that belongs to someone else.
    if (ready_wait <= 0 || !f.isAddReadWaitState) return;
    if (!all_obj.contains(f.id)) all_obj[f.id] = f.self();
    // A fighter that fell once and is ready standing was brought back by a play.
    if (f.group == group && f.fell != 0 && !f.is_die) keepInFormation(f);
    services::GlobalEvent::getInstance().Fire(EventId::BATTLE_ADD_ROLE, {Value(f.id)});
    f.isAddReadWaitState = false;
    changeReadyWait(-1);
    if (ready_wait == 0 && rounds_.playing <= 0) {
        clearUnuseSpine();
        rounds_.round();
    }
    for (const Value& share : rounds_.takeDelayedEntrance(f.id)) {
        if (BattleRole* target = fighter(f.id)) playMagic(*target, share, 1, true);
    }
}

int64_t Battle::roleCount() const {
    int64_t n = 0;
    for (const auto& [id, f] : all_obj)
        n += f->group != group ? 1 : 0;
    return n;
}

void Battle::setRes(const std::string& file) {
    res_list.insert(file);
}

bool Battle::resLoadStart(const std::string& file) {
    if (res_list.contains(file)) return false;
    res_list.insert(file);
    ++res_num;
    changeReadyWait(1);
    return true;
}

void Battle::resLoadFinish() {
    changeReadyWait(-1);
    if (ready_wait == 0 && rounds_.playing <= 0 && rounds_.queued()) rounds_.round();
}

void Battle::resPreload(const std::string& file, const std::string& image) {
    auto& pool = common::SpinePool::getInstance();
    const auto startQueued = [this] {
        if (res_load_order.empty()) return;
        const auto next = res_load_order.front();
        res_load_order.pop_front();
        resPreload(next.first, next.second);
    };
    if (pool.liveCount(file)) {
        res_list.insert(file);
        if (in_load) return;
        if (!res_load_order.empty()) {
            startQueued();
            return;
        }
    }
    if (in_load) {
        res_load_order.emplace_back(file, image);
        return;
    }
    in_load = true;
    if (!SkillAct::isRgba8888(file)) setSimpleColor();
    res_list.insert(file);
    ++res_num;
    changeReadyWait(1);
    common::textureAddImageAsync(image,
                                 [this, startQueued, serial = battleSerial_](engine::TexturePtr) {
                                     setDefaultlColor();
                                     // A load that ends after its battle holds no wait of the next
                                     // one, nor its preloader.
                                     if (serial != battleSerial_) return;
                                     services::GlobalTimeTicket::getInstance().add(
                                         [this, startQueued, serial] {
                                             if (serial != battleSerial_) return;
                                             resLoadFinish();
                                             in_load = false;
                                             startQueued();
                                         },
                                         kPreloadSettleSeconds, 1);
                                 });
}

void Battle::calcResNum() {
    if (!common::GlobalConstants::getInstance().IS_IOS_PLATFORM || rounds_.round_num <= 1) return;
    const auto& list = common::SpinePool::getInstance().spineList();
    if (static_cast<double>(list.size()) > kResBudget * kMaxResNum) clearUnuseSpine();
}

void Battle::setSimpleColor() {
    engine::TextureCache::getInstance().setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
}

void Battle::setDefaultlColor() {
    engine::TextureCache::getInstance().setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}

void Battle::clearUnuseSpine() {
    common::SpinePool::getInstance().clearUnuseSpineTextures();
}

void Battle::loadFinish() {
    BattleCtrl::getInstance().loadFinish();
}

void Battle::resumePlayback() {
    if (is_start && ready_wait == 0 && rounds_.playing <= 0 && rounds_.queued()) rounds_.round();
}

}  // namespace game
