#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace common {
class RichLabel;
class ScrollingValue;
}  // namespace common

namespace game {

class ActionFuBenCtrl;

// The target panel of the mid-autumn floor bar: the current target, the time left (shaking
// once under three minutes), the team's score rolling to each new value with a float of the
// rise, and the ranking button.
class ActionFuBenMonUI : public engine::Layout {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 264;
    static constexpr int64_t kShakeBelow = 180;

    static std::shared_ptr<ActionFuBenMonUI> create(ActionFuBenCtrl* ctrl);
    explicit ActionFuBenMonUI(ActionFuBenCtrl* ctrl) : ctrl(ctrl) {}
    const char* kind() const override { return "ActionFuBenMonUI"; }

    void onDataUpdate();
    void setLessTime(int64_t endTime);
    void shakeTimeLabel(int64_t endTime);
    void floatScoreNum(int64_t diff, int64_t newScore);
    void onStripTapped();

    const engine::Value& shown() const { return targetInfo; }
    const std::shared_ptr<common::RichLabel>& targetLine() const { return target_label; }
    const std::shared_ptr<common::RichLabel>& timeLine() const { return time_label; }
    const std::shared_ptr<common::ScrollingValue>& score() const { return score_value; }
    bool shaking() const { return is_shaking; }
    // The digit atlas of the last score float.
    const std::string& floatAtlas() const { return float_atlas; }

  private:
    void init();
    // Writes the time line for `remaining` seconds; false once the run is over.
    bool writeTime(int64_t endTime);
    void stopTime();

    ActionFuBenCtrl* ctrl;
    engine::Value targetInfo;
    std::shared_ptr<common::RichLabel> target_label;
    std::shared_ptr<common::RichLabel> time_label;
    std::shared_ptr<common::ScrollingValue> score_value;
    engine::Vec2 time_pos;
    bool is_shaking = false;
    std::string float_atlas;
};

// The current target of a floor data record: the first element of `mon_list` whose `index`
// equals `mon_index`; nil without one.
engine::Value currentTarget(const engine::Value& floorData);
// The markup colour text of a target (its DungeonZhongqiuMon colour, 310 without a row).
std::string targetColour(int64_t monBid);
// The monster's name from Mon, "" without a record.
std::string monsterName(int64_t monBid);

}  // namespace game
