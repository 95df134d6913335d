#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace engine {
class ImageView;
}

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionFenMoCtrl;
class FBAutoNode;

// The kill-target panel of the seal-demon floor bar: the floor's first kill target with its
// count, the floor's text, a stamp once the target is done, and the patrol toggle that only
// a team leader may switch.
class ActionFengMoMonUI : public engine::Layout {
  public:
    static constexpr double kWidth = 275;
    static constexpr double kHeight = 264;

    static std::shared_ptr<ActionFengMoMonUI> create(ActionFenMoCtrl* ctrl);
    explicit ActionFengMoMonUI(ActionFenMoCtrl* ctrl) : ctrl(ctrl) {}
    const char* kind() const override { return "ActionFengMoMonUI"; }

    void onDataUpdate();
    static std::string getNormalDesc(int64_t dungeonBid, int64_t floor);
    void showKilled(bool done);

    int64_t getMonBid() const { return mon_bid; }
    const std::shared_ptr<common::RichLabel>& killLine() const { return kill_label; }
    const std::shared_ptr<base::SizedLabel>& floorText() const { return desc_label; }
    bool hasStamp() const { return stamp != nullptr; }
    const std::shared_ptr<common::CustomButton>& autoButton() const { return auto_btn; }
    const std::shared_ptr<FBAutoNode>& autoNode() const { return auto_node; }

  private:
    void init();

    ActionFenMoCtrl* ctrl;
    int64_t mon_bid = 0;
    std::shared_ptr<engine::ImageView> strip;
    std::shared_ptr<common::RichLabel> kill_label;
    std::shared_ptr<base::SizedLabel> desc_label;
    std::shared_ptr<engine::ImageView> stamp;
    std::shared_ptr<FBAutoNode> auto_node;
    std::shared_ptr<common::CustomButton> auto_btn;
};

}  // namespace game
