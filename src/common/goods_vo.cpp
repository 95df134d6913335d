/*
 * Keeps one item's data as numbers, lists and a table for other keys, and answers questions about
 * it from these and the config tables. Decoded messages come in through initAttrData and single
 * values through setGoodsAttr; both end in setByField, which stores the value and calls
 * dispatchUpdateAttrByKey if it changed. The ByCode setters take a shorter way: they edit a list's
 * entries in place and make no such call. The order of the field names ties together names, scalar
 * members and list numbers. The free functions at the end also read plain tables.
 */
#include "common/goods_vo.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "config/item_attr_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/core/shape.h"

namespace common {

using engine::Value;

namespace {

// Fields of the item element in wire order; the scalars come first.
constexpr std::array<std::string_view, 16> kFieldNames = {"id",
                                                          "bid",
                                                          "hero_bid",
                                                          "bind",
                                                          "intensify_lev",
                                                          "pos",
                                                          "quantity",
                                                          "ctime",
                                                          "expire_ts",
                                                          "durable",
                                                          "object",
                                                          "attrs_ext",
                                                          "attrs_ext_list",
                                                          "attrs_ext_one_list",
                                                          "jewel_list",
                                                          "str_ext_list"};
// Splits the names above: fields 0 to 10 are numbers, and a later field is list number field - 11,
// so "jewel_list" at 14 is list 3. A new scalar must go before "attrs_ext" and raise this count.
constexpr int kScalarCount = 11;

// Answers the key's position in kFieldNames, or -1, which setByField takes as the sign to keep the
// value in extra_.
int fieldOf(std::string_view key) {
    for (size_t i = 0; i < kFieldNames.size(); ++i) {
        if (kFieldNames[i] == key) return static_cast<int>(i);
    }
    return -1;
}

// The field of each slot of a record layout, worked out once for the layout the last record
// had: the items of a bag message all share one.
const std::vector<int>& fieldsOfLayout(const std::shared_ptr<const engine::Shape>& shape) {
    struct Memo {
        // Weak: a layout that went keeps its control block while named here, so no later
        // layout can look the same.
        std::weak_ptr<const engine::Shape> shape;
        std::vector<int> fields;
    };
    // The result refers to this one memo, so it holds only until a call with another layout
    // refills it. There is no lock, so calls must not overlap between threads.
    static Memo memo;
    static const std::vector<int> none;
    // Without a layout the list is empty, and initAttrData then looks names up through fieldOf.
    if (!shape) return none;
    // Neither owner coming before the other means both pointers share one control block, which is
    // the test for the same layout. An empty memo fails it for a real layout, so the first call
    // fills the list.
    if (memo.shape.owner_before(shape) || shape.owner_before(memo.shape) || memo.shape.expired()) {
        memo.shape = shape;
        memo.fields.clear();
        for (size_t i = 0; i < shape->size(); ++i)
            memo.fields.push_back(fieldOf(shape->name(i)));
    }
    return memo.fields;
}

// The codes have gaps (19, 44, 45, 48 and 64 are not here), so attrExtName searches by code and
// does not index by position.
constexpr std::pair<int64_t, std::string_view> kAttrExtNames[] = {
    {1, "power"},
    {2, "refine_quality"},
    {3, "refine_lev"},
    {4, "refine_exp"},
    {5, "xilian_skill"},
    {6, "skill_score"},
    {7, "lianshen_lev"},
    {8, "is_shop"},
    {9, "weapon_score"},
    {10, "silver_coin"},
    {11, "give_gift"},
    {12, "map_bid"},
    {13, "map_x"},
    {14, "map_y"},
    {15, "ride_power"},
    {16, "ride_grade"},
    {17, "mon_power"},
    {18, "mon_grade"},
    {20, "ride_lev"},
    {21, "ride_exp"},
    {22, "beast_lev"},
    {23, "beast_exp"},
    {24, "extract_rate"},
    {25, "intensify_fail"},
    {26, "extract_rate_cache"},
    {27, "xilian_skill_cache"},
    {28, "equip_star_jie"},
    {29, "equip_star_num"},
    {30, "marray_time"},
    {31, "hunjie_jie"},
    {32, "hunjie_star"},
    {33, "fashion_perfect"},
    {34, "fashion_fail_num"},
    {35, "fashion_jie"},
    {36, "fashion_count"},
    {37, "cur_red_effectId"},
    {38, "cur_red_prefixId"},
    {39, "cur_red_effectArgs"},
    {40, "cur_red_isActivate"},
    {41, "unsave_red_effectId"},
    {42, "unsave_red_prefixId"},
    {43, "unsave_red_effectArgs"},
    {46, "equip_breach_lev"},
    {47, "hero_artifact_lev"},
    {49, "halo_power"},
    {50, "halo_eqm_lev"},
    {51, "halo_eqm_exp"},
    {52, "artifact_breach_lev"},
    {53, "item_ex_type_chair_power"},
    {54, "item_ex_type_chair_eqm_lev"},
    {55, "item_ex_type_chair_eqm_exp"},
    {56, "fetter_power"},
    {57, "fetter_lev"},
    {58, "fetter_exp"},
    {59, "soulStar_lev"},
    {60, "item_ex_type_anima_power"},
    {61, "item_ex_type_anima_eqm_lev"},
    {62, "item_ex_type_anima_eqm_exp"},
    {63, "role_artifact_isActivate"},
    {65, "role_artifact_attr_per"},
    {66, "fateStoneStarLev"},
    {67, "fateStoneQuality"},
    {68, "fateStoneStrengthFail"},
    {69, "item_ex_footmark_power"},
    {70, "item_ex_footmark_eqm_lev"},
    {71, "item_ex_footmark_eqm_exp"},
};

// Here the position is the code: slot 0 is a filler because codes start at 1. A name added at the
// end also needs the upper bound in attrExtListName raised.
constexpr std::string_view kAttrExtListNames[] = {"",
                                                  "xilian_attr",
                                                  "weapon_attr",
                                                  "ride_attr",
                                                  "monster_attr",
                                                  "xilian_attr_cache",
                                                  "halo_attr",
                                                  "chair_attr",
                                                  "anima_attr",
                                                  "FateStoneMajorAttr",
                                                  "FateStoneAssistAttr",
                                                  "FateStoneStrengthMajor",
                                                  "FateStoneStrengthAssist",
                                                  "footmark_attr"};

// The first entry whose code field equals the code; nil when none.
const Value& findEntry(const Value& list, const char* codeField, int64_t code) {
    // Lists count from 1, so the last entry is at n itself.
    const int64_t n = list.size();
    for (int64_t i = 1; i <= n; ++i) {
        const Value& entry = list[i];
        // The isNumber test keeps an entry without a numeric code from matching a search for -1,
        // the fallback given to toInt. With duplicate codes the first entry wins.
        if (entry[codeField].toInt(-1) == code && entry[codeField].isNumber()) return entry;
    }
    return engine::nilValue();
}

// Changes the entry with this code or appends a new one. Setting attr code 8 to 1 on an empty list
// appends {attr_code: 8, attr_val: 1}; setting it to 0 afterwards changes that same entry.
void setEntry(const Value& list, const char* codeField, const char* valueField, int64_t code,
              Value value) {
    // A list that was set to nil stays nil: the write is dropped and no list is made for it.
    if (!list.isTable()) return;
    const Value& entry = findEntry(list, codeField, code);
    if (entry.isTable()) {
        // The entry refers to the table inside the list, so setting through it changes the
        // record's own list.
        entry.set(valueField, std::move(value));
        return;
    }
    Value added = Value::table();
    added.set(codeField, Value(code));
    added.set(valueField, std::move(value));
    list.append(std::move(added));
}

// One row serves three lookups: getEquipTypeName, getEquipFrom and getEquipFromBid each read one
// field of it.
struct EquipTypeRow {
    const char* name;
    const char* from;
    int64_t fromBid;
};

// The shared rows of the mount-style equipment types; name nullptr: the item type name.
const EquipTypeRow* equipTypeRow(int64_t type) {
    static constexpr EquipTypeRow kRide[] = {{"鞍具", "活动产出", 26600},
                                             {"缰绳", "活动产出", 26601},
                                             {"蹬具", "世界首领产出", 26602},
                                             {"铁蹄", "", 26603}};
    static constexpr EquipTypeRow kBeast[] = {{"兽甲", "活动产出", 26610},
                                              {"兽爪", "活动产出", 26611},
                                              {"兽盔", "", 26612},
                                              {"兽圈", "", 26613}};
    static constexpr EquipTypeRow kHalo[] = {{"秘纹", "活动产出", 26620},
                                             {"灵火", "活动产出", 26621},
                                             {"符印", "", 26622},
                                             {"精石", "", 26623}};
    static constexpr EquipTypeRow kChair[] = {{"仙滕", "活动产出", 26630},
                                              {"仙印", "活动产出", 26631},
                                              {"仙纹", "活动产出", 26632},
                                              {"仙垫", "活动产出", 26633}};
    static constexpr EquipTypeRow kAnima[] = {
        {"灵刃", "", 26641}, {"灵骨", "", 26642}, {"灵魄", "", 26643}, {"灵纹", "", 26644}};
    // These rows carry only a bid; their names come from the item attribute tables.
    static constexpr EquipTypeRow kFoot[] = {
        {nullptr, "", 26651}, {nullptr, "", 26652}, {nullptr, "", 26653}, {nullptr, "", 26654}};
    // Each range spans four types, matching its four rows, so the subtraction stays within the
    // array. Two ranges may share rows: 151 and 171 both give kRide[1].
    if (type >= 150 && type <= 153) return &kRide[type - 150];
    if (type >= 170 && type <= 173) return &kRide[type - 170];
    if (type >= 160 && type <= 163) return &kBeast[type - 160];
    if (type >= 180 && type <= 183) return &kBeast[type - 180];
    if (type >= 190 && type <= 193) return &kHalo[type - 190];
    if (type >= 210 && type <= 213) return &kChair[type - 210];
    if (type >= 215 && type <= 218) return &kAnima[type - 215];
    if (type >= 219 && type <= 222) return &kFoot[type - 219];
    return nullptr;
}

}  // namespace

// A code without a name gives an empty view.
std::string_view GoodsVo::attrExtName(int64_t code) {
    for (const auto& [c, name] : kAttrExtNames) {
        if (c == code) return name;
    }
    return {};
}

std::string_view GoodsVo::attrExtListName(int64_t code) {
    // Must run before the indexing below, as the code is used directly as the array position.
    if (code < 1 || code > 13) return {};
    return kAttrExtListNames[code];
}

// Tells two kinds of missing list apart. One never set becomes an empty table at its first read
// and is kept, so that entries the ByCode setters append land in the record. One set to nil has
// its bit in absent_ and goes on reading as nil.
const Value& GoodsVo::list(int index) const {
    Value& l = lists_[index];
    if (l.isNil() && !(absent_ & (1u << index))) l = Value::table();
    return l;
}

int64_t* GoodsVo::scalar(int field) {
    // Must keep the order of the first eleven names in kFieldNames. Swapping two members here
    // would store one field's value under the other's name without any error.
    static constexpr int64_t GoodsVo::*kScalars[kScalarCount] = {
        &GoodsVo::id,       &GoodsVo::bid,           &GoodsVo::hero_bid,
        &GoodsVo::bind,     &GoodsVo::intensify_lev, &GoodsVo::pos,
        &GoodsVo::quantity, &GoodsVo::ctime,         &GoodsVo::expire_ts,
        &GoodsVo::durable,  &GoodsVo::object};
    // List fields and -1 give null, so a caller checks the range first or handles null.
    return field >= 0 && field < kScalarCount ? &(this->*kScalars[field]) : nullptr;
}

const int64_t* GoodsVo::scalar(int field) const {
    // Casting const away only reuses the table above; the result is const again, so nothing can be
    // written through it.
    return const_cast<GoodsVo*>(this)->scalar(field);
}

// Stores a known field and answers whether it changed, which decides whether setByField
// dispatches. A value of the wrong type is logged, leaves the field as it was and counts as no
// change. The field must not be negative.
bool GoodsVo::setField(int field, std::string_view key, const Value& value) {
    if (field < kScalarCount) {
        int64_t* slot = scalar(field);
        // Nil passes this check and is stored as what toInt() makes of it.
        if (!value.isNil() && !value.isNumber()) {
            engine::logError("GoodsVo: %.*s takes a number, not %s", static_cast<int>(key.size()),
                             key.data(), value.typeName());
            return false;
        }
        const int64_t v = value.toInt();
        if (*slot == v) return false;
        *slot = v;
        return true;
    }
    const int index = field - kScalarCount;
    if (!value.isNil() && !value.isTable()) {
        engine::logError("GoodsVo: %.*s takes a list, not %s", static_cast<int>(key.size()),
                         key.data(), value.typeName());
        return false;
    }
    // Each list has its own bit in absent_: list 3 uses 1 << 3 = 8.
    const uint8_t bit = static_cast<uint8_t>(1u << index);
    // The first nil counts as a change even if the list was never filled, because it turns the
    // reading from an empty table into nil. A second nil changes nothing.
    if (value.isNil()) {
        if (absent_ & bit) return false;
        absent_ |= bit;
        lists_[index] = Value();
        return true;
    }
    if (!(absent_ & bit) && lists_[index] == value) return false;
    // Clears only this list's bit; otherwise the record would still count the list as absent after
    // it has been filled.
    absent_ &= static_cast<uint8_t>(~bit);
    lists_[index] = value;
    return true;
}

GoodsVoPtr GoodsVo::clone() const {
    auto copy = New();
    copy->assignFrom(*this);
    return copy;
}

// Writes the members directly, so no dispatchUpdateAttrByKey call is made for the fields that
// change.
void GoodsVo::assignFrom(const GoodsVo& other) {
    if (&other == this) return;
    id = other.id;
    bid = other.bid;
    hero_bid = other.hero_bid;
    bind = other.bind;
    intensify_lev = other.intensify_lev;
    pos = other.pos;
    quantity = other.quantity;
    ctime = other.ctime;
    expire_ts = other.expire_ts;
    durable = other.durable;
    object = other.object;
    // Deep copies keep the records apart: the ByCode setters edit entries in place, and with
    // shared tables an edit to one record would show in the other.
    for (int i = 0; i < kListCount; ++i)
        lists_[i] = other.lists_[i].deepCopy();
    // Goes with the lists, as it alone tells a list set to nil from one not yet made.
    absent_ = other.absent_;
    extra_ = other.extra_.deepCopy();
}

// Merges the element into the record in two passes: first the slots of its layout, then the keys
// outside the layout. Fields the element does not name keep their present values.
void GoodsVo::initAttrData(const Value& element) {
    if (!element.isTable()) return;
    // Decoded elements are records whose slots come in the element's wire order: a slot
    // named as the field of its position needs no search by name.
    const auto& shape = element.shape();
    const std::span<const Value> slots = element.slots();
    const std::vector<int>& fields = fieldsOfLayout(shape);
    size_t filled = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        // A nil slot is skipped, not stored, so it does not clear what the record holds.
        if (slots[i].isNil()) continue;
        ++filled;
        const std::string& name = shape->name(i);
        setByField(i < fields.size() ? fields[i] : fieldOf(name), name, slots[i]);
    }
    // If the slots account for all the entries, the walk by key can be left out. With 14 filled
    // slots and a count of 14 the work is done; a count of 15 means one key lies outside the
    // layout.
    if (filled == element.count()) return;
    element.forEach([&](const engine::Key& k, const Value& v) {
        // Keys of the layout were handled in the first pass; a null shape has none, so then each
        // key goes on.
        if (shape && k.isText() && shape->indexOf(k.asText()) >= 0) return;
        // A key that is not text is stored under its text form, since fields and extra_ are
        // addressed by string here.
        const std::string key = k.isText() ? k.asText() : k.toString();
        setByField(fieldOf(key), key, v);
    });
}

void GoodsVo::setGoodsAttr(std::string_view key, const Value& value) {
    setByField(fieldOf(key), key, value);
}

// The one route by which named values enter the record. Known fields go to setField and unknown
// keys to extra_; in both cases an unchanged value makes no dispatch.
void GoodsVo::setByField(int field, std::string_view key, const Value& value) {
    if (field >= 0) {
        if (setField(field, key, value)) dispatchUpdateAttrByKey(key, value);
        return;
    }
    if (extra_.isNil()) {
        // With no table yet, a nil for an unknown key is already the state, so no table is made
        // for it.
        if (value.isNil()) return;
        extra_ = Value::table();
    }
    if (extra_[key] == value) return;
    extra_.set(key, value);
    dispatchUpdateAttrByKey(key, value);
}

// A list field that was never set answers an empty table, not nil; one that was set to nil answers
// nil.
Value GoodsVo::getGoodsAttr(std::string_view key) const {
    const int field = fieldOf(key);
    if (field >= 0 && field < kScalarCount) return Value(*scalar(field));
    if (field >= 0) return list(field - kScalarCount);
    return extra_[key];
}

// Does nothing here. setByField calls it after storing, so the record already holds the new value
// at that point.
void GoodsVo::dispatchUpdateAttrByKey(std::string_view, const Value&) {}

int64_t GoodsVo::getAttrExtByCode(int64_t code) const {
    // An unknown code ends as toInt() on nil, so the caller gets a number with no sign that the
    // entry was missing.
    return findEntry(list(kAttrsExt), "attr_code", code)["attr_val"].toInt();
}

void GoodsVo::setAttrExtByCode(int64_t code, int64_t value) {
    // Edits the list entry directly, without passing through setByField, so
    // dispatchUpdateAttrByKey is not called.
    setEntry(list(kAttrsExt), "attr_code", "attr_val", code, Value(value));
}

std::string GoodsVo::getStringExtByCode(int64_t code) const {
    return findEntry(list(kStrExt), "id", code)["attr_str"].toText();
}

void GoodsVo::setStringExtByCode(int64_t code, const std::string& text) {
    setEntry(list(kStrExt), "id", "attr_str", code, Value(text));
}

Value GoodsVo::getAttrExtListByCode(int64_t code) const {
    const Value& found = findEntry(list(kAttrsExtList), "id", code)["attr"];
    // The fallback is a fresh table that does not belong to the record. Entries added to it are
    // lost unless they are handed to setAttrExtListByCode.
    return found.isTable() ? found : Value::table();
}

void GoodsVo::setAttrExtListByCode(int64_t code, const Value& l) {
    // The copy keeps later changes to the caller's table out of the record.
    setEntry(list(kAttrsExtList), "id", "attr", code, l.deepCopy());
}

Value GoodsVo::getAttrsExtOneListByCode(int64_t code) const {
    const Value& found = findEntry(list(kAttrsExtOneList), "id", code)["attr_one_list"];
    return found.isTable() ? found : Value::table();
}

void GoodsVo::setAttrsExtOneListByCode(int64_t code, const Value& l) {
    setEntry(list(kAttrsExtOneList), "id", "attr_one_list", code, l.deepCopy());
}

// Answers the first jewel whose pos equals p, or nil when no entry matches.
Value GoodsVo::getJewelbyPos(int64_t p) const {
    const Value& jewels = list(kJewels);
    const int64_t n = jewels.size();
    for (int64_t i = 1; i <= n; ++i) {
        const Value& entry = jewels[i];
        // An entry without a numeric pos must not match, whatever number toInt() would make of it.
        if (entry["pos"].isNumber() && entry["pos"].toInt() == p) return entry;
    }
    return Value();
}

// Adds up the attributes of the jewels' config rows by key. If two rows give 10 and 15 under the
// same key, the result holds 25 there. The same jewel bid listed twice counts twice.
Value GoodsVo::getJewelsAttrs() const {
    Value sums = Value::table();
    const Value& jewels = list(kJewels);
    const int64_t n = jewels.size();
    for (int64_t i = 1; i <= n; ++i) {
        const Value row = config::ItemTable::get(jewels[i]["bid"].toInt());
        row["attr"].forEach([&](const engine::Key& k, const Value& v) {
            // Cells that are not numbers are left out of the sums.
            if (!v.isNumber()) return;
            const Value& had = sums[k];
            // Integer addition needs both sides to be ints. A key's first value meets a nil sum
            // and therefore takes the toNumber() branch.
            if (had.isInt() && v.isInt()) {
                sums.set(k, Value(had.toInt() + v.toInt()));
            } else {
                sums.set(k, Value(had.toNumber() + v.toNumber()));
            }
        });
    }
    return sums;
}

// Gives -1 for a record without a bid, for a bid without a row and as the fallback for the type
// cell, so callers can compare types without a separate check.
int64_t GoodsVo::getType() const {
    if (bid == 0) return -1;
    const Value row = config::ItemTable::get(bid);
    return row.isNil() ? -1 : row["type"].toInt(-1);
}

int64_t GoodsVo::getQuality() const {
    if (bid == 0) return 1;
    // The fallback is 1, the same answer as for an unset bid, so callers need not handle a missing
    // quality.
    return config::cellWholeNumber(config::ItemTable::get(bid)["quality"]).value_or(1);
}

bool GoodsVo::isCanSale() const {
    // All four conditions must hold. An item without a config row has type -1 and so passes the
    // type test; the other three still apply to it. The config lookup comes last and is skipped
    // once an earlier test fails.
    return !isBind() && !isShopGoods() && getAttrExtByCode(AttrExt::give_gift) != 1 &&
           getType() != 6;
}

// The shared rows win over the config name. Type 151 gives its row's name, while 219 has a row
// without one and falls through to typeName, with empty text as the last resort.
std::string GoodsVo::getEquipTypeName(int64_t type) {
    const EquipTypeRow* row = equipTypeRow(type);
    if (row && row->name) return row->name;
    return config::ItemAttrTables::typeName(type).value_or("");
}

std::string GoodsVo::getEquipFrom(int64_t type) {
    const EquipTypeRow* row = equipTypeRow(type);
    // Empty text has two meanings: the type has no row, or its row names no origin.
    return row ? row->from : "";
}

int64_t GoodsVo::getEquipFromBid(int64_t type) {
    const EquipTypeRow* row = equipTypeRow(type);
    // Type 172 uses kRide[2] and gives 26602; a type without a row gives 0.
    return row ? row->fromBid : 0;
}

// Lets callers treat a record and a plain table alike: the record's member is read if the value
// wraps one, else the "bid" key.
int64_t itemBidOf(const Value& value) {
    if (const GoodsVo* vo = GoodsVo::of(value)) return vo->bid;
    return value["bid"].toInt();
}

int64_t itemQuantityOf(const Value& value) {
    if (const GoodsVo* vo = GoodsVo::of(value)) return vo->quantity;
    return value["quantity"].toInt();
}

Value plainItem(int64_t bid, std::optional<int64_t> quantity) {
    const Value item = Value::table();
    item.set("bid", Value(bid));
    // The key is left out when no quantity is given, so a reader can tell an unstated quantity
    // from a stated 0.
    if (quantity) item.set("quantity", Value(*quantity));
    return item;
}

}  // namespace common
