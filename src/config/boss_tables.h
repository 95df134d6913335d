#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// ---- field bosses (Boss)
engine::Value bossRow(int64_t bossId);

// One boss of the server's live list.
struct BossEntry {
    int64_t bossId = 0;
    int64_t kills = 0;
    bool killed = false;  // dead now, waiting to respawn
};
// The boss window's order: player_lev ascending, world_lev descending, kills ascending; then
// the locked bosses (world_lev above the world level or player_lev above the role level) and
// the killed ones move, in that order kept, to the end. A listed boss without a row cannot be
// drawn: it is reported and goes last.
std::vector<BossEntry> bossSortedList(std::vector<BossEntry> list, int64_t roleLevel,
                                      int64_t worldLevel);
bool bossLocked(int64_t bossId, int64_t roleLevel, int64_t worldLevel);
// The row's gate texts, the details title and the face image (H30000 when none is named).
std::string bossLevelGateText(int64_t bossId);  // "需要角色…{player_lev}…级"
std::string bossWorldGateText(int64_t bossId);  // "世界等级…{world_lev}…级开启"
std::string bossDetailsTitle(int64_t bossId);   // "{0}  {1}级"

// ---- idle hunting (GuajiInfo, GuajiMapList)
bool isAutomateScene(int64_t mapBid);

// The hunting window: the bands offered (positions in GuajiInfo) — every band below the role
// level, the band that holds it and the first band above it — the band recommended (the one
// holding the level, 0 for none) and the page it opens on (four cards to a page, the page of
// the last band starting at or below the role level).
struct HuntingOffer {
    std::vector<int64_t> bands;
    int64_t recommended = 0;
    int64_t openingPage = 1;
};
HuntingOffer huntingOffer(int64_t roleLevel);
// Choosing a band above the role level asks first.
bool huntingBandNeedsWarning(int64_t band, int64_t roleLevel);
// The band recommended for the field demon-sealing activity: the band holding
// min(role level, world level + 4), else the first band above it, else the last band; 0 when
// the table is empty.
int64_t huntingBandForFengmo(int64_t roleLevel, int64_t worldLevel);

}  // namespace config
