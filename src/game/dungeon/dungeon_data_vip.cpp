// The single dungeons of the VIP and fly-up series: the server's daily records, the one-key
// sweep queue and the counts and sweep states derived from them.
#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "config/dungeon_tables.h"
#include "config/vip_single_tables.h"
#include "game/dungeon/dungeon_data.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;

namespace {

// Sweeping a dungeon not entered today takes role level 63 in the VIP series and 103 in the fly-up
// series. VIP level 6 or a diamond VIP stands in for that role level, but not for the dungeon's
// own level_low.
constexpr int64_t kGateRoleLev = 63;
constexpr int64_t kGateFlyRoleLev = 103;
constexpr int64_t kGateVipLev = 6;

bool flyUp(SingleSeries series) {
    return series == SingleSeries::FlyUp;
}

bool vipOrDiamond() {
    const Value role = common::GameData::getInstance().getRoleVo();
    return VipModel::getInstance().getVipLev() >= kGateVipLev || role["vip_diamond"].toInt(0) > 0;
}

// The fly-up level a fly-up dungeon needs; 1 when its row names none.
int64_t neededFlyLev(int64_t bid) {
    // Only the first extra condition of the row is looked at.
    const Value val = config::dungeonRow(bid)["extra_condition"][1]["val"];
    return val.isNumber() ? val.toInt() : 1;
}

// singleQueue returns a reference, so the case without a queue needs an empty list that outlives
// the call.
const std::vector<int64_t> kEmptyQueue;

}  // namespace

void VipTimesVo::merge(const Value& record) {
    const auto take = [&record](const char* name, std::optional<int64_t>& into) {
        // Negative numbers are skipped like missing fields: a -1 leaves the earlier value
        // standing, while a 0 is stored.
        if (const Value v = record[name]; v.isNumber() && v.toInt() >= 0) into = v.toInt();
    };
    take("enter_count", enter_count);
    take("buy_count", buy_count);
    take("time", time);
    take("is_finish", is_finish);
    take("vip_diamond_cnt", vip_diamond_cnt);
}

std::vector<int64_t> DungeonData::singleList(SingleSeries series) {
    return flyUp(series) ? config::flyUpSingleBids() : config::vipSingleBids();
}

const VipTimesVo* DungeonData::singleTimes(SingleSeries series, int64_t bid) const {
    // The returned pointer leads into the map. Adding records for other bids does not move it, and
    // a later merge for the same bid shows through it.
    const auto& records = single(series).timeD;
    const auto it = records.find(bid);
    return it == records.end() ? nullptr : &it->second;
}

void DungeonData::mergeSingleTimes(SingleSeries series, const Value& record) {
    // Checked before the map is touched, because the lookup by bid below creates a record when
    // there is none.
    if (!record["bid"].isNumber()) return;
    const int64_t bid = record["bid"].toInt();
    VipTimesVo& vo = single(series).timeD[bid];
    vo.bid = bid;
    vo.merge(record);
}

int64_t DungeonData::singleBuyCount(SingleSeries series) {
    std::optional<int64_t>& cap = single(series).vipTotalCount;
    // The cap is read from the config on first use and then kept for each series separately.
    if (!cap) cap = config::singleResetCount(flyUp(series));
    return *cap;
}

void DungeonData::setSingleSweepTime(SingleSeries series, int64_t bid, int64_t time) {
    const auto it = single(series).timeD.find(bid);
    // A sweep start for a dungeon without a record is ignored; only mergeSingleTimes creates
    // records.
    if (it == single(series).timeD.end()) return;
    it->second.time = time;
    // A start time alone would not count as a running sweep: singleRunning, singleTimesObj and
    // singleSweepLeft all go by is_finish being 0.
    it->second.is_finish = 0;
}

void DungeonData::setSingleSweepFinish(SingleSeries series, int64_t bid, int64_t flag) {
    const auto it = single(series).timeD.find(bid);
    if (it != single(series).timeD.end()) it->second.is_finish = flag;
}

void DungeonData::setSingleQueue(SingleSeries series, std::vector<int64_t> list) {
    // getAutoFirstOne and its twin take the front of the queue as the next dungeon, so the order
    // has to be set here. Duplicates are kept.
    std::stable_sort(list.begin(), list.end());
    single(series).sweep_list = std::move(list);
}

const std::vector<int64_t>& DungeonData::singleQueue(SingleSeries series) const {
    const auto& queue = single(series).sweep_list;
    return queue ? *queue : kEmptyQueue;
}

void DungeonData::removeFromSingleQueue(SingleSeries series, int64_t bid) {
    auto& queue = single(series).sweep_list;
    // Before the first queue arrives there is nothing to remove, and the queue stays absent.
    if (!queue) return;
    // Erases one occurrence only; a bid queued twice stays queued once. Erasing keeps the rest in
    // order, so no new sort is needed.
    const auto it = std::find(queue->begin(), queue->end(), bid);
    if (it != queue->end()) queue->erase(it);
}

int64_t DungeonData::singleRunning(SingleSeries series) const {
    // An absent is_finish does not compare equal to 0, so a dungeon whose sweep state is unknown
    // is not taken as running. If several run, the lowest bid is returned, as the map is ordered
    // by bid.
    for (const auto& [bid, vo] : single(series).timeD)
        if (vo.is_finish == 0) return bid;
    return 0;
}

bool DungeonData::singleGate(SingleSeries series, int64_t bid) const {
    // A row without level_low reads as 0, which puts no level demand on the player.
    const int64_t levelLow = config::dungeonRow(bid)["level_low"].toInt(0);
    return flyUp(series) ? isAutoSweepLev2(levelLow, neededFlyLev(bid)) : isAutoSweepLev(levelLow);
}

VipTimesObj DungeonData::singleTimesObj(SingleSeries series, int64_t bid) {
    VipTimesObj out;
    const Value row = config::dungeonRow(bid);
    // A bid without a config row gives all zeros, which also means status 0, nothing to sweep.
    if (!row.isTable()) return out;
    const VipTimesVo* vo = singleTimes(series, bid);
    // Until a record arrives only the row's own count is known. Entries left, resets and status
    // stay 0, so singleSweepable passes such a dungeon over.
    if (!vo) {
        out.ownCount = row["count"].toInt(0);
        return out;
    }
    const int64_t entered = vo->enter_count.value_or(0);
    const int64_t bought = vo->buy_count.value_or(0);
    // The diamond extra stays out of the summary.
    const config::SingleEntries entries =
        config::singleEntries(bid, entered, bought, 0, flyUp(series));
    out.ownCount = entries.owned;
    out.curCount = entries.left;
    // A nil nextReset means no further reset is offered, and resetCount stays 0. The clamp covers
    // a bought count above the cap: cap 2 with 3 bought gives 0, not -1.
    if (!entries.nextReset.isNil())
        out.resetCount = std::max<int64_t>(0, singleBuyCount(series) - bought);
    // A running sweep comes first, even with entries left. Otherwise one entry made today is
    // enough to sweep while entries remain, and a dungeon not entered today must pass singleGate.
    // With no entries left the status stays 0.
    if (vo->is_finish == 0)
        out.status = 2;
    else if (out.curCount > 0 && (entered >= 1 || singleGate(series, bid)))
        out.status = 1;
    return out;
}

std::vector<int64_t> DungeonData::singleSweepable(SingleSeries series) {
    std::vector<int64_t> out;
    // Goes by the config list, not by the stored records, so the result has the list's order.
    for (const int64_t bid : singleList(series))
        if (singleTimesObj(series, bid).status == 1) out.push_back(bid);
    return out;
}

std::optional<int64_t> DungeonData::singleSweepLeft(SingleSeries series, int64_t bid,
                                                    double now) const {
    const VipTimesVo* vo = singleTimes(series, bid);
    // An absent is_finish also compares as different from 0, so an unknown state ends here just
    // like a finished sweep.
    if (!vo || vo->is_finish != 0 || !vo->time) return std::nullopt;
    // A sweep started at 1000 that lasts 300 seconds has 199 left at 1100.5. At 1301 the result is
    // -1: an overdue sweep gives a negative number until is_finish changes, so callers must allow
    // for that.
    const int64_t end = *vo->time + config::singleSweep(bid, flyUp(series)).sweepTime;
    return static_cast<int64_t>(std::floor(static_cast<double>(end) - now));
}

std::optional<int64_t> DungeonData::singleSpeedCost(SingleSeries series, int64_t bid,
                                                    double now) const {
    const std::optional<int64_t> left = singleSweepLeft(series, bid, now);
    if (!left) return std::nullopt;
    // Overdue time is raised to 0 before pricing, so a sweep past its end cannot give a negative
    // cost.
    return config::singleSweepSpeedUpCost(std::max<int64_t>(0, *left),
                                          config::singleSweep(bid, flyUp(series)).price);
}

bool DungeonData::isAutoSweepLev(int64_t levelLow) {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    // With role level 50 and VIP level 6, a dungeon with level_low 45 passes and one with 55 does
    // not.
    return (lev >= kGateRoleLev || vipOrDiamond()) && levelLow <= lev;
}

bool DungeonData::isAutoSweepLev2(int64_t levelLow, int64_t flyLev) {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    const int64_t own = base::FeatureLinks::call("FlyUpCtrl.getFlyUpLev").toInt(0);
    // Three conditions hold together here: the role or VIP gate, the dungeon's level and the
    // fly-up level. If the link gives no number, the player's fly-up level counts as 0, which
    // fails even the default need of 1.
    return (vipOrDiamond() || lev >= kGateFlyRoleLev) && levelLow <= lev && flyLev <= own;
}

// ---- the named twins

std::vector<int64_t> DungeonData::getVipDungenList() {
    // The named twins only fix the series and pass the call on. A rule for both series belongs in
    // the generic methods above, or the two would drift apart.
    return singleList(SingleSeries::Vip);
}
std::vector<int64_t> DungeonData::getVipDungenList2() {
    return singleList(SingleSeries::FlyUp);
}
const VipTimesVo* DungeonData::getVipTimes(int64_t bid) const {
    return singleTimes(SingleSeries::Vip, bid);
}
const VipTimesVo* DungeonData::getVipTimes2(int64_t bid) const {
    return singleTimes(SingleSeries::FlyUp, bid);
}
void DungeonData::setVipTimes(const Value& record) {
    mergeSingleTimes(SingleSeries::Vip, record);
}
void DungeonData::setVipTimes2(const Value& record) {
    mergeSingleTimes(SingleSeries::FlyUp, record);
}
Value DungeonData::getVipBuyConf(int64_t n) {
    // The flag picks the series: false for VIP, true for fly-up.
    return config::singleResetRow(n, false);
}
Value DungeonData::getVipBuyConf2(int64_t n) {
    return config::singleResetRow(n, true);
}
int64_t DungeonData::getVipBuyCount() {
    return singleBuyCount(SingleSeries::Vip);
}
int64_t DungeonData::getVipBuyCount2() {
    return singleBuyCount(SingleSeries::FlyUp);
}
void DungeonData::setSweepTimes(int64_t bid, int64_t time) {
    setSingleSweepTime(SingleSeries::Vip, bid, time);
}
void DungeonData::setSweepTimes2(int64_t bid, int64_t time) {
    setSingleSweepTime(SingleSeries::FlyUp, bid, time);
}
void DungeonData::setSweepFinish(int64_t bid, int64_t flag) {
    setSingleSweepFinish(SingleSeries::Vip, bid, flag);
}
void DungeonData::setSweepFinish2(int64_t bid, int64_t flag) {
    setSingleSweepFinish(SingleSeries::FlyUp, bid, flag);
}
void DungeonData::setAutoSweepList(std::vector<int64_t> list) {
    setSingleQueue(SingleSeries::Vip, std::move(list));
}
void DungeonData::setAutoSweepList2(std::vector<int64_t> list) {
    setSingleQueue(SingleSeries::FlyUp, std::move(list));
}
const std::vector<int64_t>& DungeonData::getAutoSweepList() const {
    return singleQueue(SingleSeries::Vip);
}
const std::vector<int64_t>& DungeonData::getAutoSweepList2() const {
    return singleQueue(SingleSeries::FlyUp);
}
void DungeonData::delSweepDung(int64_t bid) {
    removeFromSingleQueue(SingleSeries::Vip, bid);
}
void DungeonData::delSweepDung2(int64_t bid) {
    removeFromSingleQueue(SingleSeries::FlyUp, bid);
}
int64_t DungeonData::getAutoFirstOne() const {
    // No queued dungeon is -1 here, while getRunningOne answers 0 for no running one; callers must
    // not mix the two tests.
    return getAutoSweepList().empty() ? -1 : getAutoSweepList().front();
}
int64_t DungeonData::getAutoFirstOne2() const {
    return getAutoSweepList2().empty() ? -1 : getAutoSweepList2().front();
}
bool DungeonData::autoSweepEnabled(int64_t bid) const {
    // Tells whether the bid is in the one-key queue, not whether its status would allow a sweep.
    return std::ranges::find(getAutoSweepList(), bid) != getAutoSweepList().end();
}
bool DungeonData::autoSweepEnabled2(int64_t bid) const {
    return std::ranges::find(getAutoSweepList2(), bid) != getAutoSweepList2().end();
}
std::vector<int64_t> DungeonData::getSweepList() {
    return singleSweepable(SingleSeries::Vip);
}
std::vector<int64_t> DungeonData::getSweepList2() {
    return singleSweepable(SingleSeries::FlyUp);
}
int64_t DungeonData::getRunningOne() const {
    return singleRunning(SingleSeries::Vip);
}
int64_t DungeonData::getRunningOne2() const {
    return singleRunning(SingleSeries::FlyUp);
}
VipTimesObj DungeonData::getVipTimesObj(int64_t bid) {
    return singleTimesObj(SingleSeries::Vip, bid);
}
VipTimesObj DungeonData::getVipTimesObj2(int64_t bid) {
    return singleTimesObj(SingleSeries::FlyUp, bid);
}
std::vector<VipTimesObj> DungeonData::getVipAllJoinData() {
    // Entries carry no bid. They stand in the order of getVipDungenList, so a caller matches them
    // by position.
    std::vector<VipTimesObj> out;
    for (const int64_t bid : getVipDungenList())
        out.push_back(getVipTimesObj(bid));
    return out;
}
std::vector<VipTimesObj> DungeonData::getVipAllJoinData2() {
    std::vector<VipTimesObj> out;
    for (const int64_t bid : getVipDungenList2())
        out.push_back(getVipTimesObj2(bid));
    return out;
}

}  // namespace game
