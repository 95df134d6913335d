/*
 * Turns an item's base id into what screens show of it. Quality is the shared step for colours:
 * qualityOf finds it from the item row or the asset codes, and getColor maps it to a colour, with
 * white for anything the palette does not cover. Names come from the same item rows, and tips are
 * handed to the window that fits the kind of item. Nothing is stored here between calls.
 */
#include "game/backpack/back_pack_tool.h"

#include "base/feature_links.h"
#include "common/common_goods_type.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/tips/goods_tips.h"

namespace game {

using config::ConfigColor;
using engine::Value;

namespace {

constexpr int64_t kAssetQuality = 4;
constexpr int64_t kMinQuality = 1;
constexpr int64_t kMaxQuality = 6;
constexpr const char* kWhiteText = "#ffffff";

bool isAsset(int64_t code) {
    return !config::EnumsTables::assetKey(code).empty();
}

bool inPalette(int64_t quality) {
    return quality >= kMinQuality && quality <= kMaxQuality;
}

}  // namespace

// The item row comes before the asset check, so an asset code that has a row without a quality
// counts as 1, not 4.
int64_t BackPackTool::qualityOf(std::optional<int64_t> bid) {
    if (!bid) return kMinQuality;
    const Value row = config::ItemTable::get(*bid);
    if (row.isTable()) return row["quality"].toInt(kMinQuality);
    return isAsset(*bid) ? kAssetQuality : kMinQuality;
}

std::string BackPackTool::getItemName(std::optional<int64_t> bid) {
    if (!bid) return "";
    const Value row = config::ItemTable::get(*bid);
    if (row.isTable()) return row["name"].toText();
    const std::string asset = config::EnumsTables::assetName(*bid);
    if (!asset.empty()) return asset;
    return "物品bid" + std::to_string(*bid);
}

// The palette runs from 1 to 6: quality 0 or 7 gives white in either form.
Value BackPackTool::getColor(int64_t quality, bool asText) {
    if (asText)
        return Value(inPalette(quality) ? ConfigColor::qualityColorStr(quality) : kWhiteText);
    const auto colour = inPalette(quality) ? ConfigColor::quality4BColor(quality) : std::nullopt;
    return ConfigColor::toValue(colour.value_or(engine::Color4B{255, 255, 255, 255}));
}

Value BackPackTool::getItemColor(std::optional<int64_t> bid, bool asText) {
    return getColor(qualityOf(bid), asText);
}

// Asset codes get no special treatment here, unlike in getItemName: without an item row they are
// logged and give an empty text.
std::string BackPackTool::getGoodsName(int64_t bid, int64_t fontSize) {
    const Value row = config::ItemTable::get(bid);
    if (!row.isTable()) {
        engine::logError("getGoodsName: no item row for %lld", static_cast<long long>(bid));
        return "";
    }
    const auto colour = ConfigColor::qualityColor(row["quality"].toInt(kMinQuality));
    return engine::formatText("<div fontcolor=%s fontsize=%lld >%s</div>",
                              colour ? ConfigColor::colorText(*colour).c_str() : kWhiteText,
                              static_cast<long long>(fontSize), row["name"].toText().c_str());
}

int64_t BackPackTool::getGoodsPower(const common::GoodsVo* vo) {
    return vo ? vo->getAttrExtByCode(common::GoodsVo::AttrExt::power) : 0;
}

void BackPackTool::ShowTips(int64_t bid, bool showSource) {
    if (common::CommonGoodsType::isRoleEquip(bid)) {
        // A nil answer means there are no tips to extend, so the second call is skipped.
        const Value tips = base::FeatureLinks::call("RoleEquipTips.openByBid", {Value(bid)});
        if (showSource && !tips.isNil())
            base::FeatureLinks::call("RoleEquipTips.openGoodsSource", {tips});
        return;
    }
    const GoodsTipsPtr tips = GoodsTips::openByBid(bid);
    if (showSource && tips) tips->openGoodsSource();
}

}  // namespace game
