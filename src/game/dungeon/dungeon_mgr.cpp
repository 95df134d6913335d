/*
 * Answers each successful scene change by putting up or removing the corner buttons and telling
 * the other features, most of them called by name through FeatureLinks. enter() has to store the
 * dungeon's row before the scene arrives, because judgeFbScene chooses the buttons by it; exit()
 * drops the row again. Each button's pointer doubles as its shown flag, so a repeated show adds no
 * second button. The patrol itself runs in AutoFight, and its status event, not the touch, changes
 * the look of the patrol button.
 */
#include "game/dungeon/dungeon_mgr.h"

#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/effects.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/beast_fight_tables.h"
#include "config/dungeon_tables.h"
#include "engine/animation/particle_system.h"
#include "engine/core/actions_instant.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/game_events.h"
#include "game/mission/mission.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The name under which the delayed patrol start is added to the time ticket service.
constexpr const char* kAutoFightTimer = "dungeon_mgr_auto_fight";
constexpr double kAutoFightDelay = 1.0;
// The buttons: 80 x 80; the patrol button on the right edge above the middle, the event icons
// left of the leave button.
constexpr double kIconSize = 80;
constexpr double kRightMargin = 60;
constexpr double kIconGap = 90;
// The leave button stands in the very corner, its box 4 inside the visible area's right and top
// edges: the side bars the dungeon scenes show at the right edge hang from 138 or more below the
// top at every scale from 4:3 to 20:9 (their tabs and fold arrows included), and the guild
// defence's top row starts left of it.
constexpr double kCornerInset = 4;
constexpr double kAutoAbove = 120;
constexpr double kEffectRadius = 40;

// The gold race's scene (SceneBid of GoldRaceConst).
constexpr int64_t kGoldRaceScene = 36000;

std::unique_ptr<DungeonMgr>& instanceSlot() {
    // A static inside the function exists from its first use on, whatever order the program's
    // other statics are built in.
    static std::unique_ptr<DungeonMgr> slot;
    return slot;
}

bool ask(const char* link) {
    return FeatureLinks::call(link).truthy();
}

void call(const char* link, std::vector<Value> args = {}) {
    FeatureLinks::call(link, args);
}

}  // namespace

DungeonMgr& DungeonMgr::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // Runs once per process, although the slot can be emptied by a reset and filled again.
        // Without the static, each new instance would add another reset hook.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("DungeonMgr",
                                                         [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<DungeonMgr>(Key{});
    }
    return *slot;
}

bool DungeonMgr::hasInstance() {
    // Looks at the slot only, so asking does not create the manager as getInstance would.
    return instanceSlot() != nullptr;
}

DungeonMgr::DungeonMgr(Key) {
    auto& bus = services::GlobalEvent::getInstance();
    scene_success_event =
        bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs&) { judgeFbScene(); });
    // The buttons belong to the main screen, which a fight hides: on the layer that stands in
    // for it they would lie over the battle's own corner buttons.
    show_ui_event = bus.Bind(MainContants::SHOW_UI, [this](const services::EventArgs& a) {
        // An event without arguments counts as shown. The state is also kept, because makeIcon
        // gives it to buttons created while the main screen is hidden.
        ui_shown = a.empty() || a[0].truthy();
        for (engine::Node* icon :
             {exit_btn.get(), auto_btn.get(), special_btn.get(), killing_btn.get()})
            if (icon) icon->setVisible(ui_shown);
    });
}

DungeonMgr::~DungeonMgr() {
    // The handlers capture this, so they must be off the bus before the object goes.
    // auto_change_evt is 0 unless the patrol button has bound it.
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(scene_success_event);
    bus.UnBind(show_ui_event);
    if (auto_change_evt != 0) bus.UnBind(auto_change_evt);
}

void DungeonMgr::enter(int64_t bid) {
    // Only stores the dungeon; the buttons follow when the scene event runs judgeFbScene.
    dung_bid = bid;
    dung_cfg = config::dungeonRow(bid);
}

std::optional<int64_t> DungeonMgr::getDungType() const {
    if (!dung_cfg["type"].isNumber()) return std::nullopt;
    return dung_cfg["type"].toInt();
}

bool DungeonMgr::getIsNewerDung() const {
    // Without a row, or with a type that is no number, getDungType is nullopt, which equals no
    // type, so the answer is false.
    return getDungType() == DungeonConst::DungType::New;
}

double DungeonMgr::exitIconX() {
    // Gives the button's centre, as makeIcon anchors buttons in the middle. With the right edge at
    // 1280 that is 1280 - 4 - 40 = 1236, and the box runs from 1196 to 1276.
    return common::GlobalConstants::getInstance().SCREEN_RIGHT_X - kCornerInset - kIconSize / 2;
}

double DungeonMgr::exitIconY() {
    return common::GlobalConstants::getInstance().SCREEN_HEIGHT - kCornerInset - kIconSize / 2;
}

engine::Rect DungeonMgr::exitIconBox() {
    return {exitIconX() - kIconSize / 2, exitIconY() - kIconSize / 2, kIconSize, kIconSize};
}

engine::NodePtr DungeonMgr::mainRoot() {
    // The main screen's view, once it lands; until then its layer.
    const Value view = FeatureLinks::call("MainCtrl.getMainUiRoot");
    if (auto node = view.toObject<engine::Node>()) return node;
    return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
}

// The order matters: outside a dungeon, exit() first clears the old buttons and the row, and only
// then are the buttons of the new scene chosen. The other features hear of the change last.
void DungeonMgr::judgeFbScene() {
    call("NpcCtrl.closeView");
    call("MissionCtrl.cleanProgressBar");
    SceneModel& scene = SceneModel::getInstance();
    const bool inFb = scene.getIsOnFB();
    DungeonCtrl::getInstance().enterFbScene(inFb);
    showExitIcon(inFb);
    if (!inFb) {
        call("TowerCtrl.openBossView", {Value(false)});
        exit();
    }
    call("PreFunMgr.analyseVisible");
    if (inFb && dung_cfg.isTable()) {
        const auto type = getDungType();
        if (type == DungeonConst::DungType::New || type == DungeonConst::DungType::GLZ)
            showAutoIcon(true);
        if (type == DungeonConst::DungType::New) {
            // The callback fetches the manager again instead of capturing this, since a reset may
            // destroy this object during the delay.
            services::GlobalTimeTicket::getInstance().add([] { getInstance().delayAutoFight(); },
                                                          kAutoFightDelay, 1, kAutoFightTimer);
            // Takes back the leave button put up above for any dungeon scene. Removing it also
            // cancels the patrol, so the start has to come afterwards, from the timer.
            showExitIcon(false);
        }
    }
    const int64_t sceneId = scene.getSceneId();
    // The drama lines shown on arrival are design data, by scene id.
    if (const Value line = base::Config::get("DrameText")[sceneId]; line.isText())
        MissionCtrl::getInstance().showOpacityText(line.toText());
    // Has to stay behind the exit() call above, which removes this button.
    if (sceneId == kGoldRaceScene) showSpecialIcon(true);
    // Called with either answer, so a scene without the button also removes one left from the
    // scene before.
    showKillingGameIcon(config::beastFightButtonInScene(sceneId));
    call("RaceCtrl.showRaceIcon", {FeatureLinks::call("SceneModel.getIsOnRacedWars")});
    call("MountCtrl.onSceneChanged");
    call("PeakWarCtrl.onSceneChanged", {Value(inFb)});
    call("GuildSwimCtrl.onSceneChanged");
    call("ActionFuBenCtrl.checkFuBenScnenNav");
    call("GodWarCtrl.checkFuBenScnen");
    call("ChairCtrl.takeOff");
    call("GoldRaceCtrl.checkFuBenScnen");
    call("KillingGameCtrl.checkKillingGameScnen");
}

void DungeonMgr::delayAutoFight() {
    // Both conditions are tested again because the player may have left or changed the dungeon
    // during the delay.
    if (SceneModel::getInstance().getIsOnFB() && getIsNewerDung()) AutoFight::getInstance().start();
}

void DungeonMgr::exit() {
    // Removing a leave button that is up also stops the patrol.
    showExitIcon(false);
    showAutoIcon(false);
    showSpecialIcon(false);
    showKillingGameIcon(false);
    auto& ctrl = DungeonCtrl::getInstance();
    ctrl.openFireBuffUI(false);
    ctrl.openFireHardUI(false);
    ctrl.closeAccountPanel();
    call("TrialCtrl.closeAccPanel");
    // Must come before the row is cleared, because getIsNewerDung reads the type from it.
    if (getIsNewerDung()) call("MissionCtrl.autoRunMainMission");
    dung_cfg = Value();
}

engine::NodePtr DungeonMgr::makeIcon(const std::string& image, const std::string& name, double x,
                                     double y, std::function<void()> onTouch) {
    const engine::NodePtr root = mainRoot();
    // The caller's pointer then stays null, so a later show call tries again.
    if (!root) return nullptr;
    auto button = engine::Button::create(image);
    // Switched off before the size is set, so that the button keeps its 80 x 80 box whatever the
    // image measures.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({kIconSize, kIconSize});
    button->setAnchorPoint({0.5, 0.5});
    button->setPosition({x, y});
    button->setName(name);
    button->setVisible(ui_shown);
    button->addTouchEventListener(
        [onTouch = std::move(onTouch)](engine::Widget*, engine::Widget::TouchEventType t) {
            // Acts when the touch ends on the button and ignores the other touch phases.
            if (t == engine::Widget::TouchEventType::ENDED) onTouch();
        });
    root->addChild(button);
    return button;
}

void DungeonMgr::removeIcon(engine::NodePtr& icon, bool cancelPatrol) {
    // With no button up, the patrol is left alone too, so repeated hide calls do not cancel it.
    if (!icon) return;
    // The member is cleared before the node leaves its parent. Code run by the removal already
    // finds no button, and the temporary pointer keeps the node alive until the removal is done.
    std::exchange(icon, nullptr)->removeFromParent();
    if (cancelPatrol) AutoFight::getInstance().cancel();
}

void DungeonMgr::showExitIcon(bool show) {
    if (!show) {
        removeIcon(exit_btn, true);
        return;
    }
    // A button that is up is kept as it is, not rebuilt or moved.
    if (exit_btn) return;
    exit_btn = makeIcon(common::PathTool::getTxtRes("exit_icon"), "dungeon_exit_icon", exitIconX(),
                        exitIconY(), [this] { onExitTouched(); });
}

void DungeonMgr::onExitTouched() {
    SceneModel& scene = SceneModel::getInstance();
    // One button for every special scene: the first scene test that holds decides. The guild
    // defence dungeon (no test named) asks its own question.
    const std::vector<std::pair<const char*, const char*>> tests = {
        {"SceneModel.isOnWeddingParty", "WeddingCtrl.request18306"},
        {"SceneModel.getIsOnRacedWars", "RaceCtrl.gotoReadyScene"},
        {"SceneModel.isInHuaGuoShan", "MountCtrl.exitMountScene"},
        {"SceneModel.isInPeakWar", "PeakWarCtrl.exitReadyScene"},
        {"FengMoModel.isInFengMo", "FengMoCtrl.exit"},
        {"ActionFuBenCtrl.isMoonFuBenScene", "ActionFuBenCtrl.exitFuBenAlert"},
        {"ActionAnswerCtrl.isOnCrossScene", "ActionAnswerCtrl.exitActionScene"},
        {"SceneModel.isInPeach", "PeachCtrl.exitScene"},
        {"GodWarCtrl.isGodWarFuBenScene", "GodWarCtrl.exitReadyScene"},
        {"", ""},
        {"GoldRaceCtrl.isGoldRaceFuBenScene", "GoldRaceCtrl.exitReadyScene"},
        {"KillingGameCtrl.isKillingGameReadyScene", "KillingGameCtrl.exitReadyScene"},
        {"KillingGameCtrl.isKillingGameScene", "KillingGameCtrl.exitFightScene"},
    };
    for (const auto& [test, action] : tests) {
        // The row with the empty test stands for the guild defence dungeon and is asked through
        // SceneModel directly. Its place in the list still counts: the tests above it win.
        const bool holds = *test ? ask(test) : scene.isInGangDungeon();
        if (!holds) continue;
        if (!*action)
            GangDungCtrl::getInstance().exitDung();
        else if (std::string_view(action) == "RaceCtrl.gotoReadyScene")
            call(action, {Value(0)});
        else
            call(action);
        return;
    }
    // Reached only when no special scene matched, so ordinary dungeons leave by this way.
    DungeonCtrl::getInstance().judgeExitDung();
}

void DungeonMgr::showAutoIcon(bool show) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!show) {
        // Setting the handle to 0 marks the event as unbound, so neither the destructor nor a
        // second hide unbinds it again, and the next show binds anew.
        if (auto_change_evt != 0) bus.UnBind(std::exchange(auto_change_evt, 0));
        if (auto_btn) {
            // The node goes through an action while the pointers are dropped at once, so a new
            // button can be made straight away. The label and effect are children of the button
            // and go with it.
            auto_btn->runAction(engine::RemoveSelf::create());
            auto_btn = nullptr;
            auto_label = nullptr;
            auto_effect = nullptr;
        }
        // The mark belongs to the button: a later one starts unmarked, as its label does.
        auto_mode = false;
        return;
    }
    if (auto_btn || !mainRoot()) return;
    const auto& g = common::GlobalConstants::getInstance();
    auto_btn = makeIcon(common::PathTool::getFbCommon("auto_bg"), "dungeon_auto_icon",
                        g.SCREEN_RIGHT_X - kRightMargin, g.SCREEN_HEIGHT / 2.0 + kAutoAbove,
                        [this] { onAutoTouched(); });
    if (!auto_btn) return;
    auto label = engine::Sprite::create(common::PathTool::getTxtRes("auto_guaji"));
    label->setName("label");
    label->setAnchorPoint({0.5, 0});
    label->setPosition({kIconSize / 2, 0});
    auto_btn->addChild(label);
    auto_label = label;
    // Bound once per shown button; the hide branch above sets the handle back to 0.
    if (auto_change_evt == 0) {
        auto_change_evt = bus.Bind(AutoFight::Event::Status, [this](const services::EventArgs& a) {
            // Unlike the SHOW_UI event, a status event without arguments counts as off.
            onAutoStatus(!a.empty() && a[0].truthy());
        });
    }
}

void DungeonMgr::onAutoStatus(bool on) {
    // With no button up there is nothing to mark, and auto_mode keeps the false that hiding gave
    // it.
    if (!auto_btn) return;
    auto_mode = on;
    if (auto label = std::dynamic_pointer_cast<engine::Sprite>(auto_label))
        label->setTexture(common::PathTool::getTxtRes(on ? "cancel_guaji" : "auto_guaji"));
    showAutoEffect(on);
}

void DungeonMgr::onAutoTouched() {
    // The touch only asks for the change. auto_mode, label and effect follow when the status event
    // reaches onAutoStatus, so they also stay right when the patrol starts or stops for another
    // reason.
    if (auto_mode) {
        AutoFight::getInstance().cancel();
        return;
    }
    const TeamCtrl& team = TeamCtrl::getInstance();
    // Only starting is reserved for the leader; a member can still cancel, as that case has
    // returned above. A player without a team passes.
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message("组队副本，只有队长才能挂机");
        return;
    }
    AutoFight::getInstance().start();
}

void DungeonMgr::showAutoEffect(bool show) {
    if (!show) {
        if (auto_effect) std::exchange(auto_effect, nullptr)->removeFromParent();
        return;
    }
    // The ring is drawn only in dungeons of type New, while the label changes wherever the patrol
    // button is shown. An effect already running is not doubled.
    if (!auto_btn || auto_effect || !getIsNewerDung()) return;
    auto_effect = common::playParticleCircleEffect(auto_btn, {kIconSize / 2, kIconSize / 2},
                                                   kEffectRadius, kEffectRadius);
}

// Takes the caller's pointer by reference, so one routine makes, keeps and clears either event
// button. Both stand at the same place, 90 left of the leave button's centre.
void DungeonMgr::showEventIcon(engine::NodePtr& icon, bool show, const std::string& image,
                               const std::string& name, std::function<void()> onTouch) {
    if (!show) {
        // Hiding an event button that is up cancels the patrol as well.
        removeIcon(icon, true);
        return;
    }
    if (icon) return;
    // Left of the leave button.
    icon = makeIcon(common::PathTool::getActionRes(image), name, exitIconX() - kIconGap,
                    exitIconY(), std::move(onTouch));
}

void DungeonMgr::showSpecialIcon(bool show) {
    showEventIcon(special_btn, show, "gold_race", "dungeon_gold_race_icon", [] {
        // The scene is tested at the touch, not when the button is made. Outside the gold race the
        // button acts as an ordinary leave button.
        if (ask("GoldRaceCtrl.isGoldRaceFuBenScene"))
            call("GoldRaceCtrl.send21702");
        else
            DungeonCtrl::getInstance().judgeExitDung();
    });
}

void DungeonMgr::showKillingGameIcon(bool show) {
    showEventIcon(killing_btn, show, "killinggame", "dungeon_killing_game_icon",
                  [] { call("KillingGameCtrl.openMainUI", {Value(true)}); });
}

}  // namespace game
