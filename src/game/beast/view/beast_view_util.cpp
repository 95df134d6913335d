#include "game/beast/view/beast_view_util.h"

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/tips_help.h"
#include "config/attr_tables.h"

namespace game::beast_view {

using engine::Value;

std::vector<std::pair<std::string, int64_t>> sortedAttrs(const Value& attrs) {
    std::vector<std::pair<std::string, int64_t>> out;
    if (!attrs.isTable()) return out;
    for (const common::AttrRow& row : common::sortedAttrRows(common::managerAttr(attrs)))
        out.emplace_back(row.key, static_cast<int64_t>(row.value));
    return out;
}

Value addAttrs(const Value& a, const Value& b) {
    const Value out = Value::table();
    config::addAttrs(out, a);
    config::addAttrs(out, b);
    return out;
}

}  // namespace game::beast_view
