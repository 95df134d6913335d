#include "common/common_background.h"

#include <algorithm>
#include <memory>

#include "common/global_constants.h"
#include "engine/director.h"
#include "services/global_event.h"

namespace common {

namespace {

// What a registered node carries: the visibility last asked of it and its own setter, set
// aside (the hook it had before, or the engine's setVisibleBase).
struct HiddenState {
    bool last_visible = true;
    engine::Node::VisibleHook set_visible_base;
};

struct Registered {
    engine::NodeWeak node;
    std::shared_ptr<HiddenState> state;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> list = [] {
        // Every node and window goes with a director reset, and so do the list and the count.
        engine::Director::getInstance().addResetHook("CommonBackground", [] {
            registry().clear();
            GlobalConstants::getInstance().backviewnum__ = 0;
        });
        return std::vector<Registered>{};
    }();
    return list;
}

void setThroughBase(const HiddenState& state, engine::Node& node, bool visible) {
    if (state.set_visible_base) {
        state.set_visible_base(node, visible);
    } else {
        node.setVisibleBase(visible);
    }
}

std::shared_ptr<HiddenState> stateOf(const engine::Node* node) {
    for (const Registered& r : registry()) {
        const engine::NodePtr live = r.node.lock();
        if (live && live.get() == node) return r.state;
    }
    return nullptr;
}

bool covered() {
    return GlobalConstants::getInstance().backviewnum__ > 0;
}

}  // namespace

bool CommonBackground::isRegistered(const engine::Node* node) {
    return node != nullptr && stateOf(node) != nullptr;
}

void CommonBackground::changeSetVisible(const engine::NodePtr& node) {
    if (!engine::isLive(node) || isRegistered(node.get())) return;
    auto state = std::make_shared<HiddenState>();
    state->last_visible = node->isVisible();
    state->set_visible_base = node->getVisibleHook();
    node->setVisibleHook([state](engine::Node& self, bool visible) {
        state->last_visible = visible;
        if (!covered()) setThroughBase(*state, self, visible);
    });
    auto& list = registry();
    // Nodes whose memory is gone can never show again; their entries go.
    std::erase_if(list, [](const Registered& r) { return r.node.expired(); });
    list.push_back({node, std::move(state)});
}

void CommonBackground::setSomeLayerVisible(bool show) {
    int& count = GlobalConstants::getInstance().backviewnum__;
    count += show ? -1 : 1;
    if (count < 0) count = 0;
    for (const engine::NodePtr& node : control_view_list()) {
        setLayVisible(node);
    }
    services::GlobalEvent::getInstance().Fire(ChangeVisible, {show});
}

void CommonBackground::setLayVisible(const engine::NodePtr& node) {
    if (!engine::isLive(node)) return;
    const std::shared_ptr<HiddenState> state = stateOf(node.get());
    if (!state) return;  // not registered: it has no setter set aside
    setThroughBase(*state, *node, covered() ? false : state->last_visible);
}

std::vector<engine::NodePtr> CommonBackground::control_view_list() {
    std::vector<engine::NodePtr> out;
    for (const Registered& r : registry()) {
        engine::NodePtr node = r.node.lock();
        if (engine::isLive(node)) out.push_back(std::move(node));
    }
    return out;
}

}  // namespace common
