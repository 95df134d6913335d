/*
 * Maps caller-chosen names to engine scheduler ids, so that a per-frame callback can be replaced
 * or stopped by name. Adding removes an older entry first, which keeps names unique in calls_;
 * one-shot work goes to the scheduler without a name.
 */
#include "services/render_mgr.h"

#include <algorithm>

#include "engine/core/director.h"

namespace services {

RenderMgr& RenderMgr::getInstance() {
    static RenderMgr instance;
    return instance;
}

RenderMgr::RenderMgr() {
    engine::Director::getInstance().addResetHook("RenderMgr", [this] { calls_.clear(); });
}

void RenderMgr::frameAddCall(FrameFn fn, const std::string& name) {
    frameRemoveCall(name);
    // The older call of this name is already gone here, so an empty fn works as a removal.
    if (!fn) return;
    const auto id =
        engine::Director::getInstance().getScheduler().scheduleUpdate(std::move(fn), this);
    calls_.push_back({name, id});
}

void RenderMgr::frameRemoveCall(const std::string& name) {
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; });
    if (it == calls_.end()) return;
    engine::Director::getInstance().getScheduler().unschedule(it->id);
    calls_.erase(it);
}

bool RenderMgr::getRenderCallById(const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; });
}

void RenderMgr::doNextFrame(std::function<void()> fn) {
    if (!fn) return;
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [fn = std::move(fn)](double) { fn(); }, this, 0);
}

}  // namespace services
