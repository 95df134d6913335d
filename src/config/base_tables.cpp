#include "config/config_color.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"

namespace config {

void declareBaseTables() {
    // Battle tuning, hit kinds, play chains, automatic-skill weights, the empty client table.
    ConfigLoader::declareGlobals("config/conf_test_battle", {"BattleTestConf"});
    ConfigLoader::declareGlobals("config/config_battle", {"ConfBattle"});
    ConfigLoader::declareMerged("config/config_battle", {"ConfBattle"});
    ConfigLoader::declareTables("config/config_battle", {"PlayOrder", "PlayOrderData"});
    ConfigLoader::declareTables("config/config_auto_skill", {"AutoSkill"});
    ConfigLoader::declareTables("config/config_client", {"client"});
    ConfigLoader::declareAssignOnce("config/config_client", {"client"});
    ConfigLoader::declareTables("config/config_buff_data", {"BuffData", "BuffToItem"});
    ConfigLoader::declareTables("config/config_elem_data", {"HeroModifyDamage"});

    // Palettes; ConfigColor holds palette entries, so it is built once its file has loaded.
    ConfigLoader::declareTables("config/config_color_code", {"Color3", "Color4"});
    ConfigLoader::declareTables("config/config_color", {"ColorGame"});
    ConfigLoader::declareGlobals("config/config_color", {"ConfigColor"});
    ConfigLoader::declareBuilder("config/config_color", [] { ConfigColor::build(); });

    // Game-wide enumerations: all but three keep the value a first load gave them.
    ConfigLoader::declareGlobals(
        "config/config_common",
        {"GameSystem", "SystemNum", "TaskDemandType", "TaskSpecialLevel", "SystemOpenType",
         "HeroType", "NewPlayerTaskId", "NewPlayerStep", "ShieldSystem", "OpenSystem",
         "NewPlayerTaskInfo", "PROTOCAL_DELAY_INFO"});
    ConfigLoader::declareAssignOnce(
        "config/config_common",
        {"GameSystem", "TaskDemandType", "HeroType", "NewPlayerTaskId", "NewPlayerStep",
         "ShieldSystem", "OpenSystem", "NewPlayerTaskInfo", "PROTOCAL_DELAY_INFO"});

    // Asset codes and exchange rates; the defeat screen's advice icons.
    ConfigLoader::declareTables("config/config_game_data", {"CodeToAssets", "CodeToAssetsName",
                                                            "AssetsEnToCode", "ChangeRate"});
    ConfigLoader::declareTables("config/config_fight", {"Icon"});

    ConfigLoader::declareTables("config/config_demon",
                                {"Demon", "DemonStarUp", "DemonActionPower", "DemonKeyValue"});
}

}  // namespace config
