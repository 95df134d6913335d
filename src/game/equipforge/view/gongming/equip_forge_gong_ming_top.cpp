/*
 * Builds and fills the resonance top of the forge page: the item on its stand, its current effect
 * above the pending unsaved one, and a bottom row showing the state of the related set slots. New
 * builds the nodes once and binds two bus events; after that setDataVo rewrites the labels for
 * each item and stores it in `equip_vo`. The event handlers and the tips text read that same
 * `equip_vo`, so they follow the item last set. The preview button and the link in the pending
 * effect label both lead to one tips text, made from the forge tables on each touch.
 */
#include "game/equipforge/view/gongming/equip_forge_gong_ming_top.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/forge_tables.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/gongming/equip_forge_select_resonance.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace rows = ForgeTopRows;

constexpr double kHeight = rows::kTopHeight;
constexpr engine::Vec2 kCellPos{150, 150};
// Centre x of the effect column; its labels are anchored at 0.5 so that texts of different length
// stay centred on it.
constexpr double kLinesX = 420;
constexpr double kTaoY = 18;

// An effect text with every "x" standing for the value.
std::string effectText(int64_t effectId, const std::string& value) {
    const Value row = config::ForgeTables::resonateAttr(effectId);
    if (!row.isTable()) return "";
    std::string desc = row["desc"].toText();
    std::string out;
    for (const char c : desc) {
        if (c == 'x') {
            out += value;
        } else {
            out += c;
        }
    }
    return out;
}

// Effect values are stored as whole tenths, so 125 is shown as 12.5.
std::string tenths(int64_t value) {
    return rows::numText(static_cast<double>(value) * 0.1);
}

engine::Color4B qualityColor(const common::GoodsVoPtr& vo) {
    const int64_t q = common::CommonGoodsType::getQualityByVo(GoodsVo::wrap(vo));
    // A quality with no colour of its own falls back to label colour 302.
    return config::ConfigColor::quality4BColor(q).value_or(config::ConfigColor::labelColor(302));
}

std::string slotName(int64_t type) {
    return base::Config::get("EqmPos_2")[type]["desc"].toText();
}

}  // namespace

std::shared_ptr<EquipForgeGongMingTop> EquipForgeGongMingTop::New(EquipForgeCtrl* ctrl,
                                                                  const engine::NodePtr& parent) {
    auto made = std::make_shared<EquipForgeGongMingTop>(ctrl, parent);
    // Both steps run after make_shared, not in the constructor, because they hand `this` to
    // bindAlive and no shared holder exists until construction is done.
    made->build();
    made->bindEvents();
    return made;
}

EquipForgeGongMingTop::EquipForgeGongMingTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

void EquipForgeGongMingTop::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    succ_event = bus.Bind(EquipForgeEvents::EQUIPFORGE_RESONANCE_SUCC,
                          common::bindAlive(this, [this](const auto& a) {
                              // The event's first argument is an item id; results for items other
                              // than the one shown are ignored. This event plays over the pending
                              // effect, the save event below over the current one.
                              if (!a.empty() && equip_vo && a[0].toInt(0) == equip_vo->id)
                                  playEffectByLabelPos(next_effect, 0);
                          }));
    save_event = bus.Bind(EquipForgeEvents::EQUIPFORGE_SAVE_RESONANCE,
                          common::bindAlive(this, [this](const auto& a) {
                              if (!a.empty() && equip_vo && a[0].toInt(0) == equip_vo->id)
                                  playEffectByLabelPos(cur_effect, 10);
                          }));
}

EquipForgeGongMingTop::~EquipForgeGongMingTop() {
    // Unbinds the bus handlers before the nodes they draw on are released.
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

void EquipForgeGongMingTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "gongming_top");
    preview_btn = common::createButton(root_wnd, "", 50, kHeight - 30, {},
                                       common::PathTool::getTxtRes("equipforge_yl"));
    preview_btn->getRoot()->setName("preview_btn");
    preview_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* sender, TouchType type) {
            if (type != TouchType::ENDED || !sender) return;
            showResonanceTips(sender->convertToWorldSpace({0, 0}));
        }));
    stand.build(root_wnd, kCellPos, common::PathTool::getEquipRes("equip_gongming_bg"));

    const auto section = [this](const char* text, double y) {
        auto label = common::createLabel2(22, 306, {}, kLinesX, y, std::string(text), root_wnd);
        label->setAnchorPoint(0.5, 0.5);
    };
    section("当前效果", 240);
    cur_prefix = common::createLabel2(22, 309, {}, kLinesX, 210, std::string(""), root_wnd);
    cur_prefix->setAnchorPoint(0.5, 0.5);
    cur_prefix->setName("cur_prefix");
    cur_effect = common::createRichLabel(20, 318, {0.5, 0.5}, {kLinesX, 182}, 0, 0, 400);
    cur_effect->setName("cur_effect");
    root_wnd->addChild(cur_effect);
    common::createImage(root_wnd, common::PathTool::getCommonRes("jiantou5"), kLinesX, 150);
    section("聚灵后效果", 120);
    next_prefix = common::createLabel2(22, 309, {}, kLinesX, 90, std::string(""), root_wnd);
    next_prefix->setAnchorPoint(0.5, 0.5);
    next_prefix->setName("next_prefix");
    next_effect = common::createRichLabel(20, 318, {0.5, 0.5}, {kLinesX, 62}, 0, 0, 400);
    next_effect->setName("next_effect");
    root_wnd->addChild(next_effect);
    // Held weakly because the listener belongs to this same label; a strong capture would let the
    // label keep itself alive.
    const std::weak_ptr<common::RichLabel> weakNext = next_effect;
    next_effect->addTouchLinkListener(common::bindAlive(this, [this, weakNext](const auto&...) {
        auto label = weakNext.lock();
        if (!engine::isLive(label)) return;
        const engine::Size size = label->getSize();
        // The tip is placed at the label's top left corner, converted to world space.
        showResonanceTips(label->convertToWorldSpace({0, size.height}));
    }));

    auto title = rows::leftLabel(19, 302, 200, kTaoY, "套装效果：", root_wnd);
    double x = 200 + title->getContentSize().width;
    // Each slot takes 130 across: 120 for the label and 10 for the divider before the next. With
    // the title ending at x, the labels start at x, x + 130, x + 260, and the first divider sits
    // at x + 125.
    for (size_t i = 0; i < tao_labels.size(); ++i) {
        if (i > 0) {
            common::createImage(root_wnd, common::PathTool::getEquipRes("equip_gongming_line"),
                                x + 5, kTaoY);
            x += 10;
        }
        auto label = common::createRichLabel(19, 302, {0, 0.5}, {x, kTaoY}, 0, 0, 200);
        label->setName("tao" + std::to_string(i + 1));
        root_wnd->addChild(label);
        tao_labels[i] = label;
        x += 120;
    }
}

void EquipForgeGongMingTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    // Stored ahead of the checks below, so the handlers and the tips follow the new item even when
    // a return leaves the labels unchanged.
    equip_vo = vo;
    const Value item = rows::itemRow(vo);
    if (!item.isTable()) return;
    const int64_t type = item["type"].toInt(0);
    const std::string slot = slotName(type);
    // Filled before the extension check, so an item without extensions still appears on the stand.
    stand.fill(vo);
    if (!rows::hasExtensions(vo)) return;

    using A = GoodsVo::AttrExt;
    const int64_t curEffect = vo->getAttrExtByCode(A::cur_red_effectId);
    cur_effect->setString(
        effectText(curEffect, tenths(vo->getAttrExtByCode(A::cur_red_effectArgs))));
    const engine::Color4B colour = qualityColor(vo);
    cur_prefix->setString(
        common::StringFormat("{0}.{1}", {Value(EquipForgeCalculate::getGongMingPrefixName(
                                             vo->getAttrExtByCode(A::cur_red_prefixId))),
                                         Value(slot)}));
    cur_prefix->setTextColor(colour);

    const int64_t nextEffect = vo->getAttrExtByCode(A::unsave_red_effectId);
    const int64_t nextArgs = vo->getAttrExtByCode(A::unsave_red_effectArgs);
    const int64_t nextPrefix = vo->getAttrExtByCode(A::unsave_red_prefixId);
    // A pending result counts only when effect, value and prefix are all above zero. Otherwise the
    // label gets `kRandomLink` and the prefix reads "?." followed by the slot name.
    if (nextEffect > 0 && nextArgs > 0 && nextPrefix > 0) {
        next_effect->setString(effectText(nextEffect, tenths(nextArgs)));
        next_prefix->setString(common::StringFormat(
            "{0}.{1}",
            {Value(EquipForgeCalculate::getGongMingPrefixName(nextPrefix)), Value(slot)}));
    } else {
        next_effect->setString(kRandomLink);
        next_prefix->setString(common::StringFormat("?.{0}", {Value(slot)}));
    }
    // Both branches use the item's quality colour, the same as the current prefix.
    next_prefix->setTextColor(colour);

    const std::vector<int64_t> types = EquipForgeCalculate::getTaoTypeList(type);
    const BackPackData& bag = BackPackCtrl::getInstance().getData();
    for (size_t i = 0; i < tao_labels.size(); ++i) {
        const auto& label = tao_labels[i];
        // Labels beyond the list are hidden: with two types, those from index 2 on. They are shown
        // again when a later item has more types.
        label->setVisible(i < types.size());
        if (i >= types.size()) continue;
        // The "not obtained" text is written first as the default, so each `continue` below leaves
        // it standing: nothing worn in that slot, or a worn item without a prefix.
        label->setString(
            common::StringFormat("<div fontcolor={0}>未获得</div>", {Value(rows::colorOf(3))}));
        const auto worn = bag.getGoodsListByItemType(BackPackConst::Bag_Code::ROLE_EQUIP, types[i]);
        if (worn.empty()) continue;
        // Only the first worn item of the type is looked at.
        const common::GoodsVoPtr& first = worn.front();
        const int64_t prefix = first->getAttrExtByCode(A::cur_red_prefixId);
        if (prefix <= 0) continue;
        // Colour 310 marks a worn item whose red effect is active, colour 3 one that has a prefix
        // but is not active. The prefix id also picks the element icon.
        label->setString(common::StringFormat(
            "<div fontcolor={0}><img src='{1}' /> {2}.{3}</div>",
            {Value(rows::colorOf(first->isActivateRedEffect() ? 310 : 3)),
             Value(common::PathTool::getEquipRes("equipforge_element" + std::to_string(prefix))),
             Value(EquipForgeCalculate::getGongMingPrefixName(prefix)),
             Value(slotName(types[i]))}));
    }
}

// Lists the effects the item's slot type can roll, each with its value range, as rich text.
// Returns an empty string when the item or its activation row is missing, and showResonanceTips
// then opens nothing.
std::string EquipForgeGongMingTop::resonanceTipsText() const {
    const Value item = rows::itemRow(equip_vo);
    if (!item.isTable()) return "";
    const Value activate = config::ForgeTables::resonateActivate(item["type"].toInt(0));
    if (!activate.isTable()) return "";
    // The highest `arg_level` among the rows for this item picks the value column: 2 reads
    // two_args, 3 reads three_args, and anything else, including no rows at all, reads one_args.
    int64_t grade = 0;
    for (const Value& row : EquipForgeSelectResonance::initParam(equip_vo))
        grade = std::max(grade, row["arg_level"].toInt(0));
    const char* argsKey = grade == 2 ? "two_args" : grade == 3 ? "three_args" : "one_args";
    // Opens an outer div that stays open across the loop; it is closed by the last line of the
    // list or by the else branch, so both paths must keep their closing tag.
    std::string text = common::StringFormat(
        "<div><div fontsize=20 fontcolor={0}>进行聚灵时，有概率获得以下效果</div>\n",
        {Value(rows::colorOf(309))});
    const Value rates = activate["effect_rate"];
    if (rates.isTable() && rates.size() > 0) {
        // Table values are indexed from 1, hence the inclusive upper bound.
        for (int64_t i = 1; i <= rates.size(); ++i) {
            const int64_t id = rates[i][1].toInt(0);
            const Value attr = config::ForgeTables::resonateAttr(id);
            if (!attr.isTable()) continue;
            const Value values = attr[argsKey];
            const int64_t n = values.isTable() ? values.size() : 0;
            // The range is made from the first and last entries, not from a search for the
            // extremes, so it relies on the table's order. Ends of 15 and 35 give 1.5 and 3.5
            // joined by "~". With no entries the range is empty and the x in the description
            // simply disappears.
            const std::string range =
                n > 0 ? common::StringFormat("{0}~{1}", {Value(tenths(values[1][1].toInt(0))),
                                                         Value(tenths(values[n][1].toInt(0)))})
                      : std::string();
            text = common::StringFormat(
                "{0}    <div fontsize=18 fontcolor={2}>{1}</div>\n",
                {Value(text), Value(effectText(id, range)), Value(rows::colorOf(318))});
        }
        text = common::StringFormat(
            "{0}<div fontsize=18 fontcolor={1}>装备等级越高，消耗材料越高级，获得的效果越强力！</"
            "div></div>",
            {Value(text), Value(rows::colorOf(310))});
    } else {
        // No effects to list: the outer block still closes.
        text += "</div>";
    }
    return text;
}

void EquipForgeGongMingTop::showResonanceTips(engine::Vec2 position) {
    const std::string text = resonanceTipsText();
    if (text.empty()) return;
    common::CommonTipsManager::getInstance().showCommonTipsII(text, position, 20, 8);
}

// Plays the effect twice around a label, at 18 above and 13 below its y, both shifted by `offset`.
// For the pending label at y 62 with offset 0 that is 80 and 49; for the current one at y 182 with
// offset 10 it is 210 and 179. The position is used as it is because both labels are direct
// children of `root_wnd`.
void EquipForgeGongMingTop::playEffectByLabelPos(const engine::NodePtr& label, double offset) {
    if (!engine::isLive(label) || !engine::isLive(root_wnd)) return;
    const engine::Vec2 at = label->getPosition();
    // The middle of the label, whatever its anchor.
    const double width = base::shownSize(*label).width;
    // With a width of 200, anchor 0.5 leaves x unchanged and anchor 0 moves it 100 to the right.
    const double x = at.x + width * (0.5 - label->getAnchorPoint().x);
    for (const double dy : {18.0, -13.0}) {
        const Value made = base::FeatureLinks::call(
            "AchieveCtrl.startAnimate",
            {Value(kResonanceEffect), Value(), Value(x), Value(at.y + dy + offset), Value(true)});
        auto node = made.toObject<engine::Node>();
        // The animation comes from another feature called by name, so a result that is not a live
        // node is skipped.
        if (!engine::isLive(node)) continue;
        // Mirrors the animation horizontally while keeping the size of its scale.
        node->setScaleX(-node->getScaleX());
        node->setName("resonance_effect");
        // A node that already has a parent stays where it is; only a loose one is attached here.
        if (!node->getParent()) root_wnd->addChild(node);
    }
}

void EquipForgeGongMingTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Drops the event bindings only; the nodes stay until the destructor releases them. The destructor
// calls this again after an owner's own call, and the zeroed handles keep that second pass from
// unbinding the old ones twice.
void EquipForgeGongMingTop::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(succ_event);
    bus.UnBind(save_event);
    succ_event = save_event = 0;
}

}  // namespace game
