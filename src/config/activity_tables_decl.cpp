/*
 * Registers the config modules behind the activity, recharge, holiday and shop features, with the
 * tables each one provides. For many of them it also registers a rows check: the shape of a table
 * and the fields its rows are expected to carry. Each check comes after the declaration of its
 * module and repeats the module path, so the two strings have to stay equal. Nothing is read from
 * the tables here; readers such as those in answer_tables.cpp look them up later by name.
 */
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"
#include "config/world_table_support.h"

namespace config {

namespace {
using S = RowsShape;
}  // namespace

// Table names are lookup keys. Readers pass the name alone, as in worldTable("LanternOther"),
// without the module, so a new table needs a name that no other module uses. Renaming one here
// means renaming it at its readers as well.
void declareActivityTables() {
    declareWorldTableModule("config/config_richang",
                            {"RiChang", "Huoli", "HuoliClearVal2", "ActivityPrivilege"});
    declareWorldTableModule("config/config_vip", {"Privilege"});
    declareWorldTableModule("config/config_week_calendar",
                            {"WeekCalendar", "WeekCalendarTime", "WeekCalendarDongTian"});
    declareWorldTableModule("config/config_exp_pool_data",
                            {"ExpPoolStatic", "ExpPoolLevExp", "ExpPoolVipDelay",
                             "ExpPoolVipContent", "ExpPoolType", "ExpPoolTimes"});
    // Record is the shape of a table that is itself the single row, so role_lev is a field of
    // ExpPoolStatic directly. The module's other five tables are declared without a rows check.
    declareRowsCheck("config/config_exp_pool_data", {{"ExpPoolStatic", S::Record, {"role_lev"}}});
    declareWorldTableModule("config/config_fest_data",
                            {"FestFirst", "FestDay", "FestOnLine", "FestLev", "FestTimer"});
    declareWorldTableModule("config/config_festival_goods", {"goods_info"});
    declareWorldTableModule("config/config_halloween", {"HalloweenConst"});
    // A list of constants, each row pairing a label with its val. constantRow can search this form
    // with "label" as the key field, and it passes over rows without a text there.
    declareRowsCheck("config/config_halloween", {{"HalloweenConst", S::List, {"label", "val"}}});
    declareWorldTableModule(
        "config/config_holiday_cangjingge",
        {"CangjinggeConst", "CangJingGeTips", "CangJingGeFloors", "CangJingGeMission"});
    declareRowsCheck("config/config_holiday_cangjingge",
                     {{"CangjinggeConst", S::Record, {"open_lev"}}});
    declareWorldTableModule("config/config_holiday_chinese_valentine",
                            {"ChineseValentineStatic", "RewardBackList"});
    declareWorldTableModule("config/config_charge", {"ChargeList", "Const", "VipRotAward"});
    // Const has the same form as HalloweenConst but its key field is code, so a constantRow search
    // has to name "code" here. With "label" it would find nothing and return nil.
    declareRowsCheck("config/config_charge",
                     {{"ChargeList", S::Map, {"first_add", "val"}},
                      {"Const", S::List, {"code", "val"}},
                      {"VipRotAward", S::List, {"show_item", "num", "index"}}});
    // Each edition has its own charge module with its own ChargeList and Const. VipRotAward is
    // declared for the base module only, and the rows checks above name just the base tables. A
    // new edition needs one more entry in this list.
    for (const char* edition :
         {"udra", "udra_verify", "mibo", "torvak", "torvak_verify", "tw", "tw_verify", "verify"}) {
        // The suffix goes on the module and on both tables: "tw" gives config/config_charge_tw
        // with ChargeList_tw and Const_tw. This keeps the table names of the editions apart, which
        // matters because lookups do not name the module.
        const std::string suffix = std::string("_") + edition;
        const std::string list = "ChargeList" + suffix;
        const std::string constants = "Const" + suffix;
        // The names are built in strings that live for one pass of the loop, and the module path
        // in a temporary that ends with this statement, so these pointers are valid only during
        // the call.
        declareWorldTableModule(("config/config_charge" + suffix).c_str(),
                                {list.c_str(), constants.c_str()});
    }
    declareWorldTableModule("config/config_holiday_util", {"LuckyGoldConst", "TipsConstant",
                                                           "LimitConstant", "ChargeReturnGolds"});
    // LuckyGoldConst rows are checked for val alone, with neither label nor code, so the check
    // does not vouch for a key to search by. The field names go by exact spelling,
    // "suger_rank_tips" included.
    declareRowsCheck(
        "config/config_holiday_util",
        {{"LuckyGoldConst", S::List, {"val"}},
         {"TipsConstant",
          S::Record,
          {"friend_score_tips", "lookstar", "suger_rank_tips", "wedding_feast_button"}},
         {"LimitConstant",
          S::Record,
          {"buy_cnt_limit", "charge_return_countdown", "charge_return_max_gold",
           "charge_return_mins", "effect_item_bid", "fortune_cat_records", "fortune_cat_times"}},
         {"ChargeReturnGolds", S::Record, {"normal"}}});
    declareWorldTableModule("config/config_duobao", {"DuobaoVipMulti"});
    declareWorldTableModule("config/config_first_charge", {"FirstCharge"});
    declareWorldTableModule("config/config_every_charge", {"EveryCharge", "AllType", "TypeGold"});
    declareWorldTableModule("config/config_invest", {"InvestType", "AllFanhuan", "DayInvest",
                                                     "LevInvest", "TypeDays", "LevDays"});
    declareWorldTableModule("config/config_friend_regress", {"RegressMission", "RegressConst"});
    declareRowsCheck("config/config_friend_regress",
                     {{"RegressConst", S::Record, {"recruit_lev", "regress_lev"}}});
    declareWorldTableModule("config/config_holiday_regress_data", {"RegressConstant"});
    declareWorldTableModule("config/config_chengjiu",
                            {"ChengJiuData", "ChengJiuGroupData", "ChengJiuType",
                             "ChengJiuTypeLink", "ChengJiuSum", "ChengJiuCentSum"});
    // Map rows sit under their own keys, which may have gaps, so ChengJiuData cannot be relied on
    // to run from 1 to size(). ChengJiuTypeLink is a list and can be walked by position.
    declareRowsCheck(
        "config/config_chengjiu",
        {{"ChengJiuData",
          S::Map,
          {"cent", "group", "name", "open_lev", "pre", "show", "type", "type2", "val"}},
         {"ChengJiuType", S::Map, {"name", "open_lev"}},
         {"ChengJiuTypeLink", S::List, {"name", "sort", "type2"}}});
    declareWorldTableModule(
        "config/config_daily_mission_data",
        {"DailyMissionStatic", "DailyMissionList", "DailyMissionReward", "DailyMissionContent"});
    // Three shapes in one module: the static record holds the level limits directly, the missions
    // are an ordered list and the rewards are found by key. DailyMissionContent has no check, so
    // its readers must cope with absent fields themselves.
    declareRowsCheck(
        "config/config_daily_mission_data",
        {{"DailyMissionStatic", S::Record, {"role_lev", "vip_lev"}},
         {"DailyMissionList",
          S::List,
          {"count", "cut_lev", "exp", "gold_once", "id", "role_lev", "sort_id", "week_list"}},
         {"DailyMissionReward", S::Map, {"attr", "exp", "per_desc", "res", "up_reward"}}});
    // quizOptions, quizRewards and quizWindows take the table name as an argument, so the names
    // declared here have to match what their callers pass, down to the spelling "OpentTime".
    declareWorldTableModule("config/config_answer",
                            {"Question", "OpentTime", "Other", "AnswerAward"});
    declareWorldTableModule("config/config_lantern_answer", {"LanternQuestion", "LanternOpentTime",
                                                             "LanternOther", "LanternAnswerAward"});
    // lanternOpenLevel reads lev straight from this table, hence the Record shape. Without the
    // field it would return 0, which looks like a quiz open from the start.
    declareRowsCheck("config/config_lantern_answer", {{"LanternOther", S::Record, {"lev"}}});
    declareWorldTableModule("config/config_answer_say", {"AnswerSayStatic", "AnswerSayReward"});
    // The field behind answerSayOpenLevel, which likewise falls back to 0 when it is absent.
    declareRowsCheck("config/config_answer_say", {{"AnswerSayStatic", S::Record, {"role_lev"}}});
    declareWorldTableModule("config/config_reward_back_data", {"RewardBackStatic"});
    declareRowsCheck("config/config_reward_back_data",
                     {{"RewardBackStatic", S::Record, {"open_lev"}}});
    declareWorldTableModule("config/config_holiday_balloon", {"BalloonQuestion", "BalloonConst"});
    // The rows are fetched by number: row 1 gives the opening level and row 8 the countdown limit,
    // while balloonText reads val as text. Their order is therefore fixed, and val may be a number
    // or a text depending on the row.
    declareRowsCheck("config/config_holiday_balloon", {{"BalloonConst", S::List, {"val"}}});
    declareWorldTableModule(
        "config/config_year_turntable",
        {"YearTurntableStatic", "YearTurntableCost", "YearTurntableShow", "YearTurntableDaily"});
    declareRowsCheck("config/config_year_turntable", {{"YearTurntableCost", S::Map, {"cost_num"}}});
    declareWorldTableModule("config/config_checkin", {"Checkin", "Checkin2"});
    // Both tables are checked for the same three fields, so code that reads these can work on
    // either. A field added for one belongs in the other list too if they are to stay
    // interchangeable.
    declareRowsCheck("config/config_checkin", {{"Checkin", S::List, {"assets", "item", "vip"}},
                                               {"Checkin2", S::List, {"assets", "item", "vip"}}});
    // No rows check: the entries lie two levels down, inside the slots of a weekday, and
    // activityAnnounceEntry skips those it cannot use.
    declareWorldTableModule("config/config_activity_preview", {"ActivityPreview"});
    declareWorldTableModule("config/config_big_rich2_data",
                            {"BRStatic2", "BRMap", "BRSEvent", "BREvent", "BRTips", "BRTypeDesc"});
    declareRowsCheck(
        "config/config_big_rich2_data",
        {{"BRStatic2",
          S::Record,
          {"dice_once", "dice_once_gold", "dice_ten", "discount", "discount_time", "open_lev"}},
         {"BRTips", S::Record, {"tips", "tips1", "tips2"}}});
    declareWorldTableModule("config/config_mystery_shop_data", {"MysteryShopConst"});
    declareRowsCheck("config/config_mystery_shop_data",
                     {{"MysteryShopConst", S::Record, {"open_lev"}}});
    declareWorldTableModule("config/config_big_rich_data",
                            {"BigRichGameStatic", "BigRichGameMap", "BigRichGameBuff"});
    declareWorldTableModule("config/config_auction_data", {"AuctionStatic", "AuctionAssetsMax",
                                                           "AuctionPositionRate", "AuctionItem"});
    // AuctionStatic is one record, while each AuctionItem row is found by its key and is expected
    // to carry its own one_price.
    declareRowsCheck("config/config_auction_data", {{"AuctionStatic", S::Record, {"open_lev"}},
                                                    {"AuctionItem", S::Map, {"one_price"}}});
    declareWorldTableModule("config/config_exchange", {"ExchangeByType"});
    declareWorldTableModule("config/config_mall", {"MallGoods", "MallPartnerShenqiRefresh"});
    declareWorldTableModule("config/config_flower", {"Flower"});
    // The ranking pages' score tips: the first row's desc.
    ConfigLoader::declareTables("config/config_partner_score", {"PartnerScoreConst"});
    // Like the table before it, this one is declared through ConfigLoader directly and not through
    // declareWorldTableModule, and it has no rows check here.
    ConfigLoader::declareTables("config/config_xiulian_score", {"XiulianScoreConst"});
    declareWorldTableModule("config/config_golden_tower",
                            {"GoldenTowerStatic", "GoldenTowerCount", "GoldenTowerReward",
                             "GoldenTowerContent", "GoldenTowerRes"});
    // GoldenTowerReward is a list whose elements are lists of rows, so bid, is_target and num are
    // expected one level deeper than the fields of the plain lists beside it.
    declareRowsCheck("config/config_golden_tower",
                     {{"GoldenTowerStatic", S::Record, {"bid", "gold", "max_score", "role_lev"}},
                      {"GoldenTowerCount", S::List, {"count", "gold", "number"}},
                      {"GoldenTowerReward", S::ListOfLists, {"bid", "is_target", "num"}},
                      {"GoldenTowerContent", S::List, {"sub"}},
                      {"GoldenTowerRes", S::List, {"career", "res", "sex"}}});
    declareWorldTableModule("config/config_holiday_lucky_turntable_data",
                            {"LuckyTurnTableConstant"});
    declareRowsCheck("config/config_holiday_lucky_turntable_data",
                     {{"LuckyTurnTableConstant",
                       S::Record,
                       {"gold_once", "gold_refresh", "gold_ten", "item_cost_once", "item_cost_ten",
                        "lev_limit", "record_len"}}});
    declareWorldTableModule("config/config_holiday_charge_turntable_data",
                            {"ChargeTurnTableConstant"});
    declareRowsCheck("config/config_holiday_charge_turntable_data",
                     {{"ChargeTurnTableConstant", S::Record, {"lev_limit"}}});
    declareWorldTableModule("config/config_holiday_golden_egg_data", {"GoldenEggConstant"});
    declareRowsCheck(
        "config/config_holiday_golden_egg_data",
        {{"GoldenEggConstant",
          S::Record,
          {"free_time", "gold_once", "lev_limit", "lucky_max", "record_len", "refresh_gold"}}});
    declareWorldTableModule("config/config_holiday_crowd_lottery", {"CrowdLotteryConstant"});
    declareRowsCheck("config/config_holiday_crowd_lottery",
                     {{"CrowdLotteryConstant",
                       S::Record,
                       {"buyrec_limit", "discount_list", "grade_list", "rule_hundred", "rule_one",
                        "rule_ten"}}});
    declareWorldTableModule("config/config_lucky_box_data", {"LuckyBoxStatic", "LuckyBoxCost"});
    declareRowsCheck("config/config_lucky_box_data",
                     {{"LuckyBoxStatic",
                       S::Record,
                       {"card_cost_bid", "card_cost_num", "card_reset_bid", "card_reset_num",
                        "max_his_len", "reset_card_index"}},
                      {"LuckyBoxCost", S::List, {"bid", "num"}}});
    declareWorldTableModule("config/config_ernie_data",
                            {"ErnieConstant", "ErnieShow", "ErnieShowIndex"});
    declareWorldTableModule("config/config_ernie_eqm_ancient_data",
                            {"ErnieEqmAncientConstant", "ErnieEqmAncientShow2",
                             "ErnieEqmAncientShowIndex2", "EqmAncientGold"});
    declareRowsCheck("config/config_ernie_eqm_ancient_data",
                     {{"ErnieEqmAncientConstant", S::Record, {"lev_limit"}}});
    // The plain tables and those ending in 2 are separate sets in one module; a reader has to take
    // its constants, shows, indexes and counts from the same set.
    declareWorldTableModule(
        "config/config_gold_ernie_data",
        {"GoldErnieConstant", "GoldErnieConstant2", "GoldErnieShow", "GoldErnieShow2",
         "GoldErnieShowIndex", "GoldErnieShowIndex2", "CountGold", "CountGold2"});
    // Only names ending in 2 are declared here, so there is no plain set to fall back on as in the
    // module above.
    declareWorldTableModule("config/config_gold_ernie_high_data",
                            {"GoldHighErnieConstant2", "GoldHighErnieShow2",
                             "GoldHighErnieShowIndex2", "CountHighGold2"});
    declareWorldTableModule("config/config_holiday_gift", {"HolidayGift"});
    declareRowsCheck(
        "config/config_holiday_gift",
        {{"HolidayGift", S::List, {"desc", "id", "items", "name", "start_day", "start_month"}}});
    declareWorldTableModule("config/config_holiday_order_mission",
                            {"OrderMission", "OrderRefresh", "OrderType", "ActionMissionTips"});
    // The one ListOfMaps in this function: position picks a map and a key in it picks the row with
    // cost and time_limit.
    declareRowsCheck("config/config_holiday_order_mission",
                     {{"OrderRefresh", S::ListOfMaps, {"cost", "time_limit"}}});
    declareWorldTableModule("config/config_global_wish_data",
                            {"GlobalWishStatic", "GlobalWishRand"});
    declareRowsCheck("config/config_global_wish_data",
                     {{"GlobalWishStatic", S::Record, {"bid", "content_len", "refresh_len"}}});
}

}  // namespace config
