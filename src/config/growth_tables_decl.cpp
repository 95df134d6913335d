/*
 * Registers the growth modules with the config loader: the tables each one supplies, the one class
 * it has to build, and the rows and fields that readers need. declareGrowthTables works in three
 * passes: table lists, then the Config_RoleAttr global with its builder, then row checks. The
 * module path ties the passes together and the table name ties a check to its declaration, so both
 * strings must be spelled alike wherever they recur. The entry point hands over names, shapes and
 * one callback; it looks up no row itself.
 */
#include "base/base_class.h"
#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

namespace config {

namespace {

// The global class of the role-attribute module: created once, kept on a second load.
void defineRoleAttrClass() {
    // The name must equal the one passed to declareGlobals below, which announces this class as a
    // global of the module.
    const base::ClassRef cls = base::defineClass("Config_RoleAttr");
    // The instance and any argument after the first are ignored. A call without arguments returns
    // nil before args[0] is touched; otherwise the first argument goes on as text to
    // roleAttrKeyToValue, which decides the result.
    cls->setMethod("keyToValue", [](base::Instance&, const base::Args& args) {
        return args.empty() ? engine::Value() : roleAttrKeyToValue(args[0].toText());
    });
}

}  // namespace

void declareGrowthTables() {
    // Each call pairs one module path with the names of its tables. A new table goes into its
    // module's list, and into the row checks further down if readers depend on its fields.
    ConfigLoader::declareTables("config/config_attr",
                                {"AttrLen", "AttrId2Key", "AttrKey2Id", "AttrId2Str", "AttrKey2Str",
                                 "AttrPower", "AttrPartnerPower"});
    // Only the table of this module is declared here; its class and builder follow after the last
    // table list.
    ConfigLoader::declareTables("config/config_role_attribute", {"EnToCn"});
    ConfigLoader::declareTables("config/config_hero_attr",
                                {"HeroAttrBase", "HeroAttrQuality", "HeroLevUp"});
    ConfigLoader::declareTables("config/config_hero_attr_opp", {"HeroAttrOpp"});
    ConfigLoader::declareTables("config/config_hero_info", {"HeroInfo", "HeroCareer", "HeroColor"});
    ConfigLoader::declareTables("config/config_hero_base", {"HeroBase", "HeroBaseAttr"});
    ConfigLoader::declareTables("config/config_hero_misc", {"HeroUpColor"});
    ConfigLoader::declareTables("config/config_hero_morale", {"HeroMorale"});
    ConfigLoader::declareTables("config/config_hero_skill_order", {"HeroSkillOrder"});
    ConfigLoader::declareTables("config/config_head_surface", {"HeadSurface"});
    ConfigLoader::declareTables("config/config_formation",
                                {"FormationType", "Formation", "RoleNum", "RoleCheerNum"});
    ConfigLoader::declareTables(
        "config/config_eqm_ancient",
        {"EqmAncientConstant", "EqmAncientIndex", "EqmAncientSuitAttr", "EqmAncientZhulingEffect",
         "EqmAncientRelateAttr", "EqmAncientConds"});
    // The path says "starup" while the tables say "StarUp". Neither spelling can be derived from
    // the other, and the row check repeats both as they stand.
    ConfigLoader::declareTables(
        "config/config_eqm_starup_data",
        {"EqmStarUp", "PartnerEqmStarUpMax", "EqmStarUpMax", "PartnerEqmStarUp"});
    ConfigLoader::declareTables("config/config_skill_xiulian",
                                {"SkillXiulianLearn", "SkillXiulianUp", "SkillXiulianLev"});
    ConfigLoader::declareTables(
        "config/config_lingshou",
        {"LingshouJie", "LingShouConstant", "LingShouSurface", "LingshouUpstar", "LingshouRes",
         "LingshouGrow", "LingshouUpdateAttr", "LingshouLev", "LingshouOleEqm", "LingshouAllSkill",
         "LingshouOther"});
    // lingShouOther here and LingshouOther in the module above are two tables whose names differ
    // only in case, so a lookup has to keep the exact letters.
    ConfigLoader::declareTables("config/config_lingshou_speak", {"LingshouSpeak", "lingShouOther"});
    ConfigLoader::declareTables("config/config_chair",
                                {"Chair", "ChairConstant", "ChairOtherAttr", "ChairSurface",
                                 "ChairUpstar", "ChairLev", "ChairUpdateAttr", "ChairHeight"});
    ConfigLoader::declareTables("config/config_spirit",
                                {"Spirit", "SpiritConstant", "SpiritOtherAttr", "SpiritSurface",
                                 "SpiritUpstar", "SpiritLev", "SpiritUpdateAttr"});
    ConfigLoader::declareTables(
        "config/config_halo", {"Halo", "HaloConstant", "HaloOtherAttr", "HaloSurface", "HaloUpstar",
                               "HaloLev", "HaloUpdateAttr"});
    ConfigLoader::declareTables(
        "config/config_foot_print",
        {"FootPrint", "FPConstant", "FPSurface", "FPUpstar", "FPLev", "FPUpdateAttr", "FPSection"});
    ConfigLoader::declareTables("config/config_fashion", {"Fashion", "FashionStar"});
    ConfigLoader::declareTables("config/config_fashion_constant", {"FashionConstant"});
    ConfigLoader::declareTables("config/config_fashion_upgrade", {"FashionUpgrade"});
    ConfigLoader::declareTables("config/config_fabao", {"Fabao", "StageLevel", "FabaoConstant",
                                                        "FabaoEffect", "FabaoEffectDesc"});
    ConfigLoader::declareTables("config/config_fabao_score", {"FaBaoScoreConst"});
    ConfigLoader::declareTables("config/config_fly_up",
                                {"FlyUpConstant", "FlyUpData", "FlyUpDialogueData"});
    ConfigLoader::declareTables("config/config_destiny_data",
                                {"DestinyStatic", "DestinyItem", "DestinyAttrName", "DestinyGroup",
                                 "DestinyOffset", "DestinyCost", "DestinyUnsetCost",
                                 "DestinyDecompose", "DestinyRes", "DestinyName", "DestinyAttr"});
    // The row check below uses this same table name; changing the spelling in one place alone
    // would part the check from its table.
    ConfigLoader::declareTables("config/config_artifact_image", {"ArtifaceImage"});
    ConfigLoader::declareTables("config/config_shenqi",
                                {"Shenqi", "ShenqiList", "ShenqiUpgrade", "ShenqiMark",
                                 "ShenqiMedal", "ShenqiMedalList", "ShenqiOther"});
    ConfigLoader::declareTables("config/config_live", {"LiveLev", "LiveGuild_contrib2coin",
                                                       "LiveFu", "LiveCai", "LiveDa", "LivePeng"});
    ConfigLoader::declareTables(
        "config/config_destiny_instrument",
        {"DestinyInstrumentActivate", "DestinyInstrument", "DestinyIntrumentGrowDan",
         "DestinyInstrumentSkill", "DestinyInstrumentCosntant"});
    // Config_RoleAttr is a class, not a table, so it is declared as a global rather than added to
    // the EnToCn list.
    ConfigLoader::declareGlobals("config/config_role_attribute", {"Config_RoleAttr"});
    // The function is passed, not called, so the moment of building the class is left to the
    // loader. The path must be the one used for the global above, or the global and its builder
    // would belong to different modules.
    ConfigLoader::declareBuilder("config/config_role_attribute", defineRoleAttrClass);

    // The rows the readers of these tables rely on: a patched file without them is reported.
    using S = RowsShape;
    // Each entry gives a table, its shape and the fields needed. A NumberMap holds plain numbers
    // by key, so its field list is empty. Only the tables named are covered: AttrLen and
    // AttrId2Key, for example, are declared above but have no entry here.
    declareRowsCheck("config/config_attr", {{"AttrKey2Id", S::NumberMap, {}},
                                            {"AttrPower", S::NumberMap, {}},
                                            {"AttrPartnerPower", S::NumberMap, {}}});
    // The two experience fields are needed in the rows of HeroLevUp; HeroAttrBase and
    // HeroAttrQuality from the same module have no entry.
    declareRowsCheck("config/config_hero_attr", {{"HeroLevUp", S::Map, {"exp_max", "exp_total"}}});
    declareRowsCheck("config/config_hero_base", {{"HeroBase", S::Map, {"exp_max", "exp_total"}},
                                                 {"HeroBaseAttr", S::NumberMap, {}}});
    declareRowsCheck("config/config_hero_misc",
                     {{"HeroUpColor", S::List, {"chip_sum", "cost", "need_chip"}}});
    declareRowsCheck("config/config_hero_morale",
                     {{"HeroMorale", S::List, {"morale_chip", "morale_star"}}});
    declareRowsCheck("config/config_head_surface",
                     {{"HeadSurface", S::Map, {"bid", "name", "res", "attr"}}});
    // Two shapes meet in one module: FormationType rows need five named fields, while RoleNum and
    // RoleCheerNum are bare numbers. Formation itself has no entry.
    declareRowsCheck(
        "config/config_formation",
        {{"FormationType", S::List, {"f_type", "name", "need_lev", "need_item", "formation_pos"}},
         {"RoleNum", S::NumberMap, {}},
         {"RoleCheerNum", S::NumberMap, {}}});
    // A Record is one set of named fields, so open_lev is expected directly in EqmAncientConstant.
    // List and Map describe many rows, and there the fields belong to the rows, as with stage in
    // EqmAncientSuitAttr.
    declareRowsCheck(
        "config/config_eqm_ancient",
        {{"EqmAncientConstant",
          S::Record,
          {"dan_bid", "grow_rank", "open_lev", "show_lev", "zhuling_lev_limit"}},
         {"EqmAncientIndex", S::List, {"desc", "eqm_type", "flyup_lev", "show_bid", "show_index"}},
         {"EqmAncientSuitAttr", S::Map, {"stage", "next_stage", "cnt", "attr"}},
         {"EqmAncientZhulingEffect", S::Record, {"eqm_ancient"}}});
    // The entries cover the two tables of limits, which are plain numbers; EqmStarUp and
    // PartnerEqmStarUp are declared without a check.
    declareRowsCheck("config/config_eqm_starup_data", {{"EqmStarUpMax", S::NumberMap, {}},
                                                       {"PartnerEqmStarUpMax", S::NumberMap, {}}});
    declareRowsCheck(
        "config/config_skill_xiulian",
        {{"SkillXiulianLearn", S::Map, {"bid", "name", "order", "exp", "max_lev"}},
         {"SkillXiulianUp",
          S::Map,
          {"bid", "group", "lev", "next_bid", "name", "exp", "power", "attr", "desc", "desc2"}}});
    // LingshouJie needs fourteen fields in its rows, whereas LingShouConstant is a Record of which
    // just one field is required.
    declareRowsCheck("config/config_lingshou",
                     {{"LingshouJie",
                       S::List,
                       {"jie", "next_jie", "name", "res", "max_lev", "max_luck", "is_day_clear",
                        "coin", "item_bid", "item_num", "grow", "zz", "add_skill", "attr"}},
                      {"LingShouConstant", S::Record, {"lingshou_timelimit_dan"}}});
    declareRowsCheck(
        "config/config_lingshou_speak",
        {{"lingShouOther", S::Record, {"minSpTime", "maxSpTime", "moveMinTime", "moveMaxTime"}}});
    // The seat's pill is row 6 of its constants, the halo's row 3.
    declareRowsCheck("config/config_chair",
                     {{"Chair", S::List, {"stage", "next_stage", "name", "res", "attr"}},
                      {"ChairConstant", S::List, {"id", "value"}},
                      {"ChairConstant", S::Record, {"1", "2", "3", "4", "5", "6"}}});
    // HaloConstant is entered twice because one shape cannot state both needs: List asks for id
    // and value in the rows, Record asks for positions 1 to 3, written as strings like other field
    // names. A patched table with only rows 1 and 2 can meet the first and still fail the second.
    declareRowsCheck("config/config_halo",
                     {{"Halo", S::List, {"stage", "next_stage", "name", "res", "attr"}},
                      {"HaloConstant", S::List, {"id", "value"}},
                      {"HaloConstant", S::Record, {"1", "2", "3"}}});
    // FPConstant is a Record addressed by field name, unlike the seat's and halo's constants,
    // which are rows found by position; position strings such as "1" would be wrong here.
    declareRowsCheck("config/config_foot_print",
                     {{"FootPrint", S::List, {"stage", "next_stage", "name", "res", "attr"}},
                      {"FPConstant", S::Record, {"open_lev", "max_eqm_lev", "grow_attr"}}});
    // The constants are rows of key and value, so the check describes the row form and requires no
    // particular key.
    declareRowsCheck("config/config_fashion_constant",
                     {{"FashionConstant", S::List, {"key", "value"}}});
    // FabaoConstant is addressed by position: row 2 the highest stage, row 5 the opening level.
    declareRowsCheck("config/config_fabao", {{"Fabao", S::Map, {"bid", "name", "init_skill_id"}},
                                             {"StageLevel", S::List, {"stage", "level"}},
                                             {"FabaoConstant", S::Map, {"value"}},
                                             {"FabaoConstant", S::Record, {"2", "5"}}});
    declareRowsCheck("config/config_fabao_score",
                     {{"FaBaoScoreConst", S::List, {"label", "val", "desc"}}});
    // MapOfLists puts the rows one level deeper: an outer key leads to a list, and the seven
    // FlyUpData fields belong to the entries of that list. FlyUpConstant and FlyUpDialogueData
    // have no such extra level.
    declareRowsCheck("config/config_fly_up",
                     {{"FlyUpConstant",
                       S::Record,
                       {"open_lev", "max_lev", "dan_bids", "dan_day_limit", "gift_during_time"}},
                      {"FlyUpData",
                       S::MapOfLists,
                       {"name", "color", "res", "exp", "attr", "sum_attr", "effect"}},
                      {"FlyUpDialogueData", S::List, {"desc", "rate"}}});
    // Six of the module's eleven tables have entries; the offset and cost tables are among those
    // without one.
    declareRowsCheck(
        "config/config_destiny_data",
        {{"DestinyStatic",
          S::Record,
          {"part_type", "quality_type", "star_type", "intensify_lev_max", "role_lev"}},
         {"DestinyItem", S::Map, {"item_bid", "part_id", "group_id", "res"}},
         {"DestinyGroup", S::Map, {"group_id", "group_name", "activate_num", "effect_desc"}},
         {"DestinyRes", S::List, {"part_id", "intensify_lev", "res"}},
         {"DestinyName", S::List, {"lev", "name"}},
         {"DestinyAttr", S::List, {"part_id", "attr"}}});
    // Both levels go by position here, and the five fields belong to the entries of the inner
    // lists, not to the outer ones.
    declareRowsCheck(
        "config/config_artifact_image",
        {{"ArtifaceImage", S::ListOfLists, {"icon_x", "icon_y", "no", "txt_x", "txt_y"}}});
    // DestinyInstrument is a keyed set of lists like FlyUpData, so exp, attr and next_lev sit in
    // the inner entries. The name of the GrowDan table has to stay as the declaration above spells
    // it.
    declareRowsCheck("config/config_destiny_instrument",
                     {{"DestinyInstrumentActivate", S::Map, {"id", "name", "items", "attr"}},
                      {"DestinyInstrument", S::MapOfLists, {"exp", "attr", "next_lev"}},
                      {"DestinyIntrumentGrowDan", S::Record, {"grow"}}});
}

}  // namespace config
