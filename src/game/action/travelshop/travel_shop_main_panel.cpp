/*
 * Runs the merchant's window: it requests the shop record, counts down the current phase and hands
 * the goods to the main view. Opening sends the request, the answer comes back as an event, and
 * updateViewInfo reads the record from the controller and feeds both the countdown and the view.
 * The countdown ticks once a second, shakes near the end of a phase and, when a phase other than
 * the last runs out, requests the record again, which starts the next countdown. Requests share
 * one timestamp so that an outdated answer cannot cause a rapid loop of them.
 */
#include "game/action/travelshop/travel_shop_main_panel.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_merchant_events.h"
#include "game/action/travelshop/travel_shop_main_view.h"

namespace game {

using engine::Value;

namespace {}  // namespace

TravelShopMainPanel::TravelShopMainPanel(ActionCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("travelshop_title");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Covers a window destroyed without closeCallBack. After a normal close the list is already empty,
// so no handle is unbound twice.
TravelShopMainPanel::~TravelShopMainPanel() {
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

void TravelShopMainPanel::loadCallBack() {
    const auto panel = getPanelContainer();
    mainView = TravelShopMainView::New(panel, ctrl);
    const double h = panel ? panel->getContentSize().height : 600;
    auto bar = common::createLayout(panel, 20, h - 40, engine::Size{535, 38});
    bar->setName("time_bar");
    common::createSprite(common::PathTool::getCommonRes("clock"), 15, 19, bar);
    time_label = common::createRichLabel(18, 302, {0, 0.5}, {35, 19}, 0, 0, 500);
    time_label->setName("time_label");
    bar->addChild(time_label);
    // The shake moves the label and can be stopped halfway, so the resting place is remembered for
    // every later reset.
    label_home = time_label->getPosition();
    end_time_label = common::createRichLabel(18, 302, {0, 0.5}, {300, 19}, 0, 0, 400);
    end_time_label->setName("end_time_label");
    // Stays hidden until a record shows that the event goes on after the current phase.
    end_time_label->setVisible(false);
    bar->addChild(end_time_label);
    // The event bus is global and does not depend on this window, so the handlers hold it weakly
    // and do nothing once it is gone.
    const std::weak_ptr<TravelShopMainPanel> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(bus.Bind(ActionConstants::GET_TRAVELSHOP_INFO, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateViewInfo();
    }));
    events.push_back(
        bus.Bind(ActionConstants::BUY_TRAVELSHOP_EVT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            // The first argument is the index of the slot that was bought; without it there is no
            // slot to update.
            if (!self || !self->mainView || a.empty()) return;
            self->mainView->updateItemData(a[0].toInt());
        }));
    events.push_back(bus.Bind(ActionConstants::GET_SCOREREWARD_SUCC, [weak](const auto&) {
        const auto self = weak.lock();
        if (self && self->mainView) self->mainView->updateProgressView();
    }));
}

void TravelShopMainPanel::openCallBack() {
    if (!ctrl) return;
    // Stamped before sending, so that askAgain keeps its distance from this first request too.
    last_ask_ = engine::Director::getInstance().getTime();
    ctrl->sender12857();
}

void TravelShopMainPanel::closeCallBack() {
    // The exchange empties the member before the loop runs, which leaves the destructor nothing to
    // unbind.
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    if (mainView) mainView->DeleteMe();
    mainView.reset();
    // Timer callbacks test time_label before they work, so dropping it here also quiets a tick
    // that still arrives.
    time_label.reset();
    end_time_label.reset();
    counting_.reset();
    ask_pending_ = false;
}

// Handles each arriving record. An end_time of 0 means there is no event to show and closes the
// window before anything is drawn.
void TravelShopMainPanel::updateViewInfo() {
    if (!ctrl) return;
    const Value& record = ctrl->getData().getTravelShopInfo();
    if (!record.isTable()) return;
    const int64_t end = record["end_time"].toInt();
    if (end == 0) {
        close();
        return;
    }
    // The phase is the last one when it ends together with the event; the countdown then speaks of
    // the event's end and not of restocking or opening.
    const bool last = end > 0 && record["end_time2"].toInt() == end;
    setLessTime(record["shop_status"].toInt(), record["end_time2"].toInt(), last, end);
    if (mainView) mainView->updateViewInfo();
}

// Starts the countdown to phaseEnd. With 300 seconds left it ticks plainly; once fewer than 180
// remain, shakeTimeLabel takes over, so exactly 180 is still plain.
void TravelShopMainPanel::setLessTime(int64_t status, int64_t phaseEnd, bool last,
                                      int64_t eventEnd) {
    if (!engine::isLive(time_label)) return;
    const CountdownTo to{status, phaseEnd, last, eventEnd};
    // An equal target alone is not enough to return. A phase that is already over has no running
    // action, so the same record passes this test and reaches askAgain again.
    if (counting_ == to && time_label->getNumberOfRunningActions() > 0) return;
    counting_ = to;
    // Two countdowns on one label would overwrite each other, so the old one stops first, and the
    // label goes home in case it was caught in mid-shake.
    time_label->stopAllActions();
    time_label->setPosition(label_home);
    const int64_t r = phaseEnd - common::TimeTool::serverNow();
    if (r <= 0) {
        setTimeFormatString(status, r, last, eventEnd - common::TimeTool::serverNow());
        return;
    }
    setTimeFormatString(status, r, last, eventEnd - common::TimeTool::serverNow());
    if (r < kShakeBelow) {
        shakeTimeLabel(status, phaseEnd, last);
        return;
    }
    const std::weak_ptr<TravelShopMainPanel> weak = weak_from_this();
    time_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1),
         engine::CallFunc::create([weak, status, phaseEnd, last, eventEnd] {
             const auto self = weak.lock();
             if (!self || !self->time_label) return;
             // The rest is computed from server time at each tick instead of being counted down,
             // so late or skipped ticks do not add up.
             const int64_t left = phaseEnd - common::TimeTool::serverNow();
             if (left <= 0) {
                 // A second skipped past the end still ends the phase.
                 self->time_label->stopAllActions();
                 self->setTimeFormatString(status, left, last, std::nullopt);
                 return;
             }
             self->setTimeFormatString(status, left, last,
                                       eventEnd - common::TimeTool::serverNow());
             if (left < kShakeBelow) self->shakeTimeLabel(status, phaseEnd, last);
         })})));
}

// Replaces the plain tick for the end of a phase. It writes no text at once; the first new text
// comes after one second.
void TravelShopMainPanel::shakeTimeLabel(int64_t status, int64_t phaseEnd, bool last) {
    if (!engine::isLive(time_label)) return;
    time_label->stopAllActions();
    time_label->setPosition(label_home);
    const engine::Vec2 h = label_home;
    const std::weak_ptr<TravelShopMainPanel> weak = weak_from_this();
    // Five moves of 0.03 seconds take 0.15 in all and finish at home, so the rounds do not make
    // the label drift.
    auto shake = engine::Sequence::create(
        {engine::MoveTo::create(0.03, {h.x - 5, h.y}), engine::MoveTo::create(0.03, {h.x, h.y + 5}),
         engine::MoveTo::create(0.03, {h.x + 5, h.y}), engine::MoveTo::create(0.03, {h.x, h.y - 5}),
         engine::MoveTo::create(0.03, h)});
    auto tick = engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, status, phaseEnd, last] {
             const auto self = weak.lock();
             if (!self || !self->time_label) return;
             const int64_t left = phaseEnd - common::TimeTool::serverNow();
             if (left <= 0) {
                 self->time_label->stopAllActions();
                 self->time_label->setPosition(self->label_home);
                 self->setTimeFormatString(status, left, last, std::nullopt);
                 return;
             }
             self->setTimeFormatString(status, left, last, std::nullopt);
         })});
    // A Spawn lasts as long as its longest part, here the one-second tick, so each round is a
    // short shake followed by rest.
    time_label->runAction(engine::RepeatForever::create(engine::Spawn::create({shake, tick})));
}

// Writes the text for the seconds left. Without eventSeconds the second label keeps what it shows,
// unless this is the last phase, which hides it.
void TravelShopMainPanel::setTimeFormatString(int64_t status, int64_t seconds, bool last,
                                              std::optional<int64_t> eventSeconds) {
    if (!engine::isLive(time_label)) return;
    if (seconds <= 0) {
        if (last) {
            time_label->setString("活动已结束");
            end_time_label->setVisible(false);
        } else {
            // The old text stays until the answer brings the next phase.
            askAgain();
        }
        return;
    }
    const std::string colour = common::tranformC3bTostr(seconds < kShakeBelow ? 311 : 310);
    const std::string time = common::TimeTool::GetTimeFormatDayII(seconds);
    // The last phase outranks the status; after that, status 1 counts down to closing and any
    // other status to opening.
    const char* templ = last          ? "<div fontcolor={0}>{1}</div>后活动结束"
                        : status == 1 ? "<div fontcolor={0}>{1}</div>后开始闭店补货"
                                      : "<div fontcolor={0}>{1}</div>后开始营业";
    time_label->setString(common::StringFormat(templ, {Value(colour), Value(time)}));
    if (last) {
        end_time_label->setVisible(false);
    } else if (eventSeconds) {
        end_time_label->setVisible(true);
        end_time_label->setString(common::StringFormat(
            "距离三界游商结束还有<div fontcolor={0}>{1}</div>",
            {Value(common::tranformC3bTostr(310)),
             Value(common::TimeTool::GetTimeFormatDayII(std::max<int64_t>(*eventSeconds, 0)))}));
    }
}

// Sends at most one request per kReaskSeconds. Asked at 100 and called again at 101, it waits 2
// seconds; meanwhile ask_pending_ turns further calls away.
void TravelShopMainPanel::askAgain() {
    if (!ctrl || ask_pending_ || !engine::isLive(time_label)) return;
    const double now = engine::Director::getInstance().getTime();
    const double wait = last_ask_ + kReaskSeconds - now;
    if (wait <= 0) {
        last_ask_ = now;
        ctrl->sender12857();
        return;
    }
    // An answer whose phase end is still past: the next question waits its turn.
    ask_pending_ = true;
    const std::weak_ptr<TravelShopMainPanel> weak = weak_from_this();
    common::delayRun(getLayoutObject(), wait, [weak] {
        const auto self = weak.lock();
        if (!self || !self->ctrl) return;
        // Cleared before sending, so an answer that is outdated again can book the next wait.
        self->ask_pending_ = false;
        self->last_ask_ = engine::Director::getInstance().getTime();
        self->ctrl->sender12857();
    });
}

}  // namespace game
