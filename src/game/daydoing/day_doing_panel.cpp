/*
 * Draws the window's frame and background, and places one DayDoingView in the middle as its page.
 * The page lives from loadCallBack to closeCallBack, and setData passes the chosen activity and
 * the guide flag on to it.
 */
#include "game/daydoing/day_doing_panel.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/daydoing/day_doing_view.h"

namespace game {

namespace {

constexpr double kBgWidth = 1050;
constexpr double kBgHeight = 578;

}  // namespace

std::shared_ptr<DayDoingPanel> DayDoingPanel::New(DayDoingCtrl& ctrl) {
    return std::make_shared<DayDoingPanel>(ctrl);
}

DayDoingPanel::DayDoingPanel(DayDoingCtrl&) {
    title_assets = common::PathTool::getTxtRes("daydoing");
    bgReSize = engine::Size{kWidth, kHeight};
}

DayDoingPanel::~DayDoingPanel() {
    if (page) page->DeleteMe();
}

void DayDoingPanel::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    common::createSizedImage(container, common::PathTool::getBgRes("bg_1"), {kBgWidth, kBgHeight},
                             size.width / 2, size.height / 2);
    // The frame can be built more than once, so the page of the build before is deleted first.
    if (page) page->DeleteMe();
    page = DayDoingView::New(container, false);
    // Half of the spare room goes on each side, which centres the page.
    page->root_wnd->setPosition(
        {(size.width - DayDoingView::kWidth) / 2, (size.height - DayDoingView::kHeight) / 2});
}

void DayDoingPanel::setData(std::optional<int64_t> richangId, bool showGuide) {
    if (page) page->setCellData(richangId, showGuide);
}

void DayDoingPanel::closeCallBack() {
    if (page) page->DeleteMe();
    // Clearing the pointer keeps the destructor from deleting the page a second time.
    page.reset();
}

}  // namespace game
