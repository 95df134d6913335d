/*
 * Turns the 14107 answer into a scrolling list of priced rows and sends find-backs after a confirm
 * dialog. openCallback asks for the list and the FindData event brings it to setData, which fills
 * itemList and both sums at once and draws the cells later, one by one. A tap passes the VIP test
 * and reaches ask, where quoteOf prices it from itemList, for the dialog and again at the confirm.
 * The FindMission event then removes the row or closes the window. fillSerial_ numbers the
 * fillings, so a delayed cell of an older one does nothing.
 */
#include "game/daydoing/day_doing_find_view.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/daily_mission_tables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/daydoing/day_doing_ctrl.h"
#include "game/daydoing/day_doing_events.h"
#include "game/daydoing/day_doing_find_cell.h"
#include "game/daydoing/day_doing_panel.h"
#include "game/daydoing/day_doing_view.h"
#include "game/daydoing/day_doing_view_consts.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

constexpr double kWidth = 604;
constexpr double kHeight = 466;
using daydoing_view::kRowX;
constexpr double kFindListY = 75;
constexpr double kHeaderHeight = 34;
using daydoing_view::kCellFrame;
constexpr const char* kRules[3] = {"1.每天0点统计前一天未完成的活动次数",
                                   "2.第二天可通过元宝找回相应的每日必做经验",
                                   "3.每个目标最多可累计找回次数=该目标单日最大次数*3"};

// Searches the list by the id field rather than by index, and returns an empty value when no row
// has the id; setData skips such an entry.
Value taskRow(int64_t id) {
    const Value list = base::Config::get("DailyMissionList");
    for (const Value& r : list.elements())
        if (r.isTable() && r["id"].toInt(-1) == id) return r;
    return {};
}

}  // namespace

// closeCallBack sets both handles to 0 after unbinding, so this finds work only when the window
// goes away with its events still bound.
DayDoingFindView::~DayDoingFindView() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&get_info_evt, &get_mission_evt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
}

// shared_from_this is typed for a base class, hence the cast. It needs a shared_ptr owner, so this
// can't be used from a constructor or the destructor.
std::weak_ptr<DayDoingFindView> DayDoingFindView::weakSelf() {
    return std::static_pointer_cast<DayDoingFindView>(shared_from_this());
}

// The base runs first and the size and title are set after it. initData is virtual, so a derived
// window that extends init gets its own version called here.
void DayDoingFindView::init() {
    MineGuildRank::init();
    WIDTH = kWidth;
    HEIGHT = kHeight;
    title_assets = common::PathTool::getTxtRes("action_find");
    initData();
}

void DayDoingFindView::initData() {
    sum_gold = 0;
    sum_exp = 0;
    itemList.clear();
}

void DayDoingFindView::overrideView() {
    createRightTitle();
    scroll = common::createScrollView(kWidth, kListHeight, 0, kFindListY, root_panel);
    scroll->setName("find_list");
    monkey = common::createImage(root_panel, common::PathTool::getChatRes("monkey"), kWidth / 2,
                                 kFindListY + kListHeight / 2);
    monkey->setName("monkey");
    monkey->setVisible(false);
    one_key_btn = common::CustomButton::New(root_panel, common::PathTool::getBtnRes("btn1"));
    one_key_btn->setSize({125, 45});
    one_key_btn->setBtnLabel("一键找回");
    one_key_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    one_key_btn->setPosition(kWidth / 2, 40);
    one_key_btn->getRoot()->setName("one_key_btn");
    // Hidden until setData has found something with a price.
    one_key_btn->setVisible(false);
}

// The strip's centre is at 75 + 303 + 17 + 10 = 405, which leaves a gap of 10 above the list. The
// widths give centres of 110, 275, 385 and 510; the last three are the column positions in
// DayDoingFindCell, so the two files must change together.
void DayDoingFindView::createRightTitle() {
    auto strip = common::createSizedImage(root_panel, common::PathTool::getBgRes("bg_label1"),
                                          {602, kHeaderHeight}, kWidth / 2,
                                          kFindListY + kListHeight + kHeaderHeight / 2 + 10);
    strip->setName("header");
    const double widths[4] = {220, 110, 110, 140};
    const char* names[4] = {"名称", "找回次数", "找回经验", "操作"};
    double x = 0;
    for (int i = 0; i < 4; ++i) {
        common::createLabel(20, config::ConfigColor::labelColor(303), {}, x + widths[i] / 2,
                            kHeaderHeight / 2, names[i], strip, 2, {0.5, 0.5});
        x += widths[i];
        // Lines stand between columns, at 220, 330 and 440; the last column gets none.
        if (i < 3)
            common::createImage(strip, common::PathTool::getCommonRes("line5"), x,
                                kHeaderHeight / 2);
    }
    auto rules = common::CustomButton::New(strip, common::PathTool::getCommonRes("tanhao2"));
    rules->setScale(0.8);
    rules->setPosition(585, kHeaderHeight / 2);
    rules->getRoot()->setName("rules_btn");
    // The listener belongs to this same button, so it holds the node weakly and does not keep it
    // alive.
    std::weak_ptr<engine::Node> node = rules->getButton()->shared_from_this();
    rules->addTouchEventListener([node](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const auto n = node.lock();
        if (!n) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            std::string(kRules[0]) + "\n" + kRules[1] + "\n" + kRules[2],
            n->convertToWorldSpace({0, 0}));
    });
}

void DayDoingFindView::registerEvents() {
    const auto weak = weakSelf();
    close_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "DayDoingFindView.close",
                              [&self] { self->close(); });
    });
    one_key_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "DayDoingFindView.findAll",
                              [&self] { self->findAll(); });
    });
    auto& bus = services::GlobalEvent::getInstance();
    // A handle other than 0 means the event is bound already; the test keeps a second call from
    // binding twice and running setData twice for one answer.
    if (!get_info_evt)
        get_info_evt = bus.Bind(DayDoingEvents::FindData, [weak](const services::EventArgs& a) {
            if (const auto self = weak.lock()) self->setData(a.empty() ? Value() : a[0]);
        });
    if (!get_mission_evt)
        get_mission_evt =
            bus.Bind(DayDoingEvents::FindMission, [weak](const services::EventArgs& a) {
                if (const auto self = weak.lock()) self->onFindMission(a.empty() ? Value() : a[0]);
            });
}

void DayDoingFindView::openCallback() {
    DayDoingCtrl::getInstance().sender14107();
}

// clearData also advances the serial, so cells still waiting to be drawn are dropped. The last
// request refreshes the experience.
void DayDoingFindView::closeCallBack() {
    clearData();
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&get_info_evt, &get_mission_evt})
        if (*h) bus.UnBind(std::exchange(*h, 0));
    DayDoingCtrl::getInstance().sender14103(true);
}

// Advancing the serial cancels the delayed cells of the current filling: their callbacks compare
// the number they captured and return. A row still waiting has no cell, hence the test before
// destroy.
void DayDoingFindView::clearData() {
    ++fillSerial_;
    sum_gold = 0;
    sum_exp = 0;
    for (const auto& r : itemList)
        if (r->cell) r->cell->destroy();
    itemList.clear();
}

void DayDoingFindView::showMonkey(bool flag) {
    if (engine::isLive(monkey)) monkey->setVisible(flag);
}

// Shows the message with the needed VIP level itself, so a caller just returns on false.
bool DayDoingFindView::vipEnough() {
    const int64_t vip = common::GameData::getInstance().getRoleVo()["vip_lev"].toInt(0);
    if (config::dailyMissionBuyBackAllowed(vip)) return true;
    const int64_t need = base::Config::get("DailyMissionStatic")["vip_lev"].toInt(0);
    common::message(common::StringFormat(
        "需要达到<div fontcolor=#FF00FF00>VIP{0}</div>以上方可找回", {Value(need)}));
    return false;
}

void DayDoingFindView::setData(const Value& answer) {
    if (!answer.isTable() || !base::Config::get("DailyMissionList").isTable() || !scroll) return;
    clearData();
    std::vector<Value> kept;
    // Entries with no times left are dropped before the height is worked out, so they take no
    // room.
    for (const Value& e : answer["list"].elements())
        if (e["num"].toInt(0) != 0) kept.push_back(e);
    // The content is at least as high as the visible list: 3 rows need 225 and get 303, 5 rows get
    // 375. Rows are placed down from the top, at h - 75 * i, so with 5 rows the first stands at
    // 300 and the last at 0.
    const double h = std::max(kRowStep * static_cast<double>(kept.size()), kListHeight);
    scroll->setInnerContainerSize({kWidth, h});
    scroll->jumpToTop();
    const uint64_t serial = fillSerial_;
    const auto weak = weakSelf();
    int64_t i = 0;
    for (const Value& e : kept) {
        const Value table = taskRow(e["id"].toInt(-1));
        // i is raised after this test, so an entry without a task row leaves neither a gap nor a
        // pause between its neighbours.
        if (!table.isTable()) continue;
        ++i;
        auto row = std::make_shared<Row>();
        // The row is copied before num is written into it, which keeps the answer's number out of
        // the shared config table.
        row->data = table.deepCopy();
        row->data.set("num", Value(e["num"].toInt(0)));
        const auto cost = config::dailyMissionBuyBack(e["id"].toInt(0), e["num"].toInt(0));
        row->gold = cost.gold;
        row->exp = cost.exp;
        // The sums grow here and not when a cell is drawn, so the one-key price is complete before
        // the last row appears.
        sum_gold += cost.gold;
        sum_exp += cost.exp;
        itemList.push_back(row);
        const double y = h - kRowStep * static_cast<double>(i);
        // Row i is drawn i steps of kCellFrame later, which spreads the work over time. By then
        // the window may be gone, a newer answer may have refilled the list, or adjustPos may have
        // taken the row out; the three tests cover these in that order.
        common::delayRun(scroll, kCellFrame * static_cast<double>(i), [weak, serial, row, y] {
            const auto self = weak.lock();
            if (!self || serial != self->fillSerial_) return;
            if (std::find(self->itemList.begin(), self->itemList.end(), row) ==
                self->itemList.end())
                return;
            row->cell =
                DayDoingFindCell::create(self->scroll, {kRowX, y}, row->data, row->gold, row->exp);
            row->cell->onFind = [weak](int64_t id, int64_t price) {
                if (const auto s = weak.lock()) s->findOne(id, price);
            };
        });
    }
    one_key_btn->setVisible(true);
    // The gold sum decides here, not the number of rows: at 0 the button goes and the monkey
    // shows.
    if (sum_gold <= 0) {
        one_key_btn->setVisible(false);
        showMonkey(true);
    } else {
        showMonkey(false);
    }
}

// Reads the current offer from the list, so that it can be compared with the one shown earlier.
// The goods are the id and the experience, with id 0 standing for everything. A closed window or a
// row no longer listed gives no quote.
std::optional<PaidRequests::Quote> DayDoingFindView::quoteOf(int64_t id) const {
    if (!isOpen()) return std::nullopt;
    if (id == 0) return PaidRequests::Quote{sum_gold, {0, sum_exp}};
    const auto it = std::find_if(itemList.begin(), itemList.end(),
                                 [id](const auto& r) { return r->data["id"].toInt(-1) == id; });
    if (it == itemList.end()) return std::nullopt;
    return PaidRequests::Quote{(*it)->gold, {id, (*it)->exp}};
}

// The price the cell passes is left unused; ask takes it from the list through quoteOf.
void DayDoingFindView::findOne(int64_t id, int64_t) {
    if (!vipEnough()) return;
    ask(id);
}

void DayDoingFindView::findAll() {
    if (!vipEnough()) return;
    if (sum_gold <= 0) return;
    ask(0);
}

// Asks for the find-back of row `id` (0: every row) with its price; the tap pays it only while
// the window still offers the same rows at the same price.
void DayDoingFindView::ask(int64_t id) {
    // The quote taken here is what the dialog shows and what the confirm is held against. For a
    // row of 50 gold and 300 experience with id 7 it is price 50 with goods {7, 300}.
    const std::optional<PaidRequests::Quote> shown = quoteOf(id);
    // A row's price is the design's own, 0 included; finding back everything at 0 buys nothing.
    if (!shown ||
        !PaidRequests::canShow(*shown, "a find-back",
                               id == 0 ? PaidRequests::Zero::refused : PaidRequests::Zero::shown))
        return;
    // A row counts the gold at its touch; the one-key find-back asks first and counts the gold
    // at its "确定".
    if (id != 0 && !common::isMoneyIn(1, Value(shown->price))) return;
    // quoteOf puts the experience last in both of its forms.
    const int64_t exp = shown->goods.back();
    const std::string text =
        id == 0 ? common::StringFormat(
                      "是否愿意花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 "
                      "/>，一键找回<div fontcolor={3}>{4}</div>经验？",
                      {Value(common::tranformC3bTostr(301)), Value(shown->price),
                       Value(common::PathTool::getItemRes("gold")),
                       Value(common::tranformC3bTostr(310)), Value(exp)})
                : common::StringFormat(
                      "是否愿意花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 "
                      "/>，找回<div fontcolor={3}>{4}</div>经验？",
                      {Value(common::tranformC3bTostr(301)), Value(shown->price),
                       Value(common::PathTool::getItemRes("gold")),
                       Value(common::tranformC3bTostr(310)), Value(exp)});
    const auto weak = weakSelf();
    common::CommonAlert::showLeftApply(text, "取消",
                                       PaidRequests::onTap(
                                           *shown,
                                           [weak, id]() -> std::optional<PaidRequests::Quote> {
                                               const auto self = weak.lock();
                                               // Quotes afresh at the confirm: a row found back, a
                                               // refilled list or a closed window since the dialog
                                               // opened gives another quote or none.
                                               return self ? self->quoteOf(id) : std::nullopt;
                                           },
                                           [id](const PaidRequests::Quote& paid) {
                                               // The gold is tested at the confirm for both kinds,
                                               // since it may have been spent while the dialog
                                               // stood open.
                                               if (!common::isMoneyIn(1, Value(paid.price))) return;
                                               // One find-back of a row waits at a time.
                                               PaidRequests::getInstance().run(14108, {id}, [id] {
                                                   // Id 0 becomes type 1 with id 0, and id 7 becomes
                                                   // type 0 with id 7.
                                                   return DayDoingCtrl::getInstance().sender14108(
                                                       id == 0 ? 1 : 0, id);
                                               });
                                           }),
                                       "确定", {}, common::CommonAlert::type::rich);
}

// Type 1 means everything was found back: the button and the red dot go, then the window closes.
// The controller gives up its pointer in closefindView, and the event callback's own one keeps
// this object alive until the return. Any other type takes out a single row.
void DayDoingFindView::onFindMission(const Value& answer) {
    auto& ctrl = DayDoingCtrl::getInstance();
    ctrl.sender14103(true);
    if (answer["type"].toInt(0) == 1) {
        if (one_key_btn) one_key_btn->setVisible(false);
        setMainFindBtnState(false);
        ctrl.closefindView();
        return;
    }
    // Arrays in a Value count from 1, so this is the first entry.
    const Value& first = answer["list"][1];
    if (first.isTable()) adjustPos(first);
}

// Takes the found row out of the list and the sums, then moves the remaining cells up. With 6 rows
// cut to 5 the height becomes 375 and the rows stand at 300, 225, 150, 75 and 0.
void DayDoingFindView::adjustPos(const Value& entry) {
    const int64_t id = entry["id"].toInt(-1);
    // The defaults differ, -1 for the entry and -2 for a row, so two missing ids do not count as a
    // match.
    const auto it = std::find_if(itemList.begin(), itemList.end(),
                                 [id](const auto& r) { return r->data["id"].toInt(-2) == id; });
    if (it != itemList.end()) {
        sum_gold -= (*it)->gold;
        sum_exp -= (*it)->exp;
        if ((*it)->cell) (*it)->cell->destroy();
        itemList.erase(it);
    }
    if (sum_gold <= 0) {
        if (one_key_btn) one_key_btn->setVisible(false);
        setMainFindBtnState(false);
        showMonkey(true);
    }
    if (!scroll) return;
    const double h = std::max(kRowStep * static_cast<double>(itemList.size()), kListHeight);
    scroll->setInnerContainerSize({kWidth, h});
    double y = h;
    for (const auto& r : itemList) {
        // The step is taken for a row without a cell too, which keeps its place free.
        y -= kRowStep;
        if (r->cell) r->cell->getSelf()->setPosition({kRowX, y});
    }
}

// getMainPanel makes a window when none is held, but does not open it. Such a window has no page
// yet, so the tests below end the call without effect.
void DayDoingFindView::setMainFindBtnState(bool flag) {
    const auto& page = DayDoingCtrl::getInstance().getMainPanel().pageView();
    if (page && page->find_btn) page->find_btn->showRedPoint(flag);
}

}  // namespace game
