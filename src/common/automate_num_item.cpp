/*
 * Builds a fixed row of three parts under one layout and passes text and touches between them and
 * its owner. The parts exist only after build(), which needs a shared_ptr already owning the item,
 * so create() runs it right after make_shared. From then on the layout keeps the item alive, while
 * the touch listener holds it weakly and does nothing once it is gone.
 */
#include "common/automate_num_item.h"

#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

namespace {

constexpr double kTitleRight = 65;
constexpr double kBoxX = 71;
constexpr double kBoxWidth = 140;
constexpr double kBoxHeight = 37;
// Centre of the number. The box spans 71 to 211, but the button, centred at 209 and 87 wide,
// starts at 165.5 and covers its right end. So the number sits near the middle of the part left
// free (118.25), not of the whole box (141).
constexpr double kNumX = 120;
constexpr double kBtnX = 209;
constexpr double kBtnWidth = 87;
constexpr double kBtnHeight = 46;

}  // namespace

std::shared_ptr<AutomateNumItem> AutomateNumItem::create() {
    auto item = std::make_shared<AutomateNumItem>();
    item->build();
    return item;
}

void AutomateNumItem::build() {
    root = engine::Layout::create();
    root->setContentSize({kWidth, kHeight});
    root->setAnchorPoint(0, 1);
    common::keepAliveWith(root, shared_from_this());
    const double mid = kHeight / 2;

    title = common::createLabel(19, config::ConfigColor::labelColor(302), {}, kTitleRight, mid, "",
                                root, 2, {1, 0.5});
    title->setName("title");

    auto box = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"), kBoxX, mid);
    box->setAnchorPoint(0, 0.5);
    box->setContentSize({kBoxWidth, kBoxHeight});
    root->addChild(box);
    num = common::createLabel(20, config::ConfigColor::labelColor(212), {}, kNumX, mid, "", root, 2,
                              {0.5, 0.5});
    num->setName("num");

    btn = common::CustomButton::New(root, common::PathTool::getBgRes("bg_21"));
    btn->setSize(kBtnWidth, kBtnHeight);
    btn->setLabelSize(20);
    btn->setAnchorPoint(0.5, 0.5);
    btn->setPosition(kBtnX, mid);
    btn->getRoot()->setName("button");
    const std::weak_ptr<AutomateNumItem> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType type) {
        if (type != common::CustomButton::TouchType::ENDED) return;
        const auto self = weak.lock();
        if (!self || !self->callBack) return;
        // self is held until the call returns, so a callBack that drops the row does not free it
        // midway.
        common::runMethod({self, {}}, "AutomateNumItem.callBack", self->callBack);
    });
}

void AutomateNumItem::setItemLabel(const std::string& text, const std::string& buttonText) {
    title->setString(text);
    btn->setBtnLabel(buttonText);
}

void AutomateNumItem::setNumLabel(const std::string& text) {
    num->setString(text);
}

std::string AutomateNumItem::numText() const {
    return num->getString();
}

void AutomateNumItem::addCallBack(std::function<void()> fn) {
    callBack = std::move(fn);
}

void AutomateNumItem::setPosition(double x, double y) {
    root->setPosition(x, y);
}

}  // namespace game
