/*
 * Shows the hunting bands the role has reached, plus the next one, as cards on swipeable pages,
 * and sends the role to the map of a touched card. setDataVo picks the bands and the page count,
 * then schedules createPage for each page and a scroll to the page of the last reached band. Arrow
 * touches go through turnTo and swipes through onTurning; both keep cur_page, the arrows and the
 * page visibility in step. cur_page counts from 1, while the page widget and createPage count from
 * 0.
 */
#include "game/automate/view/automate_page_view.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_alert.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/view/automate_page_item.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

AutomatePageView::AutomatePageView(const engine::NodePtr& parent, const engine::Size& sz)
    : RoleBaseTab(parent, false, sz, 1, cols), size(sz) {}

std::shared_ptr<AutomatePageView> AutomatePageView::New(const engine::NodePtr& parent,
                                                        const engine::Size& size) {
    // build binds handlers that hold the view weakly, which needs a shared_ptr already owning it,
    // so it cannot run inside the constructor.
    auto view = std::make_shared<AutomatePageView>(parent, size);
    view->build();
    return view;
}

void AutomatePageView::build() {
    if (__page_bg) __page_bg->setVisible(false);
    createPageView();
    const engine::Size inner{size.width, size.height - 30};
    page_panel->setContentSize(inner);
    page_view->setContentSize(inner);
    page_panel->setPosition({0, page_panel->getPosition().y});
    left_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) turnTo(cur_page - 1);
        }));
    right_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) turnTo(cur_page + 1);
        }));
    page_view->addEventListener(common::bindAlive(
        this, [this](engine::PageView*, engine::PageView::EventType) { onTurning(); }));
}

AutomatePageView::~AutomatePageView() = default;

void AutomatePageView::turnTo(int page) {
    // Pages outside 1 to pages_num are ignored, which also covers an empty list, where pages_num
    // is 0.
    if (page < 1 || page > pages_num) return;
    // Set before the scroll, so that when the widget reports this same page, onTurning sees no
    // change and only refreshes the visibility.
    cur_page = page;
    checkBtnStatus();
    page_view->scrollToPage(cur_page - 1);
    checkPageVisible();
}

void AutomatePageView::checkBtnStatus() {
    left_btn->setEnabled(cur_page > 1);
    left_btn->setBright(cur_page > 1);
    right_btn->setEnabled(cur_page < pages_num);
    right_btn->setBright(cur_page < pages_num);
}

void AutomatePageView::onTurning() {
    const int page = page_view->getCurrentPageIndex() + 1;
    if (page != cur_page) {
        cur_page = page;
        checkBtnStatus();
        const int held = static_cast<int>(page_view->getPages().size());
        // Builds the next page when the last held one is reached: with 3 pages and 2 held, turning
        // to page 2 calls createPage(2), and index 2 is the third page.
        if (pages_num > held && cur_page == held) createPage(cur_page);
    }
    checkPageVisible();
}

void AutomatePageView::setDataVo() {
    const int64_t lev = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    pack_array.clear();
    int reached = 0;
    const Value bands = base::Config::get("GuajiInfo");
    for (int64_t i = 1; bands.isTable() && i <= bands.size(); ++i) {
        const Value row = bands[i];
        // Bands are taken in table order up to the first one not reached, which is listed too and
        // ends the loop. With lev_l of 1, 10, 20 and 30 and a role of level 12, three bands are
        // listed and reached is 2.
        if (row["lev_r"].toInt(0) < lev || row["lev_l"].toInt(0) <= lev) {
            pack_array.push_back(row);
            ++reached;
        } else {
            pack_array.push_back(row);
            break;
        }
    }
    max_num = static_cast<int>(pack_array.size());
    // Rounds up: 5 bands give (5 - 1) / 4 + 1 = 2 pages.
    pages_num = max_num == 0 ? 0 : (max_num - 1) / one_page_num + 1;
    // Opens on the last reached band, not on the locked one after it: with 4 reached of 5 listed,
    // this is page 1 of 2.
    cur_page = std::max(reached == 0 ? 1 : (reached - 1) / one_page_num + 1, 1);
    for (int i = 1; i <= pages_num; ++i)
        common::delayRun(root_wnd, (i - 1) * kPageStep,
                         common::bindAlive(this, [this, i] { createPage(i - 1); }));
    // The scroll needs its target page to exist; with ten pages the last build step is due at
    // 0.09, ahead of this one at 0.1.
    common::delayRun(root_wnd, kScrollDelay, common::bindAlive(this, [this] {
                         checkBtnStatus();
                         page_view->scrollToPage(cur_page - 1);
                     }));
}

engine::Vec2 AutomatePageView::getPosByIndex(int slot) const {
    const double width = page_view->getContentSize().width;
    // For a width of 1030 the gap is ceil((1030 - 976) / 5) = 11, so slot 1 stands at x 5.5 and
    // slot 4 at 770.5.
    const double gap = std::ceil((width - cell_width * cols) / (cols + 1));
    return {gap / 2 + static_cast<double>((slot - 1) % cols) * (cell_width + gap), 10};
}

void AutomatePageView::createPage(int index) {
    // Pages can only be appended, so a call for index 2 first adds whichever of the pages before
    // it are still absent, as empty layouts.
    while (static_cast<int>(page_view->getPages().size()) < index + 1) {
        auto page = engine::Layout::create();
        page->setContentSize(page_view->getContentSize());
        page->setName("page_" + std::to_string(page_view->getPages().size() + 1));
        page_view->addPage(page);
    }
    const auto& page = page_view->getPages()[static_cast<size_t>(index)];
    page->setVisible(false);
    for (int slot = 1; slot <= one_page_num; ++slot) {
        const int pos = index * one_page_num + slot;
        if (pos > max_num) break;
        if (static_cast<int>(cells_list.size()) < pos) cells_list.resize(static_cast<size_t>(pos));
        auto& cell = cells_list[static_cast<size_t>(pos - 1)];
        // A card is made once per position and given new data on later calls, so refilling the
        // list does not stack a second card on the first.
        if (!cell) {
            cell = AutomatePageItem::create();
            cell->setName("card_" + std::to_string(pos));
            page->addChild(cell);
        }
        cell->setVisible(true);
        cell->setPosition(getPosByIndex(slot));
        cell->setDataVo(pack_array[static_cast<size_t>(pos - 1)]);
        cell->addCallBack(common::bindAlive(
            this, [](AutomatePageView&, const Value& row) { clickCallBack(row); }));
    }
}

void AutomatePageView::checkPageVisible() {
    const auto& pages = page_view->getPages();
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(static_cast<int>(i) == cur_page - 1);
    // Comes after the pages' visibility is set, since a card's model depends on it. Entries can be
    // null where a position was reserved by the resize in createPage but not filled yet.
    for (auto& cell : cells_list)
        if (cell) cell->autoUpdateModel();
}

void AutomatePageView::clickCallBack(const Value& row) {
    if (ConVoyCtrl::getInstance().isConvoyState()) {
        common::message("当前护送任务中");
        return;
    }
    // Captures the row by value because the alert may run this after clickCallBack has returned.
    // The team check sits inside, so it sees the team as it is at that moment, not as it was at
    // the touch.
    const auto go = [row] {
        const TeamCtrl& team = TeamCtrl::getInstance();
        if (team.isMyselfOnTeam() && !team.isLeader() &&
            SceneModel::getInstance().isOnTeamFollow()) {
            common::message("你不是队长，不可脱离队伍进行挂机");
            return;
        }
        AutomateCtrl& ctrl = AutomateCtrl::getInstance();
        ctrl.getData().setGuaJi(true);
        base::FeatureLinks::call("SceneController.gotoScene", {row["map_bid"]});
        ctrl.closeAutomatePanel();
    };
    const int64_t lev = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    if (lev < row["lev_l"].toInt(0)) {
        common::CommonAlert::showLeftApply(
            "此场景高于你的等级，怪物凶悍十分危险，是否要进入？", "取消",
            [go](common::CommonAlert&) { go(); }, "确定");
        return;
    }
    go();
}

}  // namespace game
