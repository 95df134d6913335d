/*
 * Plays the forging page's make effect in two stages. showEffect1 sets busy, puts a touch mask on
 * the top layer and a dark panel in the page and plays the first spine; a timer leads to
 * showEffect2, whose callback schedules the clean-up. A tap on the mask, the end of the second
 * stage and DeleteMe all finish through removeEffect, which also clears busy.
 */
#include "game/build/ui/forge_ui.h"

#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/spine_pool.h"
#include "game/build/build_const.h"
#include "game/build/build_help.h"
#include "services/view_manager.h"

namespace game {

namespace {

const BuildSkillPage::Look kForge{BuildConst::SKILL::FORGE,
                                  "打造",
                                  "forge_bg",
                                  "消耗活力，你可以制作出一张与技能等级相符的打造符",
                                  "E60505",
                                  0.3};

}  // namespace

ForgeUI::ForgeUI(BuildMainUI& window) : BuildProductPage(kForge, window) {}

std::shared_ptr<ForgeUI> ForgeUI::New(const engine::NodePtr& parent, BuildMainUI& window) {
    auto page = std::make_shared<ForgeUI>(window);
    page->build(parent);
    return page;
}

void ForgeUI::showEffect1() {
    busy = true;
    const std::weak_ptr<ForgeUI> weak = std::static_pointer_cast<ForgeUI>(shared_from_this());
    // The mask and the panel are created together and dropped together, so testing the mask
    // answers for both.
    if (!mask) {
        mask = common::ScreenRoot::create(0);
        mask->setName("forge_effect_mask");
        services::ViewManager::getInstance().addToLayerByTag(mask, services::ViewMgrTag::TOP_TAG);
        common::handleTouchEnded(mask, [weak](engine::Widget*) {
            if (const auto self = weak.lock()) self->removeEffect();
        });
        graybg = BuildHelp::createDarkPanel(root, background);
    }
    const engine::Size s = graybg->getContentSize();
    auto spine = common::createEffectSpine("E60505", {s.width / 2, s.height / 2}, {0.5, 0.5}, false,
                                           "E60505");
    spine->setName("effect1");
    // The spine holds this listener, so a strong pointer to itself would keep it alive for good.
    const std::weak_ptr<engine::Node> weakSpine = spine;
    spine->setCompleteListener([weakSpine](int, const std::string&, int) {
        common::doRemoveFromParent(weakSpine.lock());
    });
    graybg->addChild(spine);
    // The second stage follows this timer, not the end of the first spine. A tap may have removed
    // the panel by then; the graybg test keeps the second stage from starting in that case.
    common::delayRun(root, kSecondStageAfter, [weak] {
        const auto self = weak.lock();
        if (self && self->graybg) self->showEffect2();
    });
}

void ForgeUI::showEffect2() {
    if (!graybg) return;
    const std::weak_ptr<ForgeUI> weak = std::static_pointer_cast<ForgeUI>(shared_from_this());
    const engine::Size s = graybg->getContentSize();
    const engine::NodePtr host = root;
    auto spine = common::createEffectSpine("E60506", {s.width / 2, s.height / 2}, {0.5, 0.5}, false,
                                           "E60506", [weak, host] {
                                               common::delayRun(host, kEndAfter, [weak] {
                                                   if (const auto self = weak.lock())
                                                       self->removeEffect();
                                               });
                                           });
    spine->setName("effect2");
    if (graybg) graybg->addChild(spine);
    // Without a product id the effect plays but nothing flies.
    if (effect_bid > 0 && graybg) BuildHelp::flyProduct(root, graybg, effect_bid, kItemDelay);
}

void ForgeUI::DeleteMe() {
    // The touch layer lies on the top layer, outside the page.
    removeEffect();
    BuildProductPage::DeleteMe();
}

void ForgeUI::removeEffect() {
    // Both members are emptied here, so the next showEffect1 creates new nodes and a timer still
    // waiting finds no panel.
    common::doRemoveFromParent(std::exchange(mask, nullptr));
    common::doRemoveFromParent(std::exchange(graybg, nullptr));
    busy = false;
}

}  // namespace game
