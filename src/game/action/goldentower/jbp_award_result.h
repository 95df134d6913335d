#pragma once

#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace common {
class AwardItem;
}  // namespace common

namespace game {

// The reward result of the treasure bowl: the rewards of one collection ({name, bid, num}
// records), five cells a row, scrolling when they fill more than its area. The controller holds
// the one window; each showing replaces its rewards.
class JBPAwardResult : public common::CommonBackground,
                       public std::enable_shared_from_this<JBPAwardResult> {
  public:
    // True while the window is shown.
    static inline bool IS_SHOW = false;
    static constexpr int kPerRow = 5;
    static constexpr double kCellStep = 100, kRowStep = 100;
    static constexpr double kAreaW = 520, kAreaH = 290;

    JBPAwardResult();
    // Shows the rewards of `list`; records that name no item are passed over.
    void openView(const engine::Value& list);

    engine::ScrollViewPtr scroll;
    std::vector<std::shared_ptr<common::AwardItem>> cells;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void fill();
    engine::Value list_;
};

}  // namespace game
