/*
 * Steers the seal-demon dungeon from two inputs. A scene change stores the map bid and closes one
 * screen: the entry panel on a dungeon map, the floor bar on other maps. A floor report 18833 goes
 * into the data object first and then opens the bar, which reads it back from there. Data, panel
 * and bar are built on first use and dropped together in config().
 */
#include "game/actionfenmo/action_fenmo_ctrl.h"

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/log.h"
#include "game/actionfenmo/action_fenmo_data.h"
#include "game/actionfenmo/action_fenmo_floor_ui.h"
#include "game/actionfenmo/action_fenmo_panel.h"
#include "game/game_events.h"
#include "game/message_fields.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// Where the bar's right edge lies one unit inside the visible area.
constexpr double kBarRightInset = 1;
constexpr double kBarTop = 186;

}  // namespace

// A bid without a Map record, or a record without a type, counts as no dungeon map.
bool isDungeonMap(int64_t mapBid) {
    const Value row = base::Config::get("Map")[mapBid];
    return row.isTable() && row["type"].toInt(0) == 1;
}

ActionFenMoCtrl::ActionFenMoCtrl() = default;

ActionFenMoCtrl::~ActionFenMoCtrl() = default;

void ActionFenMoCtrl::config() {
    dropScreens();
    data.reset();
    cur_scene_bid.reset();
    // The event bus is new after a reset; registerEvents binds again.
    scene_success_event = 0;
}

void ActionFenMoCtrl::dropScreens() {
    mainPanel.reset();
    fubenFloorUi.reset();
}

void ActionFenMoCtrl::registerEvents() {
    // A nonzero handle means the handler is bound, so a repeated call does not make one scene
    // change run it twice.
    if (scene_success_event != 0) return;
    scene_success_event = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_SUCCESS, [this](const services::EventArgs& a) { onSceneSuccess(a); });
}

void ActionFenMoCtrl::registerProtocals() {
    RegisterProtocal(18833, "handerSceneInfo");
    defineHandler("handerSceneInfo", [this](const Value& msg) { handerSceneInfo(msg); });
}

void ActionFenMoCtrl::onSceneSuccess(const services::EventArgs& args) {
    if (args.empty() || !args[0].isTable()) return;
    const Value first = args[0][1];
    // A payload without a numeric bid changes nothing: the last known map and both screens stay as
    // they are.
    if (!first.isTable() || !first["bid"].isNumber()) return;
    cur_scene_bid = first["bid"].toInt();
    if (isDungeonMap(*cur_scene_bid))
        closeMainPanel();
    else
        closeFubenFloorUi();
}

void ActionFenMoCtrl::handerSceneInfo(const Value& record) {
    const MessageFields f(18833, record);
    if (!f.known() || !f.refused().empty() || !record.isTable()) {
        engine::logError("seal-demon 18833 unreadable, dropped");
        return;
    }
    getData().updateSceneInfo(record);
    openFubenFloorUi();
}

bool ActionFenMoCtrl::isFuBenScene() const {
    return cur_scene_bid && isDungeonMap(*cur_scene_bid);
}

ActionFenMoData& ActionFenMoCtrl::getData() {
    if (!data) data = std::make_unique<ActionFenMoData>(this);
    return *data;
}

ActionFenMoPanel& ActionFenMoCtrl::getMainPanel() {
    if (!mainPanel) mainPanel = ActionFenMoPanel::New(*this);
    return *mainPanel;
}

void ActionFenMoCtrl::openMainPanel(std::optional<int64_t> dungeonBid) {
    getMainPanel();
    // The local pointer keeps the panel alive through both calls even if opening it makes the
    // controller drop its own. The panel opens first because insertDung() fills widgets that have
    // to exist by then.
    const std::shared_ptr<ActionFenMoPanel> panel = mainPanel;
    panel->open();
    panel->insertDung(dungeonBid);
}

void ActionFenMoCtrl::closeMainPanel() {
    if (mainPanel) mainPanel->close();
}

std::shared_ptr<ActionFenMoFloorUi> ActionFenMoCtrl::getFubenFloorUi() {
    // A held bar whose node is no longer live is passed over and a new one takes its place.
    if (fubenFloorUi && engine::isLive(fubenFloorUi)) return fubenFloorUi;
    const auto& g = common::GlobalConstants::getInstance();
    auto bar = FbUINode::create<ActionFenMoFloorUi>(this);
    bar->setScale(g.SCALE_RATE);
    const engine::Size size = bar->getVSize();
    // Its foot lies its scaled height below the top it hangs from, as its right edge lies its
    // scaled width inside the screen: taken unscaled, the bar rose off the top of a wide screen.
    bar->setPosition(g.SCREEN_RIGHT_X - size.width * g.SCALE_RATE - kBarRightInset,
                     g.SCREEN_HEIGHT - kBarTop / g.SCALE_RATE - size.height * g.SCALE_RATE);
    if (auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG))
        layer->addChild(bar);
    fubenFloorUi = bar;
    return bar;
}

void ActionFenMoCtrl::openFubenFloorUi() {
    getFubenFloorUi()->checkViewStyle();
}

void ActionFenMoCtrl::closeFubenFloorUi() {
    // A dead bar is not asked to leave its parent, but the pointer is cleared either way, so the
    // next report builds a new bar.
    if (!fubenFloorUi) return;
    if (engine::isLive(fubenFloorUi)) fubenFloorUi->removeFromParent();
    fubenFloorUi.reset();
}

}  // namespace game
