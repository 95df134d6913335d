/*
 * Shows the skill plan in use and folds out a list to switch or edit plans. updateProjectInfo
 * keeps the controller's record in projectInfo, and the icon, the radios and the checks all read
 * that copy. The list is built at the first unfolding and only shown or hidden after that, so the
 * record has to be loaded before then for radios to appear. Throughout, row and radio i stand for
 * plan id i - 1, with id 0 as the default plan. A choice runs from the row or radio through the
 * group to changeGroupIndex, which sends it to the server.
 */
#include "game/automate/view/automate_project_list.h"

#include <algorithm>

#include "common/common_background.h"
#include "common/common_skill.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/radio_group.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/touch.h"
#include "engine/widgets/image_view.h"
#include "game/automate/automate_ctrl.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kBtnW = 160;
constexpr double kBtnH = 50;
constexpr double kRowH = 50;
constexpr double kListW = 220;
constexpr double kRadioSpace = 40;

// The skill shown for the default plan, by career.
int64_t defaultSkill(int64_t career) {
    // A career outside 1 to 5 gives 0, which updateShowSkillCell passes on to the icon as it is.
    switch (career) {
        case 1:
            return 10200;
        case 2:
            return 14100;
        case 3:
            return 17300;
        case 4:
            return 15800;
        case 5:
            return 200200;
        default:
            return 0;
    }
}

// Finds a plan by its id, not by its place in the list. An entry without an id reads as -1 and so
// cannot match the default plan's 0. When nothing matches the result is nil, which the caller
// detects with isTable.
Value planOf(const Value& info, int64_t id) {
    const Value list = info["list"];
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        if (list[i]["id"].toInt(-1) == id) return list[i];
    return {};
}

}  // namespace

std::shared_ptr<AutomateProjectList> AutomateProjectList::New(const engine::NodePtr& parent,
                                                              const std::string& dir,
                                                              double offset) {
    auto list = std::make_shared<AutomateProjectList>(parent, dir, offset);
    // The touch handlers made in build take a weak pointer from shared_from_this, which works only
    // once make_shared has returned an owner.
    list->build();
    return list;
}

AutomateProjectList::AutomateProjectList(const engine::NodePtr& parent, std::string d,
                                         double offset)
    : parent_wnd(parent), dir(std::move(d)), offsetX(offset) {}

// Drops only this object's hold on the list and the touch layer. The outside-touch handler tests
// projectListView before using it, so it does nothing afterwards.
void AutomateProjectList::DeleteMe() {
    projectListView.reset();
    unClickWidget.reset();
}

void AutomateProjectList::build() {
    root = common::createLayout(parent_wnd, 0, 0, engine::Size{kBtnW + 100, kBtnH});
    root->setName("project_list");
    skillCell = common::CommonSkill::New(root, "", 0, 0, 0.9);
    skillCell->setAnchorPoint({0.5, 0.5});  // placed by its centre
    skillCell->setPosition({40, kBtnH / 2});
    skillCell->addListener();
    selectBtn = common::CustomButton::New(root, common::PathTool::getBtnRes("btn7"));
    selectBtn->setScale(0.9);
    selectBtn->setSize(kBtnW, kBtnH);
    // The button spans the selector from x 100, right of the icon, its arrow at its right end;
    // it hangs from its centre.
    selectBtn->setPosition(100 + kBtnW / 2, kBtnH / 2);
    selectBtn->setBtnLabel("默认");
    selectBtn->getRoot()->setName("select_btn");
    const std::weak_ptr<AutomateProjectList> weak = shared_from_this();
    selectBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->showOrHideProjectView();
    });
    arrowIcon = common::createImage(root, common::PathTool::getCommonRes("arrow9"),
                                    100 + kBtnW - 20, kBtnH / 2);
    // Turned for a list above or below the selector. Each fold or unfold later adds 180 to
    // whatever angle is set here, so the arrow goes from -90 to 90 and on to 270.
    if (dir == "top" || dir == "bottom") arrowIcon->setRotation(-90);
}

void AutomateProjectList::setPosition(double x, double y) {
    root->setPosition({x, y});
}

void AutomateProjectList::showRedPoint(bool flag) {
    red = flag;
    selectBtn->showRedPoint(flag);
}

std::string AutomateProjectList::shownName() const {
    return selectBtn->getLabel() ? selectBtn->getLabel()->getString() : std::string();
}

std::optional<int64_t> AutomateProjectList::shownSkill() const {
    return skillCell->getSkillBid();
}

void AutomateProjectList::updateProjectInfo() {
    // A later change of the controller's plans shows here only after another call, as the other
    // methods read this member and do not ask the controller again.
    projectInfo = AutomateCtrl::getInstance().getData().getAutomateAttackInfo();
    const int64_t useId = projectInfo["use_id"].toInt(0);
    if (useId <= 0) selectBtn->setBtnLabel("默认");
    // Turns a plan id into a radio index: use_id 2 becomes radio 3, and a missing record or use_id
    // 0 becomes radio 1, the default plan.
    selected = static_cast<int>(useId) + 1;
    updateShowSkillCell(selected);
    showRedPoint(AutomateCtrl::getInstance().isShowAttackRedPoint());
}

// Takes a radio index, not a plan id. Without a record or a matching plan the selector keeps what
// it showed before.
void AutomateProjectList::updateShowSkillCell(int i) {
    if (!projectInfo.isTable()) return;
    const Value plan = planOf(projectInfo, i - 1);
    if (!plan.isTable()) return;
    // The name is set before the skills are looked at, so a plan with no skills still shows its
    // name, beside the icon left from the previous plan.
    selectBtn->setBtnLabel(plan["name"].toText(""));
    // The default plan's icon comes from the career, not from a skill list.
    if (i - 1 == 0) {
        const int64_t career = RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0);
        skillCell->setData(defaultSkill(career), career);
        return;
    }
    const Value skills = plan["skill_list"];
    if (!skills.isTable() || skills.size() == 0) return;
    int64_t lowest = 0, skill = 0;
    for (int64_t k = 1; k <= skills.size(); ++k) {
        const int64_t slot = skills[k]["index"].toInt(0);
        // Picks the skill with the smallest index, whatever the order of the list: indexes 3, 1, 2
        // give the second entry. A lowest of 0 means that none is taken yet, so the indexes have
        // to start above 0.
        if (lowest == 0 || slot < lowest) {
            lowest = slot;
            skill = skills[k]["skill_bid"].toInt(0);
        }
    }
    skillCell->setData(skill, RoleCtrl::getInstance().getSelfRoleVo()["career"].toInt(0));
}

void AutomateProjectList::showOrHideProjectView() {
    isClickBtn = !isClickBtn;
    arrowIcon->setRotation(arrowIcon->getRotation() + 180);
    // isClickBtn is already flipped here, so a list just built is shown by the lines below.
    // buildList makes the list and the touch layer together, which is why one test covers both.
    if (!projectListView) buildList();
    projectListView->setVisible(isClickBtn);
    unClickWidget->setVisible(isClickBtn);
}

void AutomateProjectList::buildRadios(double listHeight) {
    // One radio per plan of the kept record, in its order: radio i stands for plan i - 1.
    std::vector<common::RadioEntry> entries;
    const Value plans = projectInfo["list"];
    const auto colour = config::ConfigColor::labelColor(302);
    // Plans beyond the fourth get a log line and no radio, because the list has only kPlans rows
    // to put them on.
    if (plans.isTable() && plans.size() > kPlans)
        engine::logError("AutomateProjectList: %lld plans, the list shows the first %d",
                         static_cast<long long>(plans.size()), kPlans);
    for (int64_t i = 1; plans.isTable() && i <= plans.size() && i <= kPlans; ++i) {
        common::RadioEntry e;
        e.background = common::PathTool::getCommonRes("gouxuan1");
        e.select_path = common::PathTool::getCommonRes("gouxuan");
        e.label = plans[i]["name"].isNil() ? std::string() : plans[i]["name"].toText();
        // Each radio's slot and the spacing make one row's height.
        e.height = kRowH - kRadioSpace;
        e.unselect_color = colour;
        e.select_color = colour;
        entries.push_back(std::move(e));
    }
    // project_group then stays null, which selectedRadio reports as 0 and chooseRow takes as
    // nothing to choose.
    if (entries.empty()) return;
    const double groupH = kRowH * static_cast<double>(entries.size());
    project_group =
        common::RadioGroup::create(projectListView, common::RadioGroupDir::vertical, kRadioSpace);
    project_group->setName("plan_radios");
    project_group->setTitleSize(22);
    project_group->setRadioArray(std::move(entries));
    // Counts down from the list's top edge, so fewer plans still line up with the first rows: in a
    // list 220 high, four plans give y 30 and two give y 130.
    project_group->setPosition(20, listHeight - 10 - groupH + kRadioSpace / 2);
    // The plan in use is ticked without putting it in use again.
    project_group->setSelectByIndex(selected, true);
    // This object owns the group and the group stores the handlers, so a strong pointer in them
    // would keep both alive for good.
    const std::weak_ptr<AutomateProjectList> weak = shared_from_this();
    // Attached after the tick above, so setting the initial radio cannot reach changeGroupIndex.
    // Once the selector is gone the check answers false and the change is refused.
    project_group->setCheckItemChagneFun([weak](int i) {
        const auto self = weak.lock();
        return self && self->changItemCheckFunc(i);
    });
    project_group->setChangeItemByIndex([weak](int i) {
        if (auto self = weak.lock()) self->changeGroupIndex(i);
    });
}

int AutomateProjectList::selectedRadio() const {
    return project_group ? project_group->getSelectIndex().value_or(0) : 0;
}

void AutomateProjectList::buildList() {
    // Four rows of 50 plus 10 at the top and bottom make 220.
    const double h = kRowH * kPlans + 20;
    // The default is above the selector, centred on the button: x is 100 + (160 - 220) / 2 = 70,
    // and y is 65 for an offset of 15. Despite its name, offsetX is the vertical gap for top and
    // bottom. For left and right the list's upper edge is level with the selector's and it hangs
    // down from there.
    double x = 100 + (kBtnW - kListW) / 2, y = kBtnH + offsetX;
    if (dir == "bottom") y = -offsetX - h;
    if (dir == "left") x = -offsetX - kListW, y = kBtnH - h;
    if (dir == "right") x = 100 + kBtnW + offsetX, y = kBtnH - h;
    // A touch on the selector while unfolded only folds: the layer keeps it from the button.
    unClickWidget = common::createLayout(root, 0, 0, root->getContentSize());
    unClickWidget->setName("un_click");
    unClickWidget->setTouchEnabled(true);
    unClickWidget->setSwallowTouches(true);
    const std::weak_ptr<AutomateProjectList> weak = shared_from_this();
    unClickWidget->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock(); self && self->isClickBtn) self->showOrHideProjectView();
    });
    // Any other touch that ends outside the list folds it too, and still reaches what lies
    // under it: the listener claims without swallowing. Touches on the list's rows and on the
    // layer are swallowed before they get here.
    auto outside = engine::EventListenerTouchOneByOne::create();
    // While folded the touch is not claimed, so onTouchEnded runs only for touches that began with
    // the list open.
    outside->onTouchBegan = [weak](engine::Touch&, engine::Event&) {
        const auto self = weak.lock();
        return self && self->isClickBtn;
    };
    outside->onTouchEnded = [weak](engine::Touch& touch, engine::Event&) {
        const auto self = weak.lock();
        if (!self || !self->isClickBtn || !self->projectListView) return;
        // The list's bounding box is in the coordinates of its parent, root, so the touch has to
        // be brought into root's space before the two are compared.
        const engine::Vec2 at = self->root->convertToNodeSpace(touch.getLocation());
        if (self->projectListView->getBoundingBox().containsPoint(at)) return;
        self->showOrHideProjectView();
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(outside,
                                                                                  root.get());
    projectListView = common::createLayout(root, x, y, engine::Size{kListW, h});
    projectListView->setName("plan_list");
    common::createSizedImage(projectListView, common::PathTool::getBgRes("bg_71"), {kListW, h},
                             kListW / 2, h / 2);
    const bool raised = AutomateCtrl::getInstance().isShowAttackRedPoint();
    for (int i = 1; i <= kPlans; ++i) {
        // Rows are laid from the top down: row 1 starts at y 220 - 10 - 50 = 160 and row 4 at y
        // 10.
        const double rowY = h - 10 - kRowH * i;
        auto row = common::CustomButton::New(projectListView, common::PathTool::getBtnRes("btn7"));
        row->setSize(kListW - 20, kRowH - 6);
        row->setAnchorPoint(0, 0);  // laid by its corner, 10 in from the list's edges
        row->setPosition(10, rowY + 3);
        row->getRoot()->setName("row_" + std::to_string(i));
        row->addTouchEventListener([weak, i](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) self->chooseRow(i);
        });
        rows.push_back(row);
        // Row 1 is the default plan and gets no edit button.
        if (i >= 2) {
            auto edit =
                common::CustomButton::New(projectListView, common::PathTool::getBgRes("bg_7"));
            edit->setImageLabel(common::PathTool::getCommonRes("bi"));
            edit->setScale(0.8);
            edit->setPosition(kListW - 40, rowY + kRowH / 2);  // at the row's right end
            edit->getRoot()->setName("edit_" + std::to_string(i));
            // The mark goes on the first editable plan alone and follows the state at build time;
            // unfolding again does not refresh it.
            if (i == 2 && raised) edit->showRedPoint(true);
            edit->addTouchEventListener(
                [weak, i](engine::Button*, common::CustomButton::TouchType t) {
                    if (t != common::CustomButton::TouchType::ENDED) return;
                    if (auto self = weak.lock()) self->editRow(i);
                });
        }
    }
    buildRadios(h);
    updateShowSkillCell(selected);
}

// Decides whether radio i may be ticked. Only a plan that exists, has a nonzero id and has no
// skills is refused, with a message; the default plan passes without skills, and so does an index
// with no plan. It reads the plan by its place in the list, unlike planOf.
bool AutomateProjectList::changItemCheckFunc(int i) const {
    const Value plan = projectInfo["list"][i];
    if (!plan.isTable() || plan["id"].toInt(0) == 0) return true;
    const Value skills = plan["skill_list"];
    if (skills.isTable() && skills.size() > 0) return true;
    common::message(common::StringFormat(
        "您选择的 <div fontcolor={0}>{1}</div> 尚未进行出招顺序设置，请先行设置出招顺序",
        {Value(config::ConfigColor::tranformC3bTostr(310)), plan["name"]}));
    return false;
}

void AutomateProjectList::chooseRow(int i) {
    // A row whose plan has no radio does nothing.
    if (!project_group || !project_group->getBtnByIndex(i)) return;
    if (!changItemCheckFunc(i)) return;
    // Only ticks the radio; sending the choice is left to the group's change handler,
    // changeGroupIndex, so rows and radios share one path to the server.
    project_group->setSelectByIndex(i);
}

// Radio 3 sends plan id 2. The selector is updated at once from the kept record, without waiting
// for an answer.
void AutomateProjectList::changeGroupIndex(int i) {
    selected = i;
    AutomateCtrl::getInstance().sender10645(i - 1);
    updateShowSkillCell(i);
}

// Row 3 opens plan 2 in the editor. The red mark is cleared through the controller whichever row
// is edited, not just for row 2, which carries it.
void AutomateProjectList::editRow(int i) {
    AutomateCtrl& ctrl = AutomateCtrl::getInstance();
    ctrl.clickHideRedPointAttack();
    ctrl.openAttackPanel(i - 1);
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
}

}  // namespace game
