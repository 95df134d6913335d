/*
 * Runs a prize-wheel window: loading builds the wheel, eight reward rows and the buttons, and
 * opening binds the bus events and draws the board the controller already holds. Taps go to the
 * controller as requests. Its answers come back as events that redraw from the controller's stored
 * board, so that board must be current before an event fires. starNum counts the rows shown lit
 * and may trail the board's star count while effects catch up. locking covers the one-key show,
 * whose end is reported either by its last timer or by closing.
 */
#include "game/action/integralrotate/integral_rotate_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/integralrotate/integral_rotate.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/activity/activity_ctrl.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"

namespace game {

using engine::Value;
using Events = IntegralRotateCtrl::Events;

namespace {

// With the 12 added in loadCallBack, rows repeat every 100 units.
constexpr double kRowW = 280, kRowH = 88;
// The side images flank the wheel; the ticket line and the countdown sit at the left corners.
constexpr double kSideGap = 250;
constexpr double kClockX = 20, kCaptionX = 40, kTicketY = 40;
constexpr double kCountX = 120, kAddX = 175, kRuleInset = 30, kOneKeyInset = 120;
constexpr engine::Size kTicketBox{90, 40};

}  // namespace

// The controller is held as a raw pointer and not owned, so it must outlive the panel.
IntegralRotatePanel::IntegralRotatePanel(IntegralRotateCtrl* c) : ctrl(c) {
    title_assets = common::PathTool::getActionRes("score_rotate");
}

// Covers a panel destroyed while still bound; after a normal close the handle list is already
// empty and this does nothing.
IntegralRotatePanel::~IntegralRotatePanel() {
    registerEvent(false);
}

// Resets the counters along with the nodes: fresh rows start unlit, so starNum must start at 0 to
// agree with them.
void IntegralRotatePanel::loadCallBack() {
    starNum = 0;
    locking = false;
    // A missing config entry gives 0, and the same id then drives the name, the bag count and the
    // item tip.
    propBid = config::worldTable("ChargeTurnTableConstant")["item_bid"].toInt(0);
    // Holds rich-text markup, so it suits only rich labels and showRichMsg; the plain one-key tip
    // below asks for the bare name instead.
    propName = "<div fontcolor=" + BackPackTool::getItemColor(propBid, true).toText("#ffffff") +
               ">" + BackPackTool::getItemName(propBid) + "</div>";
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    for (const int side : {-1, 1}) {
        // 60 + 233 is the middle of the wheel's holder, which starts at 60 and is 466 high.
        auto image = common::createImage(panel, common::PathTool::getActionRes("bg"),
                                         size.width / 2 + side * kSideGap, 60 + 233);
        image->setName(side < 0 ? "side_bg" : "side_bg_mirror");
        if (side > 0) image->setScaleX(-1);
    }
    auto holder = common::createLayout(panel, (size.width - 450) / 2, 60, engine::Size{450, 466});
    rotate = IntegralRotate::New(holder);
    // Row n must sit at index n - 1, so rows left from an earlier load have to go first.
    units.clear();
    for (int64_t n = 1; n <= 8; ++n) {
        const bool left = n <= 4;
        const double x = left ? 20 : size.width - 20 - kRowW;
        // Rows 1 and 5 land at height - 140 and rows 4 and 8 at height - 440, so the two columns
        // line up.
        const double y = size.height - 40 - static_cast<double>((n - 1) % 4 + 1) * (kRowH + 12);
        Row row;
        row.root = common::createLayout(panel, x, y, engine::Size{kRowW, kRowH});
        row.root->setName("row" + std::to_string(n));
        auto back =
            common::createSizedImage(row.root, common::PathTool::getActionRes("rotate_award_bg"),
                                     {kRowW, kRowH}, kRowW / 2, kRowH / 2);
        back->setName("row_bg");
        // Only the background is flipped; flipping the root would mirror the text and the reward
        // cells too.
        if (!left) back->setScaleX(-1);
        common::createImage(row.root, common::PathTool::getActionRes("star1"), 30, kRowH / 2);
        // The lit star lies exactly over the dull one, so lighting a row is just a matter of
        // showing it.
        row.lit =
            common::createImage(row.root, common::PathTool::getActionRes("star2"), 30, kRowH / 2);
        row.lit->setName("lit");
        row.lit->setVisible(false);
        std::string times = "X";
        times += std::to_string(n);
        common::createLabel(20, config::ConfigColor::labelColor(302), {}, 60, kRowH / 2, times,
                            row.root, 2, {0, 0.5});
        units.push_back(std::move(row));
    }
    common::createImage(panel, common::PathTool::getCommonRes("clock"), kClockX, size.height - 20);
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, kCaptionX, size.height - 20,
                        "剩余时间:", panel, 2, {0, 0.5});
    timeLabel = common::createLabel(20, config::ConfigColor::labelColor(310), {}, kCountX,
                                    size.height - 20, "12小时60分", panel, 2, {0, 0.5});
    timeLabel->setName("time_label");
    auto ticketLine =
        common::createRichLabel(20, 302, {1, 0.5}, {kCountX - 10, kTicketY}, 0, 0, 300);
    ticketLine->setName("ticket_line");
    ticketLine->setString(propName + "：");
    panel->addChild(ticketLine);
    // The count and its "+" share a small box.
    common::createSizedImage(panel, common::PathTool::getBgRes("bg_59"), kTicketBox, kCountX - 6,
                             kTicketY, {0, 0.5})
        ->setName("ticket_box");
    countLabel = common::createLabel(20, config::ConfigColor::labelColor(309), {}, kCountX,
                                     kTicketY, "0", panel, 2, {0, 0.5});
    countLabel->setName("ticket_count");
    addBtn =
        common::createButton(panel, "", kAddX, kTicketY, {}, common::PathTool::getBtnRes("btn5"));
    addBtn->getRoot()->setName("add_btn");
    ruleBtn = common::createButton(panel, "", size.width - kRuleInset, size.height - kRuleInset, {},
                                   common::PathTool::getCommonRes("tanhao2"));
    ruleBtn->getRoot()->setName("rule_btn");
    drawBtn = common::createButton(panel, "开始抽奖", size.width / 2, 40, engine::Size{145, 55},
                                   common::PathTool::getBtnRes("btn1"), 24);
    drawBtn->getRoot()->setName("draw_btn");
    freshBtn = common::createButton(panel, "见好就收", size.width / 2 - 100, 40,
                                    engine::Size{145, 55}, common::PathTool::getBtnRes("btn2"), 24);
    freshBtn->getRoot()->setName("fresh_btn");
    // Stays hidden until onDataUpdate finds a taken star.
    freshBtn->setVisible(false);
    oneKeyBtn = common::createButton(panel, "一键抽奖", size.width - 120, 40, engine::Size{145, 55},
                                     common::PathTool::getBtnRes("btn1"), 24);
    oneKeyBtn->getRoot()->setName("onekey_btn");
    auto oneKeyTip = common::createLabel(
        18, config::ConfigColor::labelColor(302), {}, size.width - kOneKeyInset, 8,
        common::tipsFormat("自动消耗%s获得1-8星全部奖励",
                           {Value(BackPackTool::getItemName(propBid))}),
        panel, 2, {0.5, 0.5});
    oneKeyTip->setName("onekey_tip");
    costLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {size.width / 2, 8}, 0, 0, 300);
    costLabel->setString(
        "消耗<div fontcolor=" + BackPackTool::getItemColor(propBid, true).toText("#ffffff") + ">" +
        BackPackTool::getItemName(propBid) + "*1</div>");
    panel->addChild(costLabel);
    // The 0 or 1 travels unchanged through onLotteryTouch to the draw request, and is all that
    // tells a plain draw from a one-key draw.
    draws::onTap(drawBtn, common::bindAlive(this, [this] { onLotteryTouch(0); }));
    draws::onTap(oneKeyBtn, common::bindAlive(this, [this] { onLotteryTouch(1); }));
    draws::onTap(freshBtn, common::bindAlive(this, [this] { onFreshTouch(); }));
    draws::onTap(addBtn,
                 common::bindAlive(this, [this] { BackPackTool::ShowTips(propBid, true); }));
    ruleBtn->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::worldTable("ChargeTurnTableConstant")["holiday_rule"].toText(""),
            b->getTouchEndPosition(), 20, 5, 600);
    });
    // Comes last because it writes countLabel and needs propBid.
    onItemUpdate();
}

// Binds before drawing. If no board has arrived yet, the window waits for the GetData event to
// fill it.
void IntegralRotatePanel::openCallBack() {
    registerEvent(true);
    if (ctrl->getRotateData().isTable()) setData(ctrl->getRotateData());
}

// Drops the old handles before binding, even when turning on, so repeated calls never leave a
// handler bound twice.
void IntegralRotatePanel::registerEvent(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    if (!on) return;
    const auto bind = [&](const char* e, std::function<void(const services::EventArgs&)> fn) {
        handles_.push_back(bus.Bind(e, std::move(fn)));
    };
    // An event without arguments passes a nil value, which setData ignores.
    bind(Events::GetData,
         common::bindAlive(this, [this](const auto& a) { setData(a.empty() ? Value() : a[0]); }));
    bind(Events::GetList, common::bindAlive(this, [this](const auto&) { onDataUpdate(); }));
    bind(Events::FLyBack, common::bindAlive(this, [this](const auto&) { checkStarRise(); }));
    // The buttons and the rate are updated first, then the show starts and locks further taps.
    bind(Events::AutoKey, common::bindAlive(this, [this](const auto&) {
             onDataUpdate(true);
             oneKeyEffect();
         }));
    // Redraws only the wheel's stars; the rows and the buttons are left as they are.
    bind(Events::StopEvt, common::bindAlive(this, [this](const auto&) {
             if (rotate && ctrl->getRotateData().isTable())
                 rotate->updateStarList(ctrl->getRotateData()["index_list"]);
         }));
    // Any of the three can change the ticket count, but only for the backpack bag. An unreadable
    // bag code becomes -1 so that it is not taken for a real one.
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        bind(e, common::bindAlive(this, [this](const auto& a) {
                 if (!a.empty() && a[0].toInt(-1) == BackPackConst::Bag_Code::BACKPACK)
                     onItemUpdate();
             }));
}

// Unbinds first, so no bus event can reach the panel while its wheel and rows are being taken
// down.
void IntegralRotatePanel::closeCallBack() {
    registerEvent(false);
    showTishi(draws::bagCount(propBid) > 0);
    if (rotate) rotate->DeleteMe();
    rotate.reset();
    // A show cut short still needs its end report. The flag is cleared before sending, so a
    // pending end timer finds it false and does not report again.
    if (locking) {
        locking = false;
        ctrl->sender16682();
    }
    units.clear();
}

// Draws a whole board at once, without effects. The wheel and the rows are made together on load
// and dropped together on close, so a live wheel also means eight rows, and the index check of 1
// to 8 is enough for the access below.
void IntegralRotatePanel::setData(const Value& record) {
    if (!record.isTable() || !rotate) return;
    for (const Value& e : record["reward_list"].elements()) {
        const int64_t n = e["index"].toInt(0);
        if (n < 1 || n > 8) continue;
        Row& row = units[static_cast<size_t>(n - 1)];
        size_t j = 0;
        for (const Value& r : e["rewards"].elements()) {
            // A skipped reward does not advance j, so the row has no gap: if the second of three
            // cannot be shown, the third takes cell 1.
            if (!common::AwardItem::canShow(r["item_bid"].toInt(0), "integral wheel rewards"))
                continue;
            // Cells are kept and refilled on later boards; a new one is made only when a row needs
            // more than it ever had.
            if (j >= row.itemList.size()) {
                auto cell = common::AwardItem::New(row.root);
                cell->setScale(0.7);
                cell->addDefaultTip(true);
                row.itemList.push_back(cell);
            }
            const auto& cell = row.itemList[j];
            cell->setVisible(true);
            cell->setData(r["item_bid"].toInt(0), r["cnt"].toInt(0));
            cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
            // Cells fill from the right end: the first is centred at x 240, the second at 160.
            cell->setPosition(kRowW - 40 - 80.0 * static_cast<double>(j), kRowH / 2);
            ++j;
        }
        // Hides the cells left over from a longer earlier list, which would otherwise show old
        // rewards.
        for (; j < row.itemList.size(); ++j)
            row.itemList[j]->setVisible(false);
    }
    // The rate arrives in tenths, so 125 is shown as 12.5.
    rotate->showRate(record["win_rate"].toNumber(0) / 10.0, true);
    // This reads the controller's stored board, not the record passed in, so the two must already
    // match.
    onDataUpdate();
    setLessTime(record["remain_sec"].toInt(0));
    rotate->updateStarList(record["index_list"]);
    // Sets the base for later rises: with 3 stars, rows 1 to 3 light at once and the next FLyBack
    // event can only light row 4.
    starNum = record["star"].toInt(0);
    for (int64_t n = 1; n <= 8; ++n)
        units[static_cast<size_t>(n - 1)].lit->setVisible(starNum >= n);
}

// Refreshes the buttons, the cost line and the rate from the stored board. A single entry with
// status 1 is enough to switch to the continue-or-take pair.
void IntegralRotatePanel::onDataUpdate(bool show) {
    const Value& board = ctrl->getRotateData();
    if (!board.isTable() || !rotate) return;
    bool anyTaken = false;
    for (const Value& e : board["index_list"].elements())
        anyTaken = anyTaken || e["status"].toInt(0) == 1;
    const double mid = getPanelContainer()->getContentSize().width / 2;
    if (anyTaken) {
        drawBtn->setBtnLabel("继续抽奖");
        // Makes room for the take button at mid - 100, so the two stand side by side.
        drawBtn->setPosition(mid + 90, 40);
        freshBtn->setVisible(true);
    } else {
        drawBtn->setBtnLabel("开始抽奖");
        drawBtn->setPosition(mid, 40);
        freshBtn->setVisible(false);
        // Reached only when no star is taken.
        rotate->resume();
    }
    // The cost line keeps under the draw button, so it is placed after the button has moved.
    costLabel->setPosition({drawBtn->getRoot()->getPosition().x, 8});
    rotate->showRate(board["win_rate"].toNumber(0) / 10.0, show);
}

// Refuses a tap while the wheel runs or the one-key show is locked, then asks for at least one
// ticket. The same minimum of one applies here to both draw types; without it the item tip and a
// shortage message appear and nothing is sent.
void IntegralRotatePanel::onLotteryTouch(int64_t type) {
    if ((rotate && rotate->isRunning()) || locking) {
        common::message("正在抽奖中，请稍后");
        return;
    }
    if (draws::bagCount(propBid) >= 1) {
        ctrl->sender16680(type);
        return;
    }
    BackPackTool::ShowTips(propBid, true);
    common::showRichMsg(propName + "不足");
}

// Uses the same busy test as a draw, so the take request is not sent in the middle of a show.
void IntegralRotatePanel::onFreshTouch() {
    if ((rotate && rotate->isRunning()) || locking) {
        common::message("正在抽奖中，请稍后");
        return;
    }
    ctrl->sender16681();
}

// Lights at most one row per event. With 3 stars on the board and 1 shown, the first event lights
// row 2 and the second row 3; further events do nothing.
void IntegralRotatePanel::checkStarRise() {
    if (ctrl->getRotateData()["star"].toInt(0) > starNum) flyToBackPack(++starNum);
}

// Rows count from 1. The range check also drops the row 0 that oneKeyEffect can queue, and calls
// that come after the rows are cleared.
void IntegralRotatePanel::flyToBackPack(int64_t row) {
    if (row < 1 || row > static_cast<int64_t>(units.size())) return;
    const Row& r = units[static_cast<size_t>(row - 1)];
    // Shown directly, because the effect plays once and the star must stay lit afterwards.
    r.lit->setVisible(true);
    common::playEffectOnce("E60068", r.lit->getPosition().x, r.lit->getPosition().y, r.root, {},
                           true, true);
}

// Plays the one-key result on two timelines started together: after 0.4 seconds the stars open and
// the rows light in turn, while the burst runs to its end and is followed by the closing delay.
// Taps are refused until locking is cleared.
void IntegralRotatePanel::oneKeyEffect() {
    const Value& board = ctrl->getRotateData();
    if (!board.isTable() || !rotate) return;
    locking = true;
    const int64_t star = board["star"].toInt(0);
    const int64_t d = star - starNum;
    // The delay grows with the number of new rows: 3 give (0.4 + 3 + 1) * 0.1 = 0.44 seconds, none
    // gives 0.4.
    const double closing = d > 0 ? (0.4 + static_cast<double>(d) + 1) * 0.1 : 0.4;
    const auto panel = getPanelContainer();
    common::delayRun(panel, 0.4, common::bindAlive(this, [this, star] {
                         // The window may have closed during the wait, which resets the wheel.
                         if (!rotate) return;
                         rotate->openAllStars(ctrl->getRotateData()["index_list"]);
                         if (star > starNum) {
                             // Effects are spaced 0.1 seconds apart. Going from 0 to 3 stars
                             // queues steps 0, 1, 2 and 3, of which step 0 draws nothing.
                             const int64_t from = starNum;
                             for (int64_t i = from; i <= star; ++i)
                                 common::delayRun(
                                     getPanelContainer(), static_cast<double>(i - from) * 0.1,
                                     common::bindAlive(this, [this, i] { flyToBackPack(i); }));
                             // Raised at once, while the row effects are still queued, so a
                             // FLyBack event in between does not light the same rows again.
                             starNum = star;
                         }
                     }));
    const engine::Size size = panel->getContentSize();
    // When the burst ends, the closing delay, then the end report.
    draws::playEffectThen(
        "E60061", size.width / 2, size.height / 2, panel,
        common::bindAlive(this,
                          [this, closing] {
                              const auto container = getPanelContainer();
                              // The burst can end after the container is gone, and the next delay
                              // has to run on a live node.
                              if (!engine::isLive(container)) return;
                              common::delayRun(container, closing, common::bindAlive(this, [this] {
                                                   // False here means that closing has already sent the
                                                   // report.
                                                   if (!locking) return;
                                                   locking = false;
                                                   ctrl->sender16682();
                                                   // A full set of eight is taken without a tap, using
                                                   // the request the take button sends, and only after
                                                   // the end report.
                                                   if (ctrl->getRotateData()["star"].toInt(0) == 8)
                                                       ctrl->sender16681();
                                               }));
                          }),
        1, kOneKeyEffect);
}

// Keeps the count and the activity icon's mark in step with the bag; the label is checked because
// it exists only after loading.
void IntegralRotatePanel::onItemUpdate() {
    const int64_t n = draws::bagCount(propBid);
    if (countLabel) countLabel->setString(std::to_string(n));
    showTishi(n > 0);
}

// Marks the activity's entry icon, which lies outside this window and may be absent, while tickets
// remain.
void IntegralRotatePanel::showTishi(bool has) {
    const auto icon = ActivityCtrl::getInstance().getActivityItem("integralrotate");
    if (!icon) return;
    if (has)
        icon->createParticle();
    else
        icon->removeParticle();
}

void IntegralRotatePanel::setLessTime(int64_t seconds) {
    if (!timeLabel) return;
    // The callback holds the label weakly, so it does not keep the label alive and does nothing
    // once the label is gone.
    std::weak_ptr<base::SizedLabel> weak = timeLabel;
    draws::runCountdown(timeLabel, seconds, false, [weak](int64_t left) {
        if (const auto l = weak.lock())
            l->setString(left > 0 ? common::TimeTool::GetTimeFormatDayII(left) : "活动已结束");
    });
}

}  // namespace game
