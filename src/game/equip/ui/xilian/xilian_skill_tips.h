#pragma once

#include <memory>

#include "common/floating_tips.h"
#include "engine/core/value.h"

namespace game {

// The floating box that previews the wash skills an item can obtain. It closes itself after
// its delay or on a touch outside it (through the tips manager, which closes every open box).
class XilianSkillTips : public common::FloatingTips,
                        public std::enable_shared_from_this<XilianSkillTips> {
  public:
    static constexpr double kDefaultDelay = 10;
    static constexpr double WIDTH = 350;
    static constexpr double space_x = 28;
    static constexpr double title_space = 12;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<XilianSkillTips> New(double delay = kDefaultDelay);
    explicit XilianSkillTips(double delay);

    // skillIds: a list of wash skill ids.
    void open(const engine::Value& skillIds);
    void updateTipsData(const engine::Value& skillIds);

    // Fills the tips manager's link for this box.
    static void fillLinks();
};

using XilianSkillTipsPtr = std::shared_ptr<XilianSkillTips>;

}  // namespace game
