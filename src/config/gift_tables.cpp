/*
 * Interprets gift-pack records: what a pack shows, what it costs to open, when an instance is
 * valid and which role level grants it. Most methods start from pack() and apply the fallbacks
 * between its fields. Bad cells are logged with the pack id and left out, so one faulty entry does
 * not hide the rest of a pack.
 */
#include "config/gift_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "config/career_map.h"
#include "config/item_table.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

void appendAll(const Value& to, const Value& from) {
    from.forEach([&](const engine::Key&, const Value& v) { to.append(v); });
}

std::optional<GiftDateTime> dateTimeOf(const Value& cell, int64_t packId, const char* field) {
    // An absent or empty cell is the normal way to set no date, so it is not logged; a partly
    // filled one is.
    if (!cell.isTable() || cell.empty()) return std::nullopt;
    const Value& date = cell[1];
    const Value& clock = cell[2];
    // {{2020, 5, 1}, {8, 30, 0}} gives the six parts in that order. Only whole numbers are checked
    // for, not calendar ranges.
    std::optional<int64_t> parts[6] = {cellWholeNumber(date[1]),  cellWholeNumber(date[2]),
                                       cellWholeNumber(date[3]),  cellWholeNumber(clock[1]),
                                       cellWholeNumber(clock[2]), cellWholeNumber(clock[3])};
    for (const auto& part : parts) {
        if (!part) {
            engine::logError(
                "ItemGift %lld: %s is not {{year, month, day}, {hour, minute, "
                "second}}; taken as unset",
                static_cast<long long>(packId), field);
            return std::nullopt;
        }
    }
    return GiftDateTime{*parts[0], *parts[1], *parts[2], *parts[3], *parts[4], *parts[5]};
}

}  // namespace

Value GiftTables::pack(int64_t packId) {
    return base::Config::get("ItemGift")[packId];
}

Value GiftTables::shownContents(int64_t packId, int64_t career) {
    const Value record = pack(packId);
    // The contents are collected in a new table, so appending does not touch the config record.
    const Value out = Value::table();
    if (!record.isTable()) return out;
    const Value& shown = record["cli_item_list"];
    if (shown.isTable() && !shown.empty()) {
        appendAll(out, shown);
    } else {
        appendAll(out, record["item_list"]);
        // An entry without a tuple for this career adds nothing.
        record["career_list"].forEach([&](const engine::Key&, const Value& byCareer) {
            const Value tuple = careerMapEntry(byCareer, career);
            if (!tuple.isNil()) out.append(tuple);
        });
    }
    const Value codes = base::Config::get("AssetsEnToCode");
    // Assets are added whichever item list was used. If the code of "gold" were 7, {gold = 50}
    // would become {7, 50, 0}.
    record["assets_list"].forEach([&](const engine::Key&, const Value& assets) {
        assets.forEach([&](const engine::Key& key, const Value& amount) {
            const auto code = cellWholeNumber(codes[key]);
            if (!code) {
                engine::logError("ItemGift %lld: unknown asset %s left out",
                                 static_cast<long long>(packId), key.toString().c_str());
                return;
            }
            out.append(Value::array({*code, amount, 0}));
        });
    });
    return out;
}

// Unlike shownContents(), this leaves out career tuples and assets.
Value GiftTables::tipsItems(int64_t packId) {
    const Value record = pack(packId);
    const Value& shown = record["cli_item_list"];
    if (shown.isTable() && !shown.empty()) return shown;
    const Value& items = record["item_list"];
    return items.isTable() ? items : Value::table();
}

int64_t GiftTables::choiceCount(int64_t packId) {
    const Value record = pack(packId);
    return record.isNil() ? 1 : record["ext"].toInt();
}

std::optional<GiftTables::Cost> GiftTables::openingCost(int64_t packId) {
    std::optional<Cost> cost;
    pack(packId)["cost"][1].forEach([&](const engine::Key& key, const Value& amount) {
        // Takes the first text key of the first cost entry; returning true goes on to the next key
        // and false ends the walk.
        if (!key.isText()) return true;
        cost = Cost{key.asText(), amount.toInt()};
        return false;
    });
    return cost;
}

GiftPeriod GiftTables::period(int64_t packId, int64_t createTime) {
    const Value record = pack(packId);
    GiftPeriod p;
    // The field create_time holds a length in seconds, not a moment.
    const int64_t lifetime = record["create_time"].toInt();
    p.start.date = dateTimeOf(record["begin_time"], packId, "begin_time");
    // Each side is decided separately, and a design date wins over the lifetime. Without dates,
    // creation at 1000 and a lifetime of 3600 give 1000 to 4600; with no lifetime either, both
    // sides stay unbounded.
    if (!p.start.date && lifetime > 0) p.start.time = createTime;
    p.end.date = dateTimeOf(record["end_time"], packId, "end_time");
    if (!p.end.date && lifetime > 0) p.end.time = createTime + lifetime;
    return p;
}

Value GiftTables::levelGift(int64_t roleLevel) {
    return base::Config::get("ItemNewGift")[roleLevel];
}

std::vector<int64_t> GiftTables::levelGiftLevels() {
    std::vector<int64_t> levels;
    base::Config::get("ItemNewGift").forEach([&](const engine::Key& k, const Value&) {
        if (k.isInt()) levels.push_back(k.asInt());
    });
    // Sorted here so that callers do not depend on the table's walking order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::optional<int64_t> GiftTables::levelOfPack(int64_t packId) {
    for (const int64_t level : levelGiftLevels()) {
        // Levels come in ascending order, so a pack listed at several levels yields the lowest. An
        // unreadable bid is an empty optional and matches no pack.
        if (cellWholeNumber(levelGift(level)["bid"]) == packId) return level;
    }
    return std::nullopt;
}

bool GiftTables::hasLimitedOffer(const Value& gift) {
    return gift["limit_bid"].toInt() > 0;
}

}  // namespace config
