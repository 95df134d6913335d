#include "game/automate/attack/automate_attack_panel.h"

#include "common/custom_button.h"
#include "common/path_tool.h"
#include "engine/core/value.h"
#include "game/automate/attack/automate_attack_view.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/automate_events.h"

namespace game {

using engine::Value;
using namespace AutomateEvent::AttackConst;

namespace {

constexpr const char* kTabNames[] = {"方案一", "方案二", "方案三"};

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

void AutomateAttackPanel::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : bindings)
        bus.UnBind(h);
    bindings.clear();
}

void AutomateAttackPanel::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    tabs.clear();
    inUse.assign(3, false);
    const std::weak_ptr<const void> alive = life();
    for (int64_t id = Project1; id <= Project3; ++id) {
        auto tab = common::CustomButton::New(container, common::PathTool::getBtnRes("select_tab1"));
        tab->setSize(40, 120);
        tab->setPosition(size.width + 5, size.height - 130 * static_cast<double>(id));
        tab->setBtnLabel(kTabNames[id - 1]);
        tab->getRoot()->setName("tab_" + std::to_string(id));
        tab->addTouchEventListener(
            [this, alive, id](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED && !alive.expired()) selectTab(id);
            });
        tabs.push_back(tab);
    }
    mainView = AutomateAttackView::New(ctrl, container);
    unbind();
    auto& bus = services::GlobalEvent::getInstance();
    bindings.push_back(
        bus.Bind(AutomateEvent::GET_AUTOATTACK_INFO, [this, alive](const services::EventArgs&) {
            if (!alive.expired()) updateTabBarTag();
        }));
    bindings.push_back(
        bus.Bind(AutomateEvent::EDIT_AUTOATTACK_NAME, [this, alive](const services::EventArgs& a) {
            if (alive.expired()) return;
            updateTabBarTag();
            if (mainView && !a.empty()) mainView->updateProjectNameById(a[0].toInt(-1));
        }));
    bindings.push_back(
        bus.Bind(AutomateEvent::USE_AUTOATTACK_SKILLS, [this, alive](const services::EventArgs& a) {
            if (alive.expired()) return;
            updateTabBarTag();
            if (mainView && !a.empty()) mainView->updateUseProjectId(a[0].toInt(-1));
        }));
}

void AutomateAttackPanel::openCallBack() {
    updateTabBarTag();
}

void AutomateAttackPanel::closeCallBack() {
    unbind();
    if (mainView) mainView->DeleteMe();
    mainView.reset();
    tabs.clear();
    select_name.reset();
}

void AutomateAttackPanel::updateTabBarTag() {
    const Value info = ctrl.getData().getAutomateAttackInfo();
    for (int64_t id = Project1; id <= Project3 && static_cast<size_t>(id) <= tabs.size(); ++id) {
        const Value plan = ctrl.getData().getAttackProjectById(id);
        if (plan.isTable()) tabs[static_cast<size_t>(id - 1)]->setBtnLabel(plan["name"].toText(""));
        inUse[static_cast<size_t>(id - 1)] = info["use_id"].isInt() && info["use_id"].toInt() == id;
        tabs[static_cast<size_t>(id - 1)]->showRedPoint(false);
    }
}

std::string AutomateAttackPanel::tabLabel(int64_t planId) const {
    if (planId < Project1 || static_cast<size_t>(planId) > tabs.size()) return {};
    const auto* label = tabs[static_cast<size_t>(planId - 1)]->getLabel();
    return label ? label->getString() : std::string();
}

bool AutomateAttackPanel::tabInUse(int64_t planId) const {
    return planId >= Project1 && static_cast<size_t>(planId) <= inUse.size() &&
           inUse[static_cast<size_t>(planId - 1)];
}

void AutomateAttackPanel::selectTab(int64_t planId) {
    select_name = planId;
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->setBtnStateImg(
            common::PathTool::getBtnRes(static_cast<int64_t>(i) + 1 == planId ? "btn3_selectlight"
                                                                              : "select_tab1"),
            "");
    if (mainView) mainView->updateAttackByProject(planId);
}

void AutomateAttackPanel::openTabByName(int64_t planId) {
    if (!isOpen()) open();
    selectTab(planId >= Project1 && planId <= Project3 ? planId : Project1);
}

}  // namespace game
