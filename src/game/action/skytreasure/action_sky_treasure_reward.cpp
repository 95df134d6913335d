/*
 * Shows the lap rewards of the dice hunt as a scrolling list and lets the player claim them.
 * Opening the window asks the controller for the list; when its event arrives, updateRewardItems
 * takes the data and addRows brings the rows in one after another. A row draws one record and
 * sends that record's id when its button is pressed. The claim event then redraws the row with the
 * matching id and sends its items flying. Rows are kept by list position and reused on each
 * redraw, while serial_ stops a chain of additions that a newer redraw or a close has replaced.
 */
#include "game/action/skytreasure/action_sky_treasure_reward.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/goods_flight.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

// The three columns shared by the header strip and the rows.
constexpr double kLapColumn = 170;
constexpr double kRewardColumn = 290;
constexpr double kActionColumn = 160;
// The three columns take 620 of this width.
constexpr double kStripWidth = 626;
constexpr double kStripHeight = 34;
constexpr double kCellWidth = common::AwardItem::kWidth;  // 74
constexpr double kCellGap = 10;

double lapCentre() {
    return kLapColumn / 2;
}
double rewardLeft() {
    return kLapColumn;
}
// 170 + 290 + 80 = 540 from the left edge, used for the header title and for the button of each
// row, so the two stay in line.
double actionCentre() {
    return kLapColumn + kRewardColumn + kActionColumn / 2;
}

}  // namespace

// Creates the parts that every record shares; the texts, cells and button state come with
// updateInfo, which must run before the row shows anything useful.
std::shared_ptr<ActionSkyTreasureRewardItem> ActionSkyTreasureRewardItem::New(ActionCtrl* ctrl) {
    auto row = std::make_shared<ActionSkyTreasureRewardItem>();
    row->ctrl = ctrl;
    row->root = engine::Layout::create();
    row->root->setName("reward_row");
    row->root->setContentSize(WIDTH, HEIGHT);
    // Anchored at the bottom centre, so the y that addRows sets is the row's lower edge.
    row->root->setAnchorPoint({0.5, 0});
    row->root->setTouchEnabled(true);
    row->root->setBackGroundImage(common::PathTool::getBgRes("bg_16"));
    common::keepAliveWith(row->root, row);
    row->titleLabel =
        common::createLabel2(20, 309, {}, lapCentre(), HEIGHT / 2, std::string(), row->root);
    row->titleLabel->setAnchorPoint({0.5, 0.5});
    row->titleLabel->setName("title");
    row->dianLabel =
        common::createLabel2(30, 302, {}, rewardLeft() + kCellGap + 3 * (kCellWidth + kCellGap),
                             HEIGHT / 2, std::string("..."), row->root);
    row->dianLabel->setAnchorPoint({0, 0.5});
    row->dianLabel->setName("more");
    row->dianLabel->setVisible(false);
    row->btn = common::createButton(row->root, "领取", actionCentre(), HEIGHT / 2,
                                    engine::Size{112, 44}, common::PathTool::getBtnRes("btn1"), 22,
                                    config::ConfigColor::labelColor(304));
    row->btn->getRoot()->setName("claim_btn");
    const std::weak_ptr<ActionSkyTreasureRewardItem> weak = row;
    shop_view::onEnded(*row->btn, [weak] {
        const auto self = weak.lock();
        // The id is read at the moment of the press, so a reused row claims the record it shows
        // now. Before the first updateInfo there is no table and the press does nothing.
        if (self && self->ctrl && self->rewardInfo.isTable())
            self->ctrl->sender16675(self->rewardInfo["id"].toInt());
    });
    row->root->addTouchEventListener([weak](engine::Widget* w, TouchType t) {
        const auto self = weak.lock();
        // Only a row with more than three rewards opens the full list on touch; up to three are
        // all visible and carry their own tips.
        if (!self || t != TouchType::ENDED || !self->itemListInfo.isTable() ||
            self->itemListInfo.size() <= 3)
            return;
        common::CommonTipsManager::getInstance().showCrossAwardTips(
            self->itemListInfo, Value("轮回奖励"), w->getTouchBeganPosition(), Value(10));
    });
    return row;
}

// Redraws the whole row and may be called again with any record: cells are reused, hidden first,
// and shown only as far as the new rewards reach.
void ActionSkyTreasureRewardItem::updateInfo(const Value& record) {
    rewardInfo = record;
    titleLabel->setString(record["aim_str"].toText());
    itemListInfo = Value::table();
    for (const Value& r : record["rewards"].elements()) {
        // A reward that cannot be shown leaves no gap. Cell i therefore matches itemListInfo[i],
        // which may differ from entry i of the record's rewards.
        if (!common::AwardItem::canShow(r["item_bid"].toInt(0), "dice hunt lap rewards")) continue;
        Value e = Value::table();
        e.set("bid", r["item_bid"]);
        e.set("num", r["cnt"]);
        itemListInfo.append(e);
    }
    const int64_t n = itemListInfo.size();
    for (auto& cell : items_list)
        cell->setVisible(false);
    // i counts from 1 as the Value tables do, while items_list counts from 0, hence the i - 1
    // below. Cells are created when first needed, three at most.
    for (int64_t i = 1; i <= std::min<int64_t>(n, 3); ++i) {
        if (static_cast<int64_t>(items_list.size()) < i) {
            auto cell = common::AwardItem::New(root);
            cell->getRoot()->setName("reward_" + std::to_string(i));
            cell->setAnchorPoint(0.5, 0.5);
            // The cell centres fall at 217, 301 and 385.
            cell->setPosition(rewardLeft() + kCellGap + kCellWidth / 2 +
                                  (kCellWidth + kCellGap) * static_cast<double>(i - 1),
                              HEIGHT / 2);
            items_list.push_back(cell);
        }
        auto& cell = items_list[i - 1];
        cell->setVisible(true);
        cell->setData(itemListInfo[i]["bid"].toInt(), itemListInfo[i]["num"].toInt());
        // With more than three rewards the cells let touches through, so that the row beneath them
        // gets the touch and opens the full list.
        cell->setSwallowTouches(n <= 3);
        if (n <= 3) cell->addDefaultTip();
        cell->getRoot()->setTouchEnabled(n <= 3);
    }
    dianLabel->setVisible(n > 3);
    updateBtnState(record["status"].toInt());
}

// Status 0 is not reached, 1 can be claimed and 2 is claimed; only 1 leaves the button clickable.
// Any other value keeps the text and state the button had before.
void ActionSkyTreasureRewardItem::updateBtnState(int64_t status) {
    const auto set = [this](const char* text, bool on) {
        btn_text = text;
        btn->setBtnLabel(text);
        btn->setGrayAndUnClick(!on);
        btn->setTouchEnabled(on);
    };
    if (status == 0) set("未达成", false);
    if (status == 1) set("可领取", true);
    if (status == 2) set("已领取", false);
}

// Starts one flight from the centre of each visible cell. Rewards beyond the third have no cell
// and so do not fly.
void ActionSkyTreasureRewardItem::flyToBackPack() {
    for (size_t i = 0; i < items_list.size(); ++i) {
        const auto& cell = items_list[i];
        // Hidden cells are left over from a record with more rewards and have no entry in
        // itemListInfo.
        if (!cell->getRoot() || !cell->getRoot()->isVisible()) continue;
        const int64_t bid = itemListInfo[static_cast<int64_t>(i) + 1]["bid"].toInt();
        if (bid > 0)
            fireShowGoods(bid, cell->getRoot()->convertToWorldSpace(
                                   {cell->getRoot()->getContentSize().width / 2,
                                    cell->getRoot()->getContentSize().height / 2}));
    }
}

void ActionSkyTreasureRewardItem::DeleteMe() {
    for (auto& cell : items_list)
        cell->DeleteMe();
    items_list.clear();
}

ActionSkyTreasureReward::ActionSkyTreasureReward(ActionCtrl* owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Unbinds what is left when the window goes without closeCallback; after a normal close the list
// is empty.
ActionSkyTreasureReward::~ActionSkyTreasureReward() {
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionSkyTreasureReward::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("sky_reward_panel");
    root_wnd = root;
    const std::weak_ptr<ActionSkyTreasureReward> weak = weak_from_this();
    // One closer serves both the dimmed background and the close button. It holds the window
    // weakly, so a late touch on a destroyed window does nothing.
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->close();
    };
    shop_view::onEnded(*root, closer);
    auto panel = dungeon_ui::createCentrePanel(root, WIDTH, HEIGHT, "panel");
    common::createSprite(common::PathTool::getSkyTreasureRes("skytreasure_title_lhjl"), WIDTH / 2,
                         HEIGHT - 20, panel);
    auto close_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn_close"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->setPosition(WIDTH - 20, HEIGHT - 20);
    shop_view::onEnded(*close_btn, closer);
    // The header strip over the list: three titled columns with separators between them.
    auto strip = common::createLayout(panel, (WIDTH - kStripWidth) / 2, 40 + kListHeight,
                                      engine::Size{kStripWidth, kStripHeight});
    strip->setName("header");
    strip->setBackGroundImage(common::PathTool::getBgRes("bg_16"));
    const auto title = [&strip](const char* text, double x) {
        common::createLabel2(19, 302, {}, x, kStripHeight / 2, std::string(text), strip)
            ->setAnchorPoint({0.5, 0.5});
    };
    title("轮回次数", lapCentre());
    title("奖励内容", kLapColumn + kRewardColumn / 2);
    title("操作", actionCentre());
    // The separators stand at 170 and 460, the borders between the columns.
    for (const double x : {kLapColumn, kLapColumn + kRewardColumn})
        common::createSprite(common::PathTool::getCommonRes("line12"), x, kStripHeight / 2, strip)
            ->setName("separator");
    scroll = common::createScrollView(WIDTH, kListHeight, 0, 40, panel);
    scroll->setName("reward_scroll");
    // Under the list, a line with a downward arrow: more rows lie below.
    common::createSizedImage(panel, common::PathTool::getCommonRes("line3"), {kStripWidth, 2},
                             WIDTH / 2, 36, {0.5, 0.5}, common::SizedFill::Stretch)
        ->setName("list_line");
    common::createImage(panel, common::PathTool::getCommonRes("arrow_down"), WIDTH / 2, 24)
        ->setName("list_arrow");
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(bus.Bind(common::CommonBackground::CloseOtherPanel, [weak](const auto&) {
        const auto self = weak.lock();
        if (self && self->isOpen()) self->close();
    }));
    events.push_back(bus.Bind(ActionConstants::GET_LUNHUI_REWARD_LIST, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateRewardItems();
    }));
    events.push_back(
        bus.Bind(ActionConstants::GET_LUNHUI_REWARD_EVT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.empty()) return;
            for (auto& [i, row] : self->itemList) {
                // Only the row whose record has the claimed id reacts; an id that is not in the
                // list changes nothing.
                if (row->getRewardInfo()["id"].toInt() != a[0].toInt()) continue;
                row->updateInfo(row->getRewardInfo());
                // After updateInfo, because the flight reads the cells and itemListInfo that it
                // has just rebuilt.
                row->flyToBackPack();
                return;
            }
        }));
}

void ActionSkyTreasureReward::openCallback() {
    if (ctrl) ctrl->sender16674();
}

// Starts a full redraw, which may come while an earlier one is still adding rows or after the
// scroll view is gone.
void ActionSkyTreasureReward::updateRewardItems() {
    if (!ctrl || !engine::isLive(scroll)) return;
    // Ends the earlier chain of addRows, which could otherwise go on placing rows by the old count
    // and height.
    ++serial_;
    turnRewardInfo = ctrl->getData().getTurnRewardList();
    // Hides every row first: when the new list is shorter, the surplus rows stay in itemList but
    // out of sight.
    for (auto& [i, row] : itemList)
        row->root->setVisible(false);
    const int64_t n = turnRewardInfo.isTable() ? turnRewardInfo.size() : 0;
    if (n <= 0) return;
    // Rows are placed downwards from this height. Never less than the visible height, so a short
    // list still begins at the top and not at the bottom.
    const double height = std::max(kListHeight, kRowStep * static_cast<double>(n) + 3);
    scroll->setInnerContainerSize({WIDTH, height});
    addRows(1, n, height, engine::Director::getInstance().getTime());
}

// Row i is due kRowDelay * (i - 1) after `start`. One call waits at a time, whatever the count:
// it adds every row due, then waits for the next; a redraw (a new serial) ends the chain it
// replaces.
void ActionSkyTreasureReward::addRows(int i, int64_t n, double height, double start) {
    const std::weak_ptr<ActionSkyTreasureReward> weak = weak_from_this();
    const uint64_t serial = serial_;
    // Time left until row i. It is negative when a slow frame has already passed the moment, and
    // is then raised to 0 below.
    const double due = start + kRowDelay * (i - 1) - engine::Director::getInstance().getTime();
    common::delayRun(scroll, std::max(due, 0.0), [weak, serial, i, n, height, start] {
        const auto self = weak.lock();
        if (!self || self->serial_ != serial || !self->turnRewardInfo.isTable()) return;
        const double now = engine::Director::getInstance().getTime();
        int next = i;
        // The body runs at least once, so each call adds a row and the chain moves on even if the
        // clock reads just short of the due time. After a long frame the loop catches up: if rows
        // 4 to 6 are all due, one call adds all three.
        do {
            auto& row = self->itemList[next];
            // operator[] leaves a null pointer for a position used for the first time; a row from
            // an earlier redraw is reused and not added to the scroll view again.
            if (!row) {
                row = ActionSkyTreasureRewardItem::New(self->ctrl);
                row->root->setName("reward_row_" + std::to_string(next));
                self->scroll->addChild(row->root);
            }
            // Row 1 has its lower edge one kRowStep below the top, row 2 two steps, and so on.
            row->root->setPosition(WIDTH / 2, height - kRowStep * next);
            row->root->setVisible(true);
            row->updateInfo(self->turnRewardInfo[next]);
            ++next;
        } while (next <= n && start + kRowDelay * (next - 1) <= now);
        if (next <= n) self->addRows(next, n, height, start);
    });
}

void ActionSkyTreasureReward::closeCallback() {
    // Stops the waiting addRows call, which would otherwise fill itemList again after it is
    // cleared here.
    ++serial_;
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    // Rows release their cells before the map drops them, since clearing the map only gives up
    // this window's pointers.
    for (auto& [i, row] : itemList)
        row->DeleteMe();
    itemList.clear();
    scroll.reset();
}

}  // namespace game
