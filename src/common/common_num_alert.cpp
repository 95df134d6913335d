/*
 * Asks for a quantity in a modal dialog and reports it through callbacks. The static show
 * functions go through make, which stores labels and callbacks, and then build, which creates the
 * nodes and wires the buttons; setData comes last because it writes into nodes that build made.
 * Both buttons close the dialog before they run their callback. An open dialog is held by its own
 * layer, so callers need not keep the returned pointer.
 */
#include "common/common_num_alert.h"

#include <utility>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "services/view_manager.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

using module_helpers::palette;

}  // namespace

CommonNumAlert::CommonNumAlert(Token) {
    control_mode = false;
}

CommonNumAlert::~CommonNumAlert() {
    // Only the root's life hook holds an open dialog: the root is being released.
    layer.reset();
    root_wnd.reset();
}

std::shared_ptr<CommonNumAlert> CommonNumAlert::make(std::optional<std::string> confirm_label,
                                                     ConfirmFn confirm_callback,
                                                     std::optional<std::string> cancel_label,
                                                     CancelFn cancel_callback) {
    // build uses shared_from_this, so a shared_ptr must own the object before it runs; from the
    // constructor that call would throw.
    auto alert = std::make_shared<CommonNumAlert>(Token{});
    if (confirm_label) alert->confirm_label = *confirm_label;
    alert->confirm_callback = std::move(confirm_callback);
    alert->cancel_label = std::move(cancel_label);
    alert->cancel_callback = std::move(cancel_callback);
    alert->build();
    return alert;
}

std::shared_ptr<CommonNumAlert> CommonNumAlert::show(const std::string& name, int64_t maximum,
                                                     std::optional<std::string> confirm_label,
                                                     ConfirmFn confirm_callback,
                                                     std::optional<std::string> cancel_label,
                                                     CancelFn cancel_callback) {
    auto alert = make(std::move(confirm_label), std::move(confirm_callback),
                      std::move(cancel_label), std::move(cancel_callback));
    alert->setData(name, maximum);
    return alert;
}

std::shared_ptr<CommonNumAlert> CommonNumAlert::showRightApply(
    const std::string& name, int64_t maximum, std::optional<std::string> confirm_label,
    ConfirmFn confirm_callback, std::optional<std::string> cancel_label, CancelFn cancel_callback) {
    return show(name, maximum, std::move(confirm_label), std::move(confirm_callback),
                std::move(cancel_label), std::move(cancel_callback));
}

// The parameters stand in another order than in show: cancel label first, OK label third. Both are
// optional strings, so labels given in the wrong order still compile.
std::shared_ptr<CommonNumAlert> CommonNumAlert::showLeftApply(
    const std::string& name, int64_t maximum, std::optional<std::string> cancel_label,
    ConfirmFn confirm_callback, std::optional<std::string> confirm_label,
    CancelFn cancel_callback) {
    auto alert = make(std::move(confirm_label), std::move(confirm_callback),
                      std::move(cancel_label), std::move(cancel_callback));
    // build has put OK at 64 and cancel at 264; here they change places. Without a cancel label OK
    // stays alone in the middle.
    if (alert->cancel_label) {
        alert->cancel_btn->setPosition(64, 32);
        alert->ok_btn->setPosition(264, 34);
    }
    alert->setData(name, maximum);
    return alert;
}

void CommonNumAlert::build() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    layer = createModalLayer();
    root_wnd = layer;
    // Without the message layer it is logged and not shown.
    openAbove(layer, nullptr, services::ViewMgrTag::MSG_TAG);
    // The hook's body is empty; its capture is what counts. The layer holds the hook, the hook
    // holds the dialog, and the dialog points back at the layer, so this ring lasts until close
    // drops the dialog's references to the layer.
    layer->setLifeHook([self = shared_from_this()](engine::Node&, engine::NodeEvent) {});

    alert_panel = engine::Widget::create();
    alert_panel->setContentSize(WIDTH, HEIGHT);
    alert_panel->setAnchorPoint(0.5, 0.5);
    alert_panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(alert_panel);

    background = createScale9Sprite(PathTool::getBgRes("bg"));
    background->setContentSize(WIDTH, HEIGHT);
    background->setAnchorPoint(0, 0);
    alert_panel->addChild(background);
    createSprite(PathTool::getBgRes("bg_3"), 5, 299, background, engine::Vec2{0, 1});
    title = createSprite(PathTool::getTxtRes("info"), 20, 295, background, engine::Vec2{0, 1});
    const std::string strip = PathTool::getBgRes("bg_jianbian10");
    createSprite(strip, 235, 290, background);
    auto lower = createSprite(strip, 235, 15, background);
    lower->setFlippedY(true);

    background_1 = createScale9Sprite(PathTool::getBgRes("bg_2"), 20, 19);
    background_1->setContentSize(426, 235);
    background_1->setAnchorPoint(0, 0);
    alert_panel->addChild(background_1);

    num_bar = CommonNumBar::New(alert_panel, engine::Size{220, 40}, 24);
    num_bar->setPosition(117, 115);
    num_bar->unRegisterEvents();
    num_bar->setMinSuffix(1);

    alert_label = createLabel(24, palette(5), {}, 222, 222, std::string("物品名字"), alert_panel, 2,
                              {0.5, 0.5});
    desc_label = createLabel(20, palette(186), {}, 225, 180, std::string("请输入数量:"),
                             alert_panel, 2, {0.5, 0.5});

    const std::string buttonImage = PathTool::getBgRes("bg_21");
    ok_btn = CustomButton::New(alert_panel, buttonImage);
    ok_btn->setSize(148, 56);
    ok_btn->setAnchorPoint(0, 0);
    ok_btn->setLabelSize(24);
    ok_btn->setBtnLableColor(palette(306));
    ok_btn->setBtnLabel(confirm_label);
    cancel_btn = CustomButton::New(alert_panel, buttonImage);
    cancel_btn->setSize(148, 56);
    cancel_btn->setAnchorPoint(0, 0);
    cancel_btn->setLabelSize(24);
    cancel_btn->setBtnLableColor(palette(302));
    if (cancel_label) {
        cancel_btn->setBtnLabel(*cancel_label);
        ok_btn->setPosition(64, 32);
        cancel_btn->setPosition(264, 34);
    } else {
        // The hidden button is also made untouchable. OK then starts at 160 and is 148 wide, so
        // its middle is 160 + 74 = 234, about half of the panel's 470.
        cancel_btn->setVisible(false);
        cancel_btn->setTouchEnabled(false);
        ok_btn->setPosition(160, 32);
    }

    // Weak, because the dialog owns the buttons: a strong capture would form a second ring of
    // owners, one that close does not undo.
    const std::weak_ptr<CommonNumAlert> weak = weak_from_this();
    ok_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        auto self = weak.lock();
        if (!self || self->closed_) return;
        const int64_t num = self->num_bar ? self->num_bar->getNum() : 0;
        self->close();
        // self keeps the dialog alive past close, so the callback can still be read here. It runs
        // on a copy, with the dialog already closed, and so may show another dialog.
        if (const ConfirmFn fn = self->confirm_callback) fn(num);
    });
    cancel_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        auto self = weak.lock();
        if (!self || self->closed_) return;
        self->close();
        if (const CancelFn fn = self->cancel_callback) fn();
    });

    openAction(alert_panel);
}

void CommonNumAlert::setData(const std::string& name, int64_t maximum) {
    if (alert_label) alert_label->setString(name);
    if (!num_bar) return;
    // The new maximum goes in first, so the counter has it when the number returns to 1.
    num_bar->setMaxSuffix(maximum);
    num_bar->setNum(1);
}

void CommonNumAlert::close() {
    if (closed_) return;
    // Removing the layer can release the hook that owns this object; keep holds it until the
    // function returns.
    const auto keep = shared_from_this();
    // Set before any teardown, so a call that comes back here meanwhile returns at the first test.
    closed_ = true;
    if (num_bar) num_bar->DeleteMe();
    root_wnd.reset();
    is_visible = false;
    removeModalLayer(std::exchange(layer, nullptr));
}

}  // namespace common
