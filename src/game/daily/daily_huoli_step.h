#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "game/daily/daily_vo.h"

namespace engine {
class ImageView;
}
namespace common {
class RichLabel;
}

namespace game {

// One reward step on the vitality track (50 x 70): the first reward's icon and count, the
// caption "{0}活力", the claimed mark and the red dot. A release claims it 0.3 s later.
class DailyHuoliStep : public std::enable_shared_from_this<DailyHuoliStep> {
  public:
    static constexpr double kWidth = 50;
    static constexpr double kHeight = 70;
    static constexpr double kClaimDelay = 0.3;

    static std::shared_ptr<DailyHuoliStep> New(const engine::NodePtr& parent, int index);
    DailyHuoliStep() = default;

    void setData(const HuoliStepPtr& step);
    void setStepData(int64_t itemBid, int64_t count, const std::string& text);
    void updateIcon(bool claimed);
    void setCallFun(std::function<void(DailyHuoliStep&)> fn) { call_fun = std::move(fn); }
    const HuoliStepPtr& getData() const { return data; }
    // The centre of the step's icon.
    engine::Vec2 getPosition() const;
    void setPosition(const engine::Vec2& point);
    void setVisible(bool flag);
    void setGetVisible(bool flag);
    void setTishiVisible(bool flag);
    bool isClaimable() const { return touchable_; }
    void DeleteMe();

    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    void build(int index);
    void onRelease();
    void showMarks();

    engine::LayoutPtr root;
    HuoliStepPtr data;
    int type = 1;
    bool touchable_ = false;
    std::shared_ptr<engine::ImageView> icon;
    base::SizedLabelPtr num;
    std::shared_ptr<engine::ImageView> tishi;
    std::shared_ptr<engine::ImageView> get;
    base::SizedLabelPtr caption;
    std::shared_ptr<common::RichLabel> stepText;
    std::function<void(DailyHuoliStep&)> call_fun;
};

using DailyHuoliStepPtr = std::shared_ptr<DailyHuoliStep>;

}  // namespace game
