// Team matching and the hooks run when a dungeon scene or a battle begins or ends.
#include <algorithm>
#include <utility>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/team_match_choice.h"
#include "common/toasts.h"
#include "engine/core/node.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_data.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/escort/escort_ctrl.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/ui/fb_team_ui.h"
#include "game/endless/endless_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Drops the call's result. Code that needs the answer, as for isMainPanelOpen, calls FeatureLinks
// directly.
void link(const char* name, std::vector<Value> args = {}) {
    FeatureLinks::call(name, args);
}

Value purposeRecord(int64_t purpose, int64_t arg) {
    Value record = Value::table();
    record.set("purpose", purpose);
    record.set("arg", arg);
    return record;
}

}  // namespace

int64_t DungeonCtrl::getCurMapBid() const {
    const Value info = SceneModel::getInstance().getSceneInfo();
    // Without scene info the answer is -1; with info but no bid, the scene id stands in.
    return info.isTable() ? info["bid"].toInt(SceneModel::getInstance().getSceneId()) : -1;
}

std::pair<int64_t, int64_t> DungeonCtrl::getTeamLev(int64_t purpose) {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    // The range is ten levels either way, with the floor raised to 0 and to the purpose's opening
    // level. At level 35 with open_lev 30 it is 30 to 45; at level 6 with no row it is 0 to 16.
    int64_t low = std::max<int64_t>(lev - 10, 0);
    const Value row = base::Config::get("DestinationType")[purpose];
    if (row.isTable()) low = std::max(low, row["open_lev"].toInt(0));
    return {low, lev + 10};
}

void DungeonCtrl::autoJoinTeam(int64_t purpose, int64_t arg, bool createAtOnce) {
    // Both ways capture their arguments by value, because askTeamMatchWay receives them as
    // callbacks.
    const auto match = [purpose, arg] {
        auto& team = TeamCtrl::getInstance();
        // Checked when the choice is carried out, so a player who is on a team by then sends no
        // match request.
        if (team.isMyselfOnTeam()) return;
        const auto [low, high] = getTeamLev(purpose);
        const Value purposes = Value::array({purposeRecord(purpose, arg)});
        team.send_13224(purposes, low, high);
        team.p_list = Value::array({purposes});
        link("SideBarCtrl.arrowBtnHide", {Value(false)});
        common::message("正在为你匹配队伍，请稍后");
    };
    const auto create = [this, purpose, arg] {
        auto& bus = services::GlobalEvent::getInstance();
        // One listener serves all team creations. It is bound again only if it was never bound or
        // the bus no longer holds it; a second binding would answer the same event twice.
        if (create_team_successed == 0 || !bus.isBound(create_team_successed)) {
            create_team_successed =
                bus.Bind(DemonTowerEvent::CREATE_TEAM_SUCCESSED, [this](const auto& a) {
                    // The event's first argument is the ticket, which picks the one callback
                    // waiting for that request.
                    if (!a.empty()) teamCreated_.take(a[0].toInt());
                });
        }
        const auto ticket = TeamCtrl::getInstance().send_13201();
        // Without a ticket nothing is left waiting, so no later event can start recruiting on its
        // behalf.
        if (!ticket) return;
        // Recruiting waits for the success event because the team has to exist first. The level
        // range is worked out then too, from the role's level at that moment.
        teamCreated_.add(*ticket, [purpose, arg] {
            const auto [low, high] = getTeamLev(purpose);
            auto& team = TeamCtrl::getInstance();
            team.send_13223(purpose, arg, low, high);
            team.p_list = Value::array({purposeRecord(purpose, arg)});
            link("SideBarCtrl.arrowBtnHide", {Value(false)});
            common::message("创建队伍成功，正在为你匹配队员，请稍后");
        });
    };
    if (createAtOnce) {
        create();
        return;
    }
    common::askTeamMatchWay(create, match);
}

void DungeonCtrl::operateToMember(int64_t operation, int64_t value) const {
    // The team service sends only for a leader with members.
    TeamCtrl::getInstance().sender_13235(operation, value);
}

void DungeonCtrl::closeTeamSideUI() {
    // The field is emptied before the bar is torn down, so a call coming back in during DeleteMe
    // finds nothing and returns.
    const auto bar = std::exchange(team_side_ui, nullptr);
    if (!bar) return;
    bar->DeleteMe();
    // DeleteMe may already have ended the node, so it is detached only if still live.
    if (engine::isLive(bar)) bar->removeFromParent();
}

// Entering closes the lobbies and opens the side bars that fit the dungeon; leaving closes the
// side panels and drops the dungeon's data. The steps after both branches run either way.
void DungeonCtrl::enterFbScene(bool inDungeon) {
    if (inDungeon) {
        openGLZFb(false);
        openYCJFb(false);
        openFireFb(false);
        openDoorMainPanel(false);
        openVipDungeon(false);
        // The panel is asked first and closed only if open, unlike the views below, which are told
        // to close without asking.
        if (FeatureLinks::call("FlyUpCtrl.isMainPanelOpen").truthy())
            link("FlyUpCtrl.closeMainPanel");
        link("TowerCtrl.closeView");
        link("TrialCtrl.closeSelectPanel");
        link("DemonTowerCtrl.closeView");
        link("TeamCtrl.closeTeamView");
        const Value cfg = DungeonMgr::getInstance().getDungCfg();
        const int64_t type = cfg["type"].toInt(0);
        const engine::NodePtr root = DungeonMgr::mainRoot();
        // A team bar needs a live root to hang on, a dungeon row with type_team 2 and no bar yet,
        // so entering again does not add a second one.
        if (engine::isLive(root) && cfg.isTable() && cfg["type_team"].toInt(0) == 2 &&
            !team_side_ui) {
            // Gao village: a team tab only; eagle gorge: a dungeon tab before the team tab.
            const auto open = [&root](int64_t kind, bool teamOnly) {
                auto bar = FbTeamUI::create(kind, teamOnly);
                bar->open(root);
                return bar;
            };
            if (type == DungeonConst::DungType::GLZ)
                team_side_ui = open(1, true);
            else if (type == DungeonConst::DungType::YCJ)
                team_side_ui = open(2, false);
        }
        // The fly-up dungeon shares the VIP side bar and is told apart by the 2. Other types get
        // none of these bars.
        if (type == DungeonConst::DungType::VipSingle)
            openVipSideBar(true);
        else if (type == DungeonConst::DungType::FlyUpSingle)
            openVipSideBar(true, 2);
        else if (type == DungeonConst::DungType::Sworn)
            openSwornSideUI(true);
    } else {
        // The relive prompt and its top-up wait belong to the dungeon left.
        closeReliveUI();
        clearYcjSideData();
        closeTeamSideUI();
        // Besides closing the settlement this clears its stored result and wait flag, so neither
        // carries over into the next dungeon.
        openFireAccUI(false);
        openDoorSideUi(false);
        openAnswerPanel(false);
        openVipSideBar(false);
        openSwornSideUI(false);
        data->setDoorAnswerData(Value());
        data->setDoorPoemData(Value());
        link("TowerCtrl.onDungInOut", {Value(false)});
    }
    // Matters on entry: the door map starts with its side panel closed. On leaving, the branch
    // above has closed it already.
    if (getCurMapBid() == DungeonConst::kDoorMapBid) openDoorSideUi(false);
    showSuccessPanel(false);
    const Value flag(inDungeon);
    EndlessCtrl::getInstance().enterDungeon(inDungeon);
    link("FengMoCtrl.onDungInOut", {flag});
    EscortCtrl::getInstance().checkUIEnable(inDungeon);
    link("PeachCtrl.checkUIEnable", {flag});
    GangDungCtrl::getInstance().checkUIEnable();
    ConVoyCtrl::getInstance().closeMainPanel();
}

void DungeonCtrl::onBattleStart() {
    // Covers run data that came before the fight: handle13029 could not make the bar then, because
    // no battle was running.
    showZhenHuoUI();
    setBossVisible(false);
    link("RaceCtrl.onEnterBattle");
}

void DungeonCtrl::onBattleExit() {
    // Keeps the next battle from showing the fire bar until another 13029 arrives. The run data
    // itself stays, so getFireStar still answers.
    show_zhenhuo_ui = false;
    setBossVisible(true);
    link("RaceCtrl.onExitBattle");
}

void DungeonCtrl::onBattleIn(bool inBattle) {
    // The door side panel gives way for the battle and comes back when it ends.
    setDoorSideVisible(!inBattle);
    if (inBattle) {
        link("RaceCtrl.openResultPanel", {Value(false)});
        // Other views are closed on the way into a peak war battle only; other battles leave them
        // open.
        if (FeatureLinks::call("SceneModel.isInPeakWar").truthy())
            services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW);
        link("TowerCtrl.openPartnerView", {Value(false)});
        link("SoulStarCtrl.openPartnerView", {Value(false)});
    }
    EndlessCtrl::getInstance().battleInOrExit(inBattle);
    link("TowerCtrl.onBattleInOut", {Value(inBattle)});
}

void DungeonCtrl::onDisConnect() {
    link("RaceCtrl.onDisConnect");
    link("TrialCtrl.closeAccPanel");
}

void DungeonCtrl::onSceneSuccess(const Value& list) {
    // Only the first entry counts, and lists start at 1. An empty list ends here.
    const Value first = list[1];
    if (!first.isTable()) return;
    const Value row = base::Config::get("Map")[first["bid"]];
    // The boss bar is closed when the map has a config row of a type other than 1; a map without a
    // row leaves it alone.
    if (row.isTable() && row["type"].toInt(0) != 1) openBossUI(false);
}

}  // namespace game
