/*
 * Turns the exchange shops' answers into per-shop goods lists and tells the windows what changed.
 * A 13401 answer is joined with the design rows, sorted, and compared with the held list: it
 * either replaces that list or renews single goods in it. A 13402 answer changes one goods of a
 * list already held. Goods are immutable once listed, so a change swaps in a new object and a
 * reader's old pointer keeps its old values. Events fire after the list is updated.
 */
#include "game/shop/shop_model.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/lazy_loader.h"
#include "config/enums_tables.h"
#include "engine/core/log.h"
#include "game/answer_tools.h"
#include "game/message_fields.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_events.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// id -> value of a counted list of {id, <field>}; elements that are no record are skipped.
std::unordered_map<int64_t, int64_t> countsById(const Value* list, const char* field) {
    // Lists in a Value are numbered from 1. An id that appears twice keeps its last value, and an
    // element whose field is unreadable counts as 0.
    std::unordered_map<int64_t, int64_t> out;
    if (!list) return out;
    for (int64_t i = 1; i <= list->size(); ++i) {
        const Value e = (*list)[i];
        if (!e.isTable() || !e["id"].isInt()) continue;
        out[e["id"].toInt()] = e[field].toInt(0);
    }
    return out;
}

// The table's limit: a number, or the first of a list; 0 (unlimited) otherwise.
int64_t tableLimit(const Value& v) {
    if (v.isNumber()) return v.toInt();
    if (v.isTable() && v[1].isNumber()) return v[1].toInt();
    return 0;
}

// Compares every field of ExchangeGoods. A field added there must be added here too, or a change
// in it alone would not reach the windows.
bool sameRecord(const ExchangeGoods& a, const ExchangeGoods& b) {
    return a.id == b.id && a.bid == b.bid && a.num == b.num && a.price == b.price &&
           a.pay_type == b.pay_type && a.server_limit_num == b.server_limit_num &&
           a.buy_num == b.buy_num;
}

// The asset code of ingots.
constexpr int64_t kIngotCode = 1;

}  // namespace

int64_t ExchangeGoods::remaining() const {
    // With a limit of 5, a buy_num of 2 leaves 3, 7 leaves 0, and -1 leaves 5. An unlimited goods
    // also gives 0 here, which is why isSoldOut tests isLimited first.
    return std::max<int64_t>(server_limit_num - std::max<int64_t>(buy_num, 0), 0);
}

ShopModel& ShopModel::getInstance() {
    return ShopCtrl::getInstance().getModel();
}

const std::vector<ExchangeGoodsPtr>& ShopModel::getExChangeList(int64_t shopType) const {
    // Gives unknown shops an empty list that outlives the call, since the result is a reference.
    static const std::vector<ExchangeGoodsPtr> none;
    const auto it = lists_.find(shopType);
    return it == lists_.end() ? none : it->second;
}

ExchangeGoodsPtr ShopModel::findGoods(int64_t shopType, int64_t goodsId) const {
    for (const auto& g : getExChangeList(shopType))
        if (g->id == goodsId) return g;
    return nullptr;
}

std::optional<int64_t> ShopModel::getGoodsPriceByBid(int64_t bid) {
    std::optional<int64_t> best;
    base::Config::get("MallGoods").forEach([&](const engine::Key&, const Value& r) {
        if (!r.isTable() || r["item_bid"].toInt(0) != bid) return;
        const Value& pay = r["pay_type"];
        // The table may write the price kind as a number, which is the code itself, or as text,
        // which is looked up.
        const std::optional<int64_t> code = pay.isInt()
                                                ? std::optional<int64_t>(pay.toInt())
                                                : config::EnumsTables::assetCode(pay.toText());
        const int64_t price = r["price"].toInt(-1);
        // A missing price reads as -1 and is skipped with the rows of other currencies. Of two
        // ingot rows at 30 and 20, the result is 20.
        if (code != kIngotCode || price < 0) return;
        if (!best || price < *best) best = price;
    });
    return best;
}

void ShopModel::updateExchangeList(const Value& msg) {
    const MessageFields fields(13401, msg);
    if (!fields.has("type")) return;  // logged
    const int64_t type = fields.integer("type");
    const auto bought = countsById(fields.find("buy_list"), "buy_num");
    const auto limits = countsById(fields.find("init_args"), "val");

    struct Row {
        int64_t order;
        ExchangeGoods goods;
    };
    std::vector<Row> rows;
    const Value shop = base::Config::get("ExchangeByType")[type];
    if (!shop.isTable())
        engine::logError("ShopModel: shop type %lld has no goods rows", (long long)type);
    shop.forEach([&](const engine::Key&, const Value& r) {
        if (!r.isTable() || !r["id"].isInt()) return;
        ExchangeGoods g;
        g.id = r["id"].toInt();
        const auto code = config::EnumsTables::assetCode(r["pay_type"].toText());
        // A goods whose price kind cannot be resolved is left out of the list; the other rows
        // still go in.
        if (!code) {
            engine::logError("ShopModel: goods %lld of shop %lld has an unknown price kind",
                             (long long)g.id, (long long)type);
            return;
        }
        g.pay_type = *code;
        g.bid = r["item_bid"].toInt();
        g.num = r["item_num"].toInt(1);
        g.price = r["price"].toInt();
        const auto limit = limits.find(g.id);
        // The server's limit goes before the table's: with 5 in the table and 3 in init_args the
        // limit is 3, and a 0 from the server makes the goods unlimited.
        g.server_limit_num =
            limit != limits.end() ? limit->second : tableLimit(r["server_limit_num"]);
        if (const auto b = bought.find(g.id); b != bought.end()) g.buy_num = b->second;
        rows.push_back({r["order"].toInt(0), g});
    });
    // Equal order values fall back to the id, so the same goods come out in the same order each
    // time. The position-by-position comparison below relies on that.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.order != b.order ? a.order < b.order : a.goods.id < b.goods.id;
    });
    auto& bus = services::GlobalEvent::getInstance();
    // Reads the mark and clears it in one step, so one askWholeList forces one redraw. The next
    // answer for the shop uses it up, whichever request that answer belongs to.
    const bool whole = std::exchange(wholeAsked_[type], false);
    auto held = lists_.find(type);
    // Only ids and their positions are compared here; differences in price or counts are left to
    // sameRecord.
    const bool sameGoods = held != lists_.end() && held->second.size() == rows.size() &&
                           std::equal(rows.begin(), rows.end(), held->second.begin(),
                                      [](const Row& r, const ExchangeGoodsPtr& g) {
                                          return g && g->id == r.goods.id;
                                      });
    if (!whole && sameGoods) {
        // The same goods in the same order: each changed goods is refilled where it is shown.
        std::vector<int64_t> changed;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (sameRecord(*held->second[i], rows[i].goods)) continue;
            held->second[i] = std::make_shared<const ExchangeGoods>(rows[i].goods);
            changed.push_back(static_cast<int64_t>(i));
        }
        // The events wait for a second pass so that a listener reading the list sees all of this
        // answer's changes, not just those up to its own goods.
        for (const int64_t i : changed) {
            const ExchangeGoodsPtr g = held->second[static_cast<size_t>(i)];
            bus.Fire(ShopEvent::UPDATE_EXCHNAGE, {Value(g->id), Value::object(g), Value(type)});
        }
        return;
    }
    std::vector<ExchangeGoodsPtr> list;
    list.reserve(rows.size());
    for (auto& r : rows)
        list.push_back(std::make_shared<const ExchangeGoods>(r.goods));
    lists_[type] = std::move(list);
    bus.Fire(ShopEvent::RENDER_EXCHNAGE, {Value(type)});
}

void ShopModel::updateExchangeGoods(const Value& msg) {
    const MessageFields fields(13402, msg);
    if (!fields.known()) return;
    showAnswerMsg(msg);
    // The message has been handed to showAnswerMsg by now, so a refused exchange gets that far but
    // changes no goods.
    if (fields.integer("code", 0) != 1 || !fields.has("id") || !fields.has("type")) return;
    const int64_t type = fields.integer("type");
    const int64_t id = fields.integer("id");
    auto it = lists_.find(type);
    // Without a held list there is nothing to renew; the shop's 13401 answer brings its own
    // counts.
    if (it == lists_.end()) return;
    for (auto& g : it->second) {
        if (g->id != id) continue;
        // Edits a copy, because pointers to the listed goods may be held elsewhere; g refers to
        // the list's slot, so assigning it below publishes the copy.
        auto changed = std::make_shared<ExchangeGoods>(*g);
        if (fields.has("buy_num")) changed->buy_num = fields.integer("buy_num");
        // A price of 0 is no price: the goods keeps its own.
        if (fields.integer("new_price", 0) > 0) changed->price = fields.integer("new_price");
        g = changed;
        services::GlobalEvent::getInstance().Fire(ShopEvent::UPDATE_EXCHNAGE,
                                                  {Value(id), Value::object(g), Value(type)});
        return;
    }
    engine::logError("ShopModel: 13402 names goods %lld that shop %lld does not list",
                     (long long)id, (long long)type);
}

}  // namespace game
