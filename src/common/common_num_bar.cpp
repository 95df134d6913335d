/*
 * Builds a number field with minus and plus buttons and a keypad that opens on demand. Buttons and
 * keypad keys change the counter, and the counter's onShow writes the number into the label, so
 * the value itself lives in the counter. The keypad lasts from openNumberType to dropNumberType,
 * which is reached from a closing key, from the bar leaving the scene, from DeleteMe and from the
 * destructor.
 */
#include "common/common_num_bar.h"

#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/number_type.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

}  // namespace

// A shared_ptr must own the bar before build runs, because the handlers made there take
// weak_from_this; with no owner yet it would be empty and they would do nothing.
std::shared_ptr<CommonNumBar> CommonNumBar::New(const engine::NodePtr& parent, engine::Size size,
                                                std::optional<double> fontSize) {
    auto bar = std::make_shared<CommonNumBar>(Token{}, size, fontSize.value_or(kDefaultFontSize));
    bar->build(parent);
    keepAliveWith(bar->root_wnd, bar);
    return bar;
}

CommonNumBar::CommonNumBar(Token, engine::Size size, double fontSize)
    : size(size), font_size(fontSize) {}

CommonNumBar::~CommonNumBar() {
    DeleteMe();
}

void CommonNumBar::build(const engine::NodePtr& parent) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize(size);
    root_wnd->setAnchorPoint(0, 0);
    root_wnd->setTouchEnabled(true);
    // Without a live parent the nodes are still built, so the other methods have something to work
    // on though nothing is shown.
    if (engine::isLive(parent)) {
        parent->addChild(root_wnd);
        parent_wnd = parent;
    } else {
        engine::logError("CommonNumBar: no live parent; the bar is not shown");
    }
    const std::weak_ptr<CommonNumBar> weak = weak_from_this();
    // The open keypad goes with the bar when the bar leaves the scene.
    root_wnd->setLifeHook([weak](engine::Node&, engine::NodeEvent event) {
        if (event != engine::NodeEvent::Exit) return;
        if (auto self = weak.lock()) self->dropNumberType();
    });

    background = createScale9Sprite(PathTool::getBgRes("bg_2"), size.width / 2, size.height / 2);
    background->setContentSize(size);
    root_wnd->addChild(background);

    num_label = createWithSystemFont("0", GlobalConstants::getInstance().DEFAULT_FONT, font_size);
    num_label->setAnchorPoint(0.5, 0.5);
    num_label->setTextColor(config::ConfigColor::labelColor(301));
    num_label->setPosition(size.width / 2, size.height / 2);
    root_wnd->addChild(num_label, 1);
    // The counter is a member of the bar, so a strong capture here would make the bar own itself.
    counter.onShow = [weak](int64_t n) {
        if (auto self = weak.lock(); self && self->num_label) {
            self->num_label->setString(std::to_string(n));
        }
    };

    sub_btn = CustomButton::New(root_wnd, PathTool::getBgRes("bg_21"));
    sub_btn->setImageLabel(PathTool::getBgRes("bg_jian"));
    sub_btn->setAnchorPoint(0, 0.5);
    sub_btn->setPosition(0, size.height / 2);
    sub_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->subOne();
    });
    add_btn = CustomButton::New(root_wnd, PathTool::getBgRes("bg_21"));
    add_btn->setImageLabel(PathTool::getBgRes("bg_add1"));
    add_btn->setAnchorPoint(1, 0.5);
    add_btn->setPosition(size.width, size.height / 2);
    add_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->addOne();
    });

    root_wnd->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock(); self && !self->number_type) self->openNumberType();
    });
}

void CommonNumBar::openNumberType() {
    if (number_type || !engine::isLive(root_wnd)) return;
    const std::weak_ptr<CommonNumBar> weak = weak_from_this();
    number_type = NumberType::New(
        [weak](int code) {
            if (auto self = weak.lock()) self->onKey(code);
        },
        layerAbove(root_wnd.get()), {0, 0});
    // Over the dialog the bar sits in, not under every dialog of the message layer.
    openAbove(number_type->panel, root_wnd.get());
    // In the bar's own coordinates the point is 215 left of its left edge and level with its top;
    // a bar 40 high gives (-215, 40).
    number_type->adjustPosition(root_wnd->convertToWorldSpace({kPadOffsetX, size.height}));
    setNum(0);
}

// Codes 12 and 13 close the keypad and leave the number as it is, 10 goes to popNum, and other
// codes are taken as the digit itself: code 7 pushes 7.
void CommonNumBar::onKey(int code) {
    if (code == 13 || code == 12) {
        dropNumberType();
    } else if (code == 10) {
        popNum();
    } else {
        pushNum(code);
    }
}

void CommonNumBar::dropNumberType() {
    if (!number_type) return;
    // The member is emptied first, so a call that comes back here during the close finds no
    // keypad. The local pointer keeps the pad alive through both calls, which matters when one of
    // its own keys started this.
    const std::shared_ptr<NumberType> pad = std::move(number_type);
    number_type.reset();
    pad->close();
    pad->DeleteMe();
}

void CommonNumBar::setAnchorPoint(double x, double y) {
    if (root_wnd) root_wnd->setAnchorPoint(x, y);
}

void CommonNumBar::setPosition(double x, double y) {
    if (root_wnd) root_wnd->setPosition(x, y);
}

void CommonNumBar::setBackgroundVisible(bool flag) {
    if (background) background->setVisible(flag);
}

void CommonNumBar::unRegisterEvents() {
    if (root_wnd) root_wnd->setTouchEnabled(false);
}

// May be called repeatedly, and runs again from the destructor; the bar's own nodes stay in place.
void CommonNumBar::DeleteMe() {
    dropNumberType();
}

}  // namespace common
