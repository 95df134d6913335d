/*
 * Keeps the trial's client state, decodes ranking and asset lists, and decides which slice of a
 * ranking to ask for next. An empty optional means that nothing is stored yet, and autoGain relies
 * on that to tell the first slice from a further one. Requests leave through EndlessCtrl, whose
 * handlers write the replies back here. The commission status is the only value that announces its
 * own change.
 */
#include "game/endless/endless_model.h"

#include "config/endless_tables.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/endless_text.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kSliceSpacing = 2;  // seconds between two further slices of a ranking
constexpr int64_t kFirstSlice = 6;
constexpr int64_t kFurtherSlice = 6;  // n to n + 6: seven ranks

using endless_text::textOf;

}  // namespace

EndlessRankRow EndlessRankRow::from(const Value& row) {
    EndlessRankRow r;
    r.rank = row["rank"].toInt(0);
    r.rid = row["rid"].toInt(0);
    r.srv_id = textOf(row["srv_id"]);
    r.name = textOf(row["name"]);
    r.lev = row["lev"].toInt(0);
    r.sex = row["sex"].toInt(0);
    r.carrer = row["carrer"].toInt(0);
    r.type = row["type"].toInt(0);
    r.wave = row["wave"].toInt(0);
    return r;
}

std::vector<EndlessRankRow> EndlessRankRow::listOf(const Value& list) {
    std::vector<EndlessRankRow> out;
    if (!list.isTable()) return out;
    // Lists in a Value are numbered from 1; rows that are not tables are left out.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable()) out.push_back(from(list[i]));
    return out;
}

std::vector<EndlessAsset> EndlessAsset::listOf(const Value& list) {
    std::vector<EndlessAsset> out;
    if (!list.isTable()) return out;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable())
            out.push_back({list[i]["assets_code"].toInt(0), list[i]["val"].toInt(0)});
    return out;
}

EndlessModel& EndlessModel::getInstance() {
    static EndlessModel instance;
    return instance;
}

void EndlessModel::clearRankData() {
    friendList_.reset();
    mergeList_.reset();
}

void EndlessModel::setHireGoldStatus(int64_t status) {
    // An unset status equals no number, so the first one fires even when it is 0.
    if (hireGoldStatus_ == status) return;
    hireGoldStatus_ = status;
    services::GlobalEvent::getInstance().Fire(EndLessConst::GAIN_STATUS);
}

Value EndlessModel::getRankAward(int64_t rank) {
    return config::endlessRankBand(rank);
}

void EndlessModel::friendAutoGain() {
    autoGain(0, friendList_, friendTime_);
}

void EndlessModel::mergeAutoGain() {
    autoGain(1, mergeList_, mergeTime_);
}

void EndlessModel::autoGain(int64_t type, const std::optional<std::vector<EndlessRankRow>>& list,
                            std::optional<double>& time) {
    EndlessCtrl& ctrl = EndlessCtrl::getInstance();
    if (!list) {
        ctrl.getRankList(type, 1, kFirstSlice);
        return;
    }
    const double now = services::GameNet::getInstance().getTime();
    // The first further slice is never held back: the first slice set no time.
    if (time && now - *time < kSliceSpacing) return;
    // With 6 rows stored n is 7, and ranks 7 to 13 are asked. The time is set only when a request
    // goes out, so a call held back does not lengthen the wait.
    const int64_t n = static_cast<int64_t>(list->size()) + 1;
    time = now;
    ctrl.getRankList(type, n, n + kFurtherSlice);
}

void EndlessModel::reset() {
    record_.reset();
    // clearRankData leaves the request times alone, so they are reset separately; otherwise the
    // first further slice could be held back.
    clearRankData();
    friendTime_.reset();
    mergeTime_.reset();
    roundData_.reset();
    hireData_.reset();
    hireGoldStatus_.reset();
}

}  // namespace game
