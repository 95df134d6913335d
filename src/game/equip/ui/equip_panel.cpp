/*
 * Runs a window with a vertical tab bar and creates a page the first time one of its tabs is
 * picked. Loading builds the tabs the role's level allows and binds two events. A pick on the bar
 * and a caller naming a tab both end in changeTabBarIndex, which hides the old page, fills the new
 * one and records its key. A requested item id waits in equip_id until the equipment page takes
 * it. Callbacks hold the window weakly, and closing unbinds the events and drops bar and pages, so
 * the next load starts empty.
 */
#include "game/equip/ui/equip_panel.h"

#include <array>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_cost_view.h"
#include "game/equip/ui/equip_lev_view.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

namespace {

using engine::Value;

struct EquipTab {
    const char* type;
    const char* name;
};
// The window's tabs in order; a tab shows once the role reaches its opening level.
constexpr std::array<EquipTab, 8> EQUIP_TAB = {{{EQUIP_OPEN_TYPE::STRENGTHEN, "强化"},
                                                {EQUIP_OPEN_TYPE::UPDATE_LEV, "升级"},
                                                {EQUIP_OPEN_TYPE::REFINE, "精炼"},
                                                {EQUIP_OPEN_TYPE::XI_LIAN, "洗练"},
                                                {EQUIP_OPEN_TYPE::INLAY, "镶嵌"},
                                                {EQUIP_OPEN_TYPE::QUALITY, "炼神"},
                                                {EQUIP_OPEN_TYPE::COMPOSITE, "合成"},
                                                {EQUIP_OPEN_TYPE::DECOMPOSE, "分解"}}};

// Tabs served by the one equipment page. changeTabBarIndex maps them to the STRENGTHEN key; a new
// tab of this kind left out here would get no key, and picking it would change nothing.
bool isEquipFamily(const std::string& tab) {
    return tab == EQUIP_OPEN_TYPE::STRENGTHEN || tab == EQUIP_OPEN_TYPE::UPDATE_LEV ||
           tab == EQUIP_OPEN_TYPE::REFINE || tab == EQUIP_OPEN_TYPE::XI_LIAN ||
           tab == EQUIP_OPEN_TYPE::INLAY || tab == EQUIP_OPEN_TYPE::QUALITY;
}

// Goes through a link found by name, so no guide header is needed here. The window is passed with
// true after opening; closing sends false and a nil window.
void judgeStrength(bool flag, const Value& window = {}) {
    base::FeatureLinks::call("GuiderCtrl.judgeStrength", {Value(flag), window});
}

}  // namespace

// Shared ownership is required: the callbacks take weak_from_this, which is empty for an object no
// shared_ptr owns, and they would all return early.
std::shared_ptr<EquipPanel> EquipPanel::New(EquipCtrl& ctrl) {
    return std::make_shared<EquipPanel>(ctrl);
}

EquipPanel::EquipPanel(EquipCtrl& c) : ctrl(&c) {
    title_assets = common::PathTool::getTxtRes("equip_dz");
    panel_tag = "equip";
}

EquipPanel::~EquipPanel() = default;

void EquipPanel::loadCallBack() {
    // A null page pointer is what makes changeTabBarIndex create the page, so leftovers must go
    // before the new container is used.
    lev_page.reset();
    compose_page.reset();
    decompose_page.reset();
    pre_panel.clear();
    panelContainer = getPanelContainer();
    // The first build selects the first tab without showing a page: the opener picks the tab.
    first_build_ = true;
    openTabByLev();
    first_build_ = false;
    std::weak_ptr<EquipPanel> weak = weak_from_this();
    tabbar_event_ = services::GlobalEvent::getInstance().Bind(
        EquipEvents::CHECK_TABBAR_STATUS, [weak](const services::EventArgs& a) {
            // Arguments are the tab name and an optional flag; without the flag the mark is turned
            // off. A name whose tab is not on the bar is skipped.
            auto self = weak.lock();
            if (!self || !self->tabBar || a.empty()) return;
            if (self->tabBar->getBtnByName(a[0])) {
                self->tabBar->setCircleByName(a[0], a.size() > 1 && a[1].truthy());
            }
        });
    // Without a role nothing is bound, role_event_ stays 0 and closeCallBack skips the unbinding.
    // Only a change of "lev" matters, because the tabs depend on the level.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_event_ =
            role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const std::vector<Value>& a) {
                auto self = weak.lock();
                if (self && !a.empty() && a[0].toText() == "lev") self->openTabByLev();
            });
    }
}

void EquipPanel::viewAutoSize() {
    const auto panel = getRootPanel();
    const engine::NodePtr& root = getRootWnd();
    if (!panel || !root) return;
    // The middle of the dim layer, as wide as the visible area: on a screen of another width
    // the design's 640 would put the frame's right side past the screen's edge.
    const engine::Size screen = root->getContentSize();
    // Centred, then moved 25 to the left: a root of 640 x 960 gives (295, 480).
    panel->setPosition(screen.width / 2.0 - 25, screen.height / 2.0);
}

void EquipPanel::actionCallBack() {
    const auto panel = getRootPanel();
    if (!panel) return;
    std::weak_ptr<EquipPanel> weak = weak_from_this();
    // The conditions are tested when the delay ends, not before it, since a page may be picked,
    // hidden or deleted meanwhile.
    common::delayRun(panel, 0.1, [weak] {
        auto self = weak.lock();
        if (!self || !self->lev_page || !self->lev_page->isVisible()) return;
        if (!self->lev_page->equip_cost || !self->lev_page->equip_cost->make_btn) return;
        judgeStrength(true, Value::object(std::static_pointer_cast<CommonBackground>(self)));
    });
}

// Runs at loading and again on a level change. The bar is made once; later runs only replace its
// list of tabs.
void EquipPanel::openTabByLev() {
    if (!engine::isLive(panelContainer)) return;
    std::vector<common::TabEntry> tabs;
    for (const EquipTab& t : EQUIP_TAB) {
        // Closed tabs are left out, so a tab's position is not fixed: with UPDATE_LEV closed and
        // STRENGTHEN open, REFINE is at index 2 instead of 3. Identify tabs by name, not by a
        // remembered index.
        if (!EquipCalculate::isOpenTabByLev(t.type)) continue;
        common::TabEntry e;
        e.label = t.name;
        e.name = Value(t.type);
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::getCommonRes("tishi");
        e.select_color = config::ConfigColor::labelColor(302);
        e.unselect_color = config::ConfigColor::labelColor(302);
        tabs.push_back(std::move(e));
    }
    if (!tabBar) {
        // The window owns the bar and the bar keeps this callback, so a strong pointer here would
        // form a cycle that keeps both alive.
        std::weak_ptr<EquipPanel> weak = weak_from_this();
        tabBar = common::TabSelectBar::New(panelContainer, common::TabSelectBarDirection::vertical,
                                           5, {}, [weak](int index) {
                                               auto self = weak.lock();
                                               if (self && !self->first_build_)
                                                   self->changeTabBarIndex(index);
                                           });
        tabBar->setTitleSize(21);
        tabBar->setAnchorPoint(0, 1);
        // With the anchor at its upper left, the bar starts 10 right of the container's edge and
        // 10 below its top.
        tabBar->setPosition(panelContainer->getContentSize().width + 10,
                            panelContainer->getContentSize().height - 10);
        tabBar->setLocalZOrder(-1);
    }
    // Dropped before the new list goes in, because an index from the old list may now belong to
    // another tab.
    tabBar->per_select_index.reset();
    tabBar->setTabArray(std::move(tabs));
    tabBar->setTextWidth(25);
    tabBar->setTitleOffset(-1, 0);
}

void EquipPanel::openTabByName(const std::string& tab, const Value& itemId) {
    // Stored before anything else, since the calls below can lead into changeTabBarIndex, which
    // reads it.
    equip_id = itemId;
    if (!isOpen()) open();
    if (!tabBar) return;
    const common::TabSelectBtnPtr btn = tabBar->getBtnByName(Value(tab));
    if (!btn) {
        // The wanted tab is not on the bar, for instance because the level is too low, so the
        // first tab's page is shown instead.
        changeTabBarIndex(1);
        return;
    }
    for (size_t i = 0; i < tabBar->getBtnTabel().size(); ++i) {
        if (tabBar->getBtnTabel()[i] != btn) continue;
        // The button vector counts from 0 and the bar from 1: the button at place 2 has index 3.
        const int index = static_cast<int>(i) + 1;
        // After loading, the first tab is already selected though no page is shown. The page
        // switch is therefore called directly here instead of relying on the bar to report an
        // unchanged selection.
        if (tabBar->getSelectIndex() == index) {
            changeTabBarIndex(index);
        } else {
            tabBar->setSelectByIndex(index);
        }
        return;
    }
}

// A key whose page is not created yet, or the empty key before the first pick, matches nothing and
// is harmless.
void EquipPanel::showPage(const std::string& key, bool visible) {
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN && lev_page) lev_page->setVisible(visible);
    if (key == EQUIP_OPEN_TYPE::COMPOSITE && compose_page) compose_page->setVisible(visible);
    if (key == EQUIP_OPEN_TYPE::DECOMPOSE && decompose_page) decompose_page->setVisible(visible);
}

// The index counts from 1 within the tabs now on the bar. An unknown index, or a button without a
// text name, leaves the current page alone.
void EquipPanel::changeTabBarIndex(int index) {
    if (!tabBar || !engine::isLive(panelContainer)) return;
    const common::TabSelectBtnPtr btn = tabBar->getBtnByIndex(index);
    if (!btn || !btn->getName().isText()) return;
    const std::string tab = btn->getName().toText();
    std::string key;
    if (isEquipFamily(tab)) key = EQUIP_OPEN_TYPE::STRENGTHEN;
    if (tab == EQUIP_OPEN_TYPE::COMPOSITE || tab == EQUIP_OPEN_TYPE::DECOMPOSE) key = tab;
    if (key.empty()) return;  // a tab without a page: the page shown stays

    // Must come before pre_panel is overwritten, or the old page would stay on screen. Going from
    // STRENGTHEN to REFINE hides, refills and shows the same page, as both have the key
    // STRENGTHEN.
    showPage(pre_panel, false);
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN) {
        if (!lev_page)
            lev_page = EquipLevView::New(*ctrl, panelContainer, EQUIP_OPEN_TYPE::STRENGTHEN);
        // The page gets the picked tab, not the shared key, so it can tell the operations apart.
        // The item id is used once; the next tab change passes nil.
        lev_page->setDataVo(tab, Value(), equip_id);
        equip_id = Value();
    } else if (key == EQUIP_OPEN_TYPE::COMPOSITE) {
        // Both fuse pages are of one class; the last argument, 1 here and 2 for DECOMPOSE, sets
        // them apart.
        if (!compose_page) compose_page = EquipFuseCompose::New(panelContainer, ctrl, 1);
        compose_page->setDataVo();
    } else {
        if (!decompose_page) decompose_page = EquipFuseCompose::New(panelContainer, ctrl, 2);
        decompose_page->setDataVo();
    }
    pre_panel = key;
    showPage(pre_panel, true);
}

Value EquipPanel::getSelectedEquipId() const {
    return lev_page ? lev_page->getSelectedEquipId() : Value();
}

// Nil while the equipment page is missing or hidden. Otherwise a table in which a button that does
// not exist is simply absent, so callers must check each entry; is_satisfy comes only together
// with make_btn.
Value EquipPanel::getComps() const {
    if (!lev_page || !lev_page->isVisible()) return {};
    const Value comps = Value::table();
    const auto& cost = lev_page->equip_cost;
    if (cost && cost->make_btn && cost->make_btn->getButton()) {
        comps.set("make_btn", Value::object(cost->make_btn->getButton()->shared_from_this()));
        comps.set("is_satisfy", Value(EquipCalculate::isUpdateStrengthByVo(cost->equip_vo).ok));
    }
    if (const auto& close = getCloseBtn(); close && close->getButton()) {
        comps.set("close_btn", Value::object(close->getButton()->shared_from_this()));
    }
    return comps;
}

// Calls the touch handler directly, without a touch on the button; does nothing until the page and
// its cost view have one.
void EquipPanel::autoPushMakeBtn() {
    if (lev_page && lev_page->equip_cost && lev_page->equip_cost->make_btn) {
        lev_page->equip_cost->onMakeBtnTouch();
    }
}

void EquipPanel::closeCallBack() {
    // The parts are deleted while panelContainer is still held; it is released near the end.
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    if (lev_page) lev_page->DeleteMe();
    if (compose_page) compose_page->DeleteMe();
    if (decompose_page) decompose_page->DeleteMe();
    lev_page.reset();
    compose_page.reset();
    decompose_page.reset();
    pre_panel.clear();
    if (tabbar_event_) services::GlobalEvent::getInstance().UnBind(tabbar_event_);
    tabbar_event_ = 0;
    if (role_event_) {
        // The role may be gone by now, so it is fetched again instead of being kept. The handle is
        // cleared either way.
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_event_);
    }
    role_event_ = 0;
    panelContainer.reset();
    judgeStrength(false);
}

}  // namespace game
