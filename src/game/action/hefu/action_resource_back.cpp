/*
 * Runs a page of sub-tabs over a list of recovery rows that grows a page at a time. Choosing a tab
 * makes its bid the current holiday_bid and sends a request for that tab's resource type. A record
 * enters through setDataVo, which keeps its aim_list and either refreshes the existing rows or has
 * layoutRows build the list anew. cur_page and pages_num decide how much of aim_list is shown, and
 * scrolling to the bottom raises cur_page. overrideView has to run before an asked record arrives,
 * because it makes the scroll view and the empty label that are then used without a check.
 */
#include "game/action/hefu/action_resource_back.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_data.h"
#include "game/action/action_events.h"
#include "game/action/hefu/action_resource_back_item.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

// A row is 100 high, so rows stand 105 apart with a gap of 5. kTabsH is the strip at the top of
// the lower part that the list leaves free for the sub-tabs.
constexpr double kResourceBackRowStep = ActionResourceBackItem::HEIGHT + 5, kTabsH = 50;
// The sign-in title stands at the top left of the top part, as the event's own would.
constexpr double kSignTitleX = 8, kSignTitleY = 150;

}  // namespace

void ActionResourceBack::registerPanelTypes() {
    // Only a factory is stored here; the page itself is made when the factory is called with its
    // area, bid and summaries.
    ActionPanelTypeView::add(ActionRankPanelTypes::ResourceBack,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionResourceBack>(ctrl, area, bid, s);
                             });
}

ActionResourceBack::ActionResourceBack(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                                       std::vector<HolidaySummary> ranksList)
    : ActionBaseView(ctrl, std::move(parent), holidayBid, std::move(ranksList)) {}

// The call is qualified because virtual dispatch in a destructor never reaches a further derived
// class. DeleteMe may already have run by then, so it empties every handle and pointer it
// releases.
ActionResourceBack::~ActionResourceBack() {
    ActionResourceBack::DeleteMe();
}

// With cur_page at 0, the first asked record that has aims raises it to 1 and so shows the first
// page.
void ActionResourceBack::initData() {
    item_list.clear();
    cur_page = pages_num = 0;
}

// The base class fills the top part first; the sign-in pictures then replace its result, so the
// order matters.
void ActionResourceBack::updateTopPart() {
    ActionBaseView::updateTopPart();
    // A summary that names no banner of its own keeps the sign-in pictures.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    const auto res = [](const char* name) { return common::PathTool::getImage("dailysign", name); };
    const engine::Size top =
        engine::isLive(top_container) ? top_container->getContentSize() : engine::Size{};
    // No summary at all counts as one that names nothing. Banner and title are tested separately,
    // so an event may bring its own banner and still get the sign-in title.
    if (!s || s->top_banner.empty())
        common::updateImage(action_top_bg, res("dailysign_returnassets_bg"), top.width / 2,
                            top.height / 2);
    if (!s || s->title2.empty())
        common::updateImage(action_title, res("dailysign_assets1"), kSignTitleX, kSignTitleY,
                            {0, 1});
}

void ActionResourceBack::overrideView() {
    const double w = bottom_container->getContentSize().width;
    const double h = bottom_container->getContentSize().height;
    all_btn =
        common::createButton(top_container, "一键找回", top_container->getContentSize().width - 90,
                             40, engine::Size{130, 50}, common::PathTool::getBtnRes("btn1"), 22,
                             config::ConfigColor::labelColor(304));
    all_btn->getRoot()->setName("all_btn");
    all_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onRecoverAll();
        }));
    help_btn = common::createButton(top_container, "", top_container->getContentSize().width - 30,
                                    110, {}, common::PathTool::getCommonRes("tanhao2"));
    help_btn->getRoot()->setName("help_btn");
    // This listener captures nothing of the page, so it goes without bindAlive. The tip text is
    // looked up at each tap.
    help_btn->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const engine::Vec2 at = b ? b->convertToWorldSpace({0, 0}) : engine::Vec2{};
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::worldTable("RegressConstant")["regress_resource_tips"].toText(""), at);
    });
    sub_tabs =
        common::TabSelectBar::New(bottom_container, common::TabSelectBarDirection::horizontal);
    sub_tabs->getRoot()->setName("sub_tabs");
    sub_tabs->setAnchorPoint(0, 1);
    sub_tabs->setPosition(10, h);
    std::vector<common::TabEntry> entries;
    for (const HolidaySummary& s : ranks_list) {
        common::TabEntry e;
        // The bid becomes the tab's name, which openTabByName, changeTabBarIndex and
        // updateRedCirclePoint use to get from a tab to its event and back. The label is for
        // display only.
        e.name = Value(s.bid);
        e.label = s.aim_title;
        e.select_path = common::PathTool::getBtnRes("btn2_select");
        e.unselect_path = common::PathTool::getBtnRes("btn2_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        entries.push_back(std::move(e));
    }
    sub_tabs->per_select_index.reset();
    // While building_ is set changeTabBarIndex returns at once, so filling the bar can't send a
    // request. The change listener is attached only after that, too.
    building_ = true;
    sub_tabs->setTabArray(std::move(entries));
    building_ = false;
    sub_tabs->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    // The list starts 20 above the bottom, leaving room for the arrow, and ends below the tabs:
    // with h at 400 it covers y from 20 to 350.
    scroll_view = common::createScrollView(w, h - kTabsH - 20, 0, 20, bottom_container);
    scroll_view->setName("resource_list");
    scroll_view->setBounceEnabled(false);
    scroll_view->addEventListener(
        common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType type) {
            if (type == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) loadNextPage();
        }));
    empty_label =
        common::createLabel(22, config::ConfigColor::labelColor(308), {}, w / 2, (h - kTabsH) / 2,
                            "暂无可找回资源", bottom_container, 2, {0.5, 0.5});
    empty_label->setName("empty_label");
    empty_label->setVisible(false);
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), w / 2, 0, bottom_container,
                         engine::Vec2{0.5, 0});
    updateRedCirclePoint();
}

void ActionResourceBack::registerEvents() {
    // Argument 0 is matched with the current record's bid and argument 2 with a row's aim, hence
    // the test for three arguments before either is read.
    reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 3 || !holiday_vo || a[0].toInt() != holiday_vo->bid) return;
            // Hidden rows keep the entry they showed last, so without the visibility test a
            // leftover row with the same id would send its rewards flying as well.
            for (auto& row : item_list)
                if (row->isVisible() && row->getAim() == a[2].toInt()) row->flyToBackPack();
        }));
}

// Answers true on every path, even when there are no tabs or none carries the bid.
bool ActionResourceBack::openTabByName(int64_t bid) {
    if (!sub_tabs || sub_tabs->getBtnTabel().empty()) return true;
    const auto& tabs = sub_tabs->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->getName().toInt() != bid) continue;
        // The vector counts from 0 but the tab bar from 1, so the first tab has index 1.
        const int index = static_cast<int>(i) + 1;
        // A tab that is already selected gets its request sent directly. Otherwise the selection
        // is moved and the request is left to the change listener.
        if (sub_tabs->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            sub_tabs->setSelectByIndex(index);
        return true;
    }
    // A bid without a tab falls back to the first tab's request.
    changeTabBarIndex(1);
    return true;
}

// Takes an index counted from 1; one without a tab changes nothing. holiday_bid is set before the
// request because the resource type sent is derived from it.
void ActionResourceBack::changeTabBarIndex(int index) {
    if (building_ || !sub_tabs) return;
    const auto tab = sub_tabs->getBtnByIndex(index);
    if (!tab) return;
    holiday_bid = tab->getName().toInt();
    ctrl->sender16646(ActionData::getResourceTypeByBid(holiday_bid));
}

void ActionResourceBack::updateRedCirclePoint() {
    if (!sub_tabs) return;
    // Every dot is put out first, since the counts need not mention each tab and an old dot would
    // otherwise stay lit.
    for (const auto& tab : sub_tabs->getBtnTabel())
        sub_tabs->setCircleByName(tab->getName(), false);
    // The counts may name events that have no tab here, hence the lookup before a dot is set.
    if (const ActionData::RewardCounts* counts = ctrl->getData().getRewardList())
        for (const auto& [bid, count] : *counts)
            if (sub_tabs->getBtnByName(Value(bid)))
                sub_tabs->setCircleByName(Value(bid), count > 0);
}

// An asked record rebuilds the list; any other one only refreshes what is on the page. A null
// record leaves the page untouched.
void ActionResourceBack::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    aim_list = record->record["aim_list"];
    // Entries are matched to rows by id, not by position, and neither the paging nor the scroll
    // size is touched, so the player's place in the list is kept.
    if (!asked) {
        if (aim_list.isTable())
            for (const Value& e : aim_list.elements())
                for (auto& row : item_list)
                    if (row->getAim() == e["id"].toInt(0)) {
                        row->setHolidayBid(record->bid);
                        row->updateHolidayVo(e);
                    }
        return;
    }
    // Rows are hidden rather than destroyed. layoutRows shows the ones it needs again, and those
    // beyond a shorter list stay hidden.
    for (auto& row : item_list)
        row->setVisible(false);
    const int64_t n = aim_list.isTable() ? aim_list.size() : 0;
    empty_label->setVisible(n == 0);
    // Rounds up to whole pages of four: 4 aims give 3 / 4 + 1 = 1 page and 9 give 8 / 4 + 1 = 3.
    // Zero aims are handled apart, as the formula would make them 1 page.
    pages_num = n == 0 ? 0 : (n - 1) / one_page_num + 1;
    if (cur_page < pages_num) ++cur_page;
    layoutRows();
}

void ActionResourceBack::loadNextPage() {
    // Further scroll events at the end of the last page stop here.
    if (!holiday_vo || cur_page >= pages_num) return;
    ++cur_page;
    layoutRows();
}

void ActionResourceBack::layoutRows() {
    const int64_t n = aim_list.isTable() ? aim_list.size() : 0;
    // The last page may be partly filled: with 6 aims and cur_page at 2 this is min(6, 8) = 6.
    const int64_t m = std::min(n, one_page_num * cur_page);
    const engine::Size view = scroll_view->getContentSize();
    // Six rows need 105 * 6 + 5 = 635. A short list still gets the full view height, which keeps
    // its rows at the top.
    const double inner = std::max(view.height, kResourceBackRowStep * static_cast<double>(m) + 5);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    for (int64_t i = 0; i < m; ++i) {
        // The pool grows only by the rows it lacks; earlier ones are filled again with the entry
        // now at their place.
        if (static_cast<size_t>(i) >= item_list.size())
            item_list.push_back(ActionResourceBackItem::New(ctrl, scroll_view));
        ActionResourceBackItem& row = *item_list[static_cast<size_t>(i)];
        row.setHolidayBid(holiday_vo->bid);
        // aim_list counts from 1, the pool from 0.
        row.updateHolidayVo(aim_list[i + 1]);
        row.setVisible(true);
        // y is the row's bottom edge, counted down from the top of the inner area. With six rows
        // the first stands at 635 - 105 = 530 and the last at 5. All rows are placed again on each
        // call because inner grows with the list.
        row.setPosition(
            {view.width / 2, inner - kResourceBackRowStep * static_cast<double>(i + 1)});
    }
}

void ActionResourceBack::onRecoverAll() {
    if (!holiday_vo || !aim_list.isTable()) return;
    // Status 0 marks an entry that can still be recovered, and an entry without a status counts as
    // such. If none is left, the player gets a message and no request is sent.
    int64_t open = 0;
    for (const Value& e : aim_list.elements())
        if (e["status"].toInt(0) == 0) ++open;
    if (open == 0) {
        common::message(std::string("资源已全部找回！"));
        return;
    }
    // The record's own type is preferred; the one derived from the bid only fills in when the
    // record has none.
    ctrl->sender16649(
        holiday_vo->record["type"].toInt(ActionData::getResourceTypeByBid(holiday_vo->bid)));
}

void ActionResourceBack::DeleteMe() {
    // The event goes first so that it can't reach rows being torn down. Rows, tabs and buttons
    // follow while their containers still belong to the page, and the base class comes last.
    services::GlobalEvent::getInstance().UnBind(reward_evt);
    reward_evt = 0;
    for (auto& row : item_list)
        row->DeleteMe();
    item_list.clear();
    if (sub_tabs) sub_tabs->DeleteMe();
    sub_tabs.reset();
    for (auto* b : {&all_btn, &help_btn})
        if (*b) (*b)->DeleteMe();
    all_btn.reset();
    help_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
