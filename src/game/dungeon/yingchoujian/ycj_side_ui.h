#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class LoadingBar;
}

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// The eagle gorge's in-dungeon panel: the guarded unit's blood, the wave out of the maximum,
// the countdown to the next wave, the current wave's rewards and the patrol button. It reads
// nothing when built and changes only on the controller's side-bar updates.
class YcjSideUI : public engine::Layout {
  public:
    static constexpr double kWidth = 240;
    static constexpr double kHeight = 330;

    static std::shared_ptr<YcjSideUI> create();
    YcjSideUI();
    ~YcjSideUI() override;
    const char* kind() const override { return "YcjSideUI"; }

    void showAutoIcon(bool show);
    void showItems(const engine::Value& bids);
    void onUpdate(const std::string& kind);
    void removeTime();
    void onExitEx();

    // The remembered wave time (0 after a stop).
    int64_t rememberedTime() const { return time; }
    bool counting() const { return timer != 0; }

  private:
    void init();
    void updateTime();
    void updateData();
    void onAutoTapped() const;

    int64_t time = -1;  // none at first
    int64_t count = 0;
    uint64_t timer = 0;
    std::shared_ptr<engine::LoadingBar> blood_bar;
    std::shared_ptr<base::SizedLabel> blood_label;
    std::shared_ptr<base::SizedLabel> wave_label;
    std::shared_ptr<base::SizedLabel> time_label;
    engine::NodePtr item_box;
    std::vector<std::shared_ptr<common::GoodsItem>> items;
    std::shared_ptr<common::CustomButton> auto_btn;
    engine::NodePtr auto_mark;
    services::GlobalEvent::Handle side_evt = 0;
    services::GlobalEvent::Handle auto_evt = 0;
};

}  // namespace game
