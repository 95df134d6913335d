/*
 * Runs the recharge window: a vertical tab bar and a set of pages built on demand. Both a tab
 * click and openTabByName end in showPage, which hides the current page, finds or builds the next
 * one in panel_list, announces its title on the bus and hands over the requested sub type.
 * panel_list owns the pages, while pre_panel only points at the visible one, so the two must be
 * cleared together. The super-VIP entry has no page here: it opens another window and closes this
 * one.
 */
#include "game/chongzhi/recharge/chongzhi_panel.h"

#include <vector>

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/new_ui/chongzhi_recharge_view.h"
#include "game/chongzhi/recharge/chongzhi_page.h"
#include "game/chongzhi/recharge/chongzhi_view.h"
#include "game/chongzhi/rot/vip_rot_view.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTabSpace = 5;
constexpr double kTabFont = 21;
constexpr double kTabWidth = 62, kTabHeight = 124;
constexpr double kTabTextWidth = 25;
constexpr double kTabX = 925, kTabY = 566;
constexpr double kPageX = -10, kPageY = -10;
constexpr double kDiscountShift = 30;
constexpr double kStripWidth = 920, kTopStripHeight = 53, kBottomStripHeight = 17;
// The image kind of the frame's pictures (PathTool::getChongzhiNewRes).
constexpr const char* kFrameFolder = "chongzhi_new";

// The super-VIP record the tab bar needs: is_open and reach_lev, or nil.
Value superVipConfig() {
    const Value t = base::Config::get("VipSuperData");
    if (!t.isTable()) return Value();
    // The config comes in two shapes: the table is the record itself, or the record is its first
    // entry.
    if (!t["is_open"].isNil()) return t;
    return t[1].isTable() ? t[1] : Value();
}

}  // namespace

// Keeps ctrl as a plain pointer that it does not own; the methods test it for null before use.
ChongzhiPanel::ChongzhiPanel(ChongzhiCtrl* ctrl) : ctrl(ctrl) {
    popup_data = Value::table();
    popup_data.set("name", Value("recharge"));
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("chongzhi");
    // The recharge window wears its own frame: the recharge pictures, both strips 920 wide.
    for (auto* picture : {&frame_skin.background, &frame_skin.corner, &frame_skin.top_light,
                          &frame_skin.bottom_light, &frame_skin.close})
        picture->folder = kFrameFolder;
    frame_skin.top_light_size = engine::Size{kStripWidth, kTopStripHeight};
    frame_skin.bottom_light_size = engine::Size{kStripWidth, kBottomStripHeight};
}

ChongzhiPanel::~ChongzhiPanel() = default;

// Starts from a clean state, since closeCallBack drops the tab bar and the pages. The bar is
// hidden while it is filled and shown only once the super-VIP condition is known.
void ChongzhiPanel::loadCallBack() {
    pre_panel = nullptr;
    panel_list.clear();
    const auto& k = common::GlobalConstants::getInstance();
    const auto root = getRootPanel();
    tabBar = common::TabSelectBar::New(root, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->getRoot()->setName("chongzhi_tabs");
    tabBar->setVisible(false);
    tabBar->setTitleSize(kTabFont);
    tabBar->setLocalZOrder(-1);
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(kTabX, kTabY);
    std::vector<common::TabEntry> entries;
    const std::pair<std::string, const char*> tabs[] = {
        {"充值", ChongZhiTypeConst::chongzhi},
        {common::StringFormat("超级{0}", {Value(k.GVIP1)}), ChongZhiTypeConst::superVip}};
    for (const auto& [label, name] : tabs) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = label;
        e.select_color = e.unselect_color = config::ConfigColor::labelColor(302);
        e.name = Value(name);
        entries.push_back(std::move(e));
    }
    // building_ makes changeTabBarIndex return at once, so a selection made while the tabs are set
    // up builds no page. openTabByName decides what to show first.
    building_ = true;
    tabBar->per_select_index.reset();
    tabBar->setTabArray(std::move(entries));
    building_ = false;
    tabBar->setTextWidth(kTabTextWidth);
    tabBar->setTitleOffset(-1, 0);
    const Value super = superVipConfig();
    // With is_open 1 and reach_lev 5, a role of VIP level 4 gets no tab bar and one of level 5
    // does; a missing reach_lev reads as 0. Hiding affects only the display: openTabByName still
    // finds its way through the bar's buttons.
    const bool show = !k.IS_SHENHE && super.isTable() && super["is_open"].toInt(0) == 1 &&
                      VipModel::getInstance().getVipLev() >= super["reach_lev"].toInt(0);
    tabBar->setVisible(show);
    tabBar->setChangeItemByIndex(common::bindAlive(this, &ChongzhiPanel::changeTabBarIndex));
    bindEvents();
}

void ChongzhiPanel::openCallBack() {
    if (ctrl) ctrl->sender16900();
}

void ChongzhiPanel::viewAutoSize() {
    const bool discount =
        static_cast<bool>(ActivityCtrl::getInstance().getActivityItem("action_discount"));
    const auto panel = getRootPanel();
    const engine::NodePtr& root = getRootWnd();
    if (!panel || !root) return;
    // The screen's middle is the dim layer's, as wide as the visible area: on a screen of
    // another width the design's 640 would put the tab column past its right edge.
    const engine::Size screen = root->getContentSize();
    // On a screen 720 wide the panel's x is 360, or 390 while the discount activity exists.
    panel->setPosition(screen.width / 2.0 + (discount ? kDiscountShift : 0), screen.height / 2.0);
}

// Old bindings are dropped first, so a repeated call does not leave two handlers for one event.
// The handlers hold the window weakly and do nothing once it is gone.
void ChongzhiPanel::bindEvents() {
    unbindEvents();
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<ChongzhiPanel> weak = weak_from_this();
    change_title_evt = bus.Bind(ChongzhiEvent::CHANGE_TITLE_EVT, [weak](const auto& a) {
        if (const auto self = weak.lock(); self && !a.empty() && a[0].isText())
            self->updateTitle(a[0].toText());
    });
    check_update_event = bus.Bind(ChongzhiEvent::UPDATE_RED_POINT, [weak](const auto& a) {
        const auto self = weak.lock();
        // Needs a tab name and a flag; the next test passes over names that have no tab in this
        // bar.
        if (!self || !self->tabBar || a.size() < 2) return;
        if (!self->tabBar->getBtnByName(a[0])) return;
        self->tabBar->setCircleByName(a[0], a[1].truthy());
    });
}

void ChongzhiPanel::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(change_title_evt);
    bus.UnBind(check_update_event);
    change_title_evt = check_update_event = 0;
}

// The pages get DeleteMe before the map releases them. pre_panel points into that map, so it is
// reset too; otherwise the next showPage would touch a freed page.
void ChongzhiPanel::closeCallBack() {
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    for (auto& [name, page] : panel_list)
        page->DeleteMe();
    panel_list.clear();
    unbindEvents();
    pre_panel = nullptr;
}

void ChongzhiPanel::openTabByName(const std::string& name, const Value& subType,
                                  const Value& vipLev) {
    // The window may close itself inside (super VIP): keep it for the call.
    const auto keep = shared_from_this();
    // Opening comes before the tab bar is used, because loadCallBack creates it. The sub type and
    // VIP level are stored before any page is shown, since showPage hands them on.
    if (!isOpen()) open();
    type = subType;
    vip_lev = vipLev;
    if (!tabBar) return;
    const auto& list = tabBar->getBtnTabel();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getName().toText() != name) continue;
        const int index = static_cast<int>(i) + 1;
        // The wanted tab may still be selected while a page without a tab covers it. The selection
        // would not change then, so the page is brought back by a direct call.
        if (tabBar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tabBar->setSelectByIndex(index);
        return;
    }
    // Pages without a tab are reached by name; the tab bar's mark stays.
    if (name == ChongZhiTypeConst::recharge || name == ChongZhiTypeConst::rot) {
        showPage(name);
        return;
    }
    // An unknown name falls back to the first tab.
    changeTabBarIndex(1);
}

void ChongzhiPanel::changeTabBarIndex(int index) {
    if (building_ || !tabBar) return;
    const common::TabSelectBtnPtr btn = tabBar->getBtnByIndex(index);
    if (!btn || btn->getName().isNil()) return;
    showPage(btn->getName().toText());
}

// Switches pages by name. A name that matches no branch leaves every page hidden and pre_panel
// null.
void ChongzhiPanel::showPage(const std::string& name) {
    if (pre_panel) pre_panel->setVisible(false);
    pre_panel = nullptr;
    auto& bus = services::GlobalEvent::getInstance();
    const auto container = getPanelContainer();
    // Builds the page only on its first use and places it once; later calls return the same page
    // with its state. The map keeps ownership, and the caller gets a plain pointer that is valid
    // until closeCallBack.
    const auto made = [&](auto maker) -> ChongzhiPage* {
        auto& slot = panel_list[name];
        if (!slot) {
            slot = maker();
            if (const auto r = slot->getRoot()) r->setPosition(kPageX, kPageY);
        }
        return slot.get();
    };
    if (name == ChongZhiTypeConst::chongzhi) {
        auto* page = made([&] { return ChongzhiView::create(container); });
        bus.Fire(ChongzhiEvent::CHANGE_TITLE_EVT, {Value(common::PathTool::getTxtRes("chongzhi"))});
        pre_panel = page;
        // The cast relies on each name always being filled with the same page class, as the
        // branches here do.
        static_cast<ChongzhiView*>(page)->open(type, vip_lev);
    } else if (name == ChongZhiTypeConst::recharge) {
        auto* page = made([&] { return ChongzhiRechargeView::create(container); });
        bus.Fire(ChongzhiEvent::CHANGE_TITLE_EVT,
                 {Value(common::PathTool::getTxtRes("chongzhifanli"))});
        pre_panel = page;
        // The key must be stored before the request goes out, because the view reads it when the
        // data arrives and picks its tier.
        static_cast<ChongzhiRechargeView*>(page)->openByType(type);
        if (ctrl) ctrl->sender16900();
    } else if (name == ChongZhiTypeConst::rot) {
        auto* page = made([&] { return VipRotView::create(container); });
        bus.Fire(ChongzhiEvent::CHANGE_TITLE_EVT, {Value(common::PathTool::getVipRes("vip_rot"))});
        pre_panel = page;
        static_cast<VipRotView*>(page)->open();
    } else if (name == ChongZhiTypeConst::superVip) {
        VipCtrl::getInstance().openSuperVipPanel();
        // Closing may release this window, and the line after still writes to a member;
        // openTabByName holds a shared pointer for that reason.
        if (ctrl) ctrl->closeChongzhiPanel();
        type = Value();
        return;
    }
    // The sub type serves one switch only, so a later tab click opens its page without it. vip_lev
    // is kept until the next openTabByName.
    type = Value();
    if (pre_panel) pre_panel->setVisible(true);
}

// Returns null for a page not yet built in this opening. It uses find, so that asking does not add
// an empty slot, which closeCallBack would then dereference.
ChongzhiPage* ChongzhiPanel::getViewByName(const std::string& name) const {
    const auto it = panel_list.find(name);
    return it == panel_list.end() ? nullptr : it->second.get();
}

ChongzhiView* ChongzhiPanel::getProductView() const {
    return static_cast<ChongzhiView*>(getViewByName(ChongZhiTypeConst::chongzhi));
}

}  // namespace game
