/*
 * Fills one column of the recast display in one of two modes. setDataVo writes the power and the
 * actual attribute values, and for a candidate also how each base value differs from the current
 * item. setFreeDataVo writes the ranges a recast can roll and placeholders for the random
 * attribute and skill. Both modes share the heading and the same row labels, so each fill first
 * hides the rows and then reuses them by index, adding more only when an item needs them.
 */
#include "game/equipforge/view/recast/equip_forge_recast_attr.h"

#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace rows = ForgeTopRows;

constexpr double kWidth = 220;
constexpr double kHeight = 220;
constexpr double kPowerY = 205;
constexpr double kRowStep = 28;
constexpr double kDiffX = 150;

// A missing item counts as power 0.
int64_t powerOf(const common::GoodsVoPtr& vo) {
    return vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::power) : 0;
}

std::string div(int64_t palette, const std::string& text) {
    return "<div fontcolor=" + rows::colorOf(palette) + ">" + text + "</div>";
}

}  // namespace

std::shared_ptr<EquipForgeRecastAttr> EquipForgeRecastAttr::create() {
    auto self = std::make_shared<EquipForgeRecastAttr>();
    // build calls shared_from_this to parent the labels, which works only after make_shared has
    // handed over ownership, so it can't move into the constructor.
    self->build();
    return self;
}

void EquipForgeRecastAttr::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 1});
    const engine::NodePtr me = shared_from_this();
    power_label = rows::leftLabel(24, 309, 0, kPowerY, "战力", me, "power_label");
    power_value = rows::leftLabel(24, 309, 60, kPowerY, "", me, "power_value");
    arrow_up =
        common::createImage(me, common::PathTool::getCommonRes("xiangshang"), 0, kPowerY, {0, 0.5});
    arrow_up->setName("arrow_up");
    arrow_up->setVisible(false);
}

// The argument order decides the direction: 100 then 120 gives "xiangshang", 120 then 100 gives
// "xiayi". The exact == is fitting because the callers pass converted integers.
std::string EquipForgeRecastAttr::getResByCompareNum(double reference, double candidate) {
    if (candidate < reference) return "xiayi";
    if (candidate == reference) return "xiangtong";
    return "xiangshang";
}

// Row 0 lies one step below the power line, at 205 - 28 = 177, and row 1 at 149.
double EquipForgeRecastAttr::rowY(size_t index) const {
    return kPowerY - kRowStep * static_cast<double>(index + 1);
}

std::shared_ptr<common::RichLabel> EquipForgeRecastAttr::row(size_t index) {
    return rows::pooledRow(base_attrs, shared_from_this(), index, rowY(index), kWidth + 60);
}

// Hides the rows but keeps them for reuse. The power arrow is not included; setRecastPowerVo alone
// sets its visibility.
void EquipForgeRecastAttr::clearAllLabel() {
    for (const auto& l : base_attrs)
        l->setVisible(false);
    for (const auto& l : strength_attrs)
        l->setVisible(false);
    for (const auto& a : arrows_up)
        a->setVisible(false);
}

void EquipForgeRecastAttr::setRecastPowerVo(const common::GoodsVoPtr& vo, bool isCandidate,
                                            const common::GoodsVoPtr& current) {
    equip_vo = vo;
    power_value->setString(std::to_string(powerOf(vo)));
    // The value follows the measured width of the label, so the label's text must be set before
    // this method runs.
    power_value->setPositionX(power_label->getContentSize().width + 8);
    // The arrow needs a candidate, a current item and unequal powers. Equal powers hide it rather
    // than show "xiangtong".
    const bool differ = isCandidate && current && powerOf(current) != powerOf(vo);
    arrow_up->setVisible(differ);
    if (!differ) return;
    common::updateImage(
        arrow_up,
        common::PathTool::getCommonRes(getResByCompareNum(static_cast<double>(powerOf(current)),
                                                          static_cast<double>(powerOf(vo)))),
        power_value->getPositionX() + power_value->getContentSize().width + 5, kPowerY, {0, 0.5});
}

void EquipForgeRecastAttr::setDataVo(const common::GoodsVoPtr& vo, bool isCandidate,
                                     const common::GoodsVoPtr& current) {
    // Restores the heading that setFreeDataVo replaces, and does so first because the power value
    // is placed by this label's width.
    power_label->setString("战力");
    setRecastPowerVo(vo, isCandidate, current);
    setEquipAttr(vo, isCandidate, current);
}

void EquipForgeRecastAttr::setEquipAttr(const common::GoodsVoPtr& vo, bool isCandidate,
                                        const common::GoodsVoPtr& current) {
    // Cleared before the config check, so an item without a config row shows an empty list instead
    // of the previous item's rows.
    clearAllLabel();
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    const Value attrs = item["attr"];
    const engine::NodePtr me = shared_from_this();
    size_t n = 0;
    // The current item's own rate in per cent (absent reads 0, as the formula reads it).
    const double ownRate =
        current ? static_cast<double>(current->getAttrExtByCode(GoodsVo::AttrExt::extract_rate))
                : 0;
    for (const std::string& key : rows::sortedAttrKeys(attrs)) {
        const int64_t value = rows::mathRound(EquipForgeCalculate::getEquipRealBaseAttrs(*vo, key));
        // One index ties together the attribute row, its difference label and its arrow.
        const size_t i = n++;
        row(i)->setString(config::attrNameOfKey(key).toText() + " " + std::to_string(value));
        if (!isCandidate || !current) continue;
        // What the current item gives for this attribute: a config value of 200 at a rate of 85
        // gives 170. If the candidate's value is 180, the difference shown is +10. Both sides are
        // rounded before subtracting, so the difference agrees with the whole numbers on display.
        // The config value comes from the candidate's row, so both items are expected to share one
        // config row.
        const int64_t reference = rows::mathRound(attrs[key].toNumber(0) * ownRate / 100);
        // Each pass adds one label and one arrow, so the two vectors stay equally long and one
        // size check covers both.
        while (strength_attrs.size() <= i) {
            auto diff = rows::leftLabel(20, 309, 0, 0, "", me,
                                        "diff" + std::to_string(strength_attrs.size() + 1));
            strength_attrs.push_back(diff);
            auto arrow = common::createImage(me, common::PathTool::getCommonRes("xiangshang"), 0, 0,
                                             {0, 0.5});
            arrow->setName("diff_arrow" + std::to_string(arrows_up.size() + 1));
            arrow->setVisible(false);
            arrows_up.push_back(arrow);
        }
        auto diff = strength_attrs[i];
        diff->setPosition(kDiffX, rowY(i));
        diff->setVisible(true);
        const int64_t delta = value - reference;
        // The early continue leaves the arrow hidden, as clearAllLabel set it.
        if (delta == 0) {
            diff->setString("--");
            diff->setTextColor(config::ConfigColor::labelColor(309));
            continue;
        }
        diff->setString(
            std::string(delta > 0 ? "+" : "-").append(std::to_string(std::llabs(delta))));
        diff->setTextColor(config::ConfigColor::labelColor(delta > 0 ? 310 : 311));
        // Placed after the difference text is set, because the arrow's x depends on that text's
        // width.
        common::updateImage(arrows_up[i],
                            common::PathTool::getCommonRes(getResByCompareNum(
                                static_cast<double>(reference), static_cast<double>(value))),
                            kDiffX + diff->getContentSize().width + 5, rowY(i), {0, 0.5});
        arrows_up[i]->setVisible(true);
    }
    // The wash rows continue from index n, directly below the last base attribute.
    rows::fillWashRows(vo, n, [this](size_t i) { return row(i); });
}

void EquipForgeRecastAttr::setFreeDataVo(const common::GoodsVoPtr& vo, bool isCandidate,
                                         const common::GoodsVoPtr& current) {
    // Runs first because it stores the item and writes the power number. The next two calls then
    // replace the heading and blank the number; in the reverse order the power would stand beside
    // the range heading.
    setRecastPowerVo(vo, isCandidate, current);
    power_label->setString("属性随机范围");
    power_value->setString("");
    setFreeAttrVo(vo, isCandidate);
}

void EquipForgeRecastAttr::setFreeAttrVo(const common::GoodsVoPtr& vo, bool) {
    clearAllLabel();
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    const Value attrs = item["attr"];
    // One pair of rates applies to all base attributes; each range comes from the attribute's
    // config value and this pair.
    const auto [low, high] = rows::levRates(*vo);
    size_t n = 0;
    for (const std::string& key : rows::sortedAttrKeys(attrs)) {
        row(n++)->setString(div(308, config::attrNameOfKey(key).toText() + " " +
                                         rows::rangeValueText(attrs[key].toNumber(0), low, high)));
    }
    row(n++)->setString(div(318,
                            "随机属性 +?"
                            "?"));
    auto link = row(n++);
    link->setString("<div fontcolor=" + rows::colorOf(318) +
                    " href=skill>随机技能 +?"
                    "?</div>");
    const int64_t bid = vo->bid;
    // The listener is stored with the label it refers to, so a shared pointer here would make the
    // label keep itself alive. The bid is copied, so the item isn't held either.
    const std::weak_ptr<common::RichLabel> weak = link;
    link->addTouchLinkListener([weak, bid](const auto&...) {
        auto self = weak.lock();
        if (!self) return;
        EquipForgeRecastTop::showRecastTips(bid, 0, 0, self);
    });
}

// Drops this object's references to the pooled rows. It doesn't detach nodes from the widget, and
// the heading labels and equip_vo stay.
void EquipForgeRecastAttr::DeleteMe() {
    base_attrs.clear();
    strength_attrs.clear();
    arrows_up.clear();
}

}  // namespace game
