/*
 * Draws the strengthen area for one item and keeps it current until it is torn down. New builds
 * the nodes, then binds the events; setDataVo then stores the record and fills both attribute
 * columns, the rate line and either the suit or the fated-partner widgets. Later changes arrive
 * through the event bus and the own role, whose handlers compare against the stored record before
 * touching its rate or effect. updateSuccessRate also remembers its last inputs, so a buff change
 * can redraw the same rate. DeleteMe unbinds the handlers, and the destructor runs it before
 * taking the nodes off the page.
 */
#include "game/equipforge/view/strength/equip_strength_top.h"

#include <string>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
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
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/strength/equip_strength_attr.h"
#include "game/equipforge/view/strength/forge_top_rows.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace rows = ForgeTopRows;

constexpr double kWidth = rows::kTopWidth;
constexpr double kHeight = rows::kTopHeight;
// Positions are in the root's own 700 x 260 space; the next-level column sits 230 to the right of
// the current one at the same height.
constexpr engine::Vec2 kCellPos{90, 140};
constexpr engine::Vec2 kCurPos{200, 250};
constexpr engine::Vec2 kNextPos{430, 250};
constexpr engine::Vec2 kEffectPos{388, 163};
// Shared height of the success-rate line and the buff icon; the failure-bonus line is placed 40
// above it, at 70.
constexpr double kRateY = 30;
// The VIP level from which the bonus applies, and the bonus (per mille), when the tables lack them.
constexpr int64_t kDefaultVipLev = 4;
constexpr int64_t kDefaultVipRate = 50;

// Ordered by level: index 0 is level 1 and index 17 is level 18. strengthEffectName takes its
// upper bound from the array size, so appending a name extends the range.
constexpr const char* kEffects[] = {"E60520", "E60523", "E60524", "E60525", "E60526", "E60527",
                                    "E60528", "E60529", "E60530", "E60531", "E60615", "E60616",
                                    "E60617", "E60618", "E60619", "E60641", "E60642", "E60643"};

// May give null, so callers test the pointer before binding or unbinding.
RoleVo* ownRole() {
    return RoleCtrl::getInstance().getRoleVo();
}

}  // namespace

// Null means no effect for that level: 1 gives "E60520", 18 gives "E60643", while 0 and 19 give
// null.
const char* EquipStrengthTop::strengthEffectName(int64_t lev) {
    if (lev < 1 || lev > static_cast<int64_t>(std::size(kEffects))) return nullptr;
    return kEffects[lev - 1];
}

std::string EquipStrengthTop::failTipsText() {
    // Placeholder {0} is used several times but needs one argument, so the levels and the
    // percentage share one colour.
    return common::StringFormat(
        "强化<div fontcolor={0}>+7</div>前失败每次会附加成功几率<div fontcolor={0}>1%</div>，"
        "强化<div fontcolor={0}>+7</div>成功后，失败附加成功率将清零",
        {Value(rows::colorOf(310))});
}

// Building and binding wait until make_shared has finished, because an object cannot hand out
// shared ownership of itself inside its constructor. Create a top through here; a bare constructor
// call leaves it without nodes or listeners.
std::shared_ptr<EquipStrengthTop> EquipStrengthTop::New(EquipForgeCtrl* ctrl,
                                                        const engine::NodePtr& parent) {
    auto made = std::make_shared<EquipStrengthTop>(ctrl, parent);
    made->build();
    made->bindEvents();
    return made;
}

EquipStrengthTop::EquipStrengthTop(EquipForgeCtrl* c, const engine::NodePtr& parent)
    : ctrl(c), parent_wnd(parent) {}

void EquipStrengthTop::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    stone_event = bus.Bind(EquipForgeEvents::CHANGE_STONE_SUCCESS,
                           common::bindAlive(this, [this](const auto& a) {
                               // The first argument is the id of the item the stones were chosen
                               // for; a change for another item must not alter the rate shown
                               // here.
                               if (!equip_vo || a.empty() || a[0].toInt(0) != equip_vo->id) return;
                               // A missing second argument counts as no stones, which brings the
                               // rate back to its value without a stone bonus.
                               updateSuccessRate(equip_vo, a.size() > 1 ? a[1].toInt(0) : 0);
                           }));
    strength_event = bus.Bind(EquipForgeEvents::EQUIPFORGE_STRENGTH_EVT,
                              common::bindAlive(this, [this](const auto& a) {
                                  const int64_t code = a.size() > 0 ? a[0].toInt(0) : 0;
                                  const int64_t id = a.size() > 2 ? a[2].toInt(0) : 0;
                                  // The effect needs both a result code of 1 and the shown item's
                                  // id, so other results and other items play nothing here.
                                  if (code == 1 && equip_vo && id == equip_vo->id)
                                      playStrengthEffect();
                                  // Runs whatever the code or item id, since the suit level is
                                  // counted outside this item. With no item set, isArtifact is
                                  // false and the level is refreshed too.
                                  if (!isArtifact()) updateSuitLev();
                              }));
    if (RoleVo* role = ownRole()) {
        // Bound on the role object and not on the global bus, so DeleteMe has to release this
        // handle through the role.
        role_event = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                                common::bindAlive(this, [this](const auto& a) {
                                    // The first argument names the attribute that changed;
                                    // everything but "buffs" is ignored here.
                                    if (a.empty() || a[0].toText() != "buffs") return;
                                    // Redraws only if the last rate was computed with the forging
                                    // buff on, reusing the same record and stone rate. Once the
                                    // buff is found gone, tmp_buff turns false and later buff
                                    // changes are skipped until another call finds a buff.
                                    if (tmp_buff && tmp_vo) updateSuccessRate(tmp_vo, tmp_rate);
                                }));
    }
}

// Listeners go first, then the nodes. The page's node also holds the root, so dropping root_wnd
// alone would leave the widgets on the page.
EquipStrengthTop::~EquipStrengthTop() {
    DeleteMe();
    rows::releaseTopRoot(root_wnd);
}

// Creates every widget once; setDataVo later only fills, shows or hides them. Those that depend on
// the kind of item start hidden where an empty page should not show them.
void EquipStrengthTop::build() {
    root_wnd = rows::createTopRoot(parent_wnd, "strength_top");
    stand.build(root_wnd, kCellPos, "");

    cur_equip = EquipStrengthAttr::create();
    rows::placeColumn(root_wnd, cur_equip, kCurPos, "cur_equip");
    next_equip = EquipStrengthAttr::create();
    rows::placeColumn(root_wnd, next_equip, kNextPos, "next_equip");
    // Shares the next-level column's area, at (510, 150). setDataVo shows at most one of the two.
    full_image = common::createImage(root_wnd, common::PathTool::getTxtRes("equipforge_ydddqzddj"),
                                     kNextPos.x + 80, kNextPos.y - 100);
    full_image->setName("full_image");
    full_image->setVisible(false);

    auto rateTitle =
        common::createLabel2(22, 302, {}, kCurPos.x, kRateY, std::string("成功率："), root_wnd);
    rateTitle->setAnchorPoint(0, 0.5);
    // Starts where the title ends, so the measured title width keeps the two texts adjoining
    // whatever the font gives.
    rate_label = common::createRichLabel(
        22, 310, {0, 0.5}, {kCurPos.x + rateTitle->getContentSize().width, kRateY}, 0, 0, 400);
    rate_label->setName("rate_label");
    root_wnd->addChild(rate_label);

    // Made without a parent so that its size can be measured first; that size becomes the touch
    // area, and the title is then added inside it.
    fail_title = common::createLabel2(22, 302, {}, 0, 0, std::string("失败附加："));
    const engine::Size failSize = fail_title->getContentSize();
    auto failTouch = common::createLayout(root_wnd, 520, kRateY + 40, failSize, 0, 0.5, true);
    failTouch->setName("fail_touch");
    failTouch->addChild(fail_title);
    fail_title->setAnchorPoint(0, 0);
    failTouch->addTouchEventListener(common::bindAlive(this, [this](engine::Widget* sender,
                                                                    TouchType type) {
        if (type != TouchType::ENDED || !equip_vo) return;
        // The tips are placed from the top left corner of the touch area, converted to world space
        // because the tips are not laid out in this root.
        const engine::Vec2 at = sender->convertToWorldSpace({0, sender->getContentSize().height});
        common::CommonTipsManager::getInstance().showCommonTipsII(failTipsText(), at, 20, 3, 350);
    }));
    fail_label =
        rows::leftLabel(22, 310, 520 + failSize.width, kRateY + 40, "0%", root_wnd, "fail_label");

    suit_btn = common::createButton(root_wnd, "", 40, kHeight - 40, {},
                                    common::PathTool::getEquipRes("equipforge_taozhuang"));
    suit_btn->getRoot()->setName("suit_btn");
    suit_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* sender, TouchType type) {
            if (type != TouchType::ENDED || !sender || !equip_vo) return;
            const engine::Vec2 at = sender->convertToWorldSpace({0, 0});
            common::CommonTipsManager::getInstance().showEquipStrengthTips(Value(0), at);
        }));
    suit_lev = rows::createLevAtlas(0.7, root_wnd);
    // createLevAtlas anchors at the left middle; centring it here keeps a number of any width in
    // the middle of the suit button, which shares its position (40, 220).
    suit_lev->setAnchorPoint({0.5, 0.5});
    suit_lev->setPosition(40, kHeight - 40);
    suit_lev->setName("suit_lev");

    tianming_label = common::createRichLabel(20, 302, {0, 0.5}, {kCellPos.x - 60, 40}, 0, 0, 300);
    tianming_label->setName("tianming_label");
    root_wnd->addChild(tianming_label);
    // One handler serves both artifact buttons; the sender it passes on decides where the tips
    // open.
    const auto tips = common::bindAlive(this, [this](engine::Button* sender, TouchType type) {
        if (type != TouchType::ENDED || !sender) return;
        clickTianMingTips(sender->shared_from_this());
    });
    tianming_btn = common::createButton(root_wnd, "", kCellPos.x - 40, 10, {},
                                        common::PathTool::getTxtRes("artifact_tmxg"));
    tianming_btn->getRoot()->setName("tianming_btn");
    tianming_btn->addTouchEventListener(tips);
    search_btn = common::createButton(root_wnd, "", kCellPos.x + 40, 10, {},
                                      common::PathTool::getBtnRes("btn_find"));
    search_btn->getRoot()->setName("search_btn");
    search_btn->addTouchEventListener(tips);
    // The artifact widgets stay hidden until setDataVo is given a partner artifact.
    for (const auto& b : {tianming_btn, search_btn})
        b->setVisible(false);
    tianming_label->setVisible(false);

    // The forging buff shows its icon only when it exists now.
    const Value icon = base::FeatureLinks::call("BuffManager.createBuffIcon", {Value("duanzao")});
    if (auto node = icon.toObject<engine::Node>(); engine::isLive(node)) {
        buff_icon = node;
        node->setPosition(kWidth - 60, kRateY);
        // The icon may come back with a parent already; only a free node is added, since a node
        // can have just one parent.
        if (!node->getParent()) root_wnd->addChild(node);
    }
}

// False without an item, so callers can use it before setDataVo has run.
bool EquipStrengthTop::isArtifact() const {
    return equip_vo && common::CommonGoodsType::isPartnerArtifact(equip_vo->bid);
}

// Gives 0 both when the artifact has no partner and when that partner has no base row. A nonzero
// result therefore guarantees a row from which callers can read the name.
int64_t EquipStrengthTop::fatedPartner() const {
    if (!equip_vo) return 0;
    const int64_t partner = config::ForgeTables::partnerOfArtifact(equip_vo->bid).toInt(0);
    return config::ForgeTables::partnerBase(partner).isTable() ? partner : 0;
}

// Stores the record before any check on it, so a null vo clears equip_vo and silences the handlers
// that compare item ids. Without an item row the rest is skipped and the widgets keep what they
// last showed.
void EquipStrengthTop::setDataVo(const common::GoodsVoPtr& vo) {
    // The page may have released the top's nodes already.
    if (!engine::isLive(root_wnd)) return;
    equip_vo = vo;
    if (!rows::itemRow(vo).isTable()) return;
    stand.fill(vo);
    cur_equip->setDataVo(vo, false);

    const bool artifact = isArtifact();
    // Artifacts and ordinary equipment have separate next-level rules, but both answers carry an
    // optional preview record and a state.
    const auto next = artifact ? EquipForgeCalculate::getPartnerNextStrengthVo(*vo)
                               : EquipForgeCalculate::getEquipNextStrengthVo(*vo);
    if (next.preview) {
        full_image->setVisible(false);
        next_equip->setVisible(true);
        next_equip->setDataVo(next.preview, true);
    } else {
        next_equip->setVisible(false);
        // The full-level picture needs its own state check: a missing preview can have another
        // cause, and then both the column and the picture stay hidden.
        full_image->setVisible(next.is(EquipForgeStateConst::FULL_LEV));
    }
    // The stored bonus is in tenths of a percent: 15 is shown as "1.5%" and 20 as "2%".
    fail_label->setString(
        rows::numText(static_cast<double>(vo->getAttrExtByCode(GoodsVo::AttrExt::intensify_fail)) /
                      10) +
        "%");
    // Setting an item starts from no stones; a stone event for this item supplies the real rate
    // afterwards.
    updateSuccessRate(vo, 0);

    suit_btn->setVisible(!artifact);
    suit_lev->setVisible(!artifact);
    tianming_label->setVisible(artifact);
    tianming_btn->setVisible(artifact);
    search_btn->setVisible(artifact);
    // Everything below reads partner data and applies to artifacts alone.
    if (!artifact) return;
    const int64_t partner = fatedPartner();
    tianming_label->setString(
        partner ? common::StringFormat("天命伙伴：<div fontcolor={0}>{1}</div>",
                                       {Value(rows::colorOf(309)),
                                        config::ForgeTables::partnerBase(partner)["name"]})
                : std::string("天命伙伴：无"));
}

// Composes base rate, buff text and VIP note into one markup string. The role handler passes
// tmp_vo itself as vo, so the two may be the same pointer; resetting tmp_vo in here would also
// empty vo.
void EquipStrengthTop::updateSuccessRate(const common::GoodsVoPtr& vo, int64_t stoneRate) {
    if (!vo || !engine::isLive(rate_label)) return;
    const std::string rate =
        rows::numText(EquipForgeCalculate::countSuccessRate(*vo, static_cast<double>(stoneRate))) +
        "%";
    // The answer is a list counted from 1: entry 1 tells whether the buff is on, entry 2 is the
    // text put after the rate.
    const Value buff = base::FeatureLinks::call("BuffManager.checkDuanZaoBuff");
    tmp_buff = buff[1].truthy();
    const std::string buffText = buff[2].toText();
    // Kept for the role handler, which has no record or stone rate of its own to recompute with.
    tmp_vo = vo;
    tmp_rate = stoneRate;
    const int64_t vipLev =
        base::Config::get("EqmMiscConstant")["vip_lev"]["val"].toInt(kDefaultVipLev);
    // The table holds per mille and the label shows percent, so the default 50 becomes 5 and reads
    // "5%".
    const double vipRate =
        base::Config::get("IntensifyConst")["vip_rate"].toNumber(kDefaultVipRate) * 0.1;
    const std::string vip = common::GlobalConstants::getInstance().GVIP2;
    const std::string color = rows::colorOf(310);
    const int64_t roleVip = common::GameData::getInstance().getRoleVo()["vip_lev"].toInt(0);
    // A role at or above the level sees the bonus as granted. Below it, the text tells which level
    // would add it: with the defaults, VIP 3 reads the VIP name followed by "4增加5%".
    if (roleVip >= vipLev) {
        rate_label->setString(rate + buffText + "<div fontcolor=" + color + ">" +
                              rows::numText(vipRate) + "%(" + vip + ")</div>");
    } else {
        rate_label->setString(rate + buffText + "<div fontcolor=" + color + ">(" + vip +
                              std::to_string(vipLev) + "增加" + rows::numText(vipRate) +
                              "%)</div>");
    }
}

void EquipStrengthTop::updateSuitLev() {
    rows::showSuitLevel(suit_lev,
                        base::FeatureLinks::call("EquipStrengthTips.countEquipStrengthLev"));
}

void EquipStrengthTop::playStrengthEffect() {
    if (!equip_vo || !engine::isLive(root_wnd)) return;
    // A level of 0 or less falls back to the first effect; a level above 18 has no name and plays
    // nothing.
    const char* name =
        strengthEffectName(equip_vo->intensify_lev > 0 ? equip_vo->intensify_lev : 1);
    if (!name) return;
    common::playEffectOnce(name, kEffectPos.x, kEffectPos.y, root_wnd, {}, true, true);
}

void EquipStrengthTop::clickTianMingTips(const engine::NodePtr& button) {
    if (!equip_vo || !engine::isLive(button)) return;
    const engine::Vec2 at = button->convertToWorldSpace({0, 0});
    common::CommonTipsManager::getInstance().showCommonTipsII(tianMingTipsText(), at, 20, 10, 560);
}

// Builds one markup line for the partner, if there is one, and one for each stage that has a
// special text. The stages are lit or dimmed according to the artifact's own stage and whether its
// attributes are active.
std::string EquipStrengthTop::tianMingTipsText() const {
    if (!equip_vo) return "";
    std::string text;
    if (const int64_t partner = fatedPartner()) {
        text = common::StringFormat(
            "{0}<div fontsize=22 >天命伙伴“<div "
            "fontcolor={1}>{2}</div>”佩戴此神器后可激活以下效果: "
            "</div>\n",
            {Value(text), Value(rows::colorOf(309)),
             config::ForgeTables::partnerBase(partner)["name"]});
    }
    const bool active =
        base::FeatureLinks::call("HeroCalculate.isArtifactActiviteAttr", {GoodsVo::wrap(equip_vo)})
            .truthy();
    const int64_t stage = equip_vo->getAttrExtByCode(GoodsVo::AttrExt::hero_artifact_lev);
    const Value stages = config::ForgeTables::upStages(equip_vo->bid);
    // Finds the highest stage with a text first, because the table is visited by key in no assumed
    // order and may have gaps. With no such stage, last stays -1 and the loop below does not run.
    int64_t last = -1;
    stages.forEach([&](const engine::Key& k, const Value& row) {
        if (k.isInt() && !row["cli_special_attr"].toText().empty() && k.asInt() > last)
            last = k.asInt();
    });
    for (int64_t i = 0; i <= last; ++i) {
        const Value row = stages[i];
        const std::string special = row["cli_special_attr"].toText();
        if (special.empty()) continue;
        // Both conditions count. With the artifact active at stage 2 and texts at stages 0, 1 and
        // 3, stages 0 and 1 are lit while 3 is dimmed and marked "(3阶激活)". When inactive, all are
        // dimmed, even stages already reached.
        const bool lit = active && i <= stage;
        std::string suffix;
        if (!lit) {
            // Stage 0 needs only wearing the artifact, so it gets a word in place of a stage
            // number.
            const std::string when =
                i == 0 ? std::string("穿戴") : common::StringFormat("{0}阶", {Value(i)});
            suffix = common::StringFormat("<div fontcolor={0}>({1}激活)</div>",
                                          {Value(rows::colorOf(314)), Value(when)});
        }
        text = common::StringFormat(
            "{0}<div fontsize=20 fontcolor={1} >{2} {3}</div>\n",
            {Value(text), Value(rows::colorOf(lit ? 310 : 308)), Value(special), Value(suffix)});
    }
    return text;
}

void EquipStrengthTop::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Ends the event handling but leaves the nodes and equip_vo in place; the destructor removes the
// root.
void EquipStrengthTop::DeleteMe() {
    if (cur_equip) cur_equip->DeleteMe();
    if (next_equip) next_equip->DeleteMe();
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(stone_event);
    bus.UnBind(strength_event);
    stone_event = strength_event = 0;
    if (role_event) {
        // The role is fetched anew and may be gone by now; the handle is zeroed either way so that
        // it is not used twice.
        if (RoleVo* role = ownRole()) role->UnBind(role_event);
        role_event = 0;
    }
    tmp_buff = false;
    // Drops the extra hold on the record that updateSuccessRate took.
    tmp_vo.reset();
    tmp_rate = 0;
}

}  // namespace game
