/*
 * Shows a confirmation dialog and reports the player's choice through two callbacks. show
 * constructs the dialog, stores the callbacks, opens it and places its root; createRootWnd builds
 * the nodes and connects the touches. The action button runs applyFun, while the close button and
 * the surround share onCancel; both ways end in close. The root layer holds the dialog, so the
 * caller need not keep the returned pointer.
 */
#include "common/buy_alert.h"

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/hero_tool.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

}  // namespace

std::shared_ptr<BuyAlert> BuyAlert::show(const std::string& title, const std::string& message,
                                         std::optional<int64_t> goods_bid, Fn applyFun,
                                         Fn cancelFun, std::optional<std::string> btnLabel) {
    // The dialog must be owned by a shared pointer before it opens, because createRootWnd calls
    // shared_from_this.
    auto alert = std::make_shared<BuyAlert>(title, message, goods_bid, std::move(btnLabel));
    alert->applyFun = std::move(applyFun);
    alert->cancelFun = std::move(cancelFun);
    alert->open();
    openAbove(alert->root_wnd, nullptr, alert->view_tag);
    return alert;
}

BuyAlert::BuyAlert(const std::string& title, const std::string& message,
                   std::optional<int64_t> goods_bid, std::optional<std::string> label)
    : content_(message), goods_bid_(goods_bid), btnLabel(std::move(label)) {
    // An empty title keeps the default text of title_.
    if (!title.empty()) title_ = title;
}

void BuyAlert::createRootWnd() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    layer = createModalLayer();
    root_wnd = layer;
    // The open dialog lives while its nodes do, also when the caller drops it.
    keepAliveWith(layer, shared_from_this());

    panel = engine::Widget::create();
    // The positions below are fixed numbers for a 444 x 334 panel, with y counted upwards: x 222
    // is its middle and 304 lies near its top. Changing WIDTH or HEIGHT does not move them.
    panel->setContentSize(WIDTH, HEIGHT);
    panel->setTouchEnabled(true);
    panel->setAnchorPoint(0.5, 0.5);
    // The base view centres the root; the panel sits in its middle.
    panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(panel);

    background = createScale9Sprite(PathTool::getBgRes("bg_13"), WIDTH / 2, HEIGHT / 2);
    background->setContentSize(WIDTH, HEIGHT);
    panel->addChild(background);

    const std::string closeImage = PathTool::getBtnRes("close");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(429, 319);
    panel->addChild(close_btn);

    title_label = createLabel(30, config::ConfigColor::labelColor(309), {}, 222, 304, title_, panel,
                              2, {0.5, 0.5});

    RichLabelOptions options;
    options.fontName = k.DEFAULT_FONT;
    options.fontSize = 24;
    options.lineSpace = 1;
    options.charSpace = 0;
    options.maxWidth = 340;
    message_label = RichLabel::create(options);
    // The anchor is the top left corner, so a longer message grows downwards from y 264.
    message_label->setAnchorPoint(engine::Vec2{0, 1});
    message_label->setPosition(55, 264);
    message_label->setString("<div>" + content_ + "</div>");
    panel->addChild(message_label);

    apply_btn = CustomButton::New(panel, PathTool::getBtnRes("btn1"));
    apply_btn->setSize(174, 56);
    apply_btn->setLabelSize(24);
    apply_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    apply_btn->setPosition(222, 50);
    apply_btn->setBtnLabel(btnLabel.value_or(""));

    if (goods_bid_) {
        // The item cell shows the record with its tips.
        engine::Value item = engine::Value::table();
        item.set("bid", *goods_bid_);
        item_cell = GoodsItem::New(panel);
        item_cell->setData(item);
        item_cell->setDefaultTip();
        // Needs the message text set first, since its height decides the place. A message 60 high
        // ends at 264 - 60 = 204 and puts the cell at 184 - 60 = 124, a constant 80 below that
        // edge.
        item_cell->setPosition(184.0, 184.0 - message_label->getSize().height);
    }

    // The listeners hold the dialog weakly: its own buttons store them, so a strong capture would
    // make the dialog own itself.
    const std::weak_ptr<BuyAlert> weak = weak_from_this();
    apply_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        auto self = weak.lock();
        if (!self) return;
        // Calls a copy, so the callback may replace applyFun while it runs. The dialog is still
        // open at this point and closes afterwards.
        if (const Fn fn = self->applyFun) fn();
        self->close();
    });
    close_btn->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onCancel();
    });
    layer->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onCancel();
    });
}

// The cancel callback runs before the nodes go, and keep holds the dialog through both steps.
// Calling close directly skips both callbacks.
void BuyAlert::onCancel() {
    const auto keep = shared_from_this();
    if (const Fn fn = cancelFun) fn();
    close();
}

void BuyAlert::close() {
    // Releasing the nodes lets the dialog go; it must outlive its own close.
    const auto keep = shared_from_this();
    BaseView::close();
}

}  // namespace common
