#include "game/beast/view/beast_view_util.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/tips_help.h"
#include "config/attr_tables.h"

namespace game::beast_view {

using engine::Value;

void showTipsWithSources(int64_t bid) {
    common::TipsHelp::showGoodsTips(bid);
    const Value tips = common::TipsHelp::tips();
    if (!tips.isNil()) base::FeatureLinks::call("GoodsTips.openGoodsSource", {tips});
}

std::vector<std::pair<std::string, int64_t>> sortedAttrs(const Value& attrs) {
    std::vector<std::pair<std::string, int64_t>> out;
    if (!attrs.isTable()) return out;
    common::managerAttr(attrs).forEach([&](const engine::Key& k, const Value& v) {
        if (k.isText()) out.emplace_back(k.asText(), v.toInt(0));
    });
    const auto order = [](const std::string& key) {
        const std::string looked = key == "atk"       ? "atk_s"
                                   : key == "def"     ? "def_s"
                                   : key == "red_def" ? "red_def_s"
                                                      : key;
        return config::attrIdOfKey(looked).toInt(0);
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
    return out;
}

std::string spreadName(const std::string& name) {
    // Two CJK characters are six bytes of UTF-8.
    if (name.size() == 6) return name.substr(0, 3) + "  " + name.substr(3);
    return name;
}

Value addAttrs(const Value& a, const Value& b) {
    Value out = Value::table();
    for (const Value* set : {&a, &b}) {
        if (!set->isTable()) continue;
        set->forEach([&](const engine::Key& k, const Value& v) {
            out.set(k, Value(out[k].toInt(0) + v.toInt(0)));
        });
    }
    return out;
}

}  // namespace game::beast_view
