#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace common {
class RichLabel;
}

namespace game {

// What the two exchange lists share: the row text of one exchange and the stacking of rows.
namespace CashRecordRows {

// " 消耗 <coupon icon><money> 兑换获得 <item name in its quality colour> x<num>"; nothing (logged)
// for an item without a row, whose exchange is then not shown.
std::optional<std::string> spendText(int64_t money, int64_t itemBid, int64_t itemNum);

// Stacks the rows from the top of the scroll area, `gap` apart, record 1 first; the inner
// height is the larger of the rows' and `minHeight`. Gives each row's top.
std::vector<double> stack(const engine::ScrollViewPtr& scroll, double x,
                          const std::vector<common::RichLabel*>& rows, double minHeight,
                          double gap);

}  // namespace CashRecordRows

}  // namespace game
