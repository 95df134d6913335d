/*
 * Sets up small design tables for fate stone tests and feeds stones to the game as server messages
 * written in JSON. SetUp fills the tables through json(), and derived fixtures add their own
 * before they log in. stone() builds the text of one stone; stoneBag() and worn() wrap such texts
 * in a message and play it. traceEvents() then records the events that follow, and take() hands
 * them over. TearDown unbinds those handlers before the base fixture closes down.
 */
#include "fate_stone_fixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/item_table.h"

#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/fatestone/fate_stone_const.h"

namespace fatestone_testing {

using engine::Value;

namespace {

// Converts recursively, so nested tables follow the same key rule at each depth. JSON null falls
// through to the last line and becomes an empty Value.
Value fromJson(const nlohmann::json& j) {
    if (j.is_object()) {
        Value t = Value::table();
        for (const auto& [k, v] : j.items()) {
            // Design tables are looked up by number while JSON keys are text, so a key made of
            // digits alone is stored as an integer: "7001" becomes 7001. A key such as "-1" or
            // "part_id" stays a string.
            if (!k.empty() && k.find_first_not_of("0123456789") == std::string::npos)
                t.set(static_cast<int64_t>(std::stoll(k)), fromJson(v));
            else
                t.set(k, fromJson(v));
        }
        return t;
    }
    if (j.is_array()) {
        Value t = Value::table();
        for (const auto& v : j)
            t.append(fromJson(v));
        return t;
    }
    if (j.is_boolean()) return Value(j.get<bool>());
    // Must come before is_number(), which is also true for integers and would turn ids into
    // doubles.
    if (j.is_number_integer()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    return Value();
}

std::string n(int64_t v) {
    return std::to_string(v);
}

}  // namespace

// Malformed text throws from parse(), so a typo in a test's table fails that test at once.
Value json(const std::string& text) {
    return fromJson(nlohmann::json::parse(text));
}

void FateStoneTest::SetUp() {
    ActivityTest::SetUp();
    replaceTable("DestinyStatic", json(R"({"part_type": 6, "intensify_lev_max": 15,
        "quality_type": 6, "star_type": 5, "role_lev": 103, "gift_during_time": 259200})"));
    replaceTable("DestinyItem", json(R"({
      "7001": {"item_bid": 7001, "part_id": 1, "group_id": 1001, "group_name": "伤害",
               "activate_num": 2, "res": "suit1001"},
      "7002": {"item_bid": 7002, "part_id": 2, "group_id": 1001, "group_name": "伤害",
               "activate_num": 2, "res": "suit1001"},
      "7003": {"item_bid": 7003, "part_id": 3, "group_id": 1002, "group_name": "噬血",
               "activate_num": 4, "res": "suit1002"},
      "7011": {"item_bid": 7011, "part_id": 1, "group_id": 1002, "group_name": "噬血",
               "activate_num": 4, "res": "suit1002"},
      "7009": {"item_bid": 7009, "part_id": 0, "group_id": 0, "activate_num": 0, "res": ""}})"));
    replaceTable("DestinyRes", json(R"([
      {"part_id": 1, "intensify_lev": 0, "res": "stone1_0"},
      {"part_id": 1, "intensify_lev": 9, "res": "stone1_9"},
      {"part_id": 2, "intensify_lev": 0, "res": "stone2_0"}])"));
    replaceTable("DestinyName", json(R"([{"lev": 1, "name": "初"}, {"lev": 6, "name": "精"},
                                          {"lev": 15, "name": "极"}])"));
    // Both levels have digit keys, so both become integers: the list [100, 900] is reached by 1,
    // then 3.
    replaceTable("DestinyCost", json(R"({"1": {"3": [100, 900]}, "10": {"5": [2500, 300]}})"));
    replaceTable("DestinyUnsetCost", json(R"({"3": {"0": 0, "4": 40}, "5": {"9": 90}})"));
    replaceTable("DestinyAttr", json(R"([
      {"part_id": 1, "attr": ["atk_s"], "intensify_star3": 25, "intensify_star5": 40},
      {"part_id": 2, "attr": ["hp_max_per"], "intensify_star3": 7}])"));
    // Fills the full column count with zeros first, so that reading a column the tests don't care
    // about finds a number. Columns 1 and 2 are then overwritten with the id and the name.
    const auto row = [](int64_t bid, const char* name) {
        Value r = Value::table();
        for (int i = 0; i < config::ItemTable::kRowColumns; ++i)
            r.append(Value(0));
        r.set(1, Value(bid));
        r.set(2, Value(name));
        return r;
    };
    Value items = Value::table();
    items.set(7001, row(7001, "甲石"));
    items.set(7002, row(7002, "乙石"));
    items.set(7003, row(7003, "丙石"));
    items.set(7011, row(7011, "丁石"));
    items.set(7009, row(7009, "戊石"));  // fits no slot, an item still
    replaceTable("ItemData", items);
}

// The handlers capture this fixture and GlobalEvent is a singleton, so a handler left bound could
// write into a destroyed fixture's trace.
void FateStoneTest::TearDown() {
    for (const auto h : handles)
        services::GlobalEvent::getInstance().UnBind(h);
    handles.clear();
    ActivityTest::TearDown();
}

// Returns text, not a Value, so that callers can join several stones with commas. Star and quality
// travel as extended attributes 66 and 67: stone(1, 7001, 0, 0, 0, 5, 4) carries 5 under code 66
// and 4 under code 67.
std::string FateStoneTest::stone(int64_t id, int64_t bid, int64_t heroBid, int64_t pos, int64_t lev,
                                 int64_t star, int64_t quality) {
    return R"({"id": )" + n(id) + R"(, "bid": )" + n(bid) + R"(, "hero_bid": )" + n(heroBid) +
           R"(, "pos": )" + n(pos) + R"(, "quantity": 1, "intensify_lev": )" + n(lev) +
           R"(, "attrs_ext": [{"attr_code": 66, "attr_val": )" + n(star) +
           R"(}, {"attr_code": 67, "attr_val": )" + n(quality) + "}]}";
}

// Takes comma-joined stone() texts without the surrounding brackets, which are added here.
void FateStoneTest::stoneBag(const std::string& stones) {
    play(R"([{"send": 10502, "fields": {"bag_code": 12, "items": [)" + stones + "]}}]");
}

void FateStoneTest::worn(const std::string& roleStones, const std::string& partnerStones) {
    play(R"([{"send": 21430, "fields": {"role_eqm": [)" + roleStones + R"(], "partner_eqm": [)" +
         partnerStones + "]}}]");
}

void FateStoneTest::traceEvents() {
    using namespace game;
    // Sorts the keys so that a traced line does not depend on the order in which the map is
    // walked.
    const auto ids = [](const Value& map) {
        std::string out;
        std::vector<int64_t> keys;
        map.forEach([&](const engine::Key& k, const Value&) { keys.push_back(k.asInt()); });
        std::sort(keys.begin(), keys.end());
        for (const int64_t k : keys)
            out += " " + std::to_string(k);
        return out;
    };
    for (const char* event : {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS,
                              BackPackEvent::GET_ALL_DATA, FateStoneConst::UPDATE_FATESTONE_DATA}) {
        handles.push_back(services::GlobalEvent::getInstance().Bind(
            event, [this, event, ids](const services::EventArgs& a) {
                // Keeps what follows the first dot of the event name. Without a dot, find() gives
                // npos, npos + 1 wraps to 0 and the whole name is kept.
                std::string line = std::string(event).substr(std::string(event).find('.') + 1);
                if (!a.empty()) line += " " + a[0].toText();
                if (a.size() > 1) line += ids(a[1]);
                trace.push_back(line);
            }));
    }
    for (const char* event :
         {FateStoneConst::PUTON_FATESTONE_EVT, FateStoneConst::PUTOFF_FATESTONE_EVT,
          FateStoneConst::RESOLVE_FATESTONE_SUCC, FateStoneConst::STRENGTH_FATESTONE_SUCC}) {
        // These events carry plain values, so each argument is written out as text, unlike the bag
        // events above, whose second argument is a map reduced to its ids.
        handles.push_back(services::GlobalEvent::getInstance().Bind(
            event, [this, event](const services::EventArgs& a) {
                std::string line = std::string(event).substr(std::string(event).find('.') + 1);
                for (const Value& v : a)
                    line += " " + v.toText();
                trace.push_back(line);
            }));
    }
}

// The swap leaves the trace empty, so the next call returns just the lines recorded since this
// one.
std::vector<std::string> FateStoneTest::take() {
    std::vector<std::string> out;
    out.swap(trace);
    return out;
}

// A bag code without a list yields an empty result, not a failure.
std::vector<int64_t> FateStoneTest::wornIds(int64_t bag) {
    std::vector<int64_t> out;
    if (const auto* items = data().getBagListByCode(bag))
        for (const auto& [id, vo] : *items)
            out.push_back(id);
    return out;
}

std::vector<int64_t> FateStoneTest::stoneBagIds() {
    std::vector<int64_t> out;
    auto& bag = game::BackPackCtrl::getInstance();
    if (!bag.hasData()) return out;
    for (const auto& [id, vo] :
         bag.getData().getBagItemList(game::BackPackConst::Bag_Code::FATESTONE_PACK))
        out.push_back(id);
    return out;
}

}  // namespace fatestone_testing
