#include "game/daydoing/day_doing_ctrl.h"
#include "game/daydoing/day_doing_panel.h"

namespace game {

void DayDoingCtrl::openMainPanel(bool open, std::optional<int64_t> richangId, bool showGuide) {
    if (!open) {
        if (const std::shared_ptr<DayDoingPanel> keep = std::move(dayDoingPanel); keep)
            keep->close();
        return;
    }
    isClickActivityItemState = true;
    getMainPanel();
    const std::shared_ptr<DayDoingPanel> keep = dayDoingPanel;
    keep->open();
    keep->setData(richangId, showGuide);
    sender14103(false);
    sender14107();
}

DayDoingPanel& DayDoingCtrl::getMainPanel() {
    if (!dayDoingPanel) dayDoingPanel = DayDoingPanel::New(*this);
    return *dayDoingPanel;
}

}  // namespace game
