#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {
class Shape;
}

namespace config {

class RowField;

// The item table. ItemData holds one positional row of 31 columns per item id; the first read
// of an id through get() turns its row into a named record and stores the record in ItemData
// in place of the row, so every reader of that id shares one writable record. The named view
// `Item` of Config is get(): reading Config's table `Item` is an error that names it.
class ItemTable {
  public:
    static constexpr int kRowColumns = 31;

    // The item's shared record, converting its row on first read; nil for an id without a row,
    // and then nothing is stored.
    static engine::Value get(int64_t bid);
    // ItemData's entry as it stands (a row, a converted record, or nil): whether the item has a
    // row at all, without converting it.
    static engine::Value entry(int64_t bid);
    static bool hasRow(int64_t bid) { return !entry(bid).isNil(); }

    // The named record of a positional row, stored nowhere. Column 7 is not carried.
    static engine::Value recordFromRow(const engine::Value& row);
    // The field of a column (1-based); empty for column 7 and for columns outside the row.
    static std::string fieldOfColumn(int column);
    static const std::shared_ptr<const engine::Shape>& recordShape();

    // The event page that shows an item's tips with its own text: overwrites the shared
    // record's desc. False (logged) when the id has no row.
    static bool overwriteDesc(int64_t bid, const std::string& desc);

    // ItemJewel: the lowest jewel of a jewel type.
    static std::optional<int64_t> lowestJewel(int64_t jewelType);
};

// Fields of item records that readers ask of many items (an item cell, the kind tests): each is
// a slot read once the item layout is known (row_field.h).
namespace item_fields {
extern const RowField type;
extern const RowField quality;
extern const RowField item_res;
extern const RowField cli_ext;
extern const RowField grade;
}  // namespace item_fields

// A whole number in a design cell, written as a number or as decimal text ("10000" and 10000
// alike); nothing for empty text, fractions and anything else.
std::optional<int64_t> cellWholeNumber(const engine::Value& cell);

// What equipment becomes on level-up, for a wearer's career.
struct NextBid {
    enum class Kind { TopLevel, Item, OtherCareer };
    Kind kind = Kind::TopLevel;
    int64_t bid = 0;
};
NextBid nextBidOf(const engine::Value& record, int64_t career);

// Whether `code` is among the record's use_type codes.
bool hasUseCode(const engine::Value& record, int64_t code);

// The group as a number ("10000" and 10000 alike); nothing for an empty or non-numeric group.
std::optional<int64_t> itemGroupOf(const engine::Value& record);
bool inItemGroup(const engine::Value& record, int64_t group);

// client_effect split at its vertical bars: the kind, then its arguments as written.
struct ClientEffect {
    std::string kind;  // empty: the item has none
    std::vector<std::string> args;
};
ClientEffect clientEffectOf(const engine::Value& record);

}  // namespace config
