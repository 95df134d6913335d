/*
 * Holds the card-flip record and derives from it whether a flip or the prize is due. Requests go
 * out through the controller; replies come back into setInfo, resultRot and resultGift, which
 * change the record first and then fire events. Views listen for those events and read the model
 * again, so the state must be complete before Fire is called. The model also keeps view bindings
 * by key, and reset releases them along with the record.
 */
#include "game/dailysign/million/million_model.h"

#include "engine/core/log.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kMaxTurned = 64;  // seven in the design; more is a broken record

bool isCard(int64_t day) {
    return day >= 1 && day <= MillionModel::kCards;
}

}  // namespace

MillionModel& MillionModel::getInstance() {
    static MillionModel instance;
    return instance;
}

// An unreadable record leaves the previous one and its claim flag as they were, and no event is
// fired.
void MillionModel::setInfo(const Value& record) {
    const Value list = record["get_day"];
    if (!record.isTable() || !list.isTable() || list.size() > kMaxTurned) {
        engine::logError("card-flip record 17600 unreadable, dropped");
        return;
    }
    // Stored before setGot, whose event makes the page read isCanGot() from this record.
    info = record;
    setGot(record["reward"].toInt(0) == 1);
    // Red dots through the hub; a model reached before the hub's set-up asks nothing of it.
    DailySignCtrl::getInstance().setActivityBtnEffect();
}

void MillionModel::setGot(bool flag) {
    isGot_ = flag;
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DailySignEvent::MILLION_GOT_GIFT, {Value(flag)});
    bus.Fire(DailySignEvent::UPDATE_REWARD_BTN, {});
}

int64_t MillionModel::turned() const {
    return known() ? static_cast<int64_t>(info["get_day"].size()) : 0;
}

int64_t MillionModel::days() const {
    return info["days"].toInt(0);
}

// Due while fewer cards are turned than days counted: 3 days with 2 turned allows a flip, 3 with 3
// does not, and 7 turned ends it whatever the day count.
bool MillionModel::isCanRot() const {
    if (!known()) return false;
    const int64_t n = turned();
    return n < kCards && days() > n;
}

// Covers both reasons for a hint: a flip is due, or all seven cards are turned and the prize is
// unclaimed.
bool MillionModel::showTishi() const {
    if (!known()) return false;
    return isCanRot() || (!isGot_ && turned() == kCards);
}

bool MillionModel::isCanGot() const {
    return known() && turned() == kCards;
}

int64_t MillionModel::getRotState(int64_t day) const {
    return getRot(day).has_value() ? 1 : 0;
}

// An entry without a readable digit gives 0, not an empty result, so getRotState still reports
// that card as turned.
std::optional<int64_t> MillionModel::getRot(int64_t day) const {
    if (!known()) return std::nullopt;
    for (const Value& e : info["get_day"].elements())
        if (e["day"].toInt(-1) == day) return e["num"].toInt(0);
    return std::nullopt;
}

void MillionModel::requestRot(int64_t day) {
    DailySignCtrl::getInstance().request17601(day);
}

// A repeated result for a day overwrites its digit instead of adding an entry, because turned() is
// simply the length of the list.
void MillionModel::resultRot(const Value& reply) {
    if (!known()) return;
    const int64_t day = reply["days"].toInt(0);
    if (!reply["days"].isInt() || !reply["num"].isInt()) {
        engine::logError("card-flip result 17601 unreadable, dropped");
        return;
    }
    bool found = false;
    for (const Value& e : info["get_day"].elements())
        if (e["day"].toInt(-1) == day) {
            e.set("num", reply["num"]);
            found = true;
        }
    // A day outside the seven would count as a turned card: kept out.
    if (!found && isCard(day)) {
        Value e = Value::table();
        e.set("day", Value(day));
        e.set("num", reply["num"]);
        info["get_day"].append(e);
    }
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire(DailySignEvent::MILLION_ROT_DAY_RESULT, {reply});
    bus.Fire(DailySignEvent::UPDATE_REWARD_BTN, {});
}

void MillionModel::requestGift() {
    DailySignCtrl::getInstance().request17602();
}

void MillionModel::resultGift() {
    // Keeps the record's own reward field in agreement with the flag that setGot sets.
    if (info.isTable()) info.set("reward", Value(1));
    setGot(true);
}

// The old binding under the key is released first; overwriting the map entry alone would lose its
// handle and leave the handler bound.
void MillionModel::setViewEventId(const std::string& key, services::GlobalEvent::Handle handle) {
    clearViewEventId(key);
    events_[key] = handle;
}

void MillionModel::clearViewEventId(const std::string& key) {
    const auto it = events_.find(key);
    if (it == events_.end()) return;
    if (it->second) services::GlobalEvent::getInstance().UnBind(it->second);
    events_.erase(it);
}

// Handles are unbound before the map is cleared, since the map is the only place here that holds
// them. No event is fired, so views are not told.
void MillionModel::reset() {
    for (const auto& [key, handle] : events_)
        if (handle) services::GlobalEvent::getInstance().UnBind(handle);
    events_.clear();
    info = Value::table();
    isGot_ = false;
}

}  // namespace game
