#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace game::AutomateAttackRules {

inline constexpr int64_t kSlots = 15;
inline constexpr int64_t kMinSkills = 3;

// The skill id in each slot 1..15 (index 0 unused), 0 for an empty slot.
using Slots = std::array<int64_t, kSlots + 1>;
Slots slotsOf(const engine::Value& skillList);
// The lowest empty slot, nothing when all 15 are filled.
std::optional<int64_t> freeSlot(const Slots& slots);

// The cooldown rule: how many turns a skill with cooldown `cd` must still wait before it may go
// into the lowest empty slot; 0 when it may go there now. `weight(skill)` is the turns a
// placed skill counts for (its group's AutoSkill value, else 1).
int64_t cooldownLeft(const Slots& slots, int64_t skill, int64_t cd,
                     int64_t (*weight)(int64_t skill));
// The AutoSkill weight of a skill id (by its Skill row's group).
int64_t skillWeight(int64_t skill);

// Why a working plan cannot be saved: "" when it can.
std::string saveRefusal(bool changed, const engine::Value& skillList);
// What the use button does: "refuse" (with the toast in `why`), "use" (10645) or "save_use"
// (10646).
struct UseAction {
    std::string kind;
    std::string why;
};
UseAction useAction(int64_t useId, int64_t planId, bool changed, const engine::Value& skillList);
// A plan name may be sent: more than 2 bytes of UTF-8.
bool nameAccepted(const std::string& name);

}  // namespace game::AutomateAttackRules
