/*
 * Runs an event page on which a dial spins onto a digit given by a reply, a card then reveals that
 * digit, and the digits combine into an amount to claim. setdata rebuilds the page's state from a
 * full record, while onTurn handles the reply to a single turn. A tap on the dial sends the
 * request; TurnNumEvent brings the reply to onTurn, which starts the spin; the end of the spin
 * fires TurnCardEvent, which flips the matching card; and the third card fires RewardEvent, which
 * enables the claim button. Since these steps are linked by GlobalEvent, the chain works only
 * while the handlers bound in registerEvents stay bound, until DeleteMe.
 */
#include "game/action/goldrotate/action_gold_rotate_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/goldrotate/gold_rotate_ctrl.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/daily/daily_ctrl.h"

namespace game {

using engine::Value;

namespace {

// The card row: cards 1 and 2 side by side, the multiplication sign, then card 3; between the
// vitality line above and the amount line below.
constexpr double kCardRowX = 480, kCardRowY = 190;
// The cards start at 0, 114 and 282 in the row, the sign is centred at 252 between the second and
// third, and the row is 390 wide in all.
constexpr double kCardW = 108, kCardGap = 6, kSignW = 60;

engine::Color4B palette(int64_t i) {
    return config::ConfigColor::labelColor(i);
}

}  // namespace

// ---- the card

std::shared_ptr<GoldRotateCardCell> GoldRotateCardCell::New(const engine::NodePtr& parent,
                                                            int64_t type, double x) {
    // Built here and not by the constructor alone, because keepAliveWith needs the shared pointer,
    // which exists only once construction is over.
    auto cell = std::make_shared<GoldRotateCardCell>(parent, type, x);
    common::keepAliveWith(cell->root, cell);
    return cell;
}

GoldRotateCardCell::GoldRotateCardCell(const engine::NodePtr& parent, int64_t t, double x)
    : type(t) {
    root = common::createLayout(parent, x, 0, engine::Size{108, 172});
    root->setName("card" + std::to_string(t));
    common::createImage(root, common::PathTool::getActionRes("card"), 54, 86);
    // The question mark and the digit share the card's centre, half of 108 by 172; showCard swaps
    // which of the two is visible.
    question = common::createImage(root, common::PathTool::getActionRes("question"), 54, 86);
    const engine::Size glyph = common::getNumberSize("num9");
    digitLabel = common::createTextAtlas(
        common::PathTool::getNumberRes("num9"), static_cast<int>(glyph.width),
        static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5}, 54, 86, root);
    digitLabel->setName("digit");
    digitLabel->setVisible(false);
}

// Changes the face with no animation. It serves turns already made as well as the middle of the
// flip in doAction.
void GoldRotateCardCell::showCard(int64_t digit) {
    shown = true;
    question->setVisible(false);
    digitLabel->setString(std::to_string(digit));
    digitLabel->setVisible(true);
}

// Flips the card in 0.6 seconds: it narrows to a twentieth of its width, changes face while too
// thin to be read, then widens again. Earlier actions are stopped first so that two flips never
// work on the scale together.
void GoldRotateCardCell::doAction(int64_t digit) {
    root->stopAllActions();
    root->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3, 0.05, 1),
                                              engine::CallFunc::create(common::bindAlive(
                                                  this,
                                                  [digit](GoldRotateCardCell& self) {
                                                      self.showCard(digit);
                                                      // Only the third card completes the amount, so only
                                                      // it announces the reward, at the moment its digit
                                                      // appears.
                                                      if (self.type == 3)
                                                          services::GlobalEvent::getInstance().Fire(
                                                              GoldRotateEvent::RewardEvent,
                                                              {Value(true)});
                                                  })),
                                              engine::ScaleTo::create(0.3, 1, 1)}));
}

// ---- the vitality step

GoldRotateHuoliStep::GoldRotateHuoliStep(const engine::NodePtr& parent, int64_t t) : target(t) {
    root = common::createLayout(parent, 0, 0, engine::Size{50, 70});
    root->setName("huoli_step" + std::to_string(t));
    common::createImage(root, common::PathTool::getActionRes("jiantou7"), 25, 45);
    label =
        common::createLabel(18, palette(317), {}, 25, 12, std::to_string(t), root, 2, {0.5, 0.5});
}

// The step owns its node: destroying the object takes the arrow off the page, which is why copying
// is disabled.
GoldRotateHuoliStep::~GoldRotateHuoliStep() {
    if (root) root->removeFromParent();
}

void GoldRotateHuoliStep::setPosition(engine::Vec2 point) {
    root->setPosition(point);
}

// Gives the point 25 across and 45 up inside the node, where the arrow image is placed, and not
// the value last passed to setPosition: a step set to (100, 0) answers (125, 45).
engine::Vec2 GoldRotateHuoliStep::getPosition() const {
    const engine::Vec2 at = root->getPosition();
    return {at.x + 25, at.y + 45};
}

// ---- the dial

std::shared_ptr<GoldRotateTurn> GoldRotateTurn::New(const engine::NodePtr& parent) {
    // The tap is bound here because the binding needs the shared pointer, as keepAliveWith does.
    auto turn = std::make_shared<GoldRotateTurn>(parent);
    common::keepAliveWith(turn->root, turn);
    draws::onTap(turn->btn, common::bindAlive(turn, &GoldRotateTurn::onTurnBtn));
    return turn;
}

GoldRotateTurn::GoldRotateTurn(const engine::NodePtr& parent) {
    // A node without size, so the table, ring and button placed at (0, 0) share one centre and the
    // table turns about it.
    root = common::createLayout(parent, 220, 200, engine::Size{0, 0});
    root->setName("gold_dial");
    table = common::createImage(root, common::PathTool::getActionRes("gold_rotate_table"), 0, 0);
    table->setName("table");
    common::createImage(root, common::PathTool::getActionRes("gold_rotate_ring"), 0, 0)
        ->setName("ring");
    common::createImage(root, common::PathTool::getActionRes("gold_rotate_needle"), 0, 0, {0.5, 0})
        ->setName("needle");
    btn = common::createButton(root, "", 0, 0, engine::Size{90, 90},
                               common::PathTool::getActionRes("gold_rotate_btn"));
    btn->getRoot()->setName("turn_btn");
    effect = common::createEffectSpine("E60577");
    effect->setName("turn_effect");
    effect->setScale(0.88);
    effect->setVisible(false);
    root->addChild(effect, 5);
    // The dial starts grey and without its effect; setRotateNum brings both in line with the real
    // number of turns.
    setBtnUnEnable(true);
}

// The order of the tests matters: a running spin blocks everything else, then status 0 with a turn
// left sends the request. Status 0 without turns points to the daily tasks, and any other status
// says the day's turns are used up.
void GoldRotateTurn::onTurnBtn() {
    if (isTurning) {
        common::message2("正在抽奖...");
    } else if (isOver == 0 && own_time > 0) {
        clickBtn();
    } else if (isOver == 0) {
        common::message("完成日常任务可获得转盘次数");
    } else {
        common::message("今日转盘次数已用完");
    }
}

// Sets the dial at rest on a digit without a spin. A sector is 36 degrees, a tenth of the circle,
// so sector 3 gives a rotation of -108.
void GoldRotateTurn::setRotateNum(int64_t available, int64_t digit, int64_t status) {
    own_time = available;
    isOver = status;
    setBtnUnEnable(available <= 0);
    showEffect(available > 0);
    table->setRotation(-36.0 * static_cast<double>(draws::digitSector(digit)));
}

void GoldRotateTurn::setBtnUnEnable(bool g) {
    grey = g;
    // Grey only: a touch still says why no turn is made.
    btn->setChildUnEnabled(g, btn->getRoot());
}

// The effect is tested because DeleteMe lets go of it.
void GoldRotateTurn::showEffect(bool show) {
    if (effect) effect->setVisible(show);
}

// Breaks off a running spin. Stopping the actions also drops the callback at the end of the spin,
// so the turn is counted as spent and the flag lowered here instead. TurnCardEvent is not fired in
// that case; setdata, which calls this, shows the cards itself.
void GoldRotateTurn::resume() {
    table->stopAllActions();
    table->setRotation(0);
    if (isTurning) {
        own_time = std::max<int64_t>(0, own_time - 1);
        if (own_time == 0) setBtnUnEnable(true);
        isTurning = false;
    }
}

void GoldRotateTurn::clickBtn() {
    GoldRotateCtrl::getInstance().sender16656();
}

// The reply alone decides the digit. Chance only affects the number of whole turns and the
// duration, drawn between 5 and 15 seconds, so it cannot change the result.
void GoldRotateTurn::turnPointerById(int64_t digit, const Value& reply) {
    table->stopAllActions();
    isTurning = true;
    showEffect(false);
    target = draws::digitRotation(draws::wholeTurns(3, 6, draws::uniform01()), digit);
    const double seconds = static_cast<double>(draws::uniformInt(5, 15));
    table->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(seconds, target)),
         engine::CallFunc::create(common::bindAlive(this, [this, reply] {
             // Lowered before the event goes out, so its handlers find the dial at rest. The reply
             // is captured by value because this runs seconds after the call has returned.
             isTurning = false;
             services::GlobalEvent::getInstance().Fire(GoldRotateEvent::TurnCardEvent, {reply});
             own_time = std::max<int64_t>(0, own_time - 1);
             if (own_time == 0) setBtnUnEnable(true);
         }))}));
}

// The table is stopped first so that a pending spin cannot fire its event later. Clearing root
// lets a second call pass without harm to the node.
void GoldRotateTurn::DeleteMe() {
    if (table) table->stopAllActions();
    effect.reset();
    if (root) root->removeFromParent();
    root.reset();
}

// ---- the page

void ActionGoldRotateView::registerPanelTypes() {
    // Adds a factory for this page type, so it has to run before a page of the type is asked for.
    ActionPanelTypeView::add(
        ActionConstants::GoldRotateType, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                            int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionGoldRotateView>(ctrl, area, bid, s);
        });
}

ActionGoldRotateView::ActionGoldRotateView(ActionCtrl* c, engine::NodePtr parent, int64_t bid,
                                           std::vector<HolidaySummary> ranks)
    : ActionBaseView(c, std::move(parent), bid, std::move(ranks)) {}

ActionGoldRotateView::~ActionGoldRotateView() {
    // Inside a destructor the call resolves to this class's own DeleteMe. When that has run
    // before, the handles, dial and cards are already cleared and their steps find nothing to do.
    DeleteMe();
}

void ActionGoldRotateView::createTopContainer() {
    const engine::Size size = root_wnd->getContentSize();
    common::createSizedImage(root_wnd, common::PathTool::getActionRes("gold_rotate_bg"), size,
                             size.width / 2, size.height / 2, {0.5, 0.5},
                             common::SizedFill::Stretch)
        ->setName("page_bg");
    common::createImage(root_wnd, common::PathTool::getActionRes("txt_cn_gold_rotate"),
                        size.width - 130, size.height - 28)
        ->setName("page_title");
}

void ActionGoldRotateView::overrideView() {
    const auto r = root_wnd;
    // The captions stand left of the values they name.
    common::createLabel(18, palette(302), {}, 115, kHeight - 30, "剩余时间:", r, 2, {1, 0.5});
    common::createLabel(18, palette(302), {}, 115, kHeight - 60, "活动说明:", r, 2, {1, 0.5});
    common::createLabel(18, palette(302), {}, 295, 40, "剩余转盘次数：", r, 2, {1, 0.5});
    common::createLabel(21, palette(302), {}, 555, 420, "今日活力:", r, 2, {1, 0.5});
    auto amountCaption = common::createRichLabel(18, 302, {1, 0.5}, {695, 140}, 0, 0, 300);
    amountCaption->setName("amount_caption");
    amountCaption->setString(common::tipsFormat("可获得元宝<img src='%s' scale=0.35 />:",
                                                {Value(common::PathTool::getCommonRes("gold"))}));
    r->addChild(amountCaption);
    timeText =
        common::createLabel(18, palette(310), {}, 120, kHeight - 30, "00:00:00", r, 2, {0, 0.5});
    timeText->setName("time");
    // This wording stands until setdata finds a rule text in the configuration that is not empty.
    descText = common::createLabel(
        18, palette(309), {}, 120, kHeight - 60,
        "每天完成日常任务达到一定活跃值可以获得转动元宝的机会,转动三次后,可领取对应绑定元宝奖励.",
        r, 2, {0, 0.5});
    descText->setDimensions(700, 0);
    descText->setName("desc");
    turn_table = GoldRotateTurn::New(r);
    countText = common::createLabel(21, palette(310), {}, 300, 40, "0", r, 2, {0, 0.5});
    countText->setName("turns");
    vitality = common::createRichLabel(22, 302, {0, 0.5}, {560, 420}, 0, 0, 400);
    vitality->setName("vitality");
    r->addChild(vitality);
    find_btn =
        common::createButton(r, "", 800, 420, {}, common::PathTool::getActionRes("btn_find"));
    find_btn->setScale(0.85);
    const auto row = common::createLayout(r, kCardRowX, kCardRowY,
                                          engine::Size{3 * kCardW + kCardGap + kSignW, 172});
    row->setName("card_row");
    // The card types 1 to 3 equal the turn indexes in the replies; turnCard finds a card by that
    // match and not by its place in the list.
    cards.push_back(GoldRotateCardCell::New(row, 1, 0));
    cards.push_back(GoldRotateCardCell::New(row, 2, kCardW + kCardGap));
    common::createImage(row, common::PathTool::getActionRes("x"),
                        2 * kCardW + kCardGap + kSignW / 2, 86)
        ->setName("times_sign");
    cards.push_back(GoldRotateCardCell::New(row, 3, 2 * kCardW + kCardGap + kSignW));
    amountText = common::createLabel(18, palette(302), {}, 700, 140, "0", r, 2, {0, 0.5});
    amountText->setName("amount");
    // The amount is kept up to date while hidden, and setBtnStatus reveals it.
    amountText->setVisible(false);
    btn = common::createButton(r, "领取元宝", 700, 70, engine::Size{145, 58},
                               common::PathTool::getBtnRes("btn1"), 24, palette(304));
    btn->getRoot()->setName("claim_btn");
    btn->setGrayAndUnClick(true);
}

// An event without arguments becomes an empty Value: onTurn ignores it, and setdata only stops a
// running spin.
void ActionGoldRotateView::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    handles_ = {
        bus.Bind(GoldRotateEvent::GetActionData,
                 common::bindAlive(this,
                                   [this](const auto& a) { setdata(a.empty() ? Value() : a[0]); })),
        bus.Bind(GoldRotateEvent::RewardEvent,
                 common::bindAlive(
                     this, [this](const auto& a) { setBtnStatus(!a.empty() && a[0].truthy()); })),
        bus.Bind(
            GoldRotateEvent::TurnNumEvent,
            common::bindAlive(this, [this](const auto& a) { onTurn(a.empty() ? Value() : a[0]); })),
        bus.Bind(GoldRotateEvent::TurnCardEvent,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       // The second argument asks for cards without a flip. The
                                       // dial fires this event with the reply alone, so its card
                                       // is flipped.
                                       turnCard(a.empty() ? Value() : a[0],
                                                a.size() > 1 && a[1].truthy());
                                   })),
    };
    // Claiming uses the same request as a spin, told apart by the argument true.
    draws::onTap(btn, [] { GoldRotateCtrl::getInstance().sender16656(true); });
    draws::onTap(find_btn, [] {
        // Sent before the daily window is opened; the other order would send the close event with
        // that window just opened.
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        DailyCtrl::getInstance().openView();
    });
}

// The first turn gives the tens, the second the units and the third multiplies: digits 3, 5 and 4
// make 30, then 35, then 140. Another index leaves the amount as it is.
int64_t ActionGoldRotateView::addDigit(int64_t amount, int64_t index, int64_t digit) {
    if (index == 1) return amount + digit * 10;
    if (index == 2) return amount + digit;
    if (index == 3) return amount * digit;
    return amount;
}

// Names the first threshold above v, so the list must be ascending. With 30, 60 and 100, a v of 60
// counts the second as reached and names 100 as the third chance; an empty list gives the text for
// all reached.
std::string ActionGoldRotateView::vitalityLine(int64_t v, const std::vector<int64_t>& t) {
    const std::string head = "<div fontSize=24 fontcolor=#00ff00>" + std::to_string(v) + "</div> ";
    for (size_t i = 0; i < t.size(); ++i)
        if (v < t[i])
            return head + "(达到<div fontcolor=#00ff00>" + std::to_string(t[i]) +
                   "</div>可获得第<div fontcolor=#00ff00>" + std::to_string(i + 1) +
                   "</div>次机会)";
    return head + "(今日活跃已达成)";
}

// Rebuilds the page from a full record. The spin is stopped before anything is read, as its late
// end would otherwise take one more turn off the count set here.
void ActionGoldRotateView::setdata(const Value& data) {
    if (!turn_table) return;
    turn_table->resume();
    if (!data.isTable()) return;
    own_time = 0;
    myNumber = 0;
    huoli_list.clear();
    // Turns already made appear at once, with no flip and so with no RewardEvent; the claim button
    // is set from the status further down.
    turnCard(data, true);
    const int64_t v = data["huoli_cnt"].toInt(0);
    std::vector<Value> turns;
    for (const Value& t : data["num_list"].elements())
        turns.push_back(t);
    if (turns.empty()) return;
    // addDigit depends on the order: with digits 3, 5 and 4, a multiplier handled first would act
    // on 0 and leave 35 instead of 140.
    std::stable_sort(turns.begin(), turns.end(), [](const Value& a, const Value& b) {
        return a["index"].toInt(0) < b["index"].toInt(0);
    });
    for (const Value& t : turns) {
        // A turn is available when its threshold is reached and it has not been made. At a
        // vitality of 60, with thresholds 30, 60 and 100 and the first turn made, one is left.
        if (t["need_huoli"].toInt(0) <= v && t["flag"].toInt(0) == 0) {
            turn_table->setBtnUnEnable(false);
            ++own_time;
        }
        huoli_list.push_back(t["need_huoli"].toInt(0));
        if (t["flag"].toInt(0) == 1) {
            // As the records are in index order, this ends up as the digit of the latest turn
            // made, where setRotateNum then rests the dial.
            location = t["number"].toInt(0);
            myNumber = addDigit(myNumber, t["index"].toInt(0), location);
        }
    }
    const int64_t status = data["status"].toInt(0);
    turn_table->setRotateNum(own_time, location, status);
    // Status 1 opens the claim and 2 marks it as done; any other value leaves the button and the
    // amount's visibility untouched.
    if (status == 1) setBtnStatus(true);
    if (status == 2) setBtnStatus(false);
    std::sort(huoli_list.begin(), huoli_list.end());
    vitality->setString(vitalityLine(v, huoli_list));
    // The button follows the end of the vitality line, so its place can be worked out only after
    // the new text is set.
    find_btn->setPosition(vitality->getPosition().x + vitality->getSize().width + 22, 420);
    setLessTime(data["remain_sec"].toInt(0));
    const std::string desc = config::luckyGoldRule();
    if (!desc.empty()) descText->setString(desc);
    countText->setString(std::to_string(own_time));
    amountText->setString(std::to_string(myNumber));
}

// Books the turn as soon as the reply arrives, before the dial moves. The page's own_time drops
// here, while the dial keeps its own count and lowers it when the spin ends.
void ActionGoldRotateView::onTurn(const Value& reply) {
    if (!reply.isTable() || !turn_table) return;
    // Only a turn flagged as made changes the amount; the count and the spin below go on either
    // way.
    if (reply["flag"].toInt(0) == 1) {
        myNumber = addDigit(myNumber, reply["index"].toInt(0), reply["number"].toInt(0));
        amountText->setString(std::to_string(myNumber));
    }
    own_time = std::max<int64_t>(0, own_time - 1);
    countText->setString(std::to_string(own_time));
    turn_table->isOver = reply["status"].toInt(0);
    turn_table->turnPointerById(reply["number"].toInt(0), reply);
}

// Reads two shapes of data: at once, a full record whose num_list holds all turns, of which the
// made ones are shown; otherwise the record of a single turn, whose card is flipped.
void ActionGoldRotateView::turnCard(const Value& reply, bool atOnce) {
    if (atOnce) {
        for (const Value& t : reply["num_list"].elements())
            if (t["flag"].toInt(0) == 1)
                for (const auto& c : cards)
                    if (c->type == t["index"].toInt(0)) c->showCard(t["number"].toInt(0));
        return;
    }
    for (const auto& c : cards)
        if (c->type == reply["index"].toInt(0)) c->doAction(reply["number"].toInt(0));
}

// Both cases reveal the amount, so it first appears when the reward can be claimed or has been.
void ActionGoldRotateView::setBtnStatus(bool canClaim) {
    if (!btn) return;
    if (canClaim) {
        btn->setGrayAndUnClick(false);
    } else {
        btn->setGrayAndUnClick(true);
        btn->setBtnLabel("已领取");
    }
    amountText->setVisible(true);
}

void ActionGoldRotateView::setLessTime(int64_t seconds) {
    if (!timeText) return;
    // Held weakly so that the countdown's callback does not prolong the label's life; once the
    // label is gone, a tick does nothing.
    std::weak_ptr<base::SizedLabel> weak = timeText;
    draws::runCountdown(timeText, seconds, false,
                        common::bindAlive(this, [this, weak](int64_t left) {
                            if (weak.lock()) setTimeFormatString(left);
                        }));
}

// At zero or below, the time gives way to the notice that the event has ended and the description
// is emptied.
void ActionGoldRotateView::setTimeFormatString(int64_t seconds) {
    if (seconds <= 0) {
        timeText->setString("活动已结束");
        descText->setString("");
        return;
    }
    timeText->setString(common::TimeTool::GetTimeFormatDayII(seconds));
}

// Handlers are unbound first, so no event reaches the page while its parts are taken down; the
// base class goes last.
void ActionGoldRotateView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    // The dial is also kept alive by its root node, so dropping the pointer would not remove it;
    // its own DeleteMe takes the node away.
    if (turn_table) turn_table->DeleteMe();
    turn_table.reset();
    // A card its root keeps alive goes only with its root.
    for (const auto& c : cards)
        if (engine::isLive(c->root)) c->root->removeFromParent();
    cards.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
