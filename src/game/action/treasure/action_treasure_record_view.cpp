/*
 * Lists the player's own orders in a scroll view, in two titled groups and a page at a time.
 * updateTreasureRecord copies the list from ctrl's data, resets the paging and draws the first
 * page; onBottom adds further pages through createOnePageItem, which ends by having
 * adjustPagesPosII place everything. Rows are hidden and refilled rather than rebuilt, and
 * item_list numbers them from 1 while treasure_list counts from 0. Two bus events drive the view
 * from outside: one reloads the list, the other redraws a single row.
 */
#include "game/action/treasure/action_treasure_record_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "engine/widgets/widget.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"

namespace game {

using engine::Value;

namespace {

constexpr double kOwnTitleWidth = 278;
constexpr double kTitleHeight = 51;
constexpr double kGap = 5;

// Reads the limit from a plain number or from index 1 of a table; zero or less falls back to 200.
int64_t keepLimit() {
    const Value v = base::Config::get("CrowdLotteryConstant")["buyrec_limit"];
    const int64_t n = v.isNumber() ? v.toInt() : v[1].toInt();
    return n > 0 ? n : 200;
}

}  // namespace

// Creation takes two steps because build uses shared_from_this, which needs a shared_ptr that
// already owns the view.
std::shared_ptr<ActionTreasureRecordView> ActionTreasureRecordView::New(
    ActionCtrl* ctrl, const engine::NodePtr& container) {
    auto view = std::make_shared<ActionTreasureRecordView>();
    view->ctrl = ctrl;
    view->build(container);
    return view;
}

ActionTreasureRecordView::~ActionTreasureRecordView() {
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

// Adds the strip to scroll, so build must create scroll first. The strip's origin is the middle of
// its top edge, unlike a row's, which is at the bottom; adjustPagesPosII allows for both.
engine::NodePtr ActionTreasureRecordView::createTitlePart(const std::string& text) {
    auto strip = engine::Layout::create();
    strip->setContentSize(kOwnTitleWidth, kTitleHeight);
    strip->setAnchorPoint({0.5, 1});
    // Shown and placed by the layout, above the first record of its group only.
    strip->setVisible(false);
    strip->setBackGroundImage(common::PathTool::getCommonRes("title_bg"));
    // The text in the record lists' title style, centred on the strip.
    auto title = common::ornamentTitle(text, kOwnTitleWidth / 2, kTitleHeight / 2 + 10);
    title.strip->setName("title_text");
    strip->addChild(title.strip);
    scroll->addChild(strip);
    return strip;
}

void ActionTreasureRecordView::build(const engine::NodePtr& container) {
    root = engine::Layout::create();
    root->setName("treasure_record_view");
    root->setContentSize(WIDTH, HEIGHT);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(container)) container->addChild(root);
    scroll = common::createScrollView(WIDTH, kListHeight, 0, 5, root);
    scroll->setName("record_scroll");
    const std::weak_ptr<ActionTreasureRecordView> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (const auto self = weak.lock()) self->onBottom();
    });
    running_title = createTitlePart("进行中");
    running_title->setName("running_title");
    closed_title = createTitlePart("已揭晓");
    closed_title->setName("closed_title");
    empty_label = common::createLabel2(22, 302, {}, WIDTH / 2 - 80, HEIGHT / 2,
                                       std::string("暂无我的夺宝记录"), root);
    empty_label->setName("empty_label");
    empty_label->setVisible(false);
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(bus.Bind(ActionConstants::CHECK_MY_TREASURE_RECORDS, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateTreasureRecord();
    }));
    // The row is handed the same record pointer it already holds, so this only redraws: the new
    // figures must already be in that object. Both order_bid and version have to match, and an
    // event with fewer than two arguments is ignored.
    events.push_back(
        bus.Bind(ActionConstants::CHECK_SINGLE_MY_RECORD, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 2) return;
            for (auto& [i, cell] : self->item_list) {
                const auto& r = cell->getRecordInfo();
                if (r && r->num("order_bid") == a[0].toInt() && r->num("version") == a[1].toInt()) {
                    cell->updateRecordInfo(r);
                    return;
                }
            }
        }));
}

// Rows stay in item_list and in the scroll view, hidden, so that the next fill can reuse them.
void ActionTreasureRecordView::clearItem() {
    for (auto& [i, cell] : item_list)
        if (cell->root) cell->root->setVisible(false);
    running_title->setVisible(false);
    closed_title->setVisible(false);
}

void ActionTreasureRecordView::updateTreasureRecord() {
    clearItem();
    scroll->setInnerContainerSize({WIDTH, kListHeight});
    treasure_list.clear();
    if (ctrl)
        if (const auto& own = ctrl->getData().getMyTreasureRecord()) treasure_list = *own;
    empty_label->setVisible(treasure_list.empty());
    cur_page = 0;
    // Rounds up: 9 records at 4 a page give (9 - 1) / 4 + 1 = 3 pages. An empty list is handled
    // apart because size() is unsigned and 0 - 1 would wrap to a huge number.
    pages_num =
        treasure_list.empty() ? 0 : static_cast<int>((treasure_list.size() - 1) / one_page_num + 1);
    createOnePageItem();
}

// With 9 records, successive calls show 4, 8 and 9 rows. Rows of earlier pages are filled again
// too, which restarts any countdown in them. After the last page, or with an empty list, nothing
// changes.
void ActionTreasureRecordView::createOnePageItem() {
    if (cur_page >= pages_num) return;
    ++cur_page;
    const int shown =
        std::min<int>(static_cast<int>(treasure_list.size()), cur_page * one_page_num);
    for (int i = 1; i <= shown; ++i) {
        // Indexing the map inserts a null entry for a new number, and the block below fills it; an
        // existing row is kept.
        auto& cell = item_list[i];
        if (!cell) {
            cell = ActionTreasureRecordItem::New(ctrl);
            cell->root->setName("record_item_" + std::to_string(i));
            scroll->addChild(cell->root);
        }
        cell->root->setVisible(true);
        cell->updateRecordInfo(treasure_list[i - 1]);
    }
    adjustPagesPosII();
}

// Once every page is drawn, the message about the limit appears only if the list has actually
// reached it; a shorter list stays silent.
void ActionTreasureRecordView::onBottom() {
    if (cur_page < pages_num) {
        createOnePageItem();
        return;
    }
    const int64_t limit = keepLimit();
    if (static_cast<int64_t>(treasure_list.size()) >= limit)
        common::message2(
            common::StringFormat("只保留最近<div fontcolor={0}>{1}</div>条记录!",
                                 {Value(common::tranformC3bTostr(310)), Value(limit)}));
}

// Works in two passes: the first adds up the height, the second walks down from the top. One
// running and one closed record need 61 + 161 + 66 + 161 = 449, so the height stays 566; the first
// title goes to y 561 and its row to 349, the second title to 334 and its row to 122. A row must
// already exist for each number up to shown.
void ActionTreasureRecordView::adjustPagesPosII() {
    const int shown =
        std::min<int>(static_cast<int>(treasure_list.size()), cur_page * one_page_num);
    // The stack from the top: a title above the first of each group, then the cells.
    std::vector<std::pair<engine::Node*, double>> stack;  // node, its height
    double total = 0;
    bool runningTitled = false, closedTitled = false;
    for (int i = 1; i <= shown; ++i) {
        const auto& cell = item_list[i];
        // A title goes above the first row of its group and is not repeated, so the records of a
        // group are expected to stand together in treasure_list.
        const bool closed = cell->isOldRecord();
        if (!closed && !runningTitled) {
            runningTitled = true;
            total += (i == 1 ? kGap : 10) + kTitleHeight + kGap;
            stack.push_back({running_title.get(), -1});
        } else if (closed && !closedTitled) {
            closedTitled = true;
            total += (i == 1 ? kGap : 10) + kTitleHeight + kGap;
            stack.push_back({closed_title.get(), -1});
        }
        total += ActionTreasureRecordItem::HEIGHT + kGap;
        stack.push_back({cell->root.get(), ActionTreasureRecordItem::HEIGHT});
    }
    running_title->setVisible(runningTitled);
    closed_title->setVisible(closedTitled);
    // Never less than the visible height; y grows upwards, so a short list still starts at the
    // top.
    const double height = std::max(total, kListHeight);
    scroll->setInnerContainerSize({WIDTH, height});
    double y = height;
    bool first = true;
    for (auto& [node, h] : stack) {
        if (h < 0) {
            // The gaps in this pass must equal those added to total above, or the last row would
            // miss the bottom of the container.
            y -= first ? kGap : 10;
            node->setPosition(WIDTH / 2, y);
            y -= kTitleHeight + kGap;
        } else {
            // A row is placed by its bottom edge, so its height comes off before placing; a title
            // is placed by its top, so its height comes off afterwards.
            y -= h;
            node->setPosition(WIDTH / 2, y);
            y -= kGap;
        }
        first = false;
    }
}

void ActionTreasureRecordView::setVisible(bool flag) {
    if (engine::isLive(root)) root->setVisible(flag);
}

void ActionTreasureRecordView::setPosition(double x, double y) {
    if (engine::isLive(root)) root->setPosition(x, y);
}

// exchange leaves events empty, so the destructor has nothing left to unbind a second time.
// Unbinding comes first so that no event finds the view half taken down.
void ActionTreasureRecordView::DeleteMe() {
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    for (auto& [i, cell] : item_list)
        if (cell->root) cell->root->stopAllActions();
    item_list.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
