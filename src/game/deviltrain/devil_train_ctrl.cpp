/*
 * Drives the devil train from the client's side: handlers bound by protocol number take the
 * server's answers, and the state answers 21900, 21901 and 21903 go first into DevilTrainData and
 * then out as events carrying the record. The screens and the data holder are built on first use
 * and dropped by config, which also refills the named links through which other features call in.
 * Announcements of 21908 wait in own21908, and hander21908 checks that queue to tell the echo of
 * an own announcement from the server's word.
 */
#include "game/deviltrain/devil_train_ctrl.h"

#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/deviltrain_stage_view.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/devil_train_tables.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_data.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "game/deviltrain/view/message/deviltrain_msg_preview.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/team/team.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The team targets that go with the activity icons: 13 with deviltrain1, 14 with deviltrain2.
constexpr int64_t kQualificationTarget = 13;
constexpr int64_t kChallengeTarget = 14;

void fire(const char* event, const Value& record = {}) {
    services::GlobalEvent::getInstance().Fire(event, {record});
}

// Fires with no argument at all, whereas fire without a record still hands its listeners one nil
// argument.
void fireNone(const char* event) {
    services::GlobalEvent::getInstance().Fire(event);
}

// Stays silent when the answer has no text in msg, so handlers may pass every answer through it.
void toastMsg(const Value& msg) {
    if (msg["msg"].isText()) common::message(msg["msg"].toText());
}

bool hasIcon(const char* name) {
    return ActivityCtrl::getInstance().getActivityItem(name) != nullptr;
}

// A record whose every field is readable; otherwise logged and nil, so the last one stays.
Value whole(uint32_t number, const Value& msg) {
    const MessageFields f(number, msg);
    if (!f.known() || !f.refused().empty()) {
        engine::logError("devil train %u unreadable, dropped", number);
        return Value();
    }
    return msg;
}

// Without a target this does nothing, so a confirmed team prompt then opens no team window.
void openTeamView(std::optional<int64_t> target) {
    if (target) FeatureLinks::call("TeamCtrl.openView", {Value(3), Value(*target)});
}

// Anything but a number counts as absent, which lets callers of the named links pass nil for an
// argument they leave out.
std::optional<int64_t> optInt(const Value& v) {
    return v.isNumber() ? std::optional<int64_t>(v.toInt()) : std::nullopt;
}

}  // namespace

DevilTrainCtrl::DevilTrainCtrl() = default;
DevilTrainCtrl::~DevilTrainCtrl() = default;

void DevilTrainCtrl::config() {
    // The screens go before the data, since panels are created with this controller and can reach
    // the data through it.
    dropScreens();
    data.reset();
    own21908.clear();
    receiveSend.reset();
    enter_fight_evt = 0;
    fillLinks();
}

void DevilTrainCtrl::dropScreens() {
    mainPanel.reset();
    msgPreiew.reset();
    stageView.reset();
}

void DevilTrainCtrl::fillLinks() {
    FeatureLinks::fill("DevilTrainCtrl.openPanelByNameII", [this](const std::vector<Value>& a) {
        // Arguments beyond the end of the list read as nil: a call with only {2} opens stage 2
        // with an empty tab name and no guard.
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        openPanelByNameII(optInt(at(0)), at(1).isText() ? at(1).toText() : std::string(),
                          optInt(at(2)));
        return Value();
    });
    FeatureLinks::fill("DevilTrainCtrl.gotoRankingList", [this](const std::vector<Value>&) {
        gotoRankingList();
        return Value();
    });
    FeatureLinks::fill("DevilTrainCtrl.setReceiveSend", [this](const std::vector<Value>& a) {
        // No argument, or one that is not a number, clears the mark.
        receiveSend = a.empty() ? std::nullopt : optInt(a[0]);
        return Value();
    });
}

void DevilTrainCtrl::registerEvents() {
    // A non-zero handle means the fight listener is already bound, so a repeated call adds no
    // second one; config sets it back to zero.
    if (enter_fight_evt) return;
    enter_fight_evt = services::GlobalEvent::getInstance().Bind(
        SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) {
            if (mainPanel && mainPanel->isOpen()) closeMainPanel();
        });
}

void DevilTrainCtrl::registerProtocals() {
    // Ties a number to its member function through a shared name, such as "hander21900";
    // RegisterProtocal and defineHandler must get the same string, or the answer would not find
    // its handler.
    const auto bind = [this](uint32_t number, void (DevilTrainCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(21900, &DevilTrainCtrl::hander21900);
    bind(21901, &DevilTrainCtrl::hander21901);
    bind(21902, &DevilTrainCtrl::hander21902);
    bind(21903, &DevilTrainCtrl::hander21903);
    bind(21904, &DevilTrainCtrl::hander21904);
    bind(21908, &DevilTrainCtrl::hander21908);
    bind(21909, &DevilTrainCtrl::hander21909);
}

// ---- windows

void DevilTrainCtrl::openPanelByNameII(std::optional<int64_t> stage, const std::string& tabName,
                                       std::optional<int64_t> guardBid) {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    if (!config::devilTrainOpenFor(lev)) {
        common::message(config::devilTrainLevelRefusal());
        return;
    }
    // Only a missing stage is looked up by icon; a stage given by the caller is used without
    // checking that its activity is running. With both icons present, stage 1 wins.
    if (!stage) {
        if (hasIcon("deviltrain1"))
            stage = 1;
        else if (hasIcon("deviltrain2"))
            stage = 2;
        else {
            common::message("活动尚未开启");
            return;
        }
    }
    getMainPanel();
    // Held for the call: opening may run handlers that drop the controller's screens.
    const std::shared_ptr<DevilTrainPanel> panel = mainPanel;
    panel->openTabByName(*stage, tabName, guardBid);
}

void DevilTrainCtrl::closeMainPanel() {
    if (mainPanel && mainPanel->isOpen()) mainPanel->close();
}

// Creates the panel when none is held but does not open it. The reference lasts only as long as
// the panel does, and dropScreens may let it go.
DevilTrainPanel& DevilTrainCtrl::getMainPanel() {
    if (!mainPanel) mainPanel = DevilTrainPanel::New(*this);
    return *mainPanel;
}

DevilTrainData& DevilTrainCtrl::getData() {
    if (!data) data = std::make_unique<DevilTrainData>(this);
    return *data;
}

// Level stages 1 to 3 map to lists 437 to 439, so stage 2 gives 436 + 2 = 438. A missing stage or
// one outside that range falls back to 437.
void DevilTrainCtrl::gotoRankingList() {
    int64_t list = 437;
    if (const auto stage = getData().getMyLevStage(); stage && *stage >= 1 && *stage <= 3)
        list = 436 + *stage;
    FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(list)});
}

// Asks for the icons in the same order as openPanelByNameII, so that the team target and the
// opened stage agree when both are present.
std::optional<int64_t> DevilTrainCtrl::teamTargetByIcon() {
    if (hasIcon("deviltrain1")) return kQualificationTarget;
    if (hasIcon("deviltrain2")) return kChallengeTarget;
    return std::nullopt;
}

bool DevilTrainCtrl::judgeCanChallenge() {
    return teamReady(teamTargetByIcon(), false);
}

// The checks run in a fixed order and the first failure answers: no team, then not the leader,
// then too few members. A plain member of a short team is therefore told that only the leader may
// challenge and is not asked to recruit.
bool DevilTrainCtrl::teamReady(std::optional<int64_t> target, bool closeOthers) {
    TeamCtrl& team = TeamCtrl::getInstance();
    const int64_t need = config::devilTrainTeamSize();
    // Captures by value because it runs when the player confirms the prompt, after teamReady has
    // returned. The other windows are closed first, so the team window opened next is not closed
    // along with them.
    const auto goTeam = [target, closeOthers] {
        if (closeOthers) fireNone(common::CommonBackground::CloseOtherPanel);
        openTeamView(target);
    };
    if (!team.isMyselfOnTeam()) {
        team_alert = askToTeamUp(config::devilTrainTeamPrompt(), goTeam);
        return false;
    }
    if (!team.isLeader()) {
        common::message("不是队长，不能发起挑战");
        return false;
    }
    // With a required size of 3, two members bring up the recruiting prompt and three pass.
    if (team.getTeamMemberNum() < need) {
        team_alert = common::CommonAlert::showLeftApply(
            "队伍人数不足" + std::to_string(need) + "人，是否立即招募队友？", std::string("取消"),
            [goTeam](common::CommonAlert&) { goTeam(); }, std::string("确定"));
        return false;
    }
    return true;
}

DeviltrainMsgPreview& DevilTrainCtrl::getMsgPreview() {
    if (!msgPreiew) msgPreiew = MineGuildRank::create<DeviltrainMsgPreview>(*this);
    return *msgPreiew;
}

void DevilTrainCtrl::openMsgPreiew(const std::string& tabName) {
    getMsgPreview().openTabByName(tabName);
}

void DevilTrainCtrl::closeMsgPreview() {
    // The preview leaves its holder before close() runs and the local keeps it until the end,
    // while closeMainPanel closes its panel in place.
    const auto preview = std::move(msgPreiew);
    if (preview && preview->isOpen()) preview->close();
}

// Hiding never creates the view; only showing does.
void DevilTrainCtrl::openStageView(bool show) {
    if (show) {
        if (!stageView) stageView = MineGuildRank::create<DeviltrainStageView>();
        stageView->open();
    } else if (stageView && stageView->isOpen()) {
        stageView->close();
    }
}

// ---- requests

void DevilTrainCtrl::sender21900() {
    sendRequest(21900);
}

void DevilTrainCtrl::sender21901(int64_t monBid) {
    sendRequest(21901, {{"mon_bid", Value(monBid)}});
}

void DevilTrainCtrl::sender21902(int64_t monBid) {
    sendRequest(21902, {{"mon_bid", Value(monBid)}});
}

void DevilTrainCtrl::sender21903() {
    sendRequest(21903);
}

void DevilTrainCtrl::sender21904(int64_t monBid) {
    sendRequest(21904, {{"mon_bid", Value(monBid)}});
}

// Sent through own21908 and not through sendRequest, so that the announcement counts as waiting:
// activeToSend reports it and hander21908 can match the answer.
void DevilTrainCtrl::sender21908(int64_t flag) {
    // Only a leader's window announces itself; the server checks that the sender leads.
    own21908.send(flag, {{"open_or_close", Value(flag)}});
}

void DevilTrainCtrl::sender21909(int64_t monBid) {
    sendRequest(21909, {{"mon_bid", Value(monBid)}});
}

// ---- handlers

void DevilTrainCtrl::hander21900(const Value& msg) {
    const Value record = whole(21900, msg);
    if (record.isNil()) return;
    // Stored before the event fires, so that listeners which query DevilTrainData already find the
    // new record. The handlers of 21901 and 21903 keep the same order.
    getData().setStageOneData(record);
    fire(DevilTrainConst::STAGEONE_DATA, record);
}

void DevilTrainCtrl::hander21901(const Value& msg) {
    const Value record = whole(21901, msg);
    if (record.isNil()) return;
    getData().setCurQualificationRankData(record);
    fire(DevilTrainConst::GUARDRANK_DATA, record);
}

void DevilTrainCtrl::hander21902(const Value& msg) {
    toastMsg(msg);
    // A missing code reads as 0 and leaves the window open; only 1 closes it.
    if (MessageFields(21902, msg).integer("code", 0) == 1) closeMainPanel();
}

void DevilTrainCtrl::hander21903(const Value& msg) {
    const Value record = whole(21903, msg);
    if (record.isNil()) return;
    getData().setStageTwoData(record);
    fire(DevilTrainConst::STAGETWO_DATA, record);
}

void DevilTrainCtrl::hander21904(const Value& msg) {
    toastMsg(msg);
}

void DevilTrainCtrl::hander21908(const Value& msg) {
    const MessageFields f(21908, msg);
    // A push while an own announcement waits counts as its answer.
    const bool own = !own21908.empty() && own21908.take().has_value();
    // The waiting announcement has been taken by this point, so an answer without the field still
    // uses it up, while receiveSend keeps its earlier value.
    if (!f.has("open_or_close")) {
        engine::logError("devil train 21908 without open_or_close, dropped");
        return;
    }
    receiveSend = own ? 1 : 2;
    // The answer to this client's own announcement echoes what its window did already: it
    // closes and opens nothing, so the leader keeps the window it has just opened (the ranking
    // or the team window) and a window closed meanwhile stays closed.
    if (own) return;
    // Flag 0 closes the window. Flag 1 opens it only if it is not open yet, so a player already
    // inside keeps the current tab; the opening takes its stage from the icon and still passes the
    // level gate. Other flags change nothing.
    const int64_t flag = f.integer("open_or_close");
    if (flag == 0) {
        fireNone(common::CommonBackground::CloseOtherPanel);
        closeMainPanel();
    } else if (flag == 1 && !(mainPanel && mainPanel->isOpen())) {
        fireNone(common::CommonBackground::CloseOtherPanel);
        openPanelByNameII();
    }
}

void DevilTrainCtrl::hander21909(const Value& msg) {
    toastMsg(msg);
}

std::optional<engine::Value> DevilTrainCtrl::taggedTab() const {
    // A window opened without a tag yields nothing, even while it is open.
    if (!mainPanel || !mainPanel->isOpen() || mainPanel->panel_tag.empty()) return std::nullopt;
    return mainPanel->getCurTabbarName();
}

}  // namespace game
