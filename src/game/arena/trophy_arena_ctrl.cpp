/*
 * Stores each server answer in a held record first and announces it on the global event bus after
 * that, because the listeners read the record back through the getters. Requests and answers are
 * not paired here: a send only asks, and the handler of the same number does the work whenever a
 * message comes in. An accepted fight runs through noteFight, onEnterFight and onExitFight in that
 * order, sharing the pending wait, the fight flag and the two notes. A fight result goes straight
 * to the result panel or is parked until the battle's finish screen closes. Most other code
 * reaches the window and the reward popup through the named feature links filled in by config.
 */
#include "game/arena/trophy_arena_ctrl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/arena_display_reward.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_events.h"
#include "game/arena/trophy_result_panel.h"
#include "game/battle/battle.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/game_net.h"
#include "services/time_zone.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = services::EventArgs;

namespace {

constexpr const char* kBoxRewardTitle = "星魂宝箱奖励";

using base::event_bus::fire;

// The answer's text, shown as it stands whatever its code; nothing for a missing text.
void toastOf(const Value& msg) {
    common::messageOf(msg["msg"]);
}

// The code of an answer, -1 when it cannot be read (so it counts as refused).
int64_t codeOf(uint32_t number, const Value& msg) {
    const MessageFields fields(number, msg);
    return fields.has("code") ? fields.integer("code") : -1;
}

// An argument that is absent and one of the wrong type both give none, so a link may be called
// with a shorter list than it can take.
std::optional<std::string> optText(const std::vector<Value>& a, size_t i) {
    if (i >= a.size() || !a[i].isText()) return std::nullopt;
    return a[i].toText();
}

std::optional<int64_t> optInt(const std::vector<Value>& a, size_t i) {
    if (i >= a.size() || !a[i].isNumber()) return std::nullopt;
    return a[i].toInt();
}

}  // namespace

void TrophyArenaCtrl::config() {
    // Everything of an earlier run (before a director reset) goes: its screens were released
    // with the scene, and its bindings with the event bus.
    data.reset();
    box_data.reset();
    tmpWinTimes.reset();
    show_effect = false;
    enable_flag = false;
    will_open_view.reset();
    will_fire_event.reset();
    fight_pending.clear();
    arena_fight = false;
    accD = Value();
    close_battle_evt = 0;
    view.reset();
    resultUi.reset();
    rewardPanel.reset();
    // The handles are zeroed without UnBind because the bindings went with the bus. A number kept
    // from the earlier run would go into bindOnce's isBound test against the new bus.
    scene_start_evt = icon_light_evt = hight_light_evt = 0;
    enter_fight_evt = exit_fight_evt = relink_evt = 0;
    fillFeatureLinks();
}

// The links hold the bare controller pointer, so the controller has to outlive them. Arguments are
// read by position, and a missing list becomes a nil Value.
void TrophyArenaCtrl::fillFeatureLinks() {
    FeatureLinks::fill("TrophyArenaCtrl.openView", [this](const std::vector<Value>& a) {
        openView(optInt(a, 0));
        return Value();
    });
    FeatureLinks::fill("TrophyArenaCtrl.openDisplayReward", [this](const std::vector<Value>& a) {
        openDisplayReward(optText(a, 0), a.size() > 1 ? a[1] : Value(), optInt(a, 2));
        return Value();
    });
    FeatureLinks::fill("TrophyArenaCtrl.closeDisplayReward", [this](const std::vector<Value>&) {
        closeDisplayReward();
        return Value();
    });
    FeatureLinks::fill("TrophyArenaCtrl.getDisplayRewardPanel", [this](const std::vector<Value>&) {
        return Value::object(getDisplayRewardPanel());
    });
}

// Binds unless the handle still names a live binding, so repeated calls leave one listener in
// place. When it is live, the new fn is dropped and the earlier one stays. The handle is taken by
// reference because the new number is written back into the member.
void TrophyArenaCtrl::bindOnce(services::GlobalEvent::Handle& handle, const char* event,
                               services::GlobalEvent::Fn fn) {
    auto& bus = services::GlobalEvent::getInstance();
    if (handle != 0 && bus.isBound(handle)) return;
    handle = bus.Bind(event, std::move(fn));
}

void TrophyArenaCtrl::registerEvents() {
    // The first scene start of the run asks for the arena and promotion states, once.
    bindOnce(scene_start_evt, SceneEvent::SCENE_START, [this](const Args&) {
        // The exchange zeroes the member before UnBind runs, so the handle does not go on naming a
        // binding that is being removed.
        services::GlobalEvent::getInstance().UnBind(std::exchange(scene_start_evt, 0));
        send_11300();
        send_11301();
    });
    bindOnce(icon_light_evt, TrophyArenaEvent::ARENA_ICON_HIGHT_LIGHT,
             [this](const Args&) { checkEnable(); });
    bindOnce(hight_light_evt, TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT, [this](const Args&) {
        refreshTabDots();
        checkEnable();
    });
    bindOnce(enter_fight_evt, SceneEvent::ENTER_FIGHT, [this](const Args&) { onEnterFight(); });
    bindOnce(exit_fight_evt, SceneEvent::EXIT_FIGHT, [this](const Args&) { onExitFight(); });
    // A fight asked for on a connection that went is not coming.
    bindOnce(relink_evt, DengluEvent::RE_LINK_GAME, [this](const Args&) { fight_pending.clear(); });
}

void TrophyArenaCtrl::registerProtocals() {
    // Registration and handler meet through the name alone: 11300 is registered as "handle_11300",
    // and the member function is defined under that same text.
    const auto bind = [this](uint32_t number, void (TrophyArenaCtrl::*handler)(const Value&)) {
        const std::string name = "handle_" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, handler](const Value& msg) { (this->*handler)(msg); });
    };
    bind(11300, &TrophyArenaCtrl::handle_11300);
    bind(11301, &TrophyArenaCtrl::handle_11301);
    bind(11302, &TrophyArenaCtrl::handle_11302);
    bind(11303, &TrophyArenaCtrl::handle_11303);
    bind(11304, &TrophyArenaCtrl::handle_11304);
    bind(11305, &TrophyArenaCtrl::handle_11305);
    bind(11306, &TrophyArenaCtrl::handle_11306);
    bind(11307, &TrophyArenaCtrl::handle_11307);
    bind(11308, &TrophyArenaCtrl::handle_11308);
    bind(11309, &TrophyArenaCtrl::handle_11309);
    bind(11310, &TrophyArenaCtrl::handle_11310);
}

// Called by the 11300 and 11301 handlers, so hasData() turns true with whichever answer comes
// first while the other slot is still null. This is why readers test both data and the slot they
// need.
TrophyArenaData& TrophyArenaCtrl::slots() {
    if (!data) data = std::make_unique<TrophyArenaData>();
    return *data;
}

// ---------------------------------------------------------------- requests

void TrophyArenaCtrl::send_11300() {
    sendRequest(11300);
}

void TrophyArenaCtrl::send_11301() {
    sendRequest(11301);
}

void TrophyArenaCtrl::send_11302(int64_t id) {
    sendRequest(11302, {{"id", Value(id)}});
}

void TrophyArenaCtrl::send_11303() {
    sendRequest(11303);
}

void TrophyArenaCtrl::send_11305() {
    sendRequest(11305);
}

void TrophyArenaCtrl::send_11306(int64_t rid, const std::string& srv_id) {
    sendRequest(11306, {{"rid", Value(rid)}, {"srv_id", Value(srv_id)}});
}

void TrophyArenaCtrl::send_11308() {
    sendRequest(11308);
}

void TrophyArenaCtrl::send_11309() {
    sendRequest(11309);
}

// ---------------------------------------------------------------- answers

void TrophyArenaCtrl::handle_11300(const Value& msg) {
    const MessageFields fields(11300, msg);
    if (!fields.known()) return;
    TrophyArenaData& d = slots();
    // A new record replaces slot 1; fields it cannot carry keep the values held.
    auto info =
        d.arena ? std::make_shared<TrophyArenaInfo>(*d.arena) : std::make_shared<TrophyArenaInfo>();
    info->take(fields);
    // The pointer is swapped for a changed copy, so a holder of the earlier record keeps its old
    // values. The 11304 and 11307 handlers differ: they edit the held record in place.
    d.arena = info;
    if (view) view->handleArenaData(1, info);
    // Fired after the slot is set, because the listener in registerEvents works out the tab dots
    // and the availability flag from the slots.
    fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
}

void TrophyArenaCtrl::handle_11301(const Value& msg) {
    const MessageFields fields(11301, msg);
    if (!fields.known()) return;
    TrophyArenaData& d = slots();
    auto rise =
        d.rise ? std::make_shared<TrophyRiseInfo>(*d.rise) : std::make_shared<TrophyRiseInfo>();
    rise->take(fields);
    d.rise = rise;
    if (view) view->handleArenaData(2, rise);
    fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
}

void TrophyArenaCtrl::handle_11302(const Value& msg) {
    if (codeOf(11302, msg) == 1) noteFight(1, std::nullopt);
    toastOf(msg);
}

void TrophyArenaCtrl::handle_11303(const Value& msg) {
    // Tab 2 is the one onExitFight reopens by itself. The challenge and revenge answers note tab
    // 1, which stays noted until backToView takes it.
    if (codeOf(11303, msg) == 1) noteFight(2, TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
    toastOf(msg);
}

void TrophyArenaCtrl::handle_11306(const Value& msg) {
    if (codeOf(11306, msg) == 1) noteFight(1, TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
    toastOf(msg);
}

void TrophyArenaCtrl::noteFight(int64_t tab, std::optional<std::string> event) {
    // Both notes are overwritten together, so an accepted challenge after an accepted revenge also
    // wipes the event the revenge had noted.
    will_open_view = tab;
    will_fire_event = std::move(event);
    // A fight that does not begin within the wait's time is not coming either: a later fight
    // of another feature takes none of these notes.
    fight_pending.clear();
    // Key 0 is the one onEnterFight takes. Clearing first leaves a single wait, however many
    // answers were accepted before a fight began.
    fight_pending.add(0, {});
    closeView();
}

void TrophyArenaCtrl::handle_11304(const Value& msg) {
    const MessageFields fields(11304, msg);
    // A missing code reads as -1 and stops here, like any code other than 1.
    if (!fields.known() || fields.integer("code", -1) != 1) return;
    if (!data || !data->rise) return;
    // Changes the shared record itself, so whoever got it from getRiseInfo sees the new level at
    // once. A field the message lacks keeps its held value.
    if (fields.has("lev")) data->rise->lev = fields.integer("lev");
    if (fields.has("num")) data->rise->num = fields.integer("num");
    fire(TrophyArenaEvent::ARENA_UPGRADE_EVENT, {msg});
    fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
}

void TrophyArenaCtrl::handle_11305(const Value& msg) {
    if (codeOf(11305, msg) == 1) fire(TrophyArenaEvent::ARENA_REFRESH_EVENT);
    toastOf(msg);
}

void TrophyArenaCtrl::handle_11307(const Value& msg) {
    const MessageFields fields(11307, msg);
    if (!fields.known() || !data || !data->arena) return;
    TrophyArenaInfo& info = *data->arena;
    // The message carries the new total, which replaces the held trophies and is not added to
    // them.
    if (fields.has("trophy")) info.trophy = fields.integer("trophy");
    if (const Value* list = fields.find("pk_record")) info.addReports(*list);
    fire(TrophyArenaEvent::ARENA_ADD_REPORT, {Value::object(data->arena)});
}

void TrophyArenaCtrl::handle_11308(const Value& msg) {
    const MessageFields fields(11308, msg);
    // Without a state the held box stays as it was and no update is fired.
    if (!fields.known() || !fields.has("state")) return;
    const int64_t winTimes = fields.integer("win_times");
    TrophyBoxData box;
    box.win_times = winTimes;
    // The server's state and the status stored here are numbered differently: 0 stays 0, 1 becomes
    // 2, and any other value becomes 1, the one status that gets a countdown.
    switch (fields.integer("state")) {
        case 0:
            box.status = 0;
            // The effect needs an earlier count to compare with: answers of 2 and then 3 wins set
            // the flag, 3 and then 3 do not, nor does the first answer. The other states drop the
            // count, so the next round starts without one. The flag stays set until cleanEffect or
            // config.
            if (tmpWinTimes && *tmpWinTimes != winTimes) show_effect = true;
            tmpWinTimes = winTimes;
            break;
        case 1:
            box.status = 2;
            tmpWinTimes.reset();
            break;
        default: {
            box.status = 1;
            tmpWinTimes.reset();
            // Until the next midnight of the client's time zone (device zone unless a fixed
            // offset is set): on a day of a clock change that is not 24 h minus the clock.
            const auto now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
            // At 23:59:30 this gives 30 seconds. The lower bound of 0 keeps the countdown from
            // starting negative.
            box.seconds =
                std::max<int64_t>(services::TimeZone::getInstance().endOfDay(now) - now, 0);
            break;
        }
    }
    // Stored before the event, which carries no data, so listeners have to fetch the box through
    // getBoxData.
    box_data = box;
    fire(TrophyArenaEvent::BOX_UPDATE);
}

void TrophyArenaCtrl::handle_11309(const Value& msg) {
    toastOf(msg);
    // The popup opens whatever the code: a refused box shows the title alone.
    Value list = Value::table();
    // The prizes show in the reward popup, which draws every one.
    for (const Value& e : takeList(11309, msg["prize"], "prize")) {
        // The popup reads the amount as num while the message calls it cnt, so {bid 7, cnt 3}
        // becomes {bid 7, num 3}.
        Value entry = Value::table();
        entry.set("bid", e["bid"]);
        entry.set("num", e["cnt"]);
        list.append(entry);
    }
    openDisplayReward(std::string(kBoxRewardTitle), list);
}

void TrophyArenaCtrl::handle_11310(const Value& msg) {
    if (!msg.isTable()) {
        engine::logError("trophy arena: a fight result that is no record is dropped");
        return;
    }
    // Kept on both paths. If a second result comes in during the wait it replaces the first, and
    // bindOnce keeps the one listener.
    accD = msg;
    // The result waits while a battle is on screen, until its finish screen has closed.
    const Battle& battle = Battle::getInstance();
    if (battle.inFight() || battle.show_finish_ui) {
        bindOnce(close_battle_evt, EventId::BATTLE_FINISH_UI_CLOSE,
                 [this](const Args&) { onFinishUiClose(); });
        return;
    }
    openResultPanel(true, msg);
}

void TrophyArenaCtrl::onFinishUiClose() {
    if (accD.isNil()) return;
    // openResultPanel takes its record by reference, so a copy is passed: clearing accD while the
    // panel opens cannot change what is being shown.
    const Value record = accD;
    openResultPanel(true, record);
    // Drops the listener and the record, so the finish screen of a later battle does not bring
    // this result up again.
    removeBattleEvt();
}

// ---------------------------------------------------------------- fights

void TrophyArenaCtrl::onEnterFight() {
    // Assigned for every fight that begins, so a fight with no wait pending sets the flag to
    // false.
    arena_fight = fight_pending.take(0);
}

void TrophyArenaCtrl::onExitFight() {
    // Another feature's fight leaves the arena's notes alone.
    if (!std::exchange(arena_fight, false)) return;
    // Tab 1 is left noted here for backToView. The note for tab 2 is cleared once used, so a later
    // backToView falls back to tab 1.
    if (will_open_view == 2) {
        openView(2);
        will_open_view.reset();
    }
    if (will_fire_event) {
        // The note is emptied before firing, so a listener that notes a new event does not have it
        // wiped afterwards.
        const std::string event = *std::exchange(will_fire_event, std::nullopt);
        fire(event);
    }
}

// ---------------------------------------------------------------- the window

void TrophyArenaCtrl::openView(std::optional<int64_t> index) {
    // The promotion state is asked for only while neither slot has been answered; the arena state
    // and the box are asked for on every call.
    if (!data) send_11301();
    send_11300();
    if (!view) view = ArenaPanel::New();
    // Set before open() so that the window can start on the wanted tab.
    view->index = index.value_or(1);
    view->open();
    fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
    send_11308();
}

void TrophyArenaCtrl::closeView() {
    if (view) view->close();
    fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
}

void TrophyArenaCtrl::backToView() {
    if (will_open_view) {
        // Taken before opening, so the note serves once and a second call opens the default tab.
        const int64_t tab = *std::exchange(will_open_view, std::nullopt);
        openView(tab);
        return;
    }
    openView();
}

void TrophyArenaCtrl::refreshTabDots() {
    // The highlight event also fires with no window made, or before its tab bar exists; there is
    // then nothing to mark.
    if (!view || !view->tab_bar) return;
    view->tab_bar->setCircleByName(Value(2), checkUpgradeEnable());
    view->tab_bar->setCircleByName(Value(1), checkArenaEnable());
}

void TrophyArenaCtrl::openResultPanel(bool show, const Value& record) {
    if (show) {
        if (!resultUi) resultUi = TrophyResultPanel::New(*this);
        resultUi->open();
        resultUi->onDataUpdate(record);
        return;
    }
    // With no panel open this does nothing, so a result still waiting for the finish screen
    // survives a close call.
    if (resultUi && resultUi->isOpen()) {
        resultUi->close();
        removeBattleEvt();
    }
}

// Can be called repeatedly, since the handle is 0 after the first time. The held record is cleared
// even when no listener was bound.
void TrophyArenaCtrl::removeBattleEvt() {
    if (close_battle_evt != 0)
        services::GlobalEvent::getInstance().UnBind(std::exchange(close_battle_evt, 0));
    accD = Value();
}

// ---------------------------------------------------------------- state

int64_t TrophyArenaCtrl::getCurTrophyCent() const {
    return data && data->arena ? data->arena->trophy : 0;
}

bool TrophyArenaCtrl::checkUpgradeEnable() const {
    if (!data || !data->arena || !data->rise) return false;
    const Value row = base::Config::get("TrophyArenaRise")[data->rise->lev];
    if (!row.isTable() || !row["trophy"].isNumber()) return false;
    // Reaching the row's number is enough: with 100 asked for, 100 trophies pass and 99 do not. A
    // level without a row, or a row without a number, has already given false.
    return row["trophy"].toInt() <= data->arena->trophy;
}

// Zero alone counts as none left; before the arena state arrives the answer is also false.
bool TrophyArenaCtrl::hasLeftTimes() const {
    return data && data->arena && data->arena->times != 0;
}

// isEnable returns the value stored here, so it is as fresh as the last call, which the two
// highlight events trigger.
bool TrophyArenaCtrl::checkEnable() {
    enable_flag = checkArenaEnable() || checkUpgradeEnable();
    return enable_flag;
}

engine::NodePtr TrophyArenaCtrl::getArenaFirstEnemyBtn() const {
    return view ? view->findOnPage(1, "hero_1") : nullptr;
}

// ---------------------------------------------------------------- the reward popup

std::shared_ptr<common::ArenaDisplayReward> TrophyArenaCtrl::getDisplayRewardPanel() {
    if (!rewardPanel) rewardPanel = common::ArenaDisplayReward::New();
    return rewardPanel;
}

// Does not go through getDisplayRewardPanel, so asking whether the popup is open never creates it.
bool TrophyArenaCtrl::rewardPanelIsOpen() const {
    return rewardPanel && rewardPanel->isOpen();
}

void TrophyArenaCtrl::openDisplayReward(const std::optional<std::string>& title, const Value& list,
                                        std::optional<int64_t> type) {
    // The popup gets everything in this one call; unlike the result panel, no separate open() is
    // made here.
    getDisplayRewardPanel()->updateData(title, list, type);
}

void TrophyArenaCtrl::closeDisplayReward() {
    if (rewardPanel) rewardPanel->close();
}

}  // namespace game
