#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace engine {
class ImageView;
class Scale9Sprite;
}  // namespace engine

namespace game {

class ConVoyCtrl;

// The overlay at the right edge while an escort runs: where the fairy goes and what she pays,
// the walk on and the give-up.
class ConvoyAlert : public base::BaseView, public std::enable_shared_from_this<ConvoyAlert> {
  public:
    static constexpr double WIDTH = 286;
    static constexpr double space_x = 22;

    static std::shared_ptr<ConvoyAlert> New(ConVoyCtrl& ctrl);
    explicit ConvoyAlert(ConVoyCtrl& ctrl);
    ~ConvoyAlert() override;

    void setDataVo();
    void updateState();
    void onFold();
    const std::shared_ptr<common::RichLabel>& description() const { return rich_label; }
    double panelHeight() const;

  protected:
    void createRootWnd() override;

  private:
    void unbindPending();

    ConVoyCtrl& ctrl;
    engine::LayoutPtr root_panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    engine::LayoutPtr title_container;
    std::shared_ptr<engine::ImageView> title_btn;
    std::shared_ptr<common::RichLabel> rich_label;
    std::shared_ptr<common::RichLabel> extraRewardLabel;
    std::shared_ptr<common::CustomButton> auto_btn, giveUp_btn;
    services::GlobalEvent::Handle get_convoy_evt = 0;
    bool folded = false;
};

}  // namespace game
