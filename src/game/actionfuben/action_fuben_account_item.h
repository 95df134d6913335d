#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace engine {
class ImageView;
}

namespace common {
class PlayerHead;
}

namespace game {

// One row of the mid-autumn ranking: place (a medal for the first three), the leader's head,
// name and the score; the own team's row in green. A tap reports the row's rank number.
class ActionFuBenAccountItem : public engine::Layout {
  public:
    static constexpr double kWidth = 407;
    static constexpr double kHeight = 94;

    static std::shared_ptr<ActionFuBenAccountItem> create();
    const char* kind() const override { return "ActionFuBenAccountItem"; }

    void showRankData(const engine::Value& row, bool isOwn);
    void showRankNo(int64_t rank);
    void selectRank(bool on);
    void setTouchFunc(std::function<void(int64_t)> fn) { touch_fn = std::move(fn); }
    int64_t getNo() const { return no; }

    bool isSelected() const { return selected; }
    const std::shared_ptr<base::SizedLabel>& nameLabel() const { return name_label; }
    const std::shared_ptr<base::SizedLabel>& scoreLabel() const { return score_label; }
    const std::shared_ptr<engine::ImageView>& medal() const { return rank_img; }
    const std::shared_ptr<base::SizedLabel>& rankNumber() const { return rank_label; }

  private:
    void init();

    int64_t no = 0;
    bool selected = false;
    std::shared_ptr<engine::ImageView> rank_img;
    std::shared_ptr<base::SizedLabel> rank_label;
    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> score_label;
    std::shared_ptr<engine::ImageView> top_bar;
    std::shared_ptr<engine::ImageView> bottom_bar;
    std::function<void(int64_t)> touch_fn;
};

}  // namespace game
