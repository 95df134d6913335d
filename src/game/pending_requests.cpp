/*
 * Gives the PendingRequests template its parts that do not depend on the entry type: sending,
 * session stamps, the clock, tickets and log lines. The template stamps each entry with session()
 * and now(), and later drops from the front those for which current or inTime fails.
 */
#include "game/pending_requests.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/game_request.h"
#include "services/game_net.h"

namespace game {

PendingRequestsBase::PendingRequestsBase(uint32_t number, Answers answers)
    : number_(number), name_(std::to_string(number)), answers_(answers) {}

// number_ stays 0 here, so sendNow refuses; such a pairing enters its requests through add.
PendingRequestsBase::PendingRequestsBase(std::string name, Lifetime lifetime, Answers answers)
    : name_(std::move(name)), lifetime_(lifetime), answers_(answers) {}

bool PendingRequestsBase::sendNow(
    std::initializer_list<std::pair<const char*, engine::Value>> fields) const {
    if (number_ == 0) return false;
    // No result from sendRequest counts as not sent, so no entry is made for it.
    return sendRequest(number_, fields).value_or(false);
}

namespace {

std::function<uint64_t()>& reloginCount() {
    static std::function<uint64_t()> count;
    return count;
}

}  // namespace

void PendingRequestsBase::setReloginCount(std::function<uint64_t()> count) {
    reloginCount() = std::move(count);
}

// Entries that live for the run get an empty stamp. For the others a change in either part,
// connection or relogin count, makes the old stamps stale.
PendingRequestsBase::Session PendingRequestsBase::session() const {
    if (lifetime_ == Lifetime::Run) return {};
    const auto& relogins = reloginCount();
    return {services::GameNet::getInstance().game_net_id(), relogins ? relogins() : 0};
}

bool PendingRequestsBase::current(const Session& stamp) const {
    return lifetime_ == Lifetime::Run || stamp == session();
}

double PendingRequestsBase::now() const {
    return engine::Director::getInstance().getTime();
}

// The limit is included: sent at 10 with 30 seconds, a request still waits at 40.
bool PendingRequestsBase::inTime(double sentAt) const {
    // Device services report every answer themselves; the server may lose one.
    if (lifetime_ == Lifetime::Run || answerSeconds_ <= 0) return true;
    return now() - sentAt <= answerSeconds_;
}

// One counter serves all pairings and starts at 1, so the default ticket 0 of an Entry is never
// handed out.
PendingRequestsBase::Ticket PendingRequestsBase::nextTicket() {
    static Ticket last = 0;
    return ++last;
}

void PendingRequestsBase::logUnasked() const {
    engine::logWarning("%s: an answer no request waits for is dropped", name_.c_str());
}

void PendingRequestsBase::logDropped(size_t count) const {
    engine::logInfo("%s: %zu request(s) of a lost connection or an earlier login get no answer",
                    name_.c_str(), count);
}

void PendingRequestsBase::logTimedOut(size_t count) const {
    engine::logWarning("%s: %zu request(s) got no answer within %g s; they wait no longer",
                       name_.c_str(), count, answerSeconds_);
}

void PendingRequestsBase::logPassedOver(size_t count) const {
    engine::logWarning("%s: the server passed over %zu request(s); they get no answer",
                       name_.c_str(), count);
}

}  // namespace game
