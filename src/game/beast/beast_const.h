#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/value.h"

namespace game {

// The page kinds of the beast window, also the sub tab other features pass to the role window.
namespace BeastViewType {
inline constexpr int64_t INFO = 1;
inline constexpr int64_t STATE = 2;
inline constexpr int64_t EAT = 3;
inline constexpr int64_t MIGRATION = 4;
// A kind from a number (1..4) or its member name ("MIGRATION"); nothing for anything else.
std::optional<int64_t> fromValue(const engine::Value& v);
}  // namespace BeastViewType

namespace BeastConst {
// The role window's tab of the beast.
inline constexpr const char* kRoleTab = "beast";
// The god-soul type of the beast: its row of the god-soul strengthen table (IntensifyOpen2 2,
// "仙灵").
inline constexpr int64_t kGodSoulType = 2;
// Each slot type and its partner.
int64_t partnerType(int64_t type);  // 0 for a type that is no beast equipment
inline constexpr int64_t kSlotTypes[] = {160, 161, 162, 163, 180, 181, 182, 183};
// The material every stage cell shows, whatever the row names.
inline constexpr int64_t kShownMaterial = 25367;
}  // namespace BeastConst

}  // namespace game
