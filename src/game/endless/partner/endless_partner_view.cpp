/*
 * Switches one window between a hire page and a formation page, each built when its tab is first
 * shown and afterwards only hidden and shown. Tab touches and openTabByName meet in
 * changeTabBarIndex, which builds the page if needed, brings it to the front and hands it to
 * showPage. While the window is loaded, bus events refresh the hire page or rewrite the strip.
 * updateMsgPanel also sets the type and index on the shared formation controller, so it does more
 * than change text. closeCallBack drops pages, tab bar, strip and bindings, and the next load
 * starts afresh.
 */
#include "game/endless/partner/endless_partner_view.h"

#include <algorithm>
#include <utility>

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_form_panel.h"
#include "game/endless/partner/endless_hire_panel.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kHireTab = "hire";
constexpr const char* kOrderTab = "order";
constexpr double kTabSpace = 5;
constexpr double kTabTitleSize = 21;
constexpr double kStripY = 540;

// Wraps the number in rich text, so that the count alone takes colour 161 while the words around
// it keep the label's own colour.
std::string countRun(int64_t n) {
    return "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(161) + " fontsize=18>" +
           std::to_string(n) + "</div>";
}

}  // namespace

std::shared_ptr<EndlessPartnerView> EndlessPartnerView::New() {
    return std::make_shared<EndlessPartnerView>();
}

EndlessPartnerView::EndlessPartnerView() {
    title_assets = common::PathTool::getTxtRes("bashiyinan");
    panel_tag = "partner";
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

EndlessPartnerView::~EndlessPartnerView() {
    // Covers a window that goes without closeCallBack. After a normal close the handle list is
    // already empty and this does nothing.
    unbindEvents();
}

void EndlessPartnerView::loadCallBack() {
    panel_lists.clear();
    pre_panel.reset();
    container = getPanelContainer();
    bindEvents();
    const auto panel = getRootPanel();
    tabBar = common::TabSelectBar::New(panel, common::TabSelectBarDirection::vertical, kTabSpace);
    std::vector<common::TabEntry> tabs(2);
    tabs[0].label = "雇佣";
    tabs[0].name = Value(kHireTab);
    tabs[1].label = "布阵";
    tabs[1].name = Value(kOrderTab);
    for (auto& t : tabs) {
        t.select_path = common::PathTool::getCommonRes("common_2021");
        t.unselect_path = common::PathTool::getCommonRes("common_2022");
    }
    tabBar->setTabArray(std::move(tabs));
    tabBar->setTitleSize(kTabTitleSize);
    if (panel)
        tabBar->setPosition(panel->getContentSize().width - 10,
                            panel->getContentSize().height - 80);
    // Attached after the tabs: building the bar builds no page.
    const std::weak_ptr<EndlessPartnerView> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->changeTabBarIndex(index);
    });
}

void EndlessPartnerView::bindEvents() {
    // Dropping the old handles first keeps a repeated bind from running each handler twice for one
    // event.
    unbindEvents();
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<EndlessPartnerView> weak = weak_from_this();
    events.push_back(
        bus.Bind(EndLessConst::CHANGE_FORM_TABBAR, [weak](const services::EventArgs& a) {
            // The first argument names the strip text to show. An event without arguments is
            // ignored, as there would be nothing to read.
            if (const auto self = weak.lock(); self && !a.empty())
                self->updateMsgPanel(a[0].toText());
        }));
    // One handler serves both list events. A hire page that isn't built yet can miss them, because
    // changeTabBarIndex calls initServerData when it makes the page.
    const auto market = [weak](const services::EventArgs&) {
        if (const auto self = weak.lock(); self && self->hire_panel)
            self->hire_panel->onDataUpdate();
    };
    events.push_back(bus.Bind(EndLessConst::HIRE_LIST, market));
    events.push_back(bus.Bind(EndLessConst::MY_HIRE_LIST, market));
    events.push_back(bus.Bind(EndLessConst::GAIN_STATUS, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock(); self && self->hire_panel)
            self->hire_panel->onCoinStatusUpdate();
    }));
}

void EndlessPartnerView::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : events)
        bus.UnBind(h);
    events.clear();
}

void EndlessPartnerView::openTabByName(const std::string& tabName, const Value& subTabName,
                                       const Value&) {
    if (!isOpen()) open();
    if (!tabBar) return;
    // Stored before the tab changes, because the formation branch of changeTabBarIndex reads it
    // while the change runs.
    second_name = subTabName;
    const auto& btns = tabBar->getBtnTabel();
    for (size_t i = 0; i < btns.size(); ++i) {
        if (btns[i]->getName().toText() != tabName) continue;
        // The bar counts tabs from 1 and the vector from 0, so the second button, i = 1, is tab 2.
        const int index = static_cast<int>(i) + 1;
        // For the tab already selected the page change is called directly. This way a new sub-tab
        // reaches the formation page without relying on the bar to report a change.
        if (tabBar->getSelectIndex() == index) {
            changeTabBarIndex(index);
        } else {
            tabBar->setSelectByIndex(index);
        }
        return;
    }
    changeTabBarIndex(1);
}

void EndlessPartnerView::showPage(const engine::NodePtr& page) {
    // The page shown last is hidden only when it is a different one, so showing the same page
    // twice leaves it visible.
    if (pre_panel && pre_panel != page) pre_panel->setVisible(false);
    page->setVisible(true);
    pre_panel = page;
}

void EndlessPartnerView::changeTabBarIndex(int index) {
    if (!tabBar || !container) return;
    const auto btn = tabBar->getBtnByIndex(index);
    if (!btn) return;
    const std::string name = btn->getName().toText();
    // The old page is hidden before the new one is built. If both are the same page, showPage
    // makes it visible again at the end of the branch.
    if (pre_panel) pre_panel->setVisible(false);
    if (name == kHireTab) {
        // The strip counts partners for the formation, so it is hidden on the hire page. Before
        // the strip is built this call does nothing.
        setMsgPanelVisible(false);
        if (!hire_panel) {
            hire_panel = EndlessHirePanel::create();
            hire_panel->initServerData();
            container->addChild(hire_panel->getRoot());
            panel_lists[kHireTab] = hire_panel->getRoot();
        }
        // The shown page gets order 2 and the other 1, so the page in use lies on top within the
        // container.
        hire_panel->getRoot()->setLocalZOrder(2);
        if (form_panel) form_panel->getRoot()->setLocalZOrder(1);
        showPage(hire_panel->getRoot());
    } else if (name == kOrderTab) {
        if (!msg_panel) buildMsgPanel();
        setMsgPanelVisible(true);
        // Each visit to this tab puts the strip back to the deploy count and the controller to
        // type 1, index 1, before the page receives its data.
        updateMsgPanel(HERO_EQUIP_OPEN_TYPE::FORM);
        if (!form_panel) {
            // The container is handed to the page at its making, which is why no addChild follows
            // here as it does for the hire page.
            form_panel = EndlessFormPanel::New(container);
            panel_lists[kOrderTab] = form_panel->getRoot();
        }
        form_panel->getRoot()->setLocalZOrder(2);
        if (hire_panel) hire_panel->getRoot()->setLocalZOrder(1);
        // The sub-tab last asked for stays in second_name until the next openTabByName or the
        // close, so a later touch on the tab uses it again. Without one, the tab's own name is
        // passed.
        form_panel->setDataVo(second_name.isText() ? second_name.toText() : kOrderTab);
        showPage(form_panel->getRoot());
    }
}

void EndlessPartnerView::buildMsgPanel() {
    msg_panel = engine::Layout::create();
    msg_panel->setName("msg_panel");
    msg_panel->setContentSize({kStripWidth, kStripHeight});
    msg_panel->setAnchorPoint({0.5, 0.5});
    const auto panel = getRootPanel();
    // Without a root panel a width of 1086 is assumed, which puts the strip at x 543, and the
    // strip is then left unattached.
    const double width = panel ? panel->getContentSize().width : 1086;
    msg_panel->setPosition({width / 2, kStripY});
    common::createSizedImage(msg_panel, common::PathTool::getCommonRes("common_1031"),
                             {kStripWidth, kStripHeight}, kStripWidth / 2, kStripHeight / 2);
    msg = common::createRichLabel(20, 302, {0.5, 0.5}, {kStripWidth / 2, kStripHeight / 2}, 0, 0,
                                  kStripWidth);
    msg->setName("msg");
    msg_panel->addChild(msg);
    if (panel) panel->addChild(msg_panel, 5);
}

void EndlessPartnerView::updateMsgPanel(const std::string& formTabName) {
    auto& ctrl = EndlessFormCtrl::getInstance();
    std::string text;
    if (formTabName == HERO_EQUIP_OPEN_TYPE::FORM) {
        ctrl.type = 1;
        ctrl.index = 1;
        const int64_t n = ctrl.getCurCanNum();
        // The next step is capped at 5. With 3 places the text adds the level that opens the 4th;
        // with 5, n equals next and the bare count is shown.
        const int64_t next = std::min<int64_t>(n + 1, 5);
        text = n < next ? "可上阵人数：" + countRun(n) + " (升至" +
                              std::to_string(ctrl.getFormRoleLevByNum(next)) + "级可上阵" +
                              std::to_string(next) + "人)"
                        : "可上阵人数：" + countRun(n) + " ";
    } else if (formTabName == HERO_EQUIP_OPEN_TYPE::HELP) {
        ctrl.type = 1;
        ctrl.index = 2;
        const int64_t n = ctrl.getCurCanHelpNum();
        // The same rule with a cap of 3: 2 helpers name the level for the 3rd, and 3 helpers show
        // only the count.
        const int64_t next = std::min<int64_t>(n + 1, 3);
        text = n < next ? "可助阵人数：" + countRun(n) + " (升至" +
                              std::to_string(ctrl.getHelpLevByNum(next)) + "级可助阵" +
                              std::to_string(next) + "人)"
                        : "可助阵人数：" + countRun(n) + " ";
    } else {
        // An unknown name changes neither the strip nor the controller's type and index.
        return;
    }
    // An event can come before the formation tab was ever opened. The controller is then already
    // switched, and only the text has nowhere to go.
    if (!msg) return;
    msg_text = text;
    msg->setString(text);
}

void EndlessPartnerView::setMsgPanelVisible(bool visible) {
    if (msg_panel) msg_panel->setVisible(visible);
}

std::shared_ptr<EndlessFormPanel> EndlessPartnerView::getFormPanel() const {
    return form_panel;
}

void EndlessPartnerView::closeCallBack() {
    // The tab bar and the formation page are told to clean up through DeleteMe while they are
    // still held; resetting the pointer comes after that.
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    if (form_panel) form_panel->DeleteMe();
    form_panel.reset();
    hire_panel.reset();
    panel_lists.clear();
    pre_panel.reset();
    unbindEvents();
    // The strip hangs on the root panel and not in the container with the pages, so it is removed
    // on its own.
    if (msg_panel) common::doRemoveFromParent(msg_panel);
    msg_panel.reset();
    msg.reset();
    msg_text.clear();
    second_name = Value();
    container.reset();
    // Comes last, so the main panel opens when this window has already let go of its pages and
    // event handlers.
    EndlessCtrl::getInstance().openMainPanel(true);
}

}  // namespace game
