/*
 * Puts the role display, the bag grid and the tab bar into a common window and ties them to the
 * bag controller. Loading builds the parts; opening registers the window's callbacks, gives the
 * grid its capacity and passes the chosen tab to the controller. Lists come back through
 * updateBagInfo, which hands them to the grid. Closing unregisters the callbacks and then takes
 * the parts down.
 */
#include "game/backpack/ui/back_pack_view.h"

#include <vector>

#include "base/feature_links.h"
#include "common/common_goods_type.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/ui/back_pack_bag_view.h"
#include "game/role/role_ctrl.h"

namespace game {

namespace {

using engine::Value;

// The images of the window (the bag constants' TITLE_RES_PATH, TAB5_RES_PATH, UNTAB5_RES_PATH).
constexpr const char* kTitleImage = "txt_backpack";
constexpr const char* kTabImage = "tab5";
constexpr const char* kUntabImage = "untab5";
constexpr int64_t kTabSelectedColour = 117;
constexpr int64_t kTabColour = 118;

}  // namespace

BackPackView::BackPackView() {
    panel_tag = "BackPackView";
    title_assets = common::PathTool::getTxtRes(kTitleImage);
    isAutoSize = true;
}

// The tab is stored before BaseView::open because openCallBack reads index for its tab change.
void BackPackView::open(std::optional<int64_t> tab) {
    index = tab.value_or(1);
    BaseView::open();
}

void BackPackView::loadCallBack() {
    initView();
}

// The grid has no cells yet; openCallBack creates them from the role's capacity.
void BackPackView::initView() {
    const auto container = getPanelContainer();
    bag_view = BackPackBagView::New(container);
    bag_view->setPosition(540, 22);
    role_show_view = base::FeatureLinks::call(
        "RoleShowPanel.New", {Value::object(engine::NodePtr(container)), Value(0), Value(5)});
    createTabBar();
}

void BackPackView::createTabBar() {
    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>();
    const char* labels[] = {"全部", "装备", "道具", "材料"};
    const int64_t kinds[] = {common::CommonGoodsType::bagItemType::BAG_ALL,
                             common::CommonGoodsType::bagItemType::BAG_EQUIP,
                             common::CommonGoodsType::bagItemType::BAG_PROP,
                             common::CommonGoodsType::bagItemType::BAG_MATERIAL};
    // labels and kinds are paired by place, so a new tab needs an entry in both and a higher bound
    // here.
    for (size_t i = 0; i < 4; ++i) {
        common::TabBarEntry e;
        e.select_path = common::PathTool::getBtnRes(kTabImage);
        e.unselect_path = common::PathTool::getBtnRes(kUntabImage);
        e.label = labels[i];
        e.select_color = config::ConfigColor::labelColor(kTabSelectedColour);
        e.unselect_color = config::ConfigColor::labelColor(kTabColour);
        e.name = Value(kinds[i]);
        tabs->push_back(std::move(e));
    }
    tab_bar = common::TabBarButton::New(
        getPanelContainer(), common::TabBarButtonDirection::vertical,
        common::TabBarButton::kDefaultSpace, nullptr,
        [](int tab) { BackPackCtrl::getInstance().changeIndexHander(tab); });
    tab_bar->setTitleSize(kTabTitleSize);
    tab_bar->setAnchorPoint(0, 1);
    tab_bar->setPosition(-110, 540);
    tab_bar->setTabArray(tabs);
    // The titles move on the tabs the array made.
    tab_bar->setTitleOffset(-10, 0);
}

void BackPackView::viewAutoSize() {
    const auto panel = getRootPanel();
    const engine::NodePtr& root = getRootWnd();
    if (!panel || !root) return;
    // The middle of the dim layer, as wide as the visible area: on a screen of another width
    // the design's 640 would put the frame's right side past the screen's edge.
    const engine::Size screen = root->getContentSize();
    // A visible width of 1280 gives x 640 + 25 = 665.
    panel->setPosition(screen.width / 2.0 + 25, screen.height / 2.0);
}

void BackPackView::openCallBack() {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    auto& ctrl = BackPackCtrl::getInstance();
    const std::weak_ptr<BackPackView> weak = weak_from_this();
    // The controller is handed callbacks that hold the window weakly, so they do not keep it alive
    // and do nothing once it is gone.
    ctrl.setMainView({[weak](const BackPackData::ItemArray& list) {
                          if (auto self = weak.lock()) self->updateBagInfo(list);
                      },
                      [weak] {
                          if (auto self = weak.lock()) self->close();
                      }});
    // Cells come before the tab change below, since updateBagInfo places no records while the
    // capacity is 0. A missing volume counts as 0.
    if (bag_view) bag_view->createCells(role["volume"].toInt(0));
    base::FeatureLinks::call("RoleShowPanel.setData", {role_show_view, role});
    is_init = true;
    ctrl.changeIndexHander(index);
}

// The controller lets go first, so that it has no callback into parts being removed.
void BackPackView::closeCallBack() {
    BackPackCtrl::getInstance().clearMainView();
    if (bag_view) bag_view->DeleteMe();
    bag_view.reset();
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    // The display was made through a link, so it is ended through one as well, while
    // role_show_view still holds it.
    base::FeatureLinks::call("RoleShowPanel.DeleteMe", {role_show_view});
    role_show_view = Value();
    is_init = false;
}

// A list that arrives after closeCallBack has reset the grid is ignored.
void BackPackView::updateBagInfo(const BackPackData::ItemArray& list) {
    if (bag_view) bag_view->updateBagInfo(list);
}

}  // namespace game
