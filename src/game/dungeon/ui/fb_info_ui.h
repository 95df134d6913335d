#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace engine {
class DrawNode;
class TextAtlas;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
}

namespace game {

// The fire-trial panel inside the battle screen: the wave reached out of the trial's waves (as
// numbers and a closing ring), the run's gains, the three team bonuses with their tips, and an
// exit that asks before leaving. Redraws on DUNGEON_ZHENHUO_DATA from the controller's record;
// leaving the scene graph unbinds and calls onClosed.
class FbInfoUI : public engine::Layout {
  public:
    static constexpr double kStencilSize = 110;
    static constexpr double kStartAngle = 260;

    static std::shared_ptr<FbInfoUI> create(std::function<void()> onClosed = {});
    explicit FbInfoUI(std::function<void()> onClosed);
    ~FbInfoUI() override;
    const char* kind() const override { return "FbInfoUI"; }

    void onDataUpdate();
    void registerEvent(bool on);
    void showTips(engine::Widget* sender, engine::Widget::TouchEventType touchEvent, int index);
    // One gain entry for the icon of that name (keyed by it in assets_up).
    engine::NodePtr createAssetsText(const std::string& iconPath);
    std::shared_ptr<base::SizedLabel> createEffectLabel(const engine::NodePtr& parent, double x,
                                                        double y, int iconId,
                                                        const std::string& name,
                                                        engine::Widget::TouchCallback onTouch);

    double getAngle() const { return angle; }
    int64_t getCurRound() const { return cur_round; }
    int64_t getTotalRound() const { return total_round; }
    void onExitTouched() const;

  private:
    void init();
    void drawRing(double angle);

    std::function<void()> onClosed;
    int64_t round_no = -1;
    int64_t cur_round = 1;
    int64_t total_round = 1;
    int64_t _atk = 0;
    int64_t _def = 0;
    int64_t _cure = 0;
    double angle = kStartAngle;
    std::map<std::string, engine::NodePtr> assets_up;
    std::shared_ptr<engine::DrawNode> stencil;
    std::shared_ptr<engine::TextAtlas> cur_label;
    std::shared_ptr<engine::TextAtlas> total_label;
    std::shared_ptr<base::SizedLabel> atk_label;
    std::shared_ptr<base::SizedLabel> def_label;
    std::shared_ptr<base::SizedLabel> cure_label;
    std::shared_ptr<common::CustomButton> exit_btn;
    services::GlobalEvent::Handle update_evt = 0;
};

}  // namespace game
