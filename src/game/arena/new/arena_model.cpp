/*
 * Turns the arena's server records into plain state and tells the screens by events to read it
 * again. Every setter stores its values before it fires, so a listener that calls the getters sees
 * the new ones. The counts, the cooldown and the own place are working copies beside arenaInfo,
 * because later messages and the one-second tick change them without touching it. config() clears
 * everything and waits for one scene start, which clears again and asks for 17901.
 */
#include "game/arena/new/arena_model.h"

#include <algorithm>

#include "base/error.h"
#include "common/global_constants.h"
#include "config/arena_tables.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/arena/new/arena_ctrl.h"
#include "game/arena/new/arena_events.h"
#include "game/game_events.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

namespace {

using engine::Value;

void fire(const char* event) {
    services::GlobalEvent::getInstance().Fire(event);
}

bool isWhole(const Value& v) {
    return v.isInt();
}

// The elements of a list field that are records, at most `cap` of them; the others are logged
// and passed over.
std::vector<Value> records(uint32_t number, const Value& list, const char* name, size_t cap) {
    std::vector<Value> out;
    const Value taken = takeList(number, list, name, cap);
    out.reserve(taken.elements().size());
    for (const Value& entry : taken.elements()) {
        if (entry.isTable())
            out.push_back(entry);
        else
            engine::logError("arena: message %u, an entry of %s is not a record", number, name);
    }
    return out;
}

std::optional<ArenaRankRow> rankRow(const Value& r) {
    // Rank, bid and name are required, and a row without them is refused. The remaining fields
    // fall back to 0.
    if (!isWhole(r["rank"]) || !isWhole(r["bid"]) || !r["name"].isText()) return std::nullopt;
    ArenaRankRow row;
    row.rank = r["rank"].toInt();
    row.bid = r["bid"].toInt();
    row.name = r["name"].toText();
    row.lev = r["lev"].toInt(0);
    row.career = r["career"].toInt(0);
    row.sex = r["sex"].toInt(0);
    row.power = r["power"].toInt(0);
    return row;
}

std::optional<ArenaReportVo> reportRow(const Value& r) {
    // Only type and name are required here; a missing time or rank becomes 0.
    if (!isWhole(r["type"]) || !r["name"].isText()) return std::nullopt;
    ArenaReportVo vo;
    vo.type = r["type"].toInt();
    vo.time = r["time"].toInt(0);
    vo.name = r["name"].toText();
    vo.rank = r["rank"].toInt(0);
    return vo;
}

}  // namespace

ArenaModel::ArenaModel() {
    // Shared by all constructions, so a second one is reported.
    static bool made = false;
    if (made) base::error("[ArenaModel] accempt to create a singleton twice!");
    made = true;
}

void ArenaModel::config() {
    ctrl = &ArenaCtrl::getInstance();
    type = TYPE::ARENAVIEW;
    arenaInfo = {};
    leftTimes = hasBuyTimesNum = cdTime = owerRank = 0;
    rList.clear();
    arenaReport.clear();
    useTishi = false;
    configured_ = false;
    auto& bus = services::GlobalEvent::getInstance();
    // The handles must be unbound before the map is cleared, or the bus would keep callbacks that
    // nothing can remove any more.
    for (const auto& [name, handle] : viewEvents_)
        bus.UnBind(handle);
    viewEvents_.clear();
    // Only one scene-start handle is stored, so a repeated config() drops the earlier binding
    // before making its own.
    bus.UnBind(sceneStart_);
    sceneStart_ = bus.Bind(SceneEvent::SCENE_START, [this](const services::EventArgs&) {
        // Unbinding at the first call makes this a one-time setup; later scene starts must not
        // wipe the state.
        services::GlobalEvent::getInstance().UnBind(sceneStart_);
        sceneStart_ = 0;
        configData();
        request17901();
    });
}

void ArenaModel::configData() {
    type = TYPE::ARENAVIEW;
    arenaInfo = {};
    leftTimes = hasBuyTimesNum = cdTime = owerRank = 0;
    rList.clear();
    arenaReport.clear();
    useTishi = false;
    configured_ = true;
}

// ---- requests

void ArenaModel::request17901() const {
    ArenaCtrl::getInstance().request17901();
}
void ArenaModel::request17902() const {
    ArenaCtrl::getInstance().request17902();
}
void ArenaModel::request17903() const {
    ArenaCtrl::getInstance().request17903();
}
void ArenaModel::request17904(int64_t rank, int64_t bid) const {
    ArenaCtrl::getInstance().request17904(rank, bid);
}
void ArenaModel::request17905() const {
    ArenaCtrl::getInstance().request17905();
}
void ArenaModel::request17906() const {
    ArenaCtrl::getInstance().request17906();
}
void ArenaModel::request17907() const {
    ArenaCtrl::getInstance().request17907();
}
void ArenaModel::request17908(int64_t rank) const {
    ArenaCtrl::getInstance().request17908(rank);
}

// ---- setters

void ArenaModel::setArenaInfo(const Value& record) {
    const MessageFields f(17901, record);
    // A field the record lacks keeps the value of the previous 17901.
    if (f.has("rank")) arenaInfo.rank = f.integer("rank");
    if (f.has("rest_times")) arenaInfo.rest_times = f.integer("rest_times");
    if (f.has("buy_times")) arenaInfo.buy_times = f.integer("buy_times");
    if (f.has("delay_sec")) arenaInfo.delay_sec = f.integer("delay_sec");
    if (const Value* list = f.find("reward_list")) {
        // A list that is present replaces the old one entirely. Entries without a whole rank are
        // skipped, and a missing state becomes 0.
        arenaInfo.reward_list.clear();
        for (const Value& r : records(17901, *list, "reward_list", kMaxRewardRows)) {
            if (!isWhole(r["rank"])) continue;
            arenaInfo.reward_list.push_back({r["rank"].toInt(), r["state"].toInt(0)});
        }
    }
    arenaInfo.received = true;
    // The working copies are overwritten from arenaInfo before the event, as the page reads them
    // and not arenaInfo for its numbers.
    leftTimes = arenaInfo.rest_times;
    hasBuyTimesNum = arenaInfo.buy_times;
    cdTime = arenaInfo.delay_sec;
    owerRank = arenaInfo.rank;
    fire(ArenaEvent::VIEW_INFO_CHANGE);
    // This only lights the dot. With no challenges left it stays as it was, since the report hint
    // may have lit it.
    if (leftTimes != 0) iconRedPoint(true);
}

void ArenaModel::setRList(const Value& record) {
    // Without a list the former opponents stay; an empty list clears them.
    if (const Value& list = record["rank_list"]; list.isTable()) {
        rList.clear();
        for (const Value& r : records(17902, list, "rank_list", kMaxOpponents)) {
            if (auto row = rankRow(r))
                rList.push_back(std::move(*row));
            else
                engine::logError("arena: 17902 opponent without rank, bid or name passed over");
        }
    }
    // The own place has to be stored before the event, because the page compares it with the rows
    // to choose its scroll position.
    if (isWhole(record["rank"])) owerRank = record["rank"].toInt();
    fire(ArenaEvent::FIGHT_LIST_CHANGE);
}

void ArenaModel::setReportInfo(const Value& list) {
    arenaReport.clear();
    for (const Value& r : records(17903, list, "his_list", kMaxReports)) {
        if (auto vo = reportRow(r))
            arenaReport.push_back(std::move(*vo));
        else
            engine::logError("arena: 17903 report without type or name passed over");
    }
    fire(ArenaEvent::REPORT_INFO_CHANGE);
}

void ArenaModel::updateTimes(const Value& record) {
    const MessageFields f(17906, record);
    // Unlike in setArenaInfo, a missing count becomes 0 here and does not keep its old value.
    leftTimes = f.integer("rest_times", 0);
    hasBuyTimesNum = f.integer("buy_times", 0);
    fire(ArenaEvent::FIGHT_TIMES_CHANGE);
}

void ArenaModel::updateCDTime(const Value& record) {
    const MessageFields f(17907, record);
    cdTime = f.integer("delay_sec", 0);
    fire(ArenaEvent::FIGHT_CD_CHANGE);
}

void ArenaModel::ticketCDTime() {
    // Counts down locally between server messages and stops at 0. No event is fired, so the caller
    // refreshes the display itself.
    cdTime = std::max<int64_t>(cdTime - 1, 0);
}

void ArenaModel::setTishi(bool flag) {
    useTishi = flag;
    // Clearing the hint fires nothing and leaves the red dot alone; the caller deals with both.
    if (!flag) return;
    fire(ArenaEvent::SHOW_TISHI);
    iconRedPoint(true);
}

void ArenaModel::setOpenType(std::optional<int64_t> value) {
    type = value.value_or(TYPE::ARENAVIEW);
}

// ---- rules

std::optional<int64_t> ArenaModel::getBuyTimesCost() const {
    // The price follows the number of purchases already made, so it changes with each 17906 that
    // raises the count.
    return config::arenaBuyTimesCost(hasBuyTimesNum);
}

int64_t ArenaModel::getCDTimeCost() const {
    return config::arenaCdTimeCost(cdTime);
}

Value ArenaModel::getAwardByRank(int64_t rank) const {
    // The award depends on the world level as well as the place, so the same place can give
    // another row later.
    return config::arenaAwardByRank(rank, common::GlobalConstants::getInstance().WORLD_LEV);
}

// ---- bindings

void ArenaModel::bindViewEvent(const std::string& name, const char* event,
                               services::GlobalEvent::Fn fn) {
    // Binding again under a used name replaces the old binding, so one event does not run two
    // callbacks.
    clearViewEventId(name);
    viewEvents_[name] = services::GlobalEvent::getInstance().Bind(event, std::move(fn));
}

void ArenaModel::clearViewEventId(const std::string& name) {
    const auto found = viewEvents_.find(name);
    if (found == viewEvents_.end()) return;
    // Unbound before the erase, which invalidates the iterator that holds the handle.
    services::GlobalEvent::getInstance().UnBind(found->second);
    viewEvents_.erase(found);
}

void ArenaModel::iconRedPoint(bool on) const {
    ActivityCtrl::getInstance().setItemRedPoint("arena", on);
}

}  // namespace game
