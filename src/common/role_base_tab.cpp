/*
 * Builds the node tree of a paged tab under one root and keeps it until DeleteMe. The constructor
 * makes the frame and the arrows, but the page view comes only with createPageView. That call must
 * precede bindTabPaging, which uses page_view unchecked, while checkBtnStatus and
 * removePageByIndex simply return without one.
 */
#include "common/role_base_tab.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {

// Measured from either edge: in a tab 600 wide the arrows stand at x 12 and 588.
constexpr double kArrowInset = 12;

}  // namespace

RoleBaseTab::RoleBaseTab(const engine::NodePtr& parent, bool clip, const engine::Size& size,
                         int rows, int cols)
    : base_rows(rows), base_cols(cols) {
    auto layout = engine::Layout::create();
    layout->setClippingEnabled(clip);
    root_wnd = layout;
    root_wnd->setContentSize(size);
    page_panel = engine::Layout::create();
    page_panel->setContentSize(size);
    root_wnd->addChild(page_panel);
    page_container = engine::Layout::create();
    page_container->setContentSize(size);
    root_wnd->addChild(page_container);
    __page_bg = common::createSprite(common::PathTool::getBgRes("bg_19"), size.width / 2,
                                     size.height / 2, root_wnd, engine::Vec2{0.5, 0.5});
    const double y = size.height / 2;
    leftArrowBg = common::createSprite(common::PathTool::getBgRes("bg_10"), kArrowInset, y,
                                       root_wnd, engine::Vec2{0.5, 0.5}, {}, 2);
    rightArrowBg =
        common::createSprite(common::PathTool::getBgRes("bg_10"), size.width - kArrowInset, y,
                             root_wnd, engine::Vec2{0.5, 0.5}, {}, 2);
    left_btn_bg = common::createSprite(common::PathTool::getBgRes("bg_10"), kArrowInset, y,
                                       root_wnd, engine::Vec2{0.5, 0.5}, {}, 3);
    right_btn_bg =
        common::createSprite(common::PathTool::getBgRes("bg_10"), size.width - kArrowInset, y,
                             root_wnd, engine::Vec2{0.5, 0.5}, {}, 3);
    left_btn = engine::Button::create(common::PathTool::getBtnRes("jiantou"));
    left_btn->setName("left_btn");
    left_btn->setPosition({kArrowInset, y});
    // Both arrows use one picture, so the left one is turned half round.
    left_btn->setRotation(180);
    root_wnd->addChild(left_btn, 4);
    right_btn = engine::Button::create(common::PathTool::getBtnRes("jiantou"));
    right_btn->setName("right_btn");
    right_btn->setPosition({size.width - kArrowInset, y});
    root_wnd->addChild(right_btn, 4);
    // Without a live parent the tree is still built, held by root_wnd alone, and the owner has to
    // attach it.
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

RoleBaseTab::~RoleBaseTab() {
    // An override of DeleteMe can't run from here, as the derived part is already destroyed; a
    // derived class has to do its own cleanup earlier.
    RoleBaseTab::DeleteMe();
}

void RoleBaseTab::createPageView() {
    // A second call keeps the view together with its pages.
    if (page_view) return;
    page_view = engine::PageView::create();
    page_view->setName("page_view");
    page_view->setContentSize(page_panel->getContentSize());
    page_view->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    page_panel->addChild(page_view);
}

// The arrows offer only the pages that exist.
void RoleBaseTab::checkBtnStatus() {
    if (!page_view) return;
    const int page = page_view->getCurrentPageIndex();
    const int count = static_cast<int>(page_view->getPages().size());
    // Pages count from 0: of three pages, page 0 enables only the right arrow and page 2 only the
    // left (2 + 1 < 3 fails).
    left_btn->setEnabled(page > 0);
    right_btn->setEnabled(page + 1 < count);
}

void RoleBaseTab::showLRButton(bool flag) {
    for (const engine::NodePtr& n : {engine::NodePtr(left_btn), engine::NodePtr(right_btn),
                                     engine::NodePtr(left_btn_bg), engine::NodePtr(right_btn_bg)})
        if (engine::isLive(n)) n->setVisible(flag);
}

void RoleBaseTab::removePageByIndex(int index) {
    if (!page_view || index < 0 || index >= static_cast<int>(page_view->getPages().size())) return;
    // The arrows are not updated here, so a caller that changes the page count calls
    // checkBtnStatus afterwards.
    page_view->removePageAtIndex(index);
}

void RoleBaseTab::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

void RoleBaseTab::DeleteMe() {
    // root_wnd doubles as the "not yet deleted" mark: it is reset at the end, so the destructor's
    // call after an explicit one does nothing. The other members keep their references until the
    // object itself goes.
    if (root_wnd) {
        if (left_btn) left_btn->addTouchEventListener(nullptr);
        if (right_btn) right_btn->addTouchEventListener(nullptr);
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
