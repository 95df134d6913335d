#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

// ---- Halloween (HalloweenConst, an ordered list of {desc, label, val})
// val of row 2 (the level to take part), 0 when the row or its value is missing.
int64_t halloweenLevel();
// The maps of row 9, split at ", ".
std::vector<int64_t> halloweenMaps();
// The candy item of row 8 ("{18094,1}": the first integer), 0 without it.
int64_t halloweenCandyBid();
// Where ActionCtrl.moveToHalloweenScene sends the role: 0 when the current map is one of the
// event's maps ("当前已在活动场景"), else one of the first two maps chosen by `pick` (0 or 1; the
// first when the second is missing). -1 when the table names no map.
int64_t halloweenTargetMap(int64_t currentMap, int pick);

// The event page maps the rows by label.
struct HalloweenPage {
    int64_t levLimit = 1;
    int64_t sugarBid = 0;
    int64_t sugarCount = 1;
    std::vector<int64_t> maps;
    std::string rule;
};
HalloweenPage halloweenPage();

// ---- Scripture pavilion: its icon ("cjg", "藏经阁") from open_lev of CangjinggeConst.
bool cangjinggeIconShown(int64_t roleLevel);

}  // namespace config
