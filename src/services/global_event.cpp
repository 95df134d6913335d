/*
 * Keeps the bindings of each event in a slot and maps each handle back to its event, so that
 * unbinding needs only the handle. Functions may bind, unbind or fire again while a Fire runs: a
 * removed binding is first marked dead, and it is erased once no Fire is walking its slot. A
 * director reset unbinds everything.
 */
#include "services/global_event.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace services {

GlobalEvent& GlobalEvent::getInstance() {
    static GlobalEvent instance;
    return instance;
}

GlobalEvent::GlobalEvent() {
    engine::Director::getInstance().addResetHook("GlobalEvent", [this] { unbindAll(); });
}

GlobalEvent::Handle GlobalEvent::Bind(const std::string& event, Fn fn) {
    return add(event, std::move(fn), false);
}

GlobalEvent::Handle GlobalEvent::BindOnce(const std::string& event, Fn fn) {
    return add(event, std::move(fn), true);
}

GlobalEvent::Handle GlobalEvent::add(const std::string& event, Fn fn, bool once) {
    if (!fn) {
        engine::logError("GlobalEvent.Bind: no function for event %s", event.c_str());
        return 0;
    }
    // Handles count up from 1, which leaves 0 free to mean that nothing was bound.
    const Handle h = next_++;
    slots_[event].bindings.push_back({h, std::move(fn), once, true});
    owners_.emplace(h, event);
    return h;
}

void GlobalEvent::UnBind(Handle handle) {
    auto owner = owners_.find(handle);
    if (owner == owners_.end()) return;
    // The slot is looked up before the owner entry goes, because erasing that entry destroys the
    // event name used as the key.
    auto slot = slots_.find(owner->second);
    owners_.erase(owner);
    if (slot == slots_.end()) return;
    for (auto& b : slot->second.bindings) {
        if (b.handle == handle) b.alive = false;
    }
    slot->second.dirty = true;
    // Erasing during a Fire would shift the elements under its index loop, so a running Fire
    // leaves this to its end.
    if (slot->second.firing == 0) compact(slot->second);
}

void GlobalEvent::compact(Slot& slot) {
    std::erase_if(slot.bindings, [](const Binding& b) { return !b.alive; });
    slot.dirty = false;
}

void GlobalEvent::Fire(const std::string& event, const EventArgs& args) {
    auto it = slots_.find(event);
    if (it == slots_.end()) return;
    // The map never drops a slot while it fires, so the reference stays valid.
    Slot& slot = it->second;
    const size_t count = slot.bindings.size();  // later bindings wait for the next Fire
    // A count, not a flag, since a function may fire the same event again: at depth 2 the inner
    // end leaves 1, and only the outer end compacts.
    ++slot.firing;
    struct Done {
        GlobalEvent& bus;
        Slot& slot;
        // Runs also when a function throws, so the count cannot stay raised and block later
        // compaction.
        ~Done() {
            if (--slot.firing == 0 && slot.dirty) compact(slot);
        }
    } done{*this, slot};
    for (size_t i = 0; i < count && i < slot.bindings.size(); ++i) {
        if (!slot.bindings[i].alive) continue;
        // Copy: the function may unbind itself, and bindings may grow while it runs.
        Fn fn = slot.bindings[i].fn;
        if (slot.bindings[i].once) {
            // Retired before the call, so a nested Fire of the same event does not call it a
            // second time.
            slot.bindings[i].alive = false;
            owners_.erase(slot.bindings[i].handle);
            slot.dirty = true;
        }
        fn(args);
    }
}

size_t GlobalEvent::bindingCount(const std::string& event) const {
    auto it = slots_.find(event);
    if (it == slots_.end()) return 0;
    // Dead bindings may still wait for compaction, so the vector's size would count too many.
    return static_cast<size_t>(std::count_if(it->second.bindings.begin(), it->second.bindings.end(),
                                             [](const Binding& b) { return b.alive; }));
}

void GlobalEvent::unbindAll() {
    for (auto& [name, slot] : slots_) {
        for (auto& b : slot.bindings)
            b.alive = false;
        slot.dirty = true;
        if (slot.firing == 0) compact(slot);
    }
    owners_.clear();
}

}  // namespace services
