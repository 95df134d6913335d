#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/value.h"

namespace config {

int64_t crossOpenLevel();  // ControlConst.open_lev, 45 without it
int64_t crossOpenDay();    // ControlConst.open_day, 4 without it
// The client asks for the progress state from the open level and the open day on.
bool crossProgressWanted(int64_t roleLev, int64_t openDay);

// The GroupControl row of a merge index and a step; nil without one.
engine::Value crossMergeStep(int64_t mergeIndex, int64_t step);
// The points each server needs for the step (0 without the row).
int64_t crossTargetPoints(int64_t mergeIndex, int64_t step);
// The step the progress tip is about: 1 before any step, none from the merge step (4) on.
std::optional<int64_t> crossTipStep(int64_t currentStep);

// ControlSys records opened by a step, by rising id.
std::vector<engine::Value> crossStepFeatures(int64_t step);
// A feature is open once the server's step reaches its need_step; false without the record or
// before the step is known (0).
bool crossFeatureOpen(int64_t featureId, int64_t currentStep);
// The rank feature is also open from role level 100.
bool crossRankOpen(int64_t rankFeatureId, int64_t currentStep, int64_t roleLev);

}  // namespace config
