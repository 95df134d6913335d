#pragma once

#include <cstdint>

namespace config {

// The welfare window's recall tabs: "friendCall" (招募奖励) for a recruiter from recruit_lev,
// "friendBack" (回归奖励) for a returning player from regress_lev of RegressConst; the same
// test gates each tab's red dot. Without its level a tab is not shown.
bool regressRecruitTabShown(int64_t roleLevel, bool returning);
bool regressReturnTabShown(int64_t roleLevel, bool returning);

}  // namespace config
