#include <initializer_list>
#include <string>
#include <vector>

#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/world_table_support.h"

namespace config {

namespace {

void declare(const char* path, std::initializer_list<const char*> tables) {
    ConfigLoader::declareTables(path, tables);
    // A fresh load of the module reports its faulty rows again.
    std::vector<std::string> names(tables.begin(), tables.end());
    ConfigLoader::declareBuilder(path, [names = std::move(names)] { clearWorldRowFaults(names); });
}

}  // namespace

void declareWorldTables() {
    declare("config/config_dungeon_new",
            {"Dungeon", "DungeonTypeDung", "TypeGroup", "VipSingleGold"});
    declare("config/config_dungeon_vip_single",
            {"DungeonVipSingleShow", "DungeonVipSingleSweep", "DungeonVipSingleSweepReward"});
    declare("config/config_dungeon_vip_single2",
            {"DungeonVipSingle2Show", "DungeonVipSingle2Sweep", "DungeonVipSingleSweepReward2",
             "VipSingle2Gold", "DungeonVipSingle2Bids"});
    declare("config/config_chapter", {"Chapter", "ChapterDung", "ChapterPos"});
    declare("config/config_chapter2", {"Chapter2Constant", "Chapter2Ids", "Chapter2",
                                       "Chapter2NormalStage", "Chapter2StarReward"});
    declare("config/config_lead_data", {"Lead", "StarReward"});
    declare("config/config_boss", {"Boss"});
    declare("config/config_guaji", {"GuajiInfo", "GuajiMapList"});
    declare("config/config_drop", {"Drop"});
    declare("config/config_drop_item", {"DropItem"});
    declare("config/config_elem_data", {"MapElem"});
    declare("config/config_dnf_data",
            {"DnfBase", "DnfActivate", "DnfMons", "MapRefresh", "LossRob", "DnfRobHeroNum"});
    declare("config/config_dungeon_reward_desc", {"DungeonLabel"});
    declare("config/config_drama_data", {"Drama"});
    declare("config/config_adventure_mission", {"AdventureMission"});
    declare("config/config_login", {"Login", "MainUI", "NPC_AUTO_TALK"});
    declare("config/config_dungeon_tower",
            {"DungeonTower", "DungeonTowerHard", "DungeonTowerVeryHard"});
    declare("config/config_dungeon_endless_data",
            {"DungeonEndlessStatic", "DungeonEndlessRankReward", "DungeonEndlessRefreshCost",
             "DungeonEndlessShop"});
    declare("config/config_dungeon_escort_data", {"DungeonEscortStatic", "DungeonEscortFloorScene",
                                                  "DungeonEscortFloor", "DungeonEscortRank"});
    declare("config/config_dungeon_escort_data2",
            {"DunEscort2Const", "DunEscort2Group", "DunEscort2FirstReward", "DunEscort2Supply",
             "DunEscort2RankReward", "DunEscort2DayReward"});
    declare("config/config_dungeon_seal_demon2_data", {"DungeonSealDemon2NormalDesc"});
    declare("config/config_dungeon_seal_demon_data",
            {"DungeonSealDemonStatic", "DungeonSealDemonNormalDesc", "DungeonSealDemonRandDesc",
             "DungeonSealDemonSceneType", "DungeonSealDemonEffigy"});
    declare("config/config_dungeon_zhongqiu_data",
            {"DungeonZhongqiuStatic", "DungeonZhongqiuRank", "DungeonZhongqiuMon"});
    declare("config/config_dungeon_rune", {"DungRuneConstant", "DungRuneFloor", "DungRuneTower",
                                           "DungRuneClearConds", "DungRuneFloorName"});
    declare("config/config_hero_trial_challenge",
            {"TrialCost", "TrialFog", "TrialCostant", "TrialStrConst"});
    declare("config/config_dongtian_data",
            {"DongtianStatic", "DongtianLev", "DongtianCoolDown", "DongtianShopRefresh"});
    declare("config/config_huaguo_mountain_data", {"HuaguoMountainStatic"});
    declare("config/config_jiebai_data",
            {"JieBaiStatic", "JieBaiSkill", "JieBaiSkillLev", "JieBaiLev2ExpRate"});
    declare("config/config_fangyao", {"fangyao"});
}

}  // namespace config
