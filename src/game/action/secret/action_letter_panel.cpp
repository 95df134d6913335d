/*
 * Shows one mission with its story, goal and rewards, and lets the player give it up, refresh it,
 * or go to it and hand it in. openMissionByVo opens the window when needed, stores the mission and
 * fills the widgets; the button handlers work from that stored value. A refresh is quoted,
 * confirmed, quoted again at the tap and sent as request 16639, and a global event then names the
 * replacement. The refreshing flag covers the wait, so that the old mission's removal is not taken
 * for giving it up.
 */
#include "game/action/secret/action_letter_panel.h"

#include <optional>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/order_mission_tables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_luckbox_events.h"
#include "game/paid_requests.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Half the room the title takes between its two ornaments.
constexpr double kOrnamentGap = 90;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

}  // namespace

ActionLetterPanel::ActionLetterPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Closing unbinds as well; this covers a panel destroyed without closeCallback, and a second call
// finds an empty list.
ActionLetterPanel::~ActionLetterPanel() {
    unbind();
}

void ActionLetterPanel::createRootWnd() {
    // The dim layer belongs to this panel, so its callback holds the panel weakly to avoid a
    // cycle.
    const std::weak_ptr<ActionLetterPanel> weak = weak_from_this();
    const festival::DimmedPanel frame = festival::buildDimmedPanel(
        "action_letter_panel", {WIDTH, HEIGHT}, common::PathTool::getCommonRes("bg_73"), [weak] {
            if (const auto self = weak.lock()) self->close();
        });
    root_wnd = frame.layer;
    const engine::LayoutPtr panel = frame.panel;
    open_actionUi = panel;
    // Two title ornaments, the right one mirrored, flank the title; the ornament sits under it.
    for (const int side : {-1, 1}) {
        auto ornament =
            common::createImage(panel, common::PathTool::getActionRes("action_letter_tbg"),
                                WIDTH / 2 + side * kOrnamentGap, HEIGHT - 35, {1, 0.5});
        ornament->setName(side < 0 ? "title_ornament" : "title_ornament_mirror");
        // Both images are anchored at their right edge. Flipping the second about that anchor
        // makes it extend to the right, which leaves 2 * 90 = 180 units between them for the
        // title.
        if (side > 0) ornament->setScaleX(-1);
    }
    titleLabel =
        common::createLabel(26, palette(304), {}, WIDTH / 2, HEIGHT - 35, "", panel, 2, {0.5, 0.5});
    titleLabel->setName("title");
    common::createImage(panel, common::PathTool::getTxtRes("secret_mi"), 60, HEIGHT - 40);
    common::createImage(panel, common::PathTool::getActionRes("action_letter_zhuangshi"),
                        WIDTH - 60, HEIGHT - 40)
        ->setName("ornament");
    common::createLabel(22, palette(304), {}, 40, HEIGHT - 80, "密令说明：", panel, 2, {0, 0.5});
    orderLabel = common::createLabel(20, palette(314), {}, 60, HEIGHT - 100, "", panel, 2, {0, 1});
    orderLabel->setName("order");
    orderLabel->setDimensions(540, 0);
    common::createLabel(22, palette(304), {}, 40, HEIGHT - 170, "完成条件：", panel, 2, {0, 0.5});
    goalLabel = common::createRichLabel(20, 314, {0, 0.5}, {60, HEIGHT - 200}, 0, 0, 500);
    goalLabel->setName("goal");
    panel->addChild(goalLabel);
    finishStamp = common::createImage(panel, common::PathTool::getTxtRes("finish"), WIDTH - 120,
                                      HEIGHT - 190);
    finishStamp->setName("finish");
    common::createLabel(22, palette(304), {}, 40, HEIGHT - 235, "完成奖励：", panel, 2, {0, 0.5});
    rewardStrip = common::createLayout(panel, 60, 80, engine::Size{540, 80});
    rewardStrip->setName("rewards");
}

void ActionLetterPanel::loadCallback() {
    // Looked up by name under root_wnd, so createRootWnd must have run first.
    const engine::NodePtr panel = root_wnd->getChildByName("panel");
    const std::weak_ptr<ActionLetterPanel> weak = weak_from_this();
    // Builds one bottom button and ties its release to a member function. The node's name comes
    // from the label given here and stays the same when fill changes the label.
    const auto button = [&](const char* label, const char* image, int64_t colour, double x,
                            void (ActionLetterPanel::*fn)()) {
        auto b = common::createButton(panel, label, x, 40, engine::Size{110, 50},
                                      common::PathTool::getBtnRes(image), 24, palette(colour));
        b->getRoot()->setName(std::string("btn_") + label);
        b->addTouchEventListener([weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock()) ((*self).*fn)();
        });
        return b;
    };
    giveUpBtn = button("放弃", "btn2", 302, WIDTH / 2 - 160, &ActionLetterPanel::onGiveUp);
    refreshBtn = button("刷新", "btn2", 302, WIDTH / 2, &ActionLetterPanel::onRefresh);
    goBtn = button("前往", "btn1", 304, WIDTH / 2 + 160, &ActionLetterPanel::onGo);
    // Drops earlier bindings first, so that loading again does not make each event run its handler
    // twice.
    unbind();
    auto& bus = services::GlobalEvent::getInstance();
    evts_.push_back(
        bus.Bind(common::CommonBackground::CloseOtherPanel, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->close();
        }));
    // A first argument of -1 together with the shown mission's id is taken as the mission being
    // given up. During a refresh the same signal is ignored, otherwise replacing the mission would
    // show this message and close the window.
    evts_.push_back(bus.Bind(SideBarEvents::UPDATE_MISSION, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || a.size() < 2 || a[0].toInt() != -1 || self->refreshing) return;
        if (a[1]["mis_bid"].toInt() != self->missionVo["mis_bid"].toInt()) return;
        common::message2(std::string("你已放弃该密令任务!"));
        self->close();
    }));
    // The second argument is the id being replaced and the third its successor; an answer for a
    // mission other than the shown one is dropped.
    evts_.push_back(
        bus.Bind(ActionConstants::REFLASH_SECRET_EVT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 3) return;
            if (a[1].toInt() != self->missionVo["mis_bid"].toInt()) return;
            const Value fresh = FeatureLinks::call("MissionCtrl.getMissionByBid", {a[2]});
            if (fresh.isTable()) self->openMissionByVo(fresh);
            // Cleared only after the new mission is stored, when a late removal of the old id no
            // longer matches. It is cleared as well when the new mission cannot be found, and the
            // old one then stays on show.
            self->refreshing = false;
        }));
}

void ActionLetterPanel::unbind() {
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    evts_.clear();
}

void ActionLetterPanel::closeCallback() {
    unbind();
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    // The pointers are reset as well as deleted, because fill tests them before use.
    for (auto* b : {&giveUpBtn, &refreshBtn, &goBtn})
        if (*b) {
            (*b)->DeleteMe();
            b->reset();
        }
    // A panel opened again must not start out ignoring removals because of a refresh from before.
    refreshing = false;
}

// The stamp, the buttons and the branch in onGo all rest on this one test, so the label the player
// sees agrees with what a tap does.
bool ActionLetterPanel::isDone() const {
    return missionVo["mis_status"].toInt(-1) == MissionStatus::STATUS_2;
}

void ActionLetterPanel::openMissionByVo(const Value& vo) {
    if (!vo.isTable()) return;
    // Opening comes before filling, because fill returns at once while the title label is not
    // live. A value that is not a table leaves the shown mission as it was.
    if (!isOpen()) open();
    missionVo = vo;
    fill();
}

void ActionLetterPanel::fill() {
    if (!engine::isLive(titleLabel)) return;
    const int64_t bid = missionVo["mis_bid"].toInt(0);
    // The row supplies the title and the rewards, while the goal text comes from the mission
    // itself, so the goal is still shown when the id has no row.
    const Value row = base::Config::get("Mission")[bid];
    if (row.isTable()) titleLabel->setString(row["name"].toText());
    if (const std::string story = config::orderMissionStory(bid); !story.empty())
        orderLabel->setString(story);
    // Each key of MissionColor is mapped to the same palette entry, 312, so whichever keys the
    // content uses come out in one highlight colour.
    Value colours = Value::table();
    base::Config::get("MissionColor").forEach([&](const engine::Key& k, const Value&) {
        colours.set(k, Value(festival::colourText(312)));
    });
    const Value content =
        FeatureLinks::call("MissionUtil.replaceColor", {missionVo["mis_content"], colours});
    // If the replacement gives no text, the mission's raw content is shown.
    goalLabel->setString("<div fontcolor=" + festival::colourText(314) + ">" +
                         (content.isText() ? content.toText() : missionVo["mis_content"].toText()) +
                         "</div>");
    // A refill starts from an empty strip; without this the new cells would lie over those of the
    // previous mission.
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    if (row.isTable()) {
        // The three lists share one row in this order. In an entry, position 1 is the id and
        // position 2 the count, which is 1 when absent.
        for (const char* list : {"award_assets", "commit_assets", "commit_item"})
            for (const Value& e : row[list].elements()) {
                auto cell = common::AwardItem::New(rewardStrip);
                cell->setData(e[1].toInt(0), e[2].toInt(1));
                cell->addDefaultTip(true);
                // The size is read before the cell is added, so it is the cell's index: the first
                // stands at 0, the third at 168.
                cell->setPosition(84.0 * static_cast<double>(cells.size()), 0);
                cells.push_back(cell);
            }
    }
    const bool done = isDone();
    finishStamp->setVisible(done);
    // A finished mission can only be handed in, so just the third button remains, with its label
    // changed.
    if (giveUpBtn) giveUpBtn->setVisible(!done);
    if (refreshBtn) refreshBtn->setVisible(!done);
    if (goBtn) goBtn->setBtnLabel(done ? "提交" : "前往");
}

void ActionLetterPanel::onGiveUp() {
    if (!missionVo.isTable()) return;
    // The id is copied when the question is asked, so a confirmation applies to that mission even
    // if another is shown by then. The window is not closed here; the UPDATE_MISSION handler does
    // that.
    const Value bid = missionVo["mis_bid"];
    common::CommonAlert::showLeftApply(
        "任务放弃后不能重新接取，任务数量有限，请谨慎考虑！你是否确认要放弃该任务?",
        std::string("取消"),
        [bid](common::CommonAlert&) {
            services::GlobalEvent::getInstance().Fire(MissionContants::GIVE_UP_MISSION, {bid});
        },
        std::string("确定"));
}

// Prices the next refresh from the current state, or returns nothing when the window is closed,
// data is lacking, the count is used up or no price is found. With 2 refreshes done out of 5 it
// prices the third.
std::optional<PaidRequests::Quote> ActionLetterPanel::refreshQuote() const {
    const Value& state = ctrl->getData().getSecretData();
    if (!isOpen() || !state.isTable() || !missionVo.isTable()) return std::nullopt;
    const int64_t done = state["refresh_times"].toInt(0);
    if (done >= state["tot_times"].toInt(0)) return std::nullopt;
    const int64_t bid = missionVo["mis_bid"].toInt();
    const int64_t type = ctrl->getData().getMissionTypeByMisBid(bid);
    const config::OrderRefreshPrice price = config::orderRefreshPrice(type, done + 1);
    if (!price.found) return std::nullopt;
    // A priced band read as 0 is no free refresh: nothing is asked.
    if (!price.free && !PaidRequests::canShow({price.amount, {}}, "the secret-order refresh"))
        return std::nullopt;
    // The goods record what the price was for: type, refresh number, asset and mission id. A
    // change in one of them makes the quote at the tap differ from the one shown. onRefresh reads
    // positions 0 and 2, so the order matters.
    return PaidRequests::Quote{price.free ? 0 : price.amount,
                               {type, done + 1, price.free ? 0 : price.asset, bid}};
}

void ActionLetterPanel::onRefresh() {
    const Value& state = ctrl->getData().getSecretData();
    // Tested apart from the quote, because an empty quote has several causes and only this one is
    // told to the player; the others end without a word.
    if (!state.isTable() || state["refresh_times"].toInt(0) >= state["tot_times"].toInt(0)) {
        common::message2(std::string("刷新次数已用完！"));
        return;
    }
    const std::optional<PaidRequests::Quote> shown = refreshQuote();
    if (!shown) return;
    const std::weak_ptr<ActionLetterPanel> weak = weak_from_this();
    // At the tap the refresh is priced again: an answer or a push may have moved the count or
    // the mission meanwhile, and then the question comes again with what is current.
    const PaidRequests::Current now = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        return self ? self->refreshQuote() : std::nullopt;
    };
    const auto again = [weak] {
        if (const auto self = weak.lock()) self->onRefresh();
    };
    const int64_t type = shown->goods.at(0);
    // Zero can only mean free here, since refreshQuote turns away a priced band that cannot be
    // shown.
    if (shown->price == 0) {
        common::CommonAlert::showLeftApply("本次刷新免费，是否确认刷新当前密令任务？",
                                           std::string("取消"),
                                           PaidRequests::onTap(
                                               *shown, now,
                                               [weak, type](const PaidRequests::Quote&) {
                                                   if (const auto self = weak.lock())
                                                       self->refresh(type, false);
                                               },
                                               again),
                                           std::string("确定"));
        return;
    }
    const int64_t asset = shown->goods.at(2);
    const std::string icon = common::PathTool::getCommonRes(config::EnumsTables::assetKey(asset));
    const std::string text = common::StringFormat(
        "<div>是否确认消耗 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /> "
        "刷新当前密令任务？</div>",
        {Value(festival::colourText(309)), Value(shown->price), Value(icon)});
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(
            *shown, now,
            [weak, type, asset](const PaidRequests::Quote& quote) {
                const auto self = weak.lock();
                // The balance is tested at the tap and against the fresh quote's price, not when
                // the question appears. If it does not suffice, no request is sent.
                if (self && common::isMoneyIn(asset, Value(quote.price))) self->refresh(type, true);
            },
            again),
        std::string("确定"));
}

void ActionLetterPanel::refresh(int64_t missionType, bool paid) {
    const int64_t bid = missionVo["mis_bid"].toInt();
    ActionCtrl* const c = ctrl;
    // Captures the controller and plain values instead of the panel, so sending does not depend on
    // the window still being there.
    const auto send = [c, missionType, bid] {
        c->sender16639(missionType, bid);
        return true;
    };
    // A free refresh waits for its answer too: the server prices the one after it.
    const bool sent = paid ? PaidRequests::getInstance().run(16639, send)
                           : PaidRequests::getInstance().runFree(16639, send);
    // A request that was not sent leaves the flag alone, so removals go on being handled as usual.
    if (!sent) return;
    refreshing = true;
    // The answer normally clears the flag; this clears it after half a second if none comes, so a
    // later removal is noticed again. The delay hangs on the window and is bound to the panel's
    // life.
    if (engine::isLive(root_wnd))
        common::delayRun(root_wnd, 0.5, common::bindAlive(this, [this] { refreshing = false; }));
}

void ActionLetterPanel::onGo() {
    if (!missionVo.isTable()) return;
    // Copied because both branches below close this window, and the calls after them must not rely
    // on its members.
    const Value vo = missionVo;
    // A finished mission closes only this window. Otherwise the event asks the other panels to
    // close too, and this one follows through its own binding from loadCallback.
    if (isDone())
        close();
    else
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    // Handing in is tried first in both cases; only when that reports nothing done is the player
    // led to the mission.
    if (FeatureLinks::call("MissionCtrl.commitMisByMyself", {vo}).truthy()) return;
    FeatureLinks::call("MissionUtil.missionGoto", {vo});
}

}  // namespace game
