/*
 * Hosts two pages in one window and keeps one of them visible at a time. openTabByName opens the
 * window if needed, stores the optional dungeon id and leads by tab or by name to showPage, which
 * hides the previous page, builds the wanted one on first use, sends its series' requests and
 * hands over the stored id. Closing lets go of both pages, so the next showing builds new ones.
 */
#include "game/dungeon/vip/vip_fb_panel.h"

#include "common/alive_binding.h"
#include "common/path_tool.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/vip/fly_fb_view.h"
#include "game/dungeon/vip/vip_fb_view.h"

namespace game {

using engine::Value;

std::shared_ptr<VipFbPanel> VipFbPanel::New(DungeonCtrl& ctrl) {
    return std::make_shared<VipFbPanel>(ctrl);
}

// The window offers the VIP tab only; the fly-up page is shown by its name.
VipFbPanel::VipFbPanel(DungeonCtrl& owner)
    : ctrl(owner), tabs_{{"西行之路", DungeonConst::VIPCONST::XIXING}} {
    title_assets = common::PathTool::getTxtRes("xixingzhilu");
    Value popup = Value::table();
    popup.set("name", "vipdung");
    popup_data = popup;
}

VipFbPanel::~VipFbPanel() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(std::exchange(count_evt, 0));
    bus.UnBind(std::exchange(count2_evt, 0));
}

void VipFbPanel::loadCallBack() {
    selected_ = 1;
}

void VipFbPanel::openCallBack() {
    auto& bus = services::GlobalEvent::getInstance();
    // A zero handle means not bound, so a second opening without a close between adds no second
    // listener.
    if (count_evt == 0)
        count_evt = bus.Bind(DungeonConst::VIPCOUNT,
                             common::bindAlive(this, [this](const services::EventArgs&) {
                                 if (vipView) vipView->onCountUpdate();
                             }));
    if (count2_evt == 0)
        count2_evt = bus.Bind(DungeonConst::VIPCOUNT2,
                              common::bindAlive(this, [this](const services::EventArgs&) {
                                  if (flyView) flyView->onCountUpdate();
                              }));
}

void VipFbPanel::closeCallBack() {
    auto& bus = services::GlobalEvent::getInstance();
    // The exchange zeroes the member as it unbinds, so the destructor running after a close does
    // not pass the old handle again.
    bus.UnBind(std::exchange(count_evt, 0));
    bus.UnBind(std::exchange(count2_evt, 0));
    panel_lists.clear();
    pre_panel.reset();
    vipView.reset();
    flyView.reset();
}

void VipFbPanel::openTabByName(const std::string& tabName, std::optional<int64_t> dungBid) {
    if (!isOpen()) open();
    dung_bid = dungBid;
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].name == tabName) {
            changeTabBarIndex(static_cast<int>(i) + 1);
            return;
        }
    // The fly-up page has no tab of its own; any other name shows the first tab.
    if (tabName == DungeonConst::VIPCONST::FEISHENG) {
        showPage(tabName);
        return;
    }
    changeTabBarIndex(1);
}

void VipFbPanel::changeTabBarIndex(int index) {
    // Tabs count from 1: index 1 is tabs_[0], and 0 or 2 is ignored with the single tab.
    if (index < 1 || index > static_cast<int>(tabs_.size())) return;
    selected_ = index;
    showPage(tabs_[static_cast<size_t>(index) - 1].name);
}

void VipFbPanel::showPage(const std::string& name) {
    const auto container = getPanelContainer();
    // Leaves dung_bid pending for a later showing.
    if (!container) return;
    if (pre_panel) pre_panel->setVisible(false);
    const bool fly = name == DungeonConst::VIPCONST::FEISHENG;
    // A reference to the member itself, so the assignment below fills vipView or flyView and the
    // next call finds the page built.
    std::shared_ptr<VipFbView>& page = fly ? flyView : vipView;
    if (!page) {
        page = fly ? FlyFBView::create() : VipFbView::create();
        const engine::Size size = container->getContentSize();
        page->setPosition((size.width - VipFbView::kWidth) / 2,
                          (size.height - VipFbView::kHeight) / 2);
        container->addChild(page);
        panel_lists[name] = page;
    }
    if (fly) {
        ctrl.send21306();
        ctrl.getAutoSweepInfo2();
    } else {
        ctrl.send13080();
        ctrl.getAutoSweepInfo();
    }
    // The id serves one showing: the reset below keeps a later tab change from scrolling to it
    // again.
    if (dung_bid) page->scrollToDung(dung_bid);
    pre_panel = page;
    page->setVisible(true);
    dung_bid.reset();
}

void VipFbPanel::openDungBid(int64_t dungBid) {
    if (pre_panel) pre_panel->scrollToDung(dungBid);
}

}  // namespace game
