// The rows checks of the item, equipment, growth and game-wide tables: the shipped modules pass,
// and a patched file without a row or a field that its readers rely on is reported with where.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "engine/core/value.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

// (module, a table of it) for each module whose rows are checked.
const std::pair<const char*, const char*> kItemGrowthModules[] = {
    {"config_battle", "PlayOrderData"},
    {"config_auto_skill", "AutoSkill"},
    {"config_buff_data", "BuffData"},
    {"config_color_code", "Color4"},
    {"config_color", "ColorGame"},
    {"config_game_data", "ChangeRate"},
    {"config_fight", "Icon"},
    {"config_multiparticle_param", "MultiparticleDefault"},
    {"config_demon", "Demon"},
    {"config_item", "ItemJewel"},
    {"config_item_fuse", "ItemRoleFuse"},
    {"config_item_gift", "ItemNewGift"},
    {"config_item_misc", "EqmMiscConstant"},
    {"config_item_misc_attr", "ItemMiscAttrLev"},
    {"config_storage_data", "StorageConstant"},
    {"config_partner_blood", "BloodConst"},
    {"config_intensify", "IntensifyConst"},
    {"config_intensify2", "IntensifyOpen2"},
    {"config_attr", "AttrPower"},
    {"config_hero_attr", "HeroLevUp"},
    {"config_hero_base", "HeroBase"},
    {"config_hero_misc", "HeroUpColor"},
    {"config_hero_morale", "HeroMorale"},
    {"config_head_surface", "HeadSurface"},
    {"config_formation", "FormationType"},
    {"config_eqm_ancient", "EqmAncientConstant"},
    {"config_eqm_starup_data", "EqmStarUpMax"},
    {"config_skill_xiulian", "SkillXiulianLearn"},
    {"config_lingshou", "LingshouJie"},
    {"config_lingshou_speak", "lingShouOther"},
    {"config_chair", "ChairConstant"},
    {"config_halo", "HaloConstant"},
    {"config_foot_print", "FPConstant"},
    {"config_fashion_constant", "FashionConstant"},
    {"config_fabao", "FabaoConstant"},
    {"config_fabao_score", "FaBaoScoreConst"},
    {"config_fly_up", "FlyUpConstant"},
    {"config_destiny_data", "DestinyStatic"},
    {"config_artifact_image", "ArtifaceImage"},
    {"config_destiny_instrument", "DestinyInstrumentActivate"},
};

class ItemGrowthRowsTest : public testing_support::ConfigTest {};

// The log capture opens before the first table is read, so an error reported by either kind of
// load ends up in it and fails the test at the end.
TEST_F(ItemGrowthRowsTest, ShippedModulesLoadWithoutAFault) {
    testing_support::LogCapture log;
    for (const auto& [module, table] : kItemGrowthModules) {
        // The table is asked for by its name alone, with no module given, and the module is then
        // loaded by its path. Both expectations print the module, so a failure points at the entry
        // of the list to look at.
        EXPECT_TRUE(base::Config::get(table).isTable()) << module;
        EXPECT_TRUE(config::ConfigLoader::loadDataModule(std::string("config/") + module))
            << module;
    }
    // Every captured error becomes its own non-fatal failure, so one run shows all the faults of
    // the shipped tables instead of stopping at the first.
    for (const std::string& line : log.errors())
        ADD_FAILURE() << line;
}

// Lines whose texts are ours: the spirit beast's seven and the fly-up guide's four, weight 100.
TEST_F(ItemGrowthRowsTest, TheSpokenLinesShipInTheirCounts) {
    const engine::Value beast = base::Config::get("LingshouSpeak");
    // The count has to be fatal: the loop below runs to size(), so an empty table would pass
    // without looking at a single line.
    ASSERT_EQ(beast.size(), 7);
    for (int64_t i = 1; i <= beast.size(); ++i)
        EXPECT_FALSE(beast[i].toText().empty()) << i;
    const engine::Value flyUp = base::Config::get("FlyUpDialogueData");
    ASSERT_EQ(flyUp.size(), 4);
    for (int64_t i = 1; i <= flyUp.size(); ++i) {
        // Here an entry is a row with its text under desc and its weight under rate, whereas an
        // entry of LingshouSpeak is the bare text itself.
        EXPECT_FALSE(flyUp[i]["desc"].toText().empty()) << i;
        EXPECT_EQ(flyUp[i]["rate"].toInt(), 100) << i;
    }
}

// Each case replaces a module file with a small text that has one known gap, loads it and searches
// the log for the message. Only that message is looked for, so further reports about the same
// cut-down file do not fail the case.
TEST_F(ItemGrowthRowsTest, AMissingRowOrFieldIsReportedWithWhere) {
    struct Case {
        const char* module;
        const char* text;
        const char* reported;
    };
    // The messages spell out the path to the gap. A missing row gives the table and the number, a
    // missing field adds the row in brackets, as in EqmPos[1], and nested rows add one bracket per
    // level: ItemRoleFuse[38010][1] is the first entry under key 38010. DestinyStatic is a single
    // record, so its message has no bracket.
    const Case cases[] = {
        // Rows addressed by their number.
        {"config/config_fabao", R"({"FabaoConstant": {"2": {"value": 3}}})",
         "FabaoConstant has no 5"},
        {"config/config_chair",
         R"({"ChairConstant": [{"id": 1, "value": 1}, {"id": 2, "value": 1}]})",
         "ChairConstant has no 3"},
        {"config/config_color_code", R"({"Color4": {"5": {"r": 1, "g": 1, "b": 1, "a": 255}}})",
         "Color4 has no 302"},
        // Fields of a row.
        {"config/config_item_misc", R"({"EqmPos": [{"desc": "武器", "pos": 1}]})",
         "EqmPos[1] has no type"},
        {"config/config_destiny_data", R"({"DestinyStatic": {"quality_type": 6}})",
         "DestinyStatic has no part_type"},
        {"config/config_lingshou", R"({"LingshouJie": [{"jie": 1, "name": "人参果"}]})",
         "LingshouJie[1] has no next_jie"},
        {"config/config_item_fuse",
         R"({"ItemRoleFuse": {"38010": [{"type": 1, "fuse": [[38005, 4]], "coin": 2000}]}})",
         "ItemRoleFuse[38010][1] has no rate"},
        {"config/config_eqm_starup_data", R"({"EqmStarUpMax": {"50": "six"}})",
         "EqmStarUpMax[50] is not a number"},
    };
    for (const Case& c : cases) {
        // The file must be in place before the load that reads it. The capture is made anew for
        // each case, so a message left by an earlier case cannot satisfy a later one.
        patch(c.module, c.text);
        testing_support::LogCapture log;
        // The result is ignored on purpose of the check: a case is decided by what was logged, not
        // by whether the load succeeded.
        config::ConfigLoader::loadDataModule(c.module);
        EXPECT_TRUE(log.contains(c.reported)) << c.module << ": " << c.reported;
    }
}

}  // namespace
