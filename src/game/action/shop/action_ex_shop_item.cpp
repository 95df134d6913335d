/*
 * Shows one shop offer as a cell with goods, price, limit and marks. Three readers turn
 * differently shaped server tables into one ShopOffer, so that setDataVo can fill the widgets
 * without knowing which shop the offer came from. New makes the object and then builds its
 * widgets, which has to happen before setDataVo. A cell can be filled again with another offer,
 * and a tap hands the cell and the raw offer to call_back.
 */
#include "game/action/shop/action_ex_shop_item.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "engine/drawing/sprite.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/goods_flight.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kItemX = 50;
constexpr double kTextX = 100;

}  // namespace

// Indexed by item bid, with effect_1 first and effect_2 second in the pair. Entries that are not
// tables are skipped, and the last entry wins when a bid appears twice.
ShopEffects shopEffectsOf(const Value& list) {
    ShopEffects out;
    for (const Value& e : list.elements())
        if (e.isTable()) out[e["bid"].toInt()] = {e["effect_1"].toInt(), e["effect_2"].toInt()};
    return out;
}

ShopOffer ActionExShopItem::readExchangeOffer(const Value& offer) {
    ShopOffer o;
    o.aim = offer["aim"].toInt();
    const Value& items = offer["item_list"];
    // The first item is what is paid and the second what is received, so a shorter list gives no
    // usable offer. It returns with aim filled in and valid not set.
    if (!items.isTable() || items.size() < 2) return o;
    o.valid = true;
    o.costBid = items[1]["bid"].toInt();
    o.price = items[1]["num"].toInt();
    o.goodsBid = items[2]["bid"].toInt();
    o.goodsNum = items[2]["num"].toInt();
    const Value& first = offer["int_args"][1];
    // The limit counts only when the first argument has key 1: key 1 with val 5 allows 5, and any
    // other key allows 1.
    o.limit = first["key"].toInt() == 1 ? first["val"].toInt() : 1;
    return o;
}

// Here the cost and the goods are flat fields, so being a table is enough to be valid, and
// limit_num is taken as it stands.
ShopOffer ActionTreasureShopItem::readTreasureOffer(const Value& offer) {
    ShopOffer o;
    o.valid = offer.isTable();
    o.aim = offer["id"].toInt();
    o.costBid = offer["pay_type"].toInt();
    o.price = offer["price"].toInt();
    o.goodsBid = offer["item_bid"].toInt();
    o.goodsNum = offer["item_num"].toInt();
    o.limit = offer["limit_num"].toInt();
    return o;
}

ShopOffer ActionSkyTreasureShopItem::readSecretOffer(const Value& entry) {
    ShopOffer o;
    o.valid = entry.isTable();
    o.aim = entry["id"].toInt();
    o.costBid = entry["pay_type"].toInt();
    o.price = entry["price"].toInt();
    o.goodsBid = entry["item_bid"].toInt();
    o.goodsNum = entry["item_cnt"].toInt();
    // More bought than the limit leaves nothing, never a count the other way round.
    o.limit = std::max<int64_t>(entry["limit"].toInt() - entry["buy"].toInt(), 0);
    // A discount that is not text becomes an empty mark, which setDataVo uses to hide the corner
    // ribbon.
    o.mark = entry["discount"].isText() ? entry["discount"].toText() : std::string();
    return o;
}

std::shared_ptr<ActionExShopItem> ActionExShopItem::New(const engine::NodePtr& parent) {
    auto cell = std::make_shared<ActionExShopItem>();
    // build calls shared_from_this, which throws unless a shared_ptr already owns the cell, so it
    // cannot move into the constructor.
    cell->build(parent);
    return cell;
}

std::shared_ptr<ActionTreasureShopItem> ActionTreasureShopItem::New(const engine::NodePtr& parent) {
    auto cell = std::make_shared<ActionTreasureShopItem>();
    cell->build(parent);
    return cell;
}

std::shared_ptr<ActionSkyTreasureShopItem> ActionSkyTreasureShopItem::New(
    const engine::NodePtr& parent) {
    auto cell = std::make_shared<ActionSkyTreasureShopItem>();
    cell->build(parent);
    return cell;
}

void ActionExShopItem::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("ex_shop_item");
    root->setContentSize(WIDTH, HEIGHT);
    // Anchored at the top left, so the point given to setPosition is the cell's upper left corner.
    root->setAnchorPoint({0, 1});
    root->setTouchEnabled(true);
    root->setBackGroundImage(common::PathTool::getBgRes("bg_16"));
    // Ties the cell's life to its root, so the caller need not keep the returned pointer for the
    // touch to go on working.
    common::keepAliveWith(root, shared_from_this());
    // Without a live parent the cell is still built in full, but its root is attached to nothing.
    if (engine::isLive(parent)) parent->addChild(root);
    goods_item = common::AwardItem::New(root);
    goods_item->getRoot()->setName("goods_item");
    goods_item->setAnchorPoint(0.5, 0.5);
    goods_item->setPosition(kItemX, HEIGHT / 2);
    goods_item->addDefaultTip();
    goods_item->setSwallowTouches(false);
    sell_stamp = common::createSprite(common::PathTool::getTxtRes("sell_finish"), kItemX,
                                      HEIGHT / 2, root, engine::Vec2{0.5, 0.5}, {}, 2);
    sell_stamp->setName("sell_finish");
    sell_stamp->setVisible(false);
    name_label = common::createLabel2(20, 302, {}, kTextX, 70, std::string(), root);
    name_label->setName("name_label");
    limit_title = common::createLabel2(18, 302, {}, kTextX, 42, std::string("限购"), root);
    limit_title->setName("limit_title");
    limit_label = common::createLabel2(18, 309, {}, kTextX + 40, 42, std::string(), root);
    limit_label->setName("limit_label");
    common::createLabel2(18, 302, {}, kTextX, 14, std::string("价格："), root);
    cost_item = common::AwardItem::New(root);
    cost_item->getRoot()->setName("cost_item");
    cost_item->setScale(0.4);
    cost_item->setBgVisible(false);
    cost_item->setAnchorPoint(0.5, 0.5);
    cost_item->setPosition(kTextX + 70, 24);
    cost_item->addDefaultTip();
    price_label = common::createLabel2(18, 301, {}, kTextX + 90, 14, std::string(), root);
    price_label->setName("price_label");
    tag = common::createSprite("", 0, HEIGHT, root, engine::Vec2{0, 1}, {}, 3);
    tag->setName("tag");
    tag->setVisible(false);
    mark_bg = common::createSprite(common::PathTool::getBgRes("bg_label2"), 20, HEIGHT - 20, root,
                                   engine::Vec2{0.5, 0.5}, {}, 4);
    mark_bg->setName("mark");
    mark_bg->setRotation(-45);
    mark_bg->setVisible(false);
    // A child of the ribbon, so it turns, shows and hides together with it.
    mark_text = common::createLabel2(17, 5, {}, 10, 8, std::string(), mark_bg);
    mark_text->setName("mark_text");
    select_frame = common::createSprite(common::PathTool::getItemRes("cell_select2"), WIDTH / 2,
                                        HEIGHT / 2, root, engine::Vec2{0.5, 0.5}, {}, 5);
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    // The cell owns the root and the root owns this listener, so a strong pointer here would close
    // a circle and neither would be freed.
    const std::weak_ptr<ActionExShopItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (type != TouchType::ENDED) return;
        const auto self = weak.lock();
        if (self && self->call_back) self->call_back(*self, self->holiday_vo);
    });
}

void ActionExShopItem::setDataVo(const Value& offer, const ShopEffects* effects) {
    holiday_vo = offer;
    const ShopOffer o = readOffer(offer);
    offer_ = o;
    if (effects) item_effects = *effects;
    // The offer is recorded even when it is not valid, but the widgets are then left untouched.
    if (!o.valid) return;
    // The cost cell serves as a currency icon with a count of 1; the real amount stands in
    // price_label.
    cost_item->setData(o.costBid, 1);
    price_label->setString(std::to_string(o.price));
    // The cell may have shown a sold-out offer before. The stamp is cleared here, and sellFinish
    // puts it back when the new limit is used up.
    sell_stamp->setVisible(false);
    if (o.unlimited()) {
        limit_title->setString("不限购");
        limit_label->setString("");
        common::setChildUnEnabled(false, goods_item->getRoot());
    } else {
        limit_title->setString("限购");
        if (o.limit > 0) {
            common::setChildUnEnabled(false, goods_item->getRoot());
            limit_label->setString(std::to_string(o.limit) + "个");
        } else {
            sellFinish();
        }
    }
    goods_item->setData(o.goodsBid, o.goodsNum);
    const shop_view::GoodsName name = shop_view::goodsName(o.goodsBid);
    name_label->setString(name.name);
    if (name.colour4) name_label->setTextColor(*name.colour4);
    // A null effects pointer skips this whole block, so effect and tag stay as they were.
    // Otherwise both are cleared first, because the new goods may have neither.
    if (effects) {
        const auto it = item_effects.find(o.goodsBid);
        goods_item->removeItemEffect();
        addItemTag("");
        // A pair of (1, 2) adds the effect and the tag picture ending in _tag_2, while (0, 0)
        // leaves the goods bare.
        if (it != item_effects.end()) {
            if (it->second.first > 0) goods_item->addItemEffect("E60542", true);
            if (it->second.second > 0)
                addItemTag(common::PathTool::getActionRes(std::string("txt_") +
                                                          common::PathTool::kLang + "_tag_" +
                                                          std::to_string(it->second.second)));
        }
    }
    mark_bg->setVisible(!o.mark.empty());
    mark_text->setString(o.mark);
}

// Changes the display alone: offer_ keeps the limit it was read with until the next setDataVo.
void ActionExShopItem::sellFinish() {
    limit_label->setString(std::string("0个"));
    sell_stamp->setVisible(true);
    common::setChildUnEnabled(true, goods_item->getRoot());
}

void ActionExShopItem::flyToBackPack() {
    // No goods, no flight: an offer without a positive bid has nothing to show.
    if (offer_.goodsBid <= 0 || !goods_item->getRoot()) return;
    const auto& r = goods_item->getRoot();
    // Half the content size is the middle of the cell counted from its lower left corner, so the
    // flight starts at the centre whatever the anchor is.
    fireShowGoods(offer_.goodsBid, r->convertToWorldSpace({r->getContentSize().width / 2,
                                                           r->getContentSize().height / 2}));
}

void ActionExShopItem::addItemTag(const std::string& imagePath, std::optional<double> x,
                                  std::optional<double> y) {
    // An empty path means no tag. Otherwise a position that is left out falls back to the upper
    // left corner, so a tag moved once returns there on the next plain call.
    if (imagePath.empty()) {
        tag->setVisible(false);
        return;
    }
    common::loadSpriteTexture(tag, imagePath);
    tag->setPosition(x.value_or(0), y.value_or(HEIGHT));
    tag->setVisible(true);
}

void ActionExShopItem::setVisible(bool flag) {
    if (engine::isLive(root)) root->setVisible(flag);
}

bool ActionExShopItem::isVisible() const {
    // A root that is gone counts as hidden, so callers need no check of their own.
    return engine::isLive(root) && root->isVisible();
}

void ActionExShopItem::setSelected(bool flag) {
    // The choice is stored even when there is no frame to show it.
    selected_ = flag;
    if (select_frame) select_frame->setVisible(flag);
}

void ActionExShopItem::setPosition(const engine::Vec2& point) {
    if (engine::isLive(root)) root->setPosition(point);
}

}  // namespace game
