#include "game/action/breakeggs/action_break_eggs_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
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
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/turntable_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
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

constexpr double kEggX[4] = {358, 463, 568, 673};
constexpr double kUpperY = 310, kLowerY = 150;
constexpr int kTimeoutTag = 0x7033;
constexpr int kRefreshTimeoutTag = 0x7034;

int64_t hammer() {
    return config::worldTable("GoldenEggConstant")["item_bid"].toInt(0);
}

std::string goldIcon() {
    return common::PathTool::getItemRes("1");
}

// What an egg's question buys: the hammer, gold, or a refresh free or paid.
enum Goods : int64_t { kByHammer = 1, kByGold, kBreakAll, kFreeRefresh, kPaidRefresh };

// Asks with the day box under `key`; `go` runs at once when it was ticked today. The tap pays
// what the question showed: `now` is asked again at the tap, and a change asks `again`.
void ask(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
         PaidRequests::Current now, std::function<void()> go, std::function<void()> again) {
    if (common::CommonAlert::countIsToday(key)) {
        go();
        return;
    }
    common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, "确定",
        PaidRequests::onTap(
            shown, std::move(now), [go = std::move(go)](const PaidRequests::Quote&) { go(); },
            std::move(again)),
        common::CommonAlert::type::rich, {}, key);
}

// A question that buys nothing: the day box still skips it.
void ask(const std::string& text, const std::string& key, std::function<void()> go) {
    if (common::CommonAlert::countIsToday(key)) {
        go();
        return;
    }
    common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, "确定", [go = std::move(go)](common::CommonAlert&) { go(); },
        common::CommonAlert::type::rich, {}, key);
}

}  // namespace

ActionBreakEggsView::ActionBreakEggsView(ActionCtrl* c, const engine::NodePtr& parent) : ctrl(c) {
    root = common::createLayout(parent, 19, 19, engine::Size{kWidth, kHeight});
    root->setName("eggs_view");
    timerNode_ = common::createLayout(root, 0, 0, engine::Size{0, 0});
    const auto color = [](int64_t i) { return config::ConfigColor::labelColor(i); };
    for (size_t i = 0; i < 8; ++i) {
        const double x = kEggX[i % 4], y = i < 4 ? kUpperY : kLowerY;
        Egg egg;
        egg.image = common::createImage(
            root, common::PathTool::getActionRes("action_breakeggs_egg1"), x, y, {0.5, 0});
        egg.image->setName("egg" + std::to_string(i + 1));
        egg.image->setTouchEnabled(true);
        egg.cell = common::AwardItem::New(root);
        egg.cell->setPosition(x - 31, y + 55);
        egg.cell->setScale(0.85);
        egg.cell->setVisible(false);
        eggs.push_back(std::move(egg));
    }
    luckLabel = common::createLabel(18, color(302), {}, 120, 200, "0/16", root, 2, {0.5, 0.5});
    luckLabel->setName("luck");
    goldLabel = common::createLabel(20, color(309), {}, 900, 520, "0", root, 2, {0, 0.5});
    goldLabel->setName("gold");
    hammerLabel = common::createLabel(20, color(309), {}, 900, 490, "0", root, 2, {0, 0.5});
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
    auto list = common::createScrollView(231, 162, 800, 150, root);
    list->setName("records");
    for (size_t i = 0; i < kLines; ++i) {
        auto line = common::createRichLabel(18, 302, {0, 1}, {0, 0}, 0, 0, 230);
        line->setName("record_line");
        list->getInnerContainer()->addChild(line);
        lines.push_back(line);
    }
    emptyLabel = common::createLabel(18, color(308), {}, 915, 230, "暂无记录", root, 2, {0.5, 0.5});
    emptyLabel->setName("empty");
}

std::shared_ptr<ActionBreakEggsView> ActionBreakEggsView::New(ActionCtrl* ctrl,
                                                              const engine::NodePtr& parent) {
    auto page = std::make_shared<ActionBreakEggsView>(ctrl, parent);
    page->bindHandlers();
    return page;
}

void ActionBreakEggsView::bindHandlers() {
    for (size_t i = 0; i < eggs.size(); ++i) {
        const auto& image = eggs[i].image;
        common::handleTouchEnded(
            image, common::bindAlive(this, [this, i](engine::Widget*) { touchEgg(i); }));
    }
    draws::onTap(refreshBtn, common::bindAlive(this, &ActionBreakEggsView::refresh));
    draws::onTap(allBtn, common::bindAlive(this, &ActionBreakEggsView::breakAll));
    auto& bus = services::GlobalEvent::getInstance();
    handles_ = {
        bus.Bind(
            ActionConstants::GET_BREAKEGGS_DATA,
            common::bindAlive(this, [this](const auto& a) { updata(a.empty() ? Value() : a[0]); })),
        bus.Bind(ActionConstants::GET_BREAKEGGS_BREAK,
                 common::bindAlive(this,
                                   [this](const auto& a) {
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
                                       timerNode_->stopAllActionsByTag(kRefreshTimeoutTag);
                                       goldLabel->setString(std::to_string(draws::roleGold()));
                                       for (size_t i = 0; i < eggs.size(); ++i) {
                                           eggs[i].image->setVisible(false);
                                           std::weak_ptr<engine::ImageView> weak = eggs[i].image;
                                           common::delayRun(timerNode_,
                                                            static_cast<double>(i + 1) / 30.0,
                                                            [weak] {
                                                                if (const auto e = weak.lock())
                                                                    e->setVisible(true);
                                                            });
                                       }
                                       isFlash = false;
                                   })),
        // A refused break or refresh: nothing more is coming, so the waits end now.
        bus.Bind(ActionConstants::BREAKEGGS_BREAK_REFUSED,
                 common::bindAlive(this,
                                   [this](const auto& a) {
                                       if (!ownBreak(a)) return;
                                       timerNode_->stopAllActionsByTag(kTimeoutTag);
                                       playing = false;
                                       isFlash = false;
                                   })),
        bus.Bind(ActionConstants::BREAKEGGS_FLASH_REFUSED,
                 common::bindAlive(this,
                                   [this](const auto&) {
                                       timerNode_->stopAllActionsByTag(kRefreshTimeoutTag);
                                       isFlash = false;
                                       flashSign = false;
                                   })),
    };
}

ActionBreakEggsView::~ActionBreakEggsView() {
    DeleteMe();
}

void ActionBreakEggsView::refreshCosts() {
    const int64_t freeMax = config::eggFreeRefreshes();
    if (freeTime > 0)
        refreshCost->setString(common::StringFormat(
            "免费次数: <div fontcolor=#00ff00>{0}/{1}</div>", {Value(freeTime), Value(freeMax)}));
    else
        refreshCost->setString(
            common::StringFormat("消耗<img src={0} scale=0.4 /><div>{1}",
                                 {Value(goldIcon()), Value(config::eggRefreshGold())}));
    allCost->setString(
        common::StringFormat("消耗<img src={0} scale=0.4 /><div>{1}",
                             {Value(goldIcon()), Value(config::eggBreakAllCost(oldEggsNum))}));
    goldLabel->setString(std::to_string(draws::roleGold()));
    hammerLabel->setString(std::to_string(draws::bagCount(hammer())));
}

void ActionBreakEggsView::updata(const Value& answer) {
    if (!answer.isTable() || !root) return;
    lucky = answer["lucky"].toInt(0);
    luckLabel->setString(config::eggLuckLabel(lucky));
    std::weak_ptr<common::RichLabel> weak = timeLabel;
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
    refreshCosts();
}

void ActionBreakEggsView::updateEggsList(const Value& list) {
    oldEggsNum = 0;
    size_t i = 0;
    for (const Value& e : list.elements()) {
        if (i >= eggs.size()) break;
        Egg& egg = eggs[i++];
        if (flashSign) egg.image->setVisible(false);
        egg.type = e["type"].toInt(0);
        egg.broken = e["bid"].toInt(0) > 0;
        const bool best = egg.type == 1;
        if (egg.broken) {
            common::updateImage(egg.image,
                                common::PathTool::getActionRes(best ? "action_breakeggs_egg4"
                                                                    : "action_breakeggs_egg3"),
                                egg.image->getPosition().x, egg.image->getPosition().y, {0.5, 0});
            if (best) isColorEgg = false;
            egg.cell->setData(e["bid"].toInt(0), e["cnt"].toInt(0));
            egg.cell->setVisible(true);
        } else {
            common::updateImage(egg.image,
                                common::PathTool::getActionRes(best ? "action_breakeggs_egg2"
                                                                    : "action_breakeggs_egg1"),
                                egg.image->getPosition().x, egg.image->getPosition().y, {0.5, 0});
            if (best) isColorEgg = true;
            egg.cell->setVisible(false);
            ++oldEggsNum;
        }
        egg.image->setTouchEnabled(!egg.broken);
    }
    flashSign = false;
}

void ActionBreakEggsView::updateBreak(const Value& answer, bool own) {
    if (!answer.isTable() || !root) return;
    lucky = answer["lucky"].toInt(lucky);
    luckLabel->setString(config::eggLuckLabel(lucky));
    updateEggsList(answer["egg_list"]);
    if (own) {
        timerNode_->stopAllActionsByTag(kTimeoutTag);
        playing = false;
    }
    // The new records go in front, one after the other; the list holds what it shows.
    Value merged = Value::table();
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
    refreshCosts();
}

void ActionBreakEggsView::sentBreak(std::optional<PendingRequestsBase::Ticket> ticket) {
    if (ticket) {
        breakTicket_ = ticket;
        return;
    }
    // Not sent (offline, or a paid break still waits): no answer comes, so the board is free.
    timerNode_->stopAllActionsByTag(kTimeoutTag);
    playing = false;
    isFlash = false;
}

bool ActionBreakEggsView::ownBreak(const std::vector<Value>& args) const {
    return breakTicket_ && args.size() > 1 &&
           args[1].toInt(0) == static_cast<int64_t>(*breakTicket_);
}

PaidRequests::Quote ActionBreakEggsView::breakQuote(size_t place) const {
    if (draws::bagCount(hammer()) > 0) return {1, {kByHammer, static_cast<int64_t>(place)}};
    return {config::eggGoldOnce(), {kByGold, static_cast<int64_t>(place)}};
}

PaidRequests::Quote ActionBreakEggsView::allQuote() const {
    std::vector<int64_t> goods{kBreakAll};
    for (size_t i = 0; i < eggs.size(); ++i)
        if (!eggs[i].broken) goods.push_back(static_cast<int64_t>(i));
    return {config::eggBreakAllCost(oldEggsNum), goods};
}

PaidRequests::Quote ActionBreakEggsView::refreshQuote() const {
    if (freeTime > 0) return {0, {kFreeRefresh}};
    return {config::eggRefreshGold(), {kPaidRefresh}};
}

PaidRequests::Current ActionBreakEggsView::quoting(
    std::function<PaidRequests::Quote(const ActionBreakEggsView&)> quote) const {
    return [weak = common::weakSelf(this),
            quote = std::move(quote)]() -> std::optional<PaidRequests::Quote> {
        const auto page = weak.lock();
        if (!page || !page->root) return std::nullopt;
        return quote(*page);
    };
}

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
        quoting([place](const ActionBreakEggsView& v) {
            if (v.eggs.size() <= place || v.eggs[place].broken) return PaidRequests::Quote{};
            return v.breakQuote(place);
        }),
        common::bindAlive(this, [this, place, byHammer] { oneBreakCost(place, byHammer); }),
        common::bindAlive(this, [this, place] { touchEgg(place); }));
}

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

void ActionBreakEggsView::oneBreakCost(size_t place, bool byHammer) {
    if (!root || place >= eggs.size() || eggs[place].broken) return;
    if (playing) {
        common::message("正在砸蛋中~");
        return;
    }
    if (byHammer ? draws::bagCount(hammer()) <= 0
                 : !common::isMoneyIn(1, Value(config::eggGoldOnce()), false, [] {
                       services::GlobalEvent::getInstance().Fire(
                           common::CommonBackground::CloseOtherPanel);
                   }))
        return;
    armTimeout();
    startBreak(place, !byHammer);
}

void ActionBreakEggsView::startBreak(size_t place, bool paid) {
    if (oldEggsNum <= 1) isFlash = true;
    playing = true;
    ref = false;
    Egg& egg = eggs[place];
    common::playEffectOnce2("E67268", egg.image->getPosition().x - 4,
                            egg.image->getPosition().y + 20, root);
    common::playEffectOnce2(egg.type == 1 ? "E67269" : "E67267", egg.image->getPosition().x + 2,
                            egg.image->getPosition().y + 64.5, root);
    const int64_t index = static_cast<int64_t>(place) + 1;
    common::delayRun(timerNode_, kBreakAnim, common::bindAlive(this, [this, index, paid] {
                         if (ref) return;
                         ref = true;
                         sentBreak(paid ? ctrl->buy16686(index, 0) : ctrl->sender16686(index, 0));
                     }));
}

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
        "breakAll", shown, quoting([](const ActionBreakEggsView& v) { return v.allQuote(); }),
        common::bindAlive(
            this,
            [this, price = shown.price] {
                if (!root || playing || oldEggsNum == 0) return;
                if (!common::isMoneyIn(1, Value(price), false, [] {
                        services::GlobalEvent::getInstance().Fire(
                            common::CommonBackground::CloseOtherPanel);
                    }))
                    return;
                playing = true;
                isFlash = true;
                ref = false;
                // No answer in time: the board is free again (the server said nothing).
                armTimeout();
                for (const Egg& egg : eggs)
                    if (!egg.broken)
                        common::playEffectOnce2(egg.type == 1 ? "E67269" : "E67267",
                                                egg.image->getPosition().x + 2,
                                                egg.image->getPosition().y + 64.5, root);
                common::delayRun(timerNode_, kBreakAnim, common::bindAlive(this, [this] {
                                     if (ref) return;
                                     ref = true;
                                     sentBreak(ctrl->buy16686(1, 1));
                                 }));
            }),
        common::bindAlive(this, &ActionBreakEggsView::breakAll));
}

void ActionBreakEggsView::refresh() {
    if (playing) {
        common::message("正在砸蛋中~");
        return;
    }
    if (flashSign) {
        common::message("刷新中~");
        return;
    }
    const auto priced = common::bindAlive(this, [this] {
        const PaidRequests::Quote shown = refreshQuote();
        const bool free = shown.goods.front() == kFreeRefresh;
        if (!free && !PaidRequests::canShow(shown, "a golden eggs refresh")) return;
        const std::string text =
            free ? common::StringFormat("是否消耗<div fontcolor={0}>一次</div>免费次数刷新金蛋？",
                                        {Value(common::tranformC3bTostr(310))})
                 : common::StringFormat(
                       "是否花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /> "
                       "刷新金蛋？",
                       {Value(common::tranformC3bTostr(301)), Value(shown.price),
                        Value(goldIcon())});
        // The free refresh is the same request: the free question, too, must still be free.
        ask(text, "flashegg", shown,
            quoting([](const ActionBreakEggsView& v) { return v.refreshQuote(); }),
            common::bindAlive(this,
                              [this, free, price = shown.price] {
                                  if (!root || flashSign) return;
                                  if (!free && !common::isMoneyIn(1, Value(price), false, [] {
                                          services::GlobalEvent::getInstance().Fire(
                                              common::CommonBackground::CloseOtherPanel);
                                      }))
                                      return;
                                  const bool sent =
                                      free ? (ctrl->sender16687(), true) : ctrl->buy16687();
                                  if (!sent) return;
                                  flashSign = true;
                                  armRefreshTimeout();
                              }),
            common::bindAlive(this, &ActionBreakEggsView::refresh));
    });
    if (isColorEgg) {
        ask("当前还有极品蛋未砸开哦，您是否要刷新？", "sureFlash",
            common::bindAlive(this, [this, priced] {
                isColorEgg = false;
                priced();
            }));
        return;
    }
    priced();
}

void ActionBreakEggsView::showMsges(const Value& records) {
    const int64_t n = records.isTable() ? records.size() : 0;
    emptyLabel->setVisible(n == 0);
    double y = 162;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto idx = static_cast<int64_t>(i) + 1;
        if (idx <= n) {
            const Value& r = records[idx];
            const int64_t bid = r["bid"].toInt(0);
            lines[i]->setString(
                "<div>恭喜<div fontcolor=#00ff00>" + common::escapeRichText(r["name"].toText("")) +
                "</div>获得<div fontcolor=" + draws::prizeColor(bid) + ">" + draws::prizeName(bid) +
                " X" + std::to_string(r["cnt"].toInt(0)) + "</div> </div>");
        } else {
            lines[i]->setString("");
        }
        lines[i]->setPosition({0, y});
        y -= lines[i]->getSize().height + 1;
    }
}

void ActionBreakEggsView::DeleteMe() {
    if (!root) return;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : handles_)
        bus.UnBind(h);
    handles_.clear();
    for (const Egg& e : eggs)
        e.cell->DeleteMe();
    eggs.clear();
    timerNode_->stopAllActions();
    root->stopAllActions();
    root->removeFromParent();
    root.reset();
    playing = false;
    isFlash = false;
    flashSign = false;
}

// ---- the window

ActionBreakEggsPanel::ActionBreakEggsPanel(ActionCtrl* c) : ctrl(c) {
    bgReSize = engine::Size{1086, 660};
    title_assets = common::PathTool::getActionRes("action_breakeggs_title");
    panel_tag = "breakeggs";
    is_full_screen = true;
}

ActionBreakEggsPanel::~ActionBreakEggsPanel() = default;

void ActionBreakEggsPanel::loadCallBack() {
    view = ActionBreakEggsView::New(ctrl, getPanelContainer());
}

void ActionBreakEggsPanel::close() {
    if (view && view->busy()) {
        common::message("砸蛋中~");
        return;
    }
    common::CommonBackground::close();
}

void ActionBreakEggsPanel::closeCallBack() {
    if (view) view->DeleteMe();
    view.reset();
}

}  // namespace game
