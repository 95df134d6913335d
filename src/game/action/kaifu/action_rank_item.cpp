/*
 * Shows one reward tier of a ranking as a row: its title, its reward cells and, at the right end,
 * either a claim button or a text. updateHolidayVo feeds the row and can be called again for
 * another tier, since the nodes and cells are reused. It stores the tier, which onClaim later
 * reads to send the claim. The is_geting lock spans the two: a claim takes it and the next button
 * update releases it. Rows are made through New, which binds the button after construction.
 */
#include "game/action/kaifu/action_rank_item.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"

namespace game {

namespace {

constexpr double kTitleX = 95, kTitleSize = 22;
constexpr double kRankItemRewardX = 190, kRewardW = 550, kRankItemCellStep = 84, kRankItemCellY = 6;
constexpr double kRankItemRightX = 798, kRankItemBtnW = 120, kRankItemBtnH = 50,
                 kRankItemBtnFont = 22, kTextSize = 20;
constexpr double kRankItemClaimGuard = 1;
// Tier arguments the row reads.
constexpr int64_t kSplitAt = 7, kSplitHalf = 8, kTextOnly = 11, kRequirement = 12;

}  // namespace

ActionRankItem::ActionRankItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                               std::optional<int64_t> holidayBid)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()), holiday_bid(holidayBid) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("rank_item");
    common::createImage(root, common::PathTool::getActionRes("reward_item_bg"), WIDTH / 2,
                        HEIGHT / 2);
    title_label = common::createLabel(kTitleSize, config::ConfigColor::labelColor(302), {}, kTitleX,
                                      HEIGHT / 2, "", root, 2, {0.5, 0.5});
    title_label->setName("title_label");
    reward_area = common::createLayout(root, kRankItemRewardX, 0, engine::Size{kRewardW, HEIGHT});
    reward_area->setName("reward_area");
    items_list.setParent(reward_area);
    // The text and the button share the same place, so updateHolidayVo shows one of them at a
    // time. Both start hidden.
    label = common::createLabel(kTextSize, config::ConfigColor::labelColor(310), {},
                                kRankItemRightX, HEIGHT / 2, "自动发放", root, 2, {0.5, 0.5});
    label->setName("label");
    label->setVisible(false);
    btn = common::createButton(root, "领取", kRankItemRightX, HEIGHT / 2,
                               engine::Size{kRankItemBtnW, kRankItemBtnH},
                               common::PathTool::getBtnRes("btn1"), kRankItemBtnFont,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("btn");
    btn->setVisible(false);
}

std::shared_ptr<ActionRankItem> ActionRankItem::New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                    std::optional<int64_t> holidayBid) {
    auto self = std::make_shared<ActionRankItem>(ctrl, parent, holidayBid);
    // The touch binding needs an object already owned by a shared_ptr, which isn't the case while
    // the constructor runs.
    self->bindTouch();
    return self;
}

void ActionRankItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
}

ActionRankItem::~ActionRankItem() {
    DeleteMe();
}

// The tier and effects are copied into the row first, because updateGoodsItem reads item_effects
// and onClaim needs the aim after the caller's data is gone.
void ActionRankItem::updateHolidayVo(const HolidayAim& tier, const rank::Effects& effects,
                                     bool withButton) {
    holiday_vo = tier;
    item_effects = effects;
    title_label->setString(tier.aim_str);
    std::optional<int64_t> split, half, textOnly, requirement;
    // Arguments may come in any order and any may be missing. If a key comes twice the later value
    // wins.
    for (const HolidayAim::Arg& a : tier.int_args) {
        if (a.key == kSplitAt) split = a.val;
        if (a.key == kSplitHalf) half = a.val;
        if (a.key == kTextOnly) textOnly = a.val;
        if (a.key == kRequirement) requirement = a.val;
    }
    // A tier can hold two reward groups in one list, and a row shows one of them. With 5 items and
    // a split at 2, half 1 shows the first two and any other half the last three. Unless both
    // arguments are there, the whole list is shown.
    if (split && half) {
        // The split is clamped to the list, as an iterator past its end would be invalid: -1
        // becomes 0, and 9 on a list of 5 becomes 5.
        const size_t k = *split < 0 ? 0 : static_cast<size_t>(*split);
        const auto& all = tier.item_list;
        const auto cut = all.begin() + static_cast<std::ptrdiff_t>(std::min(k, all.size()));
        updateGoodsItem(*half == 1 ? std::vector<HolidayAim::Item>(all.begin(), cut)
                                   : std::vector<HolidayAim::Item>(cut, all.end()));
    } else {
        updateGoodsItem(tier.item_list);
    }
    // A tier marked as text only shows the text even where the caller asks for a button.
    const bool showButton = withButton && textOnly.value_or(0) != 1;
    label->setVisible(!showButton);
    btn->setVisible(showButton);
    if (withButton) updateBtnState(tier.status);
    // A requirement above 0 is written as a number; a missing one, 0 or a negative one gives the
    // text for automatic delivery.
    label->setString(requirement && *requirement > 0 ? std::to_string(*requirement) : "自动发放");
}

// Cells are reused, so effects and tags come off before they are hidden. Otherwise they could
// reappear on the next tier's items.
void ActionRankItem::clearGoodsItem() {
    for (const auto& cell : items_list.cells()) {
        cell->removeItemEffect();
        cell->addItemTag("");
    }
    items_list.hideAll();
}

void ActionRankItem::updateGoodsItem(const std::vector<HolidayAim::Item>& all) {
    clearGoodsItem();
    const std::vector<HolidayAim::Item> items = kit::shownItems(all, "goal rewards");
    const double n = static_cast<double>(items.size());
    // The start offset centres the cells in the reward area: 3 items take 252 of 550, so the first
    // one starts at 149.
    items_list.show(items, item_effects, (kRewardW - kRankItemCellStep * n) / 2, kRankItemCellY,
                    kRankItemCellStep);
}

// A new status answers the claim in progress, so the lock is released before the button takes its
// new state.
void ActionRankItem::updateBtnState(std::optional<int64_t> status) {
    is_geting.release();
    kit::applyClaimState(*btn, status);
}

void ActionRankItem::onClaim() {
    // Checked before the lock is taken, so a row without a holiday or a tier doesn't hold a lock
    // for a claim that is never sent.
    if (!holiday_bid || !holiday_vo) return;
    if (!is_geting.take(root, kRankItemClaimGuard, kit::kClaimingToast)) return;
    ctrl->sender16604(*holiday_bid, holiday_vo->aim);
}

void ActionRankItem::flyToBackPack() {
    items_list.flyToBag();
}

// Empty until updateHolidayVo has given the row its first tier.
std::optional<int64_t> ActionRankItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionRankItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

bool ActionRankItem::isVisible() const {
    return root && root->isVisible();
}

void ActionRankItem::setPosition(const engine::Vec2& point) {
    if (root) root->setPosition(point);
}

// Can run more than once, as the destructor calls it again: the button and root are reset and
// checked. The cells are cleared while their parent area still exists. Afterwards the visibility
// and position methods do nothing, but the row must not be given another tier, because its button
// is gone.
void ActionRankItem::DeleteMe() {
    items_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root)) root->removeFromParent();
    root.reset();
}

}  // namespace game
