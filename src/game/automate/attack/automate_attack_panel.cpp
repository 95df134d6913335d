/*
 * Frames the skill-plan editor with a column of three plan tabs and keeps those tabs in step with
 * the controller's data. A tab's name is its plan id, which is how the code gets from plan to tab
 * and back. Choosing a tab runs changeTabBarIndex, which records the plan and has the body view
 * load it. Three global events refresh the labels and the in-use badge, and two of them also pass
 * the plan id on to the view. The bar, the view and the bindings are made in loadCallBack and
 * dropped in closeCallBack, so the other methods check for null first.
 */
#include "game/automate/attack/automate_attack_panel.h"

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/automate/attack/automate_attack_view.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/automate_events.h"

namespace game {

using AutomateEvent::AttackConst::Project1;
using AutomateEvent::AttackConst::Project3;
using engine::Value;

namespace {

constexpr const char* kTabNames[] = {"方案一", "方案二", "方案三"};
constexpr double kTabWidth = 48;
constexpr double kTabHeight = 130;
constexpr double kTabSpace = 5;
constexpr double kTitleSize = 20;
// One character a line at the title size.
constexpr double kLabelWidth = 25;
// The frame stands left of the centre so that the tab column fits at its right edge.
constexpr double kFrameOffsetX = -25;

}  // namespace

std::shared_ptr<AutomateAttackPanel> AutomateAttackPanel::New(AutomateCtrl& ctrl) {
    return std::make_shared<AutomateAttackPanel>(ctrl);
}

AutomateAttackPanel::AutomateAttackPanel(AutomateCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("automate_zdcz");
    control_mode = false;
}

AutomateAttackPanel::~AutomateAttackPanel() {
    unbind();
}

// Clearing the list makes a second call harmless, which matters because loadCallBack,
// closeCallBack and the destructor each call this.
void AutomateAttackPanel::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : bindings)
        bus.UnBind(h);
    bindings.clear();
}

void AutomateAttackPanel::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    std::vector<common::TabEntry> entries;
    // Unchecked: the bar hides the badge for an empty name.
    const std::string badge = common::PathTool::imagePath("automate", "automate_dq");
    // The id goes into the entry as the tab's name; getBtnByName(Value(id)) finds the tab through
    // it later.
    for (int64_t id = Project1; id <= Project3; ++id) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        // No label in the entry: the bar would put it back on every deselection, over a
        // plan's own name.
        e.name = Value(id);
        entries.push_back(std::move(e));
    }
    auto holder = engine::Layout::create();
    // Three tabs and the two gaps between them: 3 * 130 + 2 * 5 = 400 high.
    holder->setContentSize({kTabWidth, 3 * kTabHeight + 2 * kTabSpace});
    holder->setAnchorPoint({0, 1});
    holder->setPosition(size.width + 5, size.height - 20);
    holder->setName("tabs");
    // The negative order draws the tab column behind the container's other children.
    container->addChild(holder, -1);
    tabBar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->setTitleSize(kTitleSize);
    tabBar->setTabArray(std::move(entries));
    tabBar->setTextWidth(kLabelWidth);
    // Default labels, shown until updateTabBarTag puts the stored plan names over them.
    for (int i = 1; i <= 3; ++i)
        if (const auto tab = tabBar->getBtnByIndex(i)) tab->setString(kTabNames[i - 1]);
    // Connected only after the tabs are in place, so a selection the bar makes while it is being
    // filled does not set select_name or load a plan.
    tabBar->setChangeItemByIndex(common::bindAlive(this, &AutomateAttackPanel::changeTabBarIndex));
    mainView = AutomateAttackView::New(ctrl, container);
    // Drops handlers left from an earlier load; otherwise each event would be handled twice.
    unbind();
    auto& bus = services::GlobalEvent::getInstance();
    bindings.push_back(bus.Bind(AutomateEvent::GET_AUTOATTACK_INFO,
                                common::bindAlive(this, &AutomateAttackPanel::updateTabBarTag)));
    bindings.push_back(bus.Bind(AutomateEvent::EDIT_AUTOATTACK_NAME,
                                common::bindAlive(this, [this](const services::EventArgs& a) {
                                    updateTabBarTag();
                                    // An id that is not a number becomes -1, which matches none of
                                    // the plans 1 to 3, so the view ignores it.
                                    if (mainView && !a.empty())
                                        mainView->updateProjectNameById(a[0].toInt(-1));
                                })));
    bindings.push_back(bus.Bind(AutomateEvent::USE_AUTOATTACK_SKILLS,
                                common::bindAlive(this, [this](const services::EventArgs& a) {
                                    updateTabBarTag();
                                    if (mainView && !a.empty())
                                        mainView->updateUseProjectId(a[0].toInt(-1));
                                })));
}

void AutomateAttackPanel::viewAutoSize() {
    if (const auto body = getRootPanel()) {
        // The shift is relative to the present position, so a second call on the same body would
        // move it another 25 to the left.
        const engine::Vec2 p = body->getPosition();
        body->setPosition(p.x + kFrameOffsetX, p.y);
    }
}

void AutomateAttackPanel::openCallBack() {
    updateTabBarTag();
}

void AutomateAttackPanel::closeCallBack() {
    // Handlers go first, so no event can reach the view or the bar while they are being taken
    // down.
    unbind();
    if (mainView) mainView->DeleteMe();
    mainView.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    select_name.reset();
}

// Copies plan names onto the tabs and puts the badge on the plan in use. It does nothing without a
// bar and tolerates missing data: a list that is not a table is skipped, and a plan whose id has
// no tab is passed over.
void AutomateAttackPanel::updateTabBarTag() {
    if (!tabBar) return;
    const Value info = ctrl.getData().getAutomateAttackInfo();
    const Value plans = info["list"];
    for (int64_t i = 1; plans.isTable() && i <= plans.size(); ++i) {
        const Value plan = plans[i];
        const int64_t id = plan["id"].toInt(-1);
        const auto tab = tabBar->getBtnByName(Value(id));
        if (!tab) continue;
        const std::string name = plan["name"].isNil() ? std::string() : plan["name"].toText();
        tab->setString(name);
    }
    // Without a use_id the badges stay as they are; the names above have already been refreshed.
    if (info["use_id"].isNil()) return;
    const int64_t useId = info["use_id"].toInt(-1);
    // Unchecked: the bar hides the badge for an empty name.
    const std::string badge = common::PathTool::imagePath("automate", "automate_dq");
    // Each tab is set on every pass, so the badge leaves the former plan as it reaches the new
    // one. With use_id 2, tabs 1 and 3 are switched off and tab 2 on.
    for (int64_t id = Project1; id <= Project3; ++id)
        tabBar->showActivityIconByName(Value(id), badge, id == useId);
}

std::string AutomateAttackPanel::tabLabel(int64_t planId) const {
    const auto tab = tabBar ? tabBar->getBtnByName(Value(planId)) : nullptr;
    return tab && tab->getLabel() ? tab->getLabel()->getString() : std::string();
}

bool AutomateAttackPanel::tabInUse(int64_t planId) const {
    const auto tab = tabBar ? tabBar->getBtnByName(Value(planId)) : nullptr;
    return tab && tab->getActivityIcon() && tab->getActivityIcon()->isVisible();
}

void AutomateAttackPanel::changeTabBarIndex(int index) {
    const auto tab = tabBar ? tabBar->getBtnByIndex(index) : nullptr;
    if (!tab) return;
    // A name that is not a number falls back to the first plan.
    select_name = tab->getName().toInt(Project1);
    if (mainView) mainView->updateAttackByProject(*select_name);
}

void AutomateAttackPanel::openTabByName(int64_t planId) {
    // Opening comes first because the tab bar is built during loading; if there is still no bar
    // afterwards, nothing is selected.
    if (!isOpen()) open();
    if (!tabBar) return;
    const auto& tabs = tabBar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->getName().toInt(-1) != planId) continue;
        // The bar counts from 1, so plan 3, found at i = 2, is selected as index 3.
        const int index = static_cast<int>(i) + 1;
        // The bar reports a change only; the selected tab still loads its plan afresh.
        if (tabBar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tabBar->setSelectByIndex(index);
        return;
    }
    changeTabBarIndex(1);
}

}  // namespace game
