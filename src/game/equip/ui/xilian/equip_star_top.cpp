/*
 * Draws an item with its power, base attributes, wash lines and wash skill, and plays flashes when
 * a wash succeeds. build lays out the fixed parts once and binds the events; setDataVo then
 * empties and refills the two attribute containers for an item. gridPoint and skillLineY supply
 * the positions for both the text and the flashes, so the two stay aligned. The item last set is
 * kept in equip_vo, which the item tips and the skill preview read when tapped.
 */
#include "game/equip/ui/xilian/equip_star_top.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "config/attr_tables.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_constants.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

constexpr double kRightX = 260;
constexpr double kAttrHeight = 90;
constexpr double kWashHeight = 130;
constexpr double kValueGap = 50;
constexpr double kSkillWidth = 390;
constexpr double kFlashDx = 60;
constexpr double kFontSize = 20;

}  // namespace

// build comes after make_shared because it binds callbacks to this object, and a weak pointer to
// it cannot be had inside the constructor.
std::shared_ptr<EquipStarTop> EquipStarTop::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                const std::string& tab) {
    auto top = std::make_shared<EquipStarTop>(ctrl, parent, tab);
    top->build();
    return top;
}

EquipStarTop::EquipStarTop(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {}

EquipStarTop::~EquipStarTop() {
    DeleteMe();
}

// Fills a column downwards before starting the next: index 2 gives (0, -48), index 3 (150, 0) and
// index 4 (150, -24).
engine::Vec2 EquipStarTop::gridPoint(int index) {
    return {kColumnPitch * (index / kLinesPerColumn), -kLinePitch * (index % kLinesPerColumn)};
}

// Depends on the tallest column, not the number of lines: two wash lines give -48, while three,
// four or six all give -72.
double EquipStarTop::skillLineY(int washCount) const {
    return -kLinePitch * std::min(washCount, kLinesPerColumn);
}

void EquipStarTop::build() {
    const engine::NodePtr parent = parent_wnd.lock();
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{723, 310};
    root_wnd = engine::Widget::create();
    root_wnd->setName("equip_star_top");
    root_wnd->setContentSize(size);
    root_wnd->setAnchorPoint(0, 0);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    // Positions are measured down from the top edge. At a height of 310 the attribute area spans
    // 270 to 180, washTop is 175 and the wash area spans 140 to 10.
    const double top = size.height;

    common::createSprite(common::PathTool::getBgRes("bg_equip"), 130, top / 2 + 20, root_wnd);
    equip_cell = common::GoodsItem::New(root_wnd);
    equip_cell->setAnchorPoint(0.5, 0.5);
    equip_cell->setPosition(130, top / 2 + 20);
    equip_cell->addCallBack(common::bindAlive(this, [](EquipStarTop& self) {
        if (self.equip_vo) equip_view::openEquipTips(GoodsVo::wrap(self.equip_vo));
    }));
    power_label = equip_view::label(22, 309, "", 130, top / 2 - 100, root_wnd, "power_label");
    power_label->setAnchorPoint(0.5, 0.5);

    createTitle("属性", kRightX, top - 5);
    attr_container = engine::Widget::create();
    attr_container->setName("attr_container");
    attr_container->setContentSize(420, kAttrHeight);
    // Anchored at its top left, while its children count y from the bottom; that is why line
    // positions add the container's height.
    attr_container->setAnchorPoint(0, 1);
    attr_container->setPosition(kRightX + 10, top - 40);
    root_wnd->addChild(attr_container);

    const double washTop = top - 40 - kAttrHeight - 5;
    createTitle("洗练", kRightX, washTop);
    pingfen_img = common::createSprite(common::PathTool::getTxtRes("pingfen"), kRightX + 110,
                                       washTop - 15, root_wnd);
    pingfen_img->setName("pingfen");
    // Created without a picture; setDataVo loads the grade letter once a score is known.
    lev_img = common::createSprite("", kRightX + 170, washTop - 15, root_wnd);
    lev_img->setName("lev_img");
    xilian_container = engine::Widget::create();
    xilian_container->setName("xilian_container");
    xilian_container->setContentSize(420, kWashHeight);
    xilian_container->setAnchorPoint(0, 1);
    xilian_container->setPosition(kRightX + 10, washTop - 35);
    root_wnd->addChild(xilian_container);

    skill_effect = common::createButton2(common::PathTool::getBtnRes("btn2"), root_wnd, 144, 56, 22,
                                         304, "效果预览", size.width - 160, 10);
    skill_effect->getRoot()->setName("skill_effect");
    skill_effect->addTouchEventListener(common::bindAlive(
        this, [](EquipStarTop& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) self.onPreview();
        }));

    // The handle is kept because DeleteMe must unbind it.
    xilian_event = services::GlobalEvent::getInstance().Bind(
        EquipEvents::EQUIP_XILIAN_SUCCESS, common::bindAlive(this, &EquipStarTop::onXilianSuccess));
}

std::shared_ptr<engine::Widget> EquipStarTop::createTitle(const std::string& text, double x,
                                                          double y) {
    return common::headingBar(text, 210, x, y, root_wnd);
}

void EquipStarTop::setDataVo(const common::GoodsVoPtr& vo, const std::string&) {
    // Stored before the checks, so with a null item the tips and the preview do nothing, though
    // the area keeps what it last drew. After DeleteMe the root is null and the return protects
    // the parts already released.
    equip_vo = vo;
    if (!vo || !engine::isLive(root_wnd)) return;
    equip_cell->setData(common::plainItem(vo->bid));
    power_label->setString(
        common::StringFormat("战力  {0}", {Value(vo->getAttrExtByCode(GoodsVo::AttrExt::power))}));

    const int64_t score = vo->getAttrExtByCode(GoodsVo::AttrExt::skill_score);
    const std::string letter(EquipConstants::gradeLetter(score));
    pingfen_img->setVisible(score > 0);
    // The letter needs both a positive score and a known grade; without a grade the score caption
    // stands alone.
    lev_img->setVisible(score > 0 && !letter.empty());
    if (score > 0 && !letter.empty()) {
        common::loadSpriteTexture(lev_img, common::PathTool::getCommonRes(letter));
    }

    const Value row = config::ItemTable::get(vo->bid);
    const Value record = GoodsVo::wrap(vo);
    attr_container->removeAllChildren();
    const std::vector<std::string> keys = equip_view::baseAttrKeys(row);
    for (size_t i = 0; i < keys.size(); ++i) {
        const engine::Vec2 p = gridPoint(static_cast<int>(i));
        equip_view::label(kFontSize, 302, config::attrNameOfKey(keys[i]).toText(), p.x,
                          kAttrHeight + p.y - kLinePitch, attr_container, "attr_name_" + keys[i]);
        equip_view::label(kFontSize, 309, equip_view::equipAttrText(record, keys[i]),
                          p.x + kValueGap, kAttrHeight + p.y - kLinePitch, attr_container,
                          "attr_value_" + keys[i]);
    }

    xilian_container->removeAllChildren();
    const Value wash = vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    const int64_t n = wash.size();
    for (int64_t i = n; i >= 1; --i) {
        const int line = static_cast<int>(n - i);
        const engine::Vec2 p = gridPoint(line);
        const double y = kWashHeight + p.y - kLinePitch;
        const Value& e = wash[i];
        const std::string tag = "xilian_" + std::to_string(line + 1);
        equip_view::label(kFontSize, 302, equip_view::attrNameOfId(e["code"].toInt(0)), p.x, y,
                          xilian_container, tag + "_name");
        // State 0, or a missing state, shows the value with a minus; any other state shows a plus.
        const char* sign = e["state"].toInt(0) == 0 ? "-{0}" : "+{0}";
        equip_view::label(kFontSize, 309, common::StringFormat(sign, {e["value"]}),
                          p.x + kValueGap + 30, y, xilian_container, tag + "_value");
    }
    const Value skill =
        base::Config::get("EqmRefineBase")[vo->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill)];
    // An item without a matching skill row gets no skill line.
    if (skill.isTable()) {
        auto line = common::createRichLabel(
            kFontSize, 302, {0, 0}, {0, kWashHeight + skillLineY(static_cast<int>(n)) - kLinePitch},
            0, 0, kSkillWidth);
        line->setName("xilian_skill");
        line->setString(common::StringFormat("[{0}]{1}", {skill["name"], skill["desc"]}));
        // Its first line stands on the line under the wash lines; a wrapped text runs on
        // downwards.
        const double below = line->getSize().height - line->getLineHeight(1);
        // The label's position is that of its bottom edge. If the text is 48 high with a first
        // line of 24, it moves down by 24 and the first line stays where a single line would be.
        if (below > 0) line->setPositionY(line->getPositionY() - below);
        xilian_container->addChild(line);
    }

    // Checked last, so the area is already drawn behind the alert. The level shown in the text
    // comes from the rule table.
    if (EquipCalculate::isUpdateXilianByVo(vo).isCode(EquipCalculate_const::LEV_DOWN)) {
        const Value need = config::EquipRuleTables::miscConstant("xilian_srv");
        // This alert puts "确定" on the left: the left slot takes it and leads to the forge,
        // the right one only closes.
        common::CommonAlert::showLeftApply(
            common::StringFormat("洗练需{0}级以上装备，请先升级装备", {need}), "确定", {}, "取消",
            [](common::CommonAlert&) {
                EquipCtrl::getInstance().openPanelByName(Value(EQUIP_OPEN_TYPE::STRENGTHEN));
            });
    }
}

// Adds flashes and leaves the text alone. They go into the container that setDataVo empties, so a
// later setDataVo call removes any still there.
void EquipStarTop::onXilianSuccess(const services::EventArgs& args) {
    if (!engine::isLive(xilian_container) || args.size() < 2) return;
    // The arguments are bag and item id; the record is read from the bag again so that the number
    // of flashes follows the new wash result.
    const common::GoodsVoPtr item =
        BackPackCtrl::getInstance().getData().getBagItemById(args[0].toInt(0), args[1].toInt(0));
    if (!item) return;
    const Value wash = item->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    const int64_t n = wash.size();
    auto flash = [&](engine::Vec2 p) {
        const Value made = base::FeatureLinks::call(
            "AchieveCtrl.startAnimate",
            {Value("E60509"), Value(), Value(p.x), Value(p.y), Value(true)});
        // The linked call may return no node, or one already placed in a tree; just a live node
        // without a parent is added here.
        if (auto node = made.toObject<engine::Node>(); engine::isLive(node) && !node->getParent())
            xilian_container->addChild(node);
    };
    // The order of the entries does not matter here, as each line gets the same flash.
    for (int line = 0; line < n; ++line) {
        const engine::Vec2 p = gridPoint(line);
        // Half a pitch down is the middle of a line: the first runs from 130 to 106, so its flash
        // sits at 118.
        flash({p.x + kFlashDx, kWashHeight + p.y - kLinePitch / 2});
    }
    const Value skill =
        base::Config::get("EqmRefineBase")[item->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill)];
    if (skill.isTable()) {
        // Uses the same count and offset as the skill text, so the flash lands on its first line
        // even if the text wraps.
        flash({kFlashDx, kWashHeight + skillLineY(static_cast<int>(n)) - kLinePitch / 2});
    }
}

// Opens the skill preview for the item's type and level, placed 10 points left of the button's
// corner in world coordinates. Without an item or a table row it does nothing.
void EquipStarTop::onPreview() {
    if (!equip_vo || equip_vo->bid == 0 || !skill_effect) return;
    const Value row = config::ItemTable::get(equip_vo->bid);
    if (!row.isTable()) return;
    engine::Vec2 point{0, 0};
    if (auto* btn = skill_effect->getRoot()) point = btn->convertToWorldSpace({0, 0});
    point.x -= 10;
    const std::vector<int64_t> ids =
        config::EquipRuleTables::refineSkillPreview(row["type"].toInt(0), row["lev"].toInt(0));
    auto& tips = common::CommonTipsManager::getInstance();
    // No skills for this type and level still gets an answer, a short text tip at the same point.
    if (ids.empty()) {
        tips.showCommonTipsII("没有对应装备的洗练效果预览！", point);
        return;
    }
    const Value list = Value::table();
    for (const int64_t id : ids)
        list.append(id);
    tips.showXilianSkillTips(list, point);
}

void EquipStarTop::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

engine::Size EquipStarTop::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

// Also run by the destructor. Resetting the handle to 0 and the pointers to null makes a second
// call pass over them. The button and the item cell are released before the root they stand on is
// removed.
void EquipStarTop::DeleteMe() {
    if (xilian_event) services::GlobalEvent::getInstance().UnBind(xilian_event);
    xilian_event = 0;
    if (skill_effect) skill_effect->DeleteMe();
    skill_effect.reset();
    if (equip_cell) equip_cell->DeleteMe();
    equip_cell.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
}

}  // namespace game
