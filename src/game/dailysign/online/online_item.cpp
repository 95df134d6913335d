/*
 * Builds one row of online rewards and switches it between a claim button and a countdown.
 * setDataVo fills in the threshold and its icons, then updateBtnState or setLessTime chooses which
 * of the two controls is visible. The countdown compares the record's end time with server time
 * every second and turns the row claimable by itself when the time has passed. A touch sends the
 * claim and sets a guard against repeats, which the next state update or a one-second delay lifts.
 */
#include "game/dailysign/online/online_item.h"

#include <cmath>

#include "base/label_sizing.h"
#include "common/countdown.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/lev_gift_item.h"
#include "game/goods_flight.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

// Tags the timer on the label, so that stopCountdown can end it and countingDown can find it.
constexpr int kCountdownTag = 4107;
constexpr double kIconStep = 90;
constexpr double kStripLeft = 155;
constexpr double kClaimDebounce = 1;

// Rounded down to whole seconds, so it can be subtracted from the integer end time.
int64_t serverNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

// The online record's time of the next threshold; 0 without one.
int64_t onlineTime() {
    return DailySignCtrl::getInstance().getData().getOnlineData()["online_time"].toInt(0);
}

}  // namespace

std::shared_ptr<OnlineItem> OnlineItem::New() {
    auto row = std::make_shared<OnlineItem>(Token{});
    row->build();
    return row;
}

void OnlineItem::build() {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setAnchorPoint({0.5, 0});
    root_->setName("online_item");
    // Needs a shared_ptr owner already in place, so New calls build only after make_shared.
    common::keepAliveWith(root_, shared_from_this());
    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_8"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    root_->addChild(bg);
    lev_tag = common::createLabel2(20, 302, {}, 25, kHeight / 2 - 10, "", root_);
    lev_tag->setName("lev_tag");
    strip = common::createLayout(root_, kStripLeft, 0, engine::Size{kStripWidth, kHeight});
    btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    btn->setSize(134, 54);
    btn->setLabelSize(22);
    btn->setBtnLabel("可领取");
    btn->setPosition(kWidth - 100, kHeight / 2);
    btn->getRoot()->setName("online_btn");
    less_time = common::createLabel2(20, 310, {}, kWidth - 200, kHeight / 2 - 10, "", root_);
    less_time->setName("less_time");
    less_time->setVisible(false);
    const std::weak_ptr<OnlineItem> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onTouch();
    });
}

// Icons are reused between records: they are all hidden first, then the needed slots are filled
// and shown, so a shorter list leaves no old reward visible.
void OnlineItem::setDataVo(const OnlineRecord& record) {
    data_info = record;
    for (auto& [slot, icon] : item_list)
        icon->setVisible(false);
    const double n = static_cast<double>(record.item_list.size());
    for (size_t i = 0; i < record.item_list.size(); ++i) {
        const int64_t slot = static_cast<int64_t>(i) + 1;
        // Slots count from 1. The lookup inserts an empty pointer for a new slot, which the check
        // below then fills.
        auto& icon = item_list[slot];
        if (!icon) {
            icon = common::AwardItem::New(strip);
            icon->setAnchorPoint(0, 0);
            icon->addDefaultTip();
        }
        // Centres the group in the strip: three icons take 270 of 490, so they start at 110, 200
        // and 290.
        icon->setPosition((kStripWidth - kIconStep * n) / 2 + kIconStep * static_cast<double>(i),
                          5);
        const auto [bid, num] = record.item_list[i];
        // A single item passes no count, so only amounts above 1 are handed to the icon.
        icon->setData(bid, num > 1 ? std::optional<int64_t>(num) : std::nullopt);
        icon->setVisible(true);
    }
    lev_tag->setString(common::StringFormat("在线{0}分钟", {Value(record.time)}));
}

void OnlineItem::stopCountdown() {
    less_time->stopActionByTag(kCountdownTag);
}

// Needs both conditions, because setLessTime can show the label without starting a timer.
bool OnlineItem::countingDown() const {
    return less_time->isVisible() && less_time->getActionByTag(kCountdownTag) != nullptr;
}

std::string OnlineItem::lessTimeText() const {
    return less_time->isVisible() ? less_time->getString() : "";
}

// Any call ends the claim guard, even one with an empty state, which otherwise leaves the row as
// it is.
void OnlineItem::updateBtnState(std::optional<int64_t> state) {
    is_geting = false;
    if (!state) return;
    // A timer left running would later call updateBtnState(1) and overwrite the state set here.
    stopCountdown();
    btn->setVisible(true);
    less_time->setVisible(false);
    switch (*state) {
        case 1:
            btn->setBtnLabel("可领取");
            btn->setGrayAndUnClick(false);
            btn->setTouchEnabled(true);
            break;
        case 2:
            btn->setBtnLabel("已领取");
            btn->setGrayAndUnClick(true);
            btn->setTouchEnabled(false);
            break;
        default:
            btn->setBtnLabel("未达成");
            btn->setGrayAndUnClick(true);
            btn->setTouchEnabled(false);
            break;
    }
}

// Stops the old timer first, so a repeated call does not leave two running with different end
// times.
void OnlineItem::setLessTime() {
    stopCountdown();
    btn->setVisible(false);
    less_time->setVisible(true);
    const int64_t endAt = onlineTime();
    // Without an end time there is nothing to count, so no timer starts.
    if (endAt <= 0) return;
    const int64_t left = endAt - serverNow();
    // A time already reached skips the countdown: updateBtnState hides the label and brings the
    // button back.
    if (left <= 0) {
        updateBtnState(1);
        return;
    }
    less_time->setString("剩余时间：" + common::TimeTool::GetTimeFormatTwo(left));
    const std::weak_ptr<OnlineItem> weak = weak_from_this();
    // The end time is captured once, so a newer online record takes effect only when setLessTime
    // is called again. Time left is worked out from the server clock on each tick, so a late tick
    // does not add up to drift.
    common::everySecond(less_time, kCountdownTag, [weak, endAt] {
        const auto self = weak.lock();
        if (!self) return false;
        const int64_t rest = endAt - serverNow();
        // The client turns it claimable alone; the server decides the claim.
        if (rest < 0)
            self->updateBtnState(1);
        else
            self->less_time->setString("剩余时间：" + common::TimeTool::GetTimeFormatTwo(rest));
        return true;
    });
}

void OnlineItem::onTouch() {
    // A row without a record has no threshold to claim.
    if (!data_info) return;
    if (is_geting) {
        common::message2("正在领取中。。。");
        return;
    }
    is_geting = true;
    // Ties the delayed release to this claim. If claim 1 is answered after 0.3 seconds and claim 2
    // starts at 0.5, the first delay ends at 1.0, sees serial 2 and leaves the second guard in
    // place.
    const uint64_t serial = ++claim_serial;
    // The threshold in minutes identifies the row to the server.
    DailySignCtrl::getInstance().sender16904(data_info->time);
    const std::weak_ptr<OnlineItem> weak = weak_from_this();
    common::delayRun(root_, kClaimDebounce, [weak, serial] {
        if (const auto self = weak.lock(); self && self->claim_serial == serial)
            self->is_geting = false;
    });
}

// Starts a flight from the centre of each visible icon, in world coordinates because the flight is
// not tied to this row's node.
void OnlineItem::flyToBackPack() {
    for (const auto& [slot, icon] : item_list) {
        const auto& node = icon->getRoot();
        // Hidden icons are leftovers of a longer record, kept for reuse, and must not fly.
        if (!node || !node->isVisible() || icon->bid <= 0) continue;
        const engine::Size s = node->getContentSize();
        fireShowGoods(icon->bid, node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
}

// Stops the timer before the data goes. With data_info empty, a later touch does nothing.
void OnlineItem::DeleteMe() {
    stopCountdown();
    for (auto& [slot, icon] : item_list)
        icon->DeleteMe();
    item_list.clear();
    data_info.reset();
}

}  // namespace game
