/*
 * Wraps scheduler entries as timers with an id and an optional name. One map leads from id to
 * schedule and name, the other from name to id, and both must change together. Scheduled calls
 * look their id up first, so a forgotten timer does nothing. A director reset empties both maps
 * but leaves the id counter running, so old ids do not come to mean new timers.
 */
#include "services/global_time_ticket.h"

#include <charconv>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace services {

GlobalTimeTicket& GlobalTimeTicket::getInstance() {
    static GlobalTimeTicket instance;
    return instance;
}

GlobalTimeTicket::GlobalTimeTicket() {
    engine::Director::getInstance().addResetHook("GlobalTimeTicket", [this] {
        tickets_.clear();  // the scheduler drops the entries itself
        byName_.clear();
    });
}

GlobalTimeTicket::TicketId GlobalTimeTicket::add(Fn fn, double interval, unsigned times,
                                                 const std::string& name) {
    if (!fn) {
        engine::logError("GlobalTimeTicket.add: no function for timer '%s'", name.c_str());
        return 0;
    }
    // By name only: a name of digits must not reach the unrelated timer with that id.
    if (const auto n = byName_.find(name); !name.empty() && n != byName_.end()) remove(n->second);
    const TicketId id = nextId_++;
    auto& scheduler = engine::Director::getInstance().getScheduler();
    // The closure holds the id rather than the ticket, because the ticket needs the schedule id
    // that this call returns.
    const engine::ScheduleId sid = scheduler.schedule(
        [this, id, times, fn = std::move(fn)](double) {
            auto it = tickets_.find(id);
            if (it == tickets_.end()) return;
            // The scheduler counts the calls; forget a finished timer before calling, so the
            // function may add a timer of the same name again.
            if (times != 0 &&
                !engine::Director::getInstance().getScheduler().isScheduled(it->second.schedule)) {
                forget(id);
            }
            // Calls a copy, so the running function does not depend on the scheduled closure if it
            // removes its own timer.
            const Fn call = fn;
            call();
        },
        this, interval, times);
    tickets_.emplace(id, Ticket{sid, name});
    if (!name.empty()) byName_[name] = id;
    return id;
}

void GlobalTimeTicket::forget(TicketId id) {
    auto it = tickets_.find(id);
    if (it == tickets_.end()) return;
    if (!it->second.name.empty()) {
        auto n = byName_.find(it->second.name);
        // The name is released only if it still leads to this id; a name given to another timer
        // stays.
        if (n != byName_.end() && n->second == id) byName_.erase(n);
    }
    tickets_.erase(it);
}

void GlobalTimeTicket::remove(TicketId id) {
    auto it = tickets_.find(id);
    if (it == tickets_.end()) return;
    // Unscheduling comes first, as forget erases the ticket that holds the schedule id.
    engine::Director::getInstance().getScheduler().unschedule(it->second.schedule);
    forget(id);
}

void GlobalTimeTicket::remove(const std::string& name) {
    auto n = byName_.find(name);
    if (n != byName_.end()) {
        remove(n->second);
        return;
    }
    TicketId id = 0;
    const auto* end = name.data() + name.size();
    // The whole text must be digits: "42" removes timer 42, while "42x" stops at the x and removes
    // nothing. A number too large for an id leaves id at 0, which no timer has.
    if (!name.empty() && std::from_chars(name.data(), end, id).ptr == end) remove(id);
}

bool GlobalTimeTicket::hasTicket(const std::string& name) const {
    return byName_.contains(name);
}

bool GlobalTimeTicket::hasTicket(TicketId id) const {
    return tickets_.contains(id);
}

GlobalTimeTicket::TicketId GlobalTimeTicket::delayTimeTicket(double seconds, Fn fn) {
    // With times at 1 the ticket is forgotten just before its single call. An empty function gives
    // 0, as in add.
    return add(std::move(fn), seconds, 1);
}

void GlobalTimeTicket::removeAll() {
    // Reaches every timer made here, because add schedules them all with this object as the
    // target.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    tickets_.clear();
    byName_.clear();
}

}  // namespace services
