#pragma once

#include <chrono>

namespace engine {

// The time source of the frame loop. Tests use ManualClock, the executable RealClock.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never decreases.
    virtual double now() const = 0;
};

class ManualClock final : public Clock {
  public:
    double now() const override { return now_; }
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

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
