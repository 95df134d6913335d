/*
 * Runs the demon towers on the client: requests go out through the send methods, and answers come
 * back to handlers bound by protocol number. A handler stores state here, fires a DemonTowerEvent
 * for listeners, or drives the window and the side bar. config resets this state and makes the
 * window object that openView needs. The scene listener is bound only once role creation is
 * reported, and it takes the side bar away on maps whose type is not 1. A depth counter, raised
 * during 13036, marks steps that the server asked for.
 */
#include "game/demontower/demon_tower_ctrl.h"

#include <charconv>
#include <utility>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "config/dungeon_tower_tables.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/demontower/demon_tower_const.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, std::move(args));
}

// A missing argument reads as nil, so callers can pick their own default, as openView's link does
// with toInt.
Value arg(const std::vector<Value>& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

}  // namespace

DemonTowerCtrl::~DemonTowerCtrl() = default;

void DemonTowerCtrl::config() {
    // The screens of the last run go with the reset, while the services they unbind from live.
    static const bool hooked = [] {
        // The static flag adds the hook once, however often config runs. The hook captures nothing
        // and asks self() for the controller when the reset happens.
        engine::Director::getInstance().addResetHook("DemonTowerCtrl",
                                                     [] { self().dropScreens(); });
        return true;
    }();
    (void)hooked;
    // Must come before the new view is made, since it also drops the held one.
    dropScreens();
    view = std::make_shared<DemonTowerView>();
    vedio_id.clear();
    vedio_size = 0;
    towerIndex = 1;
    sider_data.reset();
    cacheFloor.clear();
    useCacheFloor.clear();
    // Zero means not bound. registerEvents and initEvent return early on any other value, so
    // clearing both lets them bind again.
    role_event_ = 0;
    scene_event_ = 0;
    command_depth_ = 0;
    fillLinks();
}

// Leaves both screens null. The side bar is closed and taken off its parent first, while the view
// is only released.
void DemonTowerCtrl::dropScreens() {
    if (side_ui) {
        side_ui->close();
        side_ui->removeFromParent();
        side_ui.reset();
    }
    view.reset();
}

void DemonTowerCtrl::fillLinks() {
    using base::FeatureLinks;
    FeatureLinks::fill("DemonTowerCtrl.openView", [this](const std::vector<Value>& a) {
        openView(arg(a, 0).toInt(DemonTowerConst::Tab::ZhenYao));
        return Value();
    });
    FeatureLinks::fill("DemonTowerCtrl.closeView", [this](const std::vector<Value>&) {
        closeView();
        return Value();
    });
    // A nil id gives nil back rather than being turned into empty text.
    FeatureLinks::fill("DemonTowerCtrl.comfuseRes", [](const std::vector<Value>& a) {
        const Value id = arg(a, 0);
        if (id.isNil()) return Value();
        return Value(comfuseRes(id.toText("")));
    });
}

void DemonTowerCtrl::registerEvents() {
    if (role_event_) return;
    role_event_ = services::GlobalEvent::getInstance().Bind(
        EventId::ROLE_CREATE_SUCCESS, [this](const services::EventArgs&) {
            // Works once: exchange zeroes the member and hands the old handle to UnBind, and only
            // then is the scene listener bound.
            services::GlobalEvent::getInstance().UnBind(std::exchange(role_event_, 0));
            initEvent();
        });
}

void DemonTowerCtrl::initEvent() {
    if (scene_event_) return;
    scene_event_ = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_SUCCESS,
        [this](const services::EventArgs& a) { onSceneSuccess(a.empty() ? Value() : a[0]); });
}

void DemonTowerCtrl::registerProtocals() {
    // The name ties the two calls together: 13032 is registered as "handle_13032" and the function
    // is defined under the same text. The inner lambda copies fn, because bind's parameters are
    // gone when a message arrives.
    const auto bind = [this](uint32_t number, void (DemonTowerCtrl::*fn)(const Value&)) {
        const std::string name = "handle_" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(13032, &DemonTowerCtrl::handle_13032);
    bind(13033, &DemonTowerCtrl::handle_13033);
    bind(13034, &DemonTowerCtrl::handle_13034);
    bind(13035, &DemonTowerCtrl::handle_13035);
    bind(13036, &DemonTowerCtrl::handle_13036);
    bind(13037, &DemonTowerCtrl::handle_13037);
    bind(13038, &DemonTowerCtrl::handle_13038);
    // The battle controller keeps its own handler of 20025 under another name: both run.
    bind(20025, &DemonTowerCtrl::handle_20025);
    bind(20026, &DemonTowerCtrl::handle_20026);
}

// ---- requests

void DemonTowerCtrl::enterDemonTower(int64_t dung_bid, std::optional<int64_t> key,
                                     std::optional<int64_t> value) {
    // During a fight nothing changes: neither the dungeon bid is set nor the request sent.
    if (Battle::getInstance().inFight()) {
        common::message(std::string("正在战斗中，请稍后"));
        return;
    }
    DungeonCtrl::getInstance().setDungBid(dung_bid);
    const Value args = Value::table();
    // Needs both halves. Key 2 with value 5 sends args as a list of one pair; either one alone is
    // dropped and args goes out empty.
    if (key && value) {
        const Value pair = Value::table();
        pair.set("key", Value(*key));
        pair.set("value", Value(*value));
        args.append(pair);
    }
    sendRequest(13020, {{"dung_bid", Value(dung_bid)}, {"args", args}});
}

void DemonTowerCtrl::send_13034(int64_t dung_bid) {
    sendRequest(13034, {{"dung_bid", Value(dung_bid)}});
}

void DemonTowerCtrl::send_13035(int64_t dung_bid, int64_t ceng) {
    sendRequest(13035, {{"dung_bid", Value(dung_bid)}, {"ceng", Value(ceng)}});
}

void DemonTowerCtrl::send_13036(int64_t dung_bid, int64_t key, int64_t value) {
    sendRequest(13036,
                {{"dung_bid", Value(dung_bid)}, {"key", Value(key)}, {"value", Value(value)}});
}

void DemonTowerCtrl::send_13037(int64_t Bid, int64_t ceng) {
    // The field is spelled Bid in 13037 and 13038 but dung_bid in 13034 to 13036, so the names
    // cannot be swapped between requests.
    sendRequest(13037, {{"Bid", Value(Bid)}, {"ceng", Value(ceng)}});
}

void DemonTowerCtrl::send_13038(int64_t Bid, int64_t ceng) {
    sendRequest(13038, {{"Bid", Value(Bid)}, {"ceng", Value(ceng)}});
}

void DemonTowerCtrl::send_20025(const std::string& id) {
    sendRequest(20025, {{"id", Value(id)}});
}

void DemonTowerCtrl::send_20026(const std::string& id) {
    // An empty id ends in a toast and no request.
    if (id.empty()) {
        common::message(std::string("暂无战斗录像记录"));
        return;
    }
    sendRequest(20026, {{"id", Value(id)}});
}

// ---- handlers

void DemonTowerCtrl::handle_13032(const Value& msg) {
    // Works on a copy, so an unusable answer leaves the last good record in place. The copy is
    // stored before the side bar updates.
    TowerSideRecord rec = sider_data.value_or(TowerSideRecord{});
    if (!rec.setObjectAttr(msg)) return;
    sider_data = std::move(rec);
    openSideUi(true);
}

void DemonTowerCtrl::handle_13033(const Value& msg) {
    if (!msg.isTable()) {
        engine::logError("DemonTowerCtrl: 13033 is not a record; dropped");
        return;
    }
    const MessageFields f(13033, msg);
    Value rec = Value::table();
    for (const auto& [name, value] : f.fields())
        rec.set(name, value);
    // Written after the copied fields, so this bid is the one that stays. It comes from the last
    // 13032, or is 40001 when there has been none.
    rec.set("bid", Value(sider_data ? sider_data->dung_bid : DemonTowerConst::Bid[0]));
    DungeonCtrl::getInstance().analyseAccType(rec, DungeonConst::AccName::DEMONTOWER_FB);
}

void DemonTowerCtrl::handle_13034(const Value& msg) {
    if (!msg.isTable()) return;
    fire(DemonTowerEvent::PASS_LIST_BACK, {msg});
}

void DemonTowerCtrl::handle_13035(const Value& msg) {
    if (!msg.isTable()) return;
    // Each team is a tab of the ranking and each member a row of its page.
    const Value teams = takeList(13035, msg["team_list"], "team_list", kMaxRankTeams);
    for (const Value& team : teams.elements())
        if (team.isTable())
            team.set("member_list",
                     takeList(13035, team["member_list"], "member_list", kMaxTeamMembers));
    // set works on a const Value, so the answer itself is changed here and listeners receive the
    // limited lists.
    msg.set("team_list", teams);
    fire(DemonTowerEvent::RANK_THREE_BACK, {msg});
}

void DemonTowerCtrl::handle_13036(const Value& msg) {
    const MessageFields f(13036, msg);
    if (!f.has("key")) return;
    const int64_t key = f.integer("key");
    const int64_t value = f.integer("value");
    // What a command does is never sent on as a command of this window.
    ++command_depth_;
    // Lowers the depth on every way out, exceptions included. A count, unlike a flag, stays above
    // zero until the outermost of nested commands ends.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{command_depth_};
    using namespace DemonTowerConst::Command;
    // Open ignores value and uses the default tab 1. Floor and Tower act only on an open window,
    // so key 2 with value 7 selects floor 7 or does nothing, and an unknown key is ignored.
    if (key == Open) {
        openView();
    } else if (key == Floor) {
        if (getViewIsOpen()) view->selectFloor(value);
    } else if (key == Tower) {
        if (getViewIsOpen()) view->openTower(value);
    } else if (key == Close) {
        closeView();
    }
}

void DemonTowerCtrl::handle_13037(const Value& msg) {
    const MessageFields f(13037, msg);
    // The two parts are independent: the event needs tips equal to 1, while the text is shown
    // whenever msg is there.
    if (f.integer("tips", 0) == 1) fire(DemonTowerEvent::REWARD_SUCCESSED);
    if (const Value* text = f.find("msg")) common::message(text->toText());
}

void DemonTowerCtrl::handle_13038(const Value& msg) {
    const MessageFields f(13038, msg);
    // Without record_str the previous id is kept.
    if (const Value* id = f.find("record_str")) vedio_id = id->toText();
}

void DemonTowerCtrl::handle_20025(const Value&) {}

void DemonTowerCtrl::handle_20026(const Value& msg) {
    const MessageFields f(20026, msg);
    if (!f.has("size")) return;
    const int64_t size = f.integer("size");
    if (size < 0) {
        engine::logError("DemonTowerCtrl: 20026 with a negative size %lld; dropped",
                         static_cast<long long>(size));
        return;
    }
    // Integer division drops the remainder: 2047 becomes 1 and 1023 becomes 0.
    vedio_size = size / 1024;
    fire(DemonTowerEvent::VEDIO_SIZE_BACK, {Value(vedio_size)});
}

// ---- window and side bar

DemonTowerView& DemonTowerCtrl::getView() {
    // Makes the window again if dropScreens has released it, so the reference can always be
    // formed; openView does not do this.
    if (!view) view = std::make_shared<DemonTowerView>();
    return *view;
}

void DemonTowerCtrl::openView(int64_t tab) {
    // Held for the call: the window's own steps may close it.
    const std::shared_ptr<DemonTowerView> hold = view;
    // With no window object, as after dropScreens, the call is ignored.
    if (!hold) return;
    hold->open();
    hold->openTower(tab);
}

void DemonTowerCtrl::closeView() {
    const std::shared_ptr<DemonTowerView> hold = view;
    // Closes the window but keeps the object, so a later openView uses the same one.
    if (hold) hold->close();
}

bool DemonTowerCtrl::getViewIsOpen() const {
    // Also false when there is no view, which lets handle_13036 use the pointer after this check.
    return view && view->is_open;
}

void DemonTowerCtrl::openSideUi(bool show) {
    if (show) {
        // Repeated calls reuse the side bar and only refresh its data.
        if (!side_ui) side_ui = DemonTowerSideUI::create(*this);
        side_ui->updateData();
        return;
    }
    if (!side_ui) return;
    // The member is cleared first, so getSideUi is already null while the bar closes and a nested
    // call to hide it returns early. The local pointer keeps it alive through both steps.
    const std::shared_ptr<DemonTowerSideUI> gone = std::exchange(side_ui, nullptr);
    gone->close();
    gone->removeFromParent();
}

void DemonTowerCtrl::onSceneSuccess(const Value& args) {
    // Value lists count from 1. A scene without a numeric bid, or one not in the Map table, leaves
    // the side bar alone; a map with no type reads as 0 and closes it.
    const Value first = args[1];
    if (!first.isTable() || !first["bid"].isNumber()) return;
    const Value map = base::Config::get("Map")[first["bid"].toInt()];
    if (map.isTable() && map["type"].toInt(0) != 1) openSideUi(false);
}

// ---- caches and lookups

void DemonTowerCtrl::setCacheFloor(int64_t index, int64_t floor) {
    // Keyed by tower index, while useCacheFloor is keyed by dungeon bid: tower 2 is 2 here and
    // 40002 there. Both getters answer floor 1 for a key never set.
    cacheFloor[index] = floor;
}

int64_t DemonTowerCtrl::getCacheFloor(int64_t index) const {
    const auto it = cacheFloor.find(index);
    return it == cacheFloor.end() ? 1 : it->second;
}

void DemonTowerCtrl::setUseFloor(int64_t dung_bid, int64_t floor) {
    useCacheFloor[dung_bid] = floor;
}

int64_t DemonTowerCtrl::getUseFloor(int64_t dung_bid) const {
    const auto it = useCacheFloor.find(dung_bid);
    return it == useCacheFloor.end() ? 1 : it->second;
}

Value DemonTowerCtrl::getTowerConfig(int64_t dung_bid, int64_t floor) {
    return config::towerFloor(dung_bid, floor);
}

// Rounds the number in an H id down to a hundred: "H30125" loses its H, 30125 becomes 30100, and
// "H30100" is returned. Ids without an H come back unchanged.
std::string DemonTowerCtrl::comfuseRes(const std::string& res_id) {
    if (res_id.find('H') == std::string::npos) return res_id;
    std::string rest;
    for (const char c : res_id)
        if (c != 'H') rest += c;
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole rest must be one number that fits int64_t, so "H", "H12a" and an overflowing id
    // are returned as they came.
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) return res_id;
    // Division truncates toward zero, so negatives are pushed up by 99 first to round downwards:
    // -150 gives 249 / 100 * 100 = 200, hence -200, and -100 stays -100.
    const int64_t down = n >= 0 ? n / 100 * 100 : -((-n + 99) / 100 * 100);
    std::string out(1, 'H');
    out.append(std::to_string(down));
    return out;
}

std::string DemonTowerCtrl::getTowerName() const {
    // towerIndex can be set to anything, so an index outside 1 to 3 falls back to the first name.
    return towerIndex >= 1 && towerIndex <= DemonTowerConst::kTowers
               ? DemonTowerConst::Name[static_cast<size_t>(towerIndex - 1)]
               : DemonTowerConst::Name[0];
}

}  // namespace game
