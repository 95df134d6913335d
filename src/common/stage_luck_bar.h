#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace engine {
class LoadingBar;
}
namespace base {
class SizedLabel;
}

namespace common {

// What the luck bar of a staged feature's advance page shows. A cap of 0 (or below) shows no
// bar at all and divides by nothing; the label still reads luck over cap.
struct LuckBarState {
    int64_t percent = 0;  // the yellow bar, 0 when hidden
    bool barVisible = false;
    int64_t bonusPercent = 0;  // the green bar beneath, 0 when hidden
    bool bonusVisible = false;
    std::string text;
};

// percent = floor(luck / cap * 100), raised to minPercent when above 0; with a bonus (above 0)
// and its bar made, the bonus bar takes floor((luck + bonus) / cap * 100), at least
// minBonusPercent, and the text reads "{luck}+{bonus}/{cap}"; otherwise "{luck}/{cap}".
// Percentages above 100 show as 100; a negative luck counts as 0.
LuckBarState luckBarState(int64_t luck, int64_t cap, int64_t bonus, bool bonusBar,
                          int64_t minPercent = 3, int64_t minBonusPercent = 4);

// The luck bar: a background, the green bonus bar (made on demand) beneath the yellow luck
// bar, and the text centred on them. Named nodes: "luck_bg", "luck_bonus", "luck_bar",
// "luck_text".
class StageLuckBar {
  public:
    struct Look {
        std::string background;
        std::string fill;
        std::string bonusFill;
        double fontSize = 20;
        int64_t minPercent = 3;
        int64_t minBonusPercent = 4;
    };
    static Look defaultLook();

    // Placed at (x, y) on the parent, anchor (0, 0.5).
    static std::shared_ptr<StageLuckBar> create(const engine::NodePtr& parent, double x, double y,
                                                Look look = defaultLook());

    // Makes (true) or hides (false) the green bonus bar.
    void setBonusBar(bool on);
    bool hasBonusBar() const { return bonus_ != nullptr && bonusOn_; }
    // Redraws from the luck, its cap and the bonus; gives what was drawn.
    LuckBarState update(int64_t luck, int64_t cap, int64_t bonus = 0);

    const engine::NodePtr& root() const { return root_; }
    engine::Size size() const;

  private:
    engine::NodePtr root_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::LoadingBar> bonus_;
    std::shared_ptr<base::SizedLabel> label_;
    Look look_;
    bool bonusOn_ = false;
};

}  // namespace common
