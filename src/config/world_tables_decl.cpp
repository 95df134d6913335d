#include "config/table_declarations.h"
#include "config/world_table_support.h"

namespace config {

void declareWorldTables() {
    declareWorldTableModule("config/config_dungeon_new",
                            {"Dungeon", "DungeonTypeDung", "TypeGroup", "VipSingleGold"});
    declareWorldTableModule(
        "config/config_dungeon_vip_single",
        {"DungeonVipSingleShow", "DungeonVipSingleSweep", "DungeonVipSingleSweepReward"});
    declareWorldTableModule(
        "config/config_dungeon_vip_single2",
        {"DungeonVipSingle2Show", "DungeonVipSingle2Sweep", "DungeonVipSingleSweepReward2",
         "VipSingle2Gold", "DungeonVipSingle2Bids"});
    declareWorldTableModule("config/config_chapter", {"Chapter", "ChapterDung", "ChapterPos"});
    declareWorldTableModule("config/config_chapter2",
                            {"Chapter2Constant", "Chapter2Ids", "Chapter2", "Chapter2NormalStage",
                             "Chapter2StarReward"});
    declareWorldTableModule("config/config_lead_data", {"Lead", "StarReward"});
    declareWorldTableModule("config/config_boss", {"Boss"});
    declareWorldTableModule("config/config_map_npc", {"MapNpc"});
    declareWorldTableModule("config/config_guaji", {"GuajiInfo", "GuajiMapList"});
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
    declareWorldTableModule("config/config_dungeon_endless_data",
                            {"DungeonEndlessStatic", "DungeonEndlessRankReward",
                             "DungeonEndlessRefreshCost", "DungeonEndlessShop"});
    declareWorldTableModule("config/config_dungeon_escort_data",
                            {"DungeonEscortStatic", "DungeonEscortFloorScene", "DungeonEscortFloor",
                             "DungeonEscortRank"});
    declareWorldTableModule("config/config_dungeon_escort_data2",
                            {"DunEscort2Const", "DunEscort2Group", "DunEscort2FirstReward",
                             "DunEscort2Supply", "DunEscort2RankReward", "DunEscort2DayReward"});
    declareWorldTableModule("config/config_dungeon_seal_demon2_data",
                            {"DungeonSealDemon2NormalDesc"});
    declareWorldTableModule(
        "config/config_dungeon_seal_demon_data",
        {"DungeonSealDemonStatic", "DungeonSealDemonNormalDesc", "DungeonSealDemonRandDesc",
         "DungeonSealDemonSceneType", "DungeonSealDemonEffigy"});
    declareWorldTableModule("config/config_dungeon_zhongqiu_data",
                            {"DungeonZhongqiuStatic", "DungeonZhongqiuRank", "DungeonZhongqiuMon"});
    declareWorldTableModule("config/config_dungeon_rune",
                            {"DungRuneConstant", "DungRuneFloor", "DungRuneTower",
                             "DungRuneClearConds", "DungRuneFloorName"});
    declareWorldTableModule("config/config_hero_trial_challenge",
                            {"TrialCost", "TrialFog", "TrialCostant", "TrialStrConst"});
    declareWorldTableModule(
        "config/config_dongtian_data",
        {"DongtianStatic", "DongtianLev", "DongtianCoolDown", "DongtianShopRefresh"});
    declareWorldTableModule("config/config_huaguo_mountain_data", {"HuaguoMountainStatic"});
    declareWorldTableModule("config/config_jiebai_data",
                            {"JieBaiStatic", "JieBaiSkill", "JieBaiSkillLev", "JieBaiLev2ExpRate"});
    declareWorldTableModule("config/config_fangyao", {"fangyao"});
}

}  // namespace config
