/*
 * Opens and closes the must-do windows, which are made on first use and held by the controller
 * until they are closed through here. Each opening works on a local shared pointer, so a window
 * that loses its place in the controller during the call still lives to the end of it.
 */
#include "game/daydoing/day_doing_ctrl.h"
#include "game/daydoing/day_doing_find_view.h"
#include "game/daydoing/day_doing_panel.h"
#include "game/daydoing/day_doing_success_view.h"

namespace game {

void DayDoingCtrl::openMainPanel(bool open, std::optional<int64_t> richangId, bool showGuide) {
    if (!open) {
        // The window leaves the member before close() runs, and the local keeps it alive until
        // close() returns.
        if (const std::shared_ptr<DayDoingPanel> keep = std::move(dayDoingPanel); keep)
            keep->close();
        return;
    }
    isClickActivityItemState = true;
    getMainPanel();
    const std::shared_ptr<DayDoingPanel> keep = dayDoingPanel;
    // setData forwards to the page, which exists only once the frame has been built, so open()
    // comes first.
    keep->open();
    keep->setData(richangId, showGuide);
    sender14103(false);
    sender14107();
}

DayDoingPanel& DayDoingCtrl::getMainPanel() {
    if (!dayDoingPanel) dayDoingPanel = DayDoingPanel::New(*this);
    return *dayDoingPanel;
}

void DayDoingCtrl::openSuccessView(bool open, const engine::Value& answer) {
    if (!open) {
        if (const std::shared_ptr<DayDoingSuccessView> keep = std::move(successView); keep)
            keep->close();
        return;
    }
    if (!successView) successView = DayDoingSuccessView::New(*this);
    const std::shared_ptr<DayDoingSuccessView> keep = successView;
    keep->open();
    if (!answer.isNil()) keep->setData(answer);
}

void DayDoingCtrl::openfindView() {
    if (!findView) findView = MineGuildRank::create<DayDoingFindView>(*this);
    const std::shared_ptr<DayDoingFindView> keep = findView;
    keep->open();
}

void DayDoingCtrl::closefindView() {
    if (const std::shared_ptr<DayDoingFindView> keep = std::move(findView); keep) keep->close();
}

}  // namespace game
