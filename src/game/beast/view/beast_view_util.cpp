/*
 * Turns attribute tables into sorted rows or a sum, and writes the stage text under a node.
 */
#include "game/beast/view/beast_view_util.h"

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/node_factories.h"
#include "common/string_util.h"
#include "common/tips_help.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "engine/core/utf8.h"

namespace game::beast_view {

using engine::Value;

// Anything but a table gives an empty list. The cast to int64_t would cut off a fraction.
std::vector<std::pair<std::string, int64_t>> sortedAttrs(const Value& attrs) {
    std::vector<std::pair<std::string, int64_t>> out;
    if (!attrs.isTable()) return out;
    for (const common::AttrRow& row : common::sortedAttrRows(common::managerAttr(attrs)))
        out.emplace_back(row.key, static_cast<int64_t>(row.value));
    return out;
}

// Both sets go into a fresh table, so neither argument serves as the accumulator.
Value addAttrs(const Value& a, const Value& b) {
    const Value out = Value::table();
    config::addAttrs(out, a);
    config::addAttrs(out, b);
    return out;
}

void writeStageBadge(const engine::NodePtr& node, int64_t stage) {
    constexpr double kSize = 22;
    if (!node) return;
    node->removeAllChildren();
    const std::string text = common::StringUtil::numToChinese(stage) + "阶";
    // The length is counted in characters, not bytes: a two-character text such as 三阶 passes 2,
    // though it takes six bytes in UTF-8.
    common::createVLabel(text, 0, 0, node, static_cast<int>(engine::utf8Length(text)), kSize,
                         config::ConfigColor::labelColor(301));
}

}  // namespace game::beast_view
