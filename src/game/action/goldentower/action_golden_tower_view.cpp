/*
 * Builds the firecracker tower page and plays its draws. The constructor makes the nodes, and New
 * binds taps and global events before asking for the tower's data. A tap on a draw button goes
 * through a quote to a ticket or gold request; the answer sets running and plays timed steps, or a
 * single burst when skipping. Both endings show the stored record again and meet in handOut, which
 * clears running and asks for the rewards. The locked flag covers the wait for an answer, running
 * the play itself, and a null root marks a page already taken down.
 */
#include "game/action/goldentower/action_golden_tower_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_style_filter.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_wheel_events.h"
#include "game/action/goldentower/action_golden_tower_item.h"
#include "game/action/goldentower/action_golden_tower_ware_house.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/chat/chat.h"

namespace game {

using engine::Value;

namespace {

// Shared by the delayed start and the repeating tick in startSteps, so one stopAllActionsByTag
// call ends a play whether it is still waiting or already stepping.
constexpr int kStepTag = 0x7032;
// Title, background and clock at the top; the own rows and the cost column right of the buttons.
constexpr double kTitleY = ActionGoldenTowerView::kHeight - 40;
constexpr double kClockX = 30, kClockY = ActionGoldenTowerView::kHeight - 30;
constexpr double kOwnX = 780, kOwnIconX = 830;
// The draw buttons stand in a row under the lowest floor, each with its price under it.
constexpr double kDrawX = 250, kDrawGap = 200, kDrawY = 68, kCostY = 22;
// Offsets from a draw button's own x. For the second button, at 250 + 200 = 450, the caption
// starts at 365 and the price at 405.
constexpr double kCostX = -85, kCostLabelX = -45, kCostWidth = 130;
// The records and the skip box stand in the right column, clear of the luck bar on the left.
constexpr double kListX = 800, kListY = 170, kListW = 231;
constexpr double kRuleX = ActionGoldenTowerView::kWidth - 30,
                 kRuleY = ActionGoldenTowerView::kHeight - 30;
// Worked out from the list, so the title follows when the list moves: x is 800 + 115.5 = 915.5 and
// y is 170 + 162 + 20 = 352.
constexpr double kRecordTitleX = kListX + kListW / 2,
                 kRecordTitleY = kListY + ActionGoldenTowerView::kMsgHeight + 20;
constexpr double kSkipX = kListX, kSkipY = 140;

// The luck score that counts as a full bar. It is read from the table at each call, with 35 as the
// fallback, and serves both the bar's fill and the overflow check in showRollMsg.
int64_t maxScore() {
    return config::worldTable("GoldenTowerStatic")["max_score"].toInt(35);
}

}  // namespace

// Builds nodes only. No handler that needs a weak pointer to the page may be bound here, because
// shared_from_this has no owner until make_shared returns; bindHandlers does that afterwards.
ActionGoldenTowerView::ActionGoldenTowerView(ActionCtrl* c, const engine::NodePtr& parent)
    : ctrl(c) {
    costConfList = config::goldenTowerButtons();
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("tower_view");
    common::createImage(root, common::PathTool::getActionRes("firecracker_bg"), kWidth / 2,
                        kHeight / 2)
        ->setName("firecracker_bg");
    common::createImage(root, common::PathTool::getActionRes("txt_cn_firecracker_title"),
                        kWidth / 2, kTitleY)
        ->setName("firecracker_title");
    common::createImage(root, common::PathTool::getCommonRes("clock"), kClockX, kClockY);
    // An empty node that only carries the draw's timed actions, so they can be stopped without
    // touching the unlock delay that runs on root.
    stepNode_ = common::createLayout(root, 0, 0, engine::Size{0, 0});
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    timeLabel = common::createRichLabel(20, 302, {0, 0.5}, {60, kHeight - 30}, 0, 0, 400);
    timeLabel->setName("time_label");
    root->addChild(timeLabel);
    floorLabel = common::createLabel(22, color(302), {}, 860, kHeight - 60, "当前：第1层", root, 2,
                                     {0.5, 0.5});
    floorLabel->setName("floor");
    fuqiLabel = common::createLabel(18, color(302), {}, 60, 120, "0/35", root, 2, {0.5, 0.5});
    fuqiLabel->setName("fuqi");
    ticketLabel = common::createLabel(20, color(309), {}, 860, 420, "0", root, 2, {0, 0.5});
    ticketLabel->setName("tickets");
    goldLabel = common::createLabel(20, color(309), {}, 860, 390, "0", root, 2, {0, 0.5});
    goldLabel->setName("gold");
    buildOwnRows();
    buildFuqiBar();
    buildLooks();
    // Floors: floor 1 lowest at 106, each next 77 higher; a lower floor is drawn above.
    const int64_t floors = config::goldenTowerFloors();
    const Value rewards = config::worldTable("GoldenTowerReward");
    for (int64_t f = 1; f <= floors; ++f) {
        auto row = std::make_shared<ActionGoldenTowerItem>(root, f);
        row->showGoods(rewards[f]);
        row->root->setPosition({420, 106 + 77.0 * static_cast<double>(f - 1)});
        // With six floors, floor 1 gets order 5 and floor 6 gets order 0. The top floor stands at
        // 106 + 77 * 5 = 491.
        row->root->setLocalZOrder(static_cast<int>(floors - f));
        itemList.push_back(std::move(row));
    }
    for (size_t i = 0; i < costConfList.size(); ++i) {
        const auto& b = costConfList[i];
        const double x = kDrawX + kDrawGap * static_cast<double>(i);
        auto btn = common::createButton(
            root,
            common::StringFormat("抽{0}次", {Value(common::StringUtil::numToChinese(b.count))}), x,
            kDrawY, engine::Size{140, 56}, common::PathTool::getBtnRes("btn1"), 22);
        btn->getRoot()->setName("draw" + std::to_string(i + 1));
        buttons.push_back(btn);
        common::createLabel(18, color(302), {}, x + kCostX, kCostY, "消耗", root, 2, {0, 0.5});
        auto cost =
            common::createRichLabel(18, 302, {0, 0.5}, {x + kCostLabelX, kCostY}, 0, 0, kCostWidth);
        cost->setName("cost" + std::to_string(i + 1));
        root->addChild(cost);
        costLabels.push_back(cost);
    }
    // Must come after the loop above: it writes into costLabels, which is empty until then.
    showCostData();
    common::createLabel(20, color(309), {}, kRecordTitleX, kRecordTitleY, "全服记录", root, 2,
                        {0.5, 0.5});
    skipBox = common::RadioButton::create(root, common::PathTool::getCommonRes("gouxuan1"),
                                          common::PathTool::getCommonRes("gouxuan"), "忽略动画", 10,
                                          common::RadioButtonDir::RIGHT, 20);
    skipBox->setName("skip_box");
    skipBox->setTitleColor(color(302));
    skipBox->setAnchorPoint(0, 0.5);
    skipBox->setPosition(kSkipX, kSkipY);
    // Matches the initial skip = false. The box and the flag are separate state, and the tap
    // handler in bindHandlers changes them together.
    skipBox->setSelected(false);
    ruleBtn_ = common::createButton(root, "", kRuleX, kRuleY, {},
                                    common::PathTool::getCommonRes("tanhao2"));
    ruleBtn_->getRoot()->setName("rule_btn");
    auto list = common::createScrollView(kListW, kMsgHeight, kListX, kListY, root);
    list->setName("records");
    msgList_ = list;
    msgNode_ = common::createLayout(root, 0, 0, engine::Size{0, 0});
    // The line labels are made once, empty, and reused for each record list. Their anchor is the
    // top left corner, so the y that stackMessages sets is a line's top edge.
    for (size_t i = 0; i < kLines; ++i) {
        auto line = common::createRichLabel(18, 302, {0, 1}, {0, 0}, 0, 0, 230);
        line->setName("record_line");
        list->getInnerContainer()->addChild(line);
        msgLines.push_back(line);
    }
    emptyLabel = common::createLabel(18, color(308), {}, kRecordTitleX, kListY + kMsgHeight / 2,
                                     "暂无记录", root, 2, {0.5, 0.5});
    emptyLabel->setName("empty");
    warehouseBadge = common::createImage(root, common::PathTool::getCommonRes("tishi"), 910, 90);
    warehouseBadge->setName("warehouse_badge");
    // Hidden until onBaseUpdate finds something in the firecracker bag.
    warehouseBadge->setVisible(false);
    const auto store = common::createButton(root, "仓库", 889, 65, engine::Size{100, 50},
                                            common::PathTool::getBtnRes("btn2"), 22);
    store->getRoot()->setName("warehouse_btn");
    storeBtn_ = store;
}

std::shared_ptr<ActionGoldenTowerView> ActionGoldenTowerView::New(ActionCtrl* ctrl,
                                                                  const engine::NodePtr& parent) {
    auto page = std::make_shared<ActionGoldenTowerView>(ctrl, parent);
    // Needs the shared owner made on the line above. It also has to run before the request below,
    // so that an event raised in response finds its listeners.
    page->bindHandlers();
    page->refreshCounts();
    page->ctrl->sender16665();
    return page;
}

void ActionGoldenTowerView::bindHandlers() {
    for (size_t i = 0; i < buttons.size(); ++i)
        draws::onTap(buttons[i], common::bindAlive(this, [this, i] { touchButton(i); }));
    // The box does not tick itself: a tap flips it.
    skipBox->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            const bool ticked = !skipBox->isSelected();
            skipBox->setSelected(ticked);
            setSkip(ticked);
        }));
    // Captures nothing from the page, so unlike the handlers around it this one needs no alive
    // check.
    ruleBtn_->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::goldenTowerRule(1), b->getTouchEndPosition(), 20, 5, 600);
    });
    draws::onTap(storeBtn_, common::bindAlive(this, [this] {
                     warehouseBadge->setVisible(false);
                     // A new warehouse each press; the old one goes when closed.
                     warehouse = std::make_shared<ActionGoldenTowerWareHouse>();
                     warehouse->openView();
                 }));
    // Events carry an argument list. An event without arguments becomes an empty value, which
    // onBaseUpdate and onMoveItem drop because it is not a table.
    const auto first = [](const std::vector<Value>& a) { return a.empty() ? Value() : a[0]; };
    auto& bus = services::GlobalEvent::getInstance();
    // The handles are kept because DeleteMe needs each of them to unbind.
    handles_ = {
        bus.Bind(ActionConstants::FIRECRACKER_DATA,
                 common::bindAlive(this, [this, first](const auto& a) { onBaseUpdate(first(a)); })),
        bus.Bind(ActionConstants::DRAW_FIRECRACKER_DATA,
                 common::bindAlive(this, [this, first](const auto& a) { onDrawUpdate(first(a)); })),
        bus.Bind(ActionConstants::FIRECRACKER_RECORD,
                 common::bindAlive(this, &ActionGoldenTowerView::onMessageUpdate)),
        bus.Bind(ActionConstants::FIRECRACKER_ONE,
                 common::bindAlive(this, [this, first](const auto& a) { onMoveItem(first(a)); })),
    };
    // Tickets are bag goods, so an added, removed or changed stack can alter the count shown. The
    // handles are appended to the same list and are unbound with the rest.
    for (const char* e :
         {BackPackEvent::ADD_GOODS, BackPackEvent::DELETE_GOODS, BackPackEvent::MODIFY_GOODS_NUM})
        handles_.push_back(
            bus.Bind(e, common::bindAlive(this, &ActionGoldenTowerView::refreshCounts)));
    // Gold is an attribute of the role and not a bag item, so the bag events above do not report
    // it. The watch is stopped separately in DeleteMe.
    goldWatch_.watch("gold", common::bindAlive(this, &ActionGoldenTowerView::refreshCounts));
}

// Covers a page dropped without an explicit DeleteMe. After an earlier call root is null and this
// one returns at once. DeleteMe must not use shared_from_this, which is no longer available here.
ActionGoldenTowerView::~ActionGoldenTowerView() {
    DeleteMe();
}

// The fill image keeps its full size and never moves. It sits inside a clipping node whose stencil
// starts 0 high, so nothing shows until onFuqiUpdate raises the stencil.
void ActionGoldenTowerView::buildFuqiBar() {
    const auto bar = common::createImage(root, common::PathTool::getActionRes("fuqi_bg"), kBarX,
                                         kBarY, {0.5, 0});
    bar->setName("fuqi_bg");
    fuqiStencil = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, kBarW, 0);
    fuqiClip = engine::ClippingNode::create(fuqiStencil);
    fuqiClip->setName("fuqi_clip");
    fuqiClip->setContentSize({kBarW, kFuqiMax});
    // The bar image is anchored at its centre and the clip at its left edge, hence the half width:
    // 60 - 20 = 40.
    fuqiClip->setPosition(kBarX - kBarW / 2, kBarY);
    root->addChild(fuqiClip);
    common::createImage(fuqiClip, common::PathTool::getActionRes("fuqi_fill"), kBarW / 2, 0,
                        {0.5, 0})
        ->setName("fuqi_fill");
    common::createImage(root, common::PathTool::getActionRes("fuqi"), kBarX, kBarY - 50);
    baoZhu = common::createImage(root, common::PathTool::getActionRes("bao_zhu"), kBarX, kFireY);
    baoZhu->setName("bao_zhu");
    // A touch on the bar or the firecracker tells how luck works.
    for (const auto& hit : {bar, baoZhu}) {
        hit->setTouchEnabled(true);
        hit->addTouchEventListener([](engine::Widget* sender, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED || !sender) return;
            common::CommonTipsManager::getInstance().showCommonTipsII(
                config::goldenTowerRule(2), sender->getTouchEndPosition(), 20, 5, 600);
        });
    }
}

// Draws the captions and icons of the two rows; the amounts are ticketLabel and goldLabel, set by
// the constructor at the same heights, 420 and 390. The touch area starts at 405 and is 30 high,
// so it is centred on the ticket row and stays clear of the gold row.
void ActionGoldenTowerView::buildOwnRows() {
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    for (const double y : {420.0, 390.0})
        common::createLabel(20, color(302), {}, kOwnX, y, "拥有", root, 2, {0, 0.5});
    const int64_t ticket = config::goldenTowerTicket();
    auto icon =
        common::createImage(root, common::PathTool::getItemResByBid(ticket), kOwnIconX, 420);
    icon->setScale(0.35);
    icon->setName("ticket_icon");
    common::createImage(root, common::PathTool::getItemRes("1"), kOwnIconX, 390)->setScale(0.35);
    // A touch on the ticket row shows the ticket's tips where it landed.
    auto row = common::createLayout(root, kOwnX, 405, engine::Size{160, 30}, 0, 0, true);
    row->setName("ticket_row");
    common::handleTouchEnded(row, [ticket](engine::Widget* w) {
        if (w) common::TipsHelp::showGoodsTips(ticket, w->getTouchEndPosition());
    });
}

// Only the first button can show two ways to pay, and only when its ticket number is above zero: a
// price of 100 gold and 1 ticket reads as 100 或 1 with an icon before each amount. The others show
// gold alone. The loop stops at the shorter of the two lists.
void ActionGoldenTowerView::showCostData() {
    const std::string gold = common::PathTool::getItemRes("1");
    const std::string ticket = common::PathTool::getItemResByBid(config::goldenTowerTicket());
    for (size_t i = 0; i < costLabels.size() && i < costConfList.size(); ++i) {
        const auto& b = costConfList[i];
        costLabels[i]->setString(
            i == 0 && b.number > 0
                ? "<img src=" + gold + " scale=0.35 /><div>" + std::to_string(b.gold) +
                      " 或 </div><img src=" + ticket + " scale=0.35 /><div> " +
                      std::to_string(b.number) + "</div>"
                : "<img src=" + gold + " scale=0.4 /><div>" + std::to_string(b.gold) + " </div>");
    }
}

void ActionGoldenTowerView::buildLooks() {
    const Value role = common::GameData::getInstance().getRoleVo();
    const Value list = config::goldenTowerLooks(role["career"].toInt(0), role["sex"].toInt(0));
    // Without looks for this career and sex no box is drawn either, and lookBox stays null.
    if (!list.isTable() || list.size() == 0) return;
    const auto box =
        common::createImage(root, common::PathTool::getActionRes("dialog_bg"), 170, 420);
    box->setName("dialog_bg");
    lookBox = box;
    for (const Value& entry : list.elements()) {
        // {skeleton name, scale, x, y}
        // The path service refuses a name that is not plain and gives the default skeleton.
        const std::string name = entry[1].toText("");
        auto spine = common::createSpineByName(name, config::goldenTowerAnimation(name));
        // A skeleton that could not be made is left out, so looks may hold fewer entries than the
        // table row.
        if (!spine) continue;
        spine->setName("look_" + name);
        spine->setAnimation(0, config::goldenTowerAnimation(name), true);
        spine->setScale(entry[2].toNumber(1));
        spine->setPosition(entry[3].toNumber(0), entry[4].toNumber(0));
        // As a child of the box, the skeleton takes its table position in the box's own
        // coordinates, not the page's.
        lookBox->addChild(spine);
        looks.push_back(spine);
    }
}

// Reads both amounts afresh and takes nothing from the event, so one method can serve the bag
// events, the gold watch and the first fill in New.
void ActionGoldenTowerView::refreshCounts() {
    ticketLabel->setString(std::to_string(draws::bagCount(config::goldenTowerTicket())));
    goldLabel->setString(std::to_string(draws::roleGold()));
}

std::optional<PaidRequests::Quote> ActionGoldenTowerView::drawQuote(size_t i) const {
    // The same states in which touchButton refuses a tap, plus a page already taken down. The
    // confirmation's callback also comes through here, so a draw begun in the meantime yields no
    // quote.
    if (!root || locked || running) return std::nullopt;
    // The design's price as it stands now, not as it stood when the page opened.
    const std::vector<config::GoldenTowerButton> now = config::goldenTowerButtons();
    // The button index comes from the list read at opening, and the list read now may be shorter.
    if (i >= now.size()) return std::nullopt;
    const auto& b = now[i];
    const auto at = static_cast<int64_t>(i);
    // The goods are button index, draw count and a ticket flag, in that order, and touchButton
    // reads them by position. Paying by ticket for button 0 with a count of 1 gives price 0 and
    // goods {0, 1, 1}; the same draw for gold carries its price and {0, 1, 0}.
    if (config::goldenTowerPaysWithTickets(b, draws::bagCount(config::goldenTowerTicket())))
        return PaidRequests::Quote{0, {at, b.count, 1}};
    return PaidRequests::Quote{b.gold, {at, b.count, 0}};
}

void ActionGoldenTowerView::touchButton(size_t i) {
    // Checked before the quote so the player is told to wait. drawQuote would also refuse here,
    // but without a message.
    if (locked || running) {
        common::message("抽奖中，请稍后");
        return;
    }
    const std::optional<PaidRequests::Quote> shown = drawQuote(i);
    if (!shown) return;
    // Tickets cost no gold, so this path sends at once and skips the confirmation.
    if (shown->goods.back() == 1) {
        send(shown->goods[1]);
        return;
    }
    if (!common::isMoneyIn(1, Value(shown->price))) return;
    draws::askGold(
        common::StringFormat(
            "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.4 />抽取{3}次奖励",
            {Value(common::tranformC3bTostr(309)), Value(shown->price),
             Value(common::PathTool::getItemRes("1")), Value(shown->goods[1])}),
        kTipsKey, *shown,
        [weak = common::weakSelf(this), i]() -> std::optional<PaidRequests::Quote> {
            // The question may outlive the page, so the callback holds it weakly and gives no
            // quote once it is gone.
            const auto page = weak.lock();
            if (!page) return std::nullopt;
            return page->drawQuote(i);
        },
        common::bindAlive(this,
                          [this, count = shown->goods[1]] {
                              // Time passes between the tap and the confirmation, so the state is
                              // tested again: another draw may have been sent or started by then.
                              if (!root || locked || running) return;
                              // A refused purchase leaves locked unset, so the buttons stay
                              // usable.
                              if (!ctrl->buy16666(count)) return;
                              locked = true;
                              common::delayRun(root, kUnlock,
                                               common::bindAlive(this, [this] { locked = false; }));
                          }),
        common::bindAlive(this, [this, i] { touchButton(i); }), "确定");
}

// The ticket path's request; gold goes through buy16666 in touchButton. The lock is set only when
// the request went out. It falls when the draw's answer arrives, or after kUnlock, 2 seconds, so a
// lost answer cannot block the buttons for good.
void ActionGoldenTowerView::send(int64_t count) {
    if (!root || !ctrl->sender16666(count)) return;
    locked = true;
    common::delayRun(root, kUnlock, common::bindAlive(this, [this] { locked = false; }));
}

// Brings the page in line with a tower record. It runs for the data event and again at the end of
// a draw, stepped or skipped, where it replaces the temporary floor and luck of the steps with the
// stored result.
void ActionGoldenTowerView::onBaseUpdate(const Value& record) {
    if (!record.isTable() || !root) return;
    showLeftTime(record["end_time"].toInt(0));
    onFuqiUpdate(record["score"].toInt(0));
    const int64_t level = record["level"].toInt(1);
    setItemSelect(level);
    floorLabel->setString("当前：第" + common::StringUtil::numToChinese(level) + "层");
    // The arrow needs both conditions: the row is the current floor, and the table shows an arrow
    // for that floor. Setting it on each row also clears the arrow on the floor just left.
    for (const auto& row : itemList)
        row->showTargetFlag(row->getIndex() == level && config::goldenTowerArrowShown(level));
    // Only the first record waits 0.3 seconds before the lines are filled; later ones refresh them
    // at once.
    if (!msgInit_) {
        msgInit_ = true;
        common::delayRun(root, 0.3,
                         common::bindAlive(this, &ActionGoldenTowerView::onMessageUpdate));
    } else {
        onMessageUpdate();
    }
    const auto& bag = BackPackCtrl::getInstance().getData();
    warehouseBadge->setVisible(
        !bag.getAllBackPackArray(BackPackConst::Bag_Code::FIRECRACKER).empty());
}

// Visits each row so the previous floor loses its mark; a level that matches no row clears them
// all. onDrawUpdate later reads this mark to learn where a draw starts.
void ActionGoldenTowerView::setItemSelect(int64_t level) {
    for (const auto& row : itemList)
        row->selected(row->getIndex() == level);
}

// The fill is the foot of 45 plus a share of 172. A score of 7 out of 35 gives 34.4, so a height
// of 79.4, and the firecracker stands at 236 + 39.4 = 275.4. A full bar reaches 217, just under
// the cap of 218. A score above the maximum fills no further, though the label still prints it as
// it came, and a maximum of 0 leaves only the foot.
void ActionGoldenTowerView::onFuqiUpdate(int64_t score) {
    const int64_t max = maxScore();
    moveDis = 172.0 *
              std::min(1.0, max > 0 ? static_cast<double>(score) / static_cast<double>(max) : 0.0);
    fuqiLabel->setString(std::to_string(score) + "/" + std::to_string(max));
    fuqiHeight = std::min(kFuqiBase + moveDis, kFuqiMax);
    if (fuqiStencil) fuqiStencil->setContentSize({kBarW, fuqiHeight});
    if (baoZhu) baoZhu->setPositionY(fuqiHeight > 40 ? kFireY + (fuqiHeight - 40) : kFireY);
}

void ActionGoldenTowerView::onDrawUpdate(const Value& answer) {
    // The answer has come, so the lock is lifted early, even if the rest returns. From here
    // running keeps the buttons closed.
    locked = false;
    // A second answer during a play does not restart it.
    if (running || !root) return;
    // Set before the skip branch because cancelDrawEffect does nothing unless a draw is running.
    running = true;
    if (skip) {
        cancelDrawEffect();
        return;
    }
    const Value& record = ctrl->getData().getFirecrackerData();
    if (!record.isTable()) {
        // Nothing to play, nothing to hand out.
        running = false;
        return;
    }
    // The marked row gives two things before the first step moves the mark: the floor the draw
    // starts from, and the length of its roll effect, which the first step waits for. With no row
    // marked both stay 0.
    double d = 0;
    int64_t standing = 0;
    for (const auto& row : itemList)
        if (row->getSelectIndex() > 0) {
            standing = row->getIndex();
            d = row->showRollEffect(true);
        }
    std::vector<Value> steps;
    for (const Value& s : answer["run_list"].elements())
        steps.push_back(s);
    // Steps play in the order of their sort field, not in the order received. The stable sort
    // keeps steps with equal values as they came.
    std::stable_sort(steps.begin(), steps.end(), [](const Value& a, const Value& b) {
        return a["sort"].toInt(0) < b["sort"].toInt(0);
    });
    std::optional<int64_t> finalFloor;
    // Only a draw of one step compares the start floor with the record's final floor. Longer draws
    // leave this empty, and showRollMsg judges each step by its own reward.
    if (steps.size() == 1) finalFloor = record["level"].toInt(1);
    countLev = standing;
    // -1 means no score seen yet, so the first step cannot be taken for a full bar that emptied.
    countScore = -1;
    startSteps(steps, finalFloor, d);
}

// Plays one step per tick of kStep after an initial wait. With ten steps, step k comes at after +
// 0.7 * k seconds, and the tick at after + 7.7 finds the list used up and ends the draw. The
// position and the list sit behind shared pointers so that they last from tick to tick.
void ActionGoldenTowerView::startSteps(const std::vector<Value>& steps,
                                       std::optional<int64_t> finalFloor, double after) {
    stepNode_->stopAllActionsByTag(kStepTag);
    auto next = std::make_shared<size_t>(0);
    auto list = std::make_shared<std::vector<Value>>(steps);
    auto tick = engine::CallFunc::create(common::bindAlive(this, [this, next, list, finalFloor] {
        // Tested before a step is taken, so the last step stays on screen for a whole kStep before
        // the final record and the reward request.
        if (*next >= list->size()) {
            stepNode_->stopAllActionsByTag(kStepTag);
            onBaseUpdate(ctrl->getData().getFirecrackerData());
            handOut();
            return;
        }
        const Value& s = (*list)[(*next)++];
        const int64_t level = s["level"].toInt(1);
        setItemSelect(level);
        for (const auto& row : itemList) {
            row->showTargetFlag(row->getIndex() == level && config::goldenTowerArrowShown(level));
            if (row->getIndex() == level) row->showItemEffect(s["index"].toInt(0));
        }
        // The score at this moment of the draw, so the bar can fill and empty along the way; the
        // stored score returns with onBaseUpdate at the end.
        onFuqiUpdate(s["tmp_score"].toInt(0));
        showRollMsg(s, finalFloor);
    }));
    auto repeat = engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kStep), tick}));
    repeat->setTag(kStepTag);
    // The node owns the action and the action owns this callback. A strong pointer would close
    // that circle and keep the node alive.
    std::weak_ptr<engine::Node> weak = stepNode_;
    auto start = engine::Sequence::create(
        {engine::DelayTime::create(after), engine::CallFunc::create([weak, repeat] {
             if (const auto n = weak.lock()) n->runAction(repeat);
         })});
    // Tagged like the repeat it launches, so a cancel during the initial wait also keeps the steps
    // from starting.
    start->setTag(kStepTag);
    stepNode_->runAction(start);
}

void ActionGoldenTowerView::showRollMsg(const Value& step, std::optional<int64_t> finalFloor) {
    const int64_t level = step["level"].toInt(1);
    const config::GoldenTowerReward r = config::goldenTowerResult(level, step["index"].toInt(0));
    std::string colour = BackPackTool::getItemColor(r.bid, true).toText("#ffffff");
    // The markup below writes its own #, so one in front is dropped: #ffffff becomes ffffff.
    if (!colour.empty() && colour[0] == '#') colour.erase(0, 1);
    std::string text = "恭喜获得[<div fontcolor=#" + colour + ">" +
                       BackPackTool::getItemName(r.bid) + "</div>]<div fontcolor=#00ff00>X" +
                       std::to_string(r.num) + "</div>";
    const auto rise = [](int64_t floor) {
        return "，成功上升至第<div fontcolor=#00ff00>" + std::to_string(floor) + "</div>层";
    };
    // For a single step, standing on floor 2 with a final floor of 3 adds the rise to 3, while a
    // final floor of 2 adds nothing. In a longer draw a target reward on floor 2 announces floor
    // 3, and the top floor announces no rise.
    if (finalFloor) {
        if (countLev < *finalFloor) text += rise(*finalFloor);
    } else if (r.target && level < config::goldenTowerFloors()) {
        text += rise(level + 1);
    }
    common::showRichMsg(text);
    countLev = level;
    const Value tmp = step["tmp_score"];
    // A full score followed by exactly 0 means the luck ran over: 35 and then 0 shows the message,
    // 34 and then 0 does not. A step without a score reads as -1 and cannot match.
    if (countScore == maxScore() && tmp.toInt(-1) == 0)
        common::message("恭喜你福气值爆涨，成功上升一层");
    countScore = tmp.isNil() ? -1 : tmp.toInt(-1);
}

// Sends a copy of the drawn item flying to the warehouse button. The first entry of the run list
// names the floor and cell it starts from; if the page, the reward, that entry or the cell is
// lacking, nothing flies.
void ActionGoldenTowerView::onMoveItem(const Value& reward) {
    const Value& first = ctrl->getData().getRunList()[1];
    if (!root || !reward.isTable() || !first.isTable()) return;
    const ActionGoldenTowerItem::Entry* from = nullptr;
    for (const auto& row : itemList)
        if (row->getIndex() == first["level"].toInt(0))
            from = row->getItem(first["index"].toInt(0));
    if (!from) return;
    // A copy of the drawn cell flies into the warehouse button and goes.
    auto cell = common::AwardItem::New(root);
    cell->setData(reward["item_bid"].toInt(0), 1);
    // The item alone flies, without its quality frame.
    cell->setBgVisible(false);
    // The cell sits inside its floor row, so its origin goes through world space to become a
    // position in root, the copy's parent.
    const engine::Vec2 at =
        root->convertToNodeSpace(from->item->getRoot()->convertToWorldSpace({0, 0}));
    cell->setPosition(at.x, at.y);
    // The target is the warehouse button's position. Move, scale and fade run together for half a
    // second, and only then is the copy removed. The weak pointer covers a copy that is already
    // gone by that time.
    cell->getRoot()->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveTo::create(0.5, {889, 65}),
                                engine::ScaleTo::create(0.5, 0.5), engine::FadeIn::create(0.5)}),
         engine::CallFunc::create([weak = std::weak_ptr<common::AwardItem>(cell)] {
             if (const auto c = weak.lock()) c->DeleteMe();
         })}));
}

// Ends a play early. It is reached from an answer that arrives with skip on and from ticking the
// box mid-play; canceling keeps a second call from starting another burst.
void ActionGoldenTowerView::cancelDrawEffect() {
    if (!running || canceling || !root) return;
    canceling = true;
    for (const auto& row : itemList)
        row->showRollEffect(false);
    // The steps must stop before the burst, or their last tick could finish the draw while the
    // burst is still showing.
    stepNode_->stopAllActionsByTag(kStepTag);
    const engine::Size size = root->getContentSize();
    draws::playEffectThen("E60061", size.width / 2, size.height / 2, root,
                          common::bindAlive(this,
                                            [this] {
                                                // handOut clears canceling, so a callback that comes
                                                // after the rewards were already asked for does
                                                // nothing.
                                                if (!canceling) return;
                                                onBaseUpdate(ctrl->getData().getFirecrackerData());
                                                handOut();
                                            }),
                          2, kBurst);
}

void ActionGoldenTowerView::setSkip(bool on) {
    // Ticking the box skips a draw in play at once.
    if (on && !skip) cancelDrawEffect();
    // Changed after the test above, which needs the old value. Unticking stops nothing; it takes
    // effect with the next answer.
    skip = on;
}

// running is the single permit for asking. It is cleared before the request goes out, so whichever
// ending comes first sends it and later calls return: the last step, the burst's end, or DeleteMe.
void ActionGoldenTowerView::handOut() {
    if (!running) return;
    running = false;
    canceling = false;
    ctrl->sender16667();
}

void ActionGoldenTowerView::onMessageUpdate() {
    if (!root) return;
    // A newer list replaces the lines still to come of an older one.
    msgNode_->stopAllActions();
    const Value& list = ctrl->getData().getFirecrackerData()["record_list"];
    // At most as many records as there are line labels, 15. Something other than a table counts as
    // no records and shows the empty notice.
    const size_t n = std::min(list.isTable() ? list.elements().size() : 0, msgLines.size());
    emptyLabel->setVisible(n == 0);
    for (size_t i = 0; i < n; ++i) {
        // The server's line is markup naming players: its styling shows, nothing that acts, and
        // it is held to a chat line's bytes and breaks.
        std::string line = list.elements()[i]["msg"].toText("");
        ChatCtrl::boundServerLine(line);
        const std::string text = common::keepTextStyling("<div>" + line + "</div>");
        // Holds its own copy of the text, since the stored records may be replaced before a
        // delayed fill runs. Each fill restacks the lines because a new text can change a line's
        // height.
        const auto fill = common::bindAlive(this, [this, i, text] {
            msgLines[i]->setString(text);
            stackMessages();
        });
        // The first line appears at once and line i after 0.1 * i seconds, so a full list of 15 is
        // complete after 1.4 seconds.
        if (i == 0)
            fill();
        else
            common::delayRun(msgNode_, 0.1 * static_cast<double>(i), fill);
    }
    stackMessages();
}

// Positions count down from the top edge. With heights of 20 and 40, the first line's top is at
// the full height, the second's 21 below it and the third's 62 below it. The container is never
// lower than kMsgHeight, so a short list still begins at the top of the view.
void ActionGoldenTowerView::stackMessages() {
    double total = 0;
    for (const auto& line : msgLines)
        total += line->getSize().height + 1;
    const double height = std::max(total, kMsgHeight);
    msgList_->setInnerContainerSize({msgList_->getInnerContainerSize().width, height});
    double y = height;
    for (const auto& line : msgLines) {
        line->setPosition({0, y});
        y -= line->getSize().height + 1;
    }
}

// The callback holds only a weak pointer to the label and does nothing once the label is gone.
// When no time is left the text changes to the notice that the event has ended.
void ActionGoldenTowerView::showLeftTime(int64_t endTime) {
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    draws::runCountdown(timeLabel, endTime, true, [weak](int64_t left) {
        const auto l = weak.lock();
        if (!l) return;
        l->setString(left > 0 ? "<div>活动剩余时间:<div fontcolor=#00ff00>" +
                                    common::TimeTool::GetTimeFormatDay(left) + "</div></div>"
                              : "活动时间已结束");
    });
}

// Takes the page down, once: a null root turns later calls away. Events are unbound first so that
// none reaches a page half removed, and the rewards of a draw in play are requested while ctrl is
// still at hand.
void ActionGoldenTowerView::DeleteMe() {
    if (!root) return;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    goldWatch_.stop();
    // Cut short: the rewards are asked for now.
    handOut();
    // A warehouse opened from this page closes with it; one the player has already closed is only
    // released.
    if (warehouse && warehouse->isOpen()) warehouse->close();
    warehouse.reset();
    for (auto& row : itemList)
        row->DeleteMe();
    itemList.clear();
    // Ends the pending unlocks, steps and record fills before the nodes leave the tree.
    root->stopAllActions();
    stepNode_->stopAllActions();
    msgNode_->stopAllActions();
    root->removeFromParent();
    // The other methods test root before touching nodes, so the reset makes late calls to them
    // harmless.
    root.reset();
}

}  // namespace game
