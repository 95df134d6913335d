/*
 * Prepares the travelling merchant's answer before storing it: goods that cannot be shown are
 * dropped, and each one kept gets a vo to be drawn from. Later changes of rest_time are written
 * into the stored goods, found by their index field.
 */
#include "common/award_item.h"
#include "common/goods_vo.h"
#include "engine/core/log.h"
#include "game/action/action_data.h"

namespace game {

using engine::Value;

void ActionData::setTravelShopInfo(const Value& answer) {
    // The goods the slots show, the one list every part of the window reads (slots, pages,
    // picks, prices): goods naming neither an item nor an asset are left out, logged.
    Value shown = Value::table();
    for (const Value& goods : answer["goods_list"].elements()) {
        if (!goods.isTable()) continue;
        // Both fields must be 0 for the full-item path; an entry with either one set becomes a
        // plain record.
        if (goods["item_bid"].toInt() == 0 && goods["item_cnt"].toInt() == 0) {
            // A full item: shown from its own record.
            const Value& items = goods["items"];
            if (!items.isTable() || items.size() == 0) {
                engine::logError(
                    "the merchant's goods: an entry with neither an item nor a "
                    "record, skipped");
                continue;
            }
            common::GoodsVoPtr vo = common::GoodsVo::New();
            vo->initAttrData(items[1]);
            // The bid is taken from the built record, because the entry's own item_bid is 0 on
            // this path.
            if (!common::AwardItem::canShow(vo->getGoodsAttr("bid").toInt(),
                                            "the merchant's goods"))
                continue;
            // Set after initAttrData, so the entry's own id is the one that stays.
            vo->setGoodsAttr("id", goods["id"]);
            goods.set("vo", common::GoodsVo::wrap(vo));
            goods.set("isGoodsVo", Value(true));
        } else {
            if (!common::AwardItem::canShow(goods["item_bid"].toInt(), "the merchant's goods"))
                continue;
            Value plain = Value::table();
            plain.set("id", goods["id"]);
            plain.set("bid", goods["item_bid"]);
            plain.set("quantity", goods["item_cnt"]);
            goods.set("vo", plain);
            goods.set("isGoodsVo", Value(false));
        }
        // Emptied only now, after items[1] has been read into the vo.
        goods.set("items", Value::table());
        shown.append(goods);
    }
    // The filtered list replaces the one in the answer before it is stored, so readers never meet
    // an entry without a vo.
    if (answer.isTable()) answer.set("goods_list", shown);
    travelShopListInfo = answer;
}

// Changes the first goods entry with that index; when none matches, the record stays as it was.
void ActionData::updateTravelItemInfo(int64_t index, const Value& restTime) {
    for (const Value& goods : travelShopListInfo["goods_list"].elements()) {
        if (goods.isTable() && goods["index"].toInt() == index) {
            goods.set("rest_time", restTime);
            return;
        }
    }
}

}  // namespace game
