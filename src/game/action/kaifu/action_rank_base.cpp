/*
 * Builds a ranking page from a list of holidays and keeps it pointed at one of them. The tab row
 * drives it: a selected tab sets holiday_bid and sec_holiday_bid, relabels the button and sends a
 * request for both holidays. Filling the heads, own place and holiday_vo is left to derived pages
 * through the virtual hooks. build() has to run before the page is used, because the constructor
 * creates no nodes, and DeleteMe() takes the tabs, button and node tree down again.
 */
#include "game/action/kaifu/action_rank_base.h"

#include <ctime>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/action_rank_head.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTabH = 50, kTabTitleSize = 22;
// The top block starts at 270, where the bottom block ends, and reaches 500. On the default height
// of 559 that leaves 59 for the tab row and the line under it.
constexpr double kTopY = 270, kTopH = 230, kBottomH = 270;
// The step is a head's width of 160 plus a gap of 110.
constexpr double kHeadStep = 160 + 110, kHeadY = 125;
constexpr double kRankBaseBarY = 22, kTimeX = 20, kCaptionX = 520, kBtnW = 144, kBtnH = 54,
                 kBtnFont = 22;
constexpr double kLabelSize = 20;

// The ranking kinds whose lists the page's button opens.
constexpr const char* kButtonKinds[] = {"lev_rank",  "jinji_rank", "partner_rank", "power_rank",
                                        "ride_rank", "beast_rank", "chibang_rank"};

// A tab's name holds the bid of its holiday, as createTabBar stores it. A null tab gives 0.
int64_t tabBid(const common::TabSelectBtnPtr& tab) {
    return tab ? tab->getName().toInt() : 0;
}

}  // namespace

ActionRankBase::ActionRankBase(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                               std::vector<HolidaySummary> ranksList)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()),
      parent_wnd(std::move(parent)),
      ranks_list(std::move(ranksList)),
      holiday_bid(holidayBid) {
    // A holiday without ranking constants leaves sec_holiday_bid empty.
    if (const ActionRankConstant* rank = actionRankConstants(holidayBid))
        sec_holiday_bid = rank->linkBid;
}

ActionRankBase::~ActionRankBase() {
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

// The hooks are virtual, so this has to run once the derived part exists. initData comes before
// the nodes are made, registerEvents after them, when handlers can rely on the labels and
// containers.
void ActionRankBase::build() {
    initData();
    initView();
    registerEvents();
}

engine::NodePtr ActionRankBase::rootWnd() const {
    return root_wnd;
}

void ActionRankBase::initView() {
    const engine::Size size = parent_wnd ? parent_wnd->getContentSize() : engine::Size{};
    // Without a parent, or with a parent of zero size, each missing dimension falls back to the
    // default page size.
    const engine::Size page{size.width > 0 ? size.width : kWidth,
                            size.height > 0 ? size.height : kHeight};
    root_wnd = common::createLayout(parent_wnd, 0, 0, page);
    root_wnd->setName("action_rank_page");
    createTabBar();
    common::createImage(root_wnd, common::PathTool::getCommonRes("line1"), page.width / 2,
                        page.height - kTabH - 2);
    top_container = common::createLayout(root_wnd, 0, kTopY, engine::Size{page.width, kTopH});
    top_container->setName("top_container");
    createTopContainer();
    bottom_container = common::createLayout(root_wnd, 0, 0, engine::Size{page.width, kBottomH});
    bottom_container->setName("bottom_container");
    // Both containers exist by now, so a derived page can add its nodes to them.
    overrideView();
}

void ActionRankBase::createTabBar() {
    tab_bar = common::TabSelectBar::New(root_wnd, common::TabSelectBarDirection::horizontal, 0);
    tab_bar->getRoot()->setName("rank_tabs");
    tab_bar->setTitleSize(kTabTitleSize);
    tab_bar->setAnchorPoint(0, 1);
    tab_bar->setPosition(0, root_wnd->getContentSize().height);
    std::vector<common::TabEntry> entries;
    for (const HolidaySummary& s : ranks_list) {
        common::TabEntry e;
        // The bid doubles as the tab's name: openTabByName finds a tab by it and the red dots are
        // set by it.
        e.name = Value(s.bid);
        e.label = s.aim_title;
        e.select_path = common::PathTool::getBtnRes("btn35_select");
        e.unselect_path = common::PathTool::getBtnRes("btn35_unselect");
        e.icon_path = common::PathTool::imagePath("common", "tishi", false);
        entries.push_back(std::move(e));
    }
    // Tab 1 is marked before the callback exists: building loads nothing.
    tab_bar->per_select_index.reset();
    // While this flag is set changeTabBarIndex returns at once. The button it relabels is made
    // later, in createTopContainer, so a selection handled here would meet a null btn.
    building_ = true;
    tab_bar->setTabArray(std::move(entries));
    building_ = false;
    tab_bar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    updateRedCirclePoint();
}

// Tab indexes count from 1, so the entry at position 0 is opened as index 1. A bid without a tab
// loads the first tab and still returns true; false means there are no tabs at all.
bool ActionRankBase::openTabByName(int64_t bid) {
    if (!tab_bar || tab_bar->getBtnTabel().empty()) return false;
    const auto& tabs = tab_bar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabBid(tabs[i]) != bid) continue;
        const int index = static_cast<int>(i) + 1;
        // The tab already marked is loaded directly, so that opening it again still requests its
        // data. Another tab goes through the bar, which moves the mark as well.
        if (tab_bar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tab_bar->setSelectByIndex(index);
        return true;
    }
    changeTabBarIndex(1);
    return true;
}

// The tab and its constants are checked before anything is written, so an invalid index or an
// unlisted ranking leaves both bids, the button and the server alone.
void ActionRankBase::changeTabBarIndex(int index) {
    if (building_ || !tab_bar) return;
    const auto tab = tab_bar->getBtnByIndex(index);
    if (!tab) return;
    const int64_t bid = tabBid(tab);
    const ActionRankConstant* rank = actionRankConstants(bid);
    if (!rank) return;
    holiday_bid = bid;
    sec_holiday_bid = rank->linkBid;
    btn->setBtnLabel(rank->btn_res);
    // The linked holiday is asked for first, then the ranking itself.
    ctrl->sender16603(rank->linkBid);
    ctrl->sender16603(bid);
}

// All dots are switched off first, so a tab whose rewards are gone loses its dot, and so do all
// tabs when no reward list is held.
void ActionRankBase::updateRedCirclePoint() {
    if (!tab_bar) return;
    for (const auto& tab : tab_bar->getBtnTabel())
        tab_bar->setCircleByName(tab->getName(), false);
    const ActionData::RewardCounts* counts = ctrl->getData().getRewardList();
    if (!counts) return;
    std::map<int64_t, int64_t> sums;
    for (const auto& [bid, count] : *counts) {
        // Rewards of a linked holiday count for the ranking that owns it, as the linked one is
        // reached through that tab. With 0 rewards on the ranking and 2 on its linked holiday the
        // sum is 2, and the ranking's tab gets the dot.
        const ActionRankConstant* owner = actionRankReverseLink(bid);
        sums[owner ? owner->bid : bid] += count;
    }
    for (const auto& [bid, sum] : sums)
        if (sum > 0 && tab_bar->getBtnByName(Value(bid)))
            tab_bar->setCircleByName(Value(bid), true);
}

void ActionRankBase::createTopContainer() {
    const double mid = top_container->getContentSize().width / 2;
    for (int i = 0; i < 3; ++i) {
        auto head = ActionRankHead::New(top_container);
        head->getRoot()->setName("rank_head" + std::to_string(i + 1));
        // Places run from left to right around the middle: on a page 887 wide the middle is 443.5
        // and the heads stand at 173.5, 443.5 and 713.5.
        head->setPosition(mid + kHeadStep * (i - 1), kHeadY);
        head->setRankNum(i + 1);
        head->setDefaultState();
        rank_heads[static_cast<size_t>(i)] = std::move(head);
    }
    time_label = common::createLabel(kLabelSize, config::ConfigColor::labelColor(310), {}, kTimeX,
                                     kRankBaseBarY, "", top_container, 2, {0, 0.5});
    time_label->setName("time_label");
    rank_label = rank::createOwnPlace(top_container, kCaptionX, kRankBaseBarY, kLabelSize);
    rank_label->setName("rank_label");
    btn = common::createButton(top_container, "", top_container->getContentSize().width - 90,
                               kRankBaseBarY + 10, engine::Size{kBtnW, kBtnH},
                               common::PathTool::getBtnRes("btn1"), kBtnFont,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("rank_btn");
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onRankButton();
        }));
}

// Works on the ranking selected last. A ranking outside kButtonKinds, or one without a local list,
// opens nothing.
void ActionRankBase::onRankButton() {
    const ActionRankConstant* rank = actionRankConstants(holiday_bid);
    if (!rank) return;
    for (const char* kind : kButtonKinds) {
        // The name is wrapped in a string so that the characters are compared, not the two
        // pointers.
        if (std::string(rank->name) != kind) continue;
        if (const auto id = rank::localRankOfName(rank->name)) rank::openLocalRank(*id);
        return;
    }
}

// The callback holds the page weakly, so a countdown doesn't keep a closed page alive. It returns
// true while the text has to follow the clock, and false once the page is gone or a date is shown.
void ActionRankBase::setLessTime(int64_t seconds) {
    rank::startCountdown(time_label, seconds, [weak = common::weakSelf(this)](int64_t s) {
        const auto self = weak.lock();
        if (!self) return false;
        // Whole days decide between the two texts: 90000 seconds give 1 and show the date, 86399
        // give 0 and show the running time.
        const int64_t days = s / 86400;
        if (days > 0) {
            // The announcement date stays until the next record.
            const int64_t remain = self->holiday_vo ? self->holiday_vo->remain_sec : s;
            // One second is taken off so that an end at midnight names the day that is closing. At
            // 22:00 on the 1st with 93600 seconds left the end is 00:00 on the 3rd, and the text
            // says the 2nd.
            const auto at = static_cast<std::time_t>(services::GameNet::getInstance().getTime()) +
                            static_cast<std::time_t>(remain - 1);
            // The date is in the device's time zone. tm counts years from 1900 and months from 0,
            // hence the additions below.
            std::tm local{};
            localtime_r(&at, &local);
            self->time_label->setString(std::to_string(local.tm_year + 1900) + "年" +
                                        std::to_string(local.tm_mon + 1) + "月" +
                                        std::to_string(local.tm_mday) + "日揭榜");
            return false;
        }
        self->setTimeFormatString(s);
        return true;
    });
}

// Zero and negative values both show the settled text. The label may already have left with its
// node, so it is checked first.
void ActionRankBase::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    if (seconds > 0)
        time_label->setString("活动结束剩余时间：" + common::TimeTool::GetTimeFormatTwo(seconds));
    else
        time_label->setString("排行活动已结算");
}

void ActionRankBase::setVisible(bool flag) {
    if (root_wnd) root_wnd->setVisible(flag);
}

// onDelete runs first, while the tabs, heads and containers are still there for the derived page
// to release what it hung on them. Clearing tab_bar also turns later tab changes, dot updates and
// openTabByName calls into no-ops.
void ActionRankBase::DeleteMe() {
    onDelete();
    for (auto& head : rank_heads)
        head.reset();
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

}  // namespace game
