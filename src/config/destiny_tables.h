#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace config {

// ---- fate stones
// DestinyStatic fields; 0 without the table.
int64_t destinyStatic(const char* field);
// The DestinyItem record of a stone, or nil.
engine::Value destinyItem(int64_t bid);
// The slot a stone is placed by: its part_id (0 for a display-only item), 1 for a bid missing
// from DestinyItem.
int64_t stonePlacementSlot(int64_t bid);
// The suit of a stone; 0 when its bid is missing.
int64_t stoneSuit(int64_t bid);
// The suit icon's name; empty when the bid is missing.
std::string stoneSuitIcon(int64_t bid);
// Degrees the stone's icon is turned: 360 / part_type × (part_id − 1); 0 for a missing bid.
double stoneIconRotation(int64_t bid);
// The icon of a stone by slot and strengthen level (first DestinyRes row); empty when none.
std::string stoneIcon(int64_t slot, int64_t intensifyLevel);

struct IconPlacement {
    double zoom = 1;
    double x = 0;
    double y = 0;
};
// DestinyOffset by view kind (1 fate-stone panels, 2 item and reward cells) and slot; scale 1
// and no offset without a row.
IconPlacement suitIconPlacement(int64_t viewKind, int64_t slot);

// The title of a strengthen level: name of the last DestinyName row whose lev is not above it;
// empty below the first row.
std::string stoneTitle(int64_t intensifyLevel);
// "+L name[title]" for a strengthened stone, the bare name at level 0.
std::string stoneDisplayName(const std::string& itemName, int64_t intensifyLevel);
// The name's colour grade: 1 below 3, 2 for 3-5, 3 for 6-8, 4 for 9-11, 5 for 12-14, 6 from 15.
int64_t stoneNameGrade(int64_t intensifyLevel);

struct StrengthenStep {
    bool atMax = false;        // at intensify_lev_max: no further strengthening
    int64_t crystalCost = 0;   // DestinyCost (level + 1, star), first of its pair
    double ratePercent = 100;  // the pair's rate / 10; 100 without a row
};
StrengthenStep stoneStrengthenStep(int64_t intensifyLevel, int64_t star);
// DestinyUnsetCost by star and strengthen level; 0 without a row.
int64_t stoneUnsetCost(int64_t star, int64_t intensifyLevel);
// The resolve view's sum of the first pair's amount over stones of the given (star, quality).
int64_t stoneDecomposeSum(const std::vector<std::pair<int64_t, int64_t>>& starAndQuality);
// Strengthen gain per level: the DestinyAttr row of the slot whose attr keys are all among the
// stone's major attribute keys (percentage ones with "_per"); its "intensify_star<star>"
// field / 10, 0 when no row fits.
double stoneStrengthenGain(int64_t slot, const std::vector<std::string>& majorKeys, int64_t star);
// Attribute names of the fate-stone views: atk/def/red_def families by their shared name, then
// DestinyAttrName, then the general names; empty when none knows the key.
std::string destinyAttrName(const std::string& key);
// The suits a set of worn stones activates: a suit counts its worn stones of a real slot
// (display-only items count for nothing) against activate_num of the first one counted.
std::vector<int64_t> activeSuits(const std::vector<int64_t>& wornBids);

// The DestinyGroup records in ascending group_id: the suit tabs that follow the leading tab.
std::vector<engine::Value> destinySuits();

// ---- fate instruments
engine::Value instrument(int64_t id);  // DestinyInstrumentActivate record, or nil
// A battle fighter with srv_id "destiny" is an instrument; its rid is the instrument id.
bool isInstrumentFighter(const std::string& srvId);
struct InstrumentModel {
    std::string res;
    double scale = 1;
};
InstrumentModel instrumentModel(int64_t id);
engine::Value instrumentLevel(int64_t id, int64_t level);          // level from 1, or nil
engine::Value instrumentSkillLevel(int64_t chain, int64_t level);  // level from 1, or nil
// The feature opens at lev_limit of DestinyInstrumentCosntant (never without it).
bool instrumentFeatureOpen(int64_t roleLevel);
// The attributes of `pills` growth pills.
engine::Value instrumentPillAttrs(int64_t pills);

}  // namespace config
