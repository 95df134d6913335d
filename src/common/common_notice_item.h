#pragma once

#include <cstdint>
#include <memory>

#include "common/ui_template.h"

namespace common {

// One received asset or item in the notice: frame, icon, name and count, cloned from the
// editor layout "notice_item".
class CommonNoticeItem : public UITemplate {
  public:
    static std::unique_ptr<CommonNoticeItem> New(const engine::NodePtr& parent);
    CommonNoticeItem() = default;

    // bid below 1000: an asset code; otherwise an item id (one without a record leaves the
    // cell as the layout made it).
    void setData(int64_t bid, int64_t count);
    void setPositions(double x, double y) { setPosition({x, y}); }
};

}  // namespace common
