/*
 * Loads the PvP, guild and interface modules and reads the log to see what the row checks say
 * about them. The shipped data must load without an error line, while a patched arena module must
 * have its faults reported with table, row and field. Both tests work through Config::get and
 * ConfigLoader, with a log capture opened before the first read, since the faults are written
 * during the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using engine::Value;

namespace {

// Every module of the PvP, guild and interface tables, with one table it defines.
constexpr const char* kModules[][2] = {
    {"config_biaoqing", "Biaoqing"},
    {"config_friend_zone_data", "FriendZoneSayBorder"},
    {"config_arena_data", "ArenaStatic"},
    {"config_arena_msg", "ArenaMsg"},
    {"config_trophy_arena_data", "TrophyArenaRise"},
    {"config_demon_dance", "DemonDanceConst"},
    {"config_group_control", "GroupControl"},
    {"config_gold_war_data", "GoldWarStatic"},
    {"config_god_unite_data", "GodUniteStatic"},
    {"config_dan_war", "DanWarAward"},
    {"config_animal_fight", "AnimalFightConst"},
    {"config_attack_city", "Base"},
    {"config_guild_match_war_data", "GuildWarStaticData"},
    {"config_guild_unite_war_data", "GuildUniteWarStatic"},
    {"config_guild_dungeon_data", "GuildDungeonStatic"},
    {"config_guild", "Guild_position"},
    {"config_guild_welcome_data", "GuildWelcomeStatic"},
    {"config_guild_mission", "Guild_base_mission"},
    {"config_guild_mission_data", "GuildMissionNewStatic"},
    {"config_guild_task_data", "GuildTask"},
    {"config_guild_skill_data", "GuildSkill"},
    {"config_guild_pray", "GuildPrayData"},
    {"config_guild_lucky_data", "GuildLuckyRate"},
    {"config_guild_tree_data", "WorshipType"},
    {"config_guild_animal", "Animal_data"},
    {"config_guild_egg", "GuildEggData"},
    {"config_mine_guild_data", "MineGuildStatic"},
    {"config_garden_data", "GardenBase"},
    {"config_manor", "Manor"},
    {"config_function", "Function"},
    {"config_fun", "Fun"},
    {"config_function_icon_data", "FunctionIcon"},
    {"config_function_notice", "FunctionNotice"},
    {"config_guide", "GuideData"},
    {"config_guider_up", "guiderUp"},
    {"config_gm_cmd", "GmCmd"},
};

class PvpGuildTablesTest : public testing_support::ConfigTest {};

TEST_F(PvpGuildTablesTest, ShippedModulesLoadWithoutAFault) {
    testing_support::LogCapture log;
    // The table is reached by its own name and the module by its path, so a wrong pairing in the
    // list above shows up as well.
    for (const auto& [module, table] : kModules) {
        EXPECT_TRUE(base::Config::get(table).isTable()) << module;
        EXPECT_TRUE(config::ConfigLoader::loadDataModule(std::string("config/") + module))
            << module;
    }
    // Each error line becomes a failure of its own, so one run names all the faulty rows.
    for (const std::string& line : log.errors())
        ADD_FAILURE() << line;
}

TEST_F(PvpGuildTablesTest, APatchWithRowsOfTheWrongShapeIsReportedWithWhere) {
    // The patch has to be in place before the first get. It stands for the module's whole content:
    // ArenaWorldLev, which it leaves out, is reported missing below.
    patch("config/config_arena_data",
          R"({"ArenaStatic": {"rank_reward_time": 3},
              "ArenaAward": {"35": [{"start_index": 1, "end_index": 1}]},
              "ArenaBatCost": [10, "x"]})");
    testing_support::LogCapture log;
    // The value is not used; the get is there to start the load that runs the checks.
    base::Config::get("ArenaStatic");
    EXPECT_TRUE(log.contains("ArenaStatic[rank_reward_time] is a integer, not a record"));
    // Positions in a report count from 1: the single row under key 35 is [35][1], and "x", second
    // in ArenaBatCost, is [2].
    EXPECT_TRUE(log.contains("ArenaAward[35][1] has no cent"));
    EXPECT_TRUE(log.contains("ArenaBatCost[2] is not a number"));
    EXPECT_TRUE(log.contains("ArenaWorldLev is missing"));
    EXPECT_TRUE(log.contains("config/config_arena_data.json"));
    // Counted after the first load, so any line added by the two reads below would change the
    // total.
    const size_t lines = log.errors().size();
    // The sibling tables come from the same load: nothing is reported twice.
    base::Config::get("ArenaAward");
    base::Config::get("ArenaBatCost");
    EXPECT_EQ(log.errors().size(), lines);
}

}  // namespace
