/*
 * Runs the arena window from opening to closing. Loading builds the hidden tab bar and starts the
 * timer; selecting the tab leads to changeTab, which creates the page, sends its requests and
 * makes it current. Each tick then goes to the current page. Tab indices and the keys of views
 * both count from 1, and closing stops the timer before it destroys the pages.
 */
#include "game/arena/new/arena_main_ui.h"

#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "game/arena/new/arena_model.h"
#include "game/arena/new/arena_view.h"
#include "services/global_time_ticket.h"

namespace game {

namespace {

constexpr int kArenaTab = 1;

}  // namespace

ArenaMainUi::ArenaMainUi(std::optional<int64_t> openType) {
    title_assets = common::PathTool::getTxtRes("jingjichang");
    close_mode = base::CloseMode::CLOSE_DESTROY;
    ArenaModel::getInstance().setOpenType(openType);
}

ArenaMainUi::~ArenaMainUi() {
    services::GlobalTimeTicket::getInstance().remove(kTicket);
}

void ArenaMainUi::openView(std::optional<int64_t> openType) {
    ArenaModel& model = ArenaModel::getInstance();
    // The type is read back from the model because setOpenType turns a missing value into
    // ARENAVIEW.
    model.setOpenType(openType);
    type = model.getOpenType();
    openTabByName(type);
}

void ArenaMainUi::openTabByName(int64_t name) {
    if (!isOpen()) open();
    // The bar is created in loadCallBack, so there is nothing to select until that has run.
    if (!tabBar) return;
    const auto& list = tabBar->getBtnTabel();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getName().toInt(0) != name) continue;
        // The list counts from 0 and the bar from 1: entry 0 is tab 1. A tab that is already
        // selected is left alone.
        if (tabBar->getSelectIndex() != static_cast<int>(i) + 1)
            tabBar->setSelectByIndex(static_cast<int>(i) + 1);
        return;
    }
}

void ArenaMainUi::loadCallBack() {
    views.clear();
    arenaView.reset();
    common::TabEntry entry;
    entry.label = "竞技场";
    entry.name = engine::Value(ArenaModel::TYPE::ARENAVIEW);
    entry.select_path = common::PathTool::getBtnRes("btn3_selectlight");
    entry.unselect_path = common::PathTool::getBtnRes("select_tab1");
    entry.icon_path = common::PathTool::imagePath("common", "tishi", false);
    // The window holds the bar, so a strong pointer in the bar's callback would keep both alive
    // for good.
    const std::weak_ptr<ArenaMainUi> weak = weak_from_this();
    tabBar =
        common::TabSelectBar::New(getRootPanel(), common::TabSelectBarDirection::vertical,
                                  common::TabSelectBar::kDefaultSpace, {entry}, [weak](int index) {
                                      if (const auto self = weak.lock()) self->changeTab(index);
                                  });
    tabBar->getRoot()->setName("arena_tabs");
    tabBar->setVisible(false);
    completed = true;
    // The ticket name is shared, so a timer from an earlier load is dropped before the new one is
    // added.
    services::GlobalTimeTicket::getInstance().remove(kTicket);
    services::GlobalTimeTicket::getInstance().add(
        [weak] {
            if (const auto self = weak.lock()) self->tick();
        },
        1, 0, kTicket);
}

void ArenaMainUi::changeTab(int index) {
    if (index == kArenaTab) {
        // Looking up the index makes an empty entry, filled once. The page binds its events while
        // it is built, so it is already listening when the two requests go out.
        auto& page = views[index];
        if (!page) {
            page = ArenaView::New(getPanelContainer());
            ArenaModel& model = ArenaModel::getInstance();
            model.request17901();
            model.request17902();
        }
    }
    // Emptied first, so an index without a page leaves no current page for tick().
    arenaView.reset();
    for (const auto& [i, page] : views) {
        const bool shown = i == index;
        if (page && page->getRoot()) page->getRoot()->setVisible(shown);
        if (shown) arenaView = page;
    }
}

void ArenaMainUi::tick() {
    if (completed && arenaView) arenaView->updateTicket();
}

void ArenaMainUi::closeCallBack() {
    services::GlobalTimeTicket::getInstance().remove(kTicket);
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    // Pages are destroyed explicitly, since dropping the pointers alone would not remove their
    // bindings from the model.
    for (const auto& [i, page] : views)
        if (page) page->destroy();
    views.clear();
    arenaView.reset();
    completed = false;
}

}  // namespace game
