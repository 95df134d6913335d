/*
 * Draws one column of an item's strengthen level, power, attributes and level rewards. setDataVo
 * shows the record's values as they are, while setExtendsVo can show the own values with the gains
 * beside them; both finish in setEquipAttr, which redraws the lines below. Labels and arrows are
 * made when first needed, kept by line index and hidden rather than removed, so a redraw starts by
 * hiding the old ones. Positions are chained from text widths, so a text must be set before
 * whatever stands to its right is placed.
 */
#include "game/equipforge/view/strength/equip_strength_attr.h"

#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/forge_tables.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace rows = ForgeTopRows;

constexpr double kLevY = 185;
constexpr double kPowerY = 150;
constexpr double kTitleSize = 26;
constexpr double kLevScale = 0.9;
constexpr double kBonusGap = 8;
constexpr double kArrowGap = 5;

// Holds only for a label whose x is its left edge, as with those made by leftLabel.
double rightOf(const std::shared_ptr<base::SizedLabel>& label) {
    return label->getPositionX() + label->getContentSize().width;
}

double rightOf(const std::shared_ptr<engine::TextAtlas>& atlas) {
    // The level atlas is created with a scale of 0.9, so its shown size is used for the edge
    // rather than the content size the label version reads.
    return atlas->getPositionX() + base::shownSize(*atlas).width;
}

std::shared_ptr<engine::ImageView> upArrow(const engine::NodePtr& parent) {
    // Anchored at the middle of its left edge, so it can be placed directly at the end of a text
    // on the same line.
    return common::createImage(parent, common::PathTool::getCommonRes("xiangshang"), 0, 0,
                               {0, 0.5});
}

// One reward row: the shown key and its value text.
struct RewardRow {
    int64_t id;
    std::string name;
    std::string value;
};

// The strengthen rewards of the record's type and level that the own career may see.
std::vector<RewardRow> rewardRows(int64_t type, int64_t lev) {
    std::vector<RewardRow> out;
    // Looks up this exact type and level; with no reward table there, the list stays empty and no
    // reward line is drawn.
    const Value extra = config::ForgeTables::intensifyReward(type, lev)["attr_extra"];
    if (!extra.isTable()) return out;
    const int64_t career = common::GameData::getInstance().getRoleVo()["career"].toInt(0);
    // Careers 1 and 3 do not see keys containing atk_p; every other value, including a missing
    // career read as 0, does not see those containing atk_s. The match is on part of the key, so
    // atk_s_per is hidden along with atk_s.
    const std::string hidden = (career == 1 || career == 3) ? "atk_p" : "atk_s";
    extra.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText() || v.toNumber(0) <= 0) return;
        const std::string& key = k.asText();
        if (key.find(hidden) != std::string::npos) return;
        const bool percent = key.find("_per") != std::string::npos;
        std::string shown = key;
        // The id and the name are looked up by the plain key: atk_s_per with value 5 is looked up
        // as atk_s and shown as 5%.
        if (percent) shown.erase(shown.find("_per"), 4);
        // A key without an id gets the largest number and so sorts to the end.
        out.push_back({config::attrIdOfKey(shown).toInt(INT64_MAX),
                       config::attrNameOfKey(shown).toText(),
                       rows::numText(v.toNumber(0)) + (percent ? "%" : "")});
    });
    // A flat and a percent reward of one attribute share an id; the stable sort leaves them in the
    // order the table gave them.
    std::stable_sort(out.begin(), out.end(),
                     [](const RewardRow& a, const RewardRow& b) { return a.id < b.id; });
    return out;
}

}  // namespace

std::shared_ptr<EquipStrengthAttr> EquipStrengthAttr::create() {
    auto self = std::make_shared<EquipStrengthAttr>();
    self->build();
    return self;
}

void EquipStrengthAttr::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 1});
    const engine::NodePtr me = shared_from_this();
    auto title = rows::leftLabel(kTitleSize, 302, 0, kLevY, "强化", me);
    strength_lev = rows::createLevAtlas(kLevScale, me);
    strength_lev->setName("strength_lev");
    strength_lev->setPosition(rightOf(title) + 4, kLevY);
    auto power = rows::leftLabel(kTitleSize, 309, 0, kPowerY, "战力", me);
    power_value =
        rows::leftLabel(kTitleSize, 309, rightOf(power) + 8, kPowerY, "0", me, "power_value");
}

void EquipStrengthAttr::setDataVo(const common::GoodsVoPtr& vo, bool withArrows) {
    // The column may last have shown a comparison, whose gains would otherwise stay beside the new
    // values.
    hideCompare();
    // A null record shows level 0 and power 0.
    strength_lev->setString(rows::levText(vo ? vo->intensify_lev : 0));
    power_value->setString(std::to_string(vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::power) : 0));
    setEquipAttr(vo, withArrows);
}

void EquipStrengthAttr::setExtendsVo(const common::GoodsVoPtr& vo, bool compare) {
    if (!compare) return setDataVo(vo, compare);
    // The main texts show the own values, and the gain is the record's value minus the own one:
    // own level 3 and record level 5 show 3 with a gain of 2. A missing own value counts as 0.
    const int64_t ownLev = vo ? vo->getGoodsAttr("own_intensify_lev").toInt(0) : 0;
    const int64_t ownPower = vo ? vo->getGoodsAttr("own_power").toInt(0) : 0;
    strength_lev->setString(rows::levText(ownLev));
    power_value->setString(std::to_string(ownPower));
    const int64_t lev = vo ? vo->intensify_lev : 0;
    const int64_t power = vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::power) : 0;
    // Comes after both texts are set, because showCompare places the gains by their widths.
    showCompare(lev - ownLev, power - ownPower);
    setEquipAttr(vo, compare);
}

void EquipStrengthAttr::showCompare(int64_t levGain, int64_t powerGain) {
    const engine::NodePtr me = shared_from_this();
    // The four comparison nodes are made together, so add_lev alone tells here and in hideCompare
    // whether they exist.
    if (!add_lev) {
        add_lev = rows::createLevAtlas(kLevScale, me);
        add_lev->setName("add_lev");
        lev_arrow = upArrow(me);
        add_power = rows::leftLabel(kTitleSize, 310, 0, kPowerY, "", me, "add_power");
        power_arrow = upArrow(me);
    }
    add_lev->setString(rows::levText(levGain));
    // Placed anew on each call, since the widths change with the numbers: the gain follows the
    // value, and the arrow follows the gain.
    add_lev->setPosition(rightOf(strength_lev) + 10, kLevY);
    lev_arrow->setPosition({rightOf(add_lev) + kArrowGap, kLevY});
    add_power->setString(std::string("+").append(std::to_string(powerGain)));
    add_power->setPosition(rightOf(power_value) + 10, kPowerY);
    power_arrow->setPosition({rightOf(add_power) + kArrowGap, kPowerY});
    for (const engine::NodePtr& n :
         std::vector<engine::NodePtr>{add_lev, lev_arrow, add_power, power_arrow})
        n->setVisible(true);
}

void EquipStrengthAttr::hideCompare() {
    if (!add_lev) return;
    for (const engine::NodePtr& n :
         std::vector<engine::NodePtr>{add_lev, lev_arrow, add_power, power_arrow})
        n->setVisible(false);
}

void EquipStrengthAttr::clearAllLabel() {
    for (const auto& l : base_attrs)
        l->setVisible(false);
    for (const auto& l : strength_attrs)
        l->setVisible(false);
    for (const auto& a : arrows_up)
        a->setVisible(false);
}

void EquipStrengthAttr::setEquipAttr(const common::GoodsVoPtr& vo, bool withArrows) {
    // The last record may have had more lines, or arrows this call does not want; whatever is not
    // shown again below stays hidden.
    clearAllLabel();
    const Value row = rows::itemRow(vo);
    if (!row.isTable()) return;
    const engine::NodePtr me = shared_from_this();
    const auto baseRow = [&](size_t i) {
        while (base_attrs.size() <= i) {
            auto label = rows::leftLabel(fontSize, 308, 0, 0, "", me,
                                         "base_attr" + std::to_string(base_attrs.size() + 1));
            base_attrs.push_back(label);
        }
        auto label = base_attrs[i];
        label->setPosition(0, kPowerY - grapHeight * static_cast<double>(i + 1));
        label->setVisible(true);
        return label;
    };
    const bool artifact = common::CommonGoodsType::isPartnerArtifact(vo->bid);
    const std::vector<std::string> keys = rows::sortedAttrKeys(row["attr"]);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        const int64_t base = rows::mathRound(EquipForgeCalculate::getEquipRealBaseAttrs(*vo, key));
        const int64_t bonus = rows::mathRound(EquipForgeCalculate::getEquipStrengthAttrs(*vo, key));
        auto label = baseRow(i);
        const std::string name = config::attrNameOfKey(key).toText();
        label->setString((artifact ? "伙." : "") + name + " " + std::to_string(base));
        // Set each time, because the same label may have been a reward line in color 318 for the
        // last record.
        label->setTextColor(config::ConfigColor::labelColor(308));
        while (strength_attrs.size() <= i) {
            auto extra =
                rows::leftLabel(fontSize, 310, 0, 0, "", me,
                                "strength_attr" + std::to_string(strength_attrs.size() + 1));
            strength_attrs.push_back(extra);
        }
        auto extra = strength_attrs[i];
        // Without a bonus the label is empty but still placed and shown, so the arrow can be
        // measured from it and ends up 8 + 5 after the base value.
        extra->setString(bonus > 0 ? std::string("+").append(std::to_string(bonus))
                                   : std::string());
        extra->setPosition(rightOf(label) + kBonusGap, label->getPositionY());
        extra->setVisible(true);
        if (!withArrows) continue;
        while (arrows_up.size() <= i) {
            auto arrow = upArrow(me);
            arrow->setName("arrow_up" + std::to_string(arrows_up.size() + 1));
            arrows_up.push_back(arrow);
        }
        arrows_up[i]->setPosition({rightOf(extra) + kArrowGap, label->getPositionY()});
        arrows_up[i]->setVisible(true);
    }
    const std::vector<RewardRow> rewards = rewardRows(row["type"].toInt(0), vo->intensify_lev);
    for (size_t j = 0; j < rewards.size(); ++j) {
        // Rewards continue below the attributes: with three attribute keys the first reward takes
        // line index 3.
        auto label = baseRow(keys.size() + j);
        label->setString(rewards[j].name + rewards[j].value + " [+" +
                         std::to_string(vo->intensify_lev) + "奖励]");
        label->setTextColor(config::ConfigColor::labelColor(318));
    }
}

// Drops only the handles in the three lists; it neither detaches nodes from the widget nor touches
// the comparison nodes.
void EquipStrengthAttr::DeleteMe() {
    base_attrs.clear();
    strength_attrs.clear();
    arrows_up.clear();
}

}  // namespace game
