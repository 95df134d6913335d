#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"

namespace equip_testing {

// The bag store's test with the equipment feature: a role, item rows, worn and held items sent
// as the server sends them, the equipment events and the sounds played.
class EquipTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;

    // The role at `lev` with `coin` and `career`.
    void role(int64_t lev, int64_t coin = 0, int64_t career = 1);
    // An equipment row: level, type, quality 1, next items (JSON: [] or [a, b] or {"3": a}).
    static void equipRow(int64_t bid, int64_t lev, int64_t type = 101,
                         const std::string& next = "[]");
    // Sends a whole bag: JSON list of wire items.
    void bag(int64_t code, const std::string& itemsJson);
    common::GoodsVoPtr held(int64_t bag, int64_t id) const;
    // A record that lies in no bag.
    static common::GoodsVoPtr loose(int64_t bid, int64_t intensify = 0, int64_t heroBid = 0);

    // The design table replaced by this JSON.
    static void table(const char* name, const std::string& json);

    // Equipment events fired from now on, as "SHORT_NAME arg arg".
    std::vector<std::string> equipTrace() const;
    void clearTrace() { fired.clear(); }
    // Sound effect files played since the last call, by name.
    std::vector<std::string> sounds();
    // The forge window after a frame: its tab and selected item ("xiangqian 11"), "" while
    // it is closed.
    std::string forgeShown();
};

}  // namespace equip_testing
