/*
 * Declares the card as a layout node that remembers its quality and selection beside the widgets
 * that show them. Get cards from create, since the setters rely on the widgets that init makes.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace common {
class RichLabel;
}

namespace game {

// One fairy card of the escort window (240 x 368): the fairy, her name and the coin and
// experience she pays.
class ConvoyItem : public engine::Layout {
  public:
    static constexpr double kWidth = 240;
    static constexpr double kHeight = 368;

    static std::shared_ptr<ConvoyItem> create();
    const char* kind() const override { return "ConvoyItem"; }

    void setData(int64_t quality);
    void setCoinValue(int64_t amount);
    void setExpValue(int64_t amount);
    void setSelected(bool on);
    bool isSelected() const { return selected; }
    // Stays 0 until the first setData.
    int64_t getQuality() const { return cur_quality; }
    void showExtraReward();
    void DeleteMe();

  private:
    void init();

    int64_t cur_quality = 0;
    // Changed together with the frame's visibility in setSelected, so the two agree.
    bool selected = false;
    std::shared_ptr<engine::ImageView> girl_img;
    std::shared_ptr<engine::ImageView> selected_item;
    base::SizedLabelPtr girl_name;
    base::SizedLabelPtr coin_label;
    base::SizedLabelPtr exp_label;
    // Null until showExtraReward first finds a bonus.
    std::shared_ptr<common::RichLabel> extraRewardLabel;
};

}  // namespace game
