/*
 * Builds and refills one touchable list row with an icon, a name and a stock line. New constructs
 * the widgets and then binds the touch handler, setData fills the three parts from an item row and
 * the backpack count, and DeleteMe drops the callbacks and takes the row off its parent. The
 * destructor runs DeleteMe too, so that method has to bear being called twice.
 */
#include "game/equip/ui/fuse/equip_fuse_item.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"

namespace game {

namespace {

using engine::Value;

constexpr double kGoodsX = 50;
constexpr double kTextX = 100;
const engine::Color4B kNameColor{255, 231, 71, 255};

// Only the number is coloured: a count of 3 reads 拥有3个 with the 3 in colour 310.
std::string ownedText(int64_t count) {
    return "拥有<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">" +
           std::to_string(count) + "</div>个";
}

}  // namespace

std::shared_ptr<EquipFuseItem> EquipFuseItem::New(const engine::NodePtr& parent,
                                                  std::optional<engine::Vec2> pos,
                                                  EquipFuseDecompose* owner) {
    auto item = std::make_shared<EquipFuseItem>(parent, pos, owner);
    // Bound here and not in the constructor, as bindAlive is given the shared owner, which exists
    // only once make_shared has returned. The callback is looked up when the touch ends, so it may
    // be set or replaced later.
    item->root_wnd->addTouchEventListener(common::bindAlive(
        item, [](EquipFuseItem& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && self.callback) self.callback(self);
        }));
    return item;
}

EquipFuseItem::EquipFuseItem(const engine::NodePtr& parent, std::optional<engine::Vec2> pos,
                             EquipFuseDecompose*) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize({WIDTH, HEIGHT});
    root_wnd->setTouchEnabled(true);
    if (pos) root_wnd->setPosition(*pos);
    background = common::createScale9Sprite(common::PathTool::getBtnRes("btn8"));
    background->setAnchorPoint({0, 0});
    background->setPreferredSize({WIDTH, HEIGHT});
    root_wnd->addChild(background);
    goods = common::GoodsItem::New(root_wnd);
    goods->setAnchorPoint(0.5, 0.5);
    goods->setPosition(kGoodsX, HEIGHT / 2);
    name_label = common::createLabel(20, kNameColor, {}, kTextX, HEIGHT / 2 + 10, "物品名称",
                                     root_wnd, 2, {0, 0.5});
    name_label->setName("name");
    own_label = common::createRichLabel(18, 302, {0, 0.5}, {kTextX, HEIGHT / 2 - 18});
    own_label->setName("owned");
    own_label->setString(ownedText(1));
    root_wnd->addChild(own_label);
    // Attached last, with its children in place; without a live parent the row stays detached and
    // the caller can place it through getRootWnd.
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

EquipFuseItem::~EquipFuseItem() {
    DeleteMe();
}

void EquipFuseItem::setData(const Value& itemRow) {
    data = itemRow;
    const int64_t bid = itemRow["bid"].toInt();
    // The stock is read once per call, so a later change in the bag shows only after another
    // setData.
    const int64_t stock = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    goods->setData(common::plainItem(bid, stock));
    name_label->setString(itemRow["name"].toText(""));
    // A row without a quality counts as quality 1; if there is no colour for it, the label keeps
    // the one it has.
    if (auto color = config::ConfigColor::quality4BColor(itemRow["quality"].toInt(1)))
        name_label->setTextColor(*color);
    own_label->setString(ownedText(stock));
}

void EquipFuseItem::setBtnBg(const std::string& path) {
    if (engine::isLive(background)) common::loadScale9SpriteTexture(background, path);
}

void EquipFuseItem::addCallBack(Callback fn) {
    callback = std::move(fn);
}

void EquipFuseItem::DeleteMe() {
    data = Value();
    callback = nullptr;
    // Each part is reset once it is torn down, so a second call finds null and skips it.
    if (goods) {
        goods->DeleteMe();
        goods.reset();
    }
    if (root_wnd) {
        // The parent or a caller may still hold the node, so its handler is cleared before this
        // object lets go of it.
        root_wnd->addTouchEventListener(nullptr);
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
