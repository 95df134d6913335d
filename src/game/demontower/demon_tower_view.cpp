#include "game/demontower/demon_tower_view.h"

#include "common/toasts.h"
#include "engine/widgets/layout.h"
#include "game/demontower/demon_tower_const.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_events.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

DemonTowerCtrl& ctrl() {
    return DemonTowerCtrl::self();
}

bool onFb() {
    return SceneModel::getInstance().getIsOnFB();
}

}  // namespace

DemonTowerView::DemonTowerView() {
    is_full_screen = true;
}

DemonTowerView::~DemonTowerView() = default;

void DemonTowerView::createRootWnd() {
    auto root = engine::Layout::create();
    root->setName("DemonTowerView");
    root_wnd = root;
}

void DemonTowerView::openCallback() {
    item_list.clear();
    pre_sel_item.reset();
    bindEvents();
    services::GlobalEvent::getInstance().Fire(DemonTowerEvent::OPEN_MAIN_VIEW,
                                              {Value(root_wnd ? root_wnd->getLocalZOrder() : 0)});
    is_open = true;
}

void DemonTowerView::closeCallback() {
    unbindEvents();
    tower_data.clear();
    item_list.clear();
    pre_sel_item.reset();
    services::GlobalEvent::getInstance().Fire(DemonTowerEvent::CLOSE_MAIN_VIEW);
    is_open = false;
}

void DemonTowerView::close() {
    const bool wasOpen = is_open;
    BaseView::close();
    // The team's windows close with the leader's; a received close is not sent on.
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (wasOpen && !ctrl().fromCommand() && team.isMyselfOnTeam() && team.isLeader() && !onFb())
        ctrl().send_13036(getCurDungBid(), DemonTowerConst::Command::Close, 0);
}

void DemonTowerView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<DemonTowerView> weak = weak_from_this();
    bindings_.push_back(bus.Bind(DemonTowerEvent::PASS_LIST_BACK, [weak](const auto& a) {
        const auto self = weak.lock();
        if (!self || a.empty()) return;
        const int64_t idx = DemonTowerConst::indexOf(a[0]["dung_bid"].toInt(0));
        if (idx == 0) return;
        self->tower_data[idx] = a[0];
        if (idx == self->index) self->updateTowerList(a[0]);
    }));
}

void DemonTowerView::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : bindings_)
        bus.UnBind(h);
    bindings_.clear();
}

void DemonTowerView::openTower(int64_t tab) {
    if (tab < 1 || tab > DemonTowerConst::kTowers) tab = 1;
    changeTabBarIndex(tab);
}

void DemonTowerView::changeTabBarIndex(int64_t tab) {
    ctrl().setSelectTabId(tab);
    changeView(tab);
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (!team.isMyselfOnTeam() || ctrl().fromCommand()) return;
    if (team.isLeader())
        ctrl().send_13036(getCurDungBid(), DemonTowerConst::Command::Tower, tab);
    else
        common::message(std::string("你不是队长"));
}

void DemonTowerView::changeView(int64_t tab) {
    index = tab;
    cancelSelect();
    const auto it = tower_data.find(tab);
    if (it != tower_data.end())
        updateTowerList(it->second);
    else
        ctrl().send_13034(getCurDungBid());
}

void DemonTowerView::updateTowerList(const Value&) {}

void DemonTowerView::cancelSelect() {
    pre_sel_item.reset();
}

void DemonTowerView::setSelected(const std::shared_ptr<DemonTowerLevel>&) {}

void DemonTowerView::selectFloor(int64_t) {}

void DemonTowerView::updateInfo() {}

int64_t DemonTowerView::getCurDungBid() const {
    const int64_t bid = DemonTowerConst::bidOf(index);
    return bid ? bid : DemonTowerConst::Bid[0];
}

}  // namespace game
