/*
 * Shows a board of eight golden eggs with its luck bar, prize strip, costs and record list, and
 * the window around it. A tap becomes a priced quote, then a question, then a second check, an
 * effect and at last one request; the answer comes back over the global event bus and redraws the
 * board. The flags playing, isFlash and flashSign mark what is still awaited, and time-outs on
 * timerNode_ release them when no answer comes. The window makes the page when its frame is
 * loaded, asks it before closing and deletes it afterwards.
 */
#include "game/action/breakeggs/action_break_eggs_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/turntable_tables.h"
#include "config/world_table_support.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_wheel_events.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

// Four columns 105 apart serve both rows: places 0 to 3 stand on the upper one, 4 to 7 on the
// lower one.
constexpr double kEggX[4] = {358, 463, 568, 673};
constexpr double kUpperY = 310, kLowerY = 150;
// These tags share timerNode_, so they must differ: stopping one kind of wait by its tag must
// leave the others running.
constexpr int kTimeoutTag = 0x7033;
constexpr int kRefreshTimeoutTag = 0x7034;
constexpr int kLinesTag = 0x7035;
constexpr int kAllCostTag = 0x7036;
// The prize row: a strip of 465 above the eggs, its cells 79 apart.
constexpr double kStripW = 465, kStripH = 90, kStripX = 283, kStripY = 430, kPrizeGap = 79;
constexpr double kArrowGap = 22;
// The luck bar on the left: its image shows 38 units empty, 218 full.
constexpr double kBarX = 120, kBarY = 230, kBarW = 40, kFuqiBase = 38, kFuqiMax = 218;
// The way the fill can rise, 218 - 38 = 180. It has to follow kFuqiBase and kFuqiMax when the
// bar's image changes.
constexpr double kFuqiRange = 180;
// The own rows and the record list on the right.
constexpr double kOwnX = 820, kGoldY = 505, kHammerY = 465;
constexpr double kListX = 800, kListY = 150, kListW = 231, kListH = 162;
constexpr int kEffectZ = 100;
// The hammer, and the break of a common and of a best egg; the egg cracks 0.1 s into it.
constexpr const char* kHammerFx = "E67268";
constexpr const char* kCommonFx = "E67267";
constexpr const char* kBestFx = "E67269";
constexpr double kCrackDelay = 0.1;

// The item id of the hammer comes from the table at each call. Counting, icons, tips and payments
// all go through here, so they agree on the item.
int64_t hammer() {
    return config::worldTable("GoldenEggConstant")["item_bid"].toInt(0);
}

// The luck shown at the most (80 when the table lacks it).
int64_t luckyMax() {
    return config::worldTable("GoldenEggConstant")["lucky_max"].toInt(80);
}

// "%s/%s": the luck, capped at the most, and the most.
std::string luckText(int64_t luck) {
    // Luck may run past the most, so it is capped for show: 95 with a most of 80 reads "80/80".
    const int64_t most = luckyMax();
    return std::to_string(std::min(luck, most)) + "/" + std::to_string(most);
}

std::string ruleText(const char* name) {
    return config::worldTable("GoldenEggConstant")[name].toText("");
}

// The home position of a place, the same as the constructor uses. Place 5 gives column 5 % 4 = 1
// and the lower row, so 463, 150. Code that moves an egg back relies on it.
engine::Vec2 placeOf(size_t place) {
    return {kEggX[place % 4], place < 4 ? kUpperY : kLowerY};
}

// Runs fn `seconds` later on the node under a tag, so a newer call can stop it.
void runTagged(const engine::NodePtr& node, int tag, double seconds, std::function<void()> fn) {
    // The tag sits on the whole sequence, so stopping it drops the delay and the call together.
    // Nothing older is stopped here: a caller replacing a wait stops the tag first, while
    // showMsges runs several waits under one tag.
    auto a = engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(fn))});
    a->setTag(tag);
    node->runAction(a);
}

// A transparent touch area, so a row or a bar answers touches whatever its images measure.
engine::LayoutPtr touchArea(const engine::NodePtr& parent, const std::string& name, double x,
                            double y, engine::Size size) {
    auto area = common::createLayout(parent, x, y, size, 0.5, 0.5, true);
    area->setName(name);
    return area;
}

std::string goldIcon() {
    return common::PathTool::getItemRes("1");
}

// What an egg's question buys: the hammer, gold, or a refresh free or paid.
enum Goods : int64_t { kByHammer = 1, kByGold, kBreakAll, kFreeRefresh, kPaidRefresh };

// The buttons a question gives: the breaks' questions give "确定" only.
enum class Buttons { confirmOnly, withCancel };

// Asks with the day box under `key`; `go` runs at once when it was ticked today at a payment
// covering `paying` (what the text shows paid). The tap pays what the question showed: `now` is
// asked again at the tap, and a change asks `again`.
void ask(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
         const common::DayPayment& paying, PaidRequests::Current now, std::function<void()> go,
         std::function<void()> again, Buttons buttons) {
    // A silenced question runs go within the tap that made the quote, so there is no time for the
    // price to change and neither now nor again is used.
    if (PaidRequests::silencedToday(key, paying)) {
        go();
        return;
    }
    common::CommonAlert::showLeftCheckApply(
        text, buttons == Buttons::withCancel ? std::optional<std::string>("取消") : std::nullopt,
        {}, "确定",
        PaidRequests::onTap(
            shown, std::move(now), [go = std::move(go)](const PaidRequests::Quote&) { go(); },
            std::move(again)),
        common::CommonAlert::type::rich, {}, key, paying);
}

// The gold a question shows; a hammer's question spends one hammer and no gold.
common::DayPayment goldPaid(int64_t price) {
    return PaidRequests::payment(1, price);
}
common::DayPayment hammerPaid() {
    return common::DayPayment::ofItem(hammer(), 1);
}

// A question that buys nothing: the day box still skips it.
void ask(const std::string& text, const std::string& key, std::function<void()> go) {
    // No quote is involved here, so there is nothing to compare at the tap, and the confirm button
    // runs go directly.
    if (common::CommonAlert::unpaidTickIsToday(key)) {
        go();
        return;
    }
    common::CommonAlert::showUnpaidCheckApply(
        text, "取消", {}, "确定", [go = std::move(go)](common::CommonAlert&) { go(); },
        common::CommonAlert::type::rich, {}, key);
}

}  // namespace

// Builds the nodes with placeholder texts and hidden reward cells. No handler is attached yet: the
// weak bindings need a shared pointer that already owns the page, which exists only after
// construction, so New calls bindHandlers as a second step.
ActionBreakEggsView::ActionBreakEggsView(ActionCtrl* c, const engine::NodePtr& parent) : ctrl(c) {
    root = common::createLayout(parent, 19, 19, engine::Size{kWidth, kHeight});
    root->setName("eggs_view");
    // An empty node that carries the page's waits. Being apart from the visible nodes, it lets
    // DeleteMe stop them together and lets a single kind be stopped by tag.
    timerNode_ = common::createLayout(root, 0, 0, engine::Size{0, 0});
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    // The background and its mirror image, side by side.
    const std::string bg = common::PathTool::getActionRes("action_breakeggs_bg");
    // Both halves are anchored by their lower right corner at the page's middle. This one reaches
    // to the left; the other, flipped about the same point by a scale of -1, reaches to the right.
    common::createImage(root, bg, kWidth / 2, 0, {1, 0})->setName("bg_left");
    const auto mirror = common::createImage(root, bg, kWidth / 2, 0, {1, 0});
    mirror->setScaleX(-1);
    mirror->setName("bg_right");
    for (size_t i = 0; i < 8; ++i) {
        const double x = kEggX[i % 4], y = i < 4 ? kUpperY : kLowerY;
        Egg egg;
        // The anchor is the middle of the egg's foot, so pictures of different heights stand on
        // the same spot when one replaces another.
        egg.image = common::createImage(
            root, common::PathTool::getActionRes("action_breakeggs_egg1"), x, y, {0.5, 0});
        egg.image->setName("egg" + std::to_string(i + 1));
        egg.image->setTouchEnabled(true);
        egg.cell = common::AwardItem::New(root);
        // The reward cell lies over its egg and stays hidden until updateEggsList finds the egg
        // broken with a reward that can be shown.
        egg.cell->setPosition(x - 31, y + 55);
        egg.cell->setScale(0.85);
        egg.cell->setVisible(false);
        egg.cell->addDefaultTip(true);
        // The index in this vector is the egg's place from here on: touches, quotes and the
        // server's egg list all address an egg by it.
        eggs.push_back(std::move(egg));
    }
    luckLabel =
        common::createLabel(18, color(302), {}, kBarX, kBarY - 50, "0/16", root, 2, {0.5, 0.5});
    luckLabel->setName("luck");
    goldLabel = common::createLabel(20, color(309), {}, kOwnX + 85, kGoldY, "0", root, 2, {0, 0.5});
    goldLabel->setName("gold");
    hammerLabel =
        common::createLabel(20, color(309), {}, kOwnX + 85, kHammerY, "0", root, 2, {0, 0.5});
    hammerLabel->setName("hammers");
    timeLabel = common::createRichLabel(20, 302, {0, 0.5}, {40, kHeight - 30}, 0, 0, 400);
    timeLabel->setName("time_label");
    root->addChild(timeLabel);
    refreshBtn = common::createButton(root, "刷 新", 420, 50, engine::Size{145, 56},
                                      common::PathTool::getBtnRes("btn2"), 24);
    refreshBtn->getRoot()->setName("refresh_btn");
    allBtn = common::createButton(root, "全部砸开", 620, 50, engine::Size{145, 56},
                                  common::PathTool::getBtnRes("btn1"), 24);
    allBtn->getRoot()->setName("all_btn");
    refreshCost = common::createRichLabel(18, 302, {0.5, 0.5}, {420, 15}, 0, 0, 260);
    refreshCost->setName("refresh_cost");
    root->addChild(refreshCost);
    allCost = common::createRichLabel(18, 302, {0.5, 0.5}, {620, 15}, 0, 0, 260);
    allCost->setName("all_cost");
    root->addChild(allCost);
    common::createLabel(20, color(302), {}, kListX + kListW / 2, kListY + kListH + 20, "全服记录",
                        root, 2, {0.5, 0.5})
        ->setName("records_title");
    recordList = common::createScrollView(kListW, kListH, kListX, kListY, root);
    recordList->setName("records");
    // A fixed set of kLines lines is made once and refilled for each answer. Records beyond that
    // number are never shown, which is why the lists kept in shownRecords are cut to the same
    // size.
    for (size_t i = 0; i < kLines; ++i) {
        auto line = common::createRichLabel(18, 302, {0, 1}, {0, 0}, 0, 0, 230);
        line->setName("record_line");
        recordList->getInnerContainer()->addChild(line);
        lines.push_back(line);
    }
    emptyLabel = common::createLabel(18, color(308), {}, kListX + kListW / 2, kListY + kListH / 2,
                                     "暂无记录", root, 2, {0.5, 0.5});
    emptyLabel->setName("empty");
    buildLooks();
}

// The second half of the construction, called at the end of the constructor. It has to be done
// before bindHandlers, which attaches to the arrows, the gold button, the touch areas and the rule
// button made here.
void ActionBreakEggsView::buildLooks() {
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    // The prize row.
    common::createImage(root, common::PathTool::getActionRes("txt_cn_showReward"),
                        kStripX + kStripW / 2, kStripY + kStripH + 15)
        ->setName("prize_title");
    prizeStrip = common::createLayout(root, kStripX, kStripY, engine::Size{kStripW, kStripH});
    prizeStrip->setName("prize_row");
    // The arrows at the strip's ends page through more prizes than it holds.
    for (const bool next : {false, true}) {
        // One arrow image serves both ends, mirrored for the next page. Both start hidden, and
        // showPrizePage shows an arrow when there is a page on its side.
        auto arrow = common::createButton(
            root, "", next ? kStripX + kStripW + kArrowGap : kStripX - kArrowGap,
            kStripY + kStripH / 2, engine::Size{40, 40},
            common::PathTool::getCommonRes("btn_jiantou1"));
        arrow->getRoot()->setName(next ? "prize_next" : "prize_prev");
        if (next) arrow->getRoot()->setScaleX(-1);
        arrow->setVisible(false);
        (next ? prizeRight : prizeLeft) = std::move(arrow);
    }
    // The own rows: gold with its "+", hammers with their tips.
    for (const double y : {kGoldY, kHammerY})
        common::createLabel(20, color(302), {}, kOwnX, y, "拥有", root, 2, {0, 0.5});
    common::createImage(root, goldIcon(), kOwnX + 65, kGoldY)->setScale(0.4);
    common::createImage(root, common::PathTool::getItemRes(std::to_string(hammer())), kOwnX + 65,
                        kHammerY)
        ->setScale(0.4);
    addGoldBtn = common::createButton(root, "", kOwnX + 190, kGoldY, engine::Size{40, 40},
                                      common::PathTool::getBtnRes("btn5"));
    addGoldBtn->getRoot()->setName("add_gold_btn");
    hammerRow = touchArea(root, "hammer_row", kOwnX + 90, kHammerY, engine::Size{180, 36});
    // The luck bar: its fill is clipped to the luck's height.
    fuqiBar = common::createImage(root, common::PathTool::getActionRes("fuqi_bg"), kBarX, kBarY,
                                  {0.5, 0});
    fuqiBar->setName("fuqi_bg");
    // The stencil's height decides how much of the fill is seen. It starts at kFuqiBase, the empty
    // state, and showProgress changes nothing but this size; the fill image itself never moves.
    fuqiStencil = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, kBarW, kFuqiBase);
    auto clip = engine::ClippingNode::create(fuqiStencil);
    clip->setName("fuqi_clip");
    clip->setContentSize({kBarW, kFuqiMax});
    clip->setPosition(kBarX - kBarW / 2, kBarY);
    root->addChild(clip);
    // The clip starts at 120 - 20 = 100 and the fill stands at 20 inside it, so the fill's middle
    // falls on 120, right over the bar's background.
    common::createImage(clip, common::PathTool::getActionRes("fuqi_fill"), kBarW / 2, 0, {0.5, 0})
        ->setName("fuqi_fill");
    common::createImage(root, common::PathTool::getActionRes("txt_cn_lucky"), kBarX, kBarY - 25);
    const auto best =
        common::createImage(root, common::PathTool::getActionRes("action_breakeggs_egg2"), kBarX,
                            kBarY + kFuqiMax + 5, {0.5, 0});
    best->setScale(0.6);
    // The area is anchored by its centre, hence half the bar's height is added to the foot: 230 +
    // 109 = 339. It is 20 wider than the bar, which makes the narrow bar easier to hit.
    luckArea = touchArea(root, "luck_bar", kBarX, kBarY + kFuqiMax / 2,
                         engine::Size{kBarW + 20, kFuqiMax});
    // The price of one egg, and the rules.
    priceLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {515, 105}, 0, 0, 300);
    priceLabel->setName("price_line");
    // The price of one egg is written once, when the page is built; the answers refresh the other
    // costs but not this line.
    priceLabel->setString(common::StringFormat("每次砸蛋消耗<img src={0} scale=0.4 /><div>{1}",
                                               {Value(goldIcon()), Value(config::eggGoldOnce())}));
    root->addChild(priceLabel);
    ruleBtn = common::createButton(root, "", kWidth - 30, kHeight - 25, engine::Size{40, 40},
                                   common::PathTool::getCommonRes("tanhao2"));
    ruleBtn->getRoot()->setName("rule_btn");
}

std::shared_ptr<ActionBreakEggsView> ActionBreakEggsView::New(ActionCtrl* ctrl,
                                                              const engine::NodePtr& parent) {
    // Both steps belong together: a page made without bindHandlers would show its nodes but react
    // to no tap and no answer.
    auto page = std::make_shared<ActionBreakEggsView>(ctrl, parent);
    page->bindHandlers();
    return page;
}

void ActionBreakEggsView::bindHandlers() {
    // The page number is unsigned, so the test keeps page 0 from wrapping round to a huge number.
    // The right arrow needs no such test, as showPrizePage caps the page at the last one.
    draws::onTap(prizeLeft, common::bindAlive(this, [this] {
                     if (prizePage > 0) showPrizePage(prizePage - 1);
                 }));
    draws::onTap(prizeRight, common::bindAlive(this, [this] { showPrizePage(prizePage + 1); }));
    // Each handler keeps the place, not the egg, and touchEgg looks the egg up at the tap. A tap
    // that finds the eggs gone or broken thus ends there.
    for (size_t i = 0; i < eggs.size(); ++i) {
        const auto& image = eggs[i].image;
        common::handleTouchEnded(
            image, common::bindAlive(this, [this, i](engine::Widget*) { touchEgg(i); }));
    }
    draws::onTap(refreshBtn, common::bindAlive(this, &ActionBreakEggsView::refresh));
    draws::onTap(allBtn, common::bindAlive(this, &ActionBreakEggsView::breakAll));
    // "+": this window steps aside onto the back stack, and recharge opens.
    draws::onTap(addGoldBtn, [] {
        auto& events = services::GlobalEvent::getInstance();
        events.Fire(common::CommonBackground::CloseOtherPanel);
        events.Fire(common::kChongzhiOpenView);
    });
    common::handleTouchEnded(
        std::static_pointer_cast<engine::Widget>(hammerRow), [](engine::Widget* row) {
            common::TipsHelp::showGoodsTips(hammer(), row->getTouchEndPosition());
        });
    const auto rules = [](const char* name) {
        return [name](engine::Widget* at) {
            common::CommonTipsManager::getInstance().showCommonTipsII(
                ruleText(name), at->getTouchEndPosition(), 20, 5, 600);
        };
    };
    common::handleTouchEnded(std::static_pointer_cast<engine::Widget>(luckArea),
                             rules("lucky_rule"));
    // Bound directly rather than through draws::onTap, whose handlers take no argument: the rule
    // text opens at the point of the touch, and that is read from the button.
    ruleBtn->addTouchEventListener(
        [show = rules("holiday_rule")](engine::Button* b, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED && b) show(b);
        });
    auto& bus = services::GlobalEvent::getInstance();
    // The handles are kept because DeleteMe has to unbind each of them; a handler left on the bus
    // would outlive the page's nodes.
    handles_ = {
        bus.Bind(
            ActionConstants::GET_BREAKEGGS_DATA,
            common::bindAlive(this, [this](const auto& a) { updata(a.empty() ? Value() : a[0]); })),
        bus.Bind(ActionConstants::GET_BREAKEGGS_BREAK,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       // This must come before the test of oldEggsNum below, since
                                       // updateBreak recounts the eggs from the answer. Tested
                                       // earlier, the count would still be the one before the
                                       // break.
                                       updateBreak(a.empty() ? Value() : a[0], ownBreak(a));
                                       // The answer to a break of the player's that left no egg.
                                       if (oldEggsNum == 0)
                                           common::delayRun(timerNode_, kAutoRefresh,
                                                            common::bindAlive(this, [this] {
                                                                ctrl->sender16687();
                                                                armRefreshTimeout();
                                                            }));
                                   })),
        bus.Bind(ActionConstants::GET_BREAKEGGS_FLASH,
                 common::bindAlive(this,
                                   [this](const auto&) {
                                       // The answer ends the wait for a refresh, so its time-out
                                       // must not fire later and clear the flags of a newer one.
                                       // flashSign is not cleared here: updateEggsList still needs
                                       // it to hide the eggs, and drops it once a list has been
                                       // laid out.
                                       timerNode_->stopAllActionsByTag(kRefreshTimeoutTag);
                                       goldLabel->setString(std::to_string(draws::roleGold()));
                                       hammerLabel->setString(
                                           std::to_string(draws::bagCount(hammer())));
                                       reSetPosition();
                                       isFlash = false;
                                   })),
        // A refused break or refresh: nothing more is coming, so the waits end now.
        bus.Bind(ActionConstants::BREAKEGGS_BREAK_REFUSED,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       // A refusal of some other request must not free a board
                                       // that is still waiting for its own break, so the ticket is
                                       // compared first.
                                       if (!ownBreak(a)) return;
                                       timerNode_->stopAllActionsByTag(kTimeoutTag);
                                       playing = false;
                                       isFlash = false;
                                       // Also once its time-out freed the board: the egg the
                                       // effect cracked is still whole.
                                       showUnbrokenWhole();
                                   })),
        bus.Bind(ActionConstants::BREAKEGGS_FLASH_REFUSED,
                 common::bindAlive(this,
                                   [this](const auto&) {
                                       // The eggs need no repair here, because a refresh hides
                                       // them when the new list arrives and not when the request
                                       // is sent.
                                       timerNode_->stopAllActionsByTag(kRefreshTimeoutTag);
                                       isFlash = false;
                                       flashSign = false;
                                   })),
    };
}

// The window normally calls DeleteMe earlier; the second call then finds root empty and returns at
// once.
ActionBreakEggsView::~ActionBreakEggsView() {
    DeleteMe();
}

// The price depends on oldEggsNum, so the text is right only after updateEggsList has counted the
// unbroken eggs.
void ActionBreakEggsView::refreshAllCost() {
    allCost->setString(
        common::StringFormat("消耗<img src={0} scale=0.4 /><div>{1}",
                             {Value(goldIcon()), Value(config::eggBreakAllCost(oldEggsNum))}));
}

// Turns the luck into the height of the stencil. With a most of 80 and a luck of 40 the share is
// 0.5, moveDis is 90 and the fill shows 38 + 90 = 128 units. A most of 0 or less gives an empty
// bar instead of a division by zero, and luck beyond the most stops at 218.
void ActionBreakEggsView::showProgress() {
    const int64_t most = luckyMax();
    const double share =
        most > 0 ? std::clamp(static_cast<double>(lucky) / static_cast<double>(most), 0.0, 1.0)
                 : 0.0;
    moveDis = kFuqiRange * share;
    fuqiStencil->setContentSize({kBarW, std::min(kFuqiBase + moveDis, kFuqiMax)});
}

// Prizes that cannot be shown are dropped before paging, so they leave no gaps and do not add
// pages. A new list starts again at the first page.
void ActionBreakEggsView::updateShowRewards(const Value& list) {
    prizes = Value::table();
    for (const Value& prize : list.elements())
        if (common::AwardItem::canShow(prize["bid"].toInt(0), "golden eggs prizes"))
            prizes.append(prize);
    showPrizePage(0);
}

// Rebuilds the strip for one page. The old cells are deleted through their own DeleteMe before the
// list is cleared, as dropping the pointers alone would not run it.
void ActionBreakEggsView::showPrizePage(size_t page) {
    for (const auto& cell : showRewardList)
        cell->DeleteMe();
    showRewardList.clear();
    const auto all = prizes.elements();
    // The division rounds up: kPrizes prizes make one page, one more makes two. An empty list
    // still counts as one page, so pages - 1 below cannot wrap.
    const size_t pages = all.empty() ? 1 : (all.size() + kPrizes - 1) / kPrizes;
    prizePage = std::min(page, pages - 1);
    // More prizes than the strip holds page through it: only the page shown is made.
    const size_t from = prizePage * kPrizes;
    // The inner minimum keeps the unsigned subtraction from going below zero; the outer one limits
    // a full page to kPrizes cells.
    const size_t n = std::min(all.size() - std::min(all.size(), from), kPrizes);
    // Centred in the strip: the middle cell (or gap) over the strip's middle.
    const double first = kStripW / 2 - static_cast<double>(n > 0 ? n - 1 : 0) * kPrizeGap / 2;
    for (size_t k = 0; k < n; ++k) {
        const Value& prize = all[from + k];
        auto cell = common::AwardItem::New(prizeStrip);
        cell->setAnchorPoint(0.5, 0.5);
        // Three prizes stand at 153.5, 232.5 and 311.5, so the second one is on the strip's
        // middle; a single prize stands at 232.5.
        cell->setPosition(first + static_cast<double>(k) * kPrizeGap, kStripH / 2);
        cell->setData(prize["bid"].toInt(0), prize["cnt"].toInt(0));
        cell->getRoot()->setName("prize");
        showRewardList.push_back(std::move(cell));
    }
    if (prizeLeft) prizeLeft->setVisible(prizePage > 0);
    if (prizeRight) prizeRight->setVisible(prizePage + 1 < pages);
}

// Rewrites the refresh cost and the player's own gold and hammers. While free refreshes are left
// their count replaces the price, matching refreshQuote. The cost of breaking all is optional
// because updata lets that text follow after a delay.
void ActionBreakEggsView::refreshCosts(bool withAll) {
    const int64_t freeMax = config::eggFreeRefreshes();
    if (freeTime > 0)
        refreshCost->setString(common::StringFormat(
            "免费次数: <div fontcolor=#00ff00>{0}/{1}</div>", {Value(freeTime), Value(freeMax)}));
    else
        refreshCost->setString(
            common::StringFormat("消耗<img src={0} scale=0.4 /><div>{1}",
                                 {Value(goldIcon()), Value(config::eggRefreshGold())}));
    if (withAll) refreshAllCost();
    goldLabel->setString(std::to_string(draws::roleGold()));
    hammerLabel->setString(std::to_string(draws::bagCount(hammer())));
}

// Takes the full state of the event and replaces what the page holds, with 0 for a number that is
// missing. An answer that is no table, or one that comes after DeleteMe, changes nothing.
void ActionBreakEggsView::updata(const Value& answer) {
    if (!answer.isTable() || !root) return;
    lucky = answer["lucky"].toInt(0);
    luckLabel->setString(luckText(lucky));
    // The countdown's callback holds the label weakly, so a running countdown does not by itself
    // keep the label alive.
    std::weak_ptr<common::RichLabel> weak = timeLabel;
    updateShowRewards(answer["show_rewards"]);
    draws::runCountdown(timeLabel, answer["remain_sec"].toInt(0), false, [weak](int64_t left) {
        if (const auto l = weak.lock())
            l->setString(left > 0 ? "<div>活动剩余时间:<div fontcolor=#00ff00>" +
                                        common::TimeTool::GetTimeFormatDay(left) + "</div></div>"
                                  : "活动时间已结束");
    });
    updateEggsList(answer["egg_list"]);
    freeTime = answer["free_time"].toInt(0);
    shownRecords = Value::table();
    for (const Value& r : answer["records"].elements()) {
        if (static_cast<size_t>(shownRecords.size()) >= kLines) break;
        shownRecords.append(r);
    }
    showMsges(shownRecords);
    refreshCosts(false);
    showProgress();
    // A second answer within the delay restarts the wait instead of adding another. The price is
    // worked out when the wait ends, from the egg count valid at that moment.
    timerNode_->stopAllActionsByTag(kAllCostTag);
    runTagged(timerNode_, kAllCostTag, kAllCostDelay,
              common::bindAlive(this, [this] { refreshAllCost(); }));
}

// Lays the server's list over the eggs by position and counts the unbroken ones afresh. oldEggsNum
// drives the price of breaking all, the automatic refresh and the test for the last egg, so code
// that uses it has to run after this.
void ActionBreakEggsView::updateEggsList(const Value& list) {
    oldEggsNum = 0;
    size_t i = 0;
    for (const Value& e : list.elements()) {
        // Entries beyond the eight places are ignored.
        if (i >= eggs.size()) break;
        Egg& egg = eggs[i++];
        // After a refresh the player asked for, the new eggs are laid out unseen; reSetPosition
        // then brings them up one by one.
        if (flashSign) egg.image->setVisible(false);
        egg.type = e["type"].toInt(0);
        // The entry's bid names the reward, and a reward above 0 is what marks an egg as broken;
        // there is no separate flag.
        egg.broken = e["bid"].toInt(0) > 0;
        const bool best = egg.type == 1;
        if (egg.broken) {
            // Type 1 is the best egg and takes its own pair of pictures. The image is changed
            // where it now stands, so the small shift made by the crack effect is kept.
            common::updateImage(egg.image,
                                common::PathTool::getActionRes(best ? "action_breakeggs_egg4"
                                                                    : "action_breakeggs_egg3"),
                                egg.image->getPosition().x, egg.image->getPosition().y, {0.5, 0});
            if (best) isColorEgg = false;
            // A reward naming no item or asset leaves the broken egg without a cell.
            const bool shown =
                common::AwardItem::canShow(e["bid"].toInt(0), "golden eggs' rewards");
            if (shown) egg.cell->setData(e["bid"].toInt(0), e["cnt"].toInt(0));
            egg.cell->setVisible(shown);
        } else {
            common::updateImage(egg.image,
                                common::PathTool::getActionRes(best ? "action_breakeggs_egg2"
                                                                    : "action_breakeggs_egg1"),
                                egg.image->getPosition().x, egg.image->getPosition().y, {0.5, 0});
            // An unbroken best egg makes refresh ask one more question before the board is
            // replaced.
            if (best) isColorEgg = true;
            egg.cell->setVisible(false);
            ++oldEggsNum;
        }
        egg.image->setTouchEnabled(!egg.broken);
    }
    // The flag is good for one list: left set, the next break's answer would hide the eggs again.
    flashSign = false;
}

// Takes the answer to a break. An answer that is not the player's own still redraws eggs, luck and
// records, but it leaves the wait alone, since the request this board sent is still open. An
// answer without a luck value keeps the former one.
void ActionBreakEggsView::updateBreak(const Value& answer, bool own) {
    if (!answer.isTable() || !root) return;
    lucky = answer["lucky"].toInt(lucky);
    luckLabel->setString(luckText(lucky));
    updateEggsList(answer["egg_list"]);
    if (own) {
        // The time-out goes together with the flag it guards; left running, it could free the
        // board in the middle of the next break. isFlash stays as it is: after the last egg the
        // window still waits for the refresh.
        timerNode_->stopAllActionsByTag(kTimeoutTag);
        playing = false;
    }
    // The new records go in front, one after the other; the list holds what it shows.
    Value merged = Value::table();
    // The answer's records are walked from the back, so its last one ends up on top: a then b,
    // added over a shown c, reads b, a, c. Both loops stop at kLines, and the oldest records fall
    // off the end.
    const auto added = answer["records"].elements();
    for (auto it = added.rbegin();
         it != added.rend() && static_cast<size_t>(merged.size()) < kLines; ++it)
        merged.append(*it);
    for (const Value& r : shownRecords.elements()) {
        if (static_cast<size_t>(merged.size()) >= kLines) break;
        merged.append(r);
    }
    shownRecords = merged;
    showMsges(shownRecords);
    // A price update still waiting from updata is dropped, because refreshCosts writes the price
    // at once with the new count.
    timerNode_->stopAllActionsByTag(kAllCostTag);
    refreshCosts();
    showProgress();
}

void ActionBreakEggsView::sentBreak(std::optional<PendingRequestsBase::Ticket> ticket) {
    if (ticket) {
        // Kept so that ownBreak can tell the answer to this request from others. A newer request
        // replaces it.
        breakTicket_ = ticket;
        return;
    }
    // Not sent (offline, or a paid break still waits): no answer comes, so the board is free.
    timerNode_->stopAllActionsByTag(kTimeoutTag);
    playing = false;
    isFlash = false;
    showUnbrokenWhole();
}

// Puts the unbroken eggs back to their whole picture. The crack effect has changed the picture and
// moved it by 2 and -1, so the place comes from placeOf and not from where the image now stands.
void ActionBreakEggsView::showUnbrokenWhole() {
    for (size_t i = 0; i < eggs.size(); ++i) {
        const Egg& egg = eggs[i];
        if (egg.broken || !egg.image) continue;
        const engine::Vec2 p = placeOf(i);
        common::updateImage(egg.image,
                            common::PathTool::getActionRes(egg.type == 1 ? "action_breakeggs_egg2"
                                                                         : "action_breakeggs_egg1"),
                            p.x, p.y, {0.5, 0});
        egg.image->setVisible(true);
    }
}

// The events carry the answer first and the ticket second. With no request sent yet, or with no
// ticket given, the answer does not count as the player's own.
bool ActionBreakEggsView::ownBreak(const std::vector<Value>& args) const {
    return breakTicket_ && args.size() > 1 &&
           args[1].toInt(0) == static_cast<int64_t>(*breakTicket_);
}

// A hammer is used before gold. Its price of 1 means one hammer, not one gold, and the goods code
// tells the two apart. The place is part of the goods, so the same price for another egg is still
// another quote.
PaidRequests::Quote ActionBreakEggsView::breakQuote(size_t place) const {
    if (draws::bagCount(hammer()) > 0) return {1, {kByHammer, static_cast<int64_t>(place)}};
    return {config::eggGoldOnce(), {kByGold, static_cast<int64_t>(place)}};
}

// The unbroken places are listed in the goods: with eggs 0, 2 and 5 left they are kBreakAll, 0, 2,
// 5. An egg broken while the question is open therefore changes the quote, and not just its price.
PaidRequests::Quote ActionBreakEggsView::allQuote() const {
    std::vector<int64_t> goods{kBreakAll};
    for (size_t i = 0; i < eggs.size(); ++i)
        if (!eggs[i].broken) goods.push_back(static_cast<int64_t>(i));
    return {config::eggBreakAllCost(oldEggsNum), goods};
}

// Free and paid refreshes have different goods codes, so using up the last free one while a
// question is open counts as a change and the player is asked again.
PaidRequests::Quote ActionBreakEggsView::refreshQuote() const {
    if (freeTime > 0) return {0, {kFreeRefresh}};
    return {config::eggRefreshGold(), {kPaidRefresh}};
}

// Wraps a quote function so that it can be run again at the confirming tap. The page is held
// weakly, so an open question does not keep it alive; a page that is gone or deleted gives no
// quote.
PaidRequests::Current ActionBreakEggsView::quoting(
    std::function<PaidRequests::Quote(const ActionBreakEggsView&)> quote) const {
    return [weak = common::weakSelf(this),
            quote = std::move(quote)]() -> std::optional<PaidRequests::Quote> {
        const auto page = weak.lock();
        if (!page || !page->root) return std::nullopt;
        return quote(*page);
    };
}

// First step of breaking one egg: takes the quote, words the question after it and hands the
// confirmed break to oneBreakCost. Nothing is marked as playing yet, so a question left unanswered
// holds nothing up.
void ActionBreakEggsView::touchEgg(size_t place) {
    if (place >= eggs.size() || eggs[place].broken) return;
    const PaidRequests::Quote shown = breakQuote(place);
    const bool byHammer = shown.goods.front() == kByHammer;
    if (!PaidRequests::canShow(shown, "a golden egg")) return;
    const std::string text =
        byHammer
            ? common::StringFormat(
                  "是否消耗  <img src='{1}' scale=0.5 /><div fontcolor={0}>*1</div> 砸蛋？",
                  {Value(common::tranformC3bTostr(301)),
                   Value(common::PathTool::getItemRes(std::to_string(hammer())))})
            : common::StringFormat(
                  "是否消耗 <div fontcolor={0}>{1}</div> <img src='{2}' scale=0.35 />砸蛋？",
                  {Value(common::tranformC3bTostr(301)), Value(shown.price), Value(goldIcon())});
    // A day box ticked on the hammer's question skips only that one: gold is asked for.
    ask(text, byHammer ? "breakegg" : "breakeggGold", shown,
        byHammer ? hammerPaid() : goldPaid(shown.price),
        quoting([place](const ActionBreakEggsView& v) {
            // An egg broken in the meantime gives an empty quote, which cannot match the one
            // shown. The question is then asked again through touchEgg, which returns at once for
            // a broken egg.
            if (v.eggs.size() <= place || v.eggs[place].broken) return PaidRequests::Quote{};
            return v.breakQuote(place);
        }),
        common::bindAlive(this, [this, place, byHammer] { oneBreakCost(place, byHammer); }),
        common::bindAlive(this, [this, place] { touchEgg(place); }), Buttons::confirmOnly);
}

// Frees the board when a break gets no answer within kTimeout. The time runs from the start of the
// effect, so it covers both the animation and the wait for the server. An older wait is stopped
// first, so that it cannot end a newer break early.
void ActionBreakEggsView::armTimeout() {
    timerNode_->stopAllActionsByTag(kTimeoutTag);
    auto t = engine::Sequence::create({engine::DelayTime::create(kTimeout),
                                       engine::CallFunc::create(common::bindAlive(this, [this] {
                                           playing = false;
                                           // A break that never got its answer leaves no refresh to
                                           // wait for.
                                           isFlash = false;
                                       }))});
    t->setTag(kTimeoutTag);
    timerNode_->runAction(t);
}

// The same guard for a refresh, under its own tag: a break's answer, which stops the break's
// time-out, leaves this one running. Both the refresh asked for and the automatic one use it.
void ActionBreakEggsView::armRefreshTimeout() {
    timerNode_->stopAllActionsByTag(kRefreshTimeoutTag);
    auto t = engine::Sequence::create({engine::DelayTime::create(kTimeout),
                                       engine::CallFunc::create(common::bindAlive(this, [this] {
                                           // A refresh that never got its answer holds the window
                                           // no longer.
                                           isFlash = false;
                                           flashSign = false;
                                       }))});
    t->setTag(kRefreshTimeoutTag);
    timerNode_->runAction(t);
}

// Runs after the player's consent, perhaps long after the tap on the egg, so the page, the egg and
// the playing flag are tested again here.
void ActionBreakEggsView::oneBreakCost(size_t place, bool byHammer) {
    if (!root || place >= eggs.size() || eggs[place].broken) return;
    if (playing) {
        common::message("正在砸蛋中~");
        return;
    }
    // The means the player agreed to is kept: if the hammers have run out the break ends here, and
    // gold is not taken in their place.
    if (byHammer ? draws::bagCount(hammer()) <= 0
                 : !common::isMoneyIn(1, Value(config::eggGoldOnce()), false, [] {
                       services::GlobalEvent::getInstance().Fire(
                           common::CommonBackground::CloseOtherPanel);
                   }))
        return;
    // Armed before the break starts, because without effect files the request goes out within
    // startBreak. If it cannot be sent, sentBreak stops this wait; armed afterwards, it would be
    // left running.
    armTimeout();
    startBreak(place, !byHammer);
}

void ActionBreakEggsView::startBreak(size_t place, bool paid) {
    // With the last egg the window stays busy beyond the break itself, because the answer sets off
    // an automatic refresh, and it is that refresh's answer which clears the flag.
    if (oldEggsNum <= 1) isFlash = true;
    playing = true;
    // Allows one request for the new break; breakDone sets it once that request has gone out.
    ref = false;
    // Places count from 0, while the request counts from 1: the first egg is sent as 1, the last
    // as 8.
    const int64_t index = static_cast<int64_t>(place) + 1;
    breakIndex = index;
    auto send = common::bindAlive(this, [this, index, paid] {
        // A break for gold and one by hammer go through different senders; sentBreak handles both
        // results, a ticket or none.
        sentBreak(paid ? ctrl->buy16686(index, 0) : ctrl->sender16686(index, 0));
    });
    // The egg cracks as the hammer comes down; without the hammer's files, at once.
    const engine::Vec2 at = eggs[place].image->getPosition();
    const auto hammerFx = common::playEffectOnce2(kHammerFx, at.x - 4, at.y + 20, root);
    // Without the animation its start listener would never fire, and the request would never be
    // sent. The egg's own effect is therefore started directly, after removing whatever was
    // created.
    if (!hammerFx || !hammerFx->findAnimation(kHammerFx)) {
        if (hammerFx) hammerFx->removeFromParent(true);
        playBreakEggsEffect(place, std::move(send));
        return;
    }
    hammerFx->setLocalZOrder(kEffectZ + 1);
    hammerFx->setStartListener(common::bindAlive(
        this, [this, place, send](int, const std::string&) { playBreakEggsEffect(place, send); }));
}

// Plays the break on one egg and calls breakDone when it ends. The same send is handed to each egg
// of a break of all, so this method must not call it itself: breakDone sees to it that it runs
// once.
void ActionBreakEggsView::playBreakEggsEffect(size_t place, std::function<void()> send) {
    if (place >= eggs.size()) return;
    const Egg& egg = eggs[place];
    const bool best = egg.type == 1;
    const char* name = best ? kBestFx : kCommonFx;
    const engine::Vec2 at = egg.image->getPosition();
    const auto fx = common::playEffectOnce2(name, at.x + 2, at.y + 64.5, root);
    if (!fx || !fx->findAnimation(name)) {
        // Without the effect's files the break completes at once, the egg as it was.
        if (fx) fx->removeFromParent(true);
        breakDone(place, send);
        return;
    }
    fx->setLocalZOrder(kEffectZ);
    fx->setStartListener(common::bindAlive(this, [this, place, best](int, const std::string&) {
        // The delay runs on timerNode_ and not on the effect, so it does not depend on the
        // effect's life, and DeleteMe can stop it.
        common::delayRun(timerNode_, kCrackDelay, common::bindAlive(this, [this, place, best] {
                             if (place >= eggs.size()) return;
                             const auto& image = eggs[place].image;
                             const engine::Vec2 p = image->getPosition();
                             // The egg stays out of sight under the effect from the crack until
                             // breakDone shows it, by then with its broken picture.
                             image->setVisible(false);
                             common::updateImage(
                                 image,
                                 common::PathTool::getActionRes(best ? "action_breakeggs_egg4"
                                                                     : "action_breakeggs_egg3"),
                                 p.x + 2, p.y - 1, {0.5, 0});
                         }));
    }));
    // The listener is stored in the effect itself. A strong pointer here would make the effect own
    // itself and never be freed.
    const std::weak_ptr<engine::SkeletonAnimation> weak = fx;
    fx->setCompleteListener(
        common::bindAlive(this, [this, place, send, weak](int, const std::string&, int) {
            if (const auto self = weak.lock()) self->removeFromParent(true);
            breakDone(place, send);
        }));
}

// The end of one egg's effect. When all eight are broken together the first to finish sends the
// request and sets ref, and the other seven just show their egg again.
void ActionBreakEggsView::breakDone(size_t place, const std::function<void()>& send) {
    // One request a break, however many eggs it plays; none once the time-out freed the board.
    if (!ref && playing) {
        ref = true;
        send();
    }
    if (place < eggs.size()) eggs[place].image->setVisible(true);
    breakIndex.reset();
}

// Brings the refreshed eggs back to their home places and lets them appear in turn. The first
// comes after 1/30 s, the eighth after 8/30, about 0.27 s.
void ActionBreakEggsView::reSetPosition() {
    for (size_t i = 0; i < eggs.size(); ++i) {
        const auto& image = eggs[i].image;
        const engine::Vec2 p = placeOf(i);
        image->setPosition(p.x, p.y);
        image->setVisible(false);
        const std::weak_ptr<engine::ImageView> weak = image;
        common::delayRun(timerNode_, static_cast<double>(i + 1) / 30.0, [weak] {
            if (const auto e = weak.lock()) e->setVisible(true);
        });
    }
}

// Asks for one price covering all the unbroken eggs. Nothing is asked while a break plays or when
// no egg is left, as the board then waits for its refresh.
void ActionBreakEggsView::breakAll() {
    if (playing) {
        common::message("正在砸蛋中~");
        return;
    }
    const PaidRequests::Quote shown = allQuote();
    if (oldEggsNum == 0) {
        common::message("金蛋未刷新,请稍后再砸~");
        return;
    }
    if (!PaidRequests::canShow(shown, "breaking every golden egg")) return;
    ask(common::StringFormat(
            "是否花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /> 砸开全部金蛋？",
            {Value(common::tranformC3bTostr(301)), Value(shown.price), Value(goldIcon())}),
        "breakAll", shown, goldPaid(shown.price),
        quoting([](const ActionBreakEggsView& v) { return v.allQuote(); }),
        common::bindAlive(this,
                          [this, price = shown.price] {
                              // The question may have stood open while a break began or the last
                              // egg went, so the same conditions are tested once more before
                              // paying.
                              if (!root || playing || oldEggsNum == 0) return;
                              if (!common::isMoneyIn(1, Value(price), false, [] {
                                      services::GlobalEvent::getInstance().Fire(
                                          common::CommonBackground::CloseOtherPanel);
                                  }))
                                  return;
                              // 0 stands for the whole board here, while a single break stores its
                              // index from 1 to 8.
                              breakIndex = 0;
                              playing = true;
                              // No egg will be left after this break, so the window counts as busy
                              // until the refresh that follows has been answered.
                              isFlash = true;
                              ref = false;
                              // No answer in time: the board is free again (the server said
                              // nothing).
                              armTimeout();
                              // One request covers the whole board. Its second argument is 1,
                              // where a single egg passes 0.
                              const auto send = common::bindAlive(
                                  this, [this] { sentBreak(ctrl->buy16686(1, 1)); });
                              // The places are gathered before the first effect is played, because
                              // an effect without its files ends at once and sends the request
                              // from inside the loop.
                              std::vector<size_t> unbroken;
                              for (size_t i = 0; i < eggs.size(); ++i)
                                  if (!eggs[i].broken) unbroken.push_back(i);
                              for (const size_t i : unbroken)
                                  playBreakEggsEffect(i, send);
                          }),
        common::bindAlive(this, &ActionBreakEggsView::breakAll), Buttons::confirmOnly);
}

// Leads through up to two questions: one if a best egg is still whole, then the one about the
// price. A running break or a refresh already sent ends it with a message.
void ActionBreakEggsView::refresh() {
    if (playing) {
        common::message("正在砸蛋中~");
        return;
    }
    if (flashSign) {
        common::message("刷新中~");
        return;
    }
    // The quote is taken inside, so after the first question the price is the one valid then and
    // not the one at the tap on the button.
    const auto priced = common::bindAlive(this, [this] {
        const PaidRequests::Quote shown = refreshQuote();
        const bool free = shown.goods.front() == kFreeRefresh;
        // A free refresh is priced at 0: its question shows, and its tick holds at 0 only.
        if (!PaidRequests::canShow(shown, "a golden eggs refresh",
                                   free ? PaidRequests::Zero::shown : PaidRequests::Zero::refused))
            return;
        const std::string text =
            free ? common::StringFormat("是否消耗<div fontcolor={0}>一次</div>免费次数刷新金蛋？",
                                        {Value(common::tranformC3bTostr(310))})
                 : common::StringFormat(
                       "是否花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /> "
                       "刷新金蛋？",
                       {Value(common::tranformC3bTostr(301)), Value(shown.price),
                        Value(goldIcon())});
        // The free refresh is the same request: the free question, too, must still be free.
        ask(text, "flashegg", shown, goldPaid(shown.price),
            quoting([](const ActionBreakEggsView& v) { return v.refreshQuote(); }),
            common::bindAlive(this,
                              [this, free, price = shown.price] {
                                  // Another refresh may have been sent while the question was
                                  // open; flashSign keeps a second one from following it.
                                  if (!root || flashSign) return;
                                  if (!free && !common::isMoneyIn(1, Value(price), false, [] {
                                          services::GlobalEvent::getInstance().Fire(
                                              common::CommonBackground::CloseOtherPanel);
                                      }))
                                      return;
                                  // The free request has no result to test and counts as sent,
                                  // while the paid one may be turned down. In that case the flag
                                  // and the time-out below are left alone, as no answer would come
                                  // to end them.
                                  const bool sent =
                                      free ? (ctrl->sender16687(), true) : ctrl->buy16687();
                                  if (!sent) return;
                                  // Blocks a second refresh and tells updateEggsList to hide the
                                  // eggs when the new list arrives.
                                  flashSign = true;
                                  armRefreshTimeout();
                              }),
            common::bindAlive(this, &ActionBreakEggsView::refresh), Buttons::withCancel);
    });
    if (isColorEgg) {
        ask("当前还有极品蛋未砸开哦，您是否要刷新？", "sureFlash",
            common::bindAlive(this, [this, priced] {
                // Cleared before going on, so that a changed price, which calls refresh again,
                // does not repeat the question about the best egg. The next egg list sets it again
                // if such an egg is there.
                isColorEgg = false;
                priced();
            }));
        return;
    }
    priced();
}

// Shows the records from the first line down. They are stored before the waits start, since each
// wait reads shownRecords when it runs and not when it was set up.
void ActionBreakEggsView::showMsges(const Value& records) {
    if (!root) return;
    shownRecords = records.isTable() ? records : Value::table();
    const size_t n = std::min(static_cast<size_t>(shownRecords.size()), lines.size());
    emptyLabel->setVisible(n == 0);
    // Lines fill 0.1 s apart, the first at once; those past the records empty now.
    timerNode_->stopAllActionsByTag(kLinesTag);
    for (size_t i = n; i < lines.size(); ++i)
        lines[i]->setString("");
    if (n == 0) {
        stackLines();
        return;
    }
    fillLine(0);
    for (size_t i = 1; i < n; ++i)
        runTagged(timerNode_, kLinesTag, kLineStep * static_cast<double>(i),
                  common::bindAlive(this, [this, i] { fillLine(i); }));
}

// May run some time after showMsges, so the line and the record are looked up again; if the list
// has become shorter the call does nothing.
void ActionBreakEggsView::fillLine(size_t i) {
    if (i >= lines.size() || static_cast<int64_t>(i) >= shownRecords.size()) return;
    const Value& r = shownRecords[static_cast<int64_t>(i) + 1];
    const int64_t bid = r["bid"].toInt(0);
    // The player's name is escaped, so that characters with a meaning in rich text show as plain
    // text and do not break up the line.
    lines[i]->setString(
        "<div>恭喜<div fontcolor=#00ff00>" + common::escapeRichText(r["name"].toText("")) +
        "</div>获得<div fontcolor=" + draws::prizeColor(bid) + ">" + draws::prizeName(bid) + " X" +
        std::to_string(r["cnt"].toInt(0)) + "</div> </div>");
    // A new text may change the line's height, so the lines are laid out afresh after each fill.
    stackLines();
}

void ActionBreakEggsView::stackLines() {
    // From the top, 1 apart; the content grows to hold them.
    double total = 0;
    for (const auto& line : lines)
        if (!line->getString().empty()) total += line->getSize().height + 1;
    // Never lower than the visible list, so a few lines still start at its top. Two lines of 20
    // and 40 need 62, the height stays 162, and their tops lie at 162 and 141.
    const double height = std::max(kListH, total);
    recordList->setInnerContainerSize({kListW, height});
    double y = height;
    for (const auto& line : lines) {
        const bool shown = !line->getString().empty();
        // Empty lines are hidden and take no room, so the next filled one moves up.
        line->setVisible(shown);
        line->setPosition({0, y});
        if (shown) y -= line->getSize().height + 1;
    }
}

// Takes the page down and may be called twice. The bus is unbound first, so no answer reaches a
// half-deleted page; then come the cells, the waits and the nodes.
void ActionBreakEggsView::DeleteMe() {
    if (!root) return;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    for (const Egg& e : eggs)
        e.cell->DeleteMe();
    // Callbacks that test a place against the number of eggs find it out of range from now on and
    // end there.
    eggs.clear();
    timerNode_->stopAllActions();
    root->stopAllActions();
    root->removeFromParent();
    // An empty root is the sign of a deleted page: the answers, the confirmed questions and this
    // method test it before doing anything.
    root.reset();
    playing = false;
    isFlash = false;
    flashSign = false;
}

// ---- the window

namespace {
// kPageAt has to match the 19, 19 at which the page places its root; otherwise the inner
// background would no longer lie behind it.
constexpr double kFrameW = 1086, kFrameH = 660, kInnerW = 1053, kInnerH = 576, kFrameRaise = 10,
                 kPageAt = 19;
}  // namespace

// Sets only the looks that the base window reads. The page is made in loadCallBack, as it needs
// the frame for its parent.
ActionBreakEggsPanel::ActionBreakEggsPanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{kFrameW, kFrameH};
    title_assets = common::PathTool::getActionRes("action_breakeggs_title");
    panel_tag = "breakeggs";
    is_full_screen = true;
}

ActionBreakEggsPanel::~ActionBreakEggsPanel() = default;

void ActionBreakEggsPanel::loadCallBack() {
    // The frame sits 10 above the screen's middle; the page lies on its inner background.
    const auto& frame = getRootPanel();
    frame->setPositionY(frame->getPositionY() + kFrameRaise);
    // Placed by its centre, so half the page's size is added to the page's corner; the background
    // is thereby centred on the page whatever size it is given.
    auto inner = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"),
                                            kPageAt + ActionBreakEggsView::kWidth / 2,
                                            kPageAt + ActionBreakEggsView::kHeight / 2);
    inner->setContentSize(engine::Size{kInnerW, kInnerH});
    inner->setName("inner_bg");
    frame->addChild(inner);
    view = ActionBreakEggsView::New(ctrl, frame);
}

// While a break or refresh is awaited the window refuses to close and says so. The time-outs clear
// the flags behind this, so a lost answer cannot hold it shut for good.
void ActionBreakEggsPanel::close() {
    if (view && view->busy()) {
        common::message("砸蛋中~");
        return;
    }
    common::CommonBackground::close();
}

// DeleteMe is called explicitly because a callback may hold the page for a moment longer; its
// nodes and bus handlers should go now and not with the last pointer.
void ActionBreakEggsPanel::closeCallBack() {
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
