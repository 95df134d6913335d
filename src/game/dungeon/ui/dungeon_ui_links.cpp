#include "game/dungeon/ui/dungeon_ui_links.h"

#include <vector>

#include "base/feature_links.h"
#include "engine/core/log.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/ui/failure_panel.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/dungeon/ui/fb_pick_ui.h"
#include "game/dungeon/ui/fb_team_ui.h"
#include "game/dungeon/ui/fb_ying_ui.h"
#include "game/dungeon/ui/success_panel.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
using Args = std::vector<Value>;

namespace {

DungeonCtrl& ctrl() {
    return DungeonCtrl::getInstance();
}

Value arg(const Args& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

FailurePanel& failurePanel() {
    DungeonCtrl& c = ctrl();
    if (!c.failure_panel) c.failure_panel = FailurePanel::New(c);
    return *c.failure_panel;
}

SuccessPanel& successPanel() {
    DungeonCtrl& c = ctrl();
    if (!c.success_panel) c.success_panel = SuccessPanel::New();
    return *c.success_panel;
}

FBPickUI& pickPanel() {
    DungeonCtrl& c = ctrl();
    if (!c.pick_panel) c.pick_panel = FBPickUI::New(c);
    return *c.pick_panel;
}

void fillResultLinks() {
    FeatureLinks::fill("FailurePanel.open", [](const Args&) {
        failurePanel().open();
        return Value();
    });
    FeatureLinks::fill("FailurePanel.close", [](const Args&) {
        if (ctrl().failure_panel) ctrl().failure_panel->close();
        return Value();
    });
    FeatureLinks::fill("SuccessPanel.open", [](const Args&) {
        if (!successPanel().isOpen()) successPanel().open();
        return Value();
    });
    FeatureLinks::fill("SuccessPanel.isOpen", [](const Args&) {
        return Value(ctrl().success_panel && ctrl().success_panel->isOpen());
    });
    FeatureLinks::fill("SuccessPanel.close", [](const Args&) {
        if (ctrl().success_panel) ctrl().success_panel->close();
        return Value();
    });
    FeatureLinks::fill("SuccessPanel.setAccData", [](const Args& a) {
        successPanel().setAccData(arg(a, 0).toInt(0), arg(a, 1), arg(a, 2), arg(a, 3).truthy());
        return Value();
    });
}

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

void fillPickerLinks() {
    FeatureLinks::fill("FBPickUI.open", [](const Args&) {
        pickPanel().open();
        return Value();
    });
    FeatureLinks::fill("FBPickUI.isOpen", [](const Args&) {
        return Value(ctrl().pick_panel && ctrl().pick_panel->isOpen());
    });
    FeatureLinks::fill("FBPickUI.close", [](const Args&) {
        if (ctrl().pick_panel) ctrl().pick_panel->close();
        return Value();
    });
}

void fillOverlayLinks() {
    // (kind, team only, parent node): the opened bar, handed back to FbTeamUI.DeleteMe.
    FeatureLinks::fill("FbTeamUI.open", [](const Args& a) {
        const engine::NodePtr parent = arg(a, 2).toObject<engine::Node>();
        if (!engine::isLive(parent)) {
            engine::logError("[FbTeamUI] no main view to open the team bar on");
            return Value();
        }
        auto bar = FbTeamUI::create(arg(a, 0).toInt(1), arg(a, 1).truthy());
        bar->open(parent);
        return Value::object(bar);
    });
    FeatureLinks::fill("FbTeamUI.DeleteMe", [](const Args& a) {
        if (const auto bar = arg(a, 0).toObject<FbTeamUI>()) {
            bar->DeleteMe();
            if (engine::isLive(bar)) bar->removeFromParent();
        }
        return Value();
    });
    // The boss row, kept as the controller's boss_ui: made once, placed by the caller.
    FeatureLinks::fill("FbBossUI.new", [](const Args&) {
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
    fillResultLinks();
    fillStarLinks();
    fillPickerLinks();
    fillOverlayLinks();
}

}  // namespace game
