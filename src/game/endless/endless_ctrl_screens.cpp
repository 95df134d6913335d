// The trial's own screens; each lands with its window.
#include "game/endless/endless_ctrl.h"

#include "game/endless/view/endless_main_panel.h"
#include "game/endless/view/endless_preview_panel.h"

namespace game {

void EndlessCtrl::dropScreens() {
    mainUi.reset();
    accUi.reset();
    previewUi.reset();
    battleUi.reset();
    dujieUi.reset();
    accHidesLayers = false;
}

void EndlessCtrl::openMainPanel(bool open) {
    if (open) {
        if (!mainUi) mainUi = EndlessMainPanel::New(*this);
        mainUi->open();
        return;
    }
    if (mainUi && mainUi->isOpen()) {
        mainUi->close();
        mainUi.reset();
    }
}
void EndlessCtrl::openAccPanel(bool, const std::optional<EndlessResult>&) {}
void EndlessCtrl::openPreviewPanel(bool open) {
    if (open) {
        if (!previewUi) previewUi = EndlessPreviewPanel::New([this] { openPreviewPanel(false); });
        previewUi->open();
        previewUi->showEndless();
        return;
    }
    if (previewUi && previewUi->isOpen()) previewUi->close();
    previewUi.reset();
}
void EndlessCtrl::openDujiePanel(bool, const std::optional<EndlessOffer>&) {}
void EndlessCtrl::showBattleUI() {}

}  // namespace game
