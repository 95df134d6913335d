// The trial's own screens; each lands with its window.
#include "game/endless/endless_ctrl.h"

namespace game {

void EndlessCtrl::dropScreens() {
    mainUi.reset();
    accUi.reset();
    previewUi.reset();
    battleUi.reset();
    dujieUi.reset();
    accHidesLayers = false;
}

void EndlessCtrl::openMainPanel(bool) {}
void EndlessCtrl::openAccPanel(bool, const std::optional<EndlessResult>&) {}
void EndlessCtrl::openPreviewPanel(bool) {}
void EndlessCtrl::openDujiePanel(bool, const std::optional<EndlessOffer>&) {}
void EndlessCtrl::showBattleUI() {}

}  // namespace game
