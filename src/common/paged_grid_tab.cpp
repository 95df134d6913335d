/*
 * Turns the pages of a grid and builds them late. A swipe arrives in pageViewTurning and a jump by
 * number in turnTo; both set cur_page, refresh the arrows, build one more page when the last built
 * one is shown, and then update which pages are visible. cur_page counts from 1 while the page
 * view counts from 0, hence the shifts by one.
 */
#include "common/paged_grid_tab.h"

#include <algorithm>
#include <cstdlib>

#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"

namespace game {

namespace {

constexpr double kTopInset = 10;

}  // namespace

PagedGridTab::PagedGridTab(const engine::NodePtr& parent, bool clip, const engine::Size& size,
                           int rows, int cols, engine::Size cell)
    : RoleBaseTab(parent, clip, size, rows, cols), cell_(cell) {
    __page_bg->setVisible(false);
    createPageView();
}

engine::Vec2 PagedGridTab::getPosByIndex(int slot) const {
    const engine::Size size = page_view ? page_view->getContentSize() : engine::Size{};
    // The spare width is shared by the gaps between and around the columns: 400 wide with 3 cells
    // of 100 leaves g = 25, and slot 5 (column 1, row 1) starts at x = 150.
    const double g = (size.width - base_cols * cell_.width) / (base_cols + 1);
    const double h = (size.height - base_rows * cell_.height) / (base_rows + 1);
    const int column = (slot - 1) % base_cols;
    const int row = (slot + base_cols - 1) / base_cols - 1;
    return {g + column * (g + cell_.width),
            size.height - h / 2 - kTopInset - row * (cell_.height + h)};
}

int PagedGridTab::builtPages() const {
    return engine::isLive(page_view) ? static_cast<int>(page_view->getPages().size()) : 0;
}

void PagedGridTab::checkPageVisible() {
    if (!engine::isLive(page_view)) return;
    const auto& pages = page_view->getPages();
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(std::abs(static_cast<int>(i) + 1 - cur_page) <= 1);
}

void PagedGridTab::buildNextIfNeeded() {
    // Counted from 0, cur_page names the page after the shown one: with page 2 shown and two
    // built, createPage(2) builds the third.
    if (cur_page < pages_num && cur_page == builtPages()) createPage(cur_page);
}

void PagedGridTab::pageViewTurning() {
    if (!engine::isLive(page_view)) return;
    const int page = page_view->getCurrentPageIndex() + 1;
    if (page != cur_page) {
        cur_page = page;
        checkBtnStatus();
        buildNextIfNeeded();
    }
    // Done even when the page number is unchanged.
    checkPageVisible();
}

void PagedGridTab::turnTo(int page) {
    if (!engine::isLive(page_view)) return;
    // std::clamp needs pages_num to be at least 1.
    cur_page = std::clamp(page, 1, pages_num);
    checkBtnStatus();
    // A page that is not built yet cannot be scrolled to; the next is built first.
    buildNextIfNeeded();
    if (cur_page - 1 < builtPages()) page_view->scrollToPage(cur_page - 1);
    checkPageVisible();
}

void PagedGridTab::checkBtnStatus() {
    if (!left_btn || !right_btn) return;
    left_btn->setEnabled(cur_page > 1);
    right_btn->setEnabled(cur_page < pages_num);
}

}  // namespace game
