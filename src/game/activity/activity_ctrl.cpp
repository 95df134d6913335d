/*
 * Keeps the server's activity states and the current and last scene, and drives the activity bar
 * from both. State messages pass through readState, which drops malformed records, and then reach
 * Activityhander10925, which stores the state, handles the opening alert and applies the
 * activity's rule. Scene and fight events decide whether the bar is visible and whether it carries
 * the exit icon. The bar is created at role creation; until then icon calls do nothing. Other
 * features reach the hub through the links filled in config and through bus events.
 */
#include "game/activity/activity_ctrl.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "engine/core/log.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_menu.h"
#include "game/activity/activity_tools.h"
#include "game/activity/activity_view.h"
#include "game/battle/battle.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Events of the login and immortal-demon features, which do not list them yet.
constexpr const char* kServerStateChange = "DengluEvent.SERVERSTATE_CHANGE";
constexpr const char* kXianMoEnter = "EventId.XIANMO_ENTER";
constexpr const char* kXianMoExit = "EventId.XIANMO_EXIT";
constexpr const char* kXianMoReadyEnter = "EventId.XIANMO_READY_ENTER";
constexpr const char* kXianMoReadyExit = "EventId.XIANMO_READY_EXIT";

// This is a map type, while the escort value below is the bid of one single scene, so the two are
// compared with different variables.
constexpr int64_t kChiefSceneType = 12;  // the chief contest's scene type
constexpr int64_t kEscortSceneBid = 41000;

bool linkTrue(const char* name, std::vector<Value> args = {}) {
    return FeatureLinks::call(name, args).truthy();
}

bool isXianMo() {
    return linkTrue("SceneModel.getIsOnXM");
}

using activity_tools::outsideConst;

bool isGuildWarsScene(int64_t bid) {
    return activity_tools::guildWarSceneOf(bid) != activity_tools::GuildWarScene::None;
}

// Empty when the config holds no number. Callers test for that first, so a missing value matches
// no scene.
std::optional<int64_t> weddingMapType() {
    const Value v = base::Config::get("MarryStatic")["map_type"];
    return v.isNumber() ? std::optional(v.toInt()) : std::nullopt;
}

// One record serves for both adding and removing the icon; the show flag passed to iconHandler
// tells which.
Value exitIcon() {
    Value record = Value::table();
    record.set("name", Value("exit"));
    record.set("label", Value("退出"));
    return record;
}

}  // namespace

// Each argument is wrapped in its own table, the shape readState expects: id 5, status 1 and args
// {100} give int_args {{val = 100}}. The same list is also set under args.
Value ActivityState::toValue() const {
    Value record = Value::table();
    record.set("id", Value(id));
    record.set("status", Value(status));
    Value list = Value::table();
    for (const int64_t v : args) {
        Value e = Value::table();
        e.set("val", Value(v));
        list.append(e);
    }
    record.set("int_args", list);
    record.set("args", list);
    return record;
}

// Turns one decoded record into a state, or logs and returns none. A single bad field rejects the
// whole record, so callers get either complete data or nothing.
std::optional<ActivityState> ActivityCtrl::readState(uint32_t number, const Value& record) {
    if (!record.isTable()) {
        engine::logError("activity state %u: not a record", number);
        return std::nullopt;
    }
    const Value id = record["id"];
    const Value status = record["status"];
    // The id must fit 16 bits and the status 8 bits; an id of 65536 or a status of 256 is refused.
    if (!id.isInt() || id.toInt() < 0 || id.toInt() > 65535 || !status.isInt() ||
        status.toInt() < 0 || status.toInt() > 255) {
        engine::logError("activity state %u: id or status unreadable, dropped", number);
        return std::nullopt;
    }
    ActivityState state{id.toInt(), status.toInt(), {}};
    const Value list = record["int_args"];
    // A missing list is accepted, because a state may have no arguments; a value of another kind
    // is refused.
    if (!list.isNil() && !list.isTable()) {
        engine::logError("activity state %u (id %lld): int_args not a list, dropped", number,
                         static_cast<long long>(state.id));
        return std::nullopt;
    }
    // The rules read the first few; the rest are kept as the gate let them through.
    int64_t i = 0;
    for (const Value& e : takeList(number, list, "int_args")) {
        ++i;
        const Value v = e["val"];
        // Arguments must fit an unsigned 32-bit number. One bad entry drops the state instead of
        // being skipped, since arg(n) reads by position and a gap would shift the later arguments:
        // {7, bad, 9} would make 9 the second.
        if (!v.isInt() || v.toInt() < 0 || v.toInt() > 4294967295LL) {
            engine::logError("activity state %u (id %lld): argument %lld unreadable, dropped",
                             number, static_cast<long long>(state.id), static_cast<long long>(i));
            return std::nullopt;
        }
        state.args.push_back(v.toInt());
    }
    return state;
}

// Both are defaulted here because the header only forward-declares ActivityView and ActivityMenu,
// the types its screen holders are made with.
ActivityCtrl::ActivityCtrl() = default;
ActivityCtrl::~ActivityCtrl() = default;

// Brings the hub back to its state before any role entered, then fills the links. timedEvents_ is
// left out on purpose of the reset: it is set at boot and must outlast it.
void ActivityCtrl::config() {
    // A director reset took the bar's nodes: the next role start builds it again.
    view.reset();
    menu.reset();
    activity_list.clear();
    sceneAlertList.clear();
    alerts_.clear();
    activityFubenCd.clear();
    rowCd_.clear();
    init_role_power.reset();
    power_evt = 0;
    power_record = nullptr;
    acti_list.clear();
    activityStatics.clear();
    is_meng_pai = false;
    // The timers went with the director reset.
    announceSrvD.reset();
    announceDailyId.reset();
    announceSecs = 0;
    announceTimerId = 0;
    cur_scene_bid = 0;
    last_scene_bid = 0;
    role_create_event = 0;
    server_change_evt = 0;
    start_game_evt = 0;
    fillLinks();
}

// The links let other features call the hub by name without including its header. Each checks its
// argument count first, as callers pass a plain list.
void ActivityCtrl::fillLinks() {
    FeatureLinks::fill("ActivityCtrl.getActivityItem", [this](const std::vector<Value>& a) {
        if (a.empty() || !(a[0].isText() || a[0].isNumber())) return Value();
        const ActivityItemPtr item = getActivityItem(a[0].toText());
        return item ? Value::object(item) : Value();
    });
    FeatureLinks::fill("ActivityCtrl.funHandler", [this](const std::vector<Value>& a) {
        if (!a.empty() && (a[0].isText() || a[0].isNumber())) funHandler(a[0].toText());
        return Value();
    });
    FeatureLinks::fill("ActivityCtrl.iconHandler", [this](const std::vector<Value>& a) {
        if (a.size() >= 2) iconHandler(a[0], a[1].truthy());
        return Value();
    });
    FeatureLinks::fill("ActivityCtrl.getActiData", [this](const std::vector<Value>& a) {
        // The fallback -1 lies outside the ids readState admits, so an unreadable id finds no
        // state that came from a message.
        const ActivityState* s = a.empty() ? nullptr : getActiData(a[0].toInt(-1));
        return s ? s->toValue() : Value();
    });
    FeatureLinks::fill("ActivityCtrl.isActiOpen", [this](const std::vector<Value>& a) {
        return Value(!a.empty() && isActiOpen(a[0].toInt(-1)));
    });
}

// Three of these bindings serve once and keep their handle in a member so that they can end
// themselves; the others stay bound.
void ActivityCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    using Args = services::EventArgs;
    bus.Bind(RoleRpgEvents::ROLE_LEVEL_CHANGE, [this](const Args& a) {
        levelHandler(a.empty() ? common::GameData::getInstance().getRoleLev() : a[0].toInt(1));
    });
    role_create_event = bus.Bind(EventId::ROLE_CREATE_SUCCESS, [this](const Args&) {
        // std::exchange clears the member while passing the old handle on, so no ended handle
        // stays stored.
        services::GlobalEvent::getInstance().UnBind(std::exchange(role_create_event, 0));
        onRoleCreate();
    });
    // The first event ends this binding whatever it carries; only the value 1 also sends the
    // recharge icon to the bar with show false.
    server_change_evt = bus.Bind(kServerStateChange, [this](const Args& a) {
        if (!a.empty() && a[0].toInt(0) == 1) {
            Value record = Value::table();
            record.set("name", Value("recharge"));
            iconHandler(record, false);
        }
        services::GlobalEvent::getInstance().UnBind(std::exchange(server_change_evt, 0));
    });
    bus.Bind(ActivityContants::ACTIVITIES_ICON, [this](const Args& a) {
        if (!a.empty()) iconHandler(a[0], a.size() > 1 && a[1].truthy());
    });
    bus.Bind(SceneEvent::ENTER_FIGHT, [this](const Args&) { setActivityViewShow(false); });
    bus.Bind(SceneEvent::EXIT_FIGHT, [this](const Args&) { onExitFight(); });
    bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const Args& a) {
        // The scene is handled before the waiting alerts, so cur_scene_bid already names the new
        // scene when its list carries a bid.
        onSceneSuccess(a.empty() ? Value() : a[0]);
        alertByChangeScene();
    });
    bus.Bind(SceneEvent::SCENE_CHANGE,
             [this](const Args& a) { onSceneChange(a.empty() ? Value() : a[0]); });
    bus.Bind(kXianMoEnter, [this](const Args&) { setActivityViewShow(false); });
    bus.Bind(kXianMoExit, [this](const Args&) {
        // During a fight the bar stays hidden here; onExitFight brings it back later if the scene
        // allows it.
        if (!Battle::getInstance().inFight()) setActivityViewShow(true);
    });
    bus.Bind(kXianMoReadyEnter, [this](const Args&) {
        if (view && !isXianMo()) setActivityViewShow(false);
    });
    bus.Bind(kXianMoReadyExit, [this](const Args&) {
        if (!isXianMo()) setActivityViewShow(true);
    });
    bus.Bind(ActivityContants::SHOW_PARTICLE, [this](const Args& a) {
        if (!a.empty()) showParticle(a[0].toText(), a.size() > 1 && a[1].truthy());
    });
    bus.Bind(ActivityContants::SET_RIGHTUP_ICON, [this](const Args& a) {
        if (!view || a.empty()) return;
        const bool wanted = a[0].truthy();
        // manageShowIcons is called only when the wanted state differs from the present one, so a
        // repeated event changes nothing.
        if (view->getIsShowRUIcon() == wanted) return;
        view->manageShowIcons(a.size() > 1 && a[1].isNumber() ? std::optional(a[1].toNumber())
                                                              : std::nullopt);
    });
    bus.Bind(DengluEvent::RE_LINK_GAME, [this](const Args&) { onReLink(); });
    start_game_evt = bus.Bind(SceneEvent::SCENE_START, [this](const Args&) {
        services::GlobalEvent::getInstance().UnBind(std::exchange(start_game_evt, 0));
        registerPowerChangeEvt();
    });
}

// Each number is tied to a handler name and that name to a function, so both steps must use the
// same name. 10925 carries a bare record and is therefore read here, before its handler.
void ActivityCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, const std::string& name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(10922, "Activityhander10922", [this](const Value& m) { Activityhander10922(m); });
    bind(10923, "Activityhander10923", [this](const Value& m) { Activityhander10923(m); });
    bind(10924, "Activityhander10924", [this](const Value& m) { Activityhander10924(m); });
    bind(10925, "Activityhander10925", [this](const Value& m) {
        if (const auto state = readState(10925, m)) Activityhander10925(*state);
    });
    registerMoreProtocals();
}

// openView must come first: levelHandler and the listeners of ACTIVITIES_INIT may place icons, and
// iconHandler drops them while there is no view.
void ActivityCtrl::onRoleCreate() {
    openView();
    levelHandler(common::GameData::getInstance().getRoleVo()["lev"].toInt(1));
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_INIT, {});
    FeatureLinks::call("GuiderUpModel.setupActivity");
    FeatureLinks::call("InvestModel.request17200");
    initAnnounce();
}

// The bar returns only outside a dungeon and the XM scene. The alerts are checked in either case.
void ActivityCtrl::onExitFight() {
    if (view && !SceneModel::getInstance().getIsOnFB() && !isXianMo()) view->setVisible(true);
    alertByChangeScene();
}

// Asks for the activity states again after a reconnect. acti_list is not cleared here; the answers
// update it entry by entry.
void ActivityCtrl::onReLink() {
    sender10922();
    sender10924();
    is_meng_pai = false;
    FeatureLinks::call("RaceModel.setActivityOpen", {Value(false)});
}

// ---- the bar

void ActivityCtrl::openView() {
    if (!view) view = ActivityView::New(this);
    view->open();
    sender10922();
    sender10924();
}

void ActivityCtrl::iconHandler(const Value& record, bool show) {
    if (view) view->iconHandler(record, show);
}

ActivityItemPtr ActivityCtrl::getActivityItem(const std::string& name) const {
    return view ? view->getItem(name) : nullptr;
}

void ActivityCtrl::showParticle(const std::string& name, bool on) {
    const ActivityItemPtr item = getActivityItem(name);
    if (!item) return;
    if (on)
        item->showParticle();
    else
        item->cleanParticle();
}

// Uses the item's createParticle and removeParticle, a separate pair from the showParticle and
// cleanParticle used above.
void ActivityCtrl::setItemRedPoint(const std::string& name, bool on) {
    const ActivityItemPtr item = getActivityItem(name);
    if (!item) return;
    if (on)
        item->createParticle();
    else
        item->removeParticle();
}

void ActivityCtrl::setActivityViewShow(bool visible) {
    if (view) view->setVisible(visible);
}

void ActivityCtrl::openMenu(const engine::Vec2& pos) {
    if (!menu) menu = std::make_shared<ActivityMenu>(this);
    // An open menu stays where it is; a new position counts only after it has been closed.
    if (menu->isOpen()) return;
    menu->open();
    menu->showMenu(pos);
}

void ActivityCtrl::closeMenu() {
    if (menu && menu->isOpen()) menu->close();
}

// The first record with a given function_id wins; a later one with the same id is ignored, not
// merged.
void ActivityCtrl::insertStaticItem(const Value& item) {
    const Value id = item["function_id"];
    for (const Value& held : activityStatics)
        if (held["function_id"] == id) return;
    activityStatics.push_back(item);
}

// ---- activity states

void ActivityCtrl::sender10922() {
    sendRequest(10922);
}

void ActivityCtrl::sender10924() {
    sendRequest(10924);
}

void ActivityCtrl::Activityhander10924(const Value& msg) {
    if (!msg["act_list"].isTable()) {
        engine::logError("activity states: act_list missing, message dropped");
        return;
    }
    const TakenList list =
        takeList(10924, msg["act_list"], "act_list", ActivityContants::kMaxActivityStates);
    // Read first: an element the rules change nothing of must not stop the rest.
    std::vector<ActivityState> states;
    for (const Value& e : list)
        if (auto state = readState(10924, e)) states.push_back(std::move(*state));
    for (const ActivityState& state : states)
        Activityhander10925(state);
}

void ActivityCtrl::Activityhander10923(const Value& msg) {
    if (const auto state = readState(10923, msg)) Activityhander10925(*state);
}

// Status 0 erases the entry, so a state stored through here is never a closed one.
void ActivityCtrl::setActiData(int64_t id, int64_t status, const std::vector<int64_t>& args) {
    if (status == 0) {
        acti_list.erase(id);
        return;
    }
    acti_list[id] = ActivityState{id, status, args};
}

// The pointer leads into the map. It holds while other ids come and go, but ends when this id is
// erased or config clears the map, so look it up again rather than keep it.
const ActivityState* ActivityCtrl::getActiData(int64_t id) const {
    const auto it = acti_list.find(id);
    return it == acti_list.end() ? nullptr : &it->second;
}

bool ActivityCtrl::isActiOpen(int64_t id) const {
    const ActivityState* s = getActiData(id);
    // Only status 1 counts as open. For a stored status 2 this is false, although getActiData
    // still returns the state.
    return s && s->status == 1;
}

// Replaces a record with the same id in place, which keeps ids unique and the order of first
// arrival.
void ActivityCtrl::pushUnopenList(const ActivityState& record) {
    const auto it = std::find_if(activity_list.begin(), activity_list.end(),
                                 [&](const ActivityState& s) { return s.id == record.id; });
    if (it != activity_list.end())
        *it = record;
    else
        activity_list.push_back(record);
}

void ActivityCtrl::removeUnopenList(const ActivityState& record) {
    for (auto it = activity_list.rbegin(); it != activity_list.rend(); ++it) {
        if (it->id == record.id) {
            // A reverse iterator's base() points one element past its own, so it is advanced
            // first. With ids {4, 7, 9} and it on 7, it.base() is at 9 and std::next(it).base() at
            // 7.
            activity_list.erase(std::next(it).base());
            return;
        }
    }
}

void ActivityCtrl::Activityhander10925(const ActivityState& record) {
    // Without a role record the state is dropped entirely, not even stored.
    if (!common::GameData::getInstance().getRoleVo().isTable()) return;
    // Stored before the alert and the rule run, so that getActiData and isActiOpen already answer
    // with the new state during both.
    setActiData(record.id, record.status, record.args);
    showCommonAlert(record);
    if (record.status == 0) {
        removeUnopenList(record);
        removeBySceneAlert(record.id);
    }
    applyRule(record);
}

// ---- scenes

void ActivityCtrl::onSceneChange(const Value& record) {
    if (record["preId"].isNumber()) last_scene_bid = record["preId"].toInt();
}

// Decides the bar by the scene entered first and, if that settles nothing, by the scene left. The
// order of the checks matters, as each match returns.
void ActivityCtrl::onSceneSuccess(const Value& list) {
    const Value bid = list[1]["bid"];
    if (!bid.isNumber()) {
        engine::logError("activity bar: a scene entry without its bid");
        return;
    }
    cur_scene_bid = bid.toInt();
    // Dungeons come before the type checks: the bar is hidden there, and no exit icon is added.
    if (SceneModel::getInstance().getIsOnFB()) {
        setActivityViewShow(false);
        return;
    }
    const std::optional<int64_t> type = activity_tools::sceneMapType(cur_scene_bid);
    if (!type) {
        engine::logWarning("activity bar: scene %lld has no Map row, not handled",
                           static_cast<long long>(cur_scene_bid));
        return;
    }
    // These scenes show the bar together with the exit icon; the checks on the left scene further
    // down take that icon away again.
    if (*type == 3 || isGuildWarsScene(cur_scene_bid) || *type == kChiefSceneType ||
        linkTrue("SceneModel.isInOutOfSky") || linkTrue("SceneModel.isInPeach")) {
        setActivityViewShow(true);
        iconHandler(exitIcon(), true);
        return;
    }
    const std::optional<int64_t> wedding = weddingMapType();
    if (wedding && *type == *wedding) {
        setActivityViewShow(true);
        return;
    }
    // Zero means no scene change has named a previous scene since config, so there is nothing to
    // undo.
    if (last_scene_bid == 0) return;
    const std::optional<int64_t> last = activity_tools::sceneMapType(last_scene_bid);
    if (!last) {
        engine::logWarning("activity bar: left scene %lld has no Map row, not handled",
                           static_cast<long long>(last_scene_bid));
        return;
    }
    const int64_t t = *last;
    // Leaving one of these scenes shows the bar again. Leaving type 16, for example, also removes
    // the exit icon, while leaving type 1 only shows the bar.
    const bool showAgain = t == 1 || (wedding && t == *wedding) || t == 8 || t == 10 || t == 16 ||
                           t == 17 || t == 18 || t == 20 || t == 21 ||
                           outsideConst("ActionAnswerConst", "SceneType") == t ||
                           outsideConst("GoldRaceConst", "SceneTybe") == t ||
                           linkTrue("MountModel.isMountSceneType", {Value(t)}) ||
                           linkTrue("FengMoModel.isInFengMo", {Value(last_scene_bid)});
    if (showAgain) {
        setActivityViewShow(true);
        if (t == 16) iconHandler(exitIcon(), false);
        return;
    }
    // Here only the exit icon goes and the visibility stays untouched. Type 12 is the value of
    // kChiefSceneType; together with type 3 and the guild-war scenes it matches icons added on
    // entry.
    if (t == 3 || t == 12 || isGuildWarsScene(last_scene_bid) || last_scene_bid == kEscortSceneBid)
        iconHandler(exitIcon(), false);
}

}  // namespace game

namespace game {

// Takes ownership and destroys the object held before, so a reference from timedEvents() must not
// be kept across this call. A null pointer brings back the do-nothing default.
void ActivityCtrl::setTimedEvents(std::unique_ptr<ActivityTimedEvents> events) {
    timedEvents_ = std::move(events);
}

ActivityTimedEvents& ActivityCtrl::timedEvents() const {
    // One shared default object stands in while nothing is set, so callers need no null check.
    static ActivityTimedEvents none;
    return timedEvents_ ? *timedEvents_ : none;
}

}  // namespace game
