/*
 * Shows one day's rewards as a card with a title, a band of reward cells and, at the foot, either
 * a claim button or a claimed mark. New builds the widgets and then wires the touch; the page
 * afterwards sets the position, bid and data. updateHolidayVo stores the aim, refills the pooled
 * cells and hands the status to updateState, which also frees the claim lock taken in onClaim.
 */
#include "game/action/kaifu/action_lian_chong_item.h"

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
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"

namespace game {

namespace {

constexpr double kLianChongItemCellScale = 0.85, kTop = 140, kLow = 77, kSide = 36, kColL = 40,
                 kColR = 110;
// The row step is 140 - 77 = 63. Half a step under the low row is 77 - 31.5 = 45.5, the band's
// bottom, and the band's top at 172 leaves kBandTop = 32 above the first row's centre.
constexpr double kLianChongItemRowStep = kTop - kLow, kLianChongItemGuard = 1;
// The cells' area between the title and the button: the two-by-two grid fills it, and a day of
// more rewards goes on in rows of two dragged up through it.
constexpr double kBandY = 45.5, kBandH = 126.5, kBandTop = kBandY + kBandH - kTop;
constexpr size_t kGridCells = 4;

// The centre of cell i (from 0) of n on the card.
engine::Vec2 cellPlace(size_t i, size_t n) {
    const double mid = ActionLianChongItem::WIDTH / 2;
    switch (n) {
        case 1:
            return {mid, ActionLianChongItem::HEIGHT / 2};
        case 2:
            return {mid, i == 0 ? kTop : kLow};
        case 3:
            if (i == 0) return {mid, kTop};
            return {i == 1 ? mid - kSide : mid + kSide, kLow};
        default:
            // Two columns, filled row by row; rows past the second continue downwards.
            return {i % 2 == 0 ? kColL : kColR,
                    kTop - kLianChongItemRowStep * static_cast<double>(i / 2)};
    }
}

}  // namespace

// A null ctrl falls back to the shared ActionCtrl instance. Button and claimed mark occupy the
// same place and start hidden, so neither shows until a status arrives.
ActionLianChongItem::ActionLianChongItem(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0);
    root->setName("day_card");
    common::createImage(root, common::PathTool::getActionRes("kf_card_bg"), WIDTH / 2, HEIGHT / 2);
    title = common::createLabel(18, config::ConfigColor::labelColor(302), {}, WIDTH / 2,
                                HEIGHT - 18, "", root, 2, {0.5, 0.5});
    title->setName("title");
    band.create(root, 0, kBandY, engine::Size{WIDTH, kBandH}, true);
    btn = common::createButton(root, "领取", WIDTH / 2, 26, engine::Size{110, 44},
                               common::PathTool::getBtnRes("btn1"), 20,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("card_btn");
    btn->setVisible(false);
    get_img = common::createSprite(common::PathTool::getTxtRes("get"), WIDTH / 2, 26, root,
                                   engine::Vec2{0.5, 0.5});
    get_img->setName("get_img");
    get_img->setVisible(false);
}

std::shared_ptr<ActionLianChongItem> ActionLianChongItem::New(ActionCtrl* ctrl,
                                                              const engine::NodePtr& parent) {
    // The touch handler is bound after make_shared returns, when a shared_ptr already owns the
    // object given to bindAlive.
    auto self = std::make_shared<ActionLianChongItem>(ctrl, parent);
    self->bindTouch();
    return self;
}

void ActionLianChongItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
}

ActionLianChongItem::~ActionLianChongItem() {
    for (const auto& cell : items_list)
        cell->DeleteMe();
    if (btn) btn->DeleteMe();
    // The root is a child of the strip and has to be detached by hand; the live check covers a
    // page whose nodes went first.
    if (engine::isLive(root)) root->removeFromParent();
}

// Empty until the first update, so the page's comparison with an aim number is false for a card
// without data.
std::optional<int64_t> ActionLianChongItem::getAim() const {
    if (!aim_vo) return std::nullopt;
    return aim_vo->aim;
}

void ActionLianChongItem::updateHolidayVo(const HolidayAim& aim, const rank::Effects& effects) {
    aim_vo = aim;
    item_effects = effects;
    title->setString(aim.aim_str);
    if (!aim.item_list.empty()) {
        // Cells are reused, so a shorter list or a different item would otherwise show cells,
        // effects and tags left from the previous data.
        for (const auto& cell : items_list) {
            cell->setVisible(false);
            cell->removeItemEffect();
            cell->addItemTag("");
        }
        const std::vector<HolidayAim::Item> items = kit::shownItems(aim.item_list, "day rewards");
        const size_t n = items.size();
        const size_t rows = (n + 1) / 2;
        // Up to four cells need no scrolling and pass 0. Six make 3 rows and ask for 32 + 63 * 2.5
        // = 189.5, which leaves half a row under the last centre; for four the formula would give
        // 126.5, exactly the band's height.
        const bool scrolls = band.lay(
            n > kGridCells ? kBandTop + kLianChongItemRowStep * (static_cast<double>(rows) - 0.5)
                           : 0);
        for (size_t i = 0; i < n; ++i) {
            if (i >= items_list.size()) {
                auto cell = common::AwardItem::New(band.view());
                cell->setScale(kLianChongItemCellScale);
                cell->setAnchorPoint(0.5, 0.5);
                cell->addDefaultTip();
                items_list.push_back(cell);
            }
            const auto& cell = items_list[i];
            engine::Vec2 at = cellPlace(i, n);
            // Cells are children of the band's view, so a card position loses kBandY: 140 becomes
            // 94.5 and 77 becomes 31.5. When scrolling, rows count down from band.start() instead
            // and cellPlace supplies just the column.
            at.y = scrolls ? band.start() - kBandTop -
                                 kLianChongItemRowStep * static_cast<double>(i / 2)
                           : at.y - kBandY;
            cell->setVisible(true);
            cell->setPosition(at.x, at.y);
            cell->setData(items[i].bid, items[i].num);
            kit::applyMarks(*cell, items[i].bid, item_effects);
        }
    }
    updateState(aim.status);
}

// The lock is released before the status is looked at, so an update without a status, or with an
// unknown one, still reopens the claim while button and mark stay as they are.
void ActionLianChongItem::updateState(std::optional<int64_t> status) {
    is_geting.release();
    if (!status) return;
    if (*status == ActionGoalStatus::NOT_MET) {
        btn->setVisible(false);
        get_img->setVisible(false);
    } else if (*status == ActionGoalStatus::CLAIMABLE) {
        btn->setVisible(true);
        btn->setBtnLabel("可领取");
        btn->setGrayAndUnClick(false);
        get_img->setVisible(false);
    } else if (*status == ActionGoalStatus::CLAIMED) {
        btn->setVisible(false);
        get_img->setVisible(true);
    }
}

void ActionLianChongItem::onClaim() {
    // The bid comes from setHolidayBid and the aim from updateHolidayVo; if either is lacking, the
    // touch ends before the lock is taken.
    if (!holiday_bid || !aim_vo) return;
    if (!is_geting.take(root, kLianChongItemGuard, kit::kClaimingToast)) return;
    ctrl->sender16604(*holiday_bid, aim_vo->aim);
}

void ActionLianChongItem::flyToBackPack() {
    rank::flyCells(items_list);
}

void ActionLianChongItem::setPosition(const engine::Vec2& point) {
    if (root) root->setPosition(point);
}

}  // namespace game
