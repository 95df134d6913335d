/*
 * Shows a message with a cancel and a confirm button and runs the action stored for whichever is
 * pressed. createRootWnd builds the widgets, and setCallFunc supplies both actions and the text.
 * The listeners look up the action at the moment of the tap, so actions can be replaced while the
 * dialog is open.
 */
#include "game/dungeon/ui/fb_alert_ui.h"

#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kPanelWidth = 466;
constexpr double kPanelHeight = 302;
constexpr double kTextWidth = 365;
constexpr double kAlertButtonY = 45;

}  // namespace

struct FbAlertUI::Parts {
    std::shared_ptr<common::RichLabel> label;
    std::shared_ptr<common::CustomButton> confirm;
    std::shared_ptr<common::CustomButton> cancel;
};

std::shared_ptr<FbAlertUI> FbAlertUI::New() {
    return std::make_shared<FbAlertUI>();
}

FbAlertUI::FbAlertUI() : parts(std::make_unique<Parts>()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

FbAlertUI::~FbAlertUI() = default;

void FbAlertUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("fb_alert");
    root_wnd = root;

    auto panel = dungeon_ui::createCentrePanel(root, kPanelWidth, kPanelHeight, "panel");
    auto inner = common::createScale9Sprite(PathTool::getBgRes("bg_inner"), kPanelWidth / 2,
                                            kPanelHeight / 2 + 20);
    // The inner frame is 436 by 192 and sits 20 above the centre, which leaves room below it for
    // the buttons.
    inner->setContentSize(kPanelWidth - 30, kPanelHeight - 110);
    panel->addChild(inner);
    common::createSprite(PathTool::getFbCommon("alert_title"), kPanelWidth / 2, kPanelHeight - 10,
                         panel);

    parts->label =
        common::createRichLabel(25, 302, {0, 1}, {50, kPanelHeight - 55}, 5, 0, kTextWidth);
    parts->label->setName("message");
    panel->addChild(parts->label);

    const std::weak_ptr<FbAlertUI> weak = weak_from_this();
    // This helper captures locals by reference and is used only inside this method. The listener
    // outlives the method, so it captures the weak pointer and the confirm flag by value.
    const auto button = [&](const char* text, const char* name, double x, bool confirm) {
        auto btn = common::createButton(panel, text, x, kAlertButtonY, engine::Size{130, 50},
                                        PathTool::getBtnRes("btn_yellow"), 28);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener(
            [weak, confirm](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                auto self = weak.lock();
                if (!self) return;
                // Copied: the action may close the dialog or set new actions.
                const auto fn = confirm ? self->confirm_func : self->cancel_func;
                // An empty function is allowed: the tap then does nothing.
                if (fn) fn();
            });
        return btn;
    };
    // The buttons are centred at x = 123 and x = 343, equally far from the middle of the panel.
    parts->cancel = button("取 消", "cancel_btn", kPanelWidth / 2 - 110, false);
    parts->confirm = button("确 定", "confirm_btn", kPanelWidth / 2 + 110, true);
}

// Only the widget handles are dropped here; the two actions, and whatever they capture, stay until
// they are replaced or the object is destroyed.
void FbAlertUI::closeCallback() {
    parts->label.reset();
    parts->confirm.reset();
    parts->cancel.reset();
}

void FbAlertUI::setCallFunc(std::function<void()> confirm, std::function<void()> cancel,
                            const std::string& text) {
    confirm_func = std::move(confirm);
    cancel_func = std::move(cancel);
    // The actions are stored even without a live label, but the text is then not kept for later.
    if (engine::isLive(parts->label)) parts->label->setString(text);
}

}  // namespace game
