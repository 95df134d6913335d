/*
 * Shows a column of buttons under a screen point and turns a tap on one into a call of the
 * controller's funHandler() with the entry's name. createRootWnd() makes the touch layer and
 * empties the button list, and showMenu() then fills that layer, so the root has to exist before
 * showMenu() is called. A finished tap on the layer or on a button closes the menu.
 */
#include "game/activity/activity_menu.h"

#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "engine/widgets/layout.h"
#include "game/activity/activity_ctrl.h"

namespace game {

namespace {

constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;
constexpr double kOffsetX = -30;
constexpr double kOffsetY = -60;
constexpr double kStepY = 50;

std::string giftWord() {
    return common::GlobalConstants::getInstance().IS_SHENHE ? "壕礼" : "礼包";
}

}  // namespace

const std::vector<ActivityMenu::Entry>& ActivityMenu::ACTIVITY() {
    static const std::vector<Entry> entries = {
        {"每日签到", "sign"}, {"升级" + giftWord(), "upgrade"}, {"限购", "xg"}};
    return entries;
}

ActivityMenu::ActivityMenu(ActivityCtrl* owner) : ctrl(owner) {
    view_tag = services::ViewMgrTag::TOP_TAG;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActivityMenu::~ActivityMenu() = default;

void ActivityMenu::createRootWnd() {
    auto layer = common::ScreenRoot::create(0);
    layer->setName("activity_menu");
    layer->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) close();
        }));
    root_wnd = layer;
    buttons_.clear();
}

void ActivityMenu::showMenu(const engine::Vec2& point) {
    if (!engine::isLive(root_wnd)) return;
    // The menu can be shown again at another point while open, so the buttons of the previous call
    // go first.
    for (const auto& b : buttons_)
        b->DeleteMe();
    buttons_.clear();
    const auto& entries = ACTIVITY();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto button = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes("btn1"));
        button->setSize(kButtonWidth, kButtonHeight);
        button->setBtnLabel(entries[i].label);
        // For a point at (500, 600) the buttons land at x 470 and at y 490, 440 and 390.
        button->setPosition(point.x + kOffsetX,
                            point.y - kStepY * static_cast<double>(i + 1) + kOffsetY);
        button->getRoot()->setName("menu_" + entries[i].name);
        // The handler runs after the loop has ended, so it captures its own copy of the name.
        const std::string name = entries[i].name;
        button->addTouchEventListener(common::bindAlive(
            this, [this, name](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                // The dispatch comes before close(), because the view is set to CLOSE_DESTROY and
                // its members should not be needed after that.
                if (ctrl) ctrl->funHandler(name);
                close();
            }));
        buttons_.push_back(button);
    }
}

}  // namespace game
