/*
 * Draws the card flip window from the activity data held by ActionCtrl. A touch passes from a card
 * to the page, which asks the config rules whether a flip is allowed and then sends a request; no
 * card turns on the touch itself, since the prize arrives later through a bus event. The handlers
 * read the controller's stored data afresh, so that data has to be updated before the event fires.
 * The window builds the page in loadCallBack, fills it from openCallBack and on each data event,
 * and tears it down in closeCallBack.
 */
#include "game/action/luckbox/action_turn_table_panel.h"

#include <algorithm>
#include <vector>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/lucky_box_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/backpack/back_pack_tool.h"

namespace game {

using engine::Value;

namespace {

using action_view::secondsOf;

// The strip's title and first cell; the board's cost line and note; the record caption; the
// shuffle cost; the countdown plate.
constexpr double kStripTitleX = 60, kStripCellX = 150, kStripPitch = 80;
constexpr double kCostCaptionX = 20, kCostX = 110, kCostY = 40, kLeftY = 15, kNoteX = 200;
constexpr double kRecordX = 695, kRecordTitleY = 490;
constexpr double kShuffleCaptionX = 560, kShuffleCostX = 650, kShuffleY = 120;
constexpr double kTimePlateH = 38, kTimePlatePad = 20;

// The value is the href of the tapped link: both cost labels write their item id there, so it goes
// straight to the tips.
void openTipsOfLink(const std::string&, const Value& value, engine::Widget*) {
    BackPackTool::ShowTips(value.toInt(0));
}

// Finds a prize by reward id in the deal's list. The first match wins, and an id the list lacks
// gives an empty Value, whose item_id then reads as 0 in namesPrize.
Value prizeOf(const Value& deal, int64_t rewardId) {
    for (const Value& p : deal["reward_list"].elements())
        if (p["reward_id"].toInt(0) == rewardId) return p;
    return Value();
}

// A card turns up only onto a prize that names an item or an asset: a zero-filled record, or a
// reward id the deal does not hold, would show an empty card.
bool namesPrize(const Value& prize, int64_t rewardId) {
    if (common::AwardItem::canShow(prize["item_id"].toInt(0), "turntable card")) return true;
    engine::logError("turntable prize %lld names no item: the card stays down",
                     static_cast<long long>(rewardId));
    return false;
}

// The deal's prizes the strip shows, the list its count reads too: a prize naming neither an
// item nor an asset is left out, logged.
std::vector<Value> shownPrizes(const Value& deal) {
    std::vector<Value> out;
    for (const Value& p : deal["reward_list"].elements())
        if (common::AwardItem::canShow(p["item_id"].toInt(0), "turntable prizes")) out.push_back(p);
    return out;
}

// Tells the player which item is lacking, in its quality colour, and opens that item's tips along
// with the message.
void shortOf(int64_t bid) {
    common::showRichMsg("<div fontcolor=" + draws::prizeColor(bid) + ">" + draws::prizeName(bid) +
                        "</div>数量不足！");
    BackPackTool::ShowTips(bid, true);
}

}  // namespace

// ---- the card

ActionTurnTableItem::ActionTurnTableItem(const engine::NodePtr& parent, int64_t i, double x,
                                         double y)
    : index(i) {
    root = common::createLayout(parent, x, y, engine::Size{kSize, kSize}, 0.5, 0.5, true);
    root->setName("card" + std::to_string(i));
    face = common::createImage(root, common::PathTool::getActionRes("action_turntable_bg"),
                               kSize / 2, kSize / 2);
    cell = common::AwardItem::New(root);
    cell->setPosition(kSize / 2, kSize / 2 + 10);
    cell->setAnchorPoint(0.5, 0.5);
    // The prize cell lies over the card, so it must let touches through to the root, where onTouch
    // is bound.
    cell->setSwallowTouches(false);
    // The card is the prize's frame.
    cell->setBgVisible(false);
    name = common::createLabel(18, config::ConfigColor::labelColor(302), {}, kSize / 2, 12, "",
                               root, 2, {0.5, 0.5});
    cell->setVisible(false);
    name->setVisible(false);
    // A card starts face down, and face down is a horizontal scale of -1 throughout:
    // turnActionByDir moves between -1 and 1, and its animated turn starts from here.
    root->setScaleX(-1);
}

ActionTurnTableItem::~ActionTurnTableItem() {
    if (engine::isLive(root)) root->removeFromParent();
}

std::shared_ptr<ActionTurnTableItem> ActionTurnTableItem::New(const engine::NodePtr& parent,
                                                              int64_t index, double x, double y) {
    auto card = std::make_shared<ActionTurnTableItem>(parent, index, x, y);
    // Bound here and not in the constructor, because the binding needs the shared holder that
    // make_shared has only now finished setting up.
    common::handleTouchEnded(std::dynamic_pointer_cast<engine::Widget>(card->root),
                             common::bindAlive(card, &ActionTurnTableItem::onTouch));
    return card;
}

// A card whose stored prize has flag 1 answers with the prize's tips; otherwise the touch goes to
// the page as a flip request with this card's index. Touches that come while is_turning is set are
// dropped, the tips included.
void ActionTurnTableItem::onTouch() {
    if (is_turning) return;
    if (goods_info.isTable() && goods_info["flag"].toInt(0) == 1) {
        BackPackTool::ShowTips(goods_info["item_id"].toInt(0));
        return;
    }
    // The lock is set before the callback runs, so a second tap within the second cannot send the
    // same request twice. It lifts by time even when no answer comes.
    is_turning = true;
    common::delayRun(root, 1, common::bindAlive(this, [this] { is_turning = false; }));
    if (click_call_back) click_call_back(index);
}

// Loads the prize into the card without showing it: the cell and the name stay hidden until
// turnActionByDir turns the front up. Callers therefore set the prize first and turn the card
// afterwards.
void ActionTurnTableItem::setGoodsInfo(const Value& prize) {
    // An arriving prize ends the one-second lock early, so the card takes touches again at once.
    is_turning = false;
    goods_info = prize;
    const int64_t bid = prize["item_id"].toInt(0);
    cell->setData(bid, prize["num"].toInt(0));
    name->setString(draws::prizeName(bid));
    // In the prize's quality colour (a currency's, palette 309).
    name->setTextColor(config::ConfigColor::fromColorText(draws::prizeColor(bid))
                           .value_or(config::ConfigColor::labelColor(302)));
}

// Turns the card to its front or its back. Animated, it narrows to nothing in 0.2 s, swaps its
// picture and widens again in another 0.2 s; without animation the same swap is made on the spot.
void ActionTurnTableItem::turnActionByDir(bool toFront, bool animate) {
    // The swap shared by both ways of turning. It is here that `front` changes, so during the
    // first half of an animated turn the card still reports its old side. Turning down also
    // forgets the prize, which makes the next touch a flip request again.
    const auto apply = common::bindAlive(this, [this, toFront] {
        front = toFront;
        common::updateImage(face,
                            common::PathTool::getActionRes(toFront ? "action_turntable_front"
                                                                   : "action_turntable_bg"),
                            kSize / 2, kSize / 2);
        cell->setVisible(toFront);
        name->setVisible(toFront);
        if (!toFront) goods_info = Value();
    });
    if (!animate) {
        // A turn still under way is stopped first; otherwise its later steps would go on scaling
        // the card and swap the face after this state was set.
        root->stopAllActions();
        apply();
        root->setScaleX(toFront ? 1 : -1);
        return;
    }
    // A card already on the wanted side does not turn again, so a repeated answer plays no second
    // animation.
    if (front == toFront) return;
    // The swap sits between the two scalings, where the card has no width and the change of
    // picture cannot be seen. The reward effect waits for the end of a turn to the front.
    root->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2, 0, 1), engine::CallFunc::create(apply),
         engine::ScaleTo::create(0.2, toFront ? 1 : -1, 1),
         engine::CallFunc::create(common::bindAlive(this, [this, toFront] {
             if (toFront && cell->getRoot()) draws::rewardPop(*cell);
         }))}));
}

// ---- the page

ActionTurnTableView::ActionTurnTableView(ActionCtrl* c, const engine::NodePtr& parent) : ctrl(c) {
    root = common::createLayout(parent, 0, 0, engine::Size{864, 559});
    root->setName("turntable_view");
    // Cards are numbered from 1, left to right and top to bottom. Card 5 has column 4 % 3 = 1 and
    // row 4 / 3 = 1, so it stands at x = 90 + 135 = 225 and y = 400 - 135 = 265.
    for (int64_t i = 1; i <= 9; ++i) {
        const double x = 90 + 135.0 * static_cast<double>((i - 1) % 3);
        const double y = 400 - 135.0 * static_cast<double>((i - 1) / 3);
        cell_list.push_back(ActionTurnTableItem::New(root, i, x, y));
    }
    stripNode = common::createLayout(root, 0, 559 - 60, engine::Size{864, 60});
    common::createImage(stripNode, common::PathTool::getActionRes("action_jlyl"), kStripTitleX, 30)
        ->setName("strip_title");
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    common::createLabel(18, color(302), {}, kCostCaptionX, kCostY, "翻牌消耗：", root, 2, {0, 0.5});
    costLabel = common::createRichLabel(18, 302, {0, 0.5}, {kCostX, kCostY}, 0, 0, 400);
    costLabel->setName("cost");
    costLabel->addTouchLinkListener(openTipsOfLink);
    root->addChild(costLabel);
    leftLabel = common::createLabel(18, color(302), {}, 20, kLeftY, "", root, 2, {0, 0.5});
    leftLabel->setName("left");
    common::createLabel(18, color(302), {}, kNoteX, kLeftY, "每轮翻牌8次后，自动洗牌", root, 2,
                        {0, 0.5})
        ->setName("deal_note");
    common::createLabel(20, color(309), {}, kRecordX, kRecordTitleY, "获奖记录", root, 2,
                        {0.5, 0.5});
    list = common::createScrollView(290, 275, 550, 200, root);
    emptyLabel = common::createLabel(18, color(302), {}, 695, 337, "暂无记录", root, 2, {0.5, 0.5});
    common::createLabel(18, color(302), {}, kShuffleCaptionX, kShuffleY, "洗牌消耗：", root, 2,
                        {0, 0.5});
    shuffleCost = common::createRichLabel(18, 302, {0, 0.5}, {kShuffleCostX, kShuffleY}, 0, 0, 200);
    shuffleCost->setName("shuffle_cost");
    shuffleCost->addTouchLinkListener(openTipsOfLink);
    // The shuffle price takes no count of turned cards, so its label is written once here, while
    // the flip cost is rewritten by updateXiaohao.
    const config::LuckyBoxPrice reset = config::luckyBoxShufflePrice();
    shuffleCost->setString("<div href=" + std::to_string(reset.bid) +
                           " fontcolor=" + draws::prizeColor(reset.bid) + ">" +
                           draws::prizeName(reset.bid) + "</div>*" + std::to_string(reset.num));
    root->addChild(shuffleCost);
    const auto shuffle = common::createButton(root, "手动洗牌", 695, 60, engine::Size{145, 56},
                                              common::PathTool::getBtnRes("btn1"), 24);
    shuffle->getRoot()->setName("shuffle_btn");
    shuffleBtn_ = shuffle;
}

std::shared_ptr<ActionTurnTableView> ActionTurnTableView::New(ActionCtrl* ctrl,
                                                              const engine::NodePtr& parent) {
    auto page = std::make_shared<ActionTurnTableView>(ctrl, parent);
    // The handlers are bound after construction, as they reach the page through its shared holder.
    page->bindHandlers();
    return page;
}

void ActionTurnTableView::bindHandlers() {
    for (const auto& card : cell_list)
        card->click_call_back = common::bindAlive(this, &ActionTurnTableView::clickCard);
    draws::onTap(shuffleBtn_, common::bindAlive(this, &ActionTurnTableView::clickShuffle));
    auto& bus = services::GlobalEvent::getInstance();
    handles_ = {
        bus.Bind(ActionConstants::TURNTABLE_SUCCESS_EVT,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       // The strip is redrawn first so that the prize just won
                                       // gets its mark, then the card is turned, and last the
                                       // price and the flips left are worked out from the new
                                       // count.
                                       updateGoodsItem();
                                       // An event without both a card index and a reward id
                                       // refreshes the strip and the costs but turns no card.
                                       if (a.size() >= 2)
                                           updateBoxSuccess(a[0].toInt(0), a[1].toInt(0));
                                       updateXiaohao();
                                   })),
        bus.Bind(
            ActionConstants::TURNTABLE_RECORD_EVT,
            common::bindAlive(
                this, [this](const auto& a) { updateAwardList(!a.empty() && a[0].truthy()); })),
    };
}

ActionTurnTableView::~ActionTurnTableView() {
    DeleteMe();
}

// Counts the cards turned in this deal by the stored card list, not by the cards on screen, so a
// turn still being animated or a card kept down for want of a prize is counted too. Without a list
// the count is 0.
int64_t ActionTurnTableView::faceUp() const {
    const Value& cards = ctrl->getData().getTurnTableData()["card_list"];
    return cards.isTable() ? cards.size() : 0;
}

// The config check decides from the number of cards already up and from what the bag holds. Just
// the Flip case sends a request; the other two end in a message and change nothing on the page.
void ActionTurnTableView::clickCard(int64_t index) {
    const auto owned = [](int64_t bid) { return draws::bagCount(bid); };
    switch (config::luckyBoxFlipCheck(faceUp(), owned)) {
        case config::LuckyBoxFlip::Short:
            // The price is looked up by the same count that the check used, so the item named is
            // the one the check found short.
            shortOf(config::luckyBoxFlipPrice(faceUp()).bid);
            return;
        case config::LuckyBoxFlip::DealDone:
            common::message("请等待下一轮翻牌！");
            return;
        case config::LuckyBoxFlip::Flip:
            ctrl->sender16622(index);
            return;
    }
}

// Works like clickCard, with the shuffle's own rule: with no card turned there is nothing to
// shuffle and the player is told so. The cards turn back later, when new data reaches
// updateLuckBoxData.
void ActionTurnTableView::clickShuffle() {
    const auto owned = [](int64_t bid) { return draws::bagCount(bid); };
    switch (config::luckyBoxShuffleCheck(faceUp(), owned)) {
        case config::LuckyBoxShuffle::Short:
            shortOf(config::luckyBoxShufflePrice().bid);
            return;
        case config::LuckyBoxShuffle::NothingTurned:
            common::message("翻开一张后才能进行洗牌！");
            return;
        case config::LuckyBoxShuffle::Shuffle:
            ctrl->sender16623();
            return;
    }
}

// Turns up the card the server answered for. The index counts from 1, and the prize is looked up
// in the stored deal by its reward id.
void ActionTurnTableView::updateBoxSuccess(int64_t index, int64_t rewardId) {
    // The index comes from an event, so it is checked before it is used to reach into cell_list; 0
    // or 10 is ignored.
    if (index < 1 || index > static_cast<int64_t>(cell_list.size())) return;
    const Value prize = prizeOf(ctrl->getData().getTurnTableData(), rewardId);
    if (!namesPrize(prize, rewardId)) return;
    auto& card = cell_list[static_cast<size_t>(index - 1)];
    card->setGoodsInfo(prize);
    card->turnActionByDir(true, true);
}

// Brings all nine cards in line with the stored deal. Without animation every card is put face
// down and the listed ones are turned up again; with animation, cards that left the list turn down
// one after another and the listed ones are set face up at once.
void ActionTurnTableView::updateLuckBoxData(bool animate) {
    const Value& deal = ctrl->getData().getTurnTableData();
    if (!deal.isTable() || !root) return;
    updateXiaohao();
    // The card indexes that the deal lists as turned, against which each card on screen is
    // compared.
    std::vector<int64_t> up;
    for (const Value& c : deal["card_list"].elements())
        up.push_back(c["index"].toInt(0));
    int64_t k = 0;
    for (auto& card : cell_list) {
        const bool stays = std::find(up.begin(), up.end(), card->index) != up.end();
        if (!animate) {
            card->turnActionByDir(false, false);
        } else if (card->front && !stays) {
            // The bare pointer is good for as long as cell_list holds the card. The list is filled
            // in the constructor and emptied in DeleteMe, which goes on to stop the actions of the
            // root that carries this delay.
            ActionTurnTableItem* raw = card.get();
            // Each card starts 0.1 s after the one before: the first at 0.1 s, the third at 0.3 s.
            // k grows only for cards that do turn, so cards left alone make no gaps.
            common::delayRun(root, 0.1 * static_cast<double>(++k),
                             [raw] { raw->turnActionByDir(false, true); });
        }
    }
    for (const Value& c : deal["card_list"].elements()) {
        const int64_t i = c["index"].toInt(0);
        // The server's index becomes a position in cell_list, so anything outside 1 to 9 is
        // skipped.
        if (i < 1 || i > 9) continue;
        const Value prize = prizeOf(deal, c["reward_id"].toInt(0));
        if (!namesPrize(prize, c["reward_id"].toInt(0))) continue;
        auto& card = cell_list[static_cast<size_t>(i - 1)];
        // The prize goes in after the turn-down pass above, since turning a card down clears its
        // goods_info.
        card->setGoodsInfo(prize);
        card->turnActionByDir(true, false);
    }
    updateGoodsItem();
}

// Rewrites the flips left and the price of the next flip. Both depend on faceUp, so this has to
// run again whenever the card list changes.
void ActionTurnTableView::updateXiaohao() {
    const Value& deal = ctrl->getData().getTurnTableData();
    // One flip fewer than the prizes shown: nine prizes give a total of 8, and with three cards up
    // the label reads 5/8. The total uses the same filtered list as the strip, so a prize left out
    // there is not counted here.
    const auto total = static_cast<int64_t>(shownPrizes(deal).size()) - 1;
    leftLabel->setString("剩余次数：" + std::to_string(total - faceUp()) + "/" +
                         std::to_string(total));
    const config::LuckyBoxPrice p = config::luckyBoxFlipPrice(faceUp());
    costLabel->setString("<div href=" + std::to_string(p.bid) +
                         " fontcolor=" + draws::prizeColor(p.bid) + ">" + draws::prizeName(p.bid) +
                         "</div>*" + std::to_string(p.num) + "(已拥有" +
                         std::to_string(draws::bagCount(p.bid)) + "个)");
}

// Refills the prize strip. Cells are made as they are first needed and kept for later deals, so a
// refresh changes their data and does not build them again.
void ActionTurnTableView::updateGoodsItem() {
    const Value& deal = ctrl->getData().getTurnTableData();
    size_t i = 0;
    for (const Value& p : shownPrizes(deal)) {
        if (i >= strip.size()) {
            auto cell = common::AwardItem::New(stripNode);
            // Placed by its centre, level with the strip's title.
            cell->setAnchorPoint(0.5, 0.5);
            // The place depends on the position alone: the first cell is centred at x = 150, the
            // third at 150 + 80 * 2 = 310.
            cell->setPosition(kStripCellX + kStripPitch * static_cast<double>(i), 30);
            cell->setScale(0.7);
            cell->addDefaultTip();
            strip.push_back(cell);
        }
        strip[i]->setVisible(true);
        strip[i]->setData(p["item_id"].toInt(0), p["num"].toInt(0));
        // The mark is set on every pass, on or off, because a reused cell may still carry it from
        // an earlier deal.
        strip[i]->showMark(p["flag"].toInt(0) == 1, common::PathTool::getActionRes("get"));
        ++i;
    }
    // A deal that shows fewer prizes leaves none of the deal before.
    for (; i < strip.size(); ++i)
        strip[i]->setVisible(false);
}

void ActionTurnTableView::updateAwardList(bool) {
    const Value& records = ctrl->getData().getTurnTableRecord();
    const int64_t total = records.isTable() ? records.size() : 0;
    // Shows at most the configured number of records, or 10 when the config gives none: with 25
    // records and a configured 0 it shows 10, with 3 records it shows 3.
    const int64_t n = std::min<int64_t>(
        config::luckyBoxRecordLines() > 0 ? config::luckyBoxRecordLines() : 10, total);
    emptyLabel->setVisible(total == 0);
    draws::showWinLines(*list, lines, records, n);
}

// Can be called more than once: closeCallBack calls it and so does the destructor, and the reset
// root makes the second call return at once.
void ActionTurnTableView::DeleteMe() {
    if (!root) return;
    auto& bus = services::GlobalEvent::getInstance();
    // The handlers go first, so no event can reach the page while its cells are being taken apart.
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    for (const auto& c : strip)
        c->DeleteMe();
    strip.clear();
    // Each prize cell is ended while its card still exists; clearing the list then drops the
    // cards, whose destructor takes their roots off the page.
    for (auto& c : cell_list)
        c->cell->DeleteMe();
    cell_list.clear();
    root->stopAllActions();
    root->removeFromParent();
    root.reset();
}

// ---- the window

ActionTurnTablePanel::ActionTurnTablePanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{930, 650};
    title_assets = common::PathTool::getActionRes("action_xyfp");
}

ActionTurnTablePanel::~ActionTurnTablePanel() {
    if (dataEvt_) services::GlobalEvent::getInstance().UnBind(dataEvt_);
}

void ActionTurnTablePanel::loadCallBack() {
    const auto panel = getPanelContainer();
    view = ActionTurnTableView::New(ctrl, panel);
    const engine::Vec2 timeAt{panel->getContentSize().width - 20,
                              panel->getContentSize().height + 20};
    // The plate and the text are both anchored at their right edge. The plate stands half the pad
    // further right, so text 100 wide gets a plate 120 wide with 10 to spare on each side.
    timePlate = common::createScale9Sprite(common::PathTool::getBgRes("bg_59"),
                                           timeAt.x + kTimePlatePad / 2, timeAt.y);
    timePlate->setAnchorPoint({1, 0.5});
    timePlate->setContentSize({kTimePlatePad, kTimePlateH});
    timePlate->setName("time_plate");
    panel->addChild(timePlate);
    timeLabel = common::createRichLabel(20, 302, {1, 0.5}, timeAt, 0, 0, 400);
    timeLabel->setName("time_label");
    panel->addChild(timeLabel);
    // Should the window load again, the earlier binding is released first; otherwise one event
    // would update it twice.
    if (dataEvt_) services::GlobalEvent::getInstance().UnBind(dataEvt_);
    dataEvt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_TURNTABLE_DATA, common::bindAlive(this, [this](const auto& a) {
            updateTurnTableInfo(!a.empty() && a[0].truthy());
        }));
}

// Sends the request and draws what the controller already holds without waiting for an answer.
void ActionTurnTablePanel::openCallBack() {
    ctrl->sender16624();
    updateTurnTableInfo(false);
}

// Restarts the countdown and redraws the page. It does nothing until the deal has arrived and the
// page exists, so an early event does no harm.
void ActionTurnTablePanel::updateTurnTableInfo(bool animate) {
    const Value& deal = ctrl->getData().getTurnTableData();
    if (!deal.isTable() || !view) return;
    // The countdown's callback holds weak references, so it does not keep the label and the plate
    // alive after the window has dropped them.
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    std::weak_ptr<engine::Scale9Sprite> plate = timePlate;
    draws::runCountdown(timeLabel, secondsOf(deal["end_date"]), false, [weak, plate](int64_t left) {
        const auto l = weak.lock();
        if (!l) return;
        // Zero and below are all passed on as -1, so the text for a finished countdown does not
        // depend on how far past the end it is.
        l->setString(draws::remainText(left > 0 ? left : -1, 309));
        // The plate is 20 wider than the text it carries.
        if (const auto p = plate.lock())
            p->setContentSize({l->getContentSize().width + kTimePlatePad, kTimePlateH});
    });
    view->updateLuckBoxData(animate);
}

void ActionTurnTablePanel::closeCallBack() {
    if (dataEvt_) services::GlobalEvent::getInstance().UnBind(dataEvt_);
    // Cleared so that the destructor, which tests the handle, does not release it a second time.
    dataEvt_ = 0;
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
