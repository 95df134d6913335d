/*
 * Declares the item, storage, fuse, gift, equipment and strengthening tables.
 * ConfigLoader::declareTables ties a config path to the table names it provides, and
 * declareRowsCheck states the shape and fields expected of some of those tables. Table names are
 * plain strings here and in the readers' Config::get calls, so a renamed table has to be changed
 * in each of these places.
 */
#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

namespace config {

// Each table with a rows check here also stands in the declareTables list of the same path. Keep
// the path and the table name spelled alike in both calls when adding one.
void declareItemTables() {
    // Item is listed beside ItemData although the rows are stored under ItemData alone; the
    // declareConfigReader call below names the function that serves it.
    ConfigLoader::declareTables("config/config_item", {"ItemData", "Item", "ItemJewel"});
    ConfigLoader::declareTables("config/config_storage_data", {"StorageConstant"});
    // The slots one purchase adds and the free slots the purchases do not count.
    declareRowsCheck(
        "config/config_storage_data",
        {{"StorageConstant",
          RowsShape::Record,
          {"vol_open_def", "partner_open_vol", "rune_bag_vol_def", "stone_bag_vol_def"}}});
    // Item is the named view over ItemData's rows, which a plain table cannot give: read it
    // and the empty table would answer every id with nil.
    base::LazyLoader::getInstance().declareConfigReader("Item", "config::ItemTable::get(bid)");
    // ItemIsFuse and FuseTypeItems have no rows check below, so the checks in this function say
    // nothing about their rows.
    ConfigLoader::declareTables(
        "config/config_item_fuse",
        {"ItemRoleFuse", "ItemIsFuse", "ItemAllhc", "ItemAllfj", "FuseType", "FuseTypeItems"});
    ConfigLoader::declareTables("config/config_item_gift", {"ItemGift", "ItemNewGift"});
    // EqmPos and EqmPos_2 are separate tables with different fields: the checks below expect type
    // in the first and server_pos in the second.
    ConfigLoader::declareTables(
        "config/config_item_misc",
        {"EqmPos", "EqmPos_2", "EqmLevUp", "EqmIntensifyUp", "EqmIntensifyRate", "EqmDurable",
         "EqmJewel", "EqmMiscConstant", "EqmRefineCost", "EqmRefineBase", "EqmRefineEffect",
         "EqmGradeCost", "EqmGradeBase", "EqmGradeLimitLev", "EqmGradeAttr", "EqmGradeAttrCareer"});
    // ItemAttrTables reads ItemMiscAttrLev by item level, but ItemMiscAttrJewel by jewel level and
    // then count, one step deeper.
    ConfigLoader::declareTables("config/config_item_misc_attr",
                                {"ItemMiscAttrLev", "ItemMiscAttrJewel", "ItemMiscAttrWash"});
    // Entries are bare text: ItemAttrTables::typeName() treats a code whose entry is anything else
    // as unnamed.
    ConfigLoader::declareTables("config/config_item_type_name", {"ItemTypeName"});
    // The ways to obtain items (an Item row's `source` names rows of it).
    ConfigLoader::declareTables("config/config_source_data", {"SourceData"});
    // IntensifyPointConfig: the strengthen score of each material (the ranking tips).
    ConfigLoader::declareTables(
        "config/config_intensify",
        {"IntensifyConst", "Intensify", "BreakStageConfig", "IntensifyPointConfig"});
    // The names differ from those of config_intensify by the final 2, which is easy to drop by
    // mistake. IntensifyTables reads IntensifyOpen2 from here, for the god-soul button.
    ConfigLoader::declareTables("config/config_intensify2",
                                {"IntensifyConst2", "IntensifyOpen2", "IntensifyBase2",
                                 "IntensifyCost2", "IntensifyMax2", "IntensifyStone2"});

    // The rows the readers of these tables rely on: a patched file without them is reported.
    using S = RowsShape;
    // No field names are given for either table. ItemData rows are positional, with names that
    // come only from ItemTable's conversion, and ItemJewel holds a bare number for each jewel
    // type.
    declareRowsCheck("config/config_item",
                     {{"ItemData", S::Map, {}}, {"ItemJewel", S::NumberMap, {}}});
    // ItemAllhc and ItemAllfj are checked as plain numbers, hence their empty field lists.
    // ItemRoleFuse has one more level than FuseType: a map whose entries are lists of rows.
    declareRowsCheck("config/config_item_fuse",
                     {{"ItemRoleFuse",
                       S::MapOfLists,
                       {"type", "fuse", "coin", "rate", "lev", "is_show", "sort_type"}},
                      {"FuseType", S::List, {"name", "sort", "sort_type", "is_show"}},
                      {"ItemAllhc", S::Numbers, {}},
                      {"ItemAllfj", S::Numbers, {}}});
    declareRowsCheck(
        "config/config_item_gift",
        {{"ItemGift",
          S::Map,
          {"item_list", "career_list", "cli_item_list", "assets_list", "cost", "ext", "begin_time",
           "end_time", "create_time", "join_time", "start_server_time"}},
         {"ItemNewGift", S::Map, {"bid", "limit_bid", "buy_type", "price", "show_price"}}});
    // EqmMiscConstant is listed twice on purpose of two different questions: the Map entry names
    // the field val inside a constant's row, the Record entry names the constants themselves, such
    // as tupo.
    declareRowsCheck("config/config_item_misc",
                     {{"EqmPos", S::List, {"desc", "pos", "type"}},
                      {"EqmPos_2", S::Map, {"desc", "pos", "server_pos"}},
                      {"EqmIntensifyUp", S::Map, {"eqm_lev", "limit", "coin", "item_list_1"}},
                      {"EqmIntensifyRate", S::Numbers, {}},
                      {"EqmDurable", S::MapOfLists, {"coin"}},
                      {"EqmJewel", S::Map, {"eqm_lev", "groove", "jewel_lev"}},
                      {"EqmMiscConstant", S::Map, {"val"}},
                      {"EqmMiscConstant",
                       S::Record,
                       {"intensify",
                        "lev_up",
                        "xilian",
                        "xiangqian",
                        "tipin",
                        "shengxing",
                        "intensify_srv",
                        "lev_up_srv",
                        "xilian_srv",
                        "xiangqian_srv",
                        "tipin_srv",
                        "shengxing_srv",
                        "partner_jewel_inlay_rate",
                        "partner_jewel_up_rate",
                        "partner_refine_rate",
                        "vip_rate",
                        "vip_lev",
                        "grid_num_max",
                        "gongming",
                        "gongming_srv",
                        "qianghuaqianzhi",
                        "tupo",
                        "tupo_max",
                        "sell_lev",
                        "elixir_num_max",
                        "role_lev_item"}},
                      {"EqmRefineCost", S::Map, {"coin", "item_bid", "count"}},
                      {"EqmRefineBase", S::Map, {"name", "desc", "code", "args"}},
                      {"EqmGradeCost", S::List, {"coin", "item_bid", "count"}},
                      {"EqmGradeBase", S::List, {"lev", "name"}},
                      {"EqmGradeLimitLev", S::NumberMap, {}}});
    // attr is the cell that ItemAttrTables::levelAttrs() turns into pairs; without it the list
    // comes back empty.
    declareRowsCheck("config/config_item_misc_attr",
                     {{"ItemMiscAttrLev", S::Map, {"next_lev", "attr"}}});
    // This adds to the StorageConstant check near the top: stone_bag_vol_def stands in both,
    // stone_bag_vol_max only here.
    declareRowsCheck("config/config_storage_data",
                     {{"StorageConstant", S::Record, {"stone_bag_vol_def", "stone_bag_vol_max"}}});
    // BreakStageConfig is a map of lists because it is read by equipment type and then by stage.
    // The check names its outer columns only. Keys nested inside them, such as eqm_lev in cond or
    // attr_rate in effect, are not covered here, and IntensifyTables reads them as 0 when they are
    // absent.
    declareRowsCheck(
        "config/config_intensify",
        {{"IntensifyConst",
          S::Record,
          {"intensify", "intensify_srv", "lev_up", "lev_up_srv", "xilian", "xilian_srv",
           "xiangqian", "xiangqian_srv", "tipin", "tipin_srv", "shengxing", "shengxing_srv",
           "gongming", "gongming_srv", "tupo", "max_break_stage", "vip_rate", "vip_lev",
           "grid_num_max"}},
         {"Intensify", S::List, {"intensify_lev", "rate_cli", "per", "lucky_item", "protect_item"}},
         {"BreakStageConfig",
          S::MapOfLists,
          {"cond", "rate", "item_cost", "assets_cost", "effect", "desc"}}});
    // godSoulButtonShown() needs is_open to be exactly 1, so a row that lost this field hides its
    // button. IntensifyMax2 holds bare numbers and therefore lists no fields.
    declareRowsCheck("config/config_intensify2",
                     {{"IntensifyConst2",
                       S::Record,
                       {"intensify_max", "notice_lev", "open_stage", "vip_lev", "vip_rate"}},
                      {"IntensifyOpen2",
                       S::List,
                       {"name", "is_open", "show_lev", "role_lev", "max_lev", "res_id"}},
                      {"IntensifyBase2", S::List, {"rate_cli", "lucky_item", "protect_item"}},
                      {"IntensifyCost2", S::List, {"coin", "stone_bid", "num"}},
                      {"IntensifyMax2", S::Numbers, {}},
                      {"IntensifyStone2", S::Map, {"type", "rate", "limit"}}});
}

}  // namespace config
