/*
 * Builds the jewel config and the role for the inlay tests, and changes bag contents by playing
 * server messages, so records reach the backpack data through the same message handling the
 * screens depend on. SetUp lays down the rows first; wear and hold then send items that refer to
 * them, and worn reads the stored record back.
 */
#include "game/equip/inlay_fixture.h"

#include <nlohmann/json.hpp>

#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equip/equip_constants.h"

namespace equip_testing {

using engine::Value;

void JewelTest::SetUp() {
    EquipViewsTest::SetUp();
    int64_t kind = 0;
    // The position in JEWEL_LIST sets both type and attack: the first jewel gets type 101 and
    // atk_s 10, the second 102 and 20. Reordering the list changes the numbers tests expect.
    for (const int64_t bid : game::JEWEL_LIST) {
        ++kind;
        itemRow(bid, {{"type", Value(100 + kind)},
                      {"lev", Value(1)},
                      {"quality", Value(2)},
                      {"attr", parse("{\"atk_s\": " + std::to_string(10 * kind) + "}")}});
    }
    itemRow(37522, {{"type", Value(101)}, {"lev", Value(2)}, {"attr", parse(R"({"atk_s": 25})")}});
    itemRow(37523, {{"type", Value(101)}, {"lev", Value(3)}, {"attr", parse(R"({"atk_s": 45})")}});
    setRow("ItemRoleFuse", 37522,
           parse(R"([{"fuse": [[37521, 2]], "lev": 2, "sort_type": 10, "coin": 0}])"));
    setRow("ItemRoleFuse", 37523,
           parse(R"([{"fuse": [[37521, 3]], "lev": 3, "sort_type": 10, "coin": 0}])"));
    for (const auto& [bid, lev] : {std::pair{10020, 20}, {10055, 55}, {10075, 75}})
        itemRow(bid, {{"type", Value(1)}, {"lev", Value(lev)}, {"quality", Value(4)}});
    makeRole({{"career", Value(2)}, {"gold", Value(1000)}, {"coin", Value(1000)}});
}

void JewelTest::wear(int64_t id, int64_t bid, const std::string& jewels, int64_t bag) {
    const nlohmann::json item = {{"id", id},
                                 {"bid", bid},
                                 {"pos", 1},
                                 {"quantity", 1},
                                 {"jewel_list", nlohmann::json::parse(jewels)}};
    const nlohmann::json script = nlohmann::json::array(
        {{{"send", 10500}, {"fields", {{"bag_code", bag}, {"items", {item}}}}}});
    play(script.dump());
}

void JewelTest::hold(std::initializer_list<std::pair<int64_t, int64_t>> jewels) {
    nlohmann::json items = nlohmann::json::array();
    int64_t id = 1000;
    // Braced lists are evaluated left to right, so id++ runs before pos is computed: the first
    // jewel gets id 1000 and pos 1. Swapping the two fields would start pos at 0.
    for (const auto& [bid, count] : jewels)
        items.push_back({{"id", id++}, {"bid", bid}, {"pos", id - 1000}, {"quantity", count}});
    const nlohmann::json script =
        nlohmann::json::array({{{"send", 10502}, {"fields", {{"bag_code", 1}, {"items", items}}}}});
    play(script.dump());
}

common::GoodsVoPtr JewelTest::worn(int64_t id, int64_t bag) {
    return game::BackPackCtrl::getInstance().getData().getBagItemById(bag, id);
}

}  // namespace equip_testing
