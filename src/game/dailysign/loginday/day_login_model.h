#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

// The seven-day login state: the server's login-day record (14600), its checks and the rule of
// the main-screen "7day" icon. One instance for the run, reset with the welfare controller.
class DayLoginModel {
  public:
    static DayLoginModel& getInstance();
    DayLoginModel(const DayLoginModel&) = delete;
    DayLoginModel& operator=(const DayLoginModel&) = delete;

    static constexpr int64_t sevenLimitLev = 15;

    // The welfare window on its seven-day tab.
    void open();
    // Keeps the record whole (days, get_day {type}); a record that is not one is dropped.
    void setSevenLoginData(const engine::Value& record);
    const engine::Value& getSevenLoginData() const { return sevenData; }
    void getSevenGift(int64_t day);
    void successGetSevenGift(int64_t day);
    // The lowest reached day not claimed.
    std::optional<int64_t> checkSevenCanGet() const;
    bool checkSevenAllGet() const;
    bool checkSevenAllGet2() const;
    void showActivityIcon();

    // The one view that follows the model's events keeps its two bindings here.
    void setViewEventId(const std::string& name, services::GlobalEvent::Handle handle);
    void clearViewEventId(const std::string& name);
    // Drops the record and the view bindings (a director reset).
    void reset();

    // The number of days of the record (its get_day list).
    int64_t dayCount() const;
    // The type of day i (from 1); 0 when missing.
    int64_t dayType(int64_t day) const;
    int64_t reachedDays() const;

  private:
    DayLoginModel() = default;
    engine::Value sevenData;
    services::GlobalEvent::Handle seven_data_change = 0;
    services::GlobalEvent::Handle got_data_change = 0;
};

}  // namespace game
