#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/widgets/scroll_view.h"

namespace common {

// The rows of a long vertical list laid on a ScrollView's inner container, `pitch` apart from
// its top and each `rowHeight` tall: which places (from 1) lie within some view heights of the
// part shown, as the view stands now. A list that makes only the rows near the part shown
// asks it which to make and which to take off.
class RowsNearView {
  public:
    RowsNearView(const engine::ScrollView& view, double innerHeight, double pitch, double rowHeight)
        : shownBottom_(-view.getInnerContainerPosition().y),
          viewHeight_(view.getContentSize().height),
          innerHeight_(innerHeight),
          pitch_(pitch),
          rowHeight_(rowHeight) {}

    bool near(int64_t place, double views) const {
        const double top = innerHeight_ - pitch_ * static_cast<double>(place - 1);
        const double bottom = top - rowHeight_;
        return bottom < shownBottom_ + viewHeight_ + views * viewHeight_ &&
               top > shownBottom_ - views * viewHeight_;
    }

    // Takes off the rows of `made` (by place) that lie past `views` view heights.
    template <class Row>
    void dropPast(std::map<int64_t, std::shared_ptr<Row>>& made, double views) const {
        for (auto it = made.begin(); it != made.end();) {
            if (near(it->first, views)) {
                ++it;
                continue;
            }
            it->second->removeFromParent();
            it = made.erase(it);
        }
    }

  private:
    double shownBottom_;
    double viewHeight_;
    double innerHeight_;
    double pitch_;
    double rowHeight_;
};

}  // namespace common
