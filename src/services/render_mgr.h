#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scheduler.h"

namespace services {

// Named per-frame callbacks, and work deferred to the next frame.
class RenderMgr {
  public:
    using FrameFn = std::function<void(double dt)>;

    static RenderMgr& getInstance();

    // Calls fn every frame with the frame's time step; a second call with the same name
    // replaces the first.
    void frameAddCall(FrameFn fn, const std::string& name);
    void frameRemoveCall(const std::string& name);
    bool getRenderCallById(const std::string& name) const;
    // Runs fn once, on the next frame.
    void doNextFrame(std::function<void()> fn);

  private:
    RenderMgr();
    struct Call {
        std::string name;
        engine::ScheduleId id;
    };
    std::vector<Call> calls_;
};

}  // namespace services
