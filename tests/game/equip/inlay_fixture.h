#pragma once

#include <cstdint>
#include <string>

#include "common/goods_vo.h"
#include "game/equip/compose_fixture.h"

namespace equip_testing {

// The eight base jewels of the bag (37521 ... 37701, types 101 ... 108, level 1, 10 atk_s
// apart), two higher jewels of the first kind (37522 level 2, 37523 level 3: each made from
// 37521, 2 and 3 of them), worn items of levels 20 (id 20), 55 (id 55) and 75 (id 75), and a
// role of career 2 with 1000 gold and coin.
class JewelTest : public EquipViewsTest {
  protected:
    void SetUp() override;
    // Wears an item of bag ROLE_EQUIP: jewels as a JSON list of {bid, pos}.
    void wear(int64_t id, int64_t bid, const std::string& jewels = "[]", int64_t bag = 2);
    // Holds jewels in the backpack: {bid, count}, ids from 1000.
    void hold(std::initializer_list<std::pair<int64_t, int64_t>> jewels);
    static common::GoodsVoPtr worn(int64_t id, int64_t bag = 2);
    // Lets delayed selections and page scrolls finish.
    void settle() { play(R"([{"wait": 0.5}])"); }
};

}  // namespace equip_testing
