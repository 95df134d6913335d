// The battle field on the screen widths the client lays out for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "game/battle/fighter_fixture.h"
#include "support/screen_width.h"

namespace {

// The own role at the back row's top corner and monsters on every other outer slot of both
// sides: the back row's bottom corner, the front row's top and the lifted centre.
const char* const kOuterSlots = R"([
  {"send": 20010, "fields": {"round": 1, "round_wave": 1, "wave_max": 1,
    "order_list": [{"id": 1}, {"id": 5}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "career": 2, "pos": 7,
       "group": 0, "hp_max": 1000, "hp": 1000, "is_auto": 1,
       "skills": [{"bid": 10101, "last_use": 0}]},
      {"id": 2, "rid": 30001, "srv_id": "mon", "name": "乙", "pos": 9, "group": 0,
       "hp_max": 100, "hp": 100},
      {"id": 3, "rid": 30001, "srv_id": "mon", "name": "丙", "pos": 10, "group": 0,
       "hp_max": 100, "hp": 100},
      {"id": 4, "rid": 30001, "srv_id": "mon", "name": "丁", "pos": 1, "group": 0,
       "hp_max": 100, "hp": 100},
      {"id": 5, "rid": 30001, "srv_id": "mon", "name": "戊", "pos": 7, "group": 1,
       "hp_max": 100, "hp": 100},
      {"id": 6, "rid": 30001, "srv_id": "mon", "name": "己", "pos": 9, "group": 1,
       "hp_max": 100, "hp": 100},
      {"id": 7, "rid": 30001, "srv_id": "mon", "name": "庚", "pos": 10, "group": 1,
       "hp_max": 100, "hp": 100},
      {"id": 8, "rid": 30001, "srv_id": "mon", "name": "辛", "pos": 1, "group": 1,
       "hp_max": 100, "hp": 100}]}}
])";

using FieldWidthTest = battle_testing::BattleScriptTest;

bool holdsText(const engine::Node& node, const std::string& text) {
    if (node.describe().find(text) != std::string::npos) return true;
    for (const auto& child : node.getChildren())
        if (holdsText(*child, text)) return true;
    return false;
}

engine::NodePtr named(const engine::NodePtr& node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren())
        if (auto found = named(child, name)) return found;
    return nullptr;
}

// On every width the field stands in the visible band: a finger on each fighter of both sides'
// outer slots, at the centre of its touch box, opens that fighter's buff tips.
TEST_F(FieldWidthTest, OnEveryWidthAFingerOnEachFighterOpensItsTips) {
    const std::string names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"};
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        play(kOuterSlots);
        run(0.2);
        for (int64_t id = 1; id <= 8; ++id) {
            SCOPED_TRACE(names[id - 1]);
            const auto fighter = battle.fighter(id);
            ASSERT_TRUE(fighter && fighter->touch_layer);
            if (!testing_support::fingerOnScreen(*fighter->touch_layer)) continue;
            const auto tips =
                named(engine::Director::getInstance().getRunningScene(), "buff_tips_bg");
            ASSERT_TRUE(tips) << "no tips opened";
            EXPECT_TRUE(holdsText(*tips, names[id - 1])) << "the tips are another fighter's";
            run(5.1);
        }
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        run(1.1);
    }
}

}  // namespace
