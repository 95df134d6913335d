/*
 * Shows one partner in a list cell together with its place in the line-up. setFormDataVo and
 * setDataVo work out partner_state from the form data first and then hand the row to updateDataVo,
 * which draws whatever state is stored. The cell starts empty through openState, and the later
 * update methods act on partner_vo, the row last shown. Touches reach the owner through callback_
 * with the cell itself as argument.
 */
#include "game/endless/partner/endless_hero_photo_item.h"

#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_partner_const.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHeroHeadScale = 0.6;
constexpr double kHeadX = 44;
constexpr double kNameX = 92;
constexpr double kNameY = 56;
// The level on the left and the state text on the right share this line, below the name.
constexpr double kLevY = 26;
constexpr double kHireX = 180;

const char* stateText(const std::string& state) {
    if (state == HERO_FORMAT_STATE::on_pos) return "已上阵";
    if (state == HERO_FORMAT_STATE::help_pos) return "助阵中";
    // Any other state has no text, and showFormState hides the label for it as well.
    return "";
}

}  // namespace

// The cell is attached to no parent; the caller adds getRoot() where it belongs.
std::shared_ptr<EndlessHeroPhotoItem> EndlessHeroPhotoItem::create() {
    auto item = std::make_shared<EndlessHeroPhotoItem>();
    item->build();
    return item;
}

void EndlessHeroPhotoItem::build() {
    root = engine::Layout::create();
    root->setName("endless_hero_photo_item");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, common::PathTool::getCommonRes("common_1029"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    select_bg = common::createSizedImage(root, common::PathTool::getCommonRes("common_1030"),
                                         {kWidth, kHeight}, kWidth / 2, kHeight / 2);
    select_bg->setName("select");
    select_bg->setVisible(false);
    head = common::HeroPhotoCell::create();
    head->setScale(kHeroHeadScale);
    head->setPosition({kHeadX, kHeight / 2});
    head->setName("head");
    root->addChild(head);
    const auto white = config::ConfigColor::labelColor(302);
    hero_name = common::createLabel(20, white, {}, kNameX, kNameY, "", root);
    hero_name->setAnchorPoint({0, 0.5});
    hero_name->setName("hero_name");
    lev_label = common::createLabel(18, white, {}, kNameX, kLevY, "", root);
    lev_label->setAnchorPoint({0, 0.5});
    lev_label->setName("lev_label");
    state_label = common::createLabel(18, config::ConfigColor::labelColor(161), {}, kWidth - 8,
                                      kLevY, "", root);
    state_label->setAnchorPoint({1, 0.5});
    state_label->setName("form_state");
    root->setTouchEnabled(true);
    root->setSwallowTouches(false);
    // A weak pointer, because root stores this listener and also holds the cell.
    const std::weak_ptr<EndlessHeroPhotoItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        if (!self || !self->callback_) return;
        common::runMethod({self, {}}, "EndlessHeroPhotoItem.touch",
                          [&self] { self->callback_(*self); });
    });
    // Comes last because it touches the head and all the labels, which must exist by then.
    openState();
}

std::string EndlessHeroPhotoItem::stateOf(int64_t id, bool attack) const {
    const EndlessFormData& data = EndlessFormCtrl::getInstance().getData();
    // A position above 0 counts as placed. The line-up is asked before the assist positions, so a
    // partner found in both is shown as on_pos.
    if ((attack ? data.getCurPosByBid(id) : data.getCurFlagPosByBid(id)) > 0)
        return HERO_FORMAT_STATE::on_pos;
    if ((attack ? data.getCurHelpPosByBid(id, 1) : data.getCurHelpPosByBid(id)) > 0)
        return HERO_FORMAT_STATE::help_pos;
    return HERO_FORMAT_STATE::off_pos;
}

void EndlessHeroPhotoItem::showLabels(bool shown) {
    hero_name->setVisible(shown);
    lev_label->setVisible(shown);
}

void EndlessHeroPhotoItem::setFormDataVo(const Value& partner) {
    showLabels(true);
    const int64_t id = partner["id"].toInt();
    // The state must be set before updateDataVo, which draws it. With an id of 0 or less the
    // stored state is left unchanged.
    if (id > 0) partner_state = stateOf(id, false);
    updateDataVo(partner);
    showHireIcon(partner);
    // Runs after updateDataVo because it reads partner_vo. For a hired partner it replaces the
    // state found by stateOf.
    updateHireFormPos();
}

// Unlike setFormDataVo, this leaves the hire icon and the hire positions alone.
void EndlessHeroPhotoItem::setDataVo(const Value& partner) {
    showLabels(true);
    const int64_t id = partner["id"].toInt();
    if (id > 0) partner_state = stateOf(id, true);
    updateDataVo(partner);
}

// Refreshes only the state, always by the attack form, without redrawing head, name or level. An
// empty or locked cell has no row and is skipped.
void EndlessHeroPhotoItem::updateFormPos() {
    const int64_t id = partner_vo["id"].toInt();
    if (!partner_vo.isTable() || id <= 0) return;
    partner_state = stateOf(id, true);
    showFormState(partner_state);
}

void EndlessHeroPhotoItem::showHireIcon(const Value& partner) {
    if (EndlessFormData::isHire(partner)) {
        // The icon is made on first need and kept, so repeated calls for hired partners do not
        // stack images.
        if (!hireIcon) {
            hireIcon = common::createImage(root, common::PathTool::getTxtRes("hire"), kHireX,
                                           kHeight - 16);
            hireIcon->setName("hire");
        }
    } else if (hireIcon) {
        // The node is taken off root before the pointer is dropped, and the empty pointer is what
        // hasHireIcon reports.
        common::doRemoveFromParent(hireIcon);
        hireIcon.reset();
    }
}

// A hired partner stands on the line-up only by the hire positions; it never assists.
void EndlessHeroPhotoItem::updateHireFormPos() {
    const int64_t id = partner_vo["id"].toInt();
    if (!EndlessFormData::isHire(partner_vo) || id <= 0) return;
    partner_state = EndlessFormCtrl::getInstance().getData().getHirePos(id)
                        ? HERO_FORMAT_STATE::on_pos
                        : HERO_FORMAT_STATE::off_pos;
    showFormState(partner_state);
}

void EndlessHeroPhotoItem::updateDataVo(const Value& partner) {
    partner_vo = partner;
    head->setHeroVo(partner);
    head->setVisible(true);
    // The name comes from the configuration row of the partner's bid; the name in the partner's
    // own data serves when there is no such row.
    const Value row = base::Config::get("PartnerBase")[partner["bid"].toInt()];
    hero_name->setString(row.isTable() ? row["name"].toText() : partner["name"].toText());
    lev_label->setString("Lv." + std::to_string(partner["lev"].toInt()));
    showFormState(partner_state);
}

void EndlessHeroPhotoItem::showFormState(const std::string& state) {
    // The state is stored as well as drawn, so isCurState agrees with the label after each call.
    partner_state = state;
    state_label->setString(stateText(state));
    state_label->setVisible(state == HERO_FORMAT_STATE::on_pos ||
                            state == HERO_FORMAT_STATE::help_pos);
}

// Clears the row too, so updateFormPos and updateHireFormPos leave the cell alone until a partner
// is set again.
void EndlessHeroPhotoItem::openState() {
    partner_vo = Value();
    partner_state = HERO_FORMAT_STATE::on_open;
    head->setVisible(false);
    showLabels(false);
    showFormState(partner_state);
    showHireIcon(Value());
}

void EndlessHeroPhotoItem::lockState() {
    openState();
    // Written after openState, which sets on_open. The state label is hidden for both, so nothing
    // needs redrawing.
    partner_state = HERO_FORMAT_STATE::on_lock;
}

void EndlessHeroPhotoItem::setSelected(bool on) {
    select_bg->setVisible(on);
}

// Takes any attribute change and acts on "lev" alone. The level is also written into partner_vo so
// that getDataVo matches the label. On an empty cell the text changes but stays hidden.
void EndlessHeroPhotoItem::updateLev(const Value& value, const std::string& attrName) {
    if (attrName != "lev") return;
    lev_label->setString("Lv." + std::to_string(value.toInt()));
    if (partner_vo.isTable()) partner_vo.set("lev", value);
}

}  // namespace game
