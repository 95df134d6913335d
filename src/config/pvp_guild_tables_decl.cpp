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

}  // namespace

void declarePvpGuildTables() {
    declareEventTables();
    declareGuildDungeonTables();
    declareChatTables();
    declarePvpTables();
}

}  // namespace config
