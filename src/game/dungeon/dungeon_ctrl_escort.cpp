// Messages of features whose results and overlays share the dungeon's flow: the current
// dungeon, the boss bar, the sworn dungeon, the escort result, the peak-war result and the
// random battle watch.
#include <algorithm>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_ctrl_toast.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/escort/view/escort_acc_panel.h"
#include "game/dungeon/sworn/sworn_side_ui.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The boss bar's first head from the top right corner; the newcomer dungeon's stands further
// right.
constexpr double kBossRight = 215;
constexpr double kBossTop = 90;
// Added to the x position, so for a newcomer dungeon the bar stands 215 - 100 = 115 in from the
// right instead of 215.
constexpr double kNewcomerShift = 100;

using dungeon_ctrl::toastMsg;

}  // namespace

// Each number is tied to a handler name, and the name to the method that reads the message, so
// both registrations have to use the same string.
void DungeonCtrl::registerHookProtocals() {
    const auto bind = [this](uint32_t number, const std::string& name, Handler fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(13039, "handle13039", [this](const Value& m) { handle13039(m); });
    bind(13040, "handle13040", [this](const Value& m) { handle13040(m); });
    bind(13041, "handle13041", [this](const Value& m) { handle13041(m); });
    bind(13088, "handle13088", [this](const Value& m) { handle13088(m); });
    bind(19501, "handle19501", [this](const Value& m) { handle19501(m); });
    bind(17313, "handle17313", [this](const Value& m) { handle17313(m); });
    // The two results go through defineResultHandler, under the same names that handle19804 and
    // handle18805 pass to deferResult. Renaming one means renaming the other.
    RegisterProtocal(19804, "handle19804");
    defineResultHandler("handle19804", [this](const Value& m) { handle19804(m); });
    RegisterProtocal(18805, "handle18805");
    defineResultHandler("handle18805", [this](const Value& m) { handle18805(m); });
}

// ---- the current dungeon and the boss bar

void DungeonCtrl::handle13039(const Value& msg) {
    const MessageFields f(13039, msg);
    // A message without Bid leaves the current dungeon as it was.
    if (!f.known() || !f.has("Bid")) return;
    setDungBid(f.integer("Bid"));
    DungeonMgr::getInstance().judgeFbScene();
}

void DungeonCtrl::handle13040(const Value& msg) {
    const MessageFields f(13040, msg);
    if (!f.known() || !f.has("Bid")) return;
    // Makes the bar or keeps the live one, so boss_ui is filled before the list is set below. A
    // message with no MonList gives the bar an empty table, which replaces the earlier heads.
    openBossUI(true);
    const Value* list = f.find("MonList");
    // A head per boss on the side bar.
    boss_ui->setBossList(list ? takeList(13040, *list, "MonList") : Value::table(),
                         f.integer("Bid"));
    setDungBid(f.integer("Bid"));
    DungeonMgr::getInstance().judgeFbScene();
}

void DungeonCtrl::handle13041(const Value& msg) {
    const MessageFields f(13041, msg);
    // A status that comes while no bar is held is dropped; the bar is made by handle13040, not
    // here.
    if (!f.known() || !f.has("mon_bid") || !boss_ui) return;
    boss_ui->setBossStatus(f.integer("mon_bid"), 1);
}

void DungeonCtrl::openBossUI(bool open) {
    // The held pointer can outlast the node's life on screen. Dropping a dead one first lets the
    // open path below make a new bar instead of stopping at the old pointer.
    if (boss_ui && !engine::isLive(boss_ui)) boss_ui.reset();
    if (!open) {
        if (boss_ui) boss_ui->removeFromParent();
        boss_ui.reset();
        return;
    }
    // Opening twice keeps the first bar, so handle13040 can call this for each message without
    // stacking bars.
    if (boss_ui) return;
    boss_ui = FbBossUI::create();
    const auto& c = common::GlobalConstants::getInstance();
    // With a screen 1280 wide and SCREEN_X 0, x is 1280 - 215 = 1065, or 1165 for the newcomer
    // dungeon; a height of 720 gives y = 630.
    const double shift = DungeonMgr::getInstance().getIsNewerDung() ? kNewcomerShift : 0;
    boss_ui->setPosition(
        {c.SCREEN_WIDTH - c.SCREEN_X - kBossRight + shift, c.SCREEN_HEIGHT - kBossTop});
    services::ViewManager::getInstance().addToLayerByTag(boss_ui, services::ViewMgrTag::UI_TAG);
}

// Hides the bar during a battle without dropping it, so its heads and their status are still there
// when onBattleExit shows it again.
void DungeonCtrl::setBossVisible(bool visible) {
    if (boss_ui) boss_ui->setVisible(visible);
}

// ---- sworn dungeon

void DungeonCtrl::sender19501() {
    // The current dungeon is set when the request goes out, not when the answer comes; handle19501
    // only shows the answer's message.
    setDungBid(DungeonConst::kSwornDungeon);
    sendRequest(19501);
}

void DungeonCtrl::handle19501(const Value& msg) {
    const MessageFields f(19501, msg);
    if (f.known()) toastMsg(f);
}

void DungeonCtrl::handle13088(const Value& msg) {
    const MessageFields f(13088, msg);
    // An update that arrives when the scene is no longer a dungeon is ignored, otherwise it would
    // bring back the side bar that enterFbScene has closed.
    if (!f.known() || !SceneModel::getInstance().getIsOnFB()) return;
    openSwornSideUI(true);
    if (swornUi.isNil()) return;
    if (f.has("dung_bid")) setDungBid(f.integer("dung_bid"));
    // The bar is held as a plain node, so it has to be cast back before it can take the message.
    if (const auto bar = std::dynamic_pointer_cast<SwornSideUI>(swornUi.toObject<engine::Node>()))
        bar->onDataUpdate(msg);
}

void DungeonCtrl::openSwornSideUI(bool open) {
    if (!open) {
        dropSideBar(swornUi);
        return;
    }
    // handle13088 calls this on each update, so a bar that is already held is kept.
    if (swornUi.isNil()) swornUi = makeSideBar(Value::object<engine::Node>(SwornSideUI::create()));
}

// ---- escort result

void DungeonCtrl::handle19804(const Value& msg) {
    if (!MessageFields(19804, msg).known()) return;
    // Each ranking row is a row of the settlement, shown one after another: every place the
    // one-byte ord numbers, whether the shipped reward bands reach it or not.
    msg.set("rank_list", takeList(19804, msg["rank_list"], "rank_list"));
    // While a battle is finishing, the result is handed to deferResult under the handler's name
    // instead of opening over it. The ranking list is already normalised by then.
    if (isBattleFinishing()) {
        deferResult("handle19804", msg);
        return;
    }
    openEscortAccUI(true, msg);
}

void DungeonCtrl::openEscortAccUI(bool open, const Value& record) {
    if (!open) {
        if (escortAccUi.isNil()) return;
        const auto node = escortAccUi.toObject<engine::Node>();
        // The hidden layers come back when the node is gone or still has a parent. A live node
        // that has already left its parent skips this step, and only the reference is dropped.
        if (!node || node->getParent()) {
            if (node) node->removeFromParent();
            common::CommonBackground::setSomeLayerVisible(true);
        }
        escortAccUi = Value();
        return;
    }
    // A second result while the panel is held reuses it, so the layers are hidden once per panel
    // and only the record changes.
    if (escortAccUi.isNil()) {
        const auto panel = EscortAccPanel::create();
        const auto& c = common::GlobalConstants::getInstance();
        panel->setScale(c.SCALE_RATE);
        panel->setAnchorPoint({0.5, 0.5});
        // Anchored at its middle and placed at half the screen size, the panel stays centred
        // whatever the scale.
        panel->setPosition({c.SCREEN_SIZE.width / 2, c.SCREEN_SIZE.height / 2});
        services::ViewManager::getInstance().addToLayerByTag(panel, services::ViewMgrTag::TOP_TAG);
        escortAccUi = Value::object(std::static_pointer_cast<engine::Node>(panel));
        common::CommonBackground::setSomeLayerVisible(false);
    }
    if (const auto panel =
            std::dynamic_pointer_cast<EscortAccPanel>(escortAccUi.toObject<engine::Node>()))
        panel->onDataUpdate(record);
}

// ---- peak war and the random battle watch

void DungeonCtrl::handle18805(const Value& msg) {
    const MessageFields f(18805, msg);
    if (!f.known()) return;
    // Runs before the checks below, so the peak war feature hears of a message even when it lists
    // fewer than two fighters or the result is put off.
    FeatureLinks::call("PeakWarCtrl.on18805", {msg});
    const Value* fighters = f.find("battle_role");
    // A result needs both sides: a missing list, or one with no or one entry, ends here without
    // analysis or toast.
    if (!fighters || fighters->size() < 2) return;
    if (isBattleFinishing()) {
        deferResult("handle18805", msg);
        return;
    }
    FeatureLinks::call("PeakWarCtrl.analysePeakResult", {msg});
    toastMsg(f);
}

void DungeonCtrl::randomSeeBattle() {
    sendRequest(17313);
}

void DungeonCtrl::handle17313(const Value& msg) {
    const MessageFields f(17313, msg);
    if (!f.known()) return;
    toastMsg(f);
    // The toast is shown whatever the code; only code 1 also closes the other views. A missing
    // code reads as 0 and closes nothing.
    if (f.integer("code", 0) == 1)
        services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW);
}

}  // namespace game
