#include "game/cash/view/cash_shop_item.h"

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kItemX = 50;  // centre of the item cell
constexpr double kItemTextX = 100;
constexpr double kNameY = 72;
constexpr double kPriceY = 45;
constexpr double kRemainY = 18;
constexpr double kItemFont = 20;
constexpr double kSmallFont = 18;
constexpr double kCoinScale = 0.4;
constexpr double kCoinWidth = 24;
constexpr int64_t kPriceColor = 301;
constexpr int64_t kRemainColor = 310;

}  // namespace

std::shared_ptr<CashShopItem> CashShopItem::New(const engine::NodePtr& parent) {
    auto cell = std::make_shared<CashShopItem>();
    cell->build(parent);
    return cell;
}

void CashShopItem::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("cash_shop_item");
    root->setContentSize({WIDTH, HEIGHT});
    root->setAnchorPoint({0, 1});
    root->setTouchEnabled(true);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);

    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_16"), WIDTH / 2, HEIGHT / 2);
    back->setContentSize({WIDTH, HEIGHT});
    root->addChild(back);

    goods_item = common::AwardItem::New(root);
    goods_item->getRoot()->setName("goods_item");
    goods_item->setAnchorPoint(0.5, 0.5);
    goods_item->setPosition(kItemX, HEIGHT / 2);
    goods_item->addDefaultTip();
    goods_item->setSwallowTouches(false);  // the touch selects the goods as well

    sell_stamp = common::createSprite(common::PathTool::getTxtRes("sell_finish"), kItemX,
                                      HEIGHT / 2, root, engine::Vec2{0.5, 0.5}, {}, 2);
    sell_stamp->setName("sell_finish");
    sell_stamp->setVisible(false);

    name_label = common::createLabel(kItemFont, {}, {}, kItemTextX, kNameY, std::string(), root);
    name_label->setName("name_label");
    common::createLabel2(kSmallFont, 302, {}, kItemTextX, kPriceY, std::string("价格："), root);
    coin_icon =
        common::createSprite("", kItemTextX + 58, kPriceY + 10, root, engine::Vec2{0.5, 0.5});
    coin_icon->setScale(kCoinScale);
    price_label =
        common::createLabel2(kSmallFont, kPriceColor, {}, kItemTextX + 58 + kCoinWidth / 2, kPriceY,
                             std::string(), root);
    price_label->setName("price_label");
    common::createLabel2(kSmallFont, 302, {}, kItemTextX, kRemainY, std::string("本服剩："), root);
    remain_label = common::createLabel2(kSmallFont, kRemainColor, {}, kItemTextX + 72, kRemainY,
                                        std::string(), root);
    remain_label->setName("remain_label");

    select_frame = common::createScale9Sprite(common::PathTool::getItemRes("cell_select2"),
                                              WIDTH / 2, HEIGHT / 2);
    select_frame->setContentSize({WIDTH, HEIGHT});
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    root->addChild(select_frame, 3);

    const std::weak_ptr<CashShopItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (type != TouchType::ENDED) return;
        const auto self = weak.lock();
        if (self && self->call_back) self->call_back(*self);
    });
}

void CashShopItem::setDataVo(const ExchangeGoodsPtr& goods) {
    shop_vo = goods;
    if (!goods) return;
    const Value item = config::ItemTable::get(goods->bid);
    if (item.isNil()) return;
    goods_item->setData(goods->bid, goods->num);
    name_label->setString(item["name"].toText());
    if (const auto colour = config::ConfigColor::quality4BColor(item["quality"].toInt(0)))
        name_label->setTextColor(*colour);
    const std::string asset = config::EnumsTables::assetKey(goods->pay_type);
    if (const std::string icon = asset.empty() ? "" : common::PathTool::getCommonRes(asset);
        !icon.empty())
        common::loadSpriteTexture(coin_icon, icon);
    price_label->setString(std::to_string(goods->price));

    sell_stamp->setVisible(false);
    if (!goods->isLimited()) {
        common::setChildUnEnabled(false, goods_item->getRoot());
        remain_label->setString("无限个");
    } else if (goods->remaining() > 0) {
        common::setChildUnEnabled(false, goods_item->getRoot());
        remain_label->setString(common::StringFormat("{0}个", {Value(goods->remaining())}));
    } else {
        sellFinish();
    }
}

void CashShopItem::sellFinish() {
    remain_label->setString(common::StringFormat("{0}个", {Value(0)}));
    sell_stamp->setVisible(true);
    common::setChildUnEnabled(true, goods_item->getRoot());
}

std::optional<int64_t> CashShopItem::getItemId() const {
    if (!shop_vo) return std::nullopt;
    return shop_vo->id;
}

void CashShopItem::setSelected(bool flag) {
    selected_ = flag;
    if (engine::isLive(select_frame)) select_frame->setVisible(flag);
}

void CashShopItem::setVisible(bool flag) {
    if (engine::isLive(root)) root->setVisible(flag);
}

bool CashShopItem::isVisible() const {
    return engine::isLive(root) && root->isVisible();
}

void CashShopItem::setPosition(const engine::Vec2& point) {
    if (engine::isLive(root)) root->setPosition(point);
}

}  // namespace game
