/*
 * Builds the dimmed full-screen lobby window and ties its content to the window's life.
 * createRootWnd makes the root, the frame and the close button; loadCallback hangs EscortJoinUI on
 * that frame and asks the controller for data; closeCallback undoes both. The frame pointer is
 * shared by the three, so loadCallback needs createRootWnd to have run first.
 */
#include "game/dungeon/escort/view/escort_main_panel.h"

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/escort/escort_ctrl.h"
#include "game/dungeon/escort/view/escort_joinui.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kUp = 13;
constexpr double kInnerWidth = 949;
constexpr double kInnerHeight = 508;

}  // namespace

std::shared_ptr<EscortMainPanel> EscortMainPanel::New(EscortCtrl& ctrl) {
    // Shared ownership is required: createRootWnd calls weak_from_this(), which gives an empty
    // pointer for an object no shared_ptr owns, and the close handlers would then do nothing.
    return std::make_shared<EscortMainPanel>(ctrl);
}

EscortMainPanel::EscortMainPanel(EscortCtrl& c) : ctrl(&c) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

EscortMainPanel::~EscortMainPanel() = default;

void EscortMainPanel::createRootWnd() {
    // The handlers are stored in nodes this view holds, so a strong pointer in them would form a
    // cycle and keep the view alive after it is closed.
    const std::weak_ptr<EscortMainPanel> weak = weak_from_this();
    const auto closeSelf = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root_wnd = endless_view::createDimRoot("escort_main_panel", 128, closeSelf);
    window = endless_view::createWindow(root_wnd, kWidth, kHeight, "window",
                                        PathTool::getBgRes("bg_54"));
    window->setPositionY(window->getPositionY() + kUp);
    // The inner background stretches to its box whatever the picture's own size.
    auto inner =
        common::createSizedImage(window, PathTool::getBgRes("bg_55"), {kInnerWidth, kInnerHeight},
                                 kWidth / 2, kHeight / 2 - 20);
    inner->setName("inner_bg");
    common::createSprite(PathTool::getTxtRes("shishijinchan"), 20, kHeight - 10, window,
                         engine::Vec2{0, 1});
    auto closeBtn = common::createButton(window, "", kWidth - 20, kHeight - 20,
                                         engine::Size{56, 56}, PathTool::getBtnRes("close1"));
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener(
        [closeSelf](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) closeSelf();
        });
}

void EscortMainPanel::loadCallback() {
    joinUI = EscortJoinUI::create();
    joinUI->setPosition(20, 30);
    window->addChild(joinUI);
    // Sent last, when the content is already attached to the window.
    ctrl->sender19802();
}

void EscortMainPanel::closeCallback() {
    // joinUI is null if the window closes before loadCallback ran. Unbinding is explicit because
    // reset() drops only this reference, while the window node may still hold the widget as its
    // child.
    if (joinUI) joinUI->registerNotifers(false);
    joinUI.reset();
    window.reset();
    // The model outlives the window, so its ranking is cleared here rather than left for the next
    // opening.
    ctrl->getModel().cleanRankData();
}

}  // namespace game
