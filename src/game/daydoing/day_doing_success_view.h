#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
class ScrollingValue;
}  // namespace common

namespace game {

class DayDoingCtrl;

// The window that celebrates a must-do level-up: the level's weapon, its power with the rise,
// life, attack and defence with their rises over the level before, the total bonus when the
// level raises it, and the level's rewards. "确 定" closes it through the controller.
class DayDoingSuccessView : public base::BaseView,
                            public std::enable_shared_from_this<DayDoingSuccessView> {
  public:
    static constexpr double kPanelWidth = 1117;
    static constexpr double kPanelHeight = 287;

    static std::shared_ptr<DayDoingSuccessView> New(DayDoingCtrl& ctrl);
    explicit DayDoingSuccessView(DayDoingCtrl& ctrl);
    ~DayDoingSuccessView() override;

    // Fills the window from a 14105 answer; nothing without one.
    void setData(const engine::Value& answer);
    const engine::NodePtr& panel() const { return panel_; }
    std::shared_ptr<common::ScrollingValue> power;

  protected:
    void createRootWnd() override;

  private:
    void initView();
    void initCtrl();
    void hideAll();
    void setBasicValue(int64_t level);

    DayDoingCtrl& ctrl;
    engine::NodePtr panel_;
    engine::NodePtr weapon;
    base::SizedLabelPtr values[3];
    std::shared_ptr<common::RichLabel> markers[3];
    base::SizedLabelPtr totalNames[3];
    base::SizedLabelPtr totals[3];
    std::shared_ptr<common::RichLabel> perMarkers[3];
    std::shared_ptr<common::RichLabel> powerMarker;
    std::vector<std::shared_ptr<common::AwardItem>> rewards;
    std::shared_ptr<common::CustomButton> confirm_btn;
};

}  // namespace game
