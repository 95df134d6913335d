#include "base/base_class.h"
#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"

namespace config {

namespace {

// The global class of the role-attribute module: created once, kept on a second load.
void defineRoleAttrClass() {
    const base::ClassRef cls = base::defineClass("Config_RoleAttr");
    cls->setMethod("keyToValue", [](base::Instance&, const base::Args& args) {
        return args.empty() ? engine::Value() : roleAttrKeyToValue(args[0].toText());
    });
}

}  // namespace

void declareGrowthTables() {
    ConfigLoader::declareTables("config/config_attr",
                                {"AttrLen", "AttrId2Key", "AttrKey2Id", "AttrId2Str", "AttrKey2Str",
                                 "AttrPower", "AttrPartnerPower"});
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
    ConfigLoader::declareGlobals("config/config_role_attribute", {"Config_RoleAttr"});
    ConfigLoader::declareBuilder("config/config_role_attribute", defineRoleAttrClass);
}

}  // namespace config
