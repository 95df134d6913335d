/*
 * Runs the lucky box's draw on a board of nine places. clickStart checks the prizes left and the
 * cost, then sends the request; the result comes in through updateBoxSuccess, which plans a spin,
 * and runStep carries it out as a chain of timers that ends in chooseTurnPos and the message.
 * Places count from 1 in the spin and in the server's list, but from 0 in cell_list. Each spin
 * takes a new spinSerial_, and a timer holding an older one does nothing, so a new spin or
 * DeleteMe cuts off what was still pending.
 */
#include "game/action/luckbox/luck_box_left_view.h"

#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/rotate/draw_helpers.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCell = 88, kGap = 40;

using action_view::secondsOf;

}  // namespace

LuckBoxLeftView::LuckBoxLeftView(ActionCtrl* c, const engine::NodePtr& parent,
                                 const engine::Size& size)
    : ctrl(c) {
    root = common::createLayout(parent, 0, 0, size);
    root->setName("luckbox_board");
    // An empty node that carries the spin's timers, apart from the start button's lock, which runs
    // on root.
    spinNode_ = common::createLayout(root, 0, 0, engine::Size{0, 0});
    title =
        common::createRichLabel(22, 302, {0.5, 0.5}, {size.width / 2, size.height - 24}, 0, 0, 480);
    title->setName("title");
    // A fixed text that stands until setLessTime writes the first countdown into the same label.
    title->setString(common::StringFormat("活动时间：<div fontcolor={0}>合服第六天</div>",
                                          {Value(common::tranformC3bTostr(309))}));
    root->addChild(title);
    // Centres three cells and two gaps, 344 in all. On a board 500 wide, left is 78 and the
    // columns are centred at 122, 250 and 378.
    const double left = (size.width - 3 * kCell - 2 * kGap) / 2;
    for (size_t i = 0; i < 9; ++i) {
        const double x = left + static_cast<double>(i % 3) * (kCell + kGap) + kCell / 2;
        const double y = size.height - 110 - static_cast<double>(i / 3) * (kCell + kGap);
        Cell cell;
        cell.item = common::AwardItem::New(root);
        cell.item->setContentSize(engine::Size{kCell, kCell});
        cell.item->setAnchorPoint(0.5, 0.5);
        cell.item->setPosition(x, y);
        cell.item->addDefaultTip();
        cell.label = common::createLabel(18, config::ConfigColor::labelColor(302), {}, x,
                                         y - kCell / 2 - 14, "", root, 2, {0.5, 0.5});
        cell.label->setName("prize_name");
        cell_list.push_back(std::move(cell));
    }
    startBtn = common::createButton(root, "开始", size.width / 2, 40, engine::Size{145, 56},
                                    common::PathTool::getBtnRes("btn1"), 24);
    startBtn->getRoot()->setName("start_btn");
}

std::shared_ptr<LuckBoxLeftView> LuckBoxLeftView::New(ActionCtrl* ctrl,
                                                      const engine::NodePtr& parent,
                                                      const engine::Size& size) {
    auto board = std::make_shared<LuckBoxLeftView>(ctrl, parent, size);
    draws::onTap(board->startBtn, common::bindAlive(board, &LuckBoxLeftView::clickStart));
    return board;
}

LuckBoxLeftView::~LuckBoxLeftView() {
    DeleteMe();
}

// Copies the server's prize states into the cells and redraws them. The spin and clickStart go by
// these copies, so a prize just won counts as still open there until this runs again.
void LuckBoxLeftView::updateLuckBoxData() {
    // Lifted before the checks, so the start button is freed even when there is no board to draw.
    is_turning = false;
    const Value& box = ctrl->getData().getLuckBoxData();
    if (!box.isTable() || !root) return;
    setLessTime(secondsOf(box["end_date"]));
    const Value& list = box["reward_list"];
    for (size_t i = 0; i < cell_list.size(); ++i) {
        Cell& c = cell_list[i];
        // The server's list counts from 1, so cell 0 shows entry 1.
        const Value p = list[static_cast<int64_t>(i + 1)];
        const int64_t bid = p["item_id"].toInt(0);
        c.luck_id = p["id"].toInt(0);
        c.is_choose = p["state"].toInt(0) == 1;
        // A place the server left empty shows no cell and no label.
        c.shown = p.isTable() && common::AwardItem::canShow(bid, "luck box prizes");
        c.item->setVisible(c.shown);
        c.label->setVisible(c.shown);
        if (!c.shown) {
            // A hidden place also loses its highlight, so it does not come back lit when a prize
            // is shown there again.
            c.item->setSelected(false);
            continue;
        }
        c.item->setData(bid, p["num"].toInt(0), common::PathTool::getCommonRes("vip_icon"));
        c.item->showMark(c.is_choose, common::PathTool::getActionRes("get"));
        if (!c.is_choose) c.item->removeItemEffect();
        c.label->setString(draws::prizeName(bid) + "*" + std::to_string(p["num"].toInt(0)));
        c.label->setTextColor(config::ConfigColor::fromColorText(draws::prizeColor(bid))
                                  .value_or(config::ConfigColor::labelColor(302)));
    }
}

// The lock is taken before any check and lasts kLock seconds, so taps that end in a message are
// held back as well. A redraw of the board lifts it sooner.
void LuckBoxLeftView::clickStart() {
    if (is_turning || !root) return;
    is_turning = true;
    common::delayRun(root, kLock, common::bindAlive(this, [this] { is_turning = false; }));
    const Value& box = ctrl->getData().getLuckBoxData();
    if (!box.isTable()) return;
    // Only a prize the board shows is left to draw.
    bool left = false;
    for (const Cell& c : cell_list)
        left = left || (c.shown && !c.is_choose);
    if (!left) {
        common::message("已抽取完成！");
        return;
    }
    const int64_t item = box["cost_item"].toInt(0);
    // Owning exactly the cost is enough.
    if (draws::bagCount(item) >= box["cost_num"].toInt(0)) {
        ctrl->sender16611();
        return;
    }
    common::showRichMsg("<div fontcolor=" + draws::prizeColor(item) + ">" + draws::prizeName(item) +
                        "</div>数量不足！");
}

// Finds the place of the prize won and starts the spin towards it. An id that stands at no place
// is ignored; if two places share an id, the first is taken.
void LuckBoxLeftView::updateBoxSuccess(int64_t prizeId) {
    const Value& box = ctrl->getData().getLuckBoxData();
    // Counted from the stored data and not from the cells, so the prize just won is already
    // included.
    int64_t won = 0;
    for (const Value& p : box["reward_list"].elements())
        won += p["state"].toInt(0) == 1 ? 1 : 0;
    size_t target = 0;
    for (size_t i = 0; i < cell_list.size() && !target; ++i)
        if (cell_list[i].luck_id == prizeId) target = i + 1;
    if (!target) return;
    if (!cell_list[target - 1].shown) {
        // Won at a place that shows nothing: no spin lands there and nothing names it.
        engine::logError("luck box prize %lld stands at a place that shows nothing",
                         static_cast<long long>(prizeId));
        updateLuckBoxData();
        return;
    }
    // With all nine won there is no open place left to run across, so the prize is shown at once
    // without a spin.
    if (won >= 9) {
        chooseTurnPos(target);
        highlight(target);
        return;
    }
    chooseItemByPos(target, draws::uniformInt(2, 3));
}

// Plans the spin. From place 7 to place 3 the way round is 3 + 9 - 7 = 5 steps, and two laps make
// n = 23. At least one lap is needed: with the target already highlighted and no laps, n would be
// 0, and it is divided by below.
void LuckBoxLeftView::chooseItemByPos(size_t target, int64_t laps) {
    const auto s = static_cast<int64_t>(cur_select_item);
    const auto t0 = static_cast<int64_t>(target);
    const int64_t d = s <= t0 ? t0 - s : t0 + 9 - s;
    const int64_t n = d + 9 * laps;
    // The base wait shrinks as the way grows: for n = 23, 300 / 23 rounds up to 14, so b is 0.14
    // s. t is a third of the steps, rounded up, here 8.
    const double b = std::ceil(300.0 / static_cast<double>(n)) / 100.0;
    const int64_t t = (n + 2) / 3;
    stepsRun = 0;
    ++spinSerial_;
    runStep(s + 1, s, n, t, b, spinSerial_);
}

// Takes one step and schedules the next. k counts on from s without wrapping, and the place is (k
// - 1) % 9 + 1: with s = 7 and n = 23 the last k is 30, which is place 3.
void LuckBoxLeftView::runStep(int64_t k, int64_t s, int64_t n, int64_t t, double b,
                              int64_t serial) {
    if (serial != spinSerial_ || !root) return;
    // A board with every prize won has nowhere to land: the spin stops rather than run on.
    int64_t passed = 0;
    while (k <= s + n) {
        const auto pos = static_cast<size_t>((k - 1) % 9 + 1);
        const Cell& c = cell_list[pos - 1];
        // Won and empty places are jumped without a wait. The last step is exempt, so the spin
        // ends on its target whatever that place's flags say.
        if ((c.shown && !c.is_choose) || k == s + n) break;
        ++k;
        if (++passed >= 9) return;
    }
    // The way the chain ends: the last step calls runStep once more with k one past the end.
    if (k > s + n) return;
    const auto pos = static_cast<size_t>((k - 1) % 9 + 1);
    // The pace drops twice. With b = 0.14 a step waits about 0.05 s in the first third, 0.09 s in
    // the second and 0.28 s in the last.
    const double wait = k <= s + t ? b / 3 : k <= s + 2 * t ? 2 * b / 3 : 2 * b;
    // The last step starts two timers side by side: this one redraws the board and pops the prize
    // after 0.15 s, while the one below moves the highlight after its own wait.
    if (k == s + n)
        common::delayRun(spinNode_, 0.15, common::bindAlive(this, [this, pos, serial] {
                             if (serial == spinSerial_) chooseTurnPos(pos);
                         }));
    common::delayRun(spinNode_, wait, common::bindAlive(this, [this, k, s, n, t, b, serial, pos] {
                         if (serial != spinSerial_) return;
                         highlight(pos);
                         ++stepsRun;
                         runStep(k + 1, s, n, t, b, serial);
                     }));
}

// Moves the highlight and remembers the place, from which the next spin starts. pos must be 1 to
// 9; a remembered 0 means that nothing is lit yet.
void LuckBoxLeftView::highlight(size_t pos) {
    if (cur_select_item >= 1 && cur_select_item <= cell_list.size())
        cell_list[cur_select_item - 1].item->setSelected(false);
    cur_select_item = pos;
    cell_list[pos - 1].item->setSelected(true);
}

void LuckBoxLeftView::chooseTurnPos(size_t cell) {
    if (cell < 1 || cell > cell_list.size() || !root) return;
    // Redrawn at once: the prize won turns grey with its stamp, and its icon pops from there.
    updateLuckBoxData();
    // The prize is told once the pop's effect has played.
    const int64_t serial = spinSerial_;
    draws::rewardPop(*cell_list[cell - 1].item, common::bindAlive(this, [this, cell, serial] {
        if (serial == spinSerial_ && root) showAlertMsg(cell);
    }));
}

// Reads the prize from the stored list when the message is shown, not when the spin was planned.
void LuckBoxLeftView::showAlertMsg(size_t cell) {
    const Value p = ctrl->getData().getLuckBoxData()["reward_list"][static_cast<int64_t>(cell)];
    const int64_t bid = p["item_id"].toInt(0);
    common::showRichMsg(
        common::StringFormat("您获得<div fontcolor={0}>{1}</div>个<div fontcolor={2}>{3}</div>",
                             {Value(common::tranformC3bTostr(310)), Value(p["num"].toInt(0)),
                              Value(draws::prizeColor(bid)), Value(draws::prizeName(bid))}));
}

void LuckBoxLeftView::setLessTime(int64_t seconds) {
    // A weak reference, so the countdown does not keep the title alive once the board is gone.
    std::weak_ptr<common::RichLabel> weak = title;
    draws::runCountdown(title, seconds, false, [weak](int64_t left) {
        if (const auto l = weak.lock()) l->setString(draws::remainText(left > 0 ? left : -1, 309));
    });
}

void LuckBoxLeftView::DeleteMe() {
    if (!root) return;
    // Makes callbacks that are still waiting fail their serial check. The reset of root at the end
    // turns a second call, such as the destructor's, into a no-op.
    ++spinSerial_;
    for (const auto& c : cell_list)
        c.item->DeleteMe();
    cell_list.clear();
    root->stopAllActions();
    spinNode_->stopAllActions();
    root->removeFromParent();
    root.reset();
}

}  // namespace game
