#include <initializer_list>
#include <string>

#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/world_table_support.h"

namespace config {

namespace {

void declare(const char* path, std::initializer_list<const char*> tables) {
    ConfigLoader::declareTables(path, tables);
    // A fresh load of a table reports its faulty rows again.
    ConfigLoader::declareBuilder(path, clearWorldRowFaults);
}

}  // namespace

void declareActivityTables() {
    declare("config/config_exp_pool_data", {"ExpPoolStatic", "ExpPoolLevExp", "ExpPoolVipDelay",
                                            "ExpPoolVipContent", "ExpPoolType", "ExpPoolTimes"});
    declare("config/config_fest_data",
            {"FestFirst", "FestDay", "FestOnLine", "FestLev", "FestTimer"});
    declare("config/config_festival_goods", {"goods_info"});
    declare("config/config_halloween", {"HalloweenConst"});
    declare("config/config_holiday_cangjingge",
            {"CangjinggeConst", "CangJingGeTips", "CangJingGeFloors", "CangJingGeMission"});
    declare("config/config_holiday_chinese_valentine",
            {"ChineseValentineStatic", "RewardBackList"});
    declare("config/config_charge", {"ChargeList", "Const"});
    for (const char* edition :
         {"udra", "udra_verify", "mibo", "torvak", "torvak_verify", "tw", "tw_verify", "verify"}) {
        const std::string suffix = std::string("_") + edition;
        const std::string list = "ChargeList" + suffix;
        const std::string constants = "Const" + suffix;
        declare(("config/config_charge" + suffix).c_str(), {list.c_str(), constants.c_str()});
    }
    declare("config/config_holiday_util",
            {"LuckyGoldConst", "TipsConstant", "LimitConstant", "ChargeReturnGolds"});
    declare("config/config_duobao", {"DuobaoVipMulti"});
    declare("config/config_first_charge", {"FirstCharge"});
    declare("config/config_every_charge", {"EveryCharge", "AllType", "TypeGold"});
    declare("config/config_invest",
            {"InvestType", "AllFanhuan", "DayInvest", "LevInvest", "TypeDays", "LevDays"});
    declare("config/config_friend_regress", {"RegressMission", "RegressConst"});
    declare("config/config_holiday_regress_data", {"RegressConstant"});
    declare("config/config_chengjiu", {"ChengJiuData", "ChengJiuGroupData", "ChengJiuType",
                                       "ChengJiuTypeLink", "ChengJiuSum", "ChengJiuCentSum"});
    declare("config/config_daily_mission_data", {"DailyMissionStatic", "DailyMissionList",
                                                 "DailyMissionReward", "DailyMissionContent"});
    declare("config/config_answer", {"Question", "OpentTime", "Other", "AnswerAward"});
    declare("config/config_lantern_answer",
            {"LanternQuestion", "LanternOpentTime", "LanternOther", "LanternAnswerAward"});
    declare("config/config_answer_say", {"AnswerSayStatic", "AnswerSayReward"});
    declare("config/config_holiday_balloon", {"BalloonQuestion", "BalloonConst"});
    declare("config/config_checkin", {"Checkin", "Checkin2"});
    declare("config/config_activity_preview", {"ActivityPreview"});
    declare("config/config_big_rich2_data",
            {"BRStatic2", "BRMap", "BRSEvent", "BREvent", "BRTips", "BRTypeDesc"});
    declare("config/config_big_rich_data",
            {"BigRichGameStatic", "BigRichGameMap", "BigRichGameBuff"});
    declare("config/config_auction_data",
            {"AuctionStatic", "AuctionAssetsMax", "AuctionPositionRate", "AuctionItem"});
    declare("config/config_exchange", {"ExchangeByType"});
    declare("config/config_mall", {"MallGoods", "MallPartnerShenqiRefresh"});
    declare("config/config_flower", {"Flower"});
    declare("config/config_golden_tower",
            {"GoldenTowerStatic", "GoldenTowerCount", "GoldenTowerReward", "GoldenTowerContent",
             "GoldenTowerRes"});
    declare("config/config_holiday_lucky_turntable_data", {"LuckyTurnTableConstant"});
    declare("config/config_holiday_charge_turntable_data", {"ChargeTurnTableConstant"});
    declare("config/config_holiday_golden_egg_data", {"GoldenEggConstant"});
    declare("config/config_holiday_crowd_lottery", {"CrowdLotteryConstant"});
    declare("config/config_lucky_box_data", {"LuckyBoxStatic", "LuckyBoxCost"});
    declare("config/config_ernie_data", {"ErnieConstant", "ErnieShow", "ErnieShowIndex"});
    declare("config/config_ernie_eqm_ancient_data",
            {"ErnieEqmAncientConstant", "ErnieEqmAncientShow2", "ErnieEqmAncientShowIndex2",
             "EqmAncientGold"});
    declare("config/config_gold_ernie_data",
            {"GoldErnieConstant", "GoldErnieConstant2", "GoldErnieShow", "GoldErnieShow2",
             "GoldErnieShowIndex", "GoldErnieShowIndex2", "CountGold", "CountGold2"});
    declare("config/config_gold_ernie_high_data", {"GoldHighErnieConstant2", "GoldHighErnieShow2",
                                                   "GoldHighErnieShowIndex2", "CountHighGold2"});
    declare("config/config_holiday_gift", {"HolidayGift"});
    declare("config/config_holiday_order_mission", {"OrderMission", "OrderRefresh", "OrderType"});
    declare("config/config_global_wish_data", {"GlobalWishStatic", "GlobalWishRand"});
}

}  // namespace config
