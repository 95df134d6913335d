// The fire trial, the eagle gorge and the Gao village: run state, buff and difficulty offers,
// records, wave timers, results and the lobbies.
#include <algorithm>
#include <set>

#include "base/event_bus.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/battle/battle.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_ctrl_toast.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/gaolaozhuang/glz_main_ui.h"
#include "game/dungeon/ui/fb_info_ui.h"
#include "game/dungeon/ui/fb_ying_ui.h"
#include "game/dungeon/yingchoujian/ycj_main_ui.h"
#include "game/dungeon/zhenhuo/fire_acc_ui.h"
#include "game/dungeon/zhenhuo/fire_buff_ui.h"
#include "game/dungeon/zhenhuo/fire_hard_ui.h"
#include "game/dungeon/zhenhuo/fire_main_ui.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

constexpr double kInfoBarTop = 113;
// First argument of reqLeftTimes for the fire trial; the eagle gorge and the Gao village pass
// kEnterTimesFlag instead.
constexpr int64_t kFireTimesFlag = 4;
constexpr int64_t kEnterTimesFlag = 1;

using base::event_bus::fire;
using dungeon_ctrl::toastMsg;

// A missing field becomes a nil value, so callers can store the result without checking a pointer.
Value fieldOf(const MessageFields& f, const char* name) {
    const Value* v = f.find(name);
    return v ? *v : Value();
}

// The config answers 0 for a type without a group. Turning that into nullopt makes the req...
// methods below send nothing instead of asking about group 0.
std::optional<int64_t> groupOf(int64_t type) {
    const int64_t bid = config::dungeonGroupBid(type);
    if (bid == 0) return std::nullopt;
    return bid;
}

}  // namespace

// Ties each message number to a handler name and the name to its method; the string has to be the
// same in both calls.
void DungeonCtrl::registerFireProtocals() {
    const auto bind = [this](uint32_t number, const std::string& name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(13028, "handle13028", [this](const Value& m) { handle13028(m); });
    bind(13029, "handle13029", [this](const Value& m) { handle13029(m); });
    bind(13054, "handle13054", [this](const Value& m) { handle13054(m); });
    bind(13055, "handle13055", [this](const Value& m) { handle13055(m); });
    bind(13056, "handle13056", [this](const Value& m) { handle13056(m); });
    bind(13057, "handle13057", [this](const Value& m) { handle13057(m); });
    bind(13058, "handle13058", [this](const Value& m) { handle13058(m); });
    bind(13059, "handle13059", [this](const Value& m) { handle13059(m); });
    bind(13060, "handle13060", [this](const Value& m) { handle13060(m); });
    bind(13030, "handle13030", [this](const Value& m) { handle13030(m); });
    bind(13031, "handle13031", [this](const Value& m) { handle13031(m); });
    bind(13061, "handle13061", [this](const Value& m) { handle13061(m); });
}

namespace {

// Makes the lobby of type `W` on first open and opens it; closing drops it.
template <class W>
void toggleView(DungeonCtrl& ctrl, Value& held, bool open) {
    // A view already held is reused, and one already open is not opened again, so repeated open
    // calls do not stack views. Callers that have data to show pass it on after this returns.
    if (open) {
        if (held.isNil()) held = Value::object<W>(W::New(ctrl));
        if (const auto view = held.toObject<W>(); view && !view->isOpen()) view->open();
        return;
    }
    // A view that closed itself is not closed a second time, but its reference is still dropped,
    // so the next open builds a new one.
    if (const auto view = held.toObject<W>(); view && view->isOpen()) view->close();
    held = Value();
}

}  // namespace

// ---- fire trial run

void DungeonCtrl::handle13029(const Value& msg) {
    if (!MessageFields(13029, msg).known()) return;
    // Has to be raised before updateFireInfo, since showZhenHuoUI returns at once while it is
    // false. onBattleExit lowers it again.
    show_zhenhuo_ui = true;
    zhen_huo_data = msg;
    updateFireInfo();
}

void DungeonCtrl::updateFireInfo() {
    // The bar is made before the event goes out, so it is already there when the new data is
    // announced.
    showZhenHuoUI();
    fire(EventId::DUNGEON_ZHENHUO_DATA);
}

void DungeonCtrl::showZhenHuoUI() {
    // Needs run data, a running fight and no bar yet. Data and battle can arrive in either order:
    // handle13029 and onBattleStart both call this, and whichever comes second makes the bar.
    if (zhenhuo_ui || !show_zhenhuo_ui || !Battle::getInstance().inFight()) return;
    // The bar calls back when it leaves the screen, so the next battle makes a new one.
    auto bar = FbInfoUI::create([this] { zhenhuo_ui.reset(); });
    // The drop from the top grows with the scale: at 1.5 and a height of 720, y is 720 - 113 * 1.5
    // = 550.5.
    const auto& c = common::GlobalConstants::getInstance();
    bar->setScale(c.SCALE_RATE);
    zhenhuo_ui = bar;
    Battle::getInstance().addExternView(bar, c.SCREEN_X,
                                        c.SCREEN_HEIGHT - kInfoBarTop * c.SCALE_RATE);
}

int64_t DungeonCtrl::getFireStar() const {
    // Reads 0 until a first run message has been stored.
    return zhen_huo_data.isTable() ? zhen_huo_data["star"].toInt(0) : 0;
}

void DungeonCtrl::handle13054(const Value& msg) {
    if (!MessageFields(13054, msg).known()) return;
    // A card per buff offered.
    msg.set("EffectList", takeList(13054, msg["EffectList"], "EffectList"));
    openFireBuffUI(true, msg);
}

void DungeonCtrl::handle13055(const Value& msg) {
    const MessageFields f(13055, msg);
    if (!f.known()) return;
    // Only tips 1 closes the offer and changes the run data; with another value the cards stay
    // open and just the toast is shown.
    if (f.integer("tips", 0) == 1) {
        openFireBuffUI(false);
        // The answer carries parts of the run record, so the fields present are written into the
        // stored one and the rest is kept. With no run stored there is nothing to update.
        if (zhen_huo_data.isTable()) {
            if (f.has("star")) zhen_huo_data.set("star", fieldOf(f, "star"));
            if (f.has("effect_type_per"))
                zhen_huo_data.set("effect_type_per", fieldOf(f, "effect_type_per"));
            updateFireInfo();
        }
    }
    toastMsg(f);
}

void DungeonCtrl::handle13059(const Value& msg) {
    if (!MessageFields(13059, msg).known()) return;
    openFireHardUI(true, msg);
}

void DungeonCtrl::handle13060(const Value& msg) {
    const MessageFields f(13060, msg);
    if (!f.known()) return;
    if (f.integer("tips", 0) == 1) {
        // The round is taken over only if a run is stored and the answer names one; the panel
        // closes on tips 1 either way.
        if (zhen_huo_data.isTable() && f.has("round")) {
            zhen_huo_data.set("round", fieldOf(f, "round"));
            updateFireInfo();
        }
        openFireHardUI(false);
    }
    toastMsg(f);
}

void DungeonCtrl::sender13055(int64_t effectId) {
    sendRequest(13055, {{"EffectId", Value(effectId)}});
}

void DungeonCtrl::sender13060(int64_t bid, int64_t round, int64_t hard) {
    sendRequest(13060, {{"bid", Value(bid)}, {"round", Value(round)}, {"hard", Value(hard)}});
}

// ---- fire trial results

void DungeonCtrl::handle13056(const Value& msg) {
    const MessageFields f(13056, msg);
    // A settlement without a dungeon id is dropped before its lists are touched.
    if (!f.known() || !f.has("bid")) return;
    // Every reward has its place on the settlement, whose rows scroll past the panel's.
    for (const char* list : {"gain", "items"})
        msg.set(list, takeList(13056, msg[list], list));
    showFireAccData(msg);
}

// The name is "fire" when a result is held and empty when there is none, so a caller can tell the
// two apart by the name alone.
std::pair<std::string, Value> DungeonCtrl::getFireAccData() const {
    if (fire_acc_data.isNil()) return {"", Value()};
    return {"fire", fire_acc_data};
}

void DungeonCtrl::openFireAccUI(bool open) {
    if (open) {
        toggleView<FireAccUI>(*this, fire_acc_ui, true);
        // Called on each open, also when the view was open already, so a later result is drawn on
        // the same view.
        if (const auto view = fire_acc_ui.toObject<FireAccUI>()) view->show();
        return;
    }
    toggleView<FireAccUI>(*this, fire_acc_ui, false);
    // Closing also forgets the result and the wait flag, so getFireAccData answers empty
    // afterwards. enterFbScene relies on this when a dungeon is left.
    fire_acc_data = Value();
    fire_acc_wait = false;
}

// ---- fire trial records

void DungeonCtrl::sender13058(int64_t bid) {
    // The queue remembers the dungeon along with sending the request, because handle13058 files
    // the answer by request order. Sending 13058 around this queue would shift later answers to
    // the wrong dungeon.
    _fire_tmp_bids.send(bid, {{"bid", Value(bid)}});
}

void DungeonCtrl::handle13058(const Value& msg) {
    const MessageFields f(13058, msg);
    if (!f.known()) return;
    // Read before the queues are looked at, so even an answer to a forgotten request refreshes the
    // award list.
    if (f.has("AwardBidList")) _fire_award_list = fieldOf(f, "AwardBidList");
    // The answers come in request order; those of requests sent before a cleanup come first.
    if (!_fire_forgotten_bids.empty()) {
        _fire_forgotten_bids.take();
        return;
    }
    // If 101 and then 102 were asked, the first answer is filed under 101 and the second under
    // 102. An answer nobody waits for is dropped.
    const auto asked = _fire_tmp_bids.take();
    if (!asked) return;
    _fire_record[asked->what] = msg;
    // The record is stored whether or not a lobby is open; only an open one is redrawn.
    if (const auto lobby = fire_ui.toObject<FireMainUI>(); lobby && lobby->isOpen())
        lobby->showData();
}

void DungeonCtrl::cleanupFireData() {
    // With two requests waiting, both move to the forgotten queue in order. The next two answers
    // are used up there, and the third belongs to the first request made after the cleanup.
    _fire_record.clear();
    // Still answered, but by then under no dungeon: a reopened lobby's requests must not take
    // these answers for their own.
    for (size_t n = _fire_tmp_bids.size(); n > 0; --n)
        if (const auto waiting = _fire_tmp_bids.take()) _fire_forgotten_bids.add(waiting->what);
}

Value DungeonCtrl::getFireRecord(int64_t bid) {
    // A record found here is returned as stored, with no new request; it changes when a further
    // 13058 answer arrives or cleanupFireData empties the map. Nil means that the answer is still
    // to come.
    const auto it = _fire_record.find(bid);
    if (it != _fire_record.end()) return it->second;
    // Asked once while its answer may come: the lobby redraws when it does.
    if (!_fire_tmp_bids.waits([bid](int64_t asked) { return asked == bid; })) sender13058(bid);
    return Value();
}

void DungeonCtrl::sender13057(int64_t bid) {
    _fire_pick_dung_bids.send(bid, {{"bid", Value(bid)}});
}

void DungeonCtrl::handle13057(const Value& msg) {
    const MessageFields f(13057, msg);
    if (!f.known()) return;
    // Taken before tips is read, so a refused pick also uses up its place; otherwise the next
    // answer would be matched to the wrong dungeon.
    const auto picked = _fire_pick_dung_bids.take();
    // A successful pick asks for that dungeon's record again, which replaces the stored one when
    // it comes.
    if (f.integer("tips", 0) == 1 && picked) sender13058(picked->what);
    toastMsg(f);
}

std::optional<int64_t> DungeonCtrl::getFireGroupId() {
    return groupOf(DungeonConst::DungType::Fire);
}

void DungeonCtrl::reqFireFinishTimes() {
    if (const auto group = getFireGroupId()) reqLeftTimes(kFireTimesFlag, *group);
}

std::vector<int64_t> DungeonCtrl::getDungListInFire() {
    return config::dungeonKindBids(DungeonConst::DungType::Fire);
}

// ---- open list

void DungeonCtrl::handle13028(const Value& msg) {
    const MessageFields f(13028, msg);
    if (!f.known()) return;
    // The present count is the fallback, so a message without the field does not reset it.
    enter_count = f.integer("count", enter_count);
    // Starts again from closed, so a type missing from the new list does not stay open from the
    // last one. If the list holds types 5 and 9, 5 becomes 1, 6 and 7 stay 0, and 9 is ignored.
    open_list = {{5, 0}, {6, 0}, {7, 0}};
    const Value list = fieldOf(f, "dung_list");
    for (int64_t i = 1; i <= list.size(); ++i) {
        const int64_t type = config::dungeonType(list[i]["bid"].toInt(0));
        if (const auto it = open_list.find(type); it != open_list.end()) it->second = 1;
    }
    fire(EventId::DUNGEON_OPEN_LIST);
}

// ---- eagle gorge

void DungeonCtrl::handle13030(const Value& msg) {
    if (!MessageFields(13030, msg).known()) return;
    _ycj_time = msg;
    // The argument names the part that changed; the other two eagle gorge handlers fire the same
    // event with "data" and "wave".
    fire(DungeonConst::YCJ_SIDE_UD, {Value("time")});
}

void DungeonCtrl::handle13031(const Value& msg) {
    const MessageFields f(13031, msg);
    if (!f.known() || !f.has("bid")) return;
    // The dungeon id and the scene check come first and the event last, so listeners find both the
    // id and the monster data in place.
    setDungBid(f.integer("bid"));
    DungeonMgr::getInstance().judgeFbScene();
    _ycj_mon_data = msg;
    fire(DungeonConst::YCJ_SIDE_UD, {Value("data")});
}

void DungeonCtrl::handle13061(const Value& msg) {
    const MessageFields f(13061, msg);
    if (!f.known() || !f.has("wave")) return;
    _ycj_max_wave = f.integer("wave");
    fire(DungeonConst::YCJ_SIDE_UD, {Value("wave")});
}

// Run when a dungeon is left. It drops the time and monster messages; the wave number from
// handle13061 is not touched.
void DungeonCtrl::clearYcjSideData() {
    _ycj_time = Value();
    _ycj_mon_data = Value();
}

std::optional<int64_t> DungeonCtrl::getYCjDungBid() {
    // The first dungeon of the kind stands for the whole gorge; with none configured the answer is
    // nullopt.
    const auto bids = config::dungeonKindBids(DungeonConst::DungType::YCJ);
    if (bids.empty()) return std::nullopt;
    return bids.front();
}

std::optional<int64_t> DungeonCtrl::getYcjGroupId() {
    return groupOf(DungeonConst::DungType::YCJ);
}

void DungeonCtrl::reqYcjEnterTimes() {
    if (const auto group = getYcjGroupId()) reqLeftTimes(kEnterTimesFlag, *group);
}

// ---- Gao village

const Value& DungeonCtrl::getDungListInGLZ() {
    // Built from the config on first use and then returned by reference. The table itself marks it
    // as built, so an empty config is not read again either.
    if (_glz_list.isTable()) return _glz_list;
    _glz_list = Value::table();
    for (const config::DungeonLevelGroup& group :
         config::dungeonLevelGroups(DungeonConst::DungType::GLZ)) {
        Value data = Value::table();
        // A difficulty keeps its number even when an earlier one is missing: bids 301, 0, 303 give
        // keys 1 and 3, with no key 2. Readers must therefore not count on an unbroken run of
        // keys.
        for (size_t hard = 0; hard < group.bids.size(); ++hard)
            if (group.bids[hard] != 0) data.set(static_cast<int64_t>(hard + 1), group.bids[hard]);
        Value entry = Value::table();
        entry.set("lev", group.levelLow);
        entry.set("data", data);
        _glz_list.append(entry);
    }
    return _glz_list;
}

int64_t DungeonCtrl::getDungMaxCount() {
    const auto bids = config::dungeonKindBids(DungeonConst::DungType::GLZ);
    if (bids.empty()) return 0;
    // The limit belongs to the group, so it is found through the type in the first dungeon's row.
    // With no dungeon or no row the answer is 0.
    const Value row = config::dungeonRow(bids.front());
    if (!row.isTable()) return 0;
    return config::dungeonGroupMaxCount(row["type"].toInt(0));
}

std::optional<int64_t> DungeonCtrl::getGLZGroupId() {
    return groupOf(DungeonConst::DungType::GLZ);
}

void DungeonCtrl::reqGLZEnterTimes() {
    if (const auto group = getGLZGroupId()) reqLeftTimes(kEnterTimesFlag, *group);
}

std::optional<int64_t> DungeonCtrl::getGLZEnterTimes() const {
    const auto group = getGLZGroupId();
    // Without a group this is a real 0, not nullopt; an empty answer can come only from getTimes.
    if (!group) return 0;
    return getTimes(kEnterTimesFlag, *group);
}

// ---- lobbies

void DungeonCtrl::openFireFb(bool open, std::optional<int64_t> bid, bool noSync) {
    toggleView<FireMainUI>(*this, fire_ui, open);
    // The dungeon is picked after opening, and on each open call, so a lobby already on screen
    // moves to the one asked for. After a close the held value is nil and this is skipped.
    if (const auto lobby = fire_ui.toObject<FireMainUI>(); open && lobby) lobby->openDung(bid);
    // Passes the step on to the team, 1 for opening and 2 for closing, unless the caller asks for
    // no sync.
    if (!noSync) operateToMember(open ? 1 : 2, 2);
}

void DungeonCtrl::openGLZFb(bool open, std::optional<int64_t> bid) {
    toggleView<GLZMainUI>(*this, glz_ui, open);
    if (const auto view = glz_ui.toObject<GLZMainUI>(); open && view) view->openDung(bid);
}

void DungeonCtrl::openYCJFb(bool open) {
    toggleView<YCJMainUI>(*this, ycj_ui, open);
}

void DungeonCtrl::openFireBuffUI(bool open, const Value& offer) {
    toggleView<FireBuffUI>(*this, fire_buff_ui, open);
    // Also reached when the panel is already open, so a new offer is shown on it instead of on a
    // second panel.
    if (const auto view = fire_buff_ui.toObject<FireBuffUI>(); open && view) view->showData(offer);
}

void DungeonCtrl::openFireHardUI(bool open, const Value& offer) {
    toggleView<FireHardUI>(*this, fire_hard_ui, open);
    if (const auto view = fire_hard_ui.toObject<FireHardUI>(); open && view) view->showData(offer);
}

void DungeonCtrl::openYingUI(bool open) {
    if (open) {
        // This bar is held as a node, not as a view, so toggleView does not fit; the nil check
        // keeps it to one bar.
        if (ying_ui.isNil()) ying_ui = Value::object<engine::Node>(FBYingUI::create(*this));
        return;
    }
    if (ying_ui.isNil()) return;
    const auto node = ying_ui.toObject<engine::Node>();
    // The bar's own close runs while it is still attached, and only then is the node taken off its
    // parent.
    if (const auto bar = std::dynamic_pointer_cast<FBYingUI>(node)) bar->close();
    if (node) node->removeFromParent();
    ying_ui = Value();
}

}  // namespace game
