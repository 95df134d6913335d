#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace common {
class RichLabel;
}

namespace game {

// One skill button of the battle's skill bar (btuiButton2): the button node with its icon,
// cooldown shade and label, type word and name, and the long-press description panel.
class BattleSkillButton : public std::enable_shared_from_this<BattleSkillButton> {
  public:
    static constexpr double kLongPress = 0.5;
    static constexpr double kPanelHide = 2;

    // On the parent at half its own size; `design` is the skill's design row (nil when none).
    static std::shared_ptr<BattleSkillButton> New(const engine::NodePtr& parent,
                                                  const std::string& image,
                                                  std::function<void(BattleSkillButton&)> onClick,
                                                  double scale, const engine::Value& design,
                                                  int64_t career, int64_t iconId);

    // Shows the skill `bid` (icon, name, type word); drops the description panel.
    void showSkill(int64_t bid);
    void setLocked(bool locked);
    void showInfo();
    void hideInfo();
    bool alive() const;

    std::shared_ptr<engine::Button> button;
    int64_t bid = 0;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Label> skill_cd_tips;
    bool in_cd = false;
    bool in_lock = false;
    double last_per = 0;
    std::shared_ptr<engine::ProgressTimer> draw;
    std::shared_ptr<engine::Sprite> button_type;
    std::shared_ptr<engine::Label> button_name;
    engine::NodePtr info_layer;
    bool show_info = false;
    bool is_setpos = false;
    std::function<void()> touchfun;

    engine::Value design_row;
    int64_t career = 0;
    double base_scale = 1;

  private:
    void onTouch(int type);
    void buildInfo();

    std::function<void(BattleSkillButton&)> onClick_;
};

using BattleSkillButtonPtr = std::shared_ptr<BattleSkillButton>;

// The skill button factory of the battle screen (BattleSkillButton::New).
inline BattleSkillButtonPtr btuiButton2(const engine::NodePtr& parent, const std::string& image,
                                        std::function<void(BattleSkillButton&)> onClick,
                                        double scale, const engine::Value& design, int64_t career,
                                        int64_t iconId) {
    return BattleSkillButton::New(parent, image, std::move(onClick), scale, design, career, iconId);
}

}  // namespace game
