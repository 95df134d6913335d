/*
 * Serves item records out of ItemData and converts its positional rows lazily. get() finds the
 * entry, recordFromRow() copies it into a record of the shared shape, and that record takes the
 * row's place in the table. An entry can therefore have either form at a given moment, and
 * position 1 tells them apart: filled in a row, nil in a record. The functions that take a record,
 * such as nextBidOf() and clientEffectOf(), expect the named form, so pass them what get()
 * returns.
 */
#include "config/item_table.h"

#include <array>
#include <cmath>
#include <string_view>

#include "base/lazy_loader.h"
#include "config/career_map.h"
#include "config/row_field.h"
#include "engine/core/log.h"
#include "engine/core/shape.h"

namespace config {

namespace {

using engine::Value;

// Column n of a row holds the field kColumnFields[n - 1]; column 7 is carried by no field.
constexpr std::array<std::string_view, ItemTable::kRowColumns> kColumnFields = {
    "bid",           "name",           "type",      "lev",
    "bind_type",     "quality",        "",          "overlap",
    "durable",       "use_type",       "source",    "cooldown",
    "client_effect", "next_bid",       "condition", "value",
    "item_res",      "attr",           "more_attr", "cumsum_attr",
    "is_fuse",       "animate_res_id", "desc",      "vice_desc",
    "make_desc",     "grade",          "group",     "fast_use",
    "lingqi",        "effect",         "cli_ext"};

// Has to match the place of the empty name in kColumnFields. recordFieldNames() skips the empty
// name and recordFromRow() skips this column; if they dropped different positions, values would
// land under the wrong names.
constexpr int kUncarriedColumn = 7;

std::vector<std::string> recordFieldNames() {
    std::vector<std::string> names;
    names.reserve(kColumnFields.size() - 1);
    for (const auto field : kColumnFields) {
        if (!field.empty()) names.emplace_back(field);
    }
    return names;
}

Value itemData() {
    static const base::ConfigTable table("ItemData");
    Value data = table.get();
    // Nil passes through without a log line; another non-table value is logged on each call and
    // then treated as nil.
    if (!data.isNil() && !data.isTable()) {
        engine::logError("ItemData is a %s, not a table; items read as absent", data.typeName());
        return Value();
    }
    return data;
}

}  // namespace

namespace item_fields {
const RowField type("type");
const RowField quality("quality");
const RowField item_res("item_res");
const RowField cli_ext("cli_ext");
const RowField grade("grade");
}  // namespace item_fields

std::optional<int64_t> cellWholeNumber(const Value& cell) {
    // Integers return before the detour through double, which cannot hold every whole number above
    // 2^53.
    if (cell.isInt()) return cell.toInt();
    const double d = cell.toNumber(std::nan(""));
    // NaN marks a cell that is not numeric. The bound lies below the int64_t limit of about
    // 9.22e18, so the cast that follows stays in range; infinity fails the same test.
    if (std::isnan(d) || std::trunc(d) != d || std::fabs(d) > 9.0e18) return std::nullopt;
    return static_cast<int64_t>(d);
}

const std::shared_ptr<const engine::Shape>& ItemTable::recordShape() {
    static const std::shared_ptr<const engine::Shape> shape =
        engine::Shape::make(recordFieldNames());
    return shape;
}

std::string ItemTable::fieldOfColumn(int column) {
    if (column < 1 || column > kRowColumns) return {};
    return std::string(kColumnFields[static_cast<size_t>(column - 1)]);
}

Value ItemTable::recordFromRow(const Value& row) {
    if (!row.isTable()) return Value();
    // A wrong width is logged but does not stop the conversion; columns past the last known one
    // are not copied.
    if (row.size() != kRowColumns) {
        engine::logError(
            "ItemData row of item %s has %lld columns, not %d; missing ones read as "
            "absent",
            row[1].toText().c_str(), static_cast<long long>(row.size()), kRowColumns);
    }
    const Value record = Value::record(recordShape());
    size_t slot = 0;
    for (int column = 1; column <= kRowColumns; ++column) {
        if (column == kUncarriedColumn) continue;
        // The slot moves on only for carried columns, so from column 8 it lags by two: column 6
        // goes to slot 5, column 8 to slot 6 and column 31 to slot 29.
        record.setSlot(slot++, row[column]);
    }
    return record;
}

Value ItemTable::entry(int64_t bid) {
    const Value data = itemData();
    return data.isTable() ? data[bid] : Value();
}

Value ItemTable::get(int64_t bid) {
    const Value data = itemData();
    if (!data.isTable()) return Value();
    Value current = data[bid];
    if (current.isNil()) return Value();
    if (!current.isTable()) {
        engine::logError("ItemData entry of item %lld is a %s, not a row",
                         static_cast<long long>(bid), current.typeName());
        return Value();
    }
    // Nothing at position 1: a record converted earlier (or shipped named). Give it as it is.
    if (current[1].isNil()) return current;
    // A row that names another item is only logged. It is still converted and stored under the id
    // that was asked for.
    if (const auto rowBid = cellWholeNumber(current[1]); !rowBid || *rowBid != bid) {
        engine::logError("ItemData row under item %lld names item %s", static_cast<long long>(bid),
                         current[1].toText().c_str());
    }
    Value record = recordFromRow(current);
    data.set(bid, record);
    return record;
}

bool ItemTable::overwriteDesc(int64_t bid, const std::string& desc) {
    const Value record = get(bid);
    if (record.isNil()) {
        engine::logError("no item %lld to give a description", static_cast<long long>(bid));
        return false;
    }
    record.set("desc", Value(desc));
    return true;
}

std::optional<int64_t> ItemTable::lowestJewel(int64_t jewelType) {
    return cellWholeNumber(base::Config::get("ItemJewel")[jewelType]);
}

// A next_bid that is empty or no table means TopLevel. Otherwise the entry for the career is tried
// first, and position 1 only when that gives no whole number.
NextBid nextBidOf(const Value& record, int64_t career) {
    const Value& next = record["next_bid"];
    if (!next.isTable() || next.empty()) return {};
    const Value found = careerMapEntry(next, career);
    if (const auto bid = cellWholeNumber(found)) return {NextBid::Kind::Item, *bid};
    // A list (a map holding key 1 counts as one) falls back to its first element.
    if (next.size() > 0) {
        if (const auto bid = cellWholeNumber(next[1])) return {NextBid::Kind::Item, *bid};
    }
    return {NextBid::Kind::OtherCareer, 0};
}

bool hasUseCode(const Value& record, int64_t code) {
    const Value& codes = record["use_type"];
    bool found = false;
    codes.forEach([&](const engine::Key&, const Value& v) {
        // An empty optional equals no code, so a non-numeric entry cannot match. The walk has to
        // stop at a match, or the next entry would overwrite found.
        found = cellWholeNumber(v) == code;
        return !found;
    });
    return found;
}

std::optional<int64_t> itemGroupOf(const Value& record) {
    return cellWholeNumber(record["group"]);
}

bool inItemGroup(const Value& record, int64_t group) {
    // An item without a numeric group is in no group, not even group 0.
    return itemGroupOf(record) == group;
}

ClientEffect clientEffectOf(const Value& record) {
    ClientEffect effect;
    const std::string text = record["client_effect"].toText();
    if (text.empty()) return effect;
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t bar = text.find('|', start);
        // Without a further bar the length is npos, which takes the rest of the text. Empty parts
        // are kept: "a|3||7" gives kind "a" and the arguments "3", "" and "7".
        std::string field = text.substr(start, bar == std::string::npos ? bar : bar - start);
        if (first) {
            effect.kind = std::move(field);
            first = false;
        } else {
            effect.args.push_back(std::move(field));
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return effect;
}

}  // namespace config
