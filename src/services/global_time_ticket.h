#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/scheduler.h"

namespace services {

// Named timers on the engine's scheduler. Each timer runs its function every `interval`
// seconds, `times` times (0: until removed). Adding under a name that is in use replaces the
// timer of that name, so a name always reaches the one timer it was last given to.
class GlobalTimeTicket {
  public:
    using Fn = std::function<void()>;
    using TicketId = uint64_t;

    static GlobalTimeTicket& getInstance();

    TicketId add(Fn fn, double interval, unsigned times = 0, const std::string& name = "");
    // Removes by name; a text of digits that names no timer is tried as an id.
    void remove(const std::string& name);
    void remove(TicketId id);
    bool hasTicket(const std::string& name) const;
    bool hasTicket(TicketId id) const;
    // A one-shot timer without a name.
    TicketId delayTimeTicket(double seconds, Fn fn);
    void removeAll();
    size_t size() const { return tickets_.size(); }

  private:
    GlobalTimeTicket();
    struct Ticket {
        engine::ScheduleId schedule;
        std::string name;
    };
    void forget(TicketId id);

    std::unordered_map<TicketId, Ticket> tickets_;
    std::unordered_map<std::string, TicketId> byName_;
    TicketId nextId_ = 1;
};

}  // namespace services
