/*
 * Keeps a pool of row widgets in step with the member list held by the team controller. An
 * UPDATE_TEAM event leads to refresh, which reads the whole list anew, adds rows when short, hides
 * the surplus and stacks the rest from the top. The controller's static row functions are defined
 * here too, next to the row type they need.
 */
#include "game/team/sidebar_team_ui.h"

#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/team/team_ctrl.h"
#include "game/team/team_side_bar_item.h"

namespace game {

using engine::Value;

std::shared_ptr<SidebarTeamUI> SidebarTeamUI::create() {
    auto ui = std::make_shared<SidebarTeamUI>();
    ui->setName("sidebar_team");
    ui->setContentSize(engine::Size{TeamSideBarItem::kWidth, 0});
    // Held weakly, so the binding does not keep the list alive.
    const std::weak_ptr<SidebarTeamUI> weak = ui;
    ui->team_evt = services::GlobalEvent::getInstance().Bind(SideBarEvents::UPDATE_TEAM,
                                                             [weak](const services::EventArgs&) {
                                                                 if (const auto self = weak.lock())
                                                                     self->refresh();
                                                             });
    // Shows the team already known, without waiting for the next event.
    ui->refresh();
    return ui;
}

SidebarTeamUI::SidebarTeamUI() = default;

SidebarTeamUI::~SidebarTeamUI() = default;

void SidebarTeamUI::onExit() {
    DeleteMe();
    Widget::onExit();
}

void SidebarTeamUI::checkTeamInfo() {
    TeamCtrl::getInstance().send_13200();
}

// Zeroing the handle makes a second call harmless, as when the owner calls this and onExit
// follows.
void SidebarTeamUI::DeleteMe() {
    if (team_evt) services::GlobalEvent::getInstance().UnBind(team_evt);
    team_evt = 0;
}

void SidebarTeamUI::refresh() {
    const Value members = TeamCtrl::getInstance().getAllMemberData();
    const int64_t n = members.isTable() ? members.size() : 0;
    // Rows are never removed: going from 5 members to 3 hides two, and a later fifth member reuses
    // them.
    while (static_cast<int64_t>(rows_.size()) < n) {
        auto row = TeamSideBarItem::create();
        row->setAnchorPoint({0, 1});
        addChild(row);
        rows_.push_back(row);
    }
    // Each row takes its height plus the gap of 4. Rows hang from their top left corner, so with
    // three members the tops lie at 3, 2 and 1 times that step.
    const double height = n * (TeamSideBarItem::kHeight + kRowGap);
    setContentSize(engine::Size{TeamSideBarItem::kWidth, height});
    double top = height;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const bool shown = static_cast<int64_t>(i) < n;
        rows_[i]->setVisible(shown);
        if (!shown) continue;
        // Member tables count from 1, the rows from 0.
        rows_[i]->setData(members[static_cast<int64_t>(i) + 1]);
        rows_[i]->setPosition(0, top);
        top -= TeamSideBarItem::kHeight + kRowGap;
    }
}

std::shared_ptr<engine::Node> TeamCtrl::newSideBarRow() {
    // Callers hold rows as nodes.
    return TeamSideBarItem::create();
}

void TeamCtrl::setSideBarRow(const std::shared_ptr<engine::Node>& row,
                             const engine::Value& member) {
    const auto item = std::dynamic_pointer_cast<TeamSideBarItem>(row);
    if (!item) {
        engine::logError("TeamSideBarItem.setData: no row");
        return;
    }
    item->setData(member);
}

void TeamCtrl::clickSideBarRow(const std::shared_ptr<engine::Node>& row) {
    const auto item = std::dynamic_pointer_cast<TeamSideBarItem>(row);
    if (item && item->clickEventFn) {
        const auto fn = item->clickEventFn;  // copied: it may drop the row
        fn(item->data);
    }
}

}  // namespace game
