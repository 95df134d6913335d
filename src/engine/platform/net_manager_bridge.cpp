/*
 * Keeps the one installed connection bridge in a function-local registry, and supplies the
 * headless bridge, which holds a running flag and records its calls.
 */
#include "engine/platform/net_manager_bridge.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

// Built on the first get() or install(), which is also when the reset hook is added. The hook
// captures this, which stays put because the registry is a static.
struct NetBridgeRegistry {
    std::unique_ptr<NetManagerBridge> current = std::make_unique<HeadlessNetManagerBridge>();
    NetBridgeRegistry() {
        Director::getInstance().addResetHook(
            "NetManagerBridge", [this] { current = std::make_unique<HeadlessNetManagerBridge>(); });
    }
};

NetBridgeRegistry& netBridgeRegistry() {
    static NetBridgeRegistry r;
    return r;
}

}  // namespace

NetManagerBridge& NetManagerBridge::get() {
    return *netBridgeRegistry().current;
}

void NetManagerBridge::install(std::unique_ptr<NetManagerBridge> bridge) {
    netBridgeRegistry().current =
        bridge ? std::move(bridge) : std::make_unique<HeadlessNetManagerBridge>();
}

void HeadlessNetManagerBridge::start() {
    CallRecord::add("netManager.start");
    running_ = true;
}

void HeadlessNetManagerBridge::stop() {
    CallRecord::add("netManager.stop");
    running_ = false;
}

bool HeadlessNetManagerBridge::isRunning() const {
    CallRecord::add("netManager.isRunning");
    return running_;
}

}  // namespace engine
