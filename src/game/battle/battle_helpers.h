#pragma once

#include <cstdint>
#include <string>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/value.h"
#include "game/battle/battle.h"

// Constants and readers the battle modules share.
namespace game::battle_helpers {

constexpr int64_t kTrue = common::GlobalConstants::TRUE;
constexpr const char* kSkillWaitTimer = "skill_select_wait_timer";
constexpr int64_t kDefaultIcon = 50000;
constexpr int64_t kCritical = 2;  // ConfBattle.FightType.BAOJI
// Tags the screen and body shakes so a new one can stop the last.
constexpr int kShakeTag = 0x5a4b;

inline const common::GlobalConstants& g() {
    return common::GlobalConstants::getInstance();
}

inline Battle& battle() {
    return Battle::getInstance();
}

inline engine::Value skillRow(int64_t bid) {
    return base::Config::get("Skill")[bid];
}

// The text of a design or server field; empty for anything else.
inline std::string text(const engine::Value& v) {
    return v.isText() ? v.toText() : std::string();
}

}  // namespace game::battle_helpers
