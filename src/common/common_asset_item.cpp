/*
 * Builds a small strip of nodes showing the amount of one asset and manages how long its root node
 * lives. New() runs build() once; that creates the children, then either adds the root to a live
 * parent or takes an engine reference on it. addToParent() and the destructor both end that
 * reference through dropHold(). The setters only forward to nodes that build() made.
 */
#include "common/common_asset_item.h"

#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace common {

namespace {

constexpr double kIconX = 10;
constexpr double kIconScale = 0.4;
constexpr double kButtonInset = 10;
constexpr double kFontSize = 22;

}  // namespace

std::unique_ptr<CommonAssetItem> CommonAssetItem::New(const engine::NodePtr& parent, int64_t type,
                                                      engine::Size size) {
    auto item = std::make_unique<CommonAssetItem>(Token{}, type, size);
    item->build(parent);
    return item;
}

CommonAssetItem::~CommonAssetItem() {
    dropHold();
}

void CommonAssetItem::build(const engine::NodePtr& parent) {
    const double midY = size.height / 2;
    root_wnd = engine::Widget::create();
    root_wnd->setAnchorPoint(0, 1);
    root_wnd->setContentSize(size);

    back = createScale9Sprite(PathTool::getBgRes("bg_2"), size.width / 2, midY);
    back->setContentSize(size);
    root_wnd->addChild(back);

    icon = createSprite(PathTool::getCommonRes(config::EnumsTables::assetKey(type)), kIconX, midY,
                        root_wnd);
    icon->setScale(kIconScale);

    label = createLabel(kFontSize, config::ConfigColor::labelColor(302));
    label->setAnchorPoint(0.5, 0.5);
    label->setPosition(size.width / 2, midY);
    root_wnd->addChild(label);

    add_btn = CustomButton::New(root_wnd, PathTool::getBtnRes("btn5"));
    add_btn->setPosition(size.width - kButtonInset, midY);
    // The listener copies the asset code instead of capturing this, so a tap does not depend on
    // the item object still being there.
    const int64_t code = type;
    add_btn->addTouchEventListener([code](engine::Button*, CustomButton::TouchType kind) {
        if (kind != CustomButton::TouchType::ENDED) return;
        services::GlobalEvent::getInstance().Fire(kChongzhiOpenView, {engine::Value(code)});
    });

    if (engine::isLive(parent)) {
        parent->addChild(root_wnd);
    } else {
        root_wnd->retain();
        held_ = true;
    }
}

void CommonAssetItem::dropHold() {
    if (!held_) return;
    // The flag falls before the release, so a second call returns early and the reference is given
    // back once.
    held_ = false;
    if (engine::isLive(root_wnd)) root_wnd->release();
}

void CommonAssetItem::addToParent(const engine::NodePtr& parent) {
    if (!engine::isLive(root_wnd) || !engine::isLive(parent)) return;
    // The move comes before the release; the other way round, the root would lose its held
    // reference while it still has no parent. If either node is not live, the hold stays as it
    // was.
    moveToParent(root_wnd, parent);
    dropHold();
}

void CommonAssetItem::setValue(const engine::Value& amount) {
    if (!label) return;
    label->setString(MoneyTool::getMoneyString2(amount));
}

void CommonAssetItem::setPosition(const engine::Vec2& point) {
    if (root_wnd) root_wnd->setPosition(point);
}

void CommonAssetItem::setVisible(bool visible) {
    if (root_wnd) root_wnd->setVisible(visible);
}

void CommonAssetItem::setBackVisible(bool visible) {
    if (back) back->setVisible(visible);
}

}  // namespace common
