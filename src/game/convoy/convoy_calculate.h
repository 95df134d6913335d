#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace game {

// The escort's rules and design rows.
namespace ConvoyCalculate {
// The own role is at least Limit_lev; otherwise toasts "%s级开启护送" and gives false.
bool isLimitLev();
// An urgent-escort period is running (its end lies after the server time).
bool isLimitTime();
bool isTeam();
bool isTeamLeader();
// In a team and temporarily away from it.
bool isOutTeam();
// Members of the own team not away; 0 without a member list.
int64_t getTeamMemberNum();
// The start rule of the escort button.
void isConvoyMission();

// The escort's design rows: the constants record, the fairy's name by quality, the route and
// the guessing game's winners needed by member count.
engine::Value config();
std::string fairyName(int64_t quality);
engine::Value path();
engine::Value guessNeeded(int64_t members);
// The markup colour of a fairy quality (entry quality + 1 of the quality palette).
std::string qualityColorText(int64_t quality);
}  // namespace ConvoyCalculate

}  // namespace game
