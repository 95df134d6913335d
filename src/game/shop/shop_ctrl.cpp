/*
 * Ties the exchange shops' requests and answers to the ShopModel it owns, and offers the mall
 * price lookup to other features through a link.
 */
#include "game/shop/shop_ctrl.h"

#include "base/feature_links.h"
#include "engine/core/value.h"
#include "game/game_request.h"

namespace game {

using engine::Value;

void ShopCtrl::config() {
    model_.clear();
    base::FeatureLinks::fill("ShopModel.getGoodsPriceByBid", [](const base::Args& a) {
        // A call without arguments and an item without an ingot price both give an empty value.
        const auto price = a.empty() ? std::nullopt : ShopModel::getGoodsPriceByBid(a[0].toInt(0));
        return price ? Value(*price) : Value();
    });
}

void ShopCtrl::registerProtocals() {
    RegisterProtocal(13401);
    defineHandler("handle_13401", [this](const Value& msg) { model_.updateExchangeList(msg); });
    RegisterProtocal(13402);
    defineHandler("handle_13402", [this](const Value& msg) { model_.updateExchangeGoods(msg); });
}

void ShopCtrl::require13401(int64_t shopType) {
    // Marked before sending, so the answer finds the mark.
    model_.askWholeList(shopType);
    sendRequest(13401, {{"type", Value(shopType)}});
}

void ShopCtrl::require13402(int64_t goodsId, int64_t count) const {
    sendRequest(13402, {{"id", Value(goodsId)}, {"num", Value(count)}});
}

}  // namespace game
