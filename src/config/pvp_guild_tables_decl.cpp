/*
 * Declares, module by module, which configuration tables belong to a data path and what shape
 * their rows have. For each module one call gives the table names, and a declareRowsCheck call
 * repeats the path and adds a RowsShape and field names per table. declarePvpGuildTables is the
 * entry point and runs the nine group functions, which are private to this unit. Paths, table
 * names and fields are plain strings, so the compiler cannot notice when the two calls of a module
 * stop agreeing.
 */
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"
#include "config/world_table_support.h"

namespace config {

namespace {

using S = RowsShape;

void declareChatTables() {
    ConfigLoader::declareTables("config/config_biaoqing", {"Biaoqing"});
    declareRowsCheck("config/config_biaoqing", {{"Biaoqing", S::List, {"file", "width", "heigh"}}});
    ConfigLoader::declareTables(
        "config/config_friend_zone_data",
        {"FriendZoneSayBorder", "FriendZoneStaticData", "FriendZoneCities"});
    // Tables of one module may differ in shape. FriendZoneStaticData is a Map with the single
    // field val, while FriendZoneCities is a List with three fields.
    declareRowsCheck("config/config_friend_zone_data",
                     {{"FriendZoneSayBorder", S::Map, {"bid", "res_id", "combat_res_id", "cost"}},
                      {"FriendZoneStaticData", S::Map, {"val"}},
                      {"FriendZoneCities", S::List, {"city", "platform_id", "exclude_platform"}}});
}

// Covers three separate modules. ArenaMsg has a path of its own, config_arena_msg, and so is not
// among the six names declared for config_arena_data.
void declarePvpTables() {
    ConfigLoader::declareTables("config/config_arena_data",
                                {"ArenaStatic", "ArenaRangeAward", "ArenaBatCost", "ArenaContent",
                                 "ArenaWorldLev", "ArenaAward"});
    // ArenaBatCost and ArenaWorldLev have the shape Numbers, which comes with an empty field list
    // wherever this unit uses it. ArenaAward is a MapOfLists although its fields look like those
    // of an ordinary row list, so the shape has to be taken from the nesting of the data and not
    // from the fields.
    declareRowsCheck("config/config_arena_data",
                     {{"ArenaStatic", S::Map, {"val"}},
                      {"ArenaRangeAward", S::List, {"index", "items", "assets"}},
                      {"ArenaBatCost", S::Numbers, {}},
                      {"ArenaContent", S::List, {"content"}},
                      {"ArenaWorldLev", S::Numbers, {}},
                      {"ArenaAward", S::MapOfLists, {"start_index", "end_index", "cent"}}});
    ConfigLoader::declareTables("config/config_trophy_arena_data",
                                {"TrophyArenaRise", "TrophyArenaConstant"});
    // TrophyArenaConstant is given as a Record with no field names: the entry states its shape and
    // says nothing about its keys.
    declareRowsCheck(
        "config/config_trophy_arena_data",
        {{"TrophyArenaRise", S::List, {"name", "trophy", "assets", "mon_list", "show_power"}},
         {"TrophyArenaConstant", S::Record, {}}});
    ConfigLoader::declareTables("config/config_arena_msg", {"ArenaMsg"});
    declareRowsCheck(
        "config/config_arena_msg",
        {{"ArenaMsg", S::Record, {"tips", "topTips", "talk", "report", "chenhao", "ruweiNums"}}});
}

// The first two modules are declared through ConfigLoader directly, and config_xiuluo_data goes
// through declareWorldTableModule. The row checks are made in the same way for all three.
void declareEventTables() {
    ConfigLoader::declareTables(
        "config/config_demon_dance",
        {"DemonDanceConst", "DemonDanceReward1", "DemonDanceReward2", "DemonDanceReward3",
         "DemonDanceReward4", "DemonDanceGroup", "DemonDanceBubble"});
    // The four reward tables are not interchangeable, although each starts with min_lev and
    // max_lev. The first has items and assets, and the second adds star to them. The third has
    // kill_num and show_reward instead, and the fourth has desc, title and items but no assets.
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
    // Each table here has another shape. GroupControl is a List, ControlSys is a Map whose rows
    // also list an id, and ControlConst is a Record, so open_lev and open_day are keys of the
    // table itself.
    declareRowsCheck(
        "config/config_group_control",
        {{"GroupControl",
          S::List,
          {"merge_index", "step", "name", "desc", "first_desc", "tar_val", "first_items", "items"}},
         {"ControlSys", S::Map, {"id", "name", "need_step", "is_open"}},
         {"ControlConst", S::Record, {"open_lev", "open_day"}}});
    // The chief contest: floors, income bands, its texts and its constants.
    declareWorldTableModule("config/config_xiuluo_data",
                            {"XiuLuoScene", "XiuLuoSceneExp", "XiuLuoContent", "XiuLuoStatic"});
    // Three of the four declared names have an entry here; XiuLuoContent is declared without a
    // shape.
    declareRowsCheck(
        "config/config_xiuluo_data",
        {{"XiuLuoScene", S::Map, {"exp_mults", "score_max"}},
         {"XiuLuoSceneExp", S::List, {"min_lev", "max_lev", "hero_exp", "exp", "coin"}},
         {"XiuLuoStatic", S::Record, {"floor_reward_gift", "lev_limit"}}});
}

void declareGuildDungeonTables() {
    ConfigLoader::declareTables("config/config_guild_dungeon_data",
                                {"GuildDungeonStatic", "GuildDungeonContent", "GuildDungeonTime",
                                 "GuildDungeonWeek", "GuildDungeonShop", "GuildDungeonRank",
                                 "GuildDungeonShowReward", "GuildDungeonGuildRank"});
    // GuildDungeonRank and GuildDungeonGuildRank both use rank1 and rank2, but the first goes on
    // with item and assets and the second with show and show2. GuildDungeonTime and
    // GuildDungeonShowReward list no fields, so only their shapes are stated.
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

// Handles five modules that do not refer to one another, each with its own pair of calls. A table
// added to one of them needs its name in the declaration and an entry in the check that follows.
void declareTournamentTables() {
    // FlyWord: the tuning of the flying comments its battle shows.
    ConfigLoader::declareTables("config/config_gold_war_data",
                                {"GoldWarStatic", "GoldWarMaxRole", "GoldWarGroup", "GoldWarRound",
                                 "GoldWarBet", "GoldWarSkill", "GoldWarContent", "FlyWord"});
    // FlyWord comes first here and last in the declaration above. Each entry carries its table
    // name, so the pairing does not hang on position.
    declareRowsCheck("config/config_gold_war_data",
                     {{"FlyWord",
                       S::Record,
                       {"max", "randCD", "randCount", "dir", "randSpeed", "randSize", "randColor"}},
                      {"GoldWarStatic", S::Record, {"lev_limit", "power_limit", "item_id"}},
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
    // Both tables have grade, name and reward. Only DanWarAward lists lev and score, and only
    // DanSeasonAward lists assets, so an entry cannot be copied from one to the other unchanged.
    declareRowsCheck("config/config_dan_war",
                     {{"DanWarAward", S::List, {"lev", "grade", "name", "score", "reward"}},
                      {"DanSeasonAward", S::List, {"grade", "name", "reward", "assets"}}});
    ConfigLoader::declareTables(
        "config/config_animal_fight",
        {"AnimalFightConst", "AnimalFightGroup", "AnimalFightFog", "AnimalFightEffect"});
    // AnimalFightEffect is the one table of this module without field names. This module is also
    // distinct from config_guild_animal, whose tables are declared with the guild ones.
    declareRowsCheck(
        "config/config_animal_fight",
        {{"AnimalFightConst", S::Record, {"lev_limit", "ready_map_bid", "reward_time"}},
         {"AnimalFightGroup", S::List, {"id", "name", "min_lev", "max_lev"}},
         {"AnimalFightFog", S::List, {"turn", "start_time", "role_num"}},
         {"AnimalFightEffect", S::Map, {}}});
    // The name Base has no prefix that ties it to its module, so it says something only together
    // with the path config_attack_city.
    ConfigLoader::declareTables("config/config_attack_city", {"Base", "AttackCityOther"});
    declareRowsCheck("config/config_attack_city",
                     {{"Base", S::Record, {"width", "height", "divide_num", "divide_height"}},
                      {"AttackCityOther", S::Record, {"tips"}}});
}

// Covers the guild's basic tables in five modules. The missions, tasks, skills and similar tables
// are in declareGuildGrowthTables, and the guild war tables are in declareGuildWarTables.
void declareGuildTables() {
    ConfigLoader::declareTables("config/config_guild",
                                {"Guild_position", "Guild_limit", "GuildActivity"});
    // Guild_position and Guild_limit are spelled with an underscore and GuildActivity without one.
    // The names have to be kept exactly as they are in both calls, since they are compared as text
    // and not as identifiers.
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
    // Animal_data and Kill_award both list guild_lev, while Feed_animal is described by feed_type
    // and feed_value alone.
    declareRowsCheck("config/config_guild_animal",
                     {{"Feed_animal", S::List, {"feed_type", "feed_value"}},
                      {"Animal_data", S::List, {"guild_lev", "animal_lev", "animal_name"}},
                      {"Kill_award", S::List, {"guild_lev", "assets", "wage", "gift"}}});
    ConfigLoader::declareTables("config/config_mine_guild_data", {"MineGuildStatic"});
    // The key here is level_limit, whereas GuildDungeonStatic, GoldWarStatic and XiuLuoStatic list
    // lev_limit. Each name belongs to its own table, so making them uniform here would ask for a
    // key under another name than the one now listed.
    declareRowsCheck("config/config_mine_guild_data",
                     {{"MineGuildStatic", S::Record, {"level_limit"}}});
    ConfigLoader::declareTables("config/config_guild_egg", {"GuildEggConst", "GuildEggData"});
    declareRowsCheck(
        "config/config_guild_egg",
        {{"GuildEggConst", S::Record, {"max_quality"}},
         {"GuildEggData", S::List, {"quality", "name", "help_rewards", "show_rewards"}}});
}

// Covers seven modules, two of which have nearly the same path: config_guild_mission and
// config_guild_mission_data. Their table names tell them apart, as those of the second all begin
// with GuildMissionNew.
void declareGuildGrowthTables() {
    ConfigLoader::declareTables("config/config_guild_mission",
                                {"Guild_base_mission", "Guild_public_mission", "Guild_refresh_rate",
                                 "Guild_trial_mission"});
    // The four tables are all Lists, but guild_lev occurs only in Guild_public_mission.
    // Guild_trial_mission has the pair min_lev and max_lev instead.
    declareRowsCheck(
        "config/config_guild_mission",
        {{"Guild_base_mission", S::List, {"mission_bid", "mission_type", "rate"}},
         {"Guild_public_mission", S::List, {"guild_lev", "assets", "contrib", "wage", "gift"}},
         {"Guild_refresh_rate", S::List, {"id", "colour", "rate", "addition"}},
         {"Guild_trial_mission", S::List, {"min_lev", "max_lev", "id", "coin", "contrib", "exp"}}});
    ConfigLoader::declareTables("config/config_guild_mission_data",
                                {"GuildMissionNewStatic", "GuildMissionNewStarList",
                                 "GuildMissionNewStarReward", "GuildMissionNewCfg"});
    // All four shapes are stated, but GuildMissionNewStarReward has no field names.
    // GuildMissionNewCfg is a Map and still lists bid as a field of its rows.
    declareRowsCheck("config/config_guild_mission_data",
                     {{"GuildMissionNewStatic", S::Record, {"mission_num", "free_reset_num"}},
                      {"GuildMissionNewStarList", S::List, {"star", "item_list"}},
                      {"GuildMissionNewStarReward", S::List, {}},
                      {"GuildMissionNewCfg", S::Map, {"bid", "name", "desc", "task"}}});
    ConfigLoader::declareTables(
        "config/config_guild_task_data",
        {"GuildTask", "GuildTaskReward", "GuildTaskPosition", "GuildTaskHost"});
    // GuildTask is a Map, the reward and host tables are Lists, and GuildTaskPosition is Numbers
    // and so has no fields to name.
    declareRowsCheck("config/config_guild_task_data",
                     {{"GuildTask", S::Map, {"id", "group", "guild_lev", "num", "zijin"}},
                      {"GuildTaskReward", S::List, {"coupon", "guild_active"}},
                      {"GuildTaskPosition", S::Numbers, {}},
                      {"GuildTaskHost", S::List, {"target", "total", "assets", "items"}}});
    ConfigLoader::declareTables("config/config_guild_skill_data",
                                {"GuildSkill", "GuildSkillUpgrade"});
    // GuildSkill is a ListOfMaps with named fields; the same shape is used for
    // GuildDungeonShowReward without any. GuildSkillUpgrade is a plain Map and lists next_lev
    // where GuildSkill lists lev.
    declareRowsCheck("config/config_guild_skill_data",
                     {{"GuildSkill", S::ListOfMaps, {"type", "lev", "name", "cost", "attrs"}},
                      {"GuildSkillUpgrade", S::Map, {"next_lev", "cost", "guild_lev"}}});
    ConfigLoader::declareTables("config/config_guild_pray", {"GuildPrayData", "GuildPartnerCost"});
    // Both tables are Lists with one field each, but the field differs: cost in GuildPrayData and
    // coin in GuildPartnerCost.
    declareRowsCheck("config/config_guild_pray", {{"GuildPrayData", S::List, {"cost"}},
                                                  {"GuildPartnerCost", S::List, {"coin"}}});
    ConfigLoader::declareTables("config/config_guild_lucky_data", {"GuildLuckyRate"});
    declareRowsCheck("config/config_guild_lucky_data",
                     {{"GuildLuckyRate", S::List, {"task_rate", "welfare_rate"}}});
    ConfigLoader::declareTables("config/config_guild_tree_data",
                                {"WorshipType", "TreeLev", "StaticData", "CostInfo"});
    // The word Static in a name does not settle the shape. StaticData here, like ArenaStatic and
    // GuildWarStaticData, is a Map with the field val, while GuildDungeonStatic and GodUniteStatic
    // are Records that list their own keys.
    declareRowsCheck("config/config_guild_tree_data",
                     {{"WorshipType", S::List, {"type", "type_name", "desc", "skill_desc"}},
                      {"TreeLev", S::Map, {"tree_lev", "npc_bid", "ui_source"}},
                      {"StaticData", S::Map, {"val"}},
                      {"CostInfo", S::List, {"min", "max", "coin", "guild_contrib"}}});
}

void declareGuildWarTables() {
    ConfigLoader::declareTables(
        "config/config_guild_match_war_data",
        {"GuildWarStaticData", "MsgData", "SingleReward", "SpecReward", "GWarBatReward"});
    // SingleReward and SpecReward share rank, rank_end and assets, and SpecReward adds buff.
    // GWarBatReward has no rank fields at all, only cont and first.
    declareRowsCheck("config/config_guild_match_war_data",
                     {{"GuildWarStaticData", S::Map, {"val"}},
                      {"MsgData", S::Map, {"val"}},
                      {"SingleReward", S::List, {"rank", "rank_end", "assets"}},
                      {"SpecReward", S::List, {"rank", "rank_end", "assets", "buff"}},
                      {"GWarBatReward", S::List, {"cont", "first"}}});
    ConfigLoader::declareTables(
        "config/config_guild_unite_war_data",
        {"GuildUniteWarStatic", "GuildUniteWarWeekTime", "GuildUniteWarGroup", "GuildUniteWarRank",
         "GuildUniteWarBuff", "GuildUniteWarContent", "GuildUniteWarTask"});
    // Similar names have different shapes across modules: GuildUniteWarRank is Numbers, whereas
    // GuildDungeonRank is a List with rank1 and rank2. GuildUniteWarGroup is a MapOfLists, unlike
    // AnimalFightGroup and GoldWarGroup, which are plain Lists.
    declareRowsCheck(
        "config/config_guild_unite_war_data",
        {{"GuildUniteWarStatic", S::Record, {"join_guild_lev", "join_role_lev"}},
         {"GuildUniteWarWeekTime", S::List, {"week_num", "status", "start_time"}},
         {"GuildUniteWarGroup", S::MapOfLists, {"group_id", "name", "num", "inc_num", "down_num"}},
         {"GuildUniteWarRank", S::Numbers, {}},
         {"GuildUniteWarBuff", S::Numbers, {}},
         {"GuildUniteWarContent", S::Record, {"ui_content", "ui_time_content"}},
         {"GuildUniteWarTask", S::Map, {"type", "val", "content", "reward", "show_reward"}}});
}

void declareInterfaceTables() {
    ConfigLoader::declareTables("config/config_function", {"Function", "SubId2Main"});
    // SubId2Main is the one table in this unit with the shape NumberMap. Like the Numbers tables
    // it has no field names.
    declareRowsCheck("config/config_function",
                     {{"Function", S::Map, {"id", "description", "module_flag", "is_open"}},
                      {"SubId2Main", S::NumberMap, {}}});
    // config_fun is a module of its own and not a short form of config_function. Its rows have
    // bid, lev, module and tip, where those of Function have id, description, module_flag and
    // is_open.
    ConfigLoader::declareTables("config/config_fun", {"Fun"});
    declareRowsCheck("config/config_fun", {{"Fun", S::Map, {"bid", "lev", "module", "tip"}}});
    ConfigLoader::declareTables("config/config_function_icon_data", {"FunctionIcon"});
    // open_lev and show_lev are separate fields and both are listed, so neither can stand in for
    // the other.
    declareRowsCheck(
        "config/config_function_icon_data",
        {{"FunctionIcon",
          S::List,
          {"id", "name", "type", "flag", "group", "open_lev", "show_lev", "priority"}}});
    ConfigLoader::declareTables("config/config_function_notice",
                                {"FunctionNotice", "TaskTrigger", "LevTrigger"});
    // TaskTrigger and LevTrigger are Maps without field names, while FunctionNotice is a List and
    // names four fields, trigger among them.
    declareRowsCheck("config/config_function_notice",
                     {{"FunctionNotice", S::List, {"trigger", "next_notice", "career", "name"}},
                      {"TaskTrigger", S::Map, {}},
                      {"LevTrigger", S::Map, {}}});
    ConfigLoader::declareTables("config/config_guide", {"GuideData", "GuideLinkData"});
    declareRowsCheck("config/config_guide",
                     {{"GuideData", S::List, {"mulu", "mulu_name", "content"}},
                      {"GuideLinkData", S::List, {"id"}}});
    ConfigLoader::declareTables("config/config_guider_up", {"guiderUp"});
    // The table name guiderUp begins with a small letter, unlike the others here, and has to be
    // written that way in both calls.
    declareRowsCheck("config/config_guider_up", {{"guiderUp", S::Map, {"id", "name", "lev"}}});
    ConfigLoader::declareTables("config/config_gm_cmd", {"GmCmd"});
    declareRowsCheck("config/config_gm_cmd",
                     {{"GmCmd", S::List, {"tips", "info", "is_show", "list"}}});
    ConfigLoader::declareTables("config/config_garden_data",
                                {"GardenBase", "GardenTalk", "GardenVolume"});
    // Three shapes meet here: GardenBase is a Map with val, GardenTalk a Map with no fields named,
    // and GardenVolume is Numbers.
    declareRowsCheck("config/config_garden_data", {{"GardenBase", S::Map, {"val"}},
                                                   {"GardenTalk", S::Map, {}},
                                                   {"GardenVolume", S::Numbers, {}}});
    ConfigLoader::declareTables("config/config_manor", {"Manor", "ManorDemonSkill"});
    // Manor is a MapOfLists whose seven listed fields include two level conditions, need_role_lev
    // and need_castle_lev, besides the lev of the row.
    declareRowsCheck("config/config_manor",
                     {{"Manor",
                       S::MapOfLists,
                       {"type", "lev", "coin", "wood", "gold", "need_role_lev", "need_castle_lev"}},
                      {"ManorDemonSkill", S::Numbers, {}}});
}

}  // namespace

// Runs each of the nine groups once. No module path occurs in two groups, so none of them declares
// a module again. The group functions are in an unnamed namespace and cannot be called from
// elsewhere, so a new group takes effect only when its call is added here.
void declarePvpGuildTables() {
    declareGuildGrowthTables();
    declareGuildWarTables();
    declareInterfaceTables();
    declareTournamentTables();
    declareGuildTables();
    declareEventTables();
    declareGuildDungeonTables();
    declareChatTables();
    declarePvpTables();
}

}  // namespace config
