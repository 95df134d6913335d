#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace game {

// A counted loop driven by a repeating timer: one body call per tick, counting up to the last
// index or down to 0, so long work spreads over frames.
class ForLoop : public std::enable_shared_from_this<ForLoop> {
  public:
    using Body = std::function<void(int64_t index)>;
    struct Settings {
        double speed = 1.0 / 6;
        int way = 1;  // 1 counts up, anything else down
    };

    ForLoop(Settings settings, Body body);
    ~ForLoop();
    ForLoop(const ForLoop&) = delete;
    ForLoop& operator=(const ForLoop&) = delete;

    void start(int64_t from, int64_t to);
    void launch();
    void pause();
    void stop() { pause(); }
    void setLoopBody(Body body) { body_ = std::move(body); }
    bool isRunning() const { return running_; }
    std::optional<int64_t> current() const { return start_; }
    // One tick (the timer calls it).
    void step();

  private:
    Settings settings_;
    Body body_;
    std::optional<int64_t> start_;
    std::optional<int64_t> end_;
    bool running_ = false;
    uint64_t timer_ = 0;
};

}  // namespace game
