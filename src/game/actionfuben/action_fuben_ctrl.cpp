/*
 * Turns the dungeon's server messages and the scene changes into stored data and open or closed
 * screens. A floor report or a result is checked, stored in the data object and then shown, the
 * floor screen after a delay and the settlement at once. checkFuBenScnenNav records the current
 * map, and the tests for being inside the dungeon rest on that record, so they answer false until
 * it has run. Screens and data are made on first use and dropped together by config.
 */
#include "game/actionfuben/action_fuben_ctrl.h"

#include <string>
#include <utility>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/actionfuben/action_fuben_acc_panel.h"
#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_data.h"
#include "game/actionfuben/action_fuben_panel.h"
#include "game/actionfuben/action_fuben_screen.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/team/team_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

bool leadsATeam() {
    const TeamCtrl& team = TeamCtrl::getInstance();
    return team.isMyselfOnTeam() && team.isLeader();
}

// A record whose every field is readable; otherwise logged and nil, so the last one stays.
Value whole(uint32_t number, const Value& msg) {
    const MessageFields f(number, msg);
    if (!f.known() || !f.refused().empty() || !msg.isTable()) {
        engine::logError("mid-autumn %u unreadable, dropped", number);
        return Value();
    }
    return msg;
}

}  // namespace

// Defined here, where ActionFuBenData is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
ActionFuBenCtrl::ActionFuBenCtrl() = default;
ActionFuBenCtrl::~ActionFuBenCtrl() = default;

void ActionFuBenCtrl::config() {
    dropScreens();
    data.reset();
    cur_scene_bid.reset();
    // A zero handle means not bound, so registerEvents will bind again after this.
    enter_fight_event = exit_fight_event = 0;
    ++serial;
    fillLinks();
}

void ActionFuBenCtrl::dropScreens() {
    mainPanel.reset();
    fubenScreen.reset();
    accUi.reset();
}

void ActionFuBenCtrl::fillLinks() {
    // Other code reaches these by name through FeatureLinks; the two that only act return an empty
    // Value.
    FeatureLinks::fill("ActionFuBenCtrl.checkFuBenScnenNav", [this](const std::vector<Value>&) {
        checkFuBenScnenNav();
        return Value();
    });
    FeatureLinks::fill("ActionFuBenCtrl.isMoonFuBenScene",
                       [this](const std::vector<Value>&) { return Value(isMoonFuBenScene()); });
    FeatureLinks::fill("ActionFuBenCtrl.exitFuBenAlert", [this](const std::vector<Value>&) {
        exitFuBenAlert();
        return Value();
    });
}

void ActionFuBenCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // The check for zero keeps a repeated call from binding a second listener.
    if (enter_fight_event == 0)
        enter_fight_event = bus.Bind(SceneEvent::ENTER_FIGHT,
                                     [this](const services::EventArgs&) { onFight(true); });
    if (exit_fight_event == 0)
        exit_fight_event = bus.Bind(SceneEvent::EXIT_FIGHT,
                                    [this](const services::EventArgs&) { onFight(false); });
}

void ActionFuBenCtrl::registerProtocals() {
    // Registers the number under a handler name and ties that name to the member function, so
    // 13089 becomes "hander13089". The handler for 14508 has an empty body, so that message
    // changes nothing.
    const auto bind = [this](uint32_t number, void (ActionFuBenCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(13089, &ActionFuBenCtrl::hander13089);
    bind(13090, &ActionFuBenCtrl::hander13090);
    bind(13091, &ActionFuBenCtrl::hander13091);
    bind(14508, &ActionFuBenCtrl::hander14508);
}

// ---- requests and answers

void ActionFuBenCtrl::sender13089() {
    sendRequest(13089);
}

void ActionFuBenCtrl::sender13090(int64_t monId) {
    sendRequest(13090, {{"mon_id", Value(monId)}});
}

void ActionFuBenCtrl::hander13089(const Value& msg) {
    const Value record = whole(13089, msg);
    // An unreadable report ends here, before the stored floor or the screen is touched.
    if (record.isNil()) return;
    // Every target is kept; the target bar makes the cells near the part it shows.
    record.set("mon_list", takeList(13089, record["mon_list"], "mon_list"));
    getData().setFuBenFloor(record);
    openFubenFloorUi(record);
}

void ActionFuBenCtrl::hander13090(const Value& msg) {
    // Only a text is shown; an answer without one passes silently.
    if (msg["msg"].isText()) common::message2(msg["msg"].toText());
}

void ActionFuBenCtrl::hander13091(const Value& msg) {
    const Value record = whole(13091, msg);
    if (record.isNil()) return;
    // Every ranking row is kept; the settlement makes the rows near the part it shows.
    record.set("rank_list", takeList(13091, record["rank_list"], "rank_list"));
    // openAccPanel is given no data, so the result has to be stored before it runs.
    getData().setFuBenResultInfo(record);
    openAccPanel(true);
}

// ---- scenes

bool ActionFuBenCtrl::isFuBenScene() const {
    // The test for a recorded map comes first because reading an empty optional is undefined.
    return cur_scene_bid && isDungeonMap(*cur_scene_bid);
}

bool ActionFuBenCtrl::isMoonFuBenScene() const {
    return isFuBenScene() &&
           DungeonMgr::getInstance().getDungType() == ActionFuBenConst::ActionFuBenType;
}

void ActionFuBenCtrl::checkFuBenScnenNav() {
    const Value info = SceneModel::getInstance().getSceneInfo();
    // Without a numeric map id the recorded map and the screens stay as they are.
    if (!info.isTable() || !info["bid"].isNumber()) return;
    // The old map is kept for two later decisions: whether the scene changed at all, and whether
    // the dungeon was just left. The first check has no previous map and so counts as a change.
    const std::optional<int64_t> previous = cur_scene_bid;
    cur_scene_bid = info["bid"].toInt();
    // Runs after the new map is recorded, because the alert tests the current scene itself. A
    // repeated check on the same map does not show it again.
    if (previous != cur_scene_bid) teamLeaderPopAlert();
    auto& bus = services::GlobalEvent::getInstance();
    if (isMoonFuBenScene()) {
        bus.Fire(NavContants::NAV_STYLE, {Value(2)});
    } else if (!SceneModel::getInstance().getIsOnFB() && previous && isDungeonMap(*previous) &&
               *previous == ActionFuBenConst::ActionFuBenScene) {
        // Going from map 5101 to an ordinary map, with getIsOnFB false, puts the style back to 1
        // unless the view already has it. On the next check the previous map is the ordinary one,
        // so this is not repeated.
        const Value view = FeatureLinks::call("NavCtrl.getView");
        if (view.isTable() && view["style"].toInt(0) != 1)
            bus.Fire(NavContants::NAV_STYLE, {Value(1)});
    }
    if (!isDungeonMap(*cur_scene_bid))
        closeFubenFloorUi();
    else
        closeMainPanel();
}

void ActionFuBenCtrl::teamLeaderPopAlert() {
    if (!isMoonFuBenScene() || !leadsATeam()) return;
    common::CommonAlert::show(
        "星级越高的箱子积分和奖励越多，更有神秘的钻石宝箱可获得大量积分，努力寻找吧~",
        std::string("确定"));
}

void ActionFuBenCtrl::exitFuBenAlert() {
    if (!isMoonFuBenScene()) return;
    // The leader is asked about taking the whole team out, a member only about leaving the team;
    // %s receives the dungeon's title.
    const char* format = leadsATeam() ? "%s为组队副本，离开队伍将立即离开副本，是否要全队退出副本？"
                                      : "%s为组队副本，离开队伍将立即离开副本，是否退出队伍？";
    DungeonCtrl::getInstance().judgeExitDung(
        config::fillDesignText(format, {ActionFuBenConst::ActionTitleName}));
}

// ---- screens

ActionFuBenPanel& ActionFuBenCtrl::getMainPanel() {
    if (!mainPanel) mainPanel = ActionFuBenPanel::New(*this);
    return *mainPanel;
}

void ActionFuBenCtrl::openMainPanel(std::optional<int64_t> dungeonBid) {
    getMainPanel();
    // The local pointer keeps the panel alive through both calls even if open() leads to the
    // member being dropped.
    const std::shared_ptr<ActionFuBenPanel> panel = mainPanel;
    panel->open();
    panel->insertDung(dungeonBid);
}

void ActionFuBenCtrl::closeMainPanel() {
    // Closing does not clear the member, so the next opening can use the same panel.
    if (mainPanel) mainPanel->close();
}

ActionFuBenScreen& ActionFuBenCtrl::getFubenFloorUi() {
    if (!fubenScreen) fubenScreen = ActionFuBenScreen::New(*this);
    return *fubenScreen;
}

void ActionFuBenCtrl::openFubenFloorUi(const Value& floorData) {
    // The timer compares this copy with the member when it fires. If config runs during the delay,
    // say taking serial from 3 to 4, the timer still holds 3 and does nothing; it also gives up
    // when the player has left the dungeon by then.
    const uint64_t use = serial;
    services::GlobalTimeTicket::getInstance().add(
        [this, use, floorData] {
            if (use != serial || !isMoonFuBenScene()) return;
            getFubenFloorUi();
            const std::shared_ptr<ActionFuBenScreen> screen = fubenScreen;
            screen->openFloorByData(floorData);
        },
        ActionFuBenConst::FloatStarParam::delayUpdateTime, 1);
}

void ActionFuBenCtrl::closeFubenFloorUi() {
    if (fubenScreen) fubenScreen->close();
}

void ActionFuBenCtrl::onFight(bool entering) {
    // A fight only hides an open screen and its end shows it again, so the screen is not closed or
    // rebuilt.
    if (fubenScreen && fubenScreen->isOpen()) fubenScreen->setVisible(!entering);
}

void ActionFuBenCtrl::openAccPanel(bool show) {
    if (!show) {
        // With no panel held the layers are left alone, since they are hidden only when a panel is
        // made.
        if (!accUi) return;
        if (engine::isLive(accUi)) accUi->removeFromParent();
        accUi.reset();
        common::CommonBackground::setSomeLayerVisible(true);
        return;
    }
    // A live panel is reused and merely refreshed, so a second result neither stacks another one
    // nor hides the layers again.
    if (!accUi || !engine::isLive(accUi)) {
        const auto& g = common::GlobalConstants::getInstance();
        auto panel = ActionFuBenAccPanel::create();
        panel->setScale(g.SCALE_RATE);
        panel->setAnchorPoint({0.5, 0.5});
        panel->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT * g.SCALE_RATE / 2);
        if (auto layer =
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG))
            layer->addChild(panel);
        accUi = panel;
        common::CommonBackground::setSomeLayerVisible(false);
    }
    // Holds the panel for the length of the refresh, in case that closes it and resets the member.
    const std::shared_ptr<ActionFuBenAccPanel> panel = accUi;
    panel->onDataUpdate();
}

void ActionFuBenCtrl::openRuleDescPanel() {
    FeatureLinks::call("WeddingCtrl.showDetail",
                       {Value(true), Value(ActionFuBenConst::FuBenRuleDesc),
                        Value(ActionFuBenConst::RuleDescTitleRes)});
}

ActionFuBenData& ActionFuBenCtrl::getData() {
    // After config this makes a new, separate object, so a reference obtained earlier must not be
    // kept across a reset.
    if (!data) data = std::make_unique<ActionFuBenData>(this);
    return *data;
}

}  // namespace game
