#pragma once

namespace config {

// Each fills the module map for the tables and globals of its own data modules, through
// ConfigLoader::declareTables / declareGlobals. ConfigLoader::install calls each.
void declareBaseTables();      // palettes, enumerations, battle, demons, GameConfig
void declareItemTables();      // items, fusion, gift packs, equipment rules, strengthening
void declareGrowthTables();    // attributes, heroes, formations and the growth systems
void declareWorldTables();     // dungeons, chapters, bosses, drops, stories and team dungeons
void declarePvpGuildTables();  // PvP events, guild systems, chat faces and interface tables
void declareActivityTables();  // activities, recharge, holidays, draws and shops
void declareForgeTables();     // the equipment forge's own tables (forge_tables.cpp)

}  // namespace config
