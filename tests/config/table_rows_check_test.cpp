// The rows checks of the world, dungeon and activity tables: the shipped modules pass, and a
// patched row without a field its reader reads is reported with where it is.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

// (module, a table of it) for each module whose rows are checked.
const std::pair<const char*, const char*> kCheckedModules[] = {
    {"config_dungeon_new", "Dungeon"},
    {"config_smjz", "SMJZQuestion"},
    {"config_dungeon_vip_single", "DungeonVipSingleShow"},
    {"config_dungeon_vip_single2", "DungeonVipSingle2Show"},
    {"config_chapter", "Chapter"},
    {"config_boss", "Boss"},
    {"config_npc", "Npc"},
    {"config_map", "Map"},
    {"config_guaji", "GuajiInfo"},
    {"config_dungeon_tower", "DungeonTower"},
    {"config_dungeon_endless_data", "DungeonEndlessStatic"},
    {"config_dungeon_escort_data", "DungeonEscortFloorScene"},
    {"config_dungeon_escort_data2", "DunEscort2Const"},
    {"config_dungeon_zhongqiu_data", "DungeonZhongqiuRank"},
    {"config_dungeon_rune", "DungRuneFloor"},
    {"config_hero_trial_challenge", "TrialCost"},
    {"config_exp_pool_data", "ExpPoolStatic"},
    {"config_halloween", "HalloweenConst"},
    {"config_holiday_cangjingge", "CangjinggeConst"},
    {"config_charge", "ChargeList"},
    {"config_holiday_util", "LuckyGoldConst"},
    {"config_friend_regress", "RegressConst"},
    {"config_chengjiu", "ChengJiuData"},
    {"config_daily_mission_data", "DailyMissionStatic"},
    {"config_reward_back_data", "RewardBackStatic"},
    {"config_lantern_answer", "LanternOther"},
    {"config_answer_say", "AnswerSayStatic"},
    {"config_holiday_balloon", "BalloonConst"},
    {"config_year_turntable", "YearTurntableCost"},
    {"config_checkin", "Checkin"},
    {"config_big_rich2_data", "BRStatic2"},
    {"config_mystery_shop_data", "MysteryShopConst"},
    {"config_auction_data", "AuctionStatic"},
    {"config_golden_tower", "GoldenTowerStatic"},
    {"config_holiday_lucky_turntable_data", "LuckyTurnTableConstant"},
    {"config_holiday_charge_turntable_data", "ChargeTurnTableConstant"},
    {"config_holiday_golden_egg_data", "GoldenEggConstant"},
    {"config_holiday_crowd_lottery", "CrowdLotteryConstant"},
    {"config_lucky_box_data", "LuckyBoxStatic"},
    {"config_ernie_eqm_ancient_data", "ErnieEqmAncientConstant"},
    {"config_holiday_gift", "HolidayGift"},
    {"config_holiday_order_mission", "OrderRefresh"},
    {"config_global_wish_data", "GlobalWishStatic"},
    {"config_storage_data", "StorageConstant"},
    {"config_gold_war_data", "FlyWord"},
};

class TableRowsCheckTest : public testing_support::ConfigTest {};

TEST_F(TableRowsCheckTest, ShippedWorldAndActivityModulesLoadWithoutAFault) {
    // Opened before the first table is touched, because a fault is logged while its module loads.
    testing_support::LogCapture log;
    for (const auto& [module, table] : kCheckedModules) {
        // A module that loads but does not define the table named beside it fails here, with the
        // module as the message.
        EXPECT_TRUE(base::Config::get(table).isTable()) << module;
        // The loader takes the path with its config/ folder, while the list holds bare module
        // names.
        EXPECT_TRUE(config::ConfigLoader::loadDataModule(std::string("config/") + module))
            << module;
    }
    // An unexpected error is passed on word for word, so the failure already says which table, row
    // and field to look at.
    for (const std::string& line : log.errors())
        ADD_FAILURE() << line;
}

TEST_F(TableRowsCheckTest, ARowWithoutAFieldItsReaderReadsIsReportedWithWhere) {
    // One patch and the report it must cause: module is the path with its folder, text the JSON
    // that replaces the module's data, and reported the part of an error line that is looked for.
    struct Case {
        const char* module;
        const char* text;
        const char* reported;
    };
    // The cases cover the forms a place can take. A row with a key is named by it, as in
    // Dungeon[10001]; a list row by its position from 1, as in Checkin[1]; a list within a list by
    // two positions, as in DungRuneFloor[1][1]; and a single record by its table alone, as in
    // GlobalWishStatic. In CostGold the text "20" is refused although it looks like a number.
    const Case cases[] = {
        {"config/config_dungeon_new",
         R"({"Dungeon": {"10001": {"dung_id": 10001, "name": "N", "desc": "", "type": 1,
             "type_team": 1, "hard": 1, "level_low": 1, "consume_tili": 0, "prev": 0,
             "team_confirm": 0, "fan_pai_price": []}}})",
         "Dungeon[10001] has no count"},
        {"config/config_dungeon_new", R"({"CostGold": [10, "20"]})", "CostGold[2] is not a number"},
        {"config/config_smjz",
         R"({"SMJZQuestion": {"1": {"content": "问", "a": "甲", "b": "乙", "c": "丙", "d": "丁"}}})",
         "SMJZQuestion[1] has no answer"},
        {"config/config_dungeon_rune", R"({"DungRuneFloor": [[{"desc": "一层"}]]})",
         "DungRuneFloor[1][1] has no dung_bid"},
        {"config/config_checkin", R"({"Checkin": [{"item": [], "vip": 0}]})",
         "Checkin[1] has no assets"},
        {"config/config_global_wish_data", R"({"GlobalWishStatic": {"bid": 1, "content_len": 30}})",
         "GlobalWishStatic has no refresh_len"},
        {"config/config_guaji", R"({"GuajiMapList": [10001, "x"]})",
         "GuajiMapList[2] is not a number"},
    };
    for (const Case& c : cases) {
        // Two cases patch the same dungeon module, so a later patch has to take the place of an
        // earlier one.
        patch(c.module, c.text);
        // A new capture for each case keeps a line logged by an earlier patch from satisfying this
        // one.
        testing_support::LogCapture log;
        // The load is called directly, so the check runs again even for a module that an earlier
        // case has loaded.
        config::ConfigLoader::loadDataModule(c.module);
        // Looks for one line among those logged: a patch that leaves out other tables of its
        // module may cause further reports, which do not matter here.
        EXPECT_TRUE(log.contains(c.reported)) << c.module;
    }
}

}  // namespace
