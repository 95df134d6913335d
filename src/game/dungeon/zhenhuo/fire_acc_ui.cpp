/*
 * Builds the settlement window's fixed frame once, then fills it from the controller's record
 * whenever show() meets one that differs from the last. Gains are sorted and items filtered first;
 * a short set is drawn straight onto the rows layout with small delays, while a longer one goes to
 * a recycling list whose cells look up their record by position. createAssets and createGoods draw
 * an entry in either case, so both layouts look alike. The root window must exist before the
 * countdown can start, and callbacks hold the view weakly because they can outlive it.
 */
#include "game/dungeon/zhenhuo/fire_acc_ui.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/dungeon_ui_common.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/scroll_rows.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/team_lobby.h"
#include "game/dungeon/zhenhuo/fire_choice_view.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kRowStep = 50;
// Row n waits n - 1 times this long, so the entries come in one after another; the fifth waits
// 16/60.
constexpr double kRowDelay = 4.0 / 60;
constexpr double kGoodsPitch = 107;
constexpr double kAssetsX = 480;
// Rows stand at 330, 280, 230, 180 and 130; a sixth would land on 80, where createRootWnd draws
// the dividing line.
constexpr double kAssetsTop = 330;
constexpr double kGoodsX = 480;
constexpr double kGoodsY = 140;
// What the panel holds: five asset rows above the line, six item cells across its width.
constexpr size_t kGainRows = 5;
// Cell middles run from 480 to 480 + 5 * 107 = 1015, inside the panel's 1108; a seventh would be
// centred at 1122, outside it.
constexpr size_t kGoodsCells = 6;
// An item cell's box reaches from its name below to the cell's top.
constexpr double kGoodsBoxHeight = 110;
constexpr double kGoodsBoxBase = 30;

using Cell = common::ScrollRow<engine::Node>;

// A recycling list of rows `size` big on `parent`, its first at (x, y) from the bottom left.
std::shared_ptr<common::CustomScrollView> scrollList(const engine::NodePtr& parent, bool across,
                                                     size_t shown, const engine::Size& size,
                                                     double x, double y, Cell::Fill fill) {
    common::CustomScrollParams p;
    p.ScrollViewDir = across ? engine::ScrollView::Direction::HORIZONTAL
                             : engine::ScrollView::Direction::VERTICAL;
    p.rows = across ? 1 : static_cast<int>(shown);
    p.cols = across ? static_cast<int>(shown) : 1;
    const double n = static_cast<double>(shown);
    // The view measures exactly the shown cells: five gain rows give 628 x 250, six item cells 642
    // x 110.
    p.scrollSize = across ? engine::Size{size.width * n, size.height}
                          : engine::Size{size.width, size.height * n};
    p.itemSize = size;
    p.spaceX = 0;
    p.spaceY = 0;
    p.updateItemFunc = "updateItem";
    p.getItemInfo = "getItemInfo";
    auto list = common::CustomScrollView::create(
        [size, fill = std::move(fill)](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return Cell::New(
                size,
                [](const engine::NodePtr& item) {
                    auto row = engine::Node::create();
                    item->addChild(row);
                    return row;
                },
                fill);
        },
        p);
    if (!list) return nullptr;
    list->setPosition({x, y});
    parent->addChild(list);
    return list;
}

// The list's data is just the numbers 1 to n. The fill callbacks read the records from gains or
// items themselves, so those must be complete before this is called.
std::shared_ptr<common::CustomScrollView> showPlaces(std::shared_ptr<common::CustomScrollView> list,
                                                     size_t n) {
    if (!list) return nullptr;
    Value places = Value::table();
    for (size_t i = 1; i <= n; ++i)
        places.append(Value(static_cast<int64_t>(i)));
    list->updateScrollData(places, false, true);
    return list;
}
constexpr const char* kAssetText =
    "<div fontcolor=#a2dffe>%s：</div><div fontSize=22 fontcolor=#ffe747>%s</div>";
constexpr const char* kTimeText =
    "<div fontcolor=#ffe747>%s</div><div fontcolor=#8eb1ca>秒后界面自动关闭</div>";

}  // namespace

// Shared ownership is required: callbacks set up later take weak_from_this(), which stays empty
// for an object that no shared_ptr owns.
std::shared_ptr<FireAccUI> FireAccUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<FireAccUI>(ctrl);
}

FireAccUI::FireAccUI(DungeonCtrl& ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

int64_t FireAccUI::assetRank(int64_t code) {
    switch (code) {
        case 20:
            return 1;  // 真火积分
        case 4:
            return 2;  // 经验
        case 15:
            return 3;  // 伙伴经验
        case 2:
            return 4;  // 铜币
        // Unlisted codes tie here, behind the known ones, and the stable sort in show() leaves
        // them in the record's order.
        default:
            return 8;
    }
}

void FireAccUI::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("FireAccUI");
    root_wnd = root;
    panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    auto bg = common::createSprite(PathTool::getFbCommon("account_bg"), kWidth / 2, kHeight / 2,
                                   panel, {}, {}, -1);
    bg->setName("bg");
    common::createSprite(PathTool::getFbCommon("fb_jiesuan"), kWidth / 2, kHeight - 20, panel);
    common::createSprite(PathTool::getFbCommon("ring"), 220, 260, panel);
    common::createSprite(PathTool::getFbCommon("tiaozhanzhi"), 220, 310, panel);
    wave_num = common::createTextAtlas(PathTool::getNumberRes("num_1"), 22, 28,
                                       engine::Vec2{0.5, 0.5}, 220, 260, panel);
    wave_num->setName("wave");
    common::createSprite(PathTool::getFbCommon("bo"), 220, 215, panel);
    createTitle(panel, kAssetsX + 150, kAssetsTop + 50, "杀敌奖励");
    // Holds what show() builds and nothing of the frame, so emptying it for a new record leaves
    // the titles, wave number and button alone.
    rows = common::createLayout(panel, 0, 0);
    rows->setName("rows");
    common::createSprite(PathTool::getCommonRes("line3"), kWidth / 2, 80, panel);
    time_label = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth / 2, 30});
    time_label->setName("countdown");
    panel->addChild(time_label);
    auto exit = team_lobby::button(panel, "退出副本", "exit_btn", kWidth - 200, 90);
    // A strong reference in the handler would close a cycle from the view through its window and
    // button back to the view, and none of them would be freed.
    const std::weak_ptr<FireAccUI> weak = weak_from_this();
    exit->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const auto self = weak.lock();
        if (!self) return;
        DungeonCtrl& c = self->ctrl;
        c.openFireAccUI(false);
        c.exitDung();
    });
    // Comes last because countDown() schedules on root_wnd and draws into time_label at once.
    countDown(true);
}

// Stops the timer before the nodes go. Resetting rows also turns delayed entries still waiting
// into no-ops, since they test it when they run, and clearing shown_record lets the same record be
// built again after a reopening.
void FireAccUI::closeCallback() {
    countDown(false);
    gain_list.reset();
    goods_list.reset();
    gains.clear();
    items = Value();
    shown_record.clear();
    panel.reset();
    rows.reset();
    wave_num.reset();
    time_label.reset();
}

engine::NodePtr FireAccUI::createTitle(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text) {
    return team_lobby::createTitle(parent, x, y, text);
}

void FireAccUI::show() {
    const Value record = ctrl.getFireAccData().second;
    // Records are compared by their printed form. A non-table prints as an empty string, which
    // never counts as a repeat, so it still reaches the clearing below and leaves the rows empty.
    const std::string shown = record.isTable() ? record.debugString() : std::string();
    if (rows && !shown.empty() && shown == shown_record) return;
    shown_record = shown;
    if (rows) rows->removeAllChildren();
    gains.clear();
    items = Value();
    gain_list.reset();
    goods_list.reset();
    if (!record.isTable() || !rows) return;
    if (wave_num) wave_num->setString(std::to_string(record["max_wave"].toInt(0)));

    const Value gain = record["gain"];
    for (int64_t i = 1; i <= gain.size(); ++i)
        gains.push_back(gain[i]);
    // Types 2, 99, 20, 4 have ranks 4, 8, 1, 2 and come out as 20, 4, 2, 99. Being stable, the
    // sort keeps equal ranks in record order.
    std::stable_sort(gains.begin(), gains.end(), [](const Value& a, const Value& b) {
        return assetRank(a["type"].toInt(0)) < assetRank(b["type"].toInt(0));
    });
    // Filtered before anything is counted or placed, so a refused item leaves no gap: with the
    // second of three refused, the third takes place 2. The choice between row and list also goes
    // by the filtered count.
    items = Value::table();
    for (const Value& item : record["items"].elements())
        if (common::GoodsItem::canShow(common::plainItem(item["item_bid"].toInt(0)),
                                       "fire trial items"))
            items.append(item);
    const std::weak_ptr<FireAccUI> weak = weak_from_this();
    if (gains.size() > kGainRows) {
        showGainList();
    } else {
        for (size_t i = 0; i < gains.size(); ++i) {
            // The gain is copied into the callback, and rows is tested again when it runs, because
            // the window may have closed during the delay.
            common::delayRun(rows, kRowDelay * static_cast<double>(i), [weak, i, g = gains[i]] {
                if (const auto self = weak.lock(); self && self->rows)
                    self->createAssets(self->rows, kAssetsX,
                                       kAssetsTop - kRowStep * static_cast<double>(i), g)
                        ->setName("asset" + std::to_string(i + 1));
            });
        }
    }
    if (static_cast<size_t>(items.size()) > kGoodsCells) {
        showGoodsList();
        return;
    }
    for (int64_t i = 1; i <= items.size(); ++i) {
        // The third item waits 8/60 and stands at 480 + 2 * 107 = 694.
        common::delayRun(rows, kRowDelay * static_cast<double>(i - 1), [weak, i, it = items[i]] {
            if (const auto self = weak.lock(); self && self->rows)
                self->createGoods(self->rows, kGoodsX + kGoodsPitch * static_cast<double>(i - 1),
                                  kGoodsY, it)
                    ->setName("goods" + std::to_string(i));
        });
    }
}

void FireAccUI::showGainList() {
    const std::weak_ptr<FireAccUI> weak = weak_from_this();
    const engine::Size row{kWidth - kAssetsX, kRowStep};
    // The first row where the panel's own first row stands, the rest 50 below one another.
    const double y = kAssetsTop + kRowStep / 2 - kRowStep * static_cast<double>(kGainRows);
    // Here y is 330 + 25 - 250 = 105, so the view spans 105 to 355 and its top row is centred on
    // 330, as in the unscrolled layout.
    gain_list = scrollList(
        rows, false, kGainRows, row, kAssetsX, y, [weak](engine::Node& cell, size_t pos) {
            const auto self = weak.lock();
            if (!self || pos > self->gains.size()) return;
            // A recycled cell still carries the row of its earlier position, which would show
            // through the new one.
            cell.removeAllChildren();
            self->createAssets(cell.shared_from_this(), 0, kRowStep / 2, self->gains[pos - 1])
                ->setName("asset" + std::to_string(pos));
        });
    if (gain_list) gain_list->setName("gain_list");
    showPlaces(gain_list, gains.size());
}

void FireAccUI::showGoodsList() {
    const std::weak_ptr<FireAccUI> weak = weak_from_this();
    const engine::Size box{kGoodsPitch, kGoodsBoxHeight};
    // The list starts half a cell left of kGoodsX and kGoodsBoxBase below kGoodsY, at (426.5,
    // 110). The fill adds the same 53.5 and 30 back, so the first item stands at (480, 140), just
    // where the unscrolled row puts it.
    goods_list =
        scrollList(rows, true, kGoodsCells, box, kGoodsX - kGoodsPitch / 2, kGoodsY - kGoodsBoxBase,
                   [weak](engine::Node& cell, size_t pos) {
                       const auto self = weak.lock();
                       if (!self || static_cast<int64_t>(pos) > self->items.size()) return;
                       cell.removeAllChildren();
                       self->createGoods(cell.shared_from_this(), kGoodsPitch / 2, kGoodsBoxBase,
                                         self->items[static_cast<int64_t>(pos)])
                           ->setName("goods" + std::to_string(pos));
                   });
    if (goods_list) goods_list->setName("goods_list");
    showPlaces(goods_list, static_cast<size_t>(items.size()));
}

engine::NodePtr FireAccUI::createAssets(const engine::NodePtr& parent, double x, double y,
                                        const Value& gain) {
    const int64_t code = gain["type"].toInt(0);
    auto row = engine::Node::create();
    row->setPosition(x, y);
    parent->addChild(row);
    const std::string icon = config::EnumsTables::assetKey(code);
    // An asset without an icon name keeps the row's text alone.
    if (!icon.empty()) common::createSprite(PathTool::getCommonRes(icon), 0, 0, row)->setScale(0.5);
    std::string name = config::EnumsTables::assetName(code);
    // A code without a name still gets its row and count, under this placeholder.
    if (name.empty()) name = "AskGM";
    auto text = common::createRichLabel(20, 302, {0, 0.5}, {30, 0});
    text->setString(team_lobby::format(kAssetText, {name, std::to_string(gain["count"].toInt(0))}));
    text->setName("text");
    row->addChild(text);
    return row;
}

engine::NodePtr FireAccUI::createGoods(const engine::NodePtr& parent, double x, double y,
                                       const Value& item) {
    auto box = engine::Node::create();
    box->setPosition(x, y);
    parent->addChild(box);
    const int64_t bid = item["item_bid"].toInt(0);
    auto cell = common::GoodsItem::New(box);
    Value vo = Value::table();
    vo.set("bid", bid);
    vo.set("num", item["num"].toInt(0));
    cell->setData(vo);
    cell->setDefaultTip();
    // Half a cell to the left puts the cell's middle on the box's x, where the name label is
    // centred too.
    cell->setPosition(-common::GoodsItem::GOODS_WIDTH / 2, 0);
    // An item without a design row keeps its cell, with a blank name and quality 1 for the colour.
    const Value row = config::ItemTable::get(bid);
    auto name =
        common::createLabel(18, config::ConfigColor::quality4BColor(row["quality"].toInt(1)), {}, 0,
                            -14, row.isTable() ? row["name"].toText() : std::string(), box);
    name->setAnchorPoint({0.5, 0.5});
    name->setName("name");
    return box;
}

// Restarts or stops the countdown. The running timer is dropped first in both cases, so two never
// tick at once, and without a root window nothing starts. Negative seconds count as 0. From 30 the
// first tick draws 29 and the thirtieth reaches 0 and closes the window.
void FireAccUI::countDown(bool on, int64_t seconds) {
    if (timer != 0 && root_wnd) root_wnd->unschedule(timer);
    timer = 0;
    if (!on || !root_wnd) return;
    left = std::max<int64_t>(seconds, 0);
    drawCountDown();
    const std::weak_ptr<FireAccUI> weak = weak_from_this();
    timer = root_wnd->schedule(
        [weak](double) {
            const auto self = weak.lock();
            if (!self) return;
            self->left = std::max<int64_t>(self->left - 1, 0);
            self->drawCountDown();
            if (self->left == 0) {
                // Cleared before the closing call, so that a countDown(false) reached through
                // closeCallback() does not unschedule this timer from inside its own tick.
                self->timer = 0;
                // Closes the window only: the player stays in the dungeon.
                self->ctrl.openFireAccUI(false);
            }
        },
        1.0, static_cast<unsigned>(left));
}

void FireAccUI::drawCountDown() {
    if (time_label) time_label->setString(team_lobby::format(kTimeText, {std::to_string(left)}));
}

}  // namespace game
