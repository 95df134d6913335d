#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// What the headless back ends (audio, native bridges) were asked, in call order, each call
// stamped with the engine clock. Tests read it to see every platform effect. Emptied by
// Director::reset(). Only the most recent kMaxCalls calls are kept, so a headless client that
// runs for hours does not grow without bound.
class CallRecord {
  public:
    static constexpr size_t kMaxCalls = 10000;

    struct Call {
        double time = 0;
        std::string op;  // "bridge.operation", e.g. "audio.playMusic"
        std::vector<Value> args;

        // "audio.playMusic(\"bgm.mp3\", true)" for logs and failure messages.
        std::string describe() const;
    };

    static void add(std::string op, std::vector<Value> args = {});

    static const std::deque<Call>& calls();
    static std::vector<Call> calls(std::string_view op);
    static size_t count(std::string_view op);
    // The latest call of `op`, or nullptr when there was none; valid until the next add.
    static const Call* last(std::string_view op);
    static void clear();
};

// How the headless back ends hand a completion (download done, photo taken, text recognised)
// back: through the director's scheduler, `delay` seconds on (0: the next frame), never inside
// the call that asked. `owner` is the scheduler target, so an owner that goes away can drop
// what it still owes with unscheduleAllForTarget. A negative or non-numeric delay is logged
// and taken as 0.
void deliverLater(const void* owner, double delay, std::function<void()> fn);

}  // namespace engine
