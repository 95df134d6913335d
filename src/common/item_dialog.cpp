/*
 * Builds the dialog's nodes, lets a subclass fill the panel and releases its event bindings on
 * closing. A touch on the dimmed layer or the close button runs onDismiss and then close, while a
 * direct call of close skips onDismiss. Handles gathered by bindEvent are released in
 * closeCallback, or in the destructor if any remain.
 */
#include "common/item_dialog.h"

#include <utility>

#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"

namespace game {

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr double kCloseInset = 15;

}  // namespace

ItemDialog::ItemDialog(double width, double height) : WIDTH(width), HEIGHT(height) {
    view_tag = services::ViewMgrTag::MSG_TAG;
}

ItemDialog::~ItemDialog() {
    for (const auto handle : events_)
        services::GlobalEvent::getInstance().UnBind(handle);
}

void ItemDialog::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    layer = common::createModalLayer();
    root_wnd = layer;
    // shared_from_this throws unless a shared_ptr already owns the dialog, so a dialog on the
    // stack or in a unique_ptr cannot be opened.
    common::keepAliveWith(layer, shared_from_this());

    root_panel = engine::Widget::create();
    root_panel->setContentSize(WIDTH, HEIGHT);
    root_panel->setTouchEnabled(true);  // swallows touches inside the panel
    root_panel->setAnchorPoint(0.5, 0.5);
    root_panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(root_panel);

    background =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_13"), WIDTH / 2, HEIGHT / 2);
    background->setContentSize(WIDTH, HEIGHT);
    root_panel->addChild(background);

    const std::string closeImage = common::PathTool::getBtnRes("close");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(WIDTH - kCloseInset, HEIGHT - kCloseInset);
    root_panel->addChild(close_btn);

    const std::weak_ptr<ItemDialog> weak = weak_from_this();
    const auto dismiss = [weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        // A touch that arrives once the dialog is gone or no longer open is dropped before it can
        // reach onDismiss.
        const auto self = weak.lock();
        if (!self || !self->isOpen()) return;
        self->onDismiss();
        self->close();
    };
    close_btn->addTouchEventListener(dismiss);
    layer->addTouchEventListener(dismiss);

    // Comes last so that a subclass finds the layer, panel, background and close button in place.
    buildPanel();
}

void ItemDialog::bindEvent(const std::string& event, services::GlobalEvent::Fn fn) {
    events_.push_back(services::GlobalEvent::getInstance().Bind(event, std::move(fn)));
}

void ItemDialog::closeCallback() {
    // Empties the list before unbinding, so the destructor finds no handle left and none is
    // unbound twice.
    for (const auto handle : std::exchange(events_, {})) {
        services::GlobalEvent::getInstance().UnBind(handle);
    }
    BaseView::closeCallback();
}

void ItemDialog::close() {
    // Releasing the nodes lets the dialog go; it must outlive its own close.
    const auto keep = shared_from_this();
    BaseView::close();
}

}  // namespace game
