#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// The story of a dice hunt special event: a bar in which the event's figure speaks its text,
// with the throw's rewards under it. A touch closes it once its opening has played.
class ActionSkyTreasureStoryPanel
    : public base::BaseView,
      public std::enable_shared_from_this<ActionSkyTreasureStoryPanel> {
  public:
    static constexpr double WIDTH = 1090;
    static constexpr double HEIGHT = 235;
    static constexpr double kOpenTime = 0.3;

    explicit ActionSkyTreasureStoryPanel(ActionCtrl* ctrl);
    void openPanelByInfo(const engine::Value& eventRecord, const engine::Value& rewards);
    void setData(const engine::Value& eventRecord, const engine::NodePtr& parent,
                 const engine::Value& rewards);

    ActionCtrl* ctrl = nullptr;
    engine::Value eventConfig;
    engine::Value rewardList;
    bool is_show = false;
    engine::LayoutPtr base_wnd;

  protected:
    void createRootWnd() override;

  private:
    std::shared_ptr<base::SizedLabel> lblDesc;
};

}  // namespace game
