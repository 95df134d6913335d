#pragma once

#include <chrono>

namespace engine {

// The time source of the frame loop, and the device's calendar. Tests use ManualClock, the
// executable RealClock.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never decreases.
    virtual double now() const = 0;
    // Seconds since the Unix epoch by the device's calendar.
    virtual double calendarNow() const = 0;
};

class ManualClock final : public Clock {
  public:
    // A fixed day and hour (2027-01-01 12:00:00 UTC) plus the time stepped: what a test shows
    // never hangs on the day or the second it runs at.
    static constexpr double kCalendarStart = 1798804800;

    double now() const override { return now_; }
    double calendarNow() const override { return kCalendarStart + now_; }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

  private:
    double now_ = 0;
};

class RealClock final : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    // The one read of the system's calendar clock in the client.
    double calendarNow() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
