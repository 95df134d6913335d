/*
 * Keeps the secret shops' goods by shop id and prunes closed shops from the shop_list of the
 * hunt's record. The two are separate: pruning leaves the goods map alone.
 */
#include "game/action/action_data.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

Value ActionData::getTreasureSecretShopById(int64_t shopId) const {
    const auto it = skyTreasureShopList.find(shopId);
    return it == skyTreasureShopList.end() ? Value() : it->second;
}

void ActionData::setTreasureSecretShopById(const Value& record) {
    if (record.isTable()) skyTreasureShopList[record["shop_id"].toInt()] = record;
}

void ActionData::deleteEndTimeShop() {
    const Value& shops = skyTreasureInfo["shop_list"];
    if (!shops.isTable()) return;
    const double now = services::GameNet::getInstance().getTime();
    // Walks backwards because a removal shifts the entries after it. With the clock at 100, a
    // shop_sec of 100 is removed and 101 stays.
    for (int64_t i = shops.size(); i >= 1; --i)
        if (static_cast<double>(shops[i]["shop_sec"].toInt()) - now <= 0) shops.remove(i);
}

}  // namespace game
