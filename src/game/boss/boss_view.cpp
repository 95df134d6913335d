/*
 * Builds the boss window, fills it from BossModel and keeps its rows current while it is open.
 * loadCallBack creates the nodes, binds the two model events, asks for the list and starts the
 * timer that ticks the rows. LIST_CHANGE rebuilds the rows in renderList, which selects one
 * through selectHandler, and that schedules showDetails for the left side. ITEM_CHANGE replaces
 * the data of one row in place. closeCallBack undoes the timer and bindings and drops the rows.
 */
#include "game/boss/boss_view.h"

#include <algorithm>
#include <iterator>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "config/boss_tables.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/boss/boss_item.h"
#include "game/boss/boss_model.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

// The window while its life lasts: the callbacks of its nodes and timers lock it first.
constexpr const char* kTimer = "BossView";
constexpr double kDetailDelay = 0.04;
// Distance between drop cells: the three columns have their centres at x 37, 124 and 211.
constexpr double kDropStep = 87;
// The right panel holds the column titles, the list and its arrow.
constexpr double kRightX = 299;
constexpr double kRightY = 5;
constexpr double kRightWidth = 742;
constexpr double kRightHeight = 552;
constexpr double kListX = 1;
constexpr double kListY = 5;
// Must have as many entries as BossItem::kColumns, since the title loop uses one index for both.
constexpr const char* kColumns[] = {"首领", "名称", "等级", "数量", "刷新倒计时", "地点", "操作"};

}  // namespace

std::shared_ptr<BossView> BossView::New() {
    // The object needs a shared_ptr owner, as enable_shared_from_this only works with one.
    return std::make_shared<BossView>();
}

BossView::BossView() {
    title_assets = common::PathTool::getTxtRes("boss_title");
}

BossView::~BossView() {
    // Also covers a window that is destroyed without closeCallBack having run.
    services::GlobalTimeTicket::getInstance().remove(kTimer);
}

void BossView::openView() {
    if (!isOpen()) open();
}

void BossView::openBoss(std::optional<int64_t> bossId) {
    // Only remembers the wish; the next renderList that has rows acts on it and then clears it.
    boss_bid = bossId;
}

void BossView::loadCallBack() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, size.width - 260,
                        size.height + 10, "剩余获得物品次数：", container);
    count_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, size.width - 80,
                                      size.height + 10, "0次", container);
    count_label->setName("count_label");
    auto tips = common::createImage(container, common::PathTool::getCommonRes("tanhao2"),
                                    size.width - 290, size.height + 20);
    tips->setScale(0.8);
    tips->setName("tips_btn");
    tips->setTouchEnabled(true);
    tips->addTouchEventListener([](engine::Widget* sender, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::BEGAN || !sender) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            "1.每天前6次挑战可获得物品奖励\n2.所有首领共享物品奖励次数\n3.物品奖励次数每天0点更新\n"
            "4.挑战失败不扣除挑战次数",
            sender->getTouchBeganPosition(), 20, 5);
    });
    common::createImage(container, common::PathTool::getImage("boss", "boss_icon"), 30, 530);
    boss_label = common::createLabel(20, config::ConfigColor::labelColor(302),
                                     config::ConfigColor::labelColor(312), 50, 520, "", container);
    boss_label->setName("boss_label");
    desc = common::createRichLabel(18, 302, {0, 1}, {20, 500}, 0, 0, 265);
    desc->setName("desc");
    container->addChild(desc);
    common::createImage(container, common::PathTool::getCommonRes("shadow"), 140, 235);
    model_area = common::createLayout(container, 60, 230, engine::Size{160, 200});
    model_area->setName("model_area");
    gift = common::createImage(container, common::PathTool::getItemRes("30036"), 250, 400);
    gift->setName("gift");
    gift->setVisible(false);
    common::createImage(gift, common::PathTool::getTxtRes("quanfushousha"), 40, 0);
    gift->setTouchEnabled(true);
    gift->addTouchEventListener(common::bindAlive(
        this, [](BossView& self, engine::Widget*, engine::Widget::TouchEventType t) {
            // Acts when the touch ends, and needs a selected row to know whose first-kill award to
            // show.
            if (t != engine::Widget::TouchEventType::ENDED || !self.select_item) return;
            const Value conf = config::bossRow(self.select_item->getData()["mon_bid"].toInt(0));
            if (conf.isTable())
                common::TipsHelp::showGoodsTips(conf["first_kill_award"][1].toInt(0));
        }));
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 20, 190, "首领掉落：",
                        container);
    drop_area = common::createLayout(container, 20, 20, engine::Size{260, 156});
    drop_area->setName("drop_area");
    auto right =
        common::createLayout(container, kRightX, kRightY, engine::Size{kRightWidth, kRightHeight});
    right->setName("right_panel");
    // The column titles over the list, centred on the row's columns, with separators.
    const double headY = kListY + kListHeight + 20;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        // Adds the list's own x and the 5 by which renderList indents each row, so titles stand
        // over their columns: the name column is at 1 + 5 + 150 = 156.
        const double x = kListX + 5 + BossItem::kColumns[i];
        common::createLabel(20, config::ConfigColor::labelColor(301), {}, x, headY, kColumns[i],
                            right, 2, {0.5, 0.5});
        // A separator stands halfway to the column before it, so the first has none. For the name
        // column that is 156 - (150 - 45) / 2 = 103.5.
        if (i > 0)
            common::createImage(right, common::PathTool::getCommonRes("line3"),
                                x - (BossItem::kColumns[i] - BossItem::kColumns[i - 1]) / 2, headY);
    }
    list = common::createScrollView(kListWidth, kListHeight, kListX, kListY, right);
    list->setName("boss_list");
    arrow = common::createImage(right, common::PathTool::getCommonRes("jiant2"), kListX + 370,
                                kListY + 10);
    arrow->setRotation(-90);  // turned as every list's down arrow is
    arrow->setVisible(false);
    // Set before the events are bound, because renderList and onItemChange return at once while it
    // is false.
    is_completed = true;

    BossModel& model = BossModel::getInstance();
    // The handles live in the model, so a binding left from an earlier opening is released before
    // its handle is overwritten below.
    model.clearViewEventId(model.list_change);
    model.clearViewEventId(model.item_change);
    auto& bus = services::GlobalEvent::getInstance();
    model.list_change =
        bus.Bind(BossEvent::LIST_CHANGE, common::bindAlive(this, &BossView::renderList));
    model.item_change =
        bus.Bind(BossEvent::ITEM_CHANGE,
                 common::bindAlive(this, [](BossView& self, const services::EventArgs& a) {
                     if (a.size() >= 2) self.onItemChange(a[0], a[1].toInt(0));
                 }));
    // Sent after binding, so the LIST_CHANGE that follows the answer finds its listener.
    model.requestBossList();
    // Ticks every row with one shared timer; kTimer is the name under which closeCallBack and the
    // destructor remove it.
    services::GlobalTimeTicket::getInstance().add(common::bindAlive(this,
                                                                    [](BossView& self) {
                                                                        for (auto& row : self.items)
                                                                            row->timerCallBack();
                                                                    }),
                                                  1, 0, kTimer);
}

void BossView::closeCallBack() {
    services::GlobalTimeTicket::getInstance().remove(kTimer);
    BossModel& model = BossModel::getInstance();
    model.clearViewEventId(model.list_change);
    model.clearViewEventId(model.item_change);
    select_item.reset();
    items.clear();
    skeleton.reset();
    // Events that still arrive after closing are ignored until loadCallBack has built the nodes
    // again.
    is_completed = false;
}

// Rebuilds all rows from the stored record. The selection starts again at the first row, or moves
// to the boss asked for through openBoss if it is in the list.
void BossView::renderList() {
    if (!is_completed) return;
    const Value record = BossModel::getInstance().getBossList();
    count_label->setString(common::StringFormat("{0}次", {Value(record["count"].toInt(0))}));
    // Dropped before the rows, so that selectHandler neither unmarks a row of the old list nor
    // takes one for the current selection.
    select_item.reset();
    items.clear();
    list->removeAllChildren();
    const std::vector<Value> rows = BossModel::getInstance().sortBossList(record["boss_list"]);
    // A pending boss_bid survives an empty list and is tried again on the next one.
    if (rows.empty()) return;
    const double n = static_cast<double>(rows.size());
    // Never lower than the view, so a short list still hangs from the top. Four rows need 340 but
    // get 510, which puts the first at y 425; eight rows get 680, with the first at 595 and the
    // last at 0.
    const double height = std::max(kRowStep * n, kListHeight);
    list->setInnerContainerSize({kListWidth, height});
    // Six rows fill the view exactly (6 * 85 = 510), so the arrow appears from the seventh on.
    arrow->setVisible(height > kListHeight);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = BossItem::create(list->getInnerContainer(),
                                    {5, height - kRowStep * static_cast<double>(i + 1)}, rows[i]);
        row->setName("boss_" + std::to_string(i + 1));
        row->setCallback(common::bindAlive(this, &BossView::selectHandler));
        items.push_back(row);
    }
    // Gives the window a selection even when no boss was asked for or the one asked for is not
    // listed.
    selectHandler(*items.front());
    if (!boss_bid) return;
    for (size_t i = 0; i < items.size(); ++i) {
        // A row without an id reads as -1.
        if (items[i]->getData()["mon_bid"].toInt(-1) != *boss_bid) continue;
        // The first six rows are in view without scrolling; only rows from index 6 on need the
        // container moved.
        if (items.size() > static_cast<size_t>(kShownRows) &&
            i >= static_cast<size_t>(kShownRows)) {
            // The row becomes the lowest one in view.
            const double below = n - static_cast<double>(i + 1);
            // Of ten rows the eighth has two below it. It lies at y 850 - 8 * 85 = 170, and moving
            // the container to -170 brings it to the bottom edge.
            list->setInnerContainerPosition({0, -below * kRowStep});
        }
        selectHandler(*items[i]);
        break;
    }
    // Used once, whether or not the boss was found, so later refreshes do not jump back to it.
    boss_bid.reset();
}

void BossView::selectHandler(BossItem& row) {
    // Choosing the selected row again changes nothing and does not rebuild the details.
    if (select_item.get() == &row) return;
    if (select_item) select_item->setSelected(false);
    row.setSelected(true);
    // The row comes in as a plain reference; sharing its ownership keeps it alive for the delayed
    // showDetails and for the gift's touch handler.
    select_item = std::static_pointer_cast<BossItem>(row.shared_from_this());
    // showDetails reads select_item when it runs, not now, so after two quick selections it shows
    // the later one.
    common::delayRun(model_area, kDetailDelay, common::bindAlive(this, &BossView::showDetails));
}

void BossView::showDetails() {
    // The selection may have been dropped between scheduling and running, for example by
    // closeCallBack.
    if (!select_item) return;
    const Value data = select_item->getData();
    const Value conf = config::bossRow(data["mon_bid"].toInt(0));
    // Without a design row the panel keeps showing what it had.
    if (!conf.isTable()) return;
    // Shown only when award is 0; a row without the field reads as 1 and hides the gift.
    gift->setVisible(data["award"].toInt(1) == 0);
    boss_label->setString(config::bossDetailsTitle(data["mon_bid"].toInt(0)));
    desc->setString(common::StringFormat("<div><div fontcolor=#48b8d4>首领描述：</div>{0}</div>",
                                         {conf["desc"]}));
    drop_area->removeAllChildren();
    const Value drops = conf["drop_show"];
    for (int64_t i = 1; drops.isTable() && i <= drops.size(); ++i) {
        auto cell = common::GoodsItem::New(drop_area);
        cell->setData(common::plainItem(drops[i][1].toInt(0)));
        cell->setDefaultTip();
        const int64_t num = drops[i][2].toInt(1);
        // A missing amount counts as 1, and a single item gets no number.
        if (num != 1) cell->setNum(Value(num));
        const int64_t at = i - 1;
        cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
        // Three cells to a row: drop 1 lands at (37, 115), drop 3 at (211, 115) and drop 4 at (37,
        // 37).
        cell->setPosition(static_cast<double>(at % 3) * kDropStep + 37,
                          (at / 3 == 0 ? 78 : 0) + 37);
    }
    // The former boss's model leaves the area first, otherwise both would stand in the same place.
    if (skeleton) skeleton->removeFromParent();
    auto spine = common::createSpineByName(conf["boss_res"].toText(""));
    spine->setAnchorPoint({0.5, 0});
    spine->setPosition({78, 0});
    model_area->addChild(spine);
    // Models without this animation are added but not animated.
    if (spine->findAnimation("stand")) spine->setAnimation(0, "stand", true);
    skeleton = spine;
}

// Changes the first row whose boss matches, without sorting again or touching the selection. Kinds
// other than 1 and 2 leave the row as it is.
void BossView::onItemChange(const Value& record, int64_t kind) {
    if (!is_completed || items.empty()) return;
    for (auto& row : items) {
        Value data = row->getData();
        // The differing defaults keep a row without an id from matching a record without one.
        if (data["mon_bid"].toInt(-1) != record["mon_bid"].toInt(-2)) continue;
        if (kind == 1) {
            // Caps the count at 1: a kill of 0 becomes 1, and 1 stays 1.
            data.set("kill", std::min<int64_t>(data["kill"].toInt(0) + 1, 1));
            // Carries the row's running countdown over, because a kill notice is handled without
            // reading a time from the record.
            data.set("left_time", row->getLessTime());
            row->setData(data);
        } else if (kind == 2) {
            Value copy = Value::table();
            // The new data holds just these fields and left_time; anything else the row had is not
            // carried over.
            for (const char* f : {"mon_bid", "kill", "map_bid", "x", "y", "award"})
                copy.set(f, record[f]);
            // A record with 30 left starts the row at 32; a missing time counts as 0 and gives 2.
            copy.set("left_time", record["left_time"].toInt(0) + 2);
            row->setData(copy);
        }
        return;
    }
}

}  // namespace game
