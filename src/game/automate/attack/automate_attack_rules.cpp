/*
 * Holds the plan editor's decisions apart from any drawing: which slot is filled next, how long a
 * skill must wait, and whether a plan may be saved, used or renamed. The slot functions work on
 * the array that slotsOf builds from a plan's skill list. saveRefusal and useAction build on them
 * and answer with a text or an action name, leaving the view to show or send it.
 */
#include "game/automate/attack/automate_attack_rules.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/string_format.h"
#include "config/config_color.h"

namespace game::AutomateAttackRules {

using engine::Value;

// Entries with a slot outside 1 to 15 are dropped, and when two entries name the same slot the
// later one wins. Anything but a table gives fifteen empty slots.
Slots slotsOf(const Value& skillList) {
    Slots slots{};
    if (!skillList.isTable()) return slots;
    for (int64_t i = 1; i <= skillList.size(); ++i) {
        const int64_t slot = skillList[i]["index"].toInt(0);
        if (slot >= 1 && slot <= kSlots)
            slots[static_cast<size_t>(slot)] = skillList[i]["skill_bid"].toInt(0);
    }
    return slots;
}

std::optional<int64_t> freeSlot(const Slots& slots) {
    for (int64_t s = 1; s <= kSlots; ++s)
        if (slots[static_cast<size_t>(s)] == 0) return s;
    return std::nullopt;
}

int64_t cooldownLeft(const Slots& slots, int64_t skill, int64_t cd, int64_t (*weight)(int64_t)) {
    const auto f = freeSlot(slots);
    if (cd <= 0 || !f) return 0;
    int64_t left = 0;
    int64_t sum = 0;
    // Walks back from the free slot, adding up the weight of each placed skill, the matching one
    // included. With cd 2, weights of 1 and the skill in slot 2, free slot 3 gives sum 1 and left
    // 2 - 1 + 1 = 2; with the skill in slot 1 and another in slot 2, sum is 2 and left is 1.
    for (int64_t s = *f; s >= std::max<int64_t>(1, *f - cd); --s) {
        const int64_t placed = slots[static_cast<size_t>(s)];
        if (placed == 0) continue;
        sum += weight(placed);
        if (placed == skill && cd - sum >= 0) {
            left = cd - sum + 1;
            break;
        }
    }
    sum = 0;
    // Slots after the free one can be filled once a skill has been taken out of the middle, so the
    // same skill must not follow too soon either. The longer of the two waits counts.
    for (int64_t s = *f; s <= std::min<int64_t>(kSlots, *f + cd); ++s) {
        const int64_t placed = slots[static_cast<size_t>(s)];
        if (placed == 0) continue;
        sum += weight(placed);
        if (placed == skill && cd - sum >= 0) {
            left = std::max(left, cd - sum + 1);
            break;
        }
    }
    return left;
}

int64_t skillWeight(int64_t skill) {
    const Value group = base::Config::get("Skill")[skill]["group"];
    const Value w = base::Config::get("AutoSkill")[group.toInt(0)];
    // A missing or non-positive weight counts as 1, so every placed skill adds at least one turn.
    return w.isInt() && w.toInt() > 0 ? w.toInt() : 1;
}

std::string saveRefusal(bool changed, const Value& skillList) {
    if (!changed) return "当前出招顺序没有任何改变，无需进行保存";
    const Slots slots = slotsOf(skillList);
    const int64_t count = skillList.isTable() ? skillList.size() : 0;
    const auto f = freeSlot(slots);
    // Without gaps the lowest free slot is count + 1. Skills in slots 1, 2 and 4 give count 3 and
    // free slot 3, hence a gap; slots 1 to 3 give free slot 4 and pass.
    if (f && *f <= count) return "两个技能之间留有空格，无法使用该方案";
    if (count < kMinSkills)
        return common::StringFormat(
            "至少设置<div fontcolor={0}>3个</div>技能方可保存该自动出招方案",
            {Value(config::ConfigColor::tranformC3bTostr(310))});
    return {};
}

UseAction useAction(int64_t useId, int64_t planId, bool changed, const Value& skillList) {
    // The plan in use is refused first, even when it has unsaved changes; those go through the
    // save button.
    if (useId == planId) return {"refuse", "该方案正在使用中！"};
    if (!changed) return {"use", ""};
    const std::string why = saveRefusal(true, skillList);
    if (!why.empty()) return {"refuse", why};
    return {"save_use", ""};
}

bool nameAccepted(const std::string& name) {
    return name.size() > 2;
}

}  // namespace game::AutomateAttackRules
