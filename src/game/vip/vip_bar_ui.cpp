/*
 * Builds two pieces of the recharge screens under a given parent: a bar with level, accumulated
 * recharge and a button, and a page titled with one VIP level. The constructors create the labels
 * empty, so the level and recharge stay blank until updateBar runs, and the title until openLev
 * runs. Neither class listens for changes; the owner calls again when a value has changed.
 */
#include "game/vip/vip_bar_ui.h"

#include <cstdint>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/role/role_ctrl.h"
#include "game/vip/vip_model.h"

namespace game {

VipBarUI::VipBarUI(const engine::NodePtr& parent, const std::string& text,
                   std::function<void()> onButton) {
    root_ = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root_->setName("vip_bar");
    level_ = common::createLabel(24, config::ConfigColor::labelColor(309), {}, 20, kHeight / 2, "",
                                 root_, 2, {0, 0.5});
    level_->setName("vip_level");
    acc_ = common::createLabel(20, config::ConfigColor::labelColor(302), {}, 160, kHeight / 2, "",
                               root_, 2, {0, 0.5});
    acc_->setName("vip_acc");
    btn_ = common::createButton(root_, text, kWidth - 90, kHeight / 2, engine::Size{150, 50},
                                common::PathTool::getBtnRes("btn1"), 22,
                                config::ConfigColor::labelColor(304));
    btn_->getRoot()->setName("vip_btn");
    btn_->addTouchEventListener(
        [fn = std::move(onButton)](engine::Button*, common::CustomButton::TouchType t) {
            // Only the end of a touch runs the callback, and an empty callback is accepted.
            if (t == common::CustomButton::TouchType::ENDED && fn) fn();
        });
}

void VipBarUI::updateBar() {
    const auto& k = common::GlobalConstants::getInstance();
    level_->setString(k.GV2 + std::to_string(VipModel::getInstance().getVipLev()));
    // Read from the role record at each call; a missing gold_acc shows as 0.
    const int64_t acc = RoleCtrl::getInstance().getSelfRoleVo()["gold_acc"].toInt(0);
    acc_->setString("累计充值：" + std::to_string(acc));
}

void VipBarUI::setBtnName(const std::string& text) {
    btn_->setBtnLabel(text);
}

VipRight::VipRight(const engine::NodePtr& parent, const engine::Size& size) {
    root_ = common::createLayout(parent, 0, 0, size);
    root_->setName("vip_right");
    title_ = common::createLabel(24, config::ConfigColor::labelColor(309), {}, size.width / 2,
                                 size.height - 30, "", root_, 2, {0.5, 0.5});
    title_->setName("vip_right_title");
}

// Also makes the page visible, which undoes an earlier setCustomEnabled(false).
void VipRight::openLev(int64_t level) {
    level_ = level;
    root_->setVisible(true);
    title_->setString(common::GlobalConstants::getInstance().GV2 + std::to_string(level) + "特权");
}

// Shows or hides the page without changing its level or title.
void VipRight::setCustomEnabled(bool on) {
    root_->setVisible(on);
}

void VipRight::closeView() {
    // The object still holds its pointer to the root after the removal.
    if (engine::isLive(root_)) root_->removeFromParent();
}

}  // namespace game
