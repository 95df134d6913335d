/*
 * Reads the guide pages, nested in GuideData as theme, sub-menu and card, and the level bands of
 * guiderUp. Sub-menus and cards pass through one filter on the role's level.
 */
#include "config/promotion_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"

namespace config {

using engine::Key;
using engine::Value;

namespace {

std::vector<Value> listedFor(const Value& rows, int64_t roleLev) {
    std::vector<Value> out;
    // Hidden rows leave no gap, so a place in the result can differ from the table index, and
    // guideCards() expects the table index as subMenu. A row without open_lev counts as 0.
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i].isTable() && rows[i]["open_lev"].toInt(0) <= roleLev) out.push_back(rows[i]);
    return out;
}

}  // namespace

int64_t guideThemeCount() {
    return base::Config::get("GuideData").size();
}

Value guideTheme(int64_t theme) {
    const Value& row = base::Config::get("GuideData")[theme];
    return row.isTable() ? row : Value();
}

std::vector<Value> guideSubMenus(int64_t theme, int64_t roleLev) {
    return listedFor(guideTheme(theme)["content"], roleLev);
}

std::vector<Value> guideCards(int64_t theme, int64_t subMenu, int64_t roleLev) {
    return listedFor(guideTheme(theme)["content"][subMenu]["content"], roleLev);
}

std::vector<Value> guideOpeningCards(int64_t roleLev) {
    return guideCards(1, 1, roleLev);
}

bool guiderUpOffered(int64_t hintId, int64_t roleLev) {
    const Value band = base::Config::get("guiderUp")[hintId]["lev"];
    if (!band.isTable()) return false;
    // Both ends count: {10, 20} includes levels 10 and 20. Without an upper bound the band is
    // closed to levels from 1 up.
    return band[1].toInt(1) <= roleLev && roleLev <= band[2].toInt(0);
}

std::vector<int64_t> guiderUpIds() {
    std::vector<int64_t> ids;
    base::Config::get("guiderUp").forEach([&](const Key& k, const Value& v) {
        if (k.isInt() && v.isTable()) ids.push_back(k.asInt());
    });
    // Sorting makes the result independent of the order in which forEach visits the keys.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace config
