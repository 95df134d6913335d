// The trial's own screens; each lands with its window.
#include "game/endless/endless_ctrl.h"

#include <algorithm>

#include "common/common_background.h"
#include "common/global_constants.h"
#include "config/endless_tables.h"
#include "engine/core/node.h"
#include "game/battle/battle.h"
#include "game/endless/view/endless_acc_panel.h"
#include "game/endless/view/endless_battle_ui.h"
#include "game/endless/view/endless_dujie_view.h"
#include "game/endless/view/endless_main_panel.h"
#include "game/endless/view/endless_preview_panel.h"
#include "services/view_manager.h"

namespace game {

void EndlessCtrl::dropScreens() {
    // Their nodes go with the reset: nothing calls back into the controller on the way.
    if (accUi) accUi->detach();
    if (battleUi) battleUi->detach();
    mainUi.reset();
    accUi.reset();
    previewUi.reset();
    battleUi.reset();
    dujieUi.reset();
    // Cleared without showing the layers again, because onAccPanelGone, which would do that, does
    // not run for a detached panel.
    accHidesLayers = false;
}

void EndlessCtrl::openMainPanel(bool open) {
    if (open) {
        // A panel still held is opened again instead of being made twice; once closed below, it is
        // let go and the next opening makes a new one.
        if (!mainUi) mainUi = EndlessMainPanel::New(*this);
        mainUi->open();
        return;
    }
    if (mainUi && mainUi->isOpen()) {
        mainUi->close();
        mainUi.reset();
    }
}
void EndlessCtrl::openAccPanel(bool open, const std::optional<EndlessResult>& result) {
    if (open) {
        // A settlement already held only receives the new result further down, so the layers are
        // hidden once and not once per result.
        if (!accUi) {
            const auto& g = common::GlobalConstants::getInstance();
            accUi = EndlessAccPanel::create([this] { onAccPanelGone(); });
            // The design frame grows with a wider screen only as far as its height holds it:
            // past 16:9 its panel would stand above the screen's top.
            const double scale = std::min(g.SCALE_RATE, 1.0);
            // The cap turns a SCALE_RATE of 1.2 into 1.0 and leaves 0.8 as it is.
            accUi->setScale(scale);
            accUi->setAnchorPoint({0.5, 0.5});
            // The height is scaled as well as the panel: with a SCREEN_HEIGHT of 720 and a scale
            // of 0.8 the centre stands at y 288.
            accUi->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT * scale / 2);
            auto layer =
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
            // Without the top layer the panel is let go before any layer is hidden, so nothing has
            // to be restored.
            if (!layer) {
                accUi.reset();
                return;
            }
            layer->addChild(accUi);
            common::CommonBackground::setSomeLayerVisible(false);
            accHidesLayers = true;
        }
        accUi->onDataUpdate(result);
        return;
    }
    // Leaving the screen restores the main layers and reopens the lobby (onAccPanelGone).
    if (accUi && engine::isLive(accUi)) accUi->removeFromParent();
    // Repeats what onAccPanelGone may just have done, and lets go of a panel that was held but no
    // longer live.
    accUi.reset();
}

void EndlessCtrl::onAccPanelGone() {
    accUi.reset();
    // The flag is read and cleared in one step, so one hide is answered by one show however often
    // this runs.
    if (std::exchange(accHidesLayers, false)) common::CommonBackground::setSomeLayerVisible(true);
    openMainPanel(true);
}
void EndlessCtrl::openPreviewPanel(bool open) {
    if (open) {
        // The window's close callback comes back through openPreviewPanel(false), so a close by
        // the player and one by the code both let go of the window.
        if (!previewUi) previewUi = EndlessPreviewPanel::New([this] { openPreviewPanel(false); });
        previewUi->open();
        previewUi->showEndless();
        return;
    }
    if (previewUi && previewUi->isOpen()) previewUi->close();
    previewUi.reset();
}
void EndlessCtrl::openEscortPreview(std::shared_ptr<EndlessPreviewPanel>& panel,
                                    std::function<void()> onClose) {
    // The callback is taken only when the window is made; an existing window keeps its first one
    // and the new one is ignored.
    if (!panel) panel = EndlessPreviewPanel::New(std::move(onClose));
    panel->open();
    panel->showEscort();
}
void EndlessCtrl::closePreview(const std::shared_ptr<EndlessPreviewPanel>& panel) {
    // The caller's pointer stays set, so openEscortPreview can open the same window again.
    if (panel && panel->isOpen()) panel->close();
}
void EndlessCtrl::openDujiePanel(bool open, const std::optional<EndlessOffer>& offer) {
    if (!open) {
        // The view stays held after closing and is reused by the next opening.
        if (dujieUi && dujieUi->isOpen()) dujieUi->close();
        return;
    }
    if (!dujieUi) dujieUi = EndlessDujieView::New(*this);
    dujieUi->open();
    if (offer)
        dujieUi->setItemData(offer->bid, offer->num, offer->cost, offer->sale, offer->wave,
                             offer->pay_type);
}

std::optional<EndlessOffer> EndlessCtrl::offerNow() const {
    const auto& record = getModel().getMyRecord();
    if (!record || record->goods_flag == 1) return std::nullopt;
    const engine::Value row = config::endlessOffer(record->goods_index);
    if (!row.isTable()) return std::nullopt;
    EndlessOffer offer;
    // A column that gives no number keeps the default of EndlessOffer, such as bid 10000 or price
    // 1. The wave is the one value taken from the record instead of the row.
    offer.bid = row["item_bid"].toInt(offer.bid);
    offer.num = row["number"].toInt(offer.num);
    offer.cost = row["old_price"].toInt(offer.cost);
    offer.sale = row["price"].toInt(offer.sale);
    offer.pay_type = config::endlessOfferPayType(row);
    offer.wave = record->max_wave;
    return offer;
}

void EndlessCtrl::showBattleUI() {
    Battle& battle = Battle::getInstance();
    // The overlay is made only during a fight and once at a time; its callback empties battleUi
    // when it leaves, so a later fight makes a new one.
    if (!battleUi && battle.inFight()) {
        const auto& g = common::GlobalConstants::getInstance();
        battleUi = EndlessBattleUI::create([this] { battleUi.reset(); });
        battleUi->setScale(g.SCALE_RATE);
        // The overlay is placed by its scaled height: a height of 100 at a rate of 1.2 puts it 120
        // below SCREEN_HEIGHT.
        battle.addExternView(battleUi, g.SCREEN_X,
                             g.SCREEN_HEIGHT - EndlessBattleUI::kHeight * g.SCALE_RATE);
        // Without a battle view to hold it the overlay never leaves a screen: not kept.
        if (!battleUi->getParent()) battleUi.reset();
    }
    if (battleUi && engine::isLive(battleUi)) battleUi->onDataUpdate();
}

}  // namespace game
