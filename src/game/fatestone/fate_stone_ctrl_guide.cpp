/*
 * Walks the player through the feature as a chain of callbacks: each step puts the guide on a
 * node, and touching that node starts a short delay before the next node is looked up. The chain
 * runs from the first bag stone to a button in its tips, then to the sweep map tab, its fight
 * button, a guard and finally the challenge button. Panels and pages are fetched again inside the
 * callbacks, because they may have changed while the player or the delay was pending. A node that
 * is not found ends the chain silently.
 */
#include <functional>
#include <memory>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/safe_call.h"
#include "common/skeleton_effect.h"
#include "common/tab_select_bar.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/fatestone/view/fate_stone_main_view.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Panel = FateStoneConst::PanelConst;

namespace {

constexpr double kGuideDelay = 0.5;
constexpr const char* kChallengeEffect = "E60502";

engine::NodePtr nodeOf(const Value& v) {
    return v.toObject<engine::Node>();
}

// The guide finger on the node; onTouch runs when the player touches it.
void guide(const engine::NodePtr& node, std::function<void()> onTouch) {
    // Without a node there is nothing to touch, so onTouch is dropped and no later step runs.
    if (!node) return;
    // The callback travels as a shared std::function inside a Value, so the receiving side has to
    // unwrap exactly that type.
    FeatureLinks::call(
        "GuiderCtrl.autoSetUp",
        {Value::object(node),
         Value::object(std::make_shared<std::function<void()>>(std::move(onTouch)))});
}

}  // namespace

void FateStoneCtrl::analyFateStoneGuider() {
    const Value mission = base::Config::get("LeadMisFuns")["FateStone"];
    if (!FeatureLinks::call("GuiderCtrl.analyseHasMis", {mission}).truthy()) return;
    openMainPanel(Value(Panel::ZONGHE));
    // Opening may not have succeeded, and the delay below needs the panel's root window.
    if (!mainPanel || !mainPanel->isOpen()) return;
    common::delayRun(mainPanel->getRootWnd(), kGuideDelay, [this] {
        // The panel is tested again here, since it may have been released while the delay ran.
        FateStoneMainView* page = mainPanel ? mainPanel->stonesPage() : nullptr;
        if (!page) return;
        guide(page->guideFirstBagCell(), [this] {
            // The touch opened the stone's tips: onto their first button, on their root.
            FateStoneMainView* at = mainPanel ? mainPanel->stonesPage() : nullptr;
            const engine::NodePtr tips = at ? at->guideTipsRoot() : nullptr;
            if (!tips) return;
            common::delayRun(tips, kGuideDelay, [this] {
                FateStoneMainView* shown = mainPanel ? mainPanel->stonesPage() : nullptr;
                guide(shown ? shown->guideTipsFirstButton() : nullptr,
                      [this] { secondGuiderStep(); });
            });
        });
    });
}

void FateStoneCtrl::secondGuiderStep() {
    if (!mainPanel || !mainPanel->isOpen() || !mainPanel->tabBar) return;
    const auto tab = mainPanel->tabBar->getBtnByName(Value(Panel::SWEEPMAP));
    if (!tab || !tab->getRoot()) return;
    const engine::NodePtr node = tab->getRoot();
    guide(node, [this, node] {
        common::delayRun(node, kGuideDelay, [this] {
            if (!mainPanel) return;
            // The page is looked up only after the touch and the delay, which gives the tab time
            // to switch; a nil page ends the chain.
            const Value page = mainPanel->page(Panel::SWEEPMAP);
            if (page.isNil()) return;
            guide(nodeOf(FeatureLinks::call("SweepMapEnterView.getFirstFightBtn", {page})),
                  [this] { thirdGuiderStep(); });
        });
    });
}

void FateStoneCtrl::thirdGuiderStep() {
    if (!FeatureLinks::call("SweepMapCtrl.isMainUIOpen").truthy()) return;
    const engine::NodePtr root = nodeOf(FeatureLinks::call("SweepMapCtrl.getMainUIRoot"));
    if (!root) return;
    common::delayRun(root, kGuideDelay, [] {
        const engine::NodePtr guard = nodeOf(FeatureLinks::call("SweepMapCtrl.getFirstGuard"));
        guide(guard, [guard] {
            if (!guard) return;
            common::delayRun(guard, kGuideDelay, [] {
                const engine::NodePtr btn =
                    nodeOf(FeatureLinks::call("SweepMapCtrl.getChallengeBtn"));
                if (!btn) return;
                // Half the button's width and height is its centre in its own space: a 120 by 60
                // button gets the effect at (60, 30). No guide is set here, so this is the end of
                // the chain.
                auto effect =
                    common::startAnimate(kChallengeEffect, {}, btn->getContentSize().width / 2,
                                         btn->getContentSize().height / 2);
                if (effect) btn->addChild(effect);
            });
        });
    });
}

}  // namespace game
