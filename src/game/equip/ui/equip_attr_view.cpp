/*
 * Draws one equipment card: name, item cell, power line and one row per attribute, with extra
 * parts that depend on the tab. setDataVo drives it: it empties the card, then createView lays out
 * blank labels and setVo fills in their texts. The label pointers are the link between these two
 * steps, since setVo fills a tab's part only if createView made it. The background, name and cell
 * stay for the life of the view, while everything in attr_panel is rebuilt for each item. Without
 * an item the card can show a text image instead.
 */
#include "game/equip/ui/equip_attr_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/attr_tables.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

constexpr double kCentreX = EquipAttrView::kWidth / 2;
constexpr double kCellY = 130;
constexpr double kPowerY = 70;
// The refine card's star row stands between the cell and the power line, which moves down.
constexpr double kStarY = 70;
constexpr double kRefinePowerY = 50;
// Rows hang below the power line: from 70 the first stands at 38, the second at 6 and the third at
// -26, which is under the card's lower edge.
constexpr double kRowPitch = 32;
constexpr double kStarWidth = 20;
constexpr double kStarPitch = 25;
// Above the card's top edge, outside its content size, so the level line does not collide with the
// name.
constexpr double kTabLineY = EquipAttrView::kHeight + 16;
constexpr double kArrowGap = 6;

int64_t ext(const GoodsVo& vo, int64_t code) {
    return vo.getAttrExtByCode(code);
}

}  // namespace

std::shared_ptr<EquipAttrView> EquipAttrView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                  const std::string& tab) {
    return std::make_shared<EquipAttrView>(ctrl, parent, tab);
}

// The parent is held weakly and may already be gone; the card is then built all the same but stays
// unattached.
EquipAttrView::EquipAttrView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {
    root_wnd = engine::Widget::create();
    root_wnd->setName("equip_attr_view");
    root_wnd->setContentSize(kWidth, kHeight);
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_equip"));
    bg->setAnchorPoint(0, 0);
    bg->setContentSize({kWidth, kHeight});
    root_wnd->addChild(bg);
    equip_name = equip_view::label(22, 302, "", kCentreX, kHeight - 22, root_wnd, "equip_name");
    equip_name->setAnchorPoint(0.5, 0.5);
    equip_cell = common::GoodsItem::New(root_wnd);
    equip_cell->setAnchorPoint(0.5, 0.5);
    equip_cell->setPosition(kCentreX, kCellY);
    // Captures nothing, so the cell that the view owns does not hold the view in turn.
    equip_cell->addCallBack(
        [](const Value& vo, common::GoodsItem&) { equip_view::openEquipTips(vo); });
    attr_panel = engine::Widget::create();
    attr_panel->setName("attr_panel");
    attr_panel->setContentSize(kWidth, kHeight);
    attr_panel->setAnchorPoint(0, 0);  // over the card: its lines are laid out from the corner
    root_wnd->addChild(attr_panel);
    if (const engine::NodePtr p = parent_wnd.lock(); engine::isLive(p)) p->addChild(root_wnd);
}

EquipAttrView::~EquipAttrView() {
    DeleteMe();
}

// The flag has two meanings: with an item its truth asks for the up arrows, without one its text
// names the image to show. An empty or non-text flag without an item leaves the card blank.
void EquipAttrView::setDataVo(const Value& item, const Value& flag,
                              const std::optional<std::string>& tab) {
    // The tab must change before createView and setVo, since both choose their parts by type.
    // Without a tab the last one stays in force.
    if (tab) type = *tab;
    equip_vo = item;
    removeAllChild();
    if (GoodsVo::of(item)) {
        createView(item);
        setVo(item, flag.truthy());
        return;
    }
    if (!flag.isText() || flag.toText().empty() || !attr_panel) return;
    const std::string image = common::PathTool::getTxtRes(flag.toText());
    if (!common::PathTool::isFileExist(image)) return;
    auto sprite = common::createSprite(image, kCentreX, kHeight / 2, attr_panel);
    sprite->setName("txt_image");
}

// Clearing the panel removes the rows, arrows, stars and text image together. The name and cell
// are children of root_wnd, so they are only hidden here and shown again by createView.
void EquipAttrView::removeAllChild() {
    if (attr_panel) attr_panel->removeAllChildren();
    attr_labels.clear();
    attr_keys_.clear();
    // These pointers must go with their nodes: setVo takes a non-null one as a sign that the part
    // belongs to the present tab, and would otherwise write into a label no longer on the card.
    power_label.reset();
    start_panel.reset();
    lev_label.reset();
    strength_label.reset();
    if (equip_name) equip_name->setVisible(false);
    if (equip_cell) equip_cell->setVisible(false);
}

void EquipAttrView::createView(const Value& item) {
    const GoodsVo* vo = GoodsVo::of(item);
    if (!vo || !attr_panel) return;
    const Value row = config::ItemTable::get(vo->bid);

    // Rows in ascending attribute id, below the power label.
    row["attr"].forEach(
        [&](const engine::Key& k, const Value&) { attr_keys_.push_back(k.toString()); });
    // Keys are text, so they are compared by the attribute id behind them. A key without an id
    // counts as 0 and comes first, and the stable sort keeps keys of equal id in their incoming
    // order.
    std::stable_sort(attr_keys_.begin(), attr_keys_.end(),
                     [](const std::string& a, const std::string& b) {
                         return config::attrIdOfKey(a).toInt(0) < config::attrIdOfKey(b).toInt(0);
                     });
    const double powerY = type == EQUIP_OPEN_TYPE::REFINE ? kRefinePowerY : kPowerY;
    // Labels start empty and are kept by key, so that setVo can find each row again without
    // relying on its position.
    for (size_t i = 0; i < attr_keys_.size(); ++i) {
        const std::string& key = attr_keys_[i];
        auto l = equip_view::label(24, 308, "", kCentreX,
                                   powerY - kRowPitch * static_cast<double>(i + 1), attr_panel,
                                   "attr_" + key);
        // Anchored at the centre, so a row stays centred on the card when setVo gives it a text of
        // any length.
        l->setAnchorPoint(0.5, 0.5);
        attr_labels[key] = l;
    }
    power_label = equip_view::label(26, 309, "", kCentreX, powerY, attr_panel, "power_label");
    power_label->setAnchorPoint(0.5, 0.5);
    // Only the refine tab gets a star row; setVo skips the stars when this panel is null.
    if (type == EQUIP_OPEN_TYPE::REFINE) {
        start_panel = engine::Widget::create();
        start_panel->setName("start_panel");
        start_panel->setContentSize(kWidth, 20);
        start_panel->setAnchorPoint(0, 0);
        start_panel->setPosition(0, kStarY);
        attr_panel->addChild(start_panel);
    }

    // Name: the lianshen grade in brackets first, in the colour of the shown quality.
    std::string name = row["name"].toText();
    const int64_t lianshen = ext(*vo, GoodsVo::AttrExt::lianshen_lev);
    if (lianshen > 0) {
        // A grade without a table row leaves the plain name rather than empty brackets.
        const Value grade = base::Config::get("EqmGradeBase")[lianshen];
        if (grade.isTable()) {
            name = common::StringFormat("[{0}]{1}", {grade["name"], Value(name)});
        }
    }
    equip_name->setString(name);
    equip_view::setQualityColor(equip_name, common::CommonGoodsType::getQualityByVo(item));
    equip_name->setVisible(true);

    equip_cell->setData(item);
    // Comes after setData, so that the blank text is the last count the cell is given.
    equip_cell->setNum(Value(""));
    equip_cell->setVisible(true);

    // The level line is made for two tabs and the strengthen line for one; the refine tab has
    // neither.
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV || type == EQUIP_OPEN_TYPE::QUALITY) {
        lev_label = equip_view::label(24, 309, "", kCentreX, kTabLineY, attr_panel, "lev_label");
        lev_label->setAnchorPoint(0.5, 0.5);
    } else if (type == EQUIP_OPEN_TYPE::STRENGTHEN) {
        auto title = equip_view::label(24, 309, "强化等级：", kCentreX - 60, kTabLineY, attr_panel,
                                       "strength_title");
        title->setAnchorPoint(0, 0.5);
        // The x of 0 is only a start, as appendToTarget places the value against its title. With
        // the left anchor the number set later grows to the right and does not run back over the
        // title.
        strength_label = equip_view::label(24, 309, "", 0, kTabLineY, attr_panel, "strength_label");
        strength_label->setAnchorPoint(0, 0.5);
        common::appendToTarget(title, strength_label);
    }
}

// Needs createView to have run for the same item, since it only writes into existing labels;
// without a power label it returns at once.
void EquipAttrView::setVo(const Value& item, bool flag) {
    const GoodsVo* vo = GoodsVo::of(item);
    if (!vo || !power_label) return;
    const Value row = config::ItemTable::get(vo->bid);
    power_label->setString(common::StringFormat(
        "{0}  {1}", {Value("战力"), Value(ext(*vo, GoodsVo::AttrExt::power))}));
    // The arrow is placed from the label's measured box, so it has to follow setString.
    if (flag) addUpArrow(power_label);

    // Level 40 with grade 3 reads as 40级3.
    if (lev_label) {
        lev_label->setString(common::StringFormat("{0}级{1}", {row["lev"], row["grade"]}));
    }
    if (strength_label) {
        strength_label->setString(std::string("+").append(std::to_string(
            EquipCalculate::transformIntensifyLev(row["lev"].toInt(0), vo->intensify_lev))));
    }
    // The colour is held to at least 1, so an item never refined passes step 0 and colour 1 and
    // shows no stars.
    if (start_panel) {
        setStartNum(ext(*vo, GoodsVo::AttrExt::refine_lev),
                    std::max<int64_t>(ext(*vo, GoodsVo::AttrExt::refine_quality), 1));
    }
    // Each tab has its own source for the number. On a tab that matches none of the branches the
    // text stays empty, and the row is blank.
    for (const std::string& key : attr_keys_) {
        const auto& l = attr_labels[key];
        const std::string name = config::attrNameOfKey(key).toText();
        std::string text;
        if (type == EQUIP_OPEN_TYPE::UPDATE_LEV || type == EQUIP_OPEN_TYPE::STRENGTHEN) {
            text = common::StringFormat("{0}  {1}",
                                        {Value(name), Value(equip_view::equipAttrText(item, key))});
        } else if (type == EQUIP_OPEN_TYPE::QUALITY) {
            const EquipForgeRules& forge = EquipCtrl::self().forgeRules();
            // Base and bonus are rounded apart, and the bonus is tested after rounding: 120.4 and
            // 11.6 read as 120 +12, while a bonus of 0.3 rounds to 0 and leaves just 120.
            const auto base = std::llround(forge.getEquipRealBaseAttrs(*vo, key));
            const auto bonus = std::llround(forge.countEquipQualityAttr(*vo, key));
            const std::string shown =
                bonus > 0 ? common::StringFormat("{0} +{1}", {Value(base), Value(bonus)})
                          : std::to_string(base);
            text = common::StringFormat("{0}  {1}", {Value(name), Value(shown)});
        } else if (type == EQUIP_OPEN_TYPE::REFINE) {
            text =
                base::FeatureLinks::call("HeroMathFormula.countStrengthAttr", {item, key}).toText();
        }
        l->setString(text);
        if (flag) addUpArrow(l);
    }
}

// Sets the arrow 6 to the right of the text and level with its middle: a box at (100, 30) sized 80
// by 24 gives (186, 42). The labels share attr_panel as parent, so their box can be used directly
// as the arrow's position, and the arrow goes when the panel is cleared.
void EquipAttrView::addUpArrow(const std::shared_ptr<base::SizedLabel>& l) {
    if (!l || !attr_panel) return;
    const engine::Rect box = l->getBoundingBox();
    auto arrow = common::createSprite(
        common::PathTool::getCommonRes("xiangshang"), box.origin.x + box.size.width + kArrowGap,
        box.origin.y + box.size.height / 2, attr_panel, engine::Vec2{0, 0.5});
    arrow->setName("up_" + l->getName());
}

// Stars up to step take the present colour and the rest the colour below it. With colour 3, step 2
// and five rows in EqmRefine, two stars use little_star3 and three use little_star2.
void EquipAttrView::setStartNum(int64_t step, int64_t colour) {
    if (!start_panel) return;
    start_panel->removeAllChildren();
    // Colour 1 has no lower colour to fill up with, so only the stars reached are drawn; this also
    // keeps the image number from falling to 0.
    const int64_t count = colour == 1 ? step : base::Config::get("EqmRefine")[colour].size();
    // Counts the gaps between stars plus one star's width: five stars take 25 * 4 + 20 = 120. The
    // max keeps the gap count from going negative when there are no stars.
    const double width =
        kStarPitch * static_cast<double>(std::max<int64_t>(count - 1, 0)) + kStarWidth;
    // The first star's centre lies half a star in from the left end of the centred row.
    const double left = (kWidth - width) / 2 + kStarWidth / 2;
    for (int64_t i = 1; i <= count; ++i) {
        const int64_t shown = i <= step ? colour : colour - 1;
        auto star = common::createSprite(
            common::PathTool::getCommonRes("little_star" + std::to_string(shown)),
            left + kStarPitch * static_cast<double>(i - 1), 10, start_panel);
        // The name carries both place and colour, so the fourth star in colour 2 is star_4_2.
        star->setName("star_" + std::to_string(i) + "_" + std::to_string(shown));
    }
}

// This and the next two setters test the root first, because it is null after DeleteMe.
void EquipAttrView::setAnchorPoint(double x, double y) {
    if (engine::isLive(root_wnd)) root_wnd->setAnchorPoint(x, y);
}

void EquipAttrView::setPosition(double x, double y) {
    if (engine::isLive(root_wnd)) root_wnd->setPosition(x, y);
}

void EquipAttrView::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

// Also run by the destructor, so after an explicit call it runs a second time with the cell and
// root already null. A later setDataVo draws nothing, as createView stops without attr_panel and
// setVo without a power label.
void EquipAttrView::DeleteMe() {
    if (equip_cell) equip_cell->DeleteMe();
    equip_cell.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
    attr_panel.reset();
    attr_labels.clear();
}

}  // namespace game
