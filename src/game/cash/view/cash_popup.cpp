/*
 * Builds and tears down the frame shared by the cash shop's popups. createRootWnd makes the layer,
 * the centred panel, its images and the close listeners, then calls the derived buildPanel to fill
 * the panel. Events bound through bindEvent are remembered by handle and released in
 * closeCallback, or in the destructor if the popup ends without it. A derived closeCallback must
 * therefore call this one.
 */
#include "game/cash/view/cash_popup.h"

#include <utility>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"

namespace game {

namespace {

using TouchType = engine::Widget::TouchEventType;

// Insets from the panel's edges: the close button is centred at 584 - 22 = 562, 414 - 22 = 392,
// and the title's left middle lies at 24, 386.
constexpr double kCloseInset = 22;
constexpr double kTitleX = 24;
constexpr double kTitleInset = 28;

}  // namespace

CashPopup::CashPopup(CashCtrl* owner, std::string titleImage)
    : ctrl(owner), title_image_(std::move(titleImage)) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

CashPopup::~CashPopup() {
    // Covers a popup destroyed with events still bound; after closeCallback the list is empty and
    // nothing is unbound twice.
    for (const auto handle : events_)
        services::GlobalEvent::getInstance().UnBind(handle);
}

void CashPopup::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    layer = common::ScreenRoot::create(0);
    root_wnd = layer;
    common::keepAliveWith(layer, shared_from_this());

    main_panel = engine::Widget::create();
    main_panel->setName("main_panel");
    main_panel->setContentSize(WIDTH, HEIGHT);
    main_panel->setTouchEnabled(true);  // a touch inside is no touch outside
    main_panel->setAnchorPoint(0.5, 0.5);
    main_panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(main_panel);
    open_actionUi = main_panel;

    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_13"), WIDTH / 2, HEIGHT / 2);
    back->setContentSize(WIDTH, HEIGHT);
    main_panel->addChild(back);
    common::createSprite(common::PathTool::getBgRes("bg_3"), WIDTH / 2, HEIGHT - 8, main_panel,
                         engine::Vec2{0.5, 1});
    common::createSprite(common::PathTool::getBgRes("bg_14"), 8, 8, main_panel, engine::Vec2{0, 0});
    common::createSprite(common::PathTool::getBgRes("bg_15"), WIDTH - 8, 8, main_panel,
                         engine::Vec2{1, 0});
    common::createSprite(common::PathTool::getTxtRes(title_image_), kTitleX, HEIGHT - kTitleInset,
                         main_panel, engine::Vec2{0, 0.5}, {}, 1)
        ->setName("title");

    const std::string closeImage = common::PathTool::getBtnRes("close");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setName("close");
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(WIDTH - kCloseInset, HEIGHT - kCloseInset);
    main_panel->addChild(close_btn, 2);

    const std::weak_ptr<CashPopup> weak = weak_from_this();
    // The listeners hold the popup weakly and check isOpen(), so a touch that ends after it has
    // closed or gone does nothing.
    close_btn->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        const auto self = weak.lock();
        if (t == TouchType::ENDED && self && self->isOpen()) self->close();
    });
    // Touches on the panel stop there, so this one means outside. Setting need_close to false
    // turns off closing from outside but leaves the close button working.
    layer->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        const auto self = weak.lock();
        if (t == TouchType::ENDED && self && self->isOpen() && self->need_close) self->close();
    });
    // Comes last, since the derived class adds its nodes to main_panel and may bind events.
    buildPanel();
}

void CashPopup::bindEvent(const std::string& event, services::GlobalEvent::Fn fn) {
    events_.push_back(services::GlobalEvent::getInstance().Bind(event, std::move(fn)));
}

void CashPopup::closeCallback() {
    // Emptying the list while taking the handles lets the next open start afresh; buildPanel binds
    // again each time, and handlers left over would run alongside the new ones.
    for (const auto handle : std::exchange(events_, {}))
        services::GlobalEvent::getInstance().UnBind(handle);
    BaseView::closeCallback();
}

void CashPopup::close() {
    const auto keep = shared_from_this();  // releasing the nodes must not end the popup mid-close
    BaseView::close();
}

}  // namespace game
