#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class DrawNode;
class ImageView;
}  // namespace engine
namespace common {
class RichLabel;
}

namespace game {

// One guild skill on the skill bar: icon, name, cost and uses left, and the freeze shade.
// Labels are rewritten only when their value or state changes.
class GangDungSkillBarUnit : public engine::Widget {
  public:
    static constexpr double kSize = 90;
    static constexpr double kPressScale = 0.93;
    static constexpr double kTipsDelay = 0.8;

    static std::shared_ptr<GangDungSkillBarUnit> New();
    const char* kind() const override { return "GangDungSkillBarUnit"; }

    void initLabel(int64_t cost, const std::string& name);
    void setSkillRes(const std::string& imagePath, int64_t id, int64_t itemBid, double scale = 0.8);
    void setTouchFunc(std::function<void(int64_t id)> fn, bool showTips);
    void updateCount(int64_t n);
    void updateScore(int64_t score);
    void updateCd(int64_t remaining, std::optional<int64_t> total = {});

    int64_t id = 0;
    int64_t item_bid = 0;
    int64_t costScore = 0;
    int64_t cd_num = 30;
    bool in_cd = false;
    bool show_tips = false;
    bool touching = false;
    // The shade's share of the full circle now (0 when none).
    double shadeShare() const { return shade_share_; }

  private:
    void build();
    void onTouch(TouchEventType type);
    void stopTipsTimer();
    void drawShade(double share);

    std::shared_ptr<engine::Widget> frame_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<base::SizedLabel> name_;
    std::shared_ptr<common::RichLabel> cost_, count_;
    std::shared_ptr<engine::DrawNode> shade_;
    std::function<void(int64_t)> touchFn_;
    std::optional<int64_t> lastCount_;
    std::optional<bool> lastCovered_;
    double shade_share_ = 0;
    engine::ScheduleId tipsTimer_ = 0;
};

}  // namespace game
