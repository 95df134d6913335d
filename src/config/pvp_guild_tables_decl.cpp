#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

namespace config {

namespace {

using S = RowsShape;

void declareChatTables() {
    ConfigLoader::declareTables("config/config_biaoqing", {"Biaoqing"});
    declareRowsCheck("config/config_biaoqing", {{"Biaoqing", S::List, {"file", "width", "heigh"}}});
    ConfigLoader::declareTables(
        "config/config_friend_zone_data",
        {"FriendZoneSayBorder", "FriendZoneStaticData", "FriendZoneCities"});
    declareRowsCheck("config/config_friend_zone_data",
                     {{"FriendZoneSayBorder", S::Map, {"bid", "res_id", "combat_res_id", "cost"}},
                      {"FriendZoneStaticData", S::Map, {"val"}},
                      {"FriendZoneCities", S::List, {"city", "platform_id", "exclude_platform"}}});
}

void declarePvpTables() {
    ConfigLoader::declareTables("config/config_arena_data",
                                {"ArenaStatic", "ArenaRangeAward", "ArenaBatCost", "ArenaContent",
                                 "ArenaWorldLev", "ArenaAward"});
    declareRowsCheck("config/config_arena_data",
                     {{"ArenaStatic", S::Map, {"val"}},
                      {"ArenaRangeAward", S::List, {"index", "items", "assets"}},
                      {"ArenaBatCost", S::Numbers, {}},
                      {"ArenaContent", S::List, {"content"}},
                      {"ArenaWorldLev", S::Numbers, {}},
                      {"ArenaAward", S::MapOfLists, {"start_index", "end_index", "cent"}}});
    ConfigLoader::declareTables("config/config_arena_msg", {"ArenaMsg"});
    declareRowsCheck(
        "config/config_arena_msg",
        {{"ArenaMsg", S::Record, {"tips", "topTips", "talk", "report", "chenhao", "ruweiNums"}}});
}

void declareEventTables() {
    ConfigLoader::declareTables(
        "config/config_demon_dance",
        {"DemonDanceConst", "DemonDanceReward1", "DemonDanceReward2", "DemonDanceReward3",
         "DemonDanceReward4", "DemonDanceGroup", "DemonDanceBubble"});
    declareRowsCheck(
        "config/config_demon_dance",
        {{"DemonDanceConst",
          S::Record,
          {"open_lev", "team_role_num", "start_time1", "end_time1", "end_time2", "mon_bids1",
           "mon_bids2"}},
         {"DemonDanceReward1", S::List, {"min_lev", "max_lev", "items", "assets"}},
         {"DemonDanceReward2", S::List, {"min_lev", "max_lev", "star", "items", "assets"}},
         {"DemonDanceReward3", S::List, {"min_lev", "max_lev", "kill_num", "show_reward"}},
         {"DemonDanceReward4", S::List, {"min_lev", "max_lev", "desc", "title", "items"}},
         {"DemonDanceGroup", S::List, {"name", "min_lev", "max_lev"}},
         {"DemonDanceBubble", S::List, {}}});
    ConfigLoader::declareTables("config/config_group_control",
                                {"GroupControl", "ControlSys", "ControlConst"});
    declareRowsCheck(
        "config/config_group_control",
        {{"GroupControl",
          S::List,
          {"merge_index", "step", "name", "desc", "first_desc", "tar_val", "first_items", "items"}},
         {"ControlSys", S::Map, {"id", "name", "need_step", "is_open"}},
         {"ControlConst", S::Record, {"open_lev", "open_day"}}});
}

void declareGuildDungeonTables() {
    ConfigLoader::declareTables("config/config_guild_dungeon_data",
                                {"GuildDungeonStatic", "GuildDungeonContent", "GuildDungeonTime",
                                 "GuildDungeonWeek", "GuildDungeonShop", "GuildDungeonRank",
                                 "GuildDungeonShowReward", "GuildDungeonGuildRank"});
    declareRowsCheck("config/config_guild_dungeon_data",
                     {{"GuildDungeonStatic", S::Record, {"lev_limit", "hp_max", "max_wave"}},
                      {"GuildDungeonContent", S::List, {"title", "sub"}},
                      {"GuildDungeonTime", S::List, {}},
                      {"GuildDungeonWeek", S::List, {"id", "code", "desc", "args", "item_list"}},
                      {"GuildDungeonShop", S::List, {"id", "bid", "name", "point", "limit"}},
                      {"GuildDungeonRank", S::List, {"rank1", "rank2", "item", "assets"}},
                      {"GuildDungeonShowReward", S::ListOfMaps, {}},
                      {"GuildDungeonGuildRank", S::List, {"rank1", "rank2", "show", "show2"}}});
}

void declareTournamentTables() {
    ConfigLoader::declareTables("config/config_gold_war_data",
                                {"GoldWarStatic", "GoldWarMaxRole", "GoldWarGroup", "GoldWarRound",
                                 "GoldWarBet", "GoldWarSkill", "GoldWarContent"});
    declareRowsCheck("config/config_gold_war_data",
                     {{"GoldWarStatic", S::Record, {"lev_limit", "power_limit", "item_id"}},
                      {"GoldWarMaxRole", S::Record, {"max_num", "max_round"}},
                      {"GoldWarGroup", S::List, {"group", "group_name", "lev_min", "lev_max"}},
                      {"GoldWarRound",
                       S::List,
                       {"index", "battle_type", "win_reward", "loss_reward", "sum_gold"}},
                      {"GoldWarBet", S::List, {"index", "guess_reward", "win_guess_reward"}},
                      {"GoldWarSkill", S::List, {"skill_bid", "item_bid", "gold"}},
                      {"GoldWarContent", S::List, {"title", "sub"}}});
    ConfigLoader::declareTables("config/config_god_unite_data",
                                {"GodUniteStatic", "GodUniteCombatReward", "GodUniteContent"});
    declareRowsCheck("config/config_god_unite_data",
                     {{"GodUniteStatic", S::Record, {"world_lev", "role_lev", "member_max"}},
                      {"GodUniteCombatReward", S::List, {"desc", "type", "win_count", "item"}},
                      {"GodUniteContent", S::List, {"title", "sub"}}});
    ConfigLoader::declareTables("config/config_dan_war", {"DanWarAward", "DanSeasonAward"});
    declareRowsCheck("config/config_dan_war",
                     {{"DanWarAward", S::List, {"lev", "grade", "name", "score", "reward"}},
                      {"DanSeasonAward", S::List, {"grade", "name", "reward", "assets"}}});
    ConfigLoader::declareTables(
        "config/config_animal_fight",
        {"AnimalFightConst", "AnimalFightGroup", "AnimalFightFog", "AnimalFightEffect"});
    declareRowsCheck(
        "config/config_animal_fight",
        {{"AnimalFightConst", S::Record, {"lev_limit", "ready_map_bid", "reward_time"}},
         {"AnimalFightGroup", S::List, {"id", "name", "min_lev", "max_lev"}},
         {"AnimalFightFog", S::List, {"turn", "start_time", "role_num"}},
         {"AnimalFightEffect", S::Map, {}}});
    ConfigLoader::declareTables("config/config_attack_city", {"Base", "AttackCityOther"});
    declareRowsCheck("config/config_attack_city",
                     {{"Base", S::Record, {"width", "height", "divide_num", "divide_height"}},
                      {"AttackCityOther", S::Record, {"tips"}}});
}

void declareGuildTables() {
    ConfigLoader::declareTables("config/config_guild",
                                {"Guild_position", "Guild_limit", "GuildActivity"});
    declareRowsCheck("config/config_guild",
                     {{"Guild_position", S::List, {"id", "name", "sex", "limit"}},
                      {"Guild_limit", S::List, {"id", "flag", "describe"}},
                      {"GuildActivity", S::List, {"id", "code", "name", "cli_lev", "sort"}}});
    ConfigLoader::declareTables("config/config_guild_welcome_data", {"GuildWelcomeStatic"});
    declareRowsCheck(
        "config/config_guild_welcome_data",
        {{"GuildWelcomeStatic", S::Record, {"send_coin", "max_send_num", "daily_max"}}});
    ConfigLoader::declareTables("config/config_guild_animal",
                                {"Feed_animal", "Animal_data", "Kill_award"});
    declareRowsCheck("config/config_guild_animal",
                     {{"Feed_animal", S::List, {"feed_type", "feed_value"}},
                      {"Animal_data", S::List, {"guild_lev", "animal_lev", "animal_name"}},
                      {"Kill_award", S::List, {"guild_lev", "assets", "wage", "gift"}}});
    ConfigLoader::declareTables("config/config_guild_egg", {"GuildEggConst", "GuildEggData"});
    declareRowsCheck(
        "config/config_guild_egg",
        {{"GuildEggConst", S::Record, {"max_quality"}},
         {"GuildEggData", S::List, {"quality", "name", "help_rewards", "show_rewards"}}});
}

}  // namespace

void declarePvpGuildTables() {
    declareTournamentTables();
    declareGuildTables();
    declareEventTables();
    declareGuildDungeonTables();
    declareChatTables();
    declarePvpTables();
}

}  // namespace config
