#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/equipforge/equipforge_ctrl.h"

namespace forge_testing {

using Ext = common::GoodsVo::AttrExt;
using ExtPairs = std::initializer_list<std::pair<int64_t, int64_t>>;

// The booted game with the forge, the bag store and a role, item rows and tables the tests
// write, and the forge, equipment and bag events traced as the bag tests trace them.
class ForgeTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;

    static game::EquipForgeCtrl& forge() { return game::EquipForgeCtrl::getInstance(); }

    // A design table from JSON: objects keyed by decimal text take integer keys, arrays fill
    // the array part from 1.
    static engine::Value json(const std::string& text);
    static void table(const char* name, const std::string& text) { replaceTable(name, json(text)); }
    // An Item row from JSON fields ({"type": 100, "lev": 80, "attr": {"atk_p": 100}}).
    static void item(int64_t bid, const std::string& fields);

    // A record of `bid` with these extension values and strengthen level.
    static common::GoodsVoPtr vo(int64_t bid, ExtPairs ext = {}, int64_t intensify = 0);
    // The record with these jewels inlaid, in socket order.
    static common::GoodsVoPtr withJewels(common::GoodsVoPtr item,
                                         std::initializer_list<int64_t> bids);
    // Puts a record on the role (ROLE_EQUIP) or on partner `hero` (HERO_EQUIP); the held one.
    common::GoodsVoPtr wear(const common::GoodsVoPtr& record, int64_t hero = 0);
    // `count` items of `bid` in the main bag.
    void stock(int64_t bid, int64_t count);
    // The own role at this level with these assets.
    void role(int64_t lev, int64_t coin = 0, int64_t coupon = 0, int64_t career = 1,
              int64_t sex = 1);

    // The CHECK_EQUIP_UPDAT flags fired so far, as "<kind> <id> <flag>".
    std::vector<std::string> itemFlags() const;

  private:
    int64_t nextId_ = 9000;
};

}  // namespace forge_testing
