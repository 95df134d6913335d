/*
 * Shows a page of treasure orders as a grid on the left and, on the right, either the recent
 * winners or the rules of the chosen zone. updateDataByType stores the tab's name and redraws the
 * right column, while the grid waits for updateTreasurePageData or updateTreasureList. pageNumber
 * turns the stored name into a page, and the other methods go by it, so data for a page not on
 * display is passed over. Cells are kept in item_list, numbered from 1, and are hidden and
 * refilled as pages change. Bus events refresh one cell or the winners' list.
 */
#include "game/action/treasure/action_treasure_view.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/title_strips.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/widget.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

using engine::Value;
namespace TT = ActionConstants::TreasureType;

namespace {

constexpr double kRightX = 775;
constexpr double kRightWidth = 268;
constexpr double kAwardHeight = 430;
constexpr double kCellGap = 10;

// Accepts the setting as plain text or as a table with the text at index 1.
std::string ruleText(const char* key) {
    const Value v = base::Config::get("CrowdLotteryConstant")[key];
    return v.isText() ? v.toText() : v[1].toText();
}

}  // namespace

// build calls shared_from_this, so the view must already be owned by a shared_ptr when it runs.
std::shared_ptr<ActionTreasureView> ActionTreasureView::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& container) {
    auto view = std::make_shared<ActionTreasureView>();
    view->ctrl = ctrl;
    view->build(container);
    return view;
}

ActionTreasureView::~ActionTreasureView() {
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionTreasureView::build(const engine::NodePtr& container) {
    root = engine::Layout::create();
    root->setName("treasure_view");
    root->setContentSize(WIDTH, HEIGHT);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(container)) container->addChild(root);
    scroll = common::createScrollView(kListWidth, kListHeight, 5, 5, root);
    scroll->setName("order_scroll");
    // With bouncing off, this list cannot report a bounce, so its next page is drawn on reaching
    // the bottom; the winners' list below uses the bounce instead.
    scroll->setBounceEnabled(false);
    const std::weak_ptr<ActionTreasureView> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
        if (const auto self = weak.lock()) self->createOnePageItem();
    });
    loading_label = common::createLabel2(22, 302, {}, kListWidth / 2 - 150, HEIGHT / 2,
                                         std::string("正在获取商品信息，请稍后..."), root);
    loading_label->setName("loading_label");

    time_caption = common::createLabel2(18, 302, {}, kRightX, HEIGHT - 30,
                                        std::string("活动剩余时间："), root);
    time_label = common::createLabel2(18, 309, {}, kRightX, HEIGHT - 55,
                                      std::string("2015.8.19-3015.8.20"), root);
    time_label->setName("activity_time");
    // The column's box is titled by a heading bar as wide as the column; each tab writes its
    // own title into the bar's label.
    const auto title_bar = common::headingBar("", kRightWidth, kRightX, HEIGHT - 80, root);
    title_bar->setName("right_title_bar");
    // The bar must hold a label named "text" even though its title is empty: the cast gives null
    // otherwise, and the next line uses the result. After the renaming, the label is found as
    // "right_title".
    right_title = std::dynamic_pointer_cast<base::SizedLabel>(title_bar->getChildByName("text"));
    right_title->setName("right_title");
    award_scroll = common::createScrollView(kRightWidth, kAwardHeight, kRightX, 20, root);
    award_scroll->setName("award_scroll");
    award_scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        if (t != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (const auto self = weak.lock()) self->createTxtOnePageItem();
    });
    no_record_label =
        common::createLabel2(20, 302, {}, kRightX + 90, 220, std::string("暂无记录"), root);
    no_record_label->setName("no_record");
    // Rules and winners share the same column, so updateRightTitle shows one and hides the other.
    rule_label = common::createRichLabel(18, 302, {0, 1}, {kRightX + 25, HEIGHT - 120}, 0, 0, 218);
    rule_label->setName("rule_label");
    root->addChild(rule_label);

    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(
        bus.Bind(ActionConstants::UPDATE_SINGLE_TREASURE, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            // The event needs four arguments: the first must be 1, and the other three together
            // identify the order.
            if (!self || a.size() < 4 || a[0].toInt() != 1 || !self->ctrl) return;
            for (auto& [i, cell] : self->item_list) {
                if (!cell->isThenSameItem(a[1].toInt(), a[2].toInt(), a[3].toInt())) continue;
                // The record is looked up afresh by its key, so the cell gets whatever object the
                // data holds now; the first matching cell ends the search.
                cell->updateTreasureInfo(self->ctrl->getData().getTreasureVoByKey(
                    a[1].toInt(), a[2].toInt(), a[3].toInt()));
                return;
            }
        }));
    events.push_back(bus.Bind(ActionConstants::TREASURE_REWARD_RECORDS, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateAwardList();
    }));
}

// The front page is 0, and a name made of digits is its own number: "50" gives 5, then 5 * 10 + 0
// = 50. An empty name, one with another character or one longer than six gives no page; the length
// limit also keeps n from overflowing.
std::optional<int64_t> ActionTreasureView::pageNumber() const {
    if (treasureType == TT::FirstPage) return 0;
    if (treasureType.empty() || treasureType.size() > 6) return std::nullopt;
    int64_t n = 0;
    for (const char c : treasureType) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Leaves the grid alone: its cells keep the former page until the list is updated.
void ActionTreasureView::updateDataByType(const std::string& name, const Value& itemBid) {
    treasureType = name;
    item_bid = itemBid;
    updateRightTitle();
}

// Hides all three parts of the column first, so that nothing of the former tab remains, then shows
// what the page needs.
void ActionTreasureView::updateRightTitle() {
    award_scroll->setVisible(false);
    no_record_label->setVisible(false);
    rule_label->setVisible(false);
    const auto page = pageNumber();
    if (page && *page == 0) {
        right_title->setString("一元传奇");
        award_scroll->setVisible(true);
        updateAwardList();
        return;
    }
    const char* title = "";
    const char* rule = "";
    // An empty page compares unequal to every number, so a tab without a page ends with a blank
    // title and no rules.
    if (page == 1) title = "一元宝专区规则说明", rule = "rule_one";
    if (page == 10) title = "十元宝专区规则说明", rule = "rule_one";
    if (page == 50) title = "五十元宝专区规则说明", rule = "rule_ten";
    if (page == 100) title = "百元宝专区规则说明", rule = "rule_hundred";
    right_title->setString(title);
    if (*rule) {
        rule_label->setString(ruleText(rule));
        rule_label->setVisible(true);
    }
}

void ActionTreasureView::updateTreasurePageData(int64_t page) {
    // Also false when the tab has no page, so late data for another page cannot replace the grid.
    if (pageNumber() == page) updateTreasureList();
}

// Starts the grid again from its first page, so a list scrolled further down loses its extra
// pages. While the list is empty, the loading text stands in for it.
void ActionTreasureView::updateTreasureList() {
    if (!ctrl) return;
    if (const auto sec = ctrl->getData().getTreasureSec()) setLessTime(*sec);
    for (auto& [i, cell] : item_list)
        cell->root->setVisible(false);
    scroll->setInnerContainerSize({kListWidth, kListHeight});
    const auto page = pageNumber();
    treasure_list =
        page ? ctrl->getData().getTreasureListByPage(*page) : std::vector<ActionTreasureVoPtr>{};
    loading_label->setVisible(treasure_list.empty());
    cur_page = 0;
    // Rounds up to whole pages; the empty case is separate because size() - 1 would wrap around at
    // zero.
    pages_num =
        treasure_list.empty() ? 0 : static_cast<int>((treasure_list.size() - 1) / one_page_num + 1);
    createOnePageItem();
}

// Draws one page more by refilling the cells from the first, creating those that do not exist yet.
// It does nothing once all pages are drawn.
void ActionTreasureView::createOnePageItem() {
    if (cur_page >= pages_num) return;
    ++cur_page;
    const int shown =
        std::min<int>(static_cast<int>(treasure_list.size()), cur_page * one_page_num);
    for (int i = 1; i <= shown; ++i) {
        auto& cell = item_list[i];
        if (!cell) {
            cell = ActionTreasureItem::New(ctrl);
            cell->root->setName("order_" + std::to_string(i));
            scroll->addChild(cell->root);
        }
        cell->root->setVisible(true);
        cell->updateTreasureInfo(treasure_list[i - 1]);
    }
    // Cells left over from a longer list must not show beside the current ones.
    for (auto& [i, cell] : item_list)
        if (i > shown) cell->root->setVisible(false);
    adjustPagesPos();
}

// Places the cells row by row from the top, where y is largest. Every number up to m needs a cell
// in item_list, which createOnePageItem sees to before calling.
void ActionTreasureView::adjustPagesPos() {
    const int m = std::min<int>(static_cast<int>(treasure_list.size()), cur_page * one_page_num);
    // The gap is a quarter of the width that a row of cells leaves free, rounded down to a whole
    // number.
    const double g = std::floor((kListWidth - one_row_num * ActionTreasureItem::WIDTH) / 4);
    const double rowStep = ActionTreasureItem::HEIGHT + kCellGap;
    // The integer division comes first and rounds the rows up: with 3 to a row, 7 cells give (7 +
    // 3 - 1) / 3 = 3 rows. The height is never less than the visible part.
    const double H =
        std::max((m + one_row_num - 1) / one_row_num * rowStep + kCellGap, kListHeight);
    scroll->setInnerContainerSize({kListWidth, H});
    for (int i = 1; i <= m; ++i) {
        const double x = g + ActionTreasureItem::WIDTH / 2 +
                         (g + ActionTreasureItem::WIDTH) * ((i - 1) % one_row_num);
        // Row 1 lies half a cell plus the gap of 10 below the top, and each further row one
        // rowStep lower. With 3 to a row, cell 5 falls in column 4 % 3 = 1 and row 4 / 3 + 1 = 2.
        const double y = H + ActionTreasureItem::HEIGHT / 2 - rowStep * ((i - 1) / one_row_num + 1);
        item_list[i]->root->setPosition(x, y);
    }
}

void ActionTreasureView::setLessTime(int64_t seconds) {
    // The list is updated repeatedly, and each update may set the time; without this stop several
    // countdowns would run on the label together.
    time_label->stopAllActions();
    // Returns whether time is left, which decides below if the countdown starts or goes on. It
    // captures a bare this, so the timer locks its weak reference before calling it.
    const auto show = [this](int64_t s) {
        if (s > 0) {
            time_caption->setString("活动剩余时间：");
            time_label->setString(common::TimeTool::GetTimeFormatDayII(s));
            return true;
        }
        time_caption->setString("");
        time_label->setString("活动已结束");
        return false;
    };
    if (!show(seconds)) return;
    // The count lives in a shared integer so that copies of the callback lower the same number.
    // From 3 the label shows 3, 2 and 1, and the third tick reaches 0, writes the closing text and
    // stops.
    auto left = std::make_shared<int64_t>(seconds);
    const std::weak_ptr<ActionTreasureView> weak = weak_from_this();
    time_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, left, show] {
             const auto self = weak.lock();
             if (!self) return;
             if (!show(--*left)) self->time_label->stopAllActions();
         })})));
}

// The numbers in braces are positions in the argument list, not the order of appearance: {9}, the
// last argument, colours the name at the very start. Adding an argument anywhere but at the end
// shifts the later numbers. The name is escaped because it goes into markup.
std::string ActionTreasureView::winnerText(const Value& w) {
    const int64_t bid = w["item_bid"].toInt();
    const shop_view::GoodsName prize = shop_view::goodsName(bid, 309);
    const std::string name = common::escapeRichText(
        common::transformNameByServ(w["role_name"].toText(), w["srv_id"].toText()));
    return common::StringFormat(
        "<div><div fontcolor={9}>{1}</div>\n 以<div fontcolor={0}>{2}</div>人次夺得了 <div "
        "fontcolor={3}>{4}*{5}</div>\n <div fontcolor={6}>{7}</div></div> \n<img src='{8}'/>",
        {Value(common::tranformC3bTostr(310)), Value(name), Value(w["buy_cnt"].toInt()),
         Value(prize.colour), Value(prize.name), Value(w["item_cnt"].toInt()),
         Value(common::tranformC3bTostr(314)),
         Value(common::TimeTool::getMDHMS(w["open_time"].toInt())),
         Value(common::PathTool::getCommonRes("line")), Value(common::tranformC3bTostr(309))});
}

void ActionTreasureView::updateAwardList() {
    // True for a tab without a page as well, so winners arriving while another tab is open are not
    // drawn; updateRightTitle calls this again when the front page returns.
    if (!ctrl || pageNumber() != 0) return;
    const Value& record = ctrl->getData().getTreasureRecord();
    // Anything but a table counts as an empty list, which brings up the label for no records.
    record_server = record["list"].isTable() ? record["list"] : Value::table();
    const int64_t n = record_server.size();
    no_record_label->setVisible(n == 0);
    const Value winners = record_server;
    // The lines are made from a captured copy of the list value, and the function needs no pointer
    // to the view. Pulling past the end later asks txt_lines for more.
    txt_lines.show(award_scroll, n, [winners](int64_t i) { return winnerText(winners[i]); });
}

void ActionTreasureView::createTxtOnePageItem() {
    txt_lines.next();
}

void ActionTreasureView::setVisible(bool flag) {
    if (engine::isLive(root)) root->setVisible(flag);
}

// events is emptied as it is unbound, so the destructor does not unbind the same handles again.
void ActionTreasureView::DeleteMe() {
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    item_list.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
