#pragma once

#include <cstddef>
#include <cstdint>

// The dungeon constants. Values the design leaves open are our own, distinct within a table.
namespace game::DungeonConst {

// The result of the last dungeon (DungeonCtrl::acc_flag).
inline constexpr int64_t WIN = 1;
inline constexpr int64_t LOSE = 2;
inline constexpr int64_t TIMEOUT = 3;

// Dungeon types: the `type` of a Dungeon row.
namespace DungType {
inline constexpr int64_t New = 1;         // newcomer dungeons: patrol, no leave button
inline constexpr int64_t NanTianMen = 2;  // DungeonCtrl::isNanTianMen
inline constexpr int64_t GLZ = 6;         // Gao village
inline constexpr int64_t YCJ = 8;         // eagle gorge
inline constexpr int64_t VipSingle = 10;
inline constexpr int64_t Sworn = 13;
inline constexpr int64_t FlyUpSingle = 19;
// The fire trial, the eagle gorge and the Gao village lists of the open-dungeon answer.
inline constexpr int64_t Fire = 5;
}  // namespace DungType

// Dungeons named by their bid.
namespace DungList {
inline constexpr int64_t DOOR = 60001;  // the four-door dungeon, the lobby's
}  // namespace DungList

// The four-door dungeon's map, whose side panel leaves with every scene judgement.
inline constexpr int64_t kDoorMapBid = 20703;

// The most gains the victory screen shows (13003, 13027): its four codes (its items go on pages
// of six).
inline constexpr size_t kResultGains = 4;

// Result kinds: the FLAG the controller adds to a result record.
namespace AccName {
inline constexpr const char* STAR_FB = "STAR_FB";
inline constexpr const char* LEVEL_FB = "LEVEL_FB";
inline constexpr const char* SEAL_FB = "SEAL_FB";
inline constexpr const char* DEMONTOWER_FB = "DEMONTOWER_FB";
inline constexpr const char* Escort = "ESCORT_FB";
}  // namespace AccName

// Chapter modes (the mode flag of chapter stars and boxes).
namespace TYPEKEY {
inline constexpr int64_t EASY = 1;
inline constexpr int64_t ELITE = 2;
}  // namespace TYPEKEY

// Tabs of the VIP single-dungeon window.
namespace VIPCONST {
inline constexpr const char* XIXING = "xixing";
inline constexpr const char* FEISHENG = "feisheng";
}  // namespace VIPCONST

// Events of this table, fired on the event bus.
// (list of unflipped cards {pos, item_bid, num, is_bind}): reveal the rest of the cards.
inline constexpr const char* Auto_Open_Card = "DungeonConst.Auto_Open_Card";
// A VIP (fly-up) single-dungeon record or its one-key queue changed.
inline constexpr const char* VIPCOUNT = "DungeonConst.VIPCOUNT";
inline constexpr const char* VIPCOUNT2 = "DungeonConst.VIPCOUNT2";
inline constexpr const char* GET_FUBEN_DATA = "DungeonConst.GET_FUBEN_DATA";
inline constexpr const char* GET_FREE_SAODANG_DATA = "DungeonConst.GET_FREE_SAODANG_DATA";
inline constexpr const char* GET_ALL_SAODANG_DATA = "DungeonConst.GET_ALL_SAODANG_DATA";
// ("time", "data" or "wave"): the eagle-gorge side data or best wave changed.
inline constexpr const char* YCJ_SIDE_UD = "DungeonConst.YCJ_SIDE_UD";

// The seal-demon dungeons, whose settlements carry the kind SEAL_FB.
inline constexpr int64_t kSealDungeons[] = {80001, 80002, 80003, 80010};
// The escort dungeon (getDungBid of EscortModel).
inline constexpr int64_t kEscortDungeon = 65000;

// The sworn dungeon, the question NPC of the White Tiger verse and the four-door mission.
inline constexpr int64_t kSwornDungeon = 20100;
inline constexpr int64_t kVerseNpc = 40006;
inline constexpr int64_t kDoorMission = 70203;

}  // namespace game::DungeonConst
