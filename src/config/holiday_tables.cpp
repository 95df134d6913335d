/*
 * Reads the Halloween table in two ways: the single getters take rows by fixed position, while the
 * page gathers them by label. Moving a row therefore changes the getters but not the page. The
 * scripture pavilion icon has its own table.
 */
#include "config/holiday_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kHalloween = "HalloweenConst";

Value rowValue(int64_t position) {
    const Value row = worldRow(kHalloween, Value(position));
    return row.isTable() ? row["val"] : Value();
}

// A val that is not text is converted, so integersOfText gets a string either way.
std::string textOf(const Value& v) {
    return v.isText() ? v.textRef() : v.toText();
}

}  // namespace

int64_t halloweenLevel() {
    int64_t lev = 0;
    return wholeValue(rowValue(2), lev) ? lev : 0;
}

std::vector<int64_t> halloweenMaps() {
    return integersOfText(textOf(rowValue(9)));
}

int64_t halloweenCandyBid() {
    const std::vector<int64_t> sugar = integersOfText(textOf(rowValue(8)));
    return sugar.empty() ? 0 : sugar.front();
}

int64_t halloweenTargetMap(int64_t currentMap, int pick) {
    const std::vector<int64_t> maps = halloweenMaps();
    // This test also guards the maps[0] read below.
    if (maps.empty()) return -1;
    for (const int64_t m : maps)
        if (m == currentMap) return 0;
    // Any pick but 1 takes the first map: with maps 10 and 20 and the role on 5, pick 1 gives 20
    // and pick 0 gives 10.
    return pick == 1 && maps.size() >= 2 ? maps[1] : maps[0];
}

HalloweenPage halloweenPage() {
    HalloweenPage page;
    const Value rows = worldTable(kHalloween);
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (!row.isTable() || !row["label"].isText()) continue;
        const std::string& label = row["label"].textRef();
        const Value& val = row["val"];
        if (label == "lev_limit") {
            int64_t n = 0;
            if (wholeValue(val, n)) page.levLimit = n;
        } else if (label == "sugar") {
            const std::vector<int64_t> pair = integersOfText(textOf(val));
            // With fewer than two integers both sugar defaults stay, so the item and its count
            // change together.
            if (pair.size() >= 2) {
                page.sugarBid = pair[0];
                page.sugarCount = pair[1];
            }
        } else if (label == "map_bids") {
            page.maps = integersOfText(textOf(val));
        } else if (label == "holiday_rule" && val.isText()) {
            page.rule = val.textRef();
        }
    }
    return page;
}

bool cangjinggeIconShown(int64_t roleLevel) {
    const int64_t lev = fieldInt("CangjinggeConst", worldTable("CangjinggeConst"), "open_lev", 0);
    // A missing open_lev reads 0, and the lev > 0 test then hides the icon instead of showing it
    // to everyone.
    return lev > 0 && roleLevel >= lev;
}

}  // namespace config
