#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/dungeon/dungeon_data.h"

namespace game {

class VipFbUnit;

// The page of one series' cards side by side in a sideways scroll view; the cards are made one
// after another, 0.1 s apart, and then asked for their guide.
class VipFbView : public engine::Widget {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;
    static constexpr double kCardStep = 341;

    static std::shared_ptr<VipFbView> create(SingleSeries series = SingleSeries::Vip);
    explicit VipFbView(SingleSeries series);
    const char* kind() const override { return "VipFbView"; }

    void onCountUpdate();
    void scrollToDung(std::optional<int64_t> dungBid);

    const std::vector<std::shared_ptr<VipFbUnit>>& dungeons() const { return dungeons_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }
    SingleSeries series() const { return series_; }

  private:
    void build();
    void addCard(size_t index, int64_t bid, size_t total);

    SingleSeries series_;
    engine::ScrollViewPtr scroll_;
    engine::NodePtr arrowL;
    engine::NodePtr arrowR;
    std::vector<std::shared_ptr<VipFbUnit>> dungeons_;
};

}  // namespace game
