#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// FabaoConstant row 2: the highest fabao stage (0 without the row).
int64_t fabaoMaxStage();
// FabaoConstant row 5: the role level from which the fabao functions open (99 without it).
int64_t fabaoOpenLevel();
// Effect slot i (1 to 4) of a fabao is open when its stage is at least i or is the highest
// stage.
bool fabaoSlotOpen(int64_t slot, int64_t fabaoStage);
// The stage a locked slot names: the smaller of the slot and the highest stage.
int64_t fabaoSlotUnlockStage(int64_t slot);

// The effect records an epigraph item shows for its fabao: (i, 3 − i) for i 0 to 3 under
// "器魂效果", (i, 1 − i) for i 0 to 1 under "铭文效果"; missing records are left out.
struct EpigraphEffects {
    std::vector<engine::Value> soul;
    std::vector<engine::Value> inscription;
};
EpigraphEffects fabaoEpigraphEffects(int64_t fabaoId);
// The text of the desc2 pair of an effect whose index matches (the last such pair); empty when
// none does.
std::string fabaoEffectText(int64_t effectId, int64_t index);

// ---- fly-up
int64_t flyUpOpenLevel();  // open_lev of FlyUpConstant; 0 without it
// A sub-stage record of a fly-up level (sub-stages from 1), or nil.
engine::Value flyUpSubStage(int64_t level, int64_t subStage);
// The first "shenqi_mark_max" effect of sub-stage 1 of the level; 0 when the level or the
// effect is missing. Added to an artifact's engraving limits.
int64_t flyUpEngravingBonus(int64_t level);

}  // namespace config
