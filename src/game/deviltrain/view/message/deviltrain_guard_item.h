#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
class SkeletonAnimation;
class Sprite;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
}

namespace game {

// One guard (qualification) or demon (challenge) of the stage page: its model on a pedestal,
// name plate, count, stars, "killed" stamp, reward chest and selection arrows.
class DeviltrainGuardItem : public std::enable_shared_from_this<DeviltrainGuardItem> {
  public:
    static constexpr double kWidth = 210;
    static constexpr double kHeight = 280;

    static std::shared_ptr<DeviltrainGuardItem> New();
    DeviltrainGuardItem() = default;

    // stage 2: the challenge form; anything else the qualification form.
    void setData(const engine::Value& record, int64_t stage = 1);
    void showStar(int64_t count);
    void showBoxIcon(bool show);
    void showBoxStatus(int64_t reward);
    void showNextArrow(bool show);
    // style 1: arrows at both sides; 2: one arrow above.
    void setSelectStatus(bool selected, int style = 1);
    void addTouchCallBack(std::function<void(int64_t npcId)> fn) { callFun = std::move(fn); }
    void addTouchSpecialStatus() { special = true; }
    base::SizedLabel* getDescLbl() const { return desc_lbl.get(); }
    const engine::LayoutPtr& getBottomWidget() const { return bottom_widget; }
    const engine::LayoutPtr& getRoot() const { return root; }
    // The body and the name plate react to touches.
    void setTouchEnabled(bool on);
    void setNameTouchEnabled(bool on);

    int64_t npcId() const { return data["mon_bid"].toInt(0); }
    bool isSelected() const { return selected_; }
    bool isSpecial() const { return special; }

    engine::Value data;
    int64_t status = 0;
    int style = 1;
    bool special = false;
    std::function<void(int64_t npcId)> callFun;

  private:
    void build();
    void onBodyTouched();
    void onNameTouched();

    engine::LayoutPtr root;
    engine::LayoutPtr bottom_widget;
    engine::LayoutPtr name_plate;
    std::shared_ptr<engine::ImageView> pedestal;
    std::shared_ptr<engine::SkeletonAnimation> model;
    std::shared_ptr<base::SizedLabel> name_lbl;
    std::shared_ptr<base::SizedLabel> desc_lbl;
    std::shared_ptr<base::SizedLabel> count_lbl;
    std::shared_ptr<engine::ImageView> killed;
    engine::LayoutPtr stars;
    std::shared_ptr<common::CustomButton> box;
    std::shared_ptr<engine::ImageView> box_got;
    std::shared_ptr<engine::ImageView> next_arrow;
    std::shared_ptr<engine::ImageView> arrow_left;
    std::shared_ptr<engine::ImageView> arrow_right;
    std::shared_ptr<engine::ImageView> arrow_top;
    bool selected_ = false;
};

}  // namespace game
