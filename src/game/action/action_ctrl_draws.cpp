// The draw windows of the timed events: each is made once on first use and kept for the run;
// the openers open and close them.
#include "game/action/action_ctrl.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/catrotate/cat_rotate_panel.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/goldentower/jbp_award_result.h"
#include "game/action/lottery/action_lottery_panel.h"
#include "game/action/luckbox/action_turn_table_panel.h"
#include "game/action/luckbox/luck_box_panel.h"
#include "game/action/rotate/action_rotate_panel.h"

namespace game {

// An empty pointer means the window is not made yet. The caller gets a share in the ownership, so
// a window it still holds outlives fillDrawLinks.
std::shared_ptr<ActionRotatePanel> ActionCtrl::getRotatePanel() {
    if (!rotatePanel_) rotatePanel_ = std::make_shared<ActionRotatePanel>(this);
    return rotatePanel_;
}

std::shared_ptr<CatRotatePanel> ActionCtrl::getCatRotatePanel() {
    if (!catRotatePanel_) catRotatePanel_ = std::make_shared<CatRotatePanel>(this);
    return catRotatePanel_;
}

std::shared_ptr<ActionBreakEggsPanel> ActionCtrl::getBreakEggsPanel() {
    if (!breakEggsPanel_) breakEggsPanel_ = std::make_shared<ActionBreakEggsPanel>(this);
    return breakEggsPanel_;
}

// The firecracker window is the golden tower panel, kept in fireCrackerUi rather than in a member
// named after the panel.
std::shared_ptr<ActionGoldenTowerPanel> ActionCtrl::getFirecrackerPanel() {
    if (!fireCrackerUi) fireCrackerUi = std::make_shared<ActionGoldenTowerPanel>(this);
    return fireCrackerUi;
}

std::shared_ptr<ActionLotteryPanel> ActionCtrl::getLotteryPanel() {
    if (!lotteryPanel_) lotteryPanel_ = std::make_shared<ActionLotteryPanel>(this);
    return lotteryPanel_;
}

std::shared_ptr<LuckBoxPanel> ActionCtrl::getLuckBoxPanel() {
    if (!luckBoxPanel_) luckBoxPanel_ = std::make_shared<LuckBoxPanel>(this);
    return luckBoxPanel_;
}

// The one window here that is built without being given the controller.
std::shared_ptr<JBPAwardResult> ActionCtrl::getJBPAwardResult() {
    if (!jbpAwardResult_) jbpAwardResult_ = std::make_shared<JBPAwardResult>();
    return jbpAwardResult_;
}

std::shared_ptr<ActionTurnTablePanel> ActionCtrl::getTurnTablePanel() {
    if (!turnTablePanel_) turnTablePanel_ = std::make_shared<ActionTurnTablePanel>(this);
    return turnTablePanel_;
}

// Fills nothing in: it empties the pointers, so that the next call of each getter builds a fresh
// window. Only the controller's own share is given up.
void ActionCtrl::fillDrawLinks() {
    // A window of the run before a reset goes with it.
    rotatePanel_.reset();
    breakEggsPanel_.reset();
    catRotatePanel_.reset();
    fireCrackerUi.reset();
    luckBoxPanel_.reset();
    lotteryPanel_.reset();
    turnTablePanel_.reset();
    jbpAwardResult_.reset();
    // The flag belongs to the class, not to the window, so dropping the pointer alone would carry
    // the old value into the next run.
    JBPAwardResult::IS_SHOW = false;
}

}  // namespace game
