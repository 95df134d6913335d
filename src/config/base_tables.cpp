#include "config/config_color.h"
#include "config/config_loader.h"
#include "config/table_declarations.h"
#include "config/table_rows_check.h"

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

    // Composite effects by id, and the records the particle editor starts a new piece from.
    ConfigLoader::declareTables("config/config_multiparticle_param",
                                {"MultiparticleParam", "MultiparticleDefault"});

    ConfigLoader::declareTables("config/config_demon",
                                {"Demon", "DemonStarUp", "DemonActionPower", "DemonKeyValue"});

    // The rows the readers of these tables rely on: a patched file without them is reported.
    using S = RowsShape;
    // Chains 1 and 2 play a skill whose row names no action list: their rows must be there.
    declareRowsCheck("config/config_battle", {{"PlayOrderData", S::Map, {}},
                                              {"PlayOrderData", S::Record, {"50", "51", "52"}}});
    declareRowsCheck("config/config_auto_skill", {{"AutoSkill", S::NumberMap, {}}});
    declareRowsCheck(
        "config/config_buff_data",
        {{"BuffData", S::Map, {"bid", "name", "type", "time_type", "duration", "effect"}},
         {"BuffToItem", S::NumberMap, {}}});
    // The palette entries that carry a meaning for the whole game.
    declareRowsCheck("config/config_color_code",
                     {{"Color3", S::Map, {"r", "g", "b"}},
                      {"Color4", S::Map, {"r", "g", "b", "a"}},
                      {"Color4",
                       S::Record,
                       {"5", "6", "301", "302", "304", "305", "308", "309", "310", "311", "312",
                        "315", "318", "337"}}});
    declareRowsCheck("config/config_color", {{"ColorGame", S::Map, {"color", "desc"}}});
    declareRowsCheck(
        "config/config_game_data",
        {{"AssetsEnToCode", S::NumberMap, {}}, {"ChangeRate", S::Record, {"guild_contrib2coin"}}});
    declareRowsCheck(
        "config/config_multiparticle_param",
        {{"MultiparticleDefault",
          S::Map,
          {"func", "res_id", "zargs", "is_relay", "loop", "posz", "start_time", "scale", "pos"}},
         {"MultiparticleDefault",
          S::Record,
          {"playLine", "playCircle", "playByPosArray", "playBase"}}});
    declareRowsCheck("config/config_fight",
                     {{"Icon", S::Map, {"icon_id", "desc", "res", "panel", "label"}}});
    declareRowsCheck(
        "config/config_demon",
        {{"Demon",
          S::Map,
          {"bid", "name", "career", "nature", "chip", "res_id", "star_lev", "star_info"}},
         {"DemonStarUp", S::List, {"lev", "chip_sum", "lev_up_chip", "cost"}},
         {"DemonKeyValue", S::Record, {"action_power_kill", "balance_ratio"}}});
}

}  // namespace config
