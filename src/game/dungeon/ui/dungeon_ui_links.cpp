/*
 * Registers named functions that take a list of loosely typed arguments and forward them to the
 * star panel, the boss row and the eagle-gorge bar. The star panel and the boss row live in the
 * controller and are found there on each call, while the bar is passed in by the caller as the
 * first argument. Calls for a boss row or bar that is not there do nothing.
 */
#include "game/dungeon/ui/dungeon_ui_links.h"

#include <vector>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/dungeon/ui/fb_ying_ui.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

namespace {

DungeonCtrl& ctrl() {
    return DungeonCtrl::getInstance();
}

// Callers may leave out trailing arguments; a missing one becomes an empty Value, which toInt(0)
// then reads as 0.
Value arg(const Args& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

// Made on first use and kept in the controller, so open and setData reach the same panel.
AccountStarPanel& starPanel() {
    DungeonCtrl& c = ctrl();
    if (!c.star_panel) c.star_panel = AccountStarPanel::New();
    return *c.star_panel;
}

void fillStarLinks() {
    FeatureLinks::fill("AccountStarPanel.open", [](const Args&) {
        starPanel().open();
        return Value();
    });
    // (stars, list of {bid, num}, the swept dungeon's bid or none)
    FeatureLinks::fill("AccountStarPanel.setData", [](const Args& a) {
        starPanel().setData(arg(a, 0).toInt(0), arg(a, 1), arg(a, 2).toInt(0));
        return Value();
    });
}

void fillOverlayLinks() {
    // The boss row, kept as the controller's boss_ui: made once, placed by the caller.
    FeatureLinks::fill("FbBossUI.new", [](const Args&) {
        // Tests for a live node rather than a null pointer, so a handle to a dead row is replaced
        // instead of returned.
        if (!engine::isLive(ctrl().boss_ui)) ctrl().boss_ui = FbBossUI::create();
        return Value::object<engine::Node>(ctrl().boss_ui);
    });
    FeatureLinks::fill("FbBossUI.setBossList", [](const Args& a) {
        if (engine::isLive(ctrl().boss_ui))
            ctrl().boss_ui->setBossList(arg(a, 0), arg(a, 1).toInt(0));
        return Value();
    });
    FeatureLinks::fill("FbBossUI.setBossStatus", [](const Args& a) {
        if (engine::isLive(ctrl().boss_ui))
            ctrl().boss_ui->setBossStatus(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
        return Value();
    });
    FeatureLinks::fill("FbBossUI.setVisible", [](const Args& a) {
        if (engine::isLive(ctrl().boss_ui)) ctrl().boss_ui->setVisible(arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("FbBossUI.remove", [](const Args&) {
        if (engine::isLive(ctrl().boss_ui)) ctrl().boss_ui->removeFromParent();
        ctrl().boss_ui.reset();
        return Value();
    });
    // The eagle-gorge bar's handle is the bar as a node.
    const auto ying = [](const Args& a) {
        // Gives null when the argument holds a node of another class, and the links below then
        // skip the call.
        return std::dynamic_pointer_cast<FBYingUI>(arg(a, 0).toObject<engine::Node>());
    };
    FeatureLinks::fill("FBYingUI.updateTime", [ying](const Args& a) {
        if (const auto bar = ying(a)) bar->updateTime();
        return Value();
    });
    FeatureLinks::fill("FBYingUI.updateData", [ying](const Args& a) {
        if (const auto bar = ying(a)) bar->updateData();
        return Value();
    });
}

}  // namespace

void fillDungeonUiLinks() {
    fillStarLinks();
    fillOverlayLinks();
}

}  // namespace game
