#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// Hero records (HeroInfo), careers (HeroCareer) and head frames (HeadSurface); ids outside a
// table read as nil.
engine::Value heroInfo(int64_t bid);
engine::Value heroCareerName(int64_t career);
// Features that filter heroes by career compare the career group: the code's first digit
// (22 → 2). 0 for a code that is not positive.
int64_t heroCareerGroup(int64_t career);
// The skill ids of slot 0 to 4 of a hero (a list), or nil.
engine::Value heroSkillIds(int64_t bid, int64_t slot);

// Experience rows by level ({exp_max, exp_total}) of HeroBase and HeroLevUp; nil without one.
engine::Value heroBaseLevel(int64_t level);
engine::Value heroLevUp(int64_t level);

engine::Value headSurface(int64_t bid);
// Season frames (group 10100) are taken back when the season ends.
bool isSeasonHeadFrame(int64_t bid);

}  // namespace config
