/*
 * Builds the shared ground for the seat tests on top of the bag fixture: item rows, a level 80
 * role, recorded events and small growth tables. A test picks a feature, loads the small tables
 * for it, then plays an info record or puts items straight into the bag data before it opens a
 * page. The tables go in by replacement, so a derived fixture can swap one of them again after
 * smallTables. Links recorded here append to linkCalls, which tests read back as plain text.
 */
#include "game/chair/chair_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/role/role_ctrl.h"

namespace chair_testing {

using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;

void StageTest::SetUp() {
    BagTest::SetUp();
    // The material the shipped stage tables ask for.
    giveItemRows({26699});
    for (const game::StageFeature* f : {&game::chairFeature(), &game::animaFeature()})
        recordEvents({f->events.HALO_UPDATE.c_str(), f->events.HALO_SURFACE.c_str(),
                      f->events.ADD_STAR_RESULT.c_str()});
    // Both controllers are brought up before the role is made and before a test plays its first
    // record; the returned references are not needed.
    ctrl();
    game::AnimaEquipCtrl::getInstance();
    itemRow(26701, {{"name", Value("仙座进阶丹")}});
    itemRow(2, {{"name", Value("铜币")}});
    makeRole(
        {{"lev", Value(80)}, {"coin", Value(100000)}, {"gold", Value(500)}, {"sex", Value(1)}});
}

// The expected numbers in the page tests are worked out from these rows. Stage 2 to stage 3, for
// example, gains 200 - 150 = 50 hp_max and costs three of item 26701. A next_stage of 0 ends the
// ladder.
void StageTest::smallTables(const game::StageFeature& f) {
    const auto& t = config::growthTablesOf(f.tables);
    replaceTable(t.stages, battle_testing::json(R"([
      {"stage": 1, "next_stage": 2, "name": "一", "res": "X1", "max_luck": 30, "lucky_clear": 0,
       "need_coin": 1000, "need_items": [[26701, 2]], "max_grow": 0, "skill_id": 0,
       "attr": {"hp_max": 100, "atk_s": 10}},
      {"stage": 2, "next_stage": 3, "name": "二", "res": "X2", "max_luck": 90, "lucky_clear": 0,
       "need_coin": 1000, "need_items": [[26701, 3]], "max_grow": 0, "skill_id": 0,
       "attr": {"hp_max": 150, "atk_s": 20}},
      {"stage": 3, "next_stage": 4, "name": "三", "res": "X3", "max_luck": 0, "lucky_clear": 1,
       "need_coin": 1000, "need_items": [[26701, 4]], "max_grow": 7, "skill_id": 60801,
       "attr": {"hp_max": 200, "atk_s": 25, "crit": 3}},
      {"stage": 4, "next_stage": 0, "name": "四", "res": "X4", "max_luck": 240, "lucky_clear": 1,
       "need_coin": 1000, "need_items": [[26701, 45]], "max_grow": 12, "skill_id": 60811,
       "attr": {"hp_max": 300, "atk_s": 40, "crit": 5}}])"));
    replaceTable(t.surfaces, battle_testing::json(R"({
      "101": {"surface_name": "甲", "animate": "S101", "seq": 2, "sex": 2, "item_bid": [30001],
              "attr": {"hp_max": 5}},
      "102": {"surface_name": "乙", "animate": "S102", "seq": 1, "sex": 0,
              "item_bid": [30002, 30003], "attr": {"atk_p": 7}},
      "103": {"surface_name": "丙", "animate": "S103", "seq": 3, "sex": 1, "item_bid": [30004],
              "attr": {"dodge": 2}}})"));
    replaceTable(t.stars, battle_testing::json(R"({
      "101": {"0": {"attr": {}}, "1": {"attr": {"hp_max": 1}}, "2": {"attr": {"hp_max": 2}}}})"));
}

void StageTest::record(const game::StageFeature& f, const std::string& fieldsJson) {
    play(R"([{"send": )" + std::to_string(f.base) + R"(, "fields": )" + fieldsJson + "}]");
}

void StageTest::stock(int64_t bid, int64_t count) {
    // Ids count up from 7001, so two calls for the same bid make two separate entries.
    Value entry = Value::table();
    entry.set("id", Value(++nextId_));
    entry.set("bid", Value(bid));
    entry.set("quantity", Value(count));
    Value add = Value::table();
    add.set("bag_code", Value(Bag::BACKPACK));
    add.set("items", Value::array({entry}));
    data().addItemInBagCode(add);
}

void StageTest::shows(const game::StageFeature& f, bool on) {
    // The whole animate_res value is replaced, so switching off leaves an empty table, without the
    // kinds set before.
    Value map = Value::table();
    if (on) map.set(f.appearanceKind, Value(1));
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("animate_res", map);
}

void StageTest::recordLink(const std::string& name, Value result) {
    // The closure keeps this fixture's address, so the link must not be called after the test
    // ends.
    base::FeatureLinks::fill(name, [this, name, result](const std::vector<Value>& args) {
        std::string line = name;
        for (const Value& a : args)
            line += " " + (a.isBool() ? std::string(a.toBool() ? "true" : "false") : a.toText());
        linkCalls.push_back(line);
        return result;
    });
}

}  // namespace chair_testing
