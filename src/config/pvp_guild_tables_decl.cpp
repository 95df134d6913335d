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

}  // namespace

void declarePvpGuildTables() {
    declareChatTables();
    declarePvpTables();
}

}  // namespace config
