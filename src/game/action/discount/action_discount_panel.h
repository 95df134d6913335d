#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class LoadingBar;
class TextAtlas;
}  // namespace engine

namespace game {

class ActionCtrl;

// The limited-time rebate popup: the rate, a countdown of hours, minutes and seconds with a bar
// of the time left, and the way to recharge. It closes by itself when the time runs out and
// flies into its main-screen icon when the player closes it.
class ActionDiscountPanel : public base::BaseView,
                            public std::enable_shared_from_this<ActionDiscountPanel> {
  public:
    static constexpr double WIDTH = 690;
    static constexpr double HEIGHT = 422;

    explicit ActionDiscountPanel(ActionCtrl* ctrl);
    ~ActionDiscountPanel() override;

    void openPanelByInfo(const engine::Value& info);
    void setLessTime(int64_t endTime);
    void showLessTime(int64_t seconds);
    void setProgressValue(int64_t seconds);
    // Flies the panel to the icon (when there is one) and closes.
    void closeToIcon();

    ActionCtrl* ctrl = nullptr;
    engine::Value rateInfo;
    bool isProgressRed = false;
    std::array<std::shared_ptr<base::SizedLabel>, 3> digits;
    std::shared_ptr<engine::TextAtlas> rateLabel;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<engine::ImageView> barImage;
    engine::LayoutPtr panel;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;
    void onExit() override;

  private:
    std::shared_ptr<common::CustomButton> chargeBtn;
    std::shared_ptr<common::CustomButton> tipsBtn;
    services::GlobalEvent::Handle closeOtherEvt = 0;
};

}  // namespace game
