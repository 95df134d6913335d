/*
 * Turns one weekday's free hours into a drum of rows that a drag steps one hour at a time, the
 * middle row being the chosen hour. Touches pass the post and lock checks in onTouch, become a
 * distance in onMoveAnalyse and move the rows in moveItem, which settles them after a short delay.
 * Two kinds of state move at different moments: center_index_ and the hour in the model change at
 * once, the order of stack_move_ only when the step settles. init has to run before there are rows
 * to drag, and it may run again even during a step.
 */
#include "game/dungeon/gang/view/gang_setting_scroll.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "game/dungeon/gang/gangdung_model.h"

namespace game {

namespace {

constexpr double kStepTime = 0.01;
constexpr double kTipsQuiet = 1.5;
constexpr double kMinMove = 3;
constexpr int kMiddle = 3;  // 0-based: the fourth row
constexpr int64_t kPlainColor = 306;
constexpr double kPlainSize = 20;

// Shared by gangLocalTime and setGangLocalClock; it starts empty, and empty means the device's
// time.
std::function<GangLocalTime()>& clockFn() {
    static std::function<GangLocalTime()> fn;
    return fn;
}

GangLocalTime deviceTime() {
    const auto t = static_cast<std::time_t>(engine::Director::getInstance().getCalendarTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_wday counts from 0 on Sunday, while weekdays here run from 1 to 7, so only Sunday needs
    // changing.
    return {tm.tm_wday == 0 ? 7 : tm.tm_wday, tm.tm_hour, tm.tm_min};
}

}  // namespace

GangLocalTime gangLocalTime() {
    return clockFn() ? clockFn()() : deviceTime();
}

void setGangLocalClock(std::function<GangLocalTime()> clock) {
    clockFn() = std::move(clock);
}

std::vector<int64_t> gangSettingHourList(const std::vector<int64_t>& freeHours, int64_t startHour) {
    std::vector<int64_t> hours = freeHours;
    // unique drops only equal neighbours and lower_bound needs ascending order, so the sort comes
    // first.
    std::sort(hours.begin(), hours.end());
    hours.erase(std::unique(hours.begin(), hours.end()), hours.end());
    if (hours.empty()) return hours;
    // The start hour, else the first free hour after it (wrapping).
    auto it = std::lower_bound(hours.begin(), hours.end(), startHour);
    const auto n = static_cast<int64_t>(hours.size());
    // A start hour later than the last free hour wraps to the first one.
    const int64_t mid = it == hours.end() ? 0 : it - hours.begin();
    std::vector<int64_t> list;
    list.reserve(hours.size());
    // Puts hours[mid] at position 3. With free hours 8 to 12 and start 10, mid is 2, so i = 0
    // gives -1, wrapped to 4, and the list is 12, 8, 9, 10, 11. With fewer than four hours there
    // is no position 3, but GangSettingScroll::entry wraps it to the same hour.
    for (int64_t i = 0; i < n; ++i)
        list.push_back(hours[static_cast<size_t>(((mid - kMiddle + i) % n + n) % n)]);
    return list;
}

// ---- rows

std::shared_ptr<GangSettingScrollItem> GangSettingScrollItem::create(int64_t index, int64_t hour,
                                                                     bool isToday) {
    auto item = engine::Node::make<GangSettingScrollItem>();
    item->index_ = index;
    item->persent_ = isToday;
    item->setContentSize({GangSettingScroll::kWidth, GangSettingScroll::kUnitHeight});
    item->label_ = common::createLabel2(kPlainSize, kPlainColor, {}, GangSettingScroll::kWidth / 2,
                                        GangSettingScroll::kUnitHeight / 2, std::string(), item);
    item->label_->setAnchorPoint({0.5, 0.5});
    item->setData(hour);
    return item;
}

void GangSettingScrollItem::setData(int64_t hour) {
    hour_ = hour;
    label_->setString(std::to_string(hour) + ":00");
}

void GangSettingScrollItem::setScaleAndColor(double fontSize, int64_t colorIndex) {
    fontSize_ = fontSize;
    // The config is copied, changed and set back, so only the size differs. A colour index without
    // a colour leaves the text colour as it was.
    engine::TTFConfig ttf = label_->getTTFConfig();
    ttf.fontSize = fontSize;
    label_->setTTFConfig(ttf);
    if (auto color = config::ConfigColor::color4(colorIndex)) label_->setTextColor(*color);
}

// init calls this while stack_move_ still holds the row, so leaving the parent does not destroy
// the row in the middle of the method.
void GangSettingScrollItem::dispose() {
    if (label_ && engine::isLive(label_)) label_->removeFromParent();
    label_.reset();
    if (engine::isLive(shared_from_this())) removeFromParent();
}

// ---- the drum

std::shared_ptr<GangSettingScroll> GangSettingScroll::create(int64_t day) {
    auto scroll = engine::Node::make<GangSettingScroll>();
    scroll->day_ = day;
    scroll->build();
    return scroll;
}

void GangSettingScroll::build() {
    setName("drum" + std::to_string(day_));
    setContentSize({kWidth, kHeight});
    setClippingEnabled(true);
    setTouchEnabled(true);
    const engine::Value role = common::GameData::getInstance().getRoleVo();
    const int64_t post = role.isTable() ? role["position"].toInt(0) : 0;
    // Read once while the drum is built; a post gained or lost later does not reach this drum.
    leader_ = post == 1 || post == 2;
    const std::weak_ptr<Node> weak = weak_from_this();
    addTouchEventListener(
        common::bindAlive(this, [weak, this](engine::Widget* w, TouchEventType t) {
            if (!weak.lock()) return;
            const engine::Vec2 at = t == TouchEventType::BEGAN   ? w->getTouchBeganPosition()
                                    : t == TouchEventType::MOVED ? w->getTouchMovePosition()
                                                                 : w->getTouchEndPosition();
            onTouch(t, at.y);
        }));
}

// % keeps the sign of its left side, so n is added before the second %: with five hours, position
// -1 gives 4 and 5 gives 0. The list must not be empty, since n would then be 0.
int64_t GangSettingScroll::entry(int64_t position) const {
    const auto n = static_cast<int64_t>(data_list_.size());
    return data_list_[static_cast<size_t>((position % n + n) % n)];
}

void GangSettingScroll::init(std::vector<int64_t> hourList, bool isToday) {
    // A step still under way compares this count when it ends and then leaves the refilled rows
    // alone. running_ is cleared here because that end no longer does it.
    ++fill_;
    running_ = false;
    data_list_ = std::move(hourList);
    persent_ = isToday;
    center_index_ = kMiddle;
    if (data_list_.empty()) {
        for (auto& item : stack_move_)
            item->dispose();
        stack_move_.clear();
        return;
    }
    // Nine rows; with fewer hours than rows they repeat the list (the spare row is out of sight).
    for (int i = 0; i < kRows; ++i) {
        // Rows made earlier are reused. Their actions are stopped so that no old movement shifts
        // them, and the former middle row gets its plain look back.
        if (static_cast<size_t>(i) < stack_move_.size()) {
            GangSettingScrollItem& row = *stack_move_[static_cast<size_t>(i)];
            row.stopAllActions();
            row.setData(entry(i));
            row.setScaleAndColor(kPlainSize, kPlainColor);
        } else {
            auto item = GangSettingScrollItem::create(i + 1, entry(i), isToday);
            addChild(item);
            stack_move_.push_back(item);
        }
        // Slots count down from the top: row 0 is at 296 - 37 = 259, the middle row 3 at 148, row
        // 7 at 0 and the spare row 8 at -37.
        stack_move_[static_cast<size_t>(i)]->setPosition(0, kHeight - kUnitHeight * (i + 1));
    }
    restSpare();
    emphasise(*stack_move_[kMiddle]);
    // Stored without a touch too, so a day the player leaves alone still has its hour in the
    // model.
    storeHour();
}

// At rest the eight rows fill the drum and the spare one, just past its foot, is not drawn; a
// step shows it as it moves in.
void GangSettingScroll::restSpare() {
    for (size_t i = 0; i < stack_move_.size(); ++i)
        stack_move_[i]->setVisible(i + 1 < static_cast<size_t>(kRows));
}

void GangSettingScroll::emphasise(GangSettingScrollItem& item) const {
    item.setScaleAndColor(25, persent_ ? 310 : 302);
}

void GangSettingScroll::storeHour() const {
    if (auto h = centerHour()) GangDungModel::getInstance().setSettingHour(day_, *h);
}

std::optional<int64_t> GangSettingScroll::centerHour() const {
    if (data_list_.empty()) return std::nullopt;
    return entry(center_index_);
}

std::vector<int64_t> GangSettingScroll::rowHours() const {
    std::vector<int64_t> hours;
    for (const auto& item : stack_move_)
        hours.push_back(item->hour());
    return hours;
}

bool GangSettingScroll::refuse(const char* text) {
    // A drag sends many move events; after one message, further refusals stay silent for 1.5
    // seconds.
    if (tipsing_) return true;
    tipsing_ = true;
    common::message(std::string(text));
    const std::weak_ptr<Node> weak = weak_from_this();
    scheduleOnce(common::bindAlive(this,
                                   [weak, this](double) {
                                       if (weak.lock()) tipsing_ = false;
                                   }),
                 kTipsQuiet);
    return true;
}

void GangSettingScroll::onTouch(TouchEventType type, double y) {
    if (!leader_) {
        refuse("只有帮主和副帮主可设置活动时间~");
        return;
    }
    if (persent_ && GangDungModel::getInstance().getTodayHasOpend()) {
        refuse("今日活动已开启，不可再设置时间~");
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN:
            touchY_ = y;
            break;
        case TouchEventType::MOVED:
            if (touchY_) {
                const double dy = y - *touchY_;
                // The reference follows the finger, so dy spans one event only and slow moves
                // below kMinMove do not add up to a step.
                touchY_ = y;
                onMoveAnalyse(dy);
            }
            break;
        default:
            touchY_.reset();
            break;
    }
}

void GangSettingScroll::onMoveAnalyse(double dy) {
    // Moves that arrive during a step are dropped, not queued. An empty stack_move_ also means an
    // empty data_list_, which entry cannot take.
    if (running_ || std::abs(dy) < kMinMove || stack_move_.empty()) return;
    const GangLocalTime now = gangLocalTime();
    // From minute 40 the next hour is ruled out as well: at 14:39 the limit is 14 and 15 can be
    // chosen, at 14:40 it is 15 and 16 is the first.
    const int64_t limit = now.hour + (now.minute >= 40 ? 1 : 0);
    const bool up = dy > 0;
    const int64_t candidate = entry(center_index_ + (up ? 1 : -1));
    if (persent_ && candidate <= limit) {
        refuse("今日活动未开启，无法设置已经过去的时间");
        return;
    }
    const auto n = static_cast<int64_t>(data_list_.size());
    center_index_ = ((center_index_ + (up ? 1 : -1)) % n + n) % n;
    // The spare row waits just outside the edge where a row is about to enter. Moving up it
    // becomes row 7, four after the new centre; moving down it becomes row 0, three before it.
    GangSettingScrollItem& spare = *stack_move_.back();
    if (up) {
        spare.setPositionY(-kUnitHeight);
        spare.setData(entry(center_index_ + 4));
    } else {
        spare.setPositionY(kHeight);
        spare.setData(entry(center_index_ - 3));
    }
    moveItem(up ? kUnitHeight : -kUnitHeight, up);
    storeHour();
}

void GangSettingScroll::moveItem(double distance, bool up) {
    running_ = true;
    for (auto& item : stack_move_) {
        item->setVisible(true);
        item->stopAllActions();
        item->runAction(engine::EaseElasticOut::create(
            engine::MoveBy::create(kStepTime, engine::Vec2{0, distance})));
    }
    const std::weak_ptr<Node> weak = weak_from_this();
    scheduleOnce(
        common::bindAlive(
            this,
            [weak, this, up, fill = fill_](double) {
                // The weak pointer is tested first because fill_ is read through this. After a
                // refill stack_move_ may even be empty, so the rows are not touched before the
                // counts agree.
                if (!weak.lock() || fill != fill_) return;
                GangSettingScrollItem& old = *stack_move_[kMiddle];
                // Done before the rotation, while kMiddle still names the row that was chosen
                // until now.
                old.setScaleAndColor(kPlainSize, kPlainColor);
                // Display order: up, the top row becomes the spare; down, the spare becomes the
                // top.
                if (up)
                    std::rotate(stack_move_.begin(), stack_move_.begin() + 1, stack_move_.end());
                else
                    std::rotate(stack_move_.rbegin(), stack_move_.rbegin() + 1, stack_move_.rend());
                // Rows settle on their slots whatever the ease left.
                for (size_t i = 0; i < stack_move_.size(); ++i) {
                    stack_move_[i]->stopAllActions();
                    stack_move_[i]->setPositionY(kHeight -
                                                 kUnitHeight * static_cast<double>(i + 1));
                }
                restSpare();
                emphasise(*stack_move_[kMiddle]);
                running_ = false;
            }),
        kStepTime);
}

}  // namespace game
