/*
 * Fills one column of the star-up display: the star count on top and below it one line per base
 * attribute, with its value, the star bonus in per cent and, on request, an arrow. setDataVo does
 * the whole job on each call. Its labels and arrows are kept in vectors indexed by row, hidden at
 * the start of a fill and shown again as rows are needed, so an item with fewer attributes leaves
 * no old rows in view.
 */
#include "game/equipforge/view/star/equip_forge_star_attr.h"

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "config/star_tables.h"
#include "engine/widgets/image_view.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
namespace rows = ForgeTopRows;

constexpr double kWidth = 220;
constexpr double kHeight = 220;
constexpr double kTop = 205;
// Subtracted from kHeight, not from kTop, so the rows hang from 220 - 40 = 180.
constexpr double kLineBelowTop = 40;
constexpr double kRowStep = 32;

}  // namespace

std::shared_ptr<EquipForgeStarAttr> EquipForgeStarAttr::create() {
    auto self = std::make_shared<EquipForgeStarAttr>();
    // Needs the finished shared_ptr, because build passes shared_from_this as the label's parent.
    self->build();
    return self;
}

void EquipForgeStarAttr::build() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 1});
    power_value = common::createLabel2(26, 309, {}, 0, kTop, std::string(""), shared_from_this());
    power_value->setAnchorPoint(0, 0.5);
    power_value->setName("power_value");
}

void EquipForgeStarAttr::setDataVo(const common::GoodsVoPtr& vo, bool withArrows) {
    equip_vo = vo;
    // A missing item is shown with 0 stars.
    const int64_t stars = vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::equip_star_num) : 0;
    power_value->setString(std::to_string(stars) + "星");
    for (const auto& l : base_attrs)
        l->setVisible(false);
    for (const auto& l : strength_attrs)
        l->setVisible(false);
    for (const auto& a : arrows_up)
        a->setVisible(false);
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    const engine::NodePtr me = shared_from_this();
    const int64_t stage = vo->getAttrExtByCode(GoodsVo::AttrExt::equip_star_jie);
    // The bonus record is found by item type, stage and star count together. If there is none, the
    // percentage is 0 and the bonus text stays empty.
    const Value star = config::starUpRecord(item["type"].toInt(0), stage, stars);
    // attr_per counts tenths of a per cent: 50 becomes 5.
    const double per = star.isTable() ? star["attr_per"].toNumber(0) * 0.1 : 0;
    const std::vector<std::string> keys = rows::sortedAttrKeys(item["attr"]);
    // The first row is at 180 - 32 = 148, the second at 116.
    for (size_t i = 0; i < keys.size(); ++i) {
        // Rows hang from a line under the column's top, below the star label.
        const double y = kHeight - kLineBelowTop - kRowStep * static_cast<double>(i + 1);
        // Value and bonus labels are added in pairs, so checking one vector is enough for both.
        if (base_attrs.size() <= i) {
            auto label =
                rows::leftLabel(24, 308, 0, 0, "", me, "base_attr" + std::to_string(i + 1));
            base_attrs.push_back(label);
            auto extra =
                rows::leftLabel(24, 310, 0, 0, "", me, "star_attr" + std::to_string(i + 1));
            strength_attrs.push_back(extra);
        }
        auto label = base_attrs[i];
        label->setString(config::attrNameOfKey(keys[i]).toText() + " " +
                         std::to_string(rows::mathRound(
                             EquipForgeCalculate::getEquipRealBaseAttrs(*vo, keys[i]))));
        label->setPosition(0, y);
        label->setVisible(true);
        auto extra = strength_attrs[i];
        extra->setString(per > 0 ? std::string("+").append(rows::numText(per)).append("%")
                                 : std::string());
        // Each part is placed by the width of the one before it, so the texts have to be set
        // before the positions.
        extra->setPosition(label->getContentSize().width + 8, y);
        extra->setVisible(true);
        if (!withArrows) continue;
        // The arrows have their own size check because fills without arrows add labels but no
        // arrows, which leaves this vector shorter.
        while (arrows_up.size() <= i) {
            auto arrow = common::createImage(me, common::PathTool::getCommonRes("xiangshang"), 0, 0,
                                             {0, 0.5});
            arrow->setName("arrow_up" + std::to_string(arrows_up.size() + 1));
            arrows_up.push_back(arrow);
        }
        arrows_up[i]->setPosition({extra->getPositionX() + extra->getContentSize().width + 5, y});
        arrows_up[i]->setVisible(true);
    }
}

// Releases the row references only; power_value and equip_vo are kept.
void EquipForgeStarAttr::DeleteMe() {
    base_attrs.clear();
    strength_attrs.clear();
    arrows_up.clear();
}

}  // namespace game
