#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

namespace config {

void declareItemTables() {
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
    ConfigLoader::declareTables(
        "config/config_item_fuse",
        {"ItemRoleFuse", "ItemIsFuse", "ItemAllhc", "ItemAllfj", "FuseType", "FuseTypeItems"});
    ConfigLoader::declareTables("config/config_item_gift", {"ItemGift", "ItemNewGift"});
    ConfigLoader::declareTables(
        "config/config_item_misc",
        {"EqmPos", "EqmPos_2", "EqmLevUp", "EqmIntensifyUp", "EqmIntensifyRate", "EqmDurable",
         "EqmJewel", "EqmMiscConstant", "EqmRefineCost", "EqmRefineBase", "EqmRefineEffect",
         "EqmGradeCost", "EqmGradeBase", "EqmGradeLimitLev", "EqmGradeAttr", "EqmGradeAttrCareer"});
    ConfigLoader::declareTables("config/config_item_misc_attr",
                                {"ItemMiscAttrLev", "ItemMiscAttrJewel", "ItemMiscAttrWash"});
    ConfigLoader::declareTables("config/config_item_type_name", {"ItemTypeName"});
    // The ways to obtain items (an Item row's `source` names rows of it).
    ConfigLoader::declareTables("config/config_source_data", {"SourceData"});
    // IntensifyPointConfig: the strengthen score of each material (the ranking tips).
    ConfigLoader::declareTables(
        "config/config_intensify",
        {"IntensifyConst", "Intensify", "BreakStageConfig", "IntensifyPointConfig"});
    ConfigLoader::declareTables("config/config_intensify2",
                                {"IntensifyConst2", "IntensifyOpen2", "IntensifyBase2",
                                 "IntensifyCost2", "IntensifyMax2", "IntensifyStone2"});
}

}  // namespace config
