/*
 * Registers the world and dungeon config modules by path, naming the tables each module holds. For
 * some modules it also gives the shape of the rows in certain tables and the names of their
 * fields. No table is read here: the code only hands literal names to declareWorldTableModule and
 * declareRowsCheck. The first call lets a fresh load of a module report its faulty rows again; the
 * second describes the rows of tables from that same module. Readers such as worldRow later look
 * the tables up by these names.
 */
#include "config/table_declarations.h"
#include "config/table_rows_check.h"
#include "config/world_table_support.h"

namespace config {

namespace {
using S = RowsShape;
}  // namespace

// Paths, tables and fields are plain strings, so the compiler notices no mismatch. Each rows check
// below follows the declaration of the same path and names only tables listed there. When a table
// is renamed or moved to another module, change both calls together; a table left out of its
// module's list would not have its reported faults forgotten when that module loads again.
void declareWorldTables() {
    declareWorldTableModule("config/config_dungeon_new", {"Dungeon", "DungeonTypeDung", "TypeGroup",
                                                          "VipSingleGold", "CostGold"});
    // Field names stand in alphabetical order in each list, not in order of use. CostGold is
    // declared as Numbers, a shape without named fields, so its list is empty, as it is for the
    // other Numbers tables below. DungeonTypeDung and TypeGroup belong to the module but get no
    // rows check.
    declareRowsCheck(
        "config/config_dungeon_new",
        {{"Dungeon",
          S::Map,
          {"consume_tili", "count", "desc", "dung_id", "extra_condition", "fan_pai_price", "hard",
           "level_low", "name", "prev", "show_drop", "team_confirm", "type", "type_team"}},
         {"VipSingleGold", S::List, {"buy_times", "price", "vip_lv"}},
         {"CostGold", S::Numbers, {}}});
    declareWorldTableModule(
        "config/config_dungeon_vip_single",
        {"DungeonVipSingleShow", "DungeonVipSingleSweep", "DungeonVipSingleSweepReward"});
    declareRowsCheck("config/config_dungeon_vip_single",
                     {{"DungeonVipSingleShow", S::Map, {"boss", "items"}},
                      {"DungeonVipSingleSweep", S::Map, {"price", "sweep_time"}},
                      {"DungeonVipSingleSweepReward", S::Map, {"rewards1", "rewards2"}}});
    // The digit 2 does not sit in the same place in all these names: DungeonVipSingle2Sweep has it
    // in the middle, DungeonVipSingleSweepReward2 at the end. Copy the names exactly, because the
    // first module's tables differ from these by that digit alone.
    declareWorldTableModule(
        "config/config_dungeon_vip_single2",
        {"DungeonVipSingle2Show", "DungeonVipSingle2Sweep", "DungeonVipSingleSweepReward2",
         "VipSingle2Gold", "DungeonVipSingle2Bids"});
    // This module carries its own price list, VipSingle2Gold, with the same three fields as
    // VipSingleGold. The latter is declared with config_dungeon_new, not with
    // config_dungeon_vip_single.
    declareRowsCheck("config/config_dungeon_vip_single2",
                     {{"DungeonVipSingle2Show", S::Map, {"boss", "items"}},
                      {"DungeonVipSingle2Sweep", S::Map, {"price", "sweep_time"}},
                      {"DungeonVipSingleSweepReward2", S::Map, {"rewards1", "rewards2"}},
                      {"VipSingle2Gold", S::List, {"buy_times", "price", "vip_lv"}},
                      {"DungeonVipSingle2Bids", S::Numbers, {}}});
    declareWorldTableModule("config/config_chapter", {"Chapter", "ChapterDung", "ChapterPos"});
    declareRowsCheck("config/config_chapter",
                     {{"Chapter", S::List, {"star_elite_info", "star_normal_info"}}});
    // A module without a rows check, like this one, still has a row of the wrong shape reported,
    // but only when a reader asks for that row through worldRow, which then returns nil.
    declareWorldTableModule("config/config_chapter2",
                            {"Chapter2Constant", "Chapter2Ids", "Chapter2", "Chapter2NormalStage",
                             "Chapter2StarReward"});
    declareWorldTableModule("config/config_lead_data", {"Lead", "StarReward"});
    declareWorldTableModule("config/config_boss", {"Boss"});
    declareRowsCheck("config/config_boss",
                     {{"Boss", S::Map, {"boss_name", "player_lev", "world_lev"}}});
    declareWorldTableModule("config/config_map_npc", {"MapNpc"});
    declareWorldTableModule("config/config_npc", {"Npc"});
    declareRowsCheck("config/config_npc", {{"Npc", S::Map, {"name", "res_id"}}});
    // Records of the monsters, maps, titles and missions that these tables name by key.
    declareWorldTableModule("config/config_mon_data", {"Mon"});
    declareWorldTableModule("config/config_map", {"Map"});
    declareRowsCheck("config/config_map", {{"Map", S::Map, {"name", "type"}}});
    declareWorldTableModule("config/config_title", {"Title"});
    declareWorldTableModule("config/config_mission", {"Mission"});
    declareWorldTableModule("config/config_mission_escort",
                            {"ConvoyConfig", "ConvoyName", "ConvoyPath", "Guess"});
    declareWorldTableModule("config/config_guaji", {"GuajiInfo", "GuajiMapList"});
    // One module may mix shapes: GuajiInfo is a list of records with two level fields, while
    // GuajiMapList holds bare numbers and so has no fields to name.
    declareRowsCheck("config/config_guaji", {{"GuajiInfo", S::List, {"lev_l", "lev_r"}},
                                             {"GuajiMapList", S::Numbers, {}}});
    declareWorldTableModule("config/config_drop", {"Drop"});
    declareWorldTableModule("config/config_drop_item", {"DropItem"});
    declareWorldTableModule("config/config_elem_data", {"MapElem"});
    declareWorldTableModule("config/config_dnf_data", {"DnfBase", "DnfActivate", "DnfMons",
                                                       "MapRefresh", "LossRob", "DnfRobHeroNum"});
    declareWorldTableModule("config/config_dungeon_reward_desc", {"DungeonLabel"});
    declareWorldTableModule("config/config_drama_data", {"Drama"});
    declareWorldTableModule("config/config_adventure_mission", {"AdventureMission"});
    declareWorldTableModule("config/config_login", {"Login", "MainUI", "NPC_AUTO_TALK"});
    declareWorldTableModule("config/config_dungeon_tower",
                            {"DungeonTower", "DungeonTowerHard", "DungeonTowerVeryHard"});
    // The three tower tables share one shape and one field list. The list is written out for each
    // of them, so a field newly read from all three has to be added three times.
    declareRowsCheck(
        "config/config_dungeon_tower",
        {{"DungeonTower", S::List, {"clear_asset", "clear_item", "drop_show", "next_elem"}},
         {"DungeonTowerHard", S::List, {"clear_asset", "clear_item", "drop_show", "next_elem"}},
         {"DungeonTowerVeryHard",
          S::List,
          {"clear_asset", "clear_item", "drop_show", "next_elem"}}});
    declareWorldTableModule("config/config_dungeon_endless_data",
                            {"DungeonEndlessStatic", "DungeonEndlessRankReward",
                             "DungeonEndlessRefreshCost", "DungeonEndlessShop"});
    // DungeonEndlessStatic is a Record: the three ids are fields of the table itself, not of rows
    // inside it. In the rank rewards start_rank and end_rank are both named, since a band lookup
    // like firstBandRow matches nothing on a row that lacks either bound.
    declareRowsCheck(
        "config/config_dungeon_endless_data",
        {{"DungeonEndlessStatic",
          S::Record,
          {"dungeon_bid", "hard_dungeon_bid", "hell_dungeon_bid"}},
         {"DungeonEndlessRankReward", S::List, {"assets", "end_rank", "items", "start_rank"}},
         {"DungeonEndlessShop", S::List, {"pay_type"}}});
    declareWorldTableModule("config/config_dungeon_escort_data",
                            {"DungeonEscortStatic", "DungeonEscortFloorScene", "DungeonEscortFloor",
                             "DungeonEscortRank"});
    declareRowsCheck("config/config_dungeon_escort_data",
                     {{"DungeonEscortFloorScene", S::List, {"scene_name"}},
                      {"DungeonEscortFloor", S::List, {"list"}},
                      {"DungeonEscortRank", S::List, {"items", "rank1", "rank2", "title"}}});
    declareWorldTableModule("config/config_dungeon_escort_data2",
                            {"DunEscort2Const", "DunEscort2Group", "DunEscort2FirstReward",
                             "DunEscort2Supply", "DunEscort2RankReward", "DunEscort2DayReward"});
    // DunEscort2RankReward has two pairs of bounds, one for the index and one for the level,
    // whereas DunEscort2Group has the level pair only. Alphabetical order puts each max before its
    // min, so do not read the lists as low, high.
    declareRowsCheck(
        "config/config_dungeon_escort_data2",
        {{"DunEscort2Const", S::Record, {"daily_cnt"}},
         {"DunEscort2Group", S::List, {"max_lev", "min_lev"}},
         {"DunEscort2Supply", S::Map, {"desc", "desc_val"}},
         {"DunEscort2RankReward",
          S::List,
          {"assets", "desc", "items", "max_index", "max_lev", "min_index", "min_lev"}}});
    declareWorldTableModule("config/config_smjz", {"SMJZFloorName", "SMJZQuestion", "SMJZVerse",
                                                   "SMJZOther", "SMJZMapElem", "SMJZWorldLevCeng"});
    declareRowsCheck("config/config_smjz",
                     {{"SMJZQuestion", S::Map, {"a", "answer", "b", "c", "content", "d"}}});
    declareWorldTableModule("config/config_dungeon_seal_demon2_data",
                            {"DungeonSealDemon2NormalDesc"});
    declareWorldTableModule(
        "config/config_dungeon_seal_demon_data",
        {"DungeonSealDemonStatic", "DungeonSealDemonNormalDesc", "DungeonSealDemonRandDesc",
         "DungeonSealDemonSceneType", "DungeonSealDemonEffigy"});
    declareWorldTableModule("config/config_dungeon_zhongqiu_data",
                            {"DungeonZhongqiuStatic", "DungeonZhongqiuRank", "DungeonZhongqiuMon"});
    declareRowsCheck("config/config_dungeon_zhongqiu_data",
                     {{"DungeonZhongqiuRank", S::List, {"assets", "items"}},
                      {"DungeonZhongqiuMon", S::Map, {"color", "png"}}});
    declareWorldTableModule("config/config_dungeon_rune",
                            {"DungRuneConstant", "DungRuneFloor", "DungRuneTower",
                             "DungRuneClearConds", "DungRuneFloorName"});
    // DungRuneFloor is the one ListOfLists here: desc and dung_bid belong to the records of the
    // inner lists, one step deeper than in a List.
    declareRowsCheck("config/config_dungeon_rune",
                     {{"DungRuneFloor", S::ListOfLists, {"desc", "dung_bid"}},
                      {"DungRuneTower", S::Numbers, {}},
                      {"DungRuneClearConds", S::Record, {"career_unit"}}});
    declareWorldTableModule("config/config_hero_trial_challenge",
                            {"TrialCost", "TrialFog", "TrialCostant", "TrialStrConst"});
    declareRowsCheck("config/config_hero_trial_challenge",
                     {{"TrialCost", S::Map, {"coupon", "gold"}},
                      {"TrialCostant", S::Record, {"extra_reward_vip2"}},
                      {"TrialStrConst", S::Record, {"extra_reward_tip"}}});
    declareWorldTableModule(
        "config/config_dongtian_data",
        {"DongtianStatic", "DongtianLev", "DongtianCoolDown", "DongtianShopRefresh"});
    declareWorldTableModule("config/config_huaguo_mountain_data", {"HuaguoMountainStatic"});
    declareWorldTableModule("config/config_jiebai_data",
                            {"JieBaiStatic", "JieBaiSkill", "JieBaiSkillLev", "JieBaiLev2ExpRate"});
    // This table name is all lower case, and a reader has to ask for it in the same spelling.
    declareWorldTableModule("config/config_fangyao", {"fangyao"});
}

}  // namespace config
