/*
 * Keeps the client's count of whether the role is hunting and turns it into what the player sees.
 * Requests go out through the sender methods, the answers come back to the handler of the same
 * number, and the handlers write what they learn into `data`. Scene, fight and touch events then
 * drive the patrol: each finished walk starts the next one while hunting is on. A switch request
 * only toggles on the server, so at most one may be waiting, and none goes out while the state
 * itself is being asked. A counted chain of retries puts the hunting mark on the role or its
 * leader.
 */
#include "game/automate/automate_ctrl.h"

#include <optional>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "config/boss_tables.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/activity/activity_events.h"
#include "game/automate/attack/automate_attack_panel.h"
#include "game/automate/automate_events.h"
#include "game/automate/view/automate_offline_view.h"
#include "game/automate/view/automate_panel.h"
#include "game/automate/view/automate_tips.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// A loading or missing scene gives a value that is not truthy; callers test this before asking for
// a walk.
bool hasScene() {
    return SceneModel::getInstance().getScene().truthy();
}

}  // namespace

AutomateCtrl::AutomateCtrl() = default;
AutomateCtrl::~AutomateCtrl() = default;

// Brings the controller back to its starting state: fresh data, new closed-over views, and no wait
// left from an earlier session. The feature links are filled last.
void AutomateCtrl::config() {
    static const bool hooked = [] {
        // The static initialiser runs once, so calling config() again adds no second hook. The
        // hook looks up self() when it runs instead of keeping a captured pointer.
        engine::Director::getInstance().addResetHook("AutomateCtrl", [] {
            self().attackPanel.reset();
            self().automatePanel.reset();
            self().offlineView.reset();
            self().mark_ticket = 0;
        });
        return true;
    }();
    (void)hooked;
    data = AutomateData(this);
    attackPanel.reset();
    automatePanel = AutomatePanel::New(*this);
    offlineView = AutomateOfflineView::New(*this);
    attack_editor_wait.clear();
    isAttackCheckRedPoint = false;
    isShowAttackRedPoint_ = false;
    // Raises the chain number too, so a mark retry started before this call ends at its first
    // check.
    stopMarkChain();
    switch_10296.clear();
    switch_sent.reset();
    state_10297.clear();
    fillLinks();
}

void AutomateCtrl::fillLinks() {
    // Adapts a function without arguments to the link signature: it ignores the arguments given
    // and returns an empty value.
    const auto action = [](const char* name, auto fn) {
        FeatureLinks::fill(name, [fn](const std::vector<Value>&) {
            fn();
            return Value();
        });
    };
    // The item source's hunting way asks for hunting on (a first argument of 1).
    FeatureLinks::fill("AutomateCtrl.sender10296", [this](const std::vector<Value>& a) {
        // A missing or nil argument toggles the state. With an argument the wish is explicit: the
        // hunting value asks for on, while any other number, or a value that reads as 0, asks for
        // off.
        if (a.empty() || a[0].isNil())
            sender10296();
        else
            sender10296(a[0].toInt(0) == AutomateState::automate);
        return Value();
    });
    action("AutomateCtrl.openAutomatePanel", [this] { openAutomatePanel(); });
    AutomateTips::fillLinks();
    // A number not yet received becomes an empty value, so the caller can tell it from a real 0.
    const auto count = [](const std::optional<int64_t>& n) { return n ? Value(*n) : Value(); };
    FeatureLinks::fill("AutomateCtrl.getCurDoubleNum", [this, count](const std::vector<Value>&) {
        return count(data.getCurDoubleNum());
    });
    FeatureLinks::fill("AutomateCtrl.getCanDoubleNum", [this, count](const std::vector<Value>&) {
        return count(data.getCanDoubleNum());
    });
    // The item sources' hunting way: hunting starts on arrival at the map it walks to.
    FeatureLinks::fill("AutomateModel.setGuaJi", [this](const std::vector<Value>& a) {
        data.setGuaJi(!a.empty() && a[0].truthy());
        return Value();
    });
}

void AutomateCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Bound for one firing only, so the first numbers are fetched once per registration.
    bus.BindOnce(ActivityContants::ACTIVITIES_INIT, [this](const services::EventArgs&) {
        sender10932();
        sender10642();
    });
    bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs& a) {
        if (!a.empty()) onSceneSuccess(a[0]);
    });
    bus.Bind(AutomateEvent::CHANGE_AUTOMATE_STATE,
             [this](const services::EventArgs&) { changeAutomateState(); });
    // The walk stops for the battle but the hunting state is left as it is, which lets EXIT_FIGHT
    // resume the patrol from it.
    bus.Bind(SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) {
        FeatureLinks::call("SceneModel.stopWalk");
        closeAutomatePanel();
    });
    bus.Bind(SceneEvent::EXIT_FIGHT, [this](const services::EventArgs&) {
        if (!isAutomateScene()) return;
        changeAutomateState();
        countRoleAutomate();
    });
    // Touching the scene asks for a stop. Until the answer comes the state still counts as
    // hunting, and isStopAsked() keeps the patrol quiet meanwhile.
    bus.Bind(SceneEvent::ONTOUCHSCENE_END,
             [this](const services::EventArgs&) { cancelAutomate(); });
    // This closes the patrol loop: a walk ends, countRoleAutomate() picks another random point,
    // and that walk's end comes back here.
    bus.Bind(SceneEvent::SCENE_WALKEND,
             [this](const services::EventArgs&) { countRoleAutomate(); });
    // A fetch lost with its connection is never answered: a later 10642 opens no editor.
    bus.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) {
        attack_editor_wait.clear();
        // A switch the server may have taken lost its answer: the count follows the server's
        // state before any switch goes, or the next one would turn the wrong way.
        if (std::exchange(switch_sent, std::nullopt) && !state_10297.send(true, {}).has_value())
            engine::logWarning("[AutomateCtrl] the hunting state could not be asked");
    });
}

void AutomateCtrl::registerProtocals() {
    // The name built here joins the two registrations, so both must receive the same string: 10296
    // gives "hander10296" in each.
    const auto bind = [this](uint32_t number, void (AutomateCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(10296, &AutomateCtrl::hander10296);
    bind(10297, &AutomateCtrl::hander10297);
    bind(10930, &AutomateCtrl::hander10930);
    bind(10931, &AutomateCtrl::hander10931);
    bind(10932, &AutomateCtrl::hander10932);
    bind(10933, &AutomateCtrl::hander10933);
    bind(10934, &AutomateCtrl::hander10934);
    bind(10935, &AutomateCtrl::hander10935);
    bind(10642, &AutomateCtrl::hander10642);
    bind(10643, &AutomateCtrl::hander10643);
    bind(10644, &AutomateCtrl::hander10644);
    bind(10645, &AutomateCtrl::hander10645);
    bind(10646, &AutomateCtrl::hander10646);
}

// ---- screens

void AutomateCtrl::openAutomatePanel() {
    if (automatePanel && !automatePanel->isOpen()) automatePanel->open();
}

void AutomateCtrl::closeAutomatePanel() {
    if (automatePanel && automatePanel->isOpen()) automatePanel->close();
}

void AutomateCtrl::openOfflineView() {
    if (offlineView && !offlineView->isOpen()) offlineView->open();
}

// ---- hunting requests

void AutomateCtrl::sender10296(std::optional<bool> hunt) {
    // Without an argument the wish is the opposite of the counted state: while hunting, an empty
    // `hunt` becomes false. The count must therefore be right before the request goes.
    const bool want = hunt.value_or(!data.isAutomate());
    // The server switches to the other state whatever it is asked: a switch to the state
    // counted here, or a second one before the first is answered, would undo what was asked.
    if (want == data.isAutomate()) return;
    if (isSwitchPending()) {
        engine::logInfo("[AutomateCtrl] a hunting switch waits for its answer; no other is sent");
        return;
    }
    if (!state_10297.empty()) {
        engine::logInfo("[AutomateCtrl] the hunting state is asked; no switch before its answer");
        return;
    }
    // During a convoy no switch goes out in either direction; the player gets a message instead.
    if (ConVoyCtrl::getInstance().isConvoyState()) {
        common::message("当前护送任务中");
        return;
    }
    // The wish is queued in switch_10296, where isStopAsked() can read it. switch_sent is kept
    // apart so that a reconnect can tell that a switch was under way.
    switch_sent = switch_10296.send(want);
}

// This and the next four senders carry no fields; what they change arrives with the answer.
void AutomateCtrl::sender10930() {
    sendRequest(10930);
}

void AutomateCtrl::sender10931() {
    sendRequest(10931);
}

void AutomateCtrl::sender10932() {
    sendRequest(10932);
}

void AutomateCtrl::sender10933() {
    sendRequest(10933);
}

void AutomateCtrl::sender10934() {
    sendRequest(10934);
}

// ---- hunting handlers

void AutomateCtrl::hander10296(const Value& msg) {
    // The answer carries the state the server holds, so it is taken also when no switch waits
    // for it (a 10297 ended the wait, a relogin dropped it, or it came after its time): a
    // state counted wrong would turn every later switch the wrong way.
    switch_sent.reset();
    if (isSwitchPending())
        switch_10296.take();
    else
        engine::logInfo("10296: an answer no switch waits for; the state it carries is taken");
    const MessageFields fields(10296, msg, {{"status", 0, 1}});
    // A refused switch, or an answer without a status, leaves the counted state alone. The
    // server's message is shown in either case.
    if (fields.integer("code", 0) == 1 && fields.has("status")) {
        data.setAutomateState(fields.integer("status"));
        // The server's state is known: an ask for it holds no switch back any longer.
        state_10297.clear();
    }
    common::messageOf(msg["msg"]);
}

void AutomateCtrl::hander10297(const Value& msg) {
    const MessageFields fields(10297, msg, {{"status", 0, 1}});
    // The server's own word on the state ends the wait of a switch asked before it, and the
    // ask for the state.
    switch_10296.clear();
    switch_sent.reset();
    // This message may also arrive unasked, so an ask is taken off only when one is waiting.
    if (!state_10297.empty()) state_10297.take();
    if (fields.has("status")) data.setAutomateState(fields.integer("status"));
}

// The two counts are stored only on success, and each by itself: a field left out of the answer
// keeps its earlier value.
void AutomateCtrl::hander10930(const Value& msg) {
    const MessageFields fields(10930, msg);
    if (fields.integer("code", 0) == 1) {
        if (fields.has("double")) data.setCurDoubleNum(fields.integer("double"));
        if (fields.has("double_sum")) data.setCanDoubleNum(fields.integer("double_sum"));
    }
    common::messageOf(msg["msg"]);
}

void AutomateCtrl::hander10931(const Value& msg) {
    common::messageOf(msg["msg"]);
}

// Unlike 10930 this answer has no result code to pass, so whatever fields are present are stored.
void AutomateCtrl::hander10932(const Value& msg) {
    const MessageFields fields(10932, msg);
    if (fields.has("double")) data.setCurDoubleNum(fields.integer("double"));
    if (fields.has("double_sum")) data.setCanDoubleNum(fields.integer("double_sum"));
    if (fields.has("off_state")) data.setCurOfflineState(fields.integer("off_state"));
    if (const Value* s = fields.find("double_state")) data.setDoubleState(*s);
}

void AutomateCtrl::hander10933(const Value& msg) {
    // The offline state changes only once the server confirms it. A missing code reads as 0 and
    // takes the failure branch, which shows the server's own text.
    if (msg["code"].toInt(0) == 1) {
        data.setCurOfflineState(1);
        common::message("离线挂机开启成功");
    } else {
        common::messageOf(msg["msg"]);
    }
}

void AutomateCtrl::hander10934(const Value& msg) {
    if (msg["code"].toInt(0) == 1) {
        data.setCurOfflineState(0);
        common::message("离线挂机关闭成功");
    } else {
        common::messageOf(msg["msg"]);
    }
}

void AutomateCtrl::hander10935(const Value& msg) {
    const MessageFields fields(10935, msg);
    if (fields.has("double")) data.setCurDoubleNum(fields.integer("double"));
}

// ---- hunting

bool AutomateCtrl::isAutomateScene() const {
    const auto bid = data.getCurSceneBid();
    // Before the first scene has been entered there is no id, and the answer is false.
    return bid && config::isAutomateScene(*bid);
}

// Does nothing outside a hunting map or when hunting is already off, so the touch event may call
// it freely.
void AutomateCtrl::cancelAutomate() {
    if (isAutomateScene() && data.isAutomate()) sender10296(false);
}

// A team member who has left the leader's trail is not a follower: such a role patrols and is
// marked by itself.
bool AutomateCtrl::isFollower() const {
    const TeamCtrl& team = TeamCtrl::getInstance();
    return team.isMyselfOnTeam() && !team.isLeader() && SceneModel::getInstance().isOnTeamFollow();
}

void AutomateCtrl::onSceneSuccess(const Value& list) {
    const Value bid = list[1]["bid"];
    // Without a whole-number id nothing changes: the former scene id and the wish to hunt on
    // arrival both stay.
    if (!bid.isInt()) return;
    data.setCurSceneBid(bid.toInt());
    if (isAutomateScene()) {
        // Arriving on a hunting map without the wish sets the count to off locally, with no
        // request. With the wish a switch is asked, and sender10296() drops it if hunting already
        // counts as on.
        if (!data.isGuaJi())
            data.setAutomateState(AutomateState::non_automate);
        else
            sender10296(true);
    }
    // The wish is good for one arrival: reaching another map uses it up as well, so a later visit
    // does not start hunting by surprise.
    data.setGuaJi(false);
}

bool AutomateCtrl::isStopAsked() const {
    return switch_10296.waits([](bool hunt) { return !hunt; });
}

void AutomateCtrl::countRoleAutomate() {
    // A follower is moved by its leader, so it picks no points of its own.
    if (!isAutomateScene() || !data.isAutomate() || isFollower()) return;
    // The player's own walk ended the patrol: it takes the role nowhere while hunting stops.
    if (isStopAsked()) return;
    const Value pos = FeatureLinks::call("SceneModel.getRandomWalkGridPos");
    Value target = Value::table();
    target.set("pos", pos);
    target.set("type", FindType::POINT);
    // The id is present here, because isAutomateScene() above returns false without one.
    target.set("sceneId", *data.getCurSceneBid());
    SceneModel::getInstance().findVoTarget = target;
    if (hasScene()) FeatureLinks::call("SceneModel.gotoTarget", {target, Value(true)});
}

void AutomateCtrl::stopMarkChain() {
    // A ticket of 0 means that none is running.
    if (mark_ticket) services::GlobalTimeTicket::getInstance().remove(mark_ticket);
    mark_ticket = 0;
    // Removing the ticket is not enough on its own: a callback holding chain 4 finds the number at
    // 5 and returns without marking.
    ++mark_chain;
}

void AutomateCtrl::changeAutomateState() {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // These returns come before the chain is stopped. A chain still running ends by itself, since
    // markRole() repeats the same checks.
    if (!role.isTable() || !isAutomateScene()) return;
    // A new state or a new battle starts the mark afresh: an older chain stops here.
    stopMarkChain();
    if (data.isAutomate()) {
        countRoleAutomate();
        markRole(mark_chain, 0);
        return;
    }
    if (ConVoyCtrl::getInstance().isConvoyState()) return;
    // A role on an automatic walk keeps its walk, and its own object is left untouched further
    // down.
    const bool autoWalk = role["isAutoWalk"].truthy();
    if (!autoWalk && hasScene()) FeatureLinks::call("SceneModel.cancelWalk");
    if (isFollower()) {
        const Value leader =
            FeatureLinks::call("SceneModel.getLeader", {role["team_id"], role["team_srv_id"]});
        if (leader.isTable()) {
            const Value obj =
                FeatureLinks::call("SceneModel.getRoleById", {leader["srv_id"], leader["rid"]});
            if (obj.truthy()) FeatureLinks::call("SceneModel.addTopObj", {obj});
        }
    }
    const Value own = FeatureLinks::call("SceneModel.getMainRole");
    if (own.truthy() && !autoWalk) FeatureLinks::call("SceneModel.addTopObj", {own});
}

// Makes one attempt to mark the object and books the next if it is not there yet. `tries` counts
// from 0: with a limit of 3, the attempts 0, 1 and 2 are made and the last one logs the warning.
void AutomateCtrl::markRole(uint64_t chain, int tries) {
    if (chain != mark_chain) return;
    // Cleared first, because the ticket that led here has fired; stopMarkChain() must not remove a
    // number that is no longer ours.
    mark_ticket = 0;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    if (!role.isTable() || !data.isAutomate() || !isAutomateScene()) return;
    Value obj;
    const bool follow = isFollower();
    if (follow) {
        const Value leader =
            FeatureLinks::call("SceneModel.getLeader", {role["team_id"], role["team_srv_id"]});
        // A missing leader or scene ends the chain without a retry; only an object that cannot be
        // found yet is worth waiting for.
        if (!leader.isTable() || !hasScene()) return;
        obj = FeatureLinks::call("SceneModel.getRoleById", {leader["srv_id"], leader["rid"]});
    } else {
        obj = FeatureLinks::call("SceneModel.getMainRole");
    }
    if (obj.truthy()) {
        FeatureLinks::call("SceneModel.addTopObj", {obj, Value("E60006")});
        return;
    }
    if (tries + 1 >= kMarkTries) {
        engine::logWarning("[AutomateCtrl] the hunting mark found no scene object; it gives up");
        return;
    }
    // The chain number is captured, so the retry belongs to the state that started it and dies
    // with the next change.
    mark_ticket = services::GlobalTimeTicket::getInstance().add(
        [this, chain, tries] { markRole(chain, tries + 1); }, kMarkRetry, 1);
}

void AutomateCtrl::isLowerHunger() {
    const TeamCtrl& team = TeamCtrl::getInstance();
    // Membership alone decides here, not isFollower(): a member who is not following the leader
    // takes this branch too.
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        const Value role = RoleCtrl::getInstance().getSelfRoleVo();
        const Value members = team.getAllMemberData();
        if (!members.isTable()) return;
        for (int64_t i = 1; i <= members.size(); ++i) {
            const Value m = members[i];
            // The differing defaults, -1 and -2, keep two missing ids from matching. The server id
            // is compared as well, since a role id alone may repeat between servers.
            if (m["member_id"].toInt(-1) != role["rid"].toInt(-2) ||
                m["member_srv_id"].toText() != role["srv_id"].toText())
                continue;
            // The team request goes before the stop, and only when the member's mode is not 1.
            if (m["member_mode"].toInt(0) != 1) team.send_13213();
            cancelAutomate();
            return;
        }
        // If the role is not in the member list, hunting is left as it is.
        return;
    }
    cancelAutomate();
}

}  // namespace game
