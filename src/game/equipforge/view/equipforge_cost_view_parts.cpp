/*
 * Turns design tables, role data and goods into the plain numbers, names and colour text the cost
 * rows work with. Item lookups go through itemRow, and role balances go from asset code to field
 * name to value. Nothing is cached here, and absent data comes back as 0, empty text or no value,
 * so callers can draw without checking each lookup.
 */
#include "game/equipforge/view/equipforge_cost_view_parts.h"

#include <cmath>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "config/config_color.h"
#include "config/intensify_tables.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_tool.h"

namespace game::forge_cost {

using engine::Value;

Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value out = Value::table();
    for (const auto& [key, value] : fields)
        out.set(key, value);
    return out;
}

// An id of 0 or below yields an empty Value without touching the table. itemLev, itemType and
// itemName index the result untested and rely on their own defaults.
Value itemRow(int64_t bid) {
    return bid > 0 ? config::ItemTable::get(bid) : Value();
}

int64_t roleNumber(const char* field) {
    return common::GameData::getInstance().getRoleVo()[field].toInt(0);
}

int64_t roleAsset(int64_t code) {
    // The code is first turned into a field name; a code without one returns before the role is
    // read.
    const std::string field = base::Config::get("CodeToAssets")[code].toText("");
    if (field.empty()) return 0;
    return common::GameData::getInstance().getRoleVo()[field].toInt(0);
}

int64_t itemLev(const common::GoodsVoPtr& vo) {
    return vo ? itemRow(vo->bid)["lev"].toInt(0) : 0;
}

int64_t itemType(const common::GoodsVoPtr& vo) {
    return vo ? itemRow(vo->bid)["type"].toInt(0) : 0;
}

std::string colourText(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

std::string qualityColourText(int64_t bid) {
    return BackPackTool::getItemColor(bid > 0 ? std::optional<int64_t>(bid) : std::nullopt, true)
        .toText("");
}

std::string itemName(int64_t bid) {
    return itemRow(bid)["name"].toText("");
}

// Integer division rounds towards zero, so negatives are handled apart to round down: 37 gives 30,
// -1 gives -10 and -10 stays -10.
int64_t band(int64_t level) {
    return level >= 0 ? level / 10 * 10 : -((-level + 9) / 10 * 10);
}

int64_t designNumber(const Value& v) {
    const double n = v.toNumber(0);
    // Infinity and NaN become 0 because casting them to an integer is undefined; fractions are cut
    // towards zero.
    return std::isfinite(n) ? static_cast<int64_t>(n) : 0;
}

std::optional<std::pair<int64_t, const char*>> levelFloor(const std::string& tab) {
    struct Floor {
        const char* (*tab)();
        const char* key;
        const char* word;
    };
    // Tab keys come from ordinary functions, which a constexpr table cannot call, so it stores
    // pointers and the loop calls them.
    static constexpr Floor kFloors[] = {
        {tabStrengthen, "intensify_srv", "强化"}, {tabUpdateLev, "lev_up_srv", "升级"},
        {tabRecast, "xilian_srv", "重铸"},        {tabQuality, "tipin_srv", "炼神"},
        {tabStar, "shengxing_srv", "升星"},       {tabResonance, "gongming_srv", "聚灵"},
    };
    for (const Floor& floor : kFloors) {
        if (tab != floor.tab()) continue;
        const Value value = config::IntensifyTables::constant(floor.key);
        // A listed tab whose constant is missing gives no floor, just like an unlisted tab, and
        // not a floor of 0.
        if (value.isNil()) return std::nullopt;
        return std::pair{designNumber(value), floor.word};
    }
    return std::nullopt;
}

}  // namespace game::forge_cost
