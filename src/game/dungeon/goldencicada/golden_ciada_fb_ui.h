#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class DrawNode;
class ScrollView;
class TextAtlas;
}  // namespace engine

namespace game {

// The golden cicada bar of a fight in the dungeon map: wave, run score, gained rewards, the
// rule text and the leader's exit. It calls onExit once when it leaves the screen.
class GoldenCiadaFbUI : public engine::Widget {
  public:
    static std::shared_ptr<GoldenCiadaFbUI> create(std::function<void()> onExit);
    GoldenCiadaFbUI();
    ~GoldenCiadaFbUI() override;

    void onDataUpdate();
    void registerEvent(bool on);
    void onExit() override;
    void pressExit();
    // The stencil angle of the wave gauge, in degrees.
    double gaugeAngle() const { return angle; }

    std::optional<int64_t> cur_round;

  private:
    void build();
    void placeInfo();

    std::function<void()> on_exit;
    services::GlobalEvent::Handle info_evt = 0;
    double angle = 260;
    std::shared_ptr<engine::TextAtlas> wave;
    std::shared_ptr<common::RichLabel> score;
    std::shared_ptr<base::SizedLabel> none;
    // The gained rewards' row: it scrolls when a long run gains more than the screen holds.
    std::shared_ptr<engine::ScrollView> rewardRow;
    std::vector<std::shared_ptr<engine::Widget>> items;
    std::shared_ptr<common::CustomButton> info;
    std::shared_ptr<engine::DrawNode> stencil;
};

}  // namespace game
