// The windows of the festival, gift and mission events that the controller keeps, and the
// wait of its one-shot openers.
#include "base/feature_links.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/action/doublemoney/action_double_money_panel.h"
#include "game/action/godsend/action_god_send_panel.h"
#include "game/action/partnercoming/partner_coming_panel.h"
#include "game/action/secret/action_letter_panel.h"
#include "game/action/secret/action_secret_panel.h"
#include "game/action/wall/action_paper_panel.h"
#include "game/action/wall/action_wall_panel.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

// Only the controller's own pointers are dropped here and no close() is called. A caller that
// still holds a pointer from one of the getters below keeps that old window object alive, while
// the next getter call builds a new one.
void ActionCtrl::configFestivalWindows() {
    // A window of the run before a reset goes with it (its nodes went with the scene).
    discountPanel.reset();
    doubleMoneyPanel.reset();
    godSendPanel.reset();
    secretPanel.reset();
    secretLetter.reset();
    wallPanel.reset();
    paperPanel.reset();
    paperMsgUI.reset();
    chrisManUI.reset();
    partnerComingPanel.reset();
}

// A pure query: a window that was never built counts as closed, and asking does not build it.
bool ActionCtrl::isDiscountPanelOpen() const {
    return discountPanel && discountPanel->isOpen();
}

// Built on the first call and then shared: later calls return the same object, open or not, until
// configFestivalWindows drops it. The getters below work the same way.
std::shared_ptr<ActionDiscountPanel> ActionCtrl::getDiscountPanel() {
    if (!discountPanel) discountPanel = std::make_shared<ActionDiscountPanel>(this);
    return discountPanel;
}

std::shared_ptr<ActionDoubleMoneyPanel> ActionCtrl::getDoubleMoneyPanel() {
    if (!doubleMoneyPanel) doubleMoneyPanel = std::make_shared<ActionDoubleMoneyPanel>(this);
    return doubleMoneyPanel;
}

std::shared_ptr<ActionWallPanel> ActionCtrl::getActionWallPanel() {
    if (!wallPanel) wallPanel = std::make_shared<ActionWallPanel>(this);
    return wallPanel;
}

std::shared_ptr<ActionPaperPanel> ActionCtrl::getPaperPanel() {
    if (!paperPanel) paperPanel = std::make_shared<ActionPaperPanel>(this);
    return paperPanel;
}

std::shared_ptr<ActionSecretPanel> ActionCtrl::getSecretPanel() {
    if (!secretPanel) secretPanel = std::make_shared<ActionSecretPanel>(this);
    return secretPanel;
}

std::shared_ptr<ActionLetterPanel> ActionCtrl::getSecretLetter() {
    if (!secretLetter) secretLetter = std::make_shared<ActionLetterPanel>(this);
    return secretLetter;
}

std::shared_ptr<ActionGodSendPanel> ActionCtrl::getGodSendPanel() {
    if (!godSendPanel) godSendPanel = std::make_shared<ActionGodSendPanel>(this);
    return godSendPanel;
}

// The type is set on each call, not just when the window is built, because the one window serves
// all types. Calling this while it is open therefore changes the type of the window on show.
std::shared_ptr<PartnerComingPanel> ActionCtrl::getPartnerComingPanel(int64_t type) {
    if (!partnerComingPanel) partnerComingPanel = std::make_shared<PartnerComingPanel>(this);
    partnerComingPanel->setType(type);
    return partnerComingPanel;
}

// Reads the field and not the getter, so closing never builds a window or touches its type. The
// object stays in the field for the next use.
void ActionCtrl::closePartnerComingPanel() {
    if (partnerComingPanel && partnerComingPanel->isOpen()) partnerComingPanel->close();
}

}  // namespace game
