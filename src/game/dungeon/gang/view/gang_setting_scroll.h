#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace game {

// The local clock of the time settings (device time; tests set their own).
struct GangLocalTime {
    int64_t weekday = 1;  // 1 Monday .. 7 Sunday
    int64_t hour = 0;
    int64_t minute = 0;
};
GangLocalTime gangLocalTime();
// Replaces the clock; an empty function goes back to the device's.
void setGangLocalClock(std::function<GangLocalTime()> clock);

// The hours a weekday's drum offers: every free hour once, the start hour (or the first free
// hour after it, wrapping) fourth, the three free hours before it first, the rest after it.
std::vector<int64_t> gangSettingHourList(const std::vector<int64_t>& freeHours, int64_t startHour);

// One hour row of a drum: its slot and a centred "9:00" label.
class GangSettingScrollItem : public engine::Node {
  public:
    static std::shared_ptr<GangSettingScrollItem> create(int64_t index, int64_t hour, bool isToday);
    const char* kind() const override { return "GangSettingScrollItem"; }
    void setData(int64_t hour);
    void setScaleAndColor(double fontSize, int64_t colorIndex);
    void dispose();
    int64_t hour() const { return hour_; }
    double fontSize() const { return fontSize_; }

  private:
    int64_t index_ = 0;
    int64_t hour_ = 0;
    bool persent_ = false;
    double fontSize_ = 20;
    std::shared_ptr<base::SizedLabel> label_;
};

// One weekday's drum of hour rows, 120 x 296, eight rows visible and a spare one. A drag steps
// it one hour per move event; today's column refuses hours that have passed or are about to,
// and every hour once today's run has started. The middle hour goes into the model.
class GangSettingScroll : public engine::Layout {
  public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 296;
    static constexpr double kUnitHeight = 37;
    static constexpr int kRows = 9;
    // The middle (fourth) row's centre above the drum's foot: the chosen hour.
    static constexpr double kMiddleRowY = kHeight - kUnitHeight * 3.5;

    static std::shared_ptr<GangSettingScroll> create(int64_t day);
    const char* kind() const override { return "GangSettingScroll"; }

    // Fills the rows from the list, the start hour in the middle; the rows made are kept and
    // refilled when it runs again.
    void init(std::vector<int64_t> hourList, bool isToday);
    void onMoveAnalyse(double dy);
    void moveItem(double distance, bool up);
    // The touch rules of the column: post, today's lock, then the drag.
    void onTouch(TouchEventType type, double y);

    // The middle row's hour; nothing without hours.
    std::optional<int64_t> centerHour() const;
    // The rows' hours top to bottom (the spare row last).
    std::vector<int64_t> rowHours() const;
    bool isRunning() const { return running_; }

  private:
    void build();
    bool refuse(const char* text);
    void emphasise(GangSettingScrollItem& item) const;
    void restSpare();
    void storeHour() const;
    int64_t entry(int64_t position) const;  // wrapping, 0-based

    int64_t day_ = 0;
    std::vector<int64_t> data_list_;
    bool persent_ = false;
    int64_t center_index_ = 0;  // 0-based position in data_list_
    std::vector<std::shared_ptr<GangSettingScrollItem>> stack_move_;
    bool running_ = false;
    bool tipsing_ = false;
    bool leader_ = false;
    std::optional<double> touchY_;
    int64_t fill_ = 0;  // counts refills: a step begun before one does not settle after it
};

}  // namespace game
