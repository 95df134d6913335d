/*
 * Drives a dungeon from entry to result: it sends the enter, leave, card and relive requests and
 * turns the server's answers into state, events and screens. Ordinary results settle in acc_flag
 * and acc_data, which openAccPanel reads to pick the victory or the failure screen; four-door and
 * eagle-gorge results go to panels of their own. A result that meets the battle's finish display
 * is parked, then replayDeferred queues the parked ones and showNextResult opens them in turn.
 * Card flips and relives go out through PaidRequests. config must run before registerProtocals,
 * since it empties the result-handler table that registration fills.
 */
#include "game/dungeon/dungeon_ctrl.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/ui/failure_panel.h"
#include "game/dungeon/ui/fb_pick_ui.h"
#include "game/dungeon/ui/success_panel.h"
#include "game/dungeon/zhenhuo/fire_acc_ui.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Names under which the tickets are kept in the shared GlobalTimeTicket; removal and the hasTicket
// check go by these names, so they must stay distinct.
constexpr const char* kLossTimer = "dungeon_loss_result";
constexpr const char* kReEnterTimer = "dungeon_stamina_re_enter";
constexpr const char* kReliveAgainTimer = "dungeon_relive_again";
constexpr const char* kNextResultTimer = "dungeon_next_result";
constexpr double kLossDelay = 2.0;
constexpr double kReEnterDelay = 0.5;

// Default questions of judgeExitDung: take the whole team out, leave the team, or leave the
// dungeon alone. The last text refuses to leave in the middle of a fight.
constexpr const char* kLeaderPrompt = "是否要全队退出副本？";
constexpr const char* kMemberPrompt = "是否要退出队伍？";
constexpr const char* kSoloPrompt = "是否要退出副本？";
constexpr const char* kFightLeave = "战斗中不能脱身，请离开战斗后再退出！";

// Takes the raw field of a message: a missing or non-text value shows nothing, so handlers can
// pass "msg" on without checking it.
void toast(const Value& text) {
    if (text.isText()) common::message(text.toText());
}

void toast2(const Value& text) {
    if (text.isText()) common::message2(text.toText());
}

// A missing field comes back as an empty Value, which can be stored in a record or handed to toast
// as it is.
Value field(const MessageFields& f, const char* name) {
    const Value* v = f.find(name);
    return v ? *v : Value();
}

}  // namespace

// Puts the controller back to its state before any dungeon. Binding handles become 0, the value
// the unbind helpers read as nothing bound. A new piece of per-login state needs its reset here
// too.
void DungeonCtrl::config() {
    data = std::make_unique<DungeonData>(this);
    chapter = 0;
    times_cache.clear();
    dung_bid.reset();
    enter_flag = Value();
    acc_flag = 0;
    acc_data = Value();
    acc_is_team = false;
    card_list.clear();
    choose_no.reset();
    is_choose = false;
    myself_had_fan = false;
    show_acc_ui = false;
    accFunc.clear();
    dataFunc.clear();
    resultsToShow_.clear();
    select_type = 0;
    hurt_data = Value();
    isLoaded = false;
    fire_acc_data = Value();
    fire_acc_wait = false;
    boxClaims_.clear();
    buyBids_.clear();
    re_enter_evt = 0;
    sceneBinding_ = 0;
    roleCreateBinding_ = 0;
    create_team_successed = 0;
    teamCreated_.clear();
    staminaReEntry_.clear();
    reliveTopUp_.clear();
    relive_alert.reset();
    relive_gold_evt = 0;
    // The screens go at the director reset itself, not when the process ends, after the
    // services they unbind from.
    static const bool hooked = [] {
        // The static initializer runs once per process, so calling config again adds no second
        // hook. The hook asks self() when it fires instead of holding a pointer from the first
        // call.
        engine::Director::getInstance().addResetHook("DungeonCtrl.screens",
                                                     [] { self().dropScreens(); });
        return true;
    }();
    (void)hooked;
    dropScreens();
    ying_time = Value();
    ying_mon = Value();
    resultHandlers_.clear();
    fillLinks();
    configModes();
    configVip();
}

// Lets go of the held screens without calling close on them. A screen member added to the class
// has to be listed here as well, or it keeps its screen alive past a director reset.
void DungeonCtrl::dropScreens() {
    team_side_ui.reset();
    failure_panel.reset();
    success_panel.reset();
    pick_panel.reset();
    star_panel.reset();
    win_ui.reset();
    boss_ui.reset();
    zhenhuo_ui.reset();
    // These screens are held as plain Values, so they are emptied in place through pointers
    // instead of by a typed reset.
    for (Value* held :
         {&fire_ui, &fire_acc_ui, &fire_buff_ui, &fire_hard_ui, &ycj_ui, &glz_ui, &ying_ui,
          &door_main_ui, &door_side_ui, &door_question_ui, &escortAccUi, &swornUi})
        *held = Value();
    vipFb.reset();
    vipSideBar.reset();
    oneKeyPanel.reset();
}

// Publishes controller calls under text names, so a caller needs only FeatureLinks and the name.
// Arguments arrive as an untyped list, hence the checks on their count before one is read; a call
// with too few does nothing and returns an empty Value, or false for isDungCross.
void DungeonCtrl::fillLinks() {
    FeatureLinks::fill("DungeonCtrl.enterDung", [this](const std::vector<Value>& a) {
        if (!a.empty() && a[0].isNumber()) enterDung(a[0].toInt());
        return Value();
    });
    FeatureLinks::fill("DungeonCtrl.analyseAccType", [this](const std::vector<Value>& a) {
        if (a.size() >= 2) analyseAccType(a[0], a[1].toText());
        return Value();
    });
    FeatureLinks::fill("DungeonCtrl.judgeExitDung", [this](const std::vector<Value>& a) {
        // An absent or non-text argument becomes nullopt, which lets judgeExitDung choose its own
        // question.
        judgeExitDung(!a.empty() && a[0].isText() ? std::optional(a[0].toText()) : std::nullopt);
        return Value();
    });
    FeatureLinks::fill("DungeonCtrl.exitDung", [this](const std::vector<Value>&) {
        exitDung();
        return Value();
    });
    FeatureLinks::fill("DungeonData.isDungCross", [this](const std::vector<Value>& a) {
        return Value(!a.empty() && data->isDungCross(a[0].toInt()));
    });
}

void DungeonCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // The scene handler is not bound here: initEvent binds it once a role has been created, so
    // scene changes before that do not reach onSceneSuccess.
    roleCreateBinding_ =
        bus.Bind(EventId::ROLE_CREATE_SUCCESS, [this](const services::EventArgs&) { initEvent(); });
    bus.Bind(EventId::BATTLE_FINISH_UI_CLOSE,
             [this](const services::EventArgs&) { replayDeferred(); });
    bus.Bind(SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) {
        onBattleStart();
        onBattleIn(true);
    });
    bus.Bind(SceneEvent::EXIT_FIGHT, [this](const services::EventArgs&) {
        onBattleExit();
        onBattleIn(false);
    });
    bus.Bind(EventId::DISCONNECT, [this](const services::EventArgs&) { onDisConnect(); });
}

void DungeonCtrl::initEvent() {
    auto& bus = services::GlobalEvent::getInstance();
    // A kept handle may no longer be bound on the bus, so both tests are needed: they prevent a
    // double binding, which would run onSceneSuccess twice per scene, and still bind again when
    // the old one is gone.
    if (sceneBinding_ == 0 || !bus.isBound(sceneBinding_)) {
        sceneBinding_ = bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs& a) {
            onSceneSuccess(a.empty() ? Value() : a[0]);
        });
    }
    // The role event is needed once; exchange zeroes the member while handing the old handle to
    // UnBind.
    bus.UnBind(std::exchange(roleCreateBinding_, 0));
}

void DungeonCtrl::registerProtocals() {
    // Ties a message number to a handler name and the name to its function in one step, so the two
    // registrations cannot drift apart.
    const auto bind = [this](uint32_t number, const std::string& name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(13000, "handle13000", [this](const Value& m) { handle13000(m); });
    // 13020 is answered exactly like 13000, and its fields are read by the 13000 layout.
    bind(13020, "handle13020", [this](const Value& m) { handle13000(m); });
    bind(13001, "handle13001", [this](const Value& m) { handle13001(m); });
    // Registered with an empty handler: the message is accepted and changes nothing.
    bind(13002, "handle13002", [](const Value&) {});
    bind(13003, "handle13003", [this](const Value& m) { handle13003(m); });
    bind(13016, "handle13016", [this](const Value& m) { handle13016(m); });
    bind(13017, "handle13017", [this](const Value& m) { handle13017(m); });
    bind(13018, "handle13018", [this](const Value& m) { handle13018(m); });
    bind(13019, "handle13019", [this](const Value& m) { handle13019(m); });
    bind(13025, "handle13025", [this](const Value& m) { handle13025(m); });
    bind(13026, "handle13026", [this](const Value& m) { handle13026(m); });
    // Registered apart from the others because its handler must also be found by name when a
    // parked result is replayed; defineResultHandler enters it in both tables.
    RegisterProtocal(13027, "handle13027");
    defineResultHandler("handle13027", [this](const Value& m) { handle13027(m); });
    registerProgressProtocals();
    registerDoorProtocals();
    registerFireProtocals();
    registerHookProtocals();
    registerVipProtocals();
}

// ---- entry and exit

std::map<std::string, std::string> DungeonCtrl::getFiles() {
    return {{"AccountStarPanel", "game/dungeon/ui/account_star_panel"},
            {"SwornSideUI", "game/dungeon/sworn/sworn_side_ui"}};
}

void DungeonCtrl::loadFiles() {
    isLoaded = true;
}

// Returns whether entry may go on and a code for why: {true, 0} for a bid without a table row,
// {true, 1} when the checks pass, {false, 2} for too low a level, {false, 3} for too little
// stamina. It shows the refusal itself but sends no request.
std::pair<bool, int> DungeonCtrl::enterDungJudge(int64_t bid, bool waitStamina) {
    if (!config::dungeonRow(bid).isTable()) return {true, 0};
    const Value role = common::GameData::getInstance().getRoleVo();
    // A role without these fields counts as level 0 with 0 stamina.
    const config::DungeonEntryCheck check =
        config::dungeonEntryCheck(bid, role["lev"].toInt(0), role["sinew"].toInt(0));
    switch (check.block) {
        case config::DungeonEntryBlock::Level:
            common::message(check.message);
            return {false, 2};
        case config::DungeonEntryBlock::Stamina:
            common::message(check.message);
            // A wait already running is left as it is, so repeated refusals do not bind the role
            // event again.
            if (waitStamina && !staminaReEntry_.waiting()) bindStaminaWait();
            FeatureLinks::call("StrengthAlert.showAlert", {Value(1)});
            return {false, 3};
        case config::DungeonEntryBlock::None:
            break;
    }
    return {true, 1};
}

// Enters the dungeon in dung_bid after the role's "sinew" next changes. The bid is read at that
// moment, not when the wait begins, and the new amount is not compared with a cost here.
void DungeonCtrl::bindStaminaWait() {
    // Drops an earlier wait first, since re_enter_evt can hold just one handle.
    removeEnterFlagEvt();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role) return;
    staminaReEntry_.add("sinew", [this] {
        // Reading dung_bid is valid because the event handler below returns early while it is
        // empty. The copy keeps the delayed entry on this dungeon even if dung_bid changes before
        // the ticket fires.
        const int64_t bid = *dung_bid;
        // Clearing the flag also unbinds the role event, so a second stamina change during the
        // delay cannot enter again.
        setEnterFlag(Value());
        services::GlobalTimeTicket::getInstance().add([this, bid] { enterDung(bid); },
                                                      kReEnterDelay, 1, kReEnterTimer);
    });
    re_enter_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& args) {
        if (args.empty() || args[0].toText() != "sinew" || !dung_bid) return;
        // A wait of an earlier connection or login enters nothing.
        if (!staminaReEntry_.take("sinew")) removeEnterFlagEvt();
    });
}

// Any value other than a true boolean, the empty Value included, also cancels the stamina wait.
void DungeonCtrl::setEnterFlag(const Value& value) {
    enter_flag = value;
    if (!(value.isBool() && value.toBool())) removeEnterFlagEvt();
}

void DungeonCtrl::removeEnterFlagEvt() {
    staminaReEntry_.clear();
    if (re_enter_evt == 0) return;
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(re_enter_evt);
    re_enter_evt = 0;
}

void DungeonCtrl::enterDung(int64_t bid) {
    if (pick_panel && pick_panel->isOpen()) pick_panel->close();
    setDungBid(bid);
    sendRequest(13000, {{"dung_bid", Value(bid)}});
}

// Set when entry is asked for as well as when a result names its dungeon, so dung_bid alone does
// not prove the player is inside; isInDung is the test for that.
void DungeonCtrl::setDungBid(int64_t bid) {
    dung_bid = bid;
    DungeonMgr::getInstance().enter(bid);
}

void DungeonCtrl::handle13000(const Value& msg) {
    const MessageFields f(13000, msg);
    if (!f.known()) return;
    // A tips value of 1 means the entry succeeded: listeners are told and an open result screen is
    // closed. The server's text is shown in either case.
    if (f.integer("tips", 0) == 1) {
        services::GlobalEvent::getInstance().Fire(EventId::DUNGEON_ENTER_DUNG);
        closeAccountPanel();
    }
    toast(field(f, "msg"));
}

void DungeonCtrl::exitDung() {
    sendRequest(13001);
}

bool DungeonCtrl::isInDung(int64_t bid) const {
    const DungeonMgr& mgr = DungeonMgr::getInstance();
    return bid > 0 && SceneModel::getInstance().getIsOnFB() && mgr.getDungCfg().isTable() &&
           mgr.getDungBid() == bid;
}

// Does nothing unless the player stands in this very dungeon, so a sweep of another one does not
// throw the player out.
void DungeonCtrl::leaveSweptDung(int64_t bid) {
    if (isInDung(bid)) exitDung();
}

void DungeonCtrl::handle13001(const Value& msg) {
    const MessageFields f(13001, msg);
    if (!f.known()) return;
    if (f.integer("tips", 0) == 1)
        services::GlobalEvent::getInstance().Fire(EventId::DUNGEON_EXIT_DUNG);
    toast(field(f, "msg"));
}

// Asks before leaving, with a question and an action chosen by role: a leader or a solo player
// sends the dungeon exit, a team member leaves the team instead. A given prompt replaces just the
// text, not the action.
std::shared_ptr<common::CommonAlert> DungeonCtrl::judgeExitDung(
    const std::optional<std::string>& prompt) {
    // Without a dungeon bid the player is treated as solo.
    const bool team = dung_bid && config::dungeonIsTeam(*dung_bid);
    const auto exitAction = [this](common::CommonAlert&) {
        // Checked at the tap and not when the dialog opens, because a fight can begin while the
        // question is on screen.
        if (FeatureLinks::call("TrialCtrl.isTrialChallengeScene").truthy() &&
            SceneModel::getInstance().getIsOnFight()) {
            common::message2(kFightLeave);
            return;
        }
        exitDung();
    };
    const auto leaveTeam = [](common::CommonAlert&) { TeamCtrl::getInstance().send_13210(); };
    std::string text;
    common::CommonAlert::Callback confirm;
    if (team && TeamCtrl::getInstance().isLeader()) {
        text = prompt.value_or(kLeaderPrompt);
        confirm = exitAction;
    } else if (team) {
        text = prompt.value_or(kMemberPrompt);
        confirm = leaveTeam;
    } else {
        text = prompt.value_or(kSoloPrompt);
        confirm = exitAction;
    }
    // Closing by the close button or outside the dialog does nothing.
    return common::CommonAlert::showLeftApply(text, "取消", confirm, "确定", {},
                                              common::CommonAlert::type::rich,
                                              [](common::CommonAlert&) {});
}

void DungeonCtrl::openPickPanel() {
    if (!pick_panel) pick_panel = FBPickUI::New(*this);
    if (!pick_panel->isOpen()) pick_panel->open();
}

std::string DungeonCtrl::getDungDesc(int64_t bid) {
    return config::dungeonDesc(bid);
}

// The table's kind 0 stands for no kind and is turned into nullopt, so callers cannot take it for
// a real type.
std::optional<int64_t> DungeonCtrl::judgeDungType(int64_t bid) {
    const int64_t kind = config::dungeonKindOf(bid);
    if (kind == 0) return std::nullopt;
    return kind;
}

// ---- results

bool DungeonCtrl::isBattleFinishing() {
    // While this is true a result must be parked, not shown; the close event of the finish display
    // then triggers replayDeferred.
    return Battle::getInstance().show_finish_ui;
}

void DungeonCtrl::handle13003(const Value& msg) {
    const MessageFields f(13003, msg);
    if (!f.known() || !f.has("bid")) return;
    analyseAccType(msg, DungeonConst::AccName::STAR_FB);
}

// Records a loss at once but shows it after kLossDelay. Flag 0, or none, becomes LOSE and any
// other value TIMEOUT. The record is built fresh with just the two round fields.
void DungeonCtrl::handle13016(const Value& msg) {
    const MessageFields f(13016, msg);
    if (!f.known() || !f.has("bid")) return;
    acc_flag = f.integer("flag", 0) == 0 ? DungeonConst::LOSE : DungeonConst::TIMEOUT;
    setDungBid(f.integer("bid"));
    acc_data = Value::table();
    acc_data.set("min_round", field(f, "min_round"));
    acc_data.set("max_round", field(f, "max_round"));
    card_list.clear();
    services::GlobalTimeTicket::getInstance().add(
        [this] {
            // Asked when the ticket fires, since the finish display may have come up or gone
            // during the delay. If it is up, show_acc_ui leaves the opening to replayDeferred.
            if (isBattleFinishing())
                show_acc_ui = true;
            else
                openAccPanel();
        },
        kLossDelay, 1, kLossTimer);
}

// Splits one settlement message by dungeon. The four-door dungeon fills the success panel, the
// eagle gorge reuses the fire trial's result screen, and the rest go through analyseAccType with a
// kind.
void DungeonCtrl::handle13027(const Value& msg) {
    const MessageFields f(13027, msg);
    if (!f.known() || !f.has("bid")) return;
    const int64_t bid = f.integer("bid");
    if (bid == DungeonConst::DungList::DOOR) {
        if (isBattleFinishing()) {
            // Parks the whole message under the handler's name; the replay calls this method again
            // from the top, so nothing may be changed before this point.
            deferResult("handle13027", msg);
            return;
        }
        // Must come before setAccData, as it creates success_panel on first use.
        showSuccessPanel(true);
        success_panel->setAccData(bid, field(f, "gain"), field(f, "items"), hasNextScene());
        return;
    }
    if (config::dungeonType(bid) == DungeonConst::DungType::YCJ) {
        // Reshapes the message for the fire result screen: the score is fixed at 0 and the wave
        // comes from "arg".
        Value record = Value::table();
        record.set("bid", bid);
        record.set("score", 0);
        record.set("max_wave", field(f, "arg"));
        record.set("gain", field(f, "gain"));
        record.set("items", field(f, "items"));
        showFireAccData(record);
        return;
    }
    const auto& seals = DungeonConst::kSealDungeons;
    // For example, 80002 is among the seal dungeons and gets SEAL_FB, 65000 gets ESCORT_FB, and a
    // bid matching neither keeps LEVEL_FB.
    const char* kind = DungeonConst::AccName::LEVEL_FB;
    if (std::find(std::begin(seals), std::end(seals), bid) != std::end(seals))
        kind = DungeonConst::AccName::SEAL_FB;
    else if (bid == DungeonConst::kEscortDungeon)
        kind = DungeonConst::AccName::Escort;
    analyseAccType(msg, kind);
}

// Stores a won result and shows it, or marks it as waiting. A record that is not a table is logged
// and leaves the previous result untouched. Cards of the last result are dropped here so they
// cannot appear on the new screen.
void DungeonCtrl::analyseAccType(const Value& record, const std::string& kind) {
    if (!record.isTable()) {
        engine::logError("[DungeonCtrl] a result of kind %s without a record", kind.c_str());
        return;
    }
    acc_flag = DungeonConst::WIN;
    acc_data = record;
    acc_data.set("FLAG", kind);
    acc_is_team = false;
    card_list.clear();
    // A record without a numeric bid keeps the old dung_bid and counts as solo, which later
    // decides how handle13018 counts flips.
    if (record["bid"].isNumber()) {
        setDungBid(record["bid"].toInt());
        acc_is_team = config::dungeonIsTeam(record["bid"].toInt());
    }
    if (isBattleFinishing())
        show_acc_ui = true;
    else
        openAccPanel();
}

// The relive prompt goes first, as the fight it belongs to is over. The failure screen needs both
// a record and a flag other than WIN; with no record the victory screen opens.
void DungeonCtrl::openAccPanel() {
    closeReliveUI();
    if (acc_data.isTable() && acc_flag != DungeonConst::WIN) {
        openFailurePanel(true);
    } else {
        if (!win_ui) win_ui = std::make_shared<DungWinUI>(*this);
        win_ui->open();
        services::GlobalEvent::getInstance().Fire(EventId::DUNGEON_WIN_EVENT);
    }
    show_acc_ui = false;
}

void DungeonCtrl::closeAccountPanel() {
    if (win_ui && win_ui->isOpen()) win_ui->close();
    openFailurePanel(false);
}

void DungeonCtrl::openFailurePanel(bool open) {
    if (open) {
        loadFiles();
        if (!failure_panel) failure_panel = FailurePanel::New(*this);
        failure_panel->open();
    } else if (failure_panel) {
        failure_panel->close();
    }
}

// Resets the flip state only: acc_flag and acc_data stay, so the result itself can still be read.
void DungeonCtrl::clearAccData() {
    card_list.clear();
    is_choose = false;
    choose_no.reset();
}

// The name must have been given to defineResultHandler, otherwise runDeferred logs it and drops
// the record.
void DungeonCtrl::deferResult(const std::string& funName, const Value& record) {
    accFunc.push_back({funName, record});
}

void DungeonCtrl::deferData(const std::string& funName, const Value& record) {
    dataFunc.push_back({funName, record});
}

void DungeonCtrl::defineResultHandler(const std::string& name, Handler fn) {
    resultHandlers_[name] = fn;
    defineHandler(name, std::move(fn));
}

void DungeonCtrl::showSuccessPanel(bool open) {
    if (open) {
        if (!success_panel) success_panel = SuccessPanel::New();
        if (!success_panel->isOpen()) success_panel->open();
    } else if (success_panel && success_panel->isOpen()) {
        success_panel->close();
    }
}

// The record is stored before the check, so the replay needs only the fire_acc_wait flag. A second
// result during the same wait replaces the first.
void DungeonCtrl::showFireAccData(const Value& record) {
    fire_acc_data = record;
    if (isBattleFinishing()) {
        fire_acc_wait = true;
        return;
    }
    openFireAccUI(true);
}

void DungeonCtrl::replayDeferred() {
    // The results that waited are shown one after another, each once the screen of the one
    // before has closed; the data update is no screen and goes at once.
    if (show_acc_ui) {
        show_acc_ui = false;
        resultsToShow_.push_back([this] { openAccPanel(); });
    }
    if (fire_acc_wait) {
        fire_acc_wait = false;
        resultsToShow_.push_back([this] { openFireAccUI(true); });
    }
    // A handler may defer again (a new finish display began): only the calls waiting now run.
    while (!accFunc.empty()) {
        // The call is captured by copy because its queue entry is popped on the next step, long
        // before the queued function may run.
        resultsToShow_.push_back([this, call = accFunc.front()] { runDeferred(call); });
        accFunc.pop_front();
    }
    // Only the updates waiting now: one that defers again waits for the next close.
    for (const DeferredCall& call : std::exchange(dataFunc, {}))
        runDeferred(call);
    showNextResult();
}

// Tells whether a result still covers the screen, which holds back the next one. The escort result
// is a plain node without isOpen, so having a parent counts as being shown.
bool DungeonCtrl::resultScreenUp() const {
    const auto open = [](const auto& view) { return view && view->isOpen(); };
    if (open(win_ui) || open(failure_panel) || open(success_panel) || open(star_panel)) return true;
    if (open(fire_acc_ui.toObject<FireAccUI>())) return true;
    const auto escort = escortAccUi.toObject<engine::Node>();
    return escort && escort->getParent();
}

// Opens queued results until one stays up, then polls by a ticket until that screen closes. With
// two waiting, the first opens, the loop finds it up and starts the ticket, and a later call opens
// the second; the ticket is removed once the queue is empty.
void DungeonCtrl::showNextResult() {
    auto& timers = services::GlobalTimeTicket::getInstance();
    while (!resultsToShow_.empty()) {
        if (isBattleFinishing() || resultScreenUp()) {
            // The ticket calls this same method, so without the check each poll would add another
            // one.
            if (!timers.hasTicket(kNextResultTimer))
                timers.add([this] { showNextResult(); }, 0, 0, kNextResultTimer);
            return;
        }
        // Taken out of the queue before it runs, so that a result which leads back into this
        // method does not find itself still waiting.
        const std::function<void()> next = std::move(resultsToShow_.front());
        resultsToShow_.pop_front();
        next();
    }
    timers.remove(kNextResultTimer);
}

void DungeonCtrl::runDeferred(const DeferredCall& call) {
    const auto it = resultHandlers_.find(call.funName);
    if (it == resultHandlers_.end()) {
        engine::logError("[DungeonCtrl] a deferred result names no handler: %s",
                         call.funName.c_str());
        return;
    }
    // Runs a copy, so the function stays alive even if the handler table changes during the call.
    const Handler fn = it->second;
    fn(call.funData);
}

// ---- cards

void DungeonCtrl::openCard(int64_t pos, int64_t floor, bool free) {
    // Every flip after the first may cost: one at a time, so that none goes out before the
    // price of the one before is known.
    if (free)
        PaidRequests::getInstance().sendFree(13018, {{"floor", Value(floor)}, {"pos", Value(pos)}});
    else
        PaidRequests::getInstance().send(13018, {{"floor", Value(floor)}, {"pos", Value(pos)}});
}

// Keeps a turned card under its position and announces it. The card is stored before the event
// fires, because the event carries only the position and a listener has to look the card up in
// card_list.
void DungeonCtrl::storeCard(uint32_t number, const Value& msg, bool self) {
    const int64_t pos = msg["pos"].toInt(0);
    // A turned card shows the first item of its flip; the rest of the cards come apart.
    Value card = msg.shallowCopy();
    // The list is cut to one item, and items_other is emptied below so the stored card does not
    // carry the unflipped ones.
    card.set("items", takeList(number, msg["items"], "items", 1));
    card.set("items_other", Value());
    card.set("is_self", self);
    card_list[pos] = card;
    services::GlobalEvent::getInstance().Fire(EventId::DUNGEON_SELECT_CARD, {Value(pos)});
}

void DungeonCtrl::revealOthers(uint32_t number, const Value& msg) {
    services::GlobalEvent::getInstance().Fire(
        DungeonConst::Auto_Open_Card,
        {takeList(number, msg["items_other"], "items_other", DungWinUI::kCards)});
}

void DungeonCtrl::handle13018(const Value& msg) {
    const MessageFields f(13018, msg);
    if (!f.known()) return;
    // Only a positive code with a position counts as an own flip. A team flip just sets is_choose;
    // solo flips are counted, so choose_no goes from empty to 1, then 2, then 3. Both change
    // before storeCard fires its event, so listeners see the new count.
    if (f.integer("code", 0) > 0 && f.has("pos")) {
        if (acc_is_team)
            is_choose = true;
        else
            choose_no = choose_no.value_or(0) + 1;
        storeCard(13018, msg, true);
        myself_had_fan = true;
    }
    if (f.integer("all", 0) == 1) revealOthers(13018, msg);
    toast2(field(f, "msg"));
}

// Flips reported here are stored as not the player's own and leave the flip count alone.
void DungeonCtrl::handle13019(const Value& msg) {
    const MessageFields f(13019, msg);
    if (!f.known()) return;
    if (f.has("pos")) storeCard(13019, msg, false);
    if (f.integer("all", 0) == 1) revealOthers(13019, msg);
}

// ---- relive

void DungeonCtrl::handle13025(const Value& msg) {
    const MessageFields f(13025, msg);
    if (!f.known() || !f.has("Bid")) return;
    showRelive(f.integer("Bid"), f.integer("Count", 0));
}

namespace {

// The price of relive number count + 1 from the design data (0 when it names none).
int64_t relivePrice(int64_t count) {
    // Entry count + 1 is used, held at the last one: with three prices, count 1 reads entry 2, and
    // count 5 gives min(6, 3), so entry 3.
    const Value prices = base::Config::get("CostGold");
    const int64_t n = prices.isTable() ? prices.size() : 0;
    return n > 0 ? prices[std::min(count + 1, n)].toInt(0) : 0;
}

}  // namespace

// Shows the relive prompt; with count 0 the relive is free, later ones cost relivePrice(count). A
// confirming tap either sends the relive, or opens the recharge view and waits when the ingots
// fall short. It first closes any earlier prompt and wait, so calling it again replaces the
// prompt.
void DungeonCtrl::showRelive(int64_t bid, int64_t count) {
    closeReliveUI();
    const int64_t price = relivePrice(count);
    const bool free = count == 0;
    const std::string text = free ? "是否免费复活一次?"
                                  : config::fillDesignText("是否花费%s", {std::to_string(price)}) +
                                        "<img src=" + common::PathTool::getCommonRes("gold") +
                                        " scale=0.3 />立即复活?";
    // The price is read again at the tap: a changed table pays nothing.
    const auto now = [bid, count]() -> std::optional<PaidRequests::Quote> {
        // The quote carries bid and count beside the price, so it names one particular relive and
        // not just an amount.
        return PaidRequests::Quote{count == 0 ? 0 : relivePrice(count), {bid, count}};
    };
    const auto confirm = PaidRequests::onTap(
        *now(), now,
        [this, bid, count, price, free](const PaidRequests::Quote&) {
            if (!free && price <= 0) {
                // No price in the design data: the server's would be spent unseen.
                engine::logError("[DungeonCtrl] no relive price for relive %lld",
                                 static_cast<long long>(count + 1));
                closeReliveUI();
                return;
            }
            const int64_t gold = common::GameData::getInstance().getRoleVo()["gold"].toInt(0);
            if (free || gold >= price) {
                // Refused while an earlier relive waits: the prompt stays for another try.
                if (relive(bid, 0))
                    closeReliveUI();
                else
                    showRelive(bid, count);
                return;
            }
            services::GlobalEvent::getInstance().Fire(common::kChongzhiOpenView,
                                                      {Value(common::kChongZhiYuanBao)});
            // The prompt comes back once the ingots change, so the player tops up first and can
            // still choose afterwards.
            relive_alert.reset();
            waitForIngots(bid, count);
        },
        [this, bid, count] { showRelive(bid, count); });
    // Also passed as the last argument, so closing the dialog without choosing a button declines
    // the relive as well.
    const auto decline = [this, bid](common::CommonAlert&) {
        relive(bid, 1);
        relive_alert.reset();
    };
    relive_alert = common::CommonAlert::showLeftApply(text, "取消", confirm, "确定", decline,
                                                      common::CommonAlert::type::rich, decline);
}

// Choice 0 relives and any other value declines. False means the relive was not sent; a decline
// reports true in every case.
bool DungeonCtrl::relive(int64_t bid, int64_t choice) {
    // Reliving may cost ingots; declining never does, and holds back no later relive. Whether
    // the server answers a decline is its own: it takes no answer of a relive sent after it.
    if (choice == 0)
        return PaidRequests::getInstance()
            .send(13026, {{"Bid", Value(bid)}, {"select", Value(choice)}})
            .has_value();
    PaidRequests::getInstance().sendUnpaid(13026, {{"Bid", Value(bid)}, {"select", Value(choice)}},
                                           PaidRequests::Answer::mayNeverCome);
    return true;
}

// Brings the prompt back after the next change of the role's "gold", whatever the new amount: the
// tap on the new prompt compares it with the price again. Without a role there is no wait.
void DungeonCtrl::waitForIngots(int64_t bid, int64_t count) {
    stopIngotWait();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role) return;
    reliveTopUp_.add("gold", [this, bid, count] {
        // Not from inside the role's own event.
        services::GlobalTimeTicket::getInstance().add(
            [this, bid, count] { showRelive(bid, count); }, 0, 1, kReliveAgainTimer);
    });
    relive_gold_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& args) {
        if (args.empty() || args[0].toText() != "gold") return;
        // Unbinds before taking the wait, so one change brings back one prompt. stopIngotWait
        // would not do here: it also clears reliveTopUp_, leaving nothing to take.
        unbindIngotWait();
        reliveTopUp_.take("gold");
    });
}

void DungeonCtrl::unbindIngotWait() {
    if (relive_gold_evt == 0) return;
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(relive_gold_evt);
    relive_gold_evt = 0;
}

// Ends all three stages of the wait: the ticket about to show the prompt, the role event and the
// stored action. Leaving the ticket would let a prompt appear after the relive was settled.
void DungeonCtrl::stopIngotWait() {
    services::GlobalTimeTicket::getInstance().remove(kReliveAgainTimer);
    unbindIngotWait();
    reliveTopUp_.clear();
}

void DungeonCtrl::closeReliveUI() {
    stopIngotWait();
    // The member is emptied before close runs, so code reached from closing the dialog no longer
    // finds a current prompt.
    if (auto alert = std::exchange(relive_alert, nullptr)) alert->close();
}

void DungeonCtrl::handle13026(const Value& msg) {
    const MessageFields f(13026, msg);
    if (f.known()) toast(field(f, "msg"));
}

// ---- damage statistics, open dungeons

void DungeonCtrl::reqBattleHurt() {
    sendRequest(13017);
}

// Keeps the whole message and fires the event without arguments, so listeners read hurt_data,
// which must be set first.
void DungeonCtrl::handle13017(const Value& msg) {
    if (!MessageFields(13017, msg).known()) return;
    hurt_data = msg;
    services::GlobalEvent::getInstance().Fire(EventId::DUNGEON_BATTLE_HURT);
}

void DungeonCtrl::getOpenDung() {
    sendRequest(13028);
}

}  // namespace game
