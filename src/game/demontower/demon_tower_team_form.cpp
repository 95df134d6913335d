/*
 * Shows the player's own formation as a grid of nine cells and lets a team leader, or a player
 * without a team, pick another formation. New builds the panel, binds the events and then attaches
 * the parent. FormCtrl holds the data: its events lead to refresh, which redraws the open cells,
 * their occupants and the formation name. A pick isn't drawn directly but sent as 14003, and the
 * panel changes when a FormCtrl event comes back. unbindEvents must run before the panel goes
 * away, and both DeleteMe and the destructor call it.
 */
#include "game/demontower/demon_tower_team_form.h"

#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_team_item.h"
#include "game/form/form_ctrl.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Treats an unset type (0) as formation 1, so the cells and the name are looked up with the same
// type.
int64_t selectType() {
    const int64_t t = FormCtrl::getInstance().getSelectType();
    return t == 0 ? 1 : t;
}

}  // namespace

// build and bindEvents both call weakSelf, which needs an owning shared_ptr, so neither can run
// inside the constructor.
std::shared_ptr<DemonTowerTeamForm> DemonTowerTeamForm::New(const engine::NodePtr& parent) {
    std::shared_ptr<DemonTowerTeamForm> form(new DemonTowerTeamForm());
    form->build();
    form->bindEvents();
    if (parent) form->setParent(parent);
    return form;
}

DemonTowerTeamForm::~DemonTowerTeamForm() {
    // Covers a panel dropped without DeleteMe. After DeleteMe the handles are already cleared and
    // this does nothing.
    unbindEvents();
}

void DemonTowerTeamForm::build() {
    // One drag key is shared by all nine cells, so it has to exist before the loop hands it to
    // them.
    drag_ = std::make_shared<TowerDragKey>();
    buildFrame("DemonTowerTeamForm", "我方阵型", "队伍阵法名称");
    switch_btn = common::CustomButton::New(root_wnd, common::PathTool::getCommonRes("jiantou6"));
    switch_btn->setPosition(200, HEIGHT - 30);
    switch_btn->getRoot()->setName("switch_btn");
    const std::weak_ptr<DemonTowerTeamForm> weak = weakSelf();
    switch_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->selectFormType();
    });
    for (int64_t p = 1; p <= 9; ++p) {
        auto cell = DemonTowerTeamItem::New(drag_);
        cell->initData(p);
        // The own panel stands on the left: its first column is its right one.
        cell->getRootWnd()->setPosition(towerGridPoint(p, false, WIDTH));
        cell->getRootWnd()->setName("pos_" + std::to_string(p));
        root_wnd->addChild(cell->getRootWnd());
        pos_list[p] = cell;
    }
}

void DemonTowerTeamForm::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<DemonTowerTeamForm> weak = weakSelf();
    for (const char* e :
         {FormEvent::INFO_CALL_BACK, FormEvent::UPDATE_POS_ITEMS, FormEvent::SELECTED_TYPE})
        bindings_.push_back(bus.Bind(e, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->refresh();
        }));
    // Joining a team sets type 2 and leaving sets type 1 before the list is requested again. These
    // handlers hold no pointer to the panel, so only unbinding stops them.
    const auto relist = [](int64_t type) {
        return [type](const services::EventArgs&) {
            FormCtrl::getInstance().type = type;
            FormCtrl::getInstance().send_14000(1);
        };
    };
    bindings_.push_back(bus.Bind(TeamEvent::ADD_TEAM_CALLBACK, relist(2)));
    bindings_.push_back(bus.Bind(TeamEvent::EXIT_TEAM_CALLBACK, relist(1)));
}

void DemonTowerTeamForm::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bindings_)
        bus.UnBind(h);
    bindings_.clear();
    // The choice handle is kept outside bindings_ because it comes and goes with the option list.
    // Zeroing it keeps it from being released twice.
    if (choice_) bus.UnBind(std::exchange(choice_, 0));
}

// Cell status is set first because updatePosItems fills only cells whose is_open is true.
void DemonTowerTeamForm::refresh() {
    updateFormCells();
    updatePosItems();
    updateFormName();
}

void DemonTowerTeamForm::updateFormCells() {
    const Value open = towerFormationRow(selectType())["formation_pos"];
    // If the formation row gives no positions, the cells keep their present status.
    if (!open.isTable()) return;
    // All cells go to status 1, then the listed ones to 2. For positions 2, 5 and 8, those three
    // end at 2 and the other six at 1. Numbers outside 1 to 9 find no cell and are ignored.
    for (auto& [p, cell] : pos_list)
        cell->setPosStatus(1);
    for (int64_t i = 1; i <= open.size(); ++i) {
        const auto it = pos_list.find(open[i].toInt(0));
        if (it != pos_list.end()) it->second->setPosStatus(2);
    }
}

void DemonTowerTeamForm::updatePosItems() {
    const Value list = FormCtrl::getInstance().getCurFlagPosList();
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value record = list[i];
        const auto it = pos_list.find(record["pos"].toInt(0));
        // A record for a closed or unknown position is dropped. Cells that no record names are not
        // touched here.
        if (it != pos_list.end() && it->second->is_open) it->second->setData(record);
    }
}

void DemonTowerTeamForm::updateFormName() {
    form_name->setString(towerFormationRow(selectType())["name"].toText(""));
}

// Refuses a team member who isn't the leader. Otherwise it offers one option per formation in the
// current list, and with none to offer no popup opens.
void DemonTowerTeamForm::selectFormType() {
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message(std::string("你不是队长"));
        return;
    }
    const Value infos = FormCtrl::getInstance().getCurInfoList();
    const Value options = Value::table();
    const Value role = common::GameData::getInstance().getRoleVo();
    for (int64_t i = 1; i <= infos.size(); ++i) {
        const int64_t type = infos[i]["type"].toInt(0);
        const Value option = Value::table();
        option.set("type", Value(type));
        option.set("name", towerFormationRow(type)["name"]);
        option.set("target", role);
        options.append(option);
    }
    if (options.size() == 0) return;
    const engine::Node* btn = switch_btn->getRoot();
    common::CommonOptions::getInstance().show1(options, btn->convertToWorldSpace({0, 0}));
    auto& bus = services::GlobalEvent::getInstance();
    // Reopening the list replaces the earlier binding, so one pick can't be sent twice.
    if (choice_) bus.UnBind(std::exchange(choice_, 0));
    const std::weak_ptr<DemonTowerTeamForm> weak = weakSelf();
    choice_ =
        bus.Bind(common::CommonOptions::SELECT_ACTIVITY, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self) return;
            // The binding serves a single choice. It is released even when the argument isn't a
            // number, since the option list is a shared instance and a later pick could belong to
            // another feature.
            services::GlobalEvent::getInstance().UnBind(std::exchange(self->choice_, 0));
            if (a.size() > 1 && a[1].isNumber())
                FormCtrl::getInstance().send_14003(1, a[1].toInt());
        });
}

// shared_from_this throws if no shared_ptr owns the object, so this must not be called from the
// constructor or the destructor.
std::weak_ptr<DemonTowerTeamForm> DemonTowerTeamForm::weakSelf() {
    return std::static_pointer_cast<DemonTowerTeamForm>(shared_from_this());
}

void DemonTowerTeamForm::DeleteMe() {
    // Unbinding comes first, so no event can reach refresh while the cells and the frame are being
    // taken down.
    unbindEvents();
    pos_list.clear();
    DemonTowerFormPanel::DeleteMe();
}

}  // namespace game
