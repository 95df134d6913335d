// The quotes of the cost strip: the gold that buying every shortage costs (10532) and the unit
// prices of the short materials (10560), allotted to the player's coin, coupon and gold.

#include <algorithm>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "engine/core/log.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game {

using engine::Value;
using namespace forge_cost;

// Each handle is bound once: a second call finds it set and leaves it. The handlers hold a weak
// pointer, so the bus does not keep the view alive and an event after its death does nothing.
// weak_from_this needs a shared_ptr already owning the view, or the lock would never succeed.
void EquipForgeCostView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    if (!get_gold_evt)
        get_gold_evt = bus.Bind(evtGoldQuote(), [weak](const services::EventArgs& args) {
            if (auto self = weak.lock()) self->onGoldQuote(args);
        });
    if (!get_goods_price)
        get_goods_price = bus.Bind(evtPriceQuote(), [weak](const services::EventArgs& args) {
            if (auto self = weak.lock()) self->onPriceQuote(args);
        });
}

// Hands over the pending request when the ticket matches and empties the slot in the same step.
// With ticket 8 pending, a late answer to 7 gets nullopt and leaves 8 waiting; a second answer to
// 8 finds the slot empty.
std::optional<EquipForgeCostView::Asked> EquipForgeCostView::takeAsked(std::optional<Asked>& asked,
                                                                       const Value& ticket) {
    if (!asked || ticket.toInt(0) != static_cast<int64_t>(asked->ticket)) return std::nullopt;
    return std::exchange(asked, std::nullopt);
}

// (gold, kind asked, asset list, item id asked, ticket).
void EquipForgeCostView::onGoldQuote(const services::EventArgs& args) {
    if (deleted_ || args.size() < 5) return;
    const auto asked = takeAsked(gold_asked_, args[4]);
    // The request is used up before these tests, so an answer arriving after a refill, a change of
    // tab or another item is dropped and its slot is free again.
    if (!asked || asked->serial != refill_serial_ || !equip_vo || asked->tab != type ||
        asked->id != equip_vo->id)
        return;
    const int64_t gold = args[0].toInt(0);
    // Checked on the 64-bit value, because the narrowing cast below would turn a larger one into a
    // different amount. A rejected quote leaves gold_value as it was.
    if (gold < INT32_MIN || gold > INT32_MAX) {
        engine::logError("forge cost: gold quote %lld out of range", static_cast<long long>(gold));
        return;
    }
    gold_value = static_cast<int32_t>(gold);
}

// (quotes, the base ids asked, ticket).
void EquipForgeCostView::onPriceQuote(const services::EventArgs& args) {
    if (deleted_ || args.size() < 3) return;
    const auto asked = takeAsked(price_asked_, args[2]);
    if (!asked || asked->serial != refill_serial_ || !equip_vo || asked->tab != type ||
        asked->id != equip_vo->id)
        return;
    priced_ = args[0];
    costGoodsItemAssets(args[0]);
}

namespace {

// Walks a list against its balance, cheapest first where asked.
void walk(const Value& list, int64_t balance) {
    // Records are changed in place and what is left of the balance goes on to the next one. A
    // balance of 250 against 5 pieces at 100 pays for 2, leaves 50, and sets need_num to 300 and
    // need_goods_num to 3. A negative balance pays for nothing. Records paid in full get neither
    // field.
    for (const Value& rec : list.elements()) {
        const int64_t single = rec["single_cost"].toInt(0);
        const int64_t sum = rec["sum_cost"].toInt(0);
        const int64_t pieces = rec["goods_num"].toInt(0);
        if (balance >= sum) {
            balance -= sum;
            rec.set("is_need_gold", Value(false));
            continue;
        }
        const int64_t paid = single > 0 && balance > 0 ? balance / single : 0;
        balance -= paid * single;
        rec.set("is_need_gold", Value(true));
        rec.set("need_num", Value(sum - paid * single));
        rec.set("need_goods_num", Value(pieces - paid));
    }
}

void sortBySingleCost(Value& list) {
    std::vector<Value> entries;
    for (const Value& rec : list.elements())
        entries.push_back(rec);
    // The sort is stable, so goods of equal price keep their quote order. The list is then
    // replaced by a new table, which is why it comes in by reference.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        return a["single_cost"].toInt(0) < b["single_cost"].toInt(0);
    });
    list = Value::table();
    for (Value& rec : entries)
        list.append(std::move(rec));
}

// Gives nil when no record has the bid; callers read a flag from the result and take nil as false.
// If a bid occurs twice, the first record answers.
Value recordOf(const Value& list, int64_t bid) {
    for (const Value& rec : list.elements())
        if (rec["bid"].toInt(0) == bid) return rec;
    return Value();
}

}  // namespace

void EquipForgeCostView::costGoodsItemAssets(const Value& quotes) {
    // Leaving here keeps the three lists and allotment_ready_ as they were.
    if (!quotes.isTable() || cost_goods_list.size() == 0) return;
    const Value list = listOfType();
    const int64_t first = list[1]["num"].toInt(0);
    int64_t coinSpend = 0, couponSpend = 0;
    if (type == tabStrengthen() || type == tabUpdateLev() || type == tabRecast() ||
        type == tabArtifactStrength() || type == tabArtifactUpdateLev()) {
        // The operation's own cost is set aside before shortages are paid for. It is read from the
        // first list entry, as coin here and as coupon for star-up, so the row builders must keep
        // the currency entry first.
        coinSpend = first;
    } else if (type == tabStar()) {
        couponSpend = first;
    } else if (type == tabBreach() || type == tabArtifactBreach()) {
        // A breach can cost coin and coupon together in either order, so they are found by asset
        // code instead of position.
        for (const Value& entry : list.elements()) {
            if (!entry["isAssets"].truthy()) continue;
            if (entry["assetsCode"].toInt(0) == kCoin) coinSpend = entry["num"].toInt(0);
            if (entry["assetsCode"].toInt(0) == kCoupon) couponSpend = entry["num"].toInt(0);
        }
    }
    use_coin_goods = Value::table();
    use_coupon_goods = Value::table();
    use_gold_goods = Value::table();

    const int64_t n = quotes.size();
    // Quote i prices the cost entry of its id (the server lists them from the last entry); a
    // quote for no entry of the list is dropped, an entry without a quote stays unpriced.
    std::vector<int64_t> entryIndex(static_cast<size_t>(n + 1), 0);
    {
        // One entry serves one quote. Entries 5, 5 and quotes 5, 5 pair up as 1 and 2; a third
        // quote for 5 finds both taken and is dropped.
        std::vector<bool> taken(static_cast<size_t>(cost_goods_list.size() + 1), false);
        for (int64_t i = 1; i <= n; ++i) {
            // The default of -1 keeps a quote without an id from matching an entry without a bid,
            // which reads as 0.
            const int64_t id = quotes[i]["id"].toInt(-1);
            for (int64_t k = 1; k <= cost_goods_list.size(); ++k) {
                if (taken[static_cast<size_t>(k)] || cost_goods_list[k]["bid"].toInt(0) != id)
                    continue;
                taken[static_cast<size_t>(k)] = true;
                entryIndex[static_cast<size_t>(i)] = k;
                break;
            }
            if (entryIndex[static_cast<size_t>(i)] == 0)
                engine::logWarning("forge cost: price quote %lld names no entry, dropped",
                                   static_cast<long long>(id));
        }
    }
    const auto entryOf = [&](int64_t i) -> Value {
        const int64_t k = entryIndex[static_cast<size_t>(i)];
        return k > 0 ? cost_goods_list[k] : Value();
    };
    int64_t quotedShortages = 0;
    for (int64_t i = 1; i <= n; ++i) {
        const Value entry = entryOf(i);
        const Value quote = quotes[i];
        const int64_t missing = entry["num"].toInt(0);
        const int64_t single = quote["num"].toInt(0);
        if (entry.isTable() && missing > 0) ++quotedShortages;
        if (!entry.isTable() || missing <= 0 || single <= 0) continue;
        const Value rec = record({{"bid", quote["id"]},
                                  {"single_cost", Value(single)},
                                  {"sum_cost", Value(single * missing)},
                                  {"goods_num", Value(missing)}});
        switch (quote["type"].toInt(0)) {
            case kGold:
                use_gold_goods.append(rec);
                break;
            case kCoin:
                use_coin_goods.append(rec);
                break;
            case kCoupon:
                use_coupon_goods.append(rec);
                break;
            default:
                break;
        }
    }
    // Sorting before the walk lets the balance cover as many pieces as it can. The gold list stays
    // in quote order, since purchaseList takes its full counts.
    sortBySingleCost(use_coin_goods);
    sortBySingleCost(use_coupon_goods);
    // With 1000 coin and an operation costing 400, 600 is left for materials. Holding less than
    // the cost gives a negative balance, which walk accepts.
    walk(use_coin_goods, roleAsset(kCoin) - coinSpend);
    walk(use_coupon_goods, roleAsset(kCoupon) - couponSpend);
    walk(use_gold_goods, roleAsset(kGold));

    for (int64_t i = 1; i <= n; ++i) {
        const int64_t index = entryIndex[static_cast<size_t>(i)];
        if (index == 0) continue;
        // Entry k of the shortage list is priced in cell k + 1, so entry 1 goes to cell 2.
        const int cell = static_cast<int>(index + 1);
        if (cell < 1 || cell > kMaxCells || !cells_[cell].price) continue;
        const auto& label = cells_[cell].price;
        const Value entry = entryOf(i);
        const Value quote = quotes[i];
        const int64_t missing = entry["num"].toInt(0);
        const int64_t single = quote["num"].toInt(0);
        const int64_t code = quote["type"].toInt(0);
        // Goods priced in gold get an empty label, as do all goods on the star-up tab.
        if (!entry.isTable() || type == tabStar() || missing <= 0 || single <= 0 ||
            (code != kCoin && code != kCoupon)) {
            label->setString("");
            continue;
        }
        const Value rec =
            recordOf(code == kCoin ? use_coin_goods : use_coupon_goods, quote["id"].toInt(0));
        // Red marks a good the balance does not cover in full. The amount shown is still the whole
        // price, 5 pieces at 100 giving 500, not the part left to pay.
        const int64_t colour = rec["is_need_gold"].truthy() ? kRed : kPriceColour;
        const std::string icon =
            common::PathTool::getCommonRes(base::Config::get("CodeToAssets")[code].toText(""));
        label->setString(
            common::tipsFormat("<div fontcolor=%s>%s<img src='%s' scale=0.35 /></div>",
                               {Value(colourText(colour)), Value(single * missing), Value(icon)}));
        label->setVisible(true);
    }
    // A shortage left without its own quote has no price the player saw: gold waits for a
    // complete answer.
    int64_t shortages = 0;
    for (const Value& entry : cost_goods_list.elements())
        if (entry["num"].toInt(0) > 0) ++shortages;
    // Each matched quote has claimed its own entry, so equal counts mean no shortage lacks one.
    // Three shortages with two matched quotes leave this false.
    allotment_ready_ = quotedShortages == shortages;
}

// Lists what gold has to buy, from the lists costGoodsItemAssets fills. Of 5 missing pieces with 2
// covered by coin, 3 are listed. need_goods_num exists on records flagged is_need_gold, hence the
// test before it is read.
engine::Value EquipForgeCostView::purchaseList() const {
    Value list = Value::table();
    const auto add = [&](const Value& rec, const char* countKey) {
        list.append(record({{"item_bid", rec["bid"]}, {"count", rec[countKey]}}));
    };
    for (const Value& shortage : lev_less.elements()) {
        const int64_t bid = shortage["item_bid"].toInt(0);
        if (const Value rec = recordOf(use_coupon_goods, bid); rec["is_need_gold"].truthy())
            add(rec, "need_goods_num");
        if (const Value rec = recordOf(use_coin_goods, bid); rec["is_need_gold"].truthy())
            add(rec, "need_goods_num");
    }
    for (const Value& rec : use_gold_goods.elements())
        add(rec, "goods_num");
    return list;
}

}  // namespace game
