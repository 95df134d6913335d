/*
 * Runs the treasure window: a column of tabs, the page each one shows, and the countdown to the
 * draw. Tabs are known by name, and changeTabBarIndex turns a name into a page, makes that page on
 * first use, hides the former one and asks the server for its data. The first page and the grade
 * zones share one order page, which is refilled on each switch. An all-treasures event refreshes
 * that page if it is showing and restarts the countdown; when the countdown runs out, the orders
 * are asked for again.
 */
#include "game/action/treasure/action_treasure_panel.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/treasure/action_treasure_record_view.h"
#include "game/action/treasure/action_treasure_view.h"
#include "services/game_net.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kDigitsX = 185;  // past the caption
// Digits are placed by a fixed step and not by their measured width, so the clock does not shift
// sideways as they change.
constexpr double kDigitStep = 24;
constexpr double kColonStep = 16;
// The rules button stands beside the activity countdown at the top of the right column.
constexpr double kRuleX = 1010;
constexpr double kRuleY = 535;

// Tells page tabs from the others: the first page gives 0, a grade tab such as "50" gives 50, and
// a name with any other character gives no value. The limit of six characters caps the result at
// 999999, so the sum cannot overflow.
std::optional<int64_t> numberOf(const std::string& name) {
    if (name == TT::FirstPage) return 0;
    if (name.empty() || name.size() > 6) return std::nullopt;
    int64_t n = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Tabs are made for each number in the configured grade list, but only these four grades have a
// page. A new grade there needs adding here too, or its tab will switch to nothing.
bool hasZonePage(int64_t grade) {
    return grade == 1 || grade == 10 || grade == 50 || grade == 100;
}

// Gives exactly two characters, which the countdown relies on to match characters to labels: 7
// becomes "07", and 123 keeps its last two digits, "23".
std::string twoDigits(int64_t n) {
    n = std::abs(n) % 100;
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

ActionTreasurePanel::ActionTreasurePanel(ActionCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("yiyuanduobao");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActionTreasurePanel::~ActionTreasurePanel() {
    // Needed when the window goes without closeCallBack, which zeroes the handle after unbinding.
    if (pages_evt) services::GlobalEvent::getInstance().UnBind(pages_evt);
}

// Builds the tabs, countdown and rules button but no page. Pages come from changeTabBarIndex, so
// something must select a tab after this, as openTabByName does.
void ActionTreasurePanel::loadCallBack() {
    const auto panel = getPanelContainer();
    // The order of this list is the order of the tabs: first page, grades, own records, exchange.
    // Tab index n stands for entry n - 1, so the list and the bar must be built from the same
    // names.
    tab_names = {TT::FirstPage};
    for (const Value& g : base::Config::get("CrowdLotteryConstant")["grade_list"].elements())
        if (g.isNumber()) tab_names.push_back(std::to_string(g.toInt()));
    tab_names.push_back(TT::Record);
    tab_names.push_back(TT::ExchangeShop);
    const std::weak_ptr<ActionTreasurePanel> weak = weak_from_this();
    std::vector<common::TabEntry> entries;
    for (const std::string& n : tab_names) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = common::PathTool::getBtnRes("select_tab1");
        e.width = kTabWidth;
        e.height = kTabHeight;
        // A name that is none of the three fixed ones is a grade and goes into the zone caption,
        // so "10" reads "10元宝区".
        e.label = n == TT::FirstPage      ? std::string("首页")
                  : n == TT::Record       ? std::string("我的夺宝")
                  : n == TT::ExchangeShop ? std::string("兑换")
                                          : common::StringFormat("{0}元宝区", {Value(n)});
        e.name = Value(n);
        entries.push_back(std::move(e));
    }
    const engine::Size frame = panel ? panel->getContentSize() : engine::Size{};
    auto holder = engine::Layout::create();
    holder->setName("tabs");
    const double count = static_cast<double>(tab_names.size());
    // There is one gap fewer than there are tabs, as no space follows the last.
    const double columnHeight = count * kTabHeight + (count - 1) * kTabSpace;
    holder->setContentSize({kTabWidth, columnHeight});
    // With the anchor at the top left, the y set below is that of the column's top edge; a y equal
    // to the column height puts its foot at 0.
    holder->setAnchorPoint({0, 1});
    // A column too long to start kTabTop below the top rises until its foot meets the content
    // area's bottom, so its last tab never stands below the frame or the screen.
    holder->setPosition(frame.width + kTabOffsetX,
                        std::max(frame.height - kTabTop, std::min(columnHeight, frame.height)));
    // The negative order draws the column behind the panel's other children.
    if (panel) panel->addChild(holder, -1);
    // Making the bar marks its first tab without running the switch.
    tabBar = common::TabSelectBar::New(holder, common::TabSelectBarDirection::vertical, kTabSpace);
    tabBar->setTitleSize(kTabTitleSize);
    tabBar->setTabArray(std::move(entries));
    tabBar->setTextWidth(kTabTitleSize);  // one character wide: the words read downwards
    // Set after the tabs are filled in, so filling them cannot reach changeTabBarIndex. Later
    // selections in the bar arrive here with an index that counts from 1.
    tabBar->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->changeTabBarIndex(index);
    });

    count_node = engine::Layout::create();
    count_node->setName("draw_countdown");
    if (panel) {
        count_node->setPosition(20, panel->getContentSize().height - 40);
        panel->addChild(count_node);
    }
    common::createLabel2(20, 302, {}, 0, 0, std::string("本期揭晓倒计时："), count_node);
    // mm:ss:xx, a colon between the pairs.
    const auto digitX = [](size_t i) {
        // The integer division i / 2 adds one colon gap per finished pair. The six digits stand at
        // x 185, 209, 249, 273, 313 and 337, which leaves room for colons at 231 and 295.
        return kDigitsX + static_cast<double>(i) * kDigitStep +
               static_cast<double>(i / 2) * kColonStep;
    };
    for (size_t i = 0; i < digits.size(); ++i) {
        digits[i] = common::createLabel2(20, 309, {}, digitX(i), 0, std::string("0"), count_node);
        digits[i]->setName("digit_" + std::to_string(i + 1));
        if (i == 1 || i == 3)
            common::createLabel2(20, 309, {}, digitX(i) + kDigitStep - 2, 0, std::string(":"),
                                 count_node)
                ->setName("colon_" + std::to_string(i / 2 + 1));
    }
    auto rule = common::CustomButton::New(panel, common::PathTool::getCommonRes("tanhao2"));
    rule->getRoot()->setName("rule_btn");
    rule->setPosition(kRuleX, kRuleY);
    // Over the pages the tabs put in the same container, whichever is shown (the own orders'
    // list reaches the window's top right corner).
    rule->getRoot()->setLocalZOrder(1);
    // The button's own listener holds this, so the button outlives every call.
    engine::Widget* const ruleRoot = rule->getRoot();
    shop_view::onEnded(*rule, [ruleRoot] {
        if (!ruleRoot) return;
        // The rule entry may be plain text or a record whose item 1 holds the text; both forms are
        // accepted.
        const Value t = base::Config::get("CrowdLotteryConstant")["holiday_rule"];
        // At the button's lower-left corner.
        common::CommonTipsManager::getInstance().showCommonTipsII(
            t.isText() ? t.toText() : t[1].toText(), ruleRoot->convertToWorldSpace({0, 0}), 20, 20);
    });
    pages_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::UPDATE_ALL_TREASURES, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self) return;
            // The order page is refilled only while it is the one showing and the event says which
            // type came in. Switching back to it later asks for its data anew.
            if (self->order_page && self->pre_panel == self->order_page->root && !a.empty())
                self->order_page->updateTreasurePageData(a[0].toInt());
            // Runs whichever tab is open, since the countdown stands outside the pages.
            self->setTimeLessCount();
        });
}

// Unbinds first, so no event can reach the pages while they are taken down. Both own pages get
// DeleteMe before their pointers are dropped.
void ActionTreasurePanel::closeCallBack() {
    if (pages_evt) services::GlobalEvent::getInstance().UnBind(pages_evt);
    pages_evt = 0;
    if (order_page) order_page->DeleteMe();
    if (record_page) record_page->DeleteMe();
    order_page.reset();
    record_page.reset();
    exchange_page.reset();
    pre_panel.reset();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    tab_names.clear();
    count_node.reset();
    digits = {};
}

std::string ActionTreasurePanel::getTabName() const {
    if (!tabBar) return {};
    const auto index = tabBar->getSelectIndex();
    // The bar counts from 1 and may have no selection; both that and an index outside the list
    // give an empty name, which numberOf turns into no value.
    if (!index || *index < 1 || *index > static_cast<int>(tab_names.size())) return {};
    return tab_names[*index - 1];
}

// Opens the window if need be, then goes to the named tab. A name that matches no tab ends on the
// first page.
void ActionTreasurePanel::openTabByName(const std::string& name, const Value& itemBid) {
    if (!isOpen()) open();
    // Must be stored before the switch, because changeTabBarIndex takes it from here when it fills
    // the order page.
    pending_item_bid = itemBid;
    for (size_t i = 0; i < tab_names.size(); ++i) {
        if (tab_names[i] != name) continue;
        // Selecting a tab the bar already marks might not report a change, so that case calls the
        // switch directly. This is also how the first tab gets its page just after opening.
        const int index = static_cast<int>(i) + 1;
        // A tab already selected is switched to again, so that its page is asked again.
        if (!tabBar || tabBar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tabBar->setSelectByIndex(index);
        return;
    }
    changeTabBarIndex(1);
}

void ActionTreasurePanel::viewAutoSize() {
    // The frame stands left of the centre so that the tab column fits at its right edge.
    if (const auto body = getRootPanel()) {
        // The shift is added to where the body now stands, and y is kept.
        const engine::Vec2 p = body->getPosition();
        body->setPosition(p.x + kOffsetX, p.y);
    }
}

// The single place where pages change. The old page is hidden before the new one is chosen and
// shown, which also works when both are the same, as with two grade tabs.
void ActionTreasurePanel::changeTabBarIndex(int index) {
    if (index < 1 || index > static_cast<int>(tab_names.size())) return;
    const std::string name = tab_names[index - 1];
    const auto number = numberOf(name);
    // Returns before anything is hidden, so the present page stays on view and no request is sent.
    if (number && *number != 0 && !hasZonePage(*number)) return;  // no page for that grade
    const auto container = getPanelContainer();
    if (pre_panel) pre_panel->setVisible(false);
    if (number) {
        if (!order_page) order_page = ActionTreasureView::New(ctrl, container);
        // The exchange empties pending_item_bid as it is read, so the item asked for is passed on
        // once and a later tab switch does not bring it up again.
        order_page->updateDataByType(name, std::exchange(pending_item_bid, Value()));
        pre_panel = order_page->root;
    } else if (name == TT::Record) {
        if (!record_page) record_page = ActionTreasureRecordView::New(ctrl, container);
        pre_panel = record_page->root;
    } else {
        if (!exchange_page) {
            auto page = engine::Layout::create();
            page->setName("exchange_page");
            if (container) container->addChild(page);
            // The pointer is set before the call, since the empty layout made here is what the
            // linked shop view receives. Later visits show the same layout without calling again.
            exchange_page = page;
            // The lottery-point exchange belongs to the shop feature.
            base::FeatureLinks::call("ShopExchangeView.New",
                                     {Value::object(exchange_page), Value("LOTTERYPOINT")});
        }
        pre_panel = exchange_page;
    }
    // The page exists by now, so the answer's event finds it in pre_panel.
    requireProtocalByTab(name);
    if (pre_panel) pre_panel->setVisible(true);
}

// Sends the requests a tab needs. The first page sends 16631 and 16630 with 0, a grade tab such as
// "50" sends 16630 with 50, the record tab sends 16635, and the exchange tab sends nothing.
void ActionTreasurePanel::requireProtocalByTab(const std::string& name) {
    if (!ctrl) return;
    const auto number = numberOf(name);
    if (number && *number == 0) {
        ctrl->sender16631();
        ctrl->sender16630(0);
    } else if (number) {
        ctrl->sender16630(*number);
    } else if (name == TT::Record) {
        ctrl->sender16635();
    }
}

// Starts the countdown afresh and can be called at any time while the window is open.
void ActionTreasurePanel::setTimeLessCount() {
    if (!engine::isLive(count_node)) return;
    // Without dropping the former schedule, each new answer would add another frame callback, and
    // the last two digits would run faster every time.
    if (count_id) count_node->unschedule(count_id);
    // No clock reading equals -1, so the first frame counts as a new second and sets the last pair
    // to 59.
    last_second = -1;
    hundredths = 0;
    const std::weak_ptr<ActionTreasurePanel> weak = weak_from_this();
    count_id = count_node->scheduleUpdate([weak](double) {
        if (const auto self = weak.lock()) self->countdownFrame();
    });
    // Draws at once instead of leaving old digits up until the next frame.
    countdownFrame();
}

// Works out the time left from the server clock on each frame, so a slow or skipped frame cannot
// make the minutes and seconds drift.
void ActionTreasurePanel::countdownFrame() {
    if (!ctrl || !engine::isLive(count_node)) return;
    const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    if (now != last_second) {
        // The last pair is a frame counter and not measured time: it starts at 59 with each new
        // second, drops by one a frame and waits at 0 if the second lasts longer.
        hundredths = 59;
        last_second = now;
    } else if (hundredths > 0) {
        --hundredths;
    }
    // With no draw time known, 0 is used, which makes the result negative and leads straight to
    // asking again below.
    const int64_t left = ctrl->getData().getTreasureTimeTicket().value_or(0) - now;
    if (left >= 0) {
        // With 754 seconds left and the counter at 59 this is "12", "34" and "59", so the six
        // labels receive 1, 2, 3, 4, 5 and 9. At exactly 0 seconds the clock still runs.
        const std::string parts =
            twoDigits(left / 60) + twoDigits(left % 60) + twoDigits(hundredths);
        for (size_t i = 0; i < digits.size(); ++i)
            digits[i]->setString(std::string(1, parts[i]));
        return;
    }
    // When the count has run through zero the first four digits already read 0, and just the last
    // pair may have stopped elsewhere.
    digits[4]->setString("0");
    digits[5]->setString("0");
    if (count_id) count_node->unschedule(count_id);
    // Cleared so that the next setTimeLessCount does not unschedule an id that is already gone.
    count_id = 0;
    // One question again in 3 seconds, for a page tab only; its answer restarts the count.
    const std::weak_ptr<ActionTreasurePanel> weak = weak_from_this();
    common::delayRun(count_node, kReaskSeconds, [weak] {
        const auto self = weak.lock();
        if (!self || !self->ctrl) return;
        // The tab is looked up after the wait, so the question is for the tab open by then. A tab
        // that is not a page asks nothing.
        const auto number = numberOf(self->getTabName());
        if (number) self->ctrl->sender16630(*number);
    });
}

// Reads the clock back from its labels, for example "12:34:59". If any label is missing, as before
// loading or after closing, the text is empty and not partial.
std::string ActionTreasurePanel::countdownText() const {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (!digits[i]) return {};
        out += digits[i]->getString();
        if (i == 1 || i == 3) out += ':';
    }
    return out;
}

}  // namespace game
