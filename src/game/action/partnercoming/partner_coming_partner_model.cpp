/*
 * Draws one partner as stacked layers under a single root, and keeps the picture in step with the
 * record held in partner_vo. A record enters through setDataVo or updatePartnerModel;
 * rebuildFromRecord turns it into a model name, and initRpgRoleModel builds the skeleton a moment
 * later. Once the skeleton is in the tree, the stage, ring and rebirth checks each read partner_vo
 * again and look up their own effect. Global events about the same partner id write the changed
 * attribute into the record or recheck the ring, so later redraws see current values. Instances
 * have to come from New, because the constructor leaves the touch and event handlers unbound.
 */
#include "game/action/partnercoming/partner_coming_partner_model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/base_role.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_view_helpers.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/game_events.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

using action_view::palette;

// A looping effect skeleton of that name playing its own animation, centred at the point.
engine::SkeletonAnimationPtr loopingEffect(const std::string& name, engine::Vec2 at) {
    auto effect = common::createSpineByName(name, name);
    effect->setAnimation(0, name, true);
    effect->setAnchorPoint({0.5, 0.5});
    effect->setPosition(at);
    return effect;
}

// Leaves the pointer and its name empty together, so a remove can be repeated and a show can start
// by calling it.
void drop(engine::SkeletonAnimationPtr& node, std::string& name) {
    if (engine::isLive(node)) node->removeFromParent();
    node.reset();
    name.clear();
}

// The badge image of a partner kind; empty for a kind without one.
std::string kindBadge(int64_t kind) {
    switch (kind) {
        case 1:
            return "partner_baobao";
        case 2:
            return "partner_shenjiang";
        case 3:
            return "partner_yesheng";
        case 4:
            return "partner_bianyi";
        case 5:
            return "partner_lingjiang";
        default:
            return "";
    }
}

}  // namespace

// Builds just the static frame: root, three layers and the floor image. Labels, icons and effects
// are created on first use, which is why the update methods test their pointers first.
PartnerComingPartnerModel::PartnerComingPartnerModel(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0, true);
    root->setName("partner_model");
    const auto layer = [this](const char* name, int z) {
        auto node = std::make_shared<engine::Node>();
        node->setName(name);
        root->addChild(node, z);
        return node;
    };
    // The z values fix what covers what: the floor, ring effect and kind badge lie behind the
    // model, while the name, career icon, captions and rebirth effect lie in front. The attribute
    // list later goes on root at 3, above all three layers.
    bottom_container = layer("bottom_container", 0);
    center_container = layer("center_container", 1);
    top_container = layer("top_container", 2);
    background2 =
        common::createImage(bottom_container, common::PathTool::getActionRes("action_godsend_di"),
                            kFloorX, kFloorY, {0, 0});
    background2->setName("floor");
}

std::shared_ptr<PartnerComingPartnerModel> PartnerComingPartnerModel::New(
    const engine::NodePtr& parent) {
    // Binding waits until make_shared has returned, because an object has no link to its shared
    // owner while its constructor is still running.
    auto view = std::make_shared<PartnerComingPartnerModel>(parent);
    view->bindEvents();
    return view;
}

void PartnerComingPartnerModel::bindEvents() {
    common::handleTouchEnded(root, common::bindAlive(this, [this](engine::Widget*) {
                                 // A tap during a running action does not restart it, but the
                                 // callback below still fires for that tap.
                                 if (!is_playing) playUpdateStatus("action1");
                                 if (add_call_back) add_call_back(*this, partner_vo);
                             }));
    auto& bus = services::GlobalEvent::getInstance();
    evts_.push_back(bus.Bind(PartnerEvent::UPDATE_PARTNER_ATTR,
                             common::bindAlive(this, &PartnerComingPartnerModel::onPartnerAttr)));
    evts_.push_back(bus.Bind(
        BackPackEvent::PUT_ON_EQUIP, common::bindAlive(this, [this](const services::EventArgs& a) {
            // The size test comes first because a[2], the partner's id, is read straight after it.
            // The take-off event carries that id at a[1] instead.
            if (a.size() < 3 || !owns(a[2])) return;
            // a[0] is the equipment slot; its configured type must be kRingType, so putting on
            // other gear skips the ring check. Taking gear off has no such filter and rechecks the
            // ring for whatever was removed.
            if (base::Config::get("EqmPos")[a[0].toInt()]["type"].toInt() == kRingType)
                isUpdateRingEffect();
        })));
    evts_.push_back(bus.Bind(BackPackEvent::TAKE_OFF_EQUIP,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (a.size() >= 2 && owns(a[1])) isUpdateRingEffect();
                             })));
}

PartnerComingPartnerModel::~PartnerComingPartnerModel() {
    DeleteMe();
}

// Both ids must be numbers, so a record without an id matches no event and a design-record copy
// stays as it was drawn.
bool PartnerComingPartnerModel::owns(const Value& partnerId) const {
    return partner_vo["id"].isNumber() && partnerId.isNumber() &&
           partner_vo["id"].toInt() == partnerId.toInt();
}

// Arguments are the partner id, the attribute name and, optionally, its new value. An event with
// fewer than two arguments or for another partner is dropped.
void PartnerComingPartnerModel::onPartnerAttr(const services::EventArgs& a) {
    if (a.size() < 2 || !owns(a[0])) return;
    const std::string attr = a[1].toText();
    // Stored before the branches below, since each redraw reads the value back from partner_vo. A
    // missing or nil value leaves the record as it is but still triggers the redraw. Attributes
    // other than the three below are stored without redrawing anything.
    if (a.size() >= 3 && !a[2].isNil()) partner_vo.set(attr, a[2]);
    if (attr == "acc") {
        rebuildFromRecord();
    } else if (attr == "stage") {
        updatePartnerName();
        showPartnerEffect();
    } else if (attr == "rebirth") {
        updatePartnerName();
        isShowJuLingEffect();
    }
}

void PartnerComingPartnerModel::rebuildFromRecord() {
    const Value base = base::Config::get("PartnerBase")[partner_vo["bid"].toInt()];
    // The linked rule returns a table indexed from 1: the model name, then the decoration name.
    const Value res = FeatureLinks::call("HeroCalculate.getPartnerResAndDecRes", {partner_vo});
    // Until the partner rules are linked, the design record's own model stands in.
    const std::string model = res.isTable() ? res[1].toText() : base["res"].toText();
    const std::string decoration = res.isTable() ? res[2].toText() : std::string();
    initRpgRoleModel(model, decoration);
}

// The full refresh: name, career icon and model. updatePartnerModel leaves the name and icon
// alone, and setPartnerVo swaps the record without redrawing anything.
void PartnerComingPartnerModel::setDataVo(const Value& partner) {
    effect_name.clear();
    partner_vo = partner;
    showPartnerMsg(partner);
    rebuildFromRecord();
}

void PartnerComingPartnerModel::setPartnerVo(const Value& partner) {
    partner_vo = partner;
    effect_name.clear();
}

void PartnerComingPartnerModel::updatePartnerModel(const Value& partner) {
    partner_vo = partner;
    effect_name.clear();
    rebuildFromRecord();
}

void PartnerComingPartnerModel::initRpgRoleModel(const std::string& model,
                                                 const std::string& decoration) {
    is_playing = false;
    // The skeleton has no decoration slot of its own: the decoration is not worn here.
    (void)decoration;
    // The model name is captured by value because the caller's string may be gone when the delayed
    // build runs. The old skeleton stays visible until then. When two builds are queued, each one
    // removes the skeleton it finds, so the last to run is the one left showing.
    common::delayRun(root, kBuildDelay, common::bindAlive(this, [this, model] {
                         removeSpineModel();
                         // The stage effect rode on the old model.
                         effect_model.reset();
                         effect_name.clear();
                         role_model = common::BaseRole::create(model);
                         role_model->setName("role_model");
                         role_model->setAnimation(0, "stand", true);
                         role_model->setAnchorPoint({0.5, 0.5});
                         role_model->setPosition(WIDTH / 2, HEIGHT / 7);
                         center_container->addChild(role_model);
                         // This has to follow addChild above: the stage effect is a child of the
                         // skeleton, and updatePartnerEffect gives up when there is no live one.
                         // The ring and rebirth effects hang on the outer layers and do not depend
                         // on the skeleton.
                         showPartnerEffect();
                         isUpdateRingEffect();
                         isShowJuLingEffect();
                     }));
}

// Plays the named animation once and then returns to the looping "stand". Before the first delayed
// build there is no skeleton, so the call does nothing and is_playing stays false.
void PartnerComingPartnerModel::playUpdateStatus(const std::string& name) {
    if (!role_model) return;
    is_playing = true;
    role_model->setAnimation(0, name, false);
    if (const auto& skel = role_model->skeleton())
        skel->setCompleteListener(
            common::bindAlive(this, [this, name](int, const std::string& done, int) {
                // Completions of other animations, such as each loop of "stand", also arrive here
                // and must not end the action.
                if (done != name || !role_model) return;
                role_model->setAnimation(0, "stand", true);
                is_playing = false;
            }));
}

// ---- effects

void PartnerComingPartnerModel::showPartnerEffect() {
    const int64_t stage = partner_vo["stage"].toInt(0);
    const Value r = base::Config::get("PartnerStageEffect")[stage];
    const std::string effect = r["effect"].toText();
    // Two conditions must hold: the stage's row has has_surface equal to 1 and it names an effect.
    // A record without a stage is looked up as stage 0.
    if (r["has_surface"].toInt(0) == 1 && !effect.empty()) updatePartnerEffect(effect);
}

// Replaces the effect riding on the skeleton. The name is taken by reference and removeEffectModel
// clears effect_name, so passing that field itself would leave an empty name here.
// showJulingEffect and updateRingEffect have the same precondition with their own name fields.
void PartnerComingPartnerModel::updatePartnerEffect(const std::string& name) {
    if (!engine::isLive(role_model)) return;
    removeEffectModel();
    effect_model = loopingEffect(name, {WIDTH / 2, HEIGHT / 7});
    effect_model->setName("stage_effect");
    role_model->addChild(effect_model);
    effect_name = name;
}

void PartnerComingPartnerModel::removeEffectModel() {
    drop(effect_model, effect_name);
}

// Acts on the view rather than answering a question: it shows the effect for the record's rebirth
// value, or removes the current one when the table names none. A missing value counts as 0.
void PartnerComingPartnerModel::isShowJuLingEffect() {
    const Value r = base::Config::get("PartnerRebirthEffect")[partner_vo["rebirth"].toInt(0)];
    const std::string effect = r["effect"].toText();
    if (effect.empty())
        removeJulingEffect();
    else
        showJulingEffect(effect);
}

void PartnerComingPartnerModel::showJulingEffect(const std::string& name) {
    removeJulingEffect();
    juling_effect = loopingEffect(name, {WIDTH / 2, HEIGHT / 7});
    juling_effect->setName("rebirth_effect");
    top_container->addChild(juling_effect);
    juling_ename = name;
}

void PartnerComingPartnerModel::removeJulingEffect() {
    drop(juling_effect, juling_ename);
}

// Searches the partner's worn equipment for rings and puts the matching halo on the floor layer.
// Both id and bid must be numeric, since the id is the key to the worn items.
void PartnerComingPartnerModel::isUpdateRingEffect() {
    // The design-record copy wears nothing.
    if (!partner_vo["id"].isNumber() || !partner_vo["bid"].isNumber()) return;
    const auto& worn =
        BackPackCtrl::getInstance().getData().getHeroEquipsByBid(partner_vo["id"].toInt());
    bool ring = false;
    for (const auto& [id, item] : worn) {
        if (!item || !common::CommonGoodsType::isPartnerEquipRing(item->bid)) continue;
        ring = true;
        const std::string effect =
            base::Config::get("PartnerHaloEffect")[item->bid]["effect"].toText();
        // updateRingEffect removes the previous halo first, so if several worn rings have an
        // effect, the last one visited is shown.
        if (!effect.empty()) updateRingEffect(effect);
    }
    if (!ring) removeRingEffect();
}

void PartnerComingPartnerModel::updateRingEffect(const std::string& name) {
    removeRingEffect();
    ring_effect = loopingEffect(name, {WIDTH / 2, HEIGHT / 6});
    ring_effect->setName("ring_effect");
    bottom_container->addChild(ring_effect);
    ring_effect_name = name;
}

void PartnerComingPartnerModel::removeRingEffect() {
    drop(ring_effect, ring_effect_name);
}

// ---- name, badge, captions, attributes

void PartnerComingPartnerModel::showPartnerMsg(const Value& partner) {
    partner_vo = partner;
    if (!partner_name) {
        partner_name = common::createLabel(21, palette(302), {}, WIDTH / 2, kNameY, "",
                                           top_container, 2, {0.5, 0.5});
        partner_name->setName("partner_name");
    }
    updatePartnerName();
    const std::string icon = common::PathTool::getIconRes("zhiye_" + partner_vo["career"].toText());
    if (!career_icon) {
        career_icon = common::createImage(top_container, icon, {}, {}, {1, 0.5});
        career_icon->setName("career_icon");
        career_icon->setScale(0.5);
    } else {
        common::updateImage(career_icon, icon, {}, {}, {1, 0.5});
    }
    // The name is centred, so its left edge moves with its text and the icon must be placed after
    // updatePartnerName. The icon is anchored by its right edge: a name 80 wide centred at 100
    // starts at 60, and the icon ends at 50.
    const double left = partner_name->getPositionX() - partner_name->getContentSize().width / 2;
    career_icon->setPosition(left - kCareerGap, kNameY);
}

void PartnerComingPartnerModel::updatePartnerName() {
    // Attribute events can arrive before showPartnerMsg has created the label; the name is then
    // filled in when that method runs.
    if (!partner_name) return;
    const Value base = base::Config::get("PartnerBase")[partner_vo["bid"].toInt()];
    const Value prefix = FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {partner_vo});
    // The prefix is blank when the linked rule returns nil, leaving the configured name on its
    // own.
    partner_name->setString(festival::fillMarks(
        "%s%s", {prefix.isNil() ? std::string() : prefix.toText(), base["name"].toText()}));
}

// Without a stage the caption and its background are hidden but kept for the next call. Stage 3
// reads "3阶".
void PartnerComingPartnerModel::showEquipState(std::optional<int64_t> stage) {
    if (!equip_state) {
        equip_bg = common::createImage(
            top_container, common::PathTool::getCommonRes("bg_jianbian3"), WIDTH / 2, kCaptionY);
        equip_bg->setName("equip_bg");
        equip_state = common::createLabel(20, palette(303), {}, WIDTH / 2, kCaptionY, "",
                                          top_container, 2, {0.5, 0.5});
        equip_state->setName("equip_state");
    }
    equip_bg->setVisible(stage.has_value());
    equip_state->setVisible(stage.has_value());
    if (stage) {
        equip_state->setTextColor(palette(303));
        equip_state->setString(festival::fillMarks("%s阶", {std::to_string(*stage)}));
    }
}

void PartnerComingPartnerModel::showPartnerType(int64_t kind) {
    const std::string badge = kindBadge(kind);
    // A kind without a badge hides an earlier one and returns, so it does not reach the rebuild at
    // the end.
    if (badge.empty()) {
        if (partner_state) partner_state->setVisible(false);
        return;
    }
    const std::string image = common::PathTool::getTxtRes(badge);
    if (!partner_state) {
        partner_state = common::createImage(bottom_container, image, kBadgeX, kBadgeY);
        partner_state->setName("partner_state");
        partner_state->setTouchEnabled(true);
        partner_state->addTouchEventListener(
            [](engine::Widget* w, engine::Widget::TouchEventType t) {
                // Reacts on press rather than release, so the tip opens as soon as the finger
                // lands.
                if (t == engine::Widget::TouchEventType::BEGAN)
                    common::CommonTipsManager::getInstance().showPartnerMsgTips(
                        w->getTouchBeganPosition());
            });
    } else {
        common::updateImage(partner_state, image);
    }
    partner_state->setVisible(true);
    // The variant kind wears its own look.
    if (kind == 4 && partner_vo.isTable()) rebuildFromRecord();
}

// Puts a notice in the middle of the view saying there is no partner of that level; it returns no
// answer. It leaves the model and the name as they are.
void PartnerComingPartnerModel::isExist() {
    if (!exist_label) {
        exist_label = common::createLabel(24, palette(306), {}, WIDTH / 2, HEIGHT / 2, "",
                                          top_container, 2, {0.5, 0.5});
        exist_label->setName("exist_label");
    }
    exist_label->setString("无该等级伙伴");
    exist_label->setVisible(true);
}

void PartnerComingPartnerModel::showAttrsContainer(bool on, const Value& attrs) {
    // Old rows go first in every case, so switching off empties the list and switching on again
    // replaces the rows instead of stacking them. The emptied container is reused.
    if (engine::isLive(attr_container)) attr_container->removeAllChildren();
    if (!on) return;
    if (!engine::isLive(attr_container)) {
        attr_container = std::make_shared<engine::Node>();
        attr_container->setName("attr_container");
        root->addChild(attr_container, 3);
    }
    struct Row {
        int64_t id;
        std::string name, value;
    };
    std::vector<Row> rows;
    attrs.forEach([&rows](const engine::Key& k, const Value& v) {
        if (!k.isText()) return;
        const std::string& key = k.asText();
        const bool percent = key.find("_per") != std::string::npos;
        std::string bare = key;
        // The marker is cut out, 4 being the length of "_per", so a percentage key finds the same
        // attribute as its flat form: "atk_per" is looked up as "atk" but keeps its percent
        // format.
        if (const size_t at = bare.find("_per"); at != std::string::npos) bare.erase(at, 4);
        const Value id = config::attrIdOfKey(bare);
        const std::string shown = v.toText();
        rows.push_back({id.toInt(0), config::attrNameOfId(id.toInt(0)).toText(),
                        festival::fillMarks(percent ? "+%s%" : "+%s", {shown})});
    });
    // A flat bonus and a percentage bonus of one attribute share an id; the stable sort keeps them
    // next to each other in the order they were read. A key that yields no id sorts as 0.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.id < b.id; });
    double y = kAttrTop;
    for (const Row& r : rows) {
        auto name = common::createLabel(20, palette(302), {}, kAttrX, y, r.name, attr_container, 2,
                                        {0, 0.5});
        name->setName("attr_name");
        // The value follows the measured width of its name, so the columns are not aligned between
        // rows. A name 60 wide puts the value at 165 + 60 + 5 = 230, beyond the view's own width
        // of 200.
        common::createLabel(20, palette(310), {}, kAttrX + name->getContentSize().width + kAttrGap,
                            y, r.value, attr_container, 2, {0, 0.5})
            ->setName("attr_value");
        // Rows run downwards from kAttrTop: 212, 184, 156 and so on.
        y -= kAttrStep;
    }
}

// ---- the rest

void PartnerComingPartnerModel::hideBackground(bool hide) {
    if (background2) background2->setVisible(!hide);
}

// Also used at the start of each build, so it must cope with there being no skeleton yet.
void PartnerComingPartnerModel::removeSpineModel() {
    if (engine::isLive(role_model)) role_model->removeFromParent();
    role_model.reset();
}

void PartnerComingPartnerModel::unRegisterEvent() {
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    // Emptying the list keeps a second call from unbinding the same handles again.
    evts_.clear();
}

// May be called early by an owner and runs again from the destructor; the second pass finds empty
// pointers and no handles. Of the nodes released here, the skeleton is the one detached from the
// tree. Unbinding stops further events from reaching a view whose record has been cleared.
void PartnerComingPartnerModel::DeleteMe() {
    removeSpineModel();
    partner_name.reset();
    career_icon.reset();
    equip_state.reset();
    equip_bg.reset();
    exist_label.reset();
    partner_vo = Value();
    is_playing = false;
    effect_model.reset();
    effect_name.clear();
    attr_container.reset();
    unRegisterEvent();
}

}  // namespace game
