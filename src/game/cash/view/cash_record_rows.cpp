#include "game/cash/view/cash_record_rows.h"

#include <algorithm>

#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"

namespace game::CashRecordRows {

using engine::Value;

std::optional<std::string> spendText(int64_t money, int64_t itemBid, int64_t itemNum) {
    const Value item = config::ItemTable::get(itemBid);
    if (item.isNil()) {
        engine::logError("cash shop: item %lld has no row; its exchange is not shown",
                         static_cast<long long>(itemBid));
        return std::nullopt;
    }
    return common::StringFormat(
        " 消耗 <img src='{0}' scale=0.35 /><div fontcolor={1}>{2}</div> 兑换获得 <div "
        "fontcolor={3}>{4}</div> x{5}",
        {Value(common::PathTool::imagePath("common", "cash_coupon")),
         Value(common::tranformC3bTostr(302)), Value(money),
         Value(config::ConfigColor::qualityColorStr(item["quality"].toInt(0))),
         Value(item["name"].toText()), Value(itemNum)});
}

std::vector<double> stack(const engine::ScrollViewPtr& scroll, double x,
                          const std::vector<common::RichLabel*>& rows, double minHeight,
                          double gap) {
    std::vector<double> tops;
    if (!engine::isLive(scroll)) return tops;
    double total = 0;
    for (const auto* row : rows)
        total += row->getSize().height + gap;
    const double width = scroll->getContentSize().width;
    const double height = std::max(total, minHeight);
    scroll->setInnerContainerSize({width, height});
    double y = height;
    for (auto* row : rows) {
        row->setPosition(x, y);
        tops.push_back(y);
        y -= row->getSize().height + gap;
    }
    scroll->jumpToTop();
    return tops;
}

}  // namespace game::CashRecordRows
