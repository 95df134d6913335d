/*
 * Builds a row of icon and text on a layout and ties the row object's life to that layout, so a
 * caller may drop its own pointer. New builds the nodes before it returns, because setData,
 * addCallBack and the placement methods all work on them.
 */
#include "game/backpack/tips/back_pack_gift_item.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "services/global_event.h"

namespace game {

namespace {

constexpr double kIconScale = 0.35;
constexpr double kLabelX = 33;
constexpr const char* kShowMessage = "Global_ShowMessage";

}  // namespace

std::shared_ptr<BackPackGiftItem> BackPackGiftItem::New(const engine::NodePtr& parent) {
    auto row = std::make_shared<BackPackGiftItem>();
    row->build(parent);
    common::keepAliveWith(row->root_wnd, row);
    return row;
}

void BackPackGiftItem::build(const engine::NodePtr& parent) {
    root_wnd = engine::Layout::create();
    root_wnd->setName("gift_item");
    root_wnd->setContentSize({kWidth, kHeight});
    icon = common::createSprite("", 0, kHeight / 2, root_wnd, engine::Vec2{0, 0.5});
    icon->setName("icon");
    label = common::createLabel2(22, 5, {}, kLabelX, kHeight / 2, std::string(), root_wnd);
    label->setName("label");
    label->setAnchorPoint(0, 0.5);
    if (parent) setParent(parent);
}

// An unknown bid fires a message and returns, so whatever the row showed before stays. For a known
// one the text reads like "name  X  1001".
void BackPackGiftItem::setData(int64_t bid, int64_t count) {
    const engine::Value row = config::ItemTable::get(bid);
    if (row.isNil()) {
        services::GlobalEvent::getInstance().Fire(
            kShowMessage,
            {engine::Value("配置表没有" + std::to_string(bid) + "的物品，请找相关的策划~~~")});
        return;
    }
    const std::string path = common::PathTool::getItemResByBid(bid);
    // The texture is loaded only when the path differs from the one held and the file exists.
    // Otherwise the icon already shown stays, while the text below still changes.
    if (path != icon_path && engine::FileUtils::getInstance().isFileExist(path)) {
        icon_path = path;
        common::loadSpriteTexture(icon, path);
        icon->setScale(kIconScale);
    }
    label->setString(row["name"].toText() + "  X  " + std::to_string(count));
}

// Without a kind the callback answers to ENDED. An empty fn is accepted, as the listener tests it
// before the call.
void BackPackGiftItem::addCallBack(Callback fn,
                                   std::optional<engine::Widget::TouchEventType> kind) {
    const auto type = kind.value_or(engine::Widget::TouchEventType::ENDED);
    root_wnd->setTouchEnabled(true);
    root_wnd->addTouchEventListener(
        [fn = std::move(fn), type](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == type && fn) fn();
        });
}

void BackPackGiftItem::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint(x, y);
}

void BackPackGiftItem::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

// Moves the root under another node; build uses it too when a parent is given.
void BackPackGiftItem::setParent(const engine::NodePtr& parent) {
    common::moveToParent(root_wnd, parent);
}

}  // namespace game
