/*
 * Turns a key-to-value attribute table into ordered rows and formats the names and numbers shown
 * beside them. The functions keep no state, so a page can call them in any order.
 */
#include "game/stage/view/stage_attr_rows.h"

#include <algorithm>
#include <cstdio>

#include "common/asset_checks.h"
#include "config/attr_tables.h"
#include "engine/core/utf8.h"

namespace game {

using engine::Value;

int64_t attrSortCode(const std::string& key) {
    const std::string looked = key == "atk" ? "atk_s" : key == "def" ? "def_s" : key;
    const Value id = config::attrIdOfKey(looked);
    return id.isNumber() ? id.toInt() : 1;
}

std::string spacedName(const std::string& name) {
    const auto chars = engine::splitUtf8(name);
    // The count is of UTF-8 characters, not bytes, so a two-character Chinese name of six bytes
    // qualifies.
    return chars.size() == 2 ? chars[0] + "  " + chars[1] : name;
}

std::string attrRowName(const std::string& key) {
    return spacedName(common::getAttrName(key));
}

std::string attrNumber(double value) {
    char buf[32];
    // Trailing zeros are dropped: 12.0 gives "12" and 0.5 gives "0.5". From 1e15 upward the text
    // takes exponent form.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::vector<AttrRow> sortedAttrRows(const Value& attrs) {
    std::vector<AttrRow> rows;
    if (!attrs.isTable()) return rows;
    attrs.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText()) return;
        const std::string key(k.asText());
        rows.push_back({key, v.toNumber(0), attrSortCode(key)});
    });
    std::stable_sort(rows.begin(), rows.end(), [](const AttrRow& a, const AttrRow& b) {
        return a.code != b.code ? a.code < b.code : a.key < b.key;
    });
    return rows;
}

}  // namespace game
