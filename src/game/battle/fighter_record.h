#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/spine_renderer.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/geometry.h"

namespace engine {
class Label;
class Layout;
}  // namespace engine

namespace game {

// What the action primitives (SkillAct) read and keep on a fighter, and the battle player's
// operations they call for it. The fighter (BattleRole) derives from it, is held by a
// shared_ptr (delayed steps keep only a weak reference) and forwards the hooks to the battle
// player.
class FighterRecord : public std::enable_shared_from_this<FighterRecord> {
  public:
    virtual ~FighterRecord() = default;

    // ---- the battle player's operations for this fighter
    // One more open act (with its 5 s watchdog) / one act closed.
    virtual void actStart() = 0;
    virtual void actFinish() = 0;
    // The skill's attack-point effects and sound, for an "attack" event of the animation.
    virtual void attackPoint(const std::string& animation) = 0;
    // Spreads the play's damage over the announced hits.
    virtual void calcMagicHurt() = 0;
    // A "back" event of an attack: by design it has no effect.
    virtual void friend_round() {}
    // True hides the fighter's name, HP bar and shadow.
    virtual void hideNameAndHp(bool flag) = 0;

    int64_t id = 0;
    common::SpineRendererPtr spine_renderer;
    int64_t obj_type = 1;  // 1 the player's side (facing right), -1 the other
    engine::Vec2 grid_pos;
    bool will_die = false;
    bool is_mon_res = false;  // a monster model with a single attack animation
    bool in_area_effect = false;
    int64_t area_hit_time = 0;
    int64_t area_hit_num = 0;
    // Numbers shown on the fighter this turn (the playback resets it at each turn's start).
    int64_t hurt_delay = 0;
    double height = 180;
    double scale = 1;
    // The floating buff name over the fighter and its label.
    std::shared_ptr<engine::Layout> effect_show_layer;
    std::shared_ptr<engine::Label> effect_show_label;
    // The spirit companion the fighter rides.
    engine::SkeletonAnimationPtr lingqi_spine;
    std::string lingqi_spine_name;
};

using FighterPtr = std::shared_ptr<FighterRecord>;
using FighterWeak = std::weak_ptr<FighterRecord>;

}  // namespace game
