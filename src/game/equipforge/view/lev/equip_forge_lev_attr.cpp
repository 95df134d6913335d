/*
 * Fills one side of the level-up view with a strengthen level, a power line and a column of
 * attribute rows. setDataVo takes them from one item, and isNext decides between the item's
 * present values and the outcome expected after levelling up. The attribute rows come from the
 * pool base_attrs, which is hidden at each fill and handed out again by index. setCurStrengthLev
 * later changes only the level and relies on the item setDataVo stored.
 */
#include "game/equipforge/view/lev/equip_forge_lev_attr.h"

#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"
#include "config/attr_tables.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "config/item_table.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace rows = ForgeTopRows;

constexpr double kWidth = 220;
constexpr double kHeight = 220;
constexpr double kLevY = 205;
constexpr double kPowerY = 172;
constexpr double kRowStep = 28;
constexpr double kRandomGap = 8;
constexpr int64_t kRandomFromLev = 30;

// The strengthen level the next side shows: the drop table's entry for the next item's band
// (0 without one), raised to the floor of the item's breach stage.
int64_t levelAfterLevUp(const GoodsVo& next) {
    const Value row = config::ItemTable::get(next.bid);
    const Value after = config::ForgeTables::levUpDropIntensify(
        config::ForgeTables::band(row["lev"].toInt(0)), next.intensify_lev);
    const int64_t lev = after.isNumber() ? after.toInt() : 0;
    const int64_t stage = next.getAttrExtByCode(GoodsVo::AttrExt::equip_breach_lev);
    // Without a breach stage no floor applies: a table entry of 7 stays 7.
    if (stage <= 0) return lev;
    return config::IntensifyTables::floorAfterLevelUp(lev, row["type"].toInt(0), stage);
}

}  // namespace

std::shared_ptr<EquipForgeLevAttr> EquipForgeLevAttr::create() {
    auto self = std::make_shared<EquipForgeLevAttr>();
    self->build();
    return self;
}

void EquipForgeLevAttr::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 1});
    const engine::NodePtr me = shared_from_this();
    qianghua_label = rows::leftLabel(24, 302, 0, kLevY, "强化", me);
    strength_lev = rows::createLevAtlas(0.9, me);
    strength_lev->setName("strength_lev");
    strength_lev->setPosition(qianghua_label->getContentSize().width + 4, kLevY);
    power_label = rows::leftLabel(24, 309, 0, kPowerY, "战力", me, "power_label");
    power_value = rows::leftLabel(24, 309, 60, kPowerY, "", me, "power_value");
}

void EquipForgeLevAttr::setDataVo(const common::GoodsVoPtr& vo, bool isNext) {
    equip_vo = vo;
    is_next = isNext;
    downStrengthLev(vo, isNext);
    if (isNext) {
        power_label->setString("下一级装备随机范围");
        power_value->setVisible(false);
    } else {
        power_label->setString("战力");
        power_value->setVisible(true);
        power_value->setString(
            std::to_string(vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::power) : 0));
        // Comes after the caption text is set, since the width depends on it: a caption 50 wide
        // puts the number at 58.
        power_value->setPositionX(power_label->getContentSize().width + 8);
    }
    setEquipAttr(vo, isNext);
}

void EquipForgeLevAttr::downStrengthLev(const common::GoodsVoPtr& vo, bool isNext) {
    int64_t lev = vo ? vo->intensify_lev : 0;
    // The next side's record is a copy of the item carrying the next bid.
    if (isNext && vo) lev = levelAfterLevUp(*vo);
    strength_lev->setString(rows::levText(lev));
}

// Switches between the item's own level and the level left after the drop. For an item at 12 whose
// drop leaves 9, keep shows 12, otherwise 9. Before setDataVo has stored an item nothing changes.
void EquipForgeLevAttr::setCurStrengthLev(bool keep) {
    if (!equip_vo) return;
    if (keep) {
        strength_lev->setString(rows::levText(equip_vo->intensify_lev));
    } else {
        downStrengthLev(equip_vo, true);
    }
}

// Index 0 lies one step under the power line, at 172 - 28 = 144, and index 1 at 116.
std::shared_ptr<common::RichLabel> EquipForgeLevAttr::row(size_t index) {
    return rows::pooledRow(base_attrs, shared_from_this(), index,
                           kPowerY - kRowStep * static_cast<double>(index + 1), kWidth + 60);
}

// The labels stay in the pool for reuse. Without hiding them, an item with fewer attributes would
// leave rows of the previous one on view.
void EquipForgeLevAttr::clearAllLabel() {
    for (const auto& l : base_attrs)
        l->setVisible(false);
}

void EquipForgeLevAttr::setEquipAttr(const common::GoodsVoPtr& vo, bool isNext) {
    clearAllLabel();
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    const Value attrs = item["attr"];
    const std::string color = rows::colorOf(308);
    size_t n = 0;
    const auto rate = isNext ? rows::levRates(*vo) : std::pair<double, double>{};
    for (const std::string& key : rows::sortedAttrKeys(attrs)) {
        const std::string name = config::attrNameOfKey(key).toText();
        std::string value;
        if (isNext) {
            value = rows::rangeValueText(attrs[key].toNumber(0), rate.first, rate.second);
        } else {
            value = std::to_string(
                rows::mathRound(EquipForgeCalculate::getEquipRealBaseAttrs(*vo, key)));
        }
        row(n++)->setString("<div fontcolor=" + color + ">" + name + " " + value + "</div>");
    }
    if (isNext) {
        // The comparison is strict: level 30 gets no random line, 31 does. After two base
        // attributes the line takes index 2, whose y of 88 is lowered to 80 to set it apart.
        if (item["lev"].toInt(0) > kRandomFromLev) {
            auto label = row(n++);
            label->setPositionY(label->getPositionY() - kRandomGap);
            label->setString("<div fontcolor=" + rows::colorOf(318) +
                             ">随机属性 +?"
                             "?</div>");
        }
        return;
    }
    // Wash rows continue at n, the first free index, and draw on the same pool through row.
    rows::fillWashRows(vo, n, [this](size_t i) { return row(i); });
}

void EquipForgeLevAttr::DeleteMe() {
    base_attrs.clear();
}

}  // namespace game
