#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "base/label_sizing.h"
#include "game/advance/advance_model.h"

namespace common {
class ScrollVerticalView;
}

namespace game {

// The ways of one resource, unfinished first; a touch on a way jumps to it.
class AdvanceWayPanel : public base::BaseView,
                        public std::enable_shared_from_this<AdvanceWayPanel> {
  public:
    static std::shared_ptr<AdvanceWayPanel> New();
    AdvanceWayPanel();
    void setData(const std::vector<AdvanceModel::WayRow>& ways);

    std::shared_ptr<common::ScrollVerticalView> scroll;
    base::SizedLabelPtr txtTips;

  protected:
    void createRootWnd() override;
    void closeCallback() override;
};

}  // namespace game
