/*
 * Runs a window with two tabs over up to four pages, which are made when first needed and then
 * kept, hidden while another is shown. openTabByName stores the order and the page wanted under
 * the first tab, then selects a tab; the tab bar's callback leads to changeTabBarIndex, which does
 * the switch. There the page gets the vo before the controller's request goes out, because the
 * number and record pages match answers against their own vo. closeCallback tears down the pages,
 * the tab bar and the event binding.
 */
#include "game/action/treasure/action_treasure_buy_panel.h"

#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/action_treasure_buy_msg.h"
#include "game/action/treasure/action_treasure_buy_number.h"
#include "game/action/treasure/action_treasure_buy_record.h"
#include "game/action/treasure/action_treasure_buy_view.h"

namespace game {

namespace TT = ActionConstants::TreasureType;

std::shared_ptr<ActionTreasureBuyPanel> ActionTreasureBuyPanel::New(ActionCtrl* ctrl) {
    return std::make_shared<ActionTreasureBuyPanel>(ctrl);
}

ActionTreasureBuyPanel::ActionTreasureBuyPanel(ActionCtrl* owner) : ctrl(owner) {}

ActionTreasureBuyPanel::~ActionTreasureBuyPanel() {
    if (close_evt) services::GlobalEvent::getInstance().UnBind(close_evt);
}

void ActionTreasureBuyPanel::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("treasure_buy_panel");
    root_wnd = root;
    const std::weak_ptr<ActionTreasureBuyPanel> weak = weak_from_this();
    // Shared by the dim root and the close button; the weak pointer keeps the window's own nodes
    // from holding it alive.
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->close();
    };
    shop_view::onEnded(*root, closer);
    auto panel = dungeon_ui::createCentrePanel(root, WIDTH, HEIGHT, "panel");
    container = panel;
    auto close_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn_close"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->setPosition(WIDTH - 20, HEIGHT - 20);
    shop_view::onEnded(*close_btn, closer);
    // A vertical bar on the right edge: "宝物" then "夺宝记录".
    std::vector<common::TabEntry> entries;
    for (const auto& [name, label] :
         {std::pair{TT::TreasureGoods, "宝物"}, std::pair{TT::TreasureRecord, "夺宝记录"}}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = std::string(label);
        e.name = engine::Value(std::string(name));
        entries.push_back(std::move(e));
    }
    auto holder = engine::Layout::create();
    holder->setName("tabs");
    // Room for two tabs and one gap: 2 * 111 + 5 = 227 high. Anchored at its top left corner, the
    // holder sits at x 620 and y 368, so it overlaps the panel's right edge by 6 units, and the
    // order of -1 puts it behind children at order 0.
    holder->setContentSize({kTabWidth, 2 * kTabHeight + kTabSpace});
    holder->setAnchorPoint({0, 1});
    holder->setPosition(WIDTH + kTabOffsetX, HEIGHT - kTabTop);
    panel->addChild(holder, -1);
    tabBar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->setTitleSize(kTabTitleSize);
    tabBar->setTabArray(std::move(entries));
    tabBar->setTextWidth(kTabTitleSize);
    tabBar->setChangeItemByIndex([weak](int index) {
        const auto self = weak.lock();
        if (!self || !self->tabBar) return;
        // The button's name is the tab name given in its entry, so changeTabBarIndex works by name
        // and not by position.
        const auto btn = self->tabBar->getBtnByIndex(index);
        if (btn) self->changeTabBarIndex(btn->getName().toText());
    });
    close_evt = services::GlobalEvent::getInstance().Bind(common::CommonBackground::CloseOtherPanel,
                                                          [weak](const auto&) {
                                                              const auto self = weak.lock();
                                                              if (self && self->isOpen())
                                                                  self->close();
                                                          });
}

void ActionTreasureBuyPanel::openTabByName(const std::string& tab, const std::string& page,
                                           const ActionTreasureVoPtr& vo) {
    if (!isOpen()) open();
    // Stored before a tab is selected, because changeTabBarIndex reads both treasureVo and
    // second_name.
    treasureVo = vo;
    // An empty page name keeps the last choice; RewardMsg is used when there is none yet.
    if (!page.empty())
        second_name = page;
    else if (second_name.empty())
        second_name = TT::RewardMsg;
    if (!tabBar) {
        changeTabBarIndex(tab);
        return;
    }
    const auto btn = tabBar->getBtnByName(engine::Value(tab));
    // The record tab is the second entry added in createRootWnd; another name, or a missing
    // button, falls back to the first.
    const int index = btn && tab == TT::TreasureRecord ? 2 : 1;
    // Selecting the shown tab again still runs the switch, so its page is asked again.
    if (tabBar->getSelectIndex() == index)
        changeTabBarIndex(index == 2 ? std::string(TT::TreasureRecord)
                                     : std::string(TT::TreasureGoods));
    else
        tabBar->setSelectByIndex(index);
}

std::shared_ptr<ActionTreasureBuyPage> ActionTreasureBuyPanel::makePage(const std::string& name) {
    if (name == TT::DuoBao) return ActionTreasureBuyView::New(ctrl, container);
    if (name == TT::MyNumber) return ActionTreasureBuyNumber::New(ctrl, container);
    if (name == TT::TreasureRecord) return ActionTreasureBuyRecord::New(ctrl, container);
    // RewardMsg ends up here, as does a name that matches none of the tests above.
    return ActionTreasureBuyMsg::New(ctrl, container);
}

ActionTreasureBuyPage* ActionTreasureBuyPanel::getPage(const std::string& name) const {
    const auto it = panel_list.find(name);
    return it == panel_list.end() ? nullptr : it->second.get();
}

void ActionTreasureBuyPanel::changeTabBarIndex(const std::string& tabName) {
    if (!engine::isLive(container)) return;
    const std::string tab = tabName == TT::TreasureRecord ? tabName : TT::TreasureGoods;
    cur_tab = tab;
    // Hidden first and shown again at the end, so selecting the same page twice leaves it visible.
    if (pre_panel) pre_panel->setVisible(false);
    // The record tab has a single page, while the goods tab follows second_name: MyNumber gives
    // the numbers page, and a name other than DuoBao or MyNumber gives RewardMsg.
    const std::string name = tab == TT::TreasureRecord ? std::string(TT::TreasureRecord)
                             : (second_name == TT::DuoBao || second_name == TT::MyNumber)
                                 ? second_name
                                 : std::string(TT::RewardMsg);
    // The first visit adds an empty slot that makePage fills; later visits reuse the page with its
    // nodes.
    auto& page = panel_list[name];
    if (!page) page = makePage(name);
    if (treasureVo) {
        page->updateTreasureVo(treasureVo);
        const int64_t bid = treasureVo->num("order_bid");
        const int64_t version = treasureVo->num("version");
        // These three pages ask for more data at each switch. RewardMsg sends nothing here, as its
        // request waits for the rule button.
        if (ctrl && name == TT::DuoBao) ctrl->sender16634(treasureVo->num("type"), bid, version);
        if (ctrl && name == TT::MyNumber) ctrl->sender16637(bid, version);
        if (ctrl && name == TT::TreasureRecord) ctrl->sender16633(bid, version);
    }
    page->setVisible(true);
    // A plain pointer to a page that panel_list owns, so it must be cleared whenever the list is.
    pre_panel = page.get();
}

void ActionTreasureBuyPanel::closeCallback() {
    if (close_evt) services::GlobalEvent::getInstance().UnBind(close_evt);
    close_evt = 0;
    // DeleteMe runs before the list is cleared, so the pages drop their bindings and leave the
    // node tree even if something else still holds them.
    for (auto& [n, page] : panel_list)
        if (page) page->DeleteMe();
    panel_list.clear();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    pre_panel = nullptr;
    container.reset();
}

}  // namespace game
