/*
 * Drives the tabbed window: openTabByName stores the stage and the guard, opens the window if
 * needed and picks a tab, and changeTabBarIndex then shows that tab's page. A page is made at its
 * first showing and kept in panel_lists by tab name until the close, so a later switch reuses it
 * and only sends or selects anew. The stage in type lasts until the close, while subName is
 * dropped once a page is shown.
 */
#include "game/deviltrain/view/devil_train_panel.h"

#include "game/deviltrain/view/devil_train_tabs.h"

#include <utility>
#include <vector>

#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"
#include "game/deviltrain/view/message/deviltrain_msg_view.h"
#include "game/deviltrain/view/qualification/deviltrain_qualification_view.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTabWidth = 62;
constexpr double kTabHeight = 126;
constexpr double kTabSpace = 4;
constexpr double kTabText = 25;

// The order counts: changeTabBarIndex reads the entry at position - 1, and position 1 is the
// fallback of openTabByName. The range check there must grow with this list.
constexpr DevilTrainTab kTabs[] = {{"信息", DevilTrainConst::TabBarName::Message, "tmsl"},
                                   {"资格", DevilTrainConst::TabBarName::Qualification, "zgsw"},
                                   {"排行", DevilTrainConst::TabBarName::Rank, ""}};

bool leadsTeam() {
    return TeamCtrl::getInstance().isLeader();
}

}  // namespace

std::shared_ptr<DevilTrainPanel> DevilTrainPanel::New(DevilTrainCtrl& ctrl) {
    return std::make_shared<DevilTrainPanel>(ctrl);
}

DevilTrainPanel::DevilTrainPanel(DevilTrainCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("tmsl");
    bgReSize = engine::Size{kWidth, kHeight};
    panel_tag = "deviltrain";
}

DevilTrainPanel::~DevilTrainPanel() {
    for (auto& [name, p] : panel_lists)
        p->DeleteMe();
}

void DevilTrainPanel::loadCallBack() {
    panelContainer = getPanelContainer();
    tabBar = buildDevilTrainTabs(getRootPanel(), kTabs, {kTabWidth, kTabHeight}, kTabSpace,
                                 {kWidth - 4, kHeight - 80});
    tabBar->setTextWidth(kTabText);
    // Tab 1 is marked without a page; the callback comes after.
    tabBar->setChangeItemByIndex(common::bindAlive(this, [](DevilTrainPanel& self, int i) {
        common::runMethod({self.life(), {}}, "DevilTrainPanel.changeTabBarIndex",
                          [&self, i] { self.changeTabBarIndex(i); });
    }));
}

void DevilTrainPanel::openTabByName(int64_t stage, const std::string& tabName,
                                    std::optional<int64_t> guardBid) {
    type = stage;
    subName = guardBid;
    if (!isOpen()) open();
    if (!tabBar) return;
    int found = devilTrainTabPosition(*tabBar, tabName);
    // No such tab: the "信息" page; the bar shows the tab of the page.
    if (found == 0) found = 1;
    // The bar marks tab 1 without calling back, so in a fresh window its page has to be made by a
    // direct call; in an open one the same call refreshes the current page.
    if (tabBar->getSelectIndex() == found)
        changeTabBarIndex(found);
    else
        tabBar->setSelectByIndex(found);
}

void DevilTrainPanel::changeTabBarIndex(int position) {
    if (position < 1 || position > 3) return;
    const DevilTrainTab& tab = kTabs[position - 1];
    if (pre_panel) pre_panel->setVisible(false);
    const std::string name = tab.name;
    if (name == DevilTrainConst::TabBarName::Rank) {
        // This tab has no page. The return keeps the lines below from showing one in a window that
        // was just closed.
        close();
        ctrl.gotoRankingList();
        return;
    }
    std::shared_ptr<DevilTrainPage> shown;
    if (const auto it = panel_lists.find(name); it != panel_lists.end()) shown = it->second;
    if (name == DevilTrainConst::TabBarName::Message) {
        if (!shown) {
            msgView = DeviltrainMsgView::New(panelContainer);
            shown = msgView;
            panel_lists[name] = shown;
        }
        updateTitle(common::PathTool::getTxtRes(tab.title));
        if (type.value_or(1) == 2)
            ctrl.sender21903();
        else
            ctrl.sender21900();
        // An empty receiveSend also differs from 2, so a leader announces the tab unless the value
        // is exactly 2.
        if (leadsTeam() && ctrl.receiveSend != 2) ctrl.sender21908(1);
    } else {
        std::shared_ptr<DeviltrainQualificationView> q =
            std::dynamic_pointer_cast<DeviltrainQualificationView>(shown);
        if (!q) {
            q = DeviltrainQualificationView::New(panelContainer);
            shown = q;
            panel_lists[name] = shown;
        }
        // A guard given by the opener wins over the data's current one. The reset at the end lets
        // a later click on this tab fall back to the current guard.
        q->treeSelectByBid(subName ? subName : ctrl.getData().getCurKillGuard());
        updateTitle(common::PathTool::getTxtRes(tab.title));
    }
    pre_panel = shown;
    if (pre_panel) pre_panel->setVisible(true);
    subName.reset();
}

Value DevilTrainPanel::getCurSubTabIndex() const {
    return type ? Value(*type) : Value();
}

DevilTrainPage* DevilTrainPanel::page(const std::string& name) const {
    const auto it = panel_lists.find(name);
    return it == panel_lists.end() ? nullptr : it->second.get();
}

void DevilTrainPanel::closeCallBack() {
    // Tested before the reset below, which would make the comparison true even for a window opened
    // with 2.
    if (leadsTeam() && ctrl.receiveSend != 2) ctrl.sender21908(0);
    ctrl.receiveSend.reset();
    closePages();
}

// Pages are deleted through the map before the references go. pre_panel and msgView point at the
// same pages, so they are dropped too, and currentPage and msgPage return null afterwards.
void DevilTrainPanel::closePages() {
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    for (auto& [name, p] : panel_lists)
        p->DeleteMe();
    panel_lists.clear();
    pre_panel.reset();
    msgView.reset();
    subName.reset();
    type.reset();
}

}  // namespace game
