#include "config/table_declarations.h"
#include "config/world_table_support.h"

namespace config {

void declareActivityTables() {
    declareWorldTableModule("config/config_exp_pool_data",
                            {"ExpPoolStatic", "ExpPoolLevExp", "ExpPoolVipDelay",
                             "ExpPoolVipContent", "ExpPoolType", "ExpPoolTimes"});
    declareWorldTableModule("config/config_fest_data",
                            {"FestFirst", "FestDay", "FestOnLine", "FestLev", "FestTimer"});
    declareWorldTableModule("config/config_festival_goods", {"goods_info"});
    declareWorldTableModule("config/config_halloween", {"HalloweenConst"});
    declareWorldTableModule(
        "config/config_holiday_cangjingge",
        {"CangjinggeConst", "CangJingGeTips", "CangJingGeFloors", "CangJingGeMission"});
    declareWorldTableModule("config/config_holiday_chinese_valentine",
                            {"ChineseValentineStatic", "RewardBackList"});
    declareWorldTableModule("config/config_charge", {"ChargeList", "Const"});
    for (const char* edition :
         {"udra", "udra_verify", "mibo", "torvak", "torvak_verify", "tw", "tw_verify", "verify"}) {
        const std::string suffix = std::string("_") + edition;
        const std::string list = "ChargeList" + suffix;
        const std::string constants = "Const" + suffix;
        declareWorldTableModule(("config/config_charge" + suffix).c_str(),
                                {list.c_str(), constants.c_str()});
    }
    declareWorldTableModule("config/config_holiday_util", {"LuckyGoldConst", "TipsConstant",
                                                           "LimitConstant", "ChargeReturnGolds"});
    declareWorldTableModule("config/config_duobao", {"DuobaoVipMulti"});
    declareWorldTableModule("config/config_first_charge", {"FirstCharge"});
    declareWorldTableModule("config/config_every_charge", {"EveryCharge", "AllType", "TypeGold"});
    declareWorldTableModule("config/config_invest", {"InvestType", "AllFanhuan", "DayInvest",
                                                     "LevInvest", "TypeDays", "LevDays"});
    declareWorldTableModule("config/config_friend_regress", {"RegressMission", "RegressConst"});
    declareWorldTableModule("config/config_holiday_regress_data", {"RegressConstant"});
    declareWorldTableModule("config/config_chengjiu",
                            {"ChengJiuData", "ChengJiuGroupData", "ChengJiuType",
                             "ChengJiuTypeLink", "ChengJiuSum", "ChengJiuCentSum"});
    declareWorldTableModule(
        "config/config_daily_mission_data",
        {"DailyMissionStatic", "DailyMissionList", "DailyMissionReward", "DailyMissionContent"});
    declareWorldTableModule("config/config_answer",
                            {"Question", "OpentTime", "Other", "AnswerAward"});
    declareWorldTableModule("config/config_lantern_answer", {"LanternQuestion", "LanternOpentTime",
                                                             "LanternOther", "LanternAnswerAward"});
    declareWorldTableModule("config/config_answer_say", {"AnswerSayStatic", "AnswerSayReward"});
    declareWorldTableModule("config/config_holiday_balloon", {"BalloonQuestion", "BalloonConst"});
    declareWorldTableModule("config/config_checkin", {"Checkin", "Checkin2"});
    declareWorldTableModule("config/config_activity_preview", {"ActivityPreview"});
    declareWorldTableModule("config/config_big_rich2_data",
                            {"BRStatic2", "BRMap", "BRSEvent", "BREvent", "BRTips", "BRTypeDesc"});
    declareWorldTableModule("config/config_big_rich_data",
                            {"BigRichGameStatic", "BigRichGameMap", "BigRichGameBuff"});
    declareWorldTableModule("config/config_auction_data", {"AuctionStatic", "AuctionAssetsMax",
                                                           "AuctionPositionRate", "AuctionItem"});
    declareWorldTableModule("config/config_exchange", {"ExchangeByType"});
    declareWorldTableModule("config/config_mall", {"MallGoods", "MallPartnerShenqiRefresh"});
    declareWorldTableModule("config/config_flower", {"Flower"});
    declareWorldTableModule("config/config_golden_tower",
                            {"GoldenTowerStatic", "GoldenTowerCount", "GoldenTowerReward",
                             "GoldenTowerContent", "GoldenTowerRes"});
    declareWorldTableModule("config/config_holiday_lucky_turntable_data",
                            {"LuckyTurnTableConstant"});
    declareWorldTableModule("config/config_holiday_charge_turntable_data",
                            {"ChargeTurnTableConstant"});
    declareWorldTableModule("config/config_holiday_golden_egg_data", {"GoldenEggConstant"});
    declareWorldTableModule("config/config_holiday_crowd_lottery", {"CrowdLotteryConstant"});
    declareWorldTableModule("config/config_lucky_box_data", {"LuckyBoxStatic", "LuckyBoxCost"});
    declareWorldTableModule("config/config_ernie_data",
                            {"ErnieConstant", "ErnieShow", "ErnieShowIndex"});
    declareWorldTableModule("config/config_ernie_eqm_ancient_data",
                            {"ErnieEqmAncientConstant", "ErnieEqmAncientShow2",
                             "ErnieEqmAncientShowIndex2", "EqmAncientGold"});
    declareWorldTableModule(
        "config/config_gold_ernie_data",
        {"GoldErnieConstant", "GoldErnieConstant2", "GoldErnieShow", "GoldErnieShow2",
         "GoldErnieShowIndex", "GoldErnieShowIndex2", "CountGold", "CountGold2"});
    declareWorldTableModule("config/config_gold_ernie_high_data",
                            {"GoldHighErnieConstant2", "GoldHighErnieShow2",
                             "GoldHighErnieShowIndex2", "CountHighGold2"});
    declareWorldTableModule("config/config_holiday_gift", {"HolidayGift"});
    declareWorldTableModule("config/config_holiday_order_mission",
                            {"OrderMission", "OrderRefresh", "OrderType"});
    declareWorldTableModule("config/config_global_wish_data",
                            {"GlobalWishStatic", "GlobalWishRand"});
}

}  // namespace config
