#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/value.h"

namespace game {

// Requests that went out and wait for their answers, each with what its answer is read against
// (the item sold, the tab and item a quote was asked for). One rule for every such pairing:
// - an entry is made only for a request that went out;
// - entries belong to the connection and the login they were sent on: a lost connection or a
//   relogin (DengluEvent::RE_LINK_GAME) drops them, since none of them will be answered, so a
//   later answer never pairs with a request of an earlier connection;
// - an answer takes the request it names by the key it carries, where it carries one, else the
//   oldest one: the server answers in request order, so requests older than the one an answer
//   names were passed over and are dropped too; for a number the server also pushes by itself
//   (Answers::AlsoPushed) a record it names takes that request only, since a push is no answer
//   in the order of the requests;
// - a request of the connection whose answer does not come within answerSeconds() waits no
//   longer (logged), so one lost answer never holds up what waits behind it;
// - an answer nobody waits for is logged and dropped.
// Each entry has a ticket, unique for the run, that the answer's event may hand on so that a
// screen knows the answer to its own latest request without keeping a queue of its own.
class PendingRequestsBase {
  public:
    using Ticket = uint64_t;
    // What the entries live as long as: the game connection and its login, answered in request
    // order; or the run, answered in any order (pairings with device services, whose answers
    // come whatever the connection does).
    enum class Lifetime { Connection, Run };
    // How the server answers requests of the connection: only in request order, or also with
    // records it pushes by itself, between the answers.
    enum class Answers { InOrder, AlsoPushed };
    // How long a request of the connection waits for its answer by default.
    static constexpr double kAnswerSeconds = 30;

    PendingRequestsBase(const PendingRequestsBase&) = delete;
    PendingRequestsBase& operator=(const PendingRequestsBase&) = delete;

    // The request number, 0 for a pairing with a device service.
    uint32_t number() const { return number_; }
    // How long a request of the connection waits for its answer; 0: as long as its connection.
    double answerSeconds() const { return answerSeconds_; }
    void setAnswerSeconds(double seconds) { answerSeconds_ = seconds; }
    // The count of relogins that succeeded in the run, which the login service keeps; it sets
    // this at its set-up. Unset, no relogin has happened.
    static void setReloginCount(std::function<uint64_t()> count);

  protected:
    // The connection and the login requests go out on; changes on every new connection and on
    // every relogin.
    struct Session {
        int connection = 0;
        uint64_t relogins = 0;
        bool operator==(const Session&) const = default;
    };

    PendingRequestsBase(uint32_t number, Answers answers);
    PendingRequestsBase(std::string name, Lifetime lifetime, Answers answers);
    ~PendingRequestsBase() = default;

    // Sends request number() with these fields: whether it went out.
    bool sendNow(std::initializer_list<std::pair<const char*, engine::Value>> fields) const;
    Session session() const;
    bool current(const Session& stamp) const;
    // The time a request goes out at; and whether one sent at `sentAt` still waits.
    double now() const;
    bool inTime(double sentAt) const;
    static Ticket nextTicket();
    bool inOrder() const {
        return lifetime_ == Lifetime::Connection && answers_ == Answers::InOrder;
    }
    void logUnasked() const;
    void logDropped(size_t count) const;
    void logTimedOut(size_t count) const;
    void logPassedOver(size_t count) const;

  private:
    uint32_t number_ = 0;
    std::string name_;
    Lifetime lifetime_ = Lifetime::Connection;
    Answers answers_ = Answers::InOrder;
    double answerSeconds_ = kAnswerSeconds;
};

template <class T>
class PendingRequests : public PendingRequestsBase {
  public:
    using Fields = std::initializer_list<std::pair<const char*, engine::Value>>;
    struct Entry {
        Ticket ticket = 0;
        T what{};
    };

    // The requests of server message `number`, living as long as their connection.
    explicit PendingRequests(uint32_t number, Answers answers = Answers::InOrder)
        : PendingRequestsBase(number, answers) {}
    // A pairing named `name` (for the log) with the given lifetime.
    PendingRequests(std::string name, Lifetime lifetime, Answers answers = Answers::InOrder)
        : PendingRequestsBase(std::move(name), lifetime, answers) {}

    // Sends request number() and, when it went out, waits for its answer with `what`: the
    // entry's ticket; nothing when the request did not go out.
    std::optional<Ticket> send(T what, Fields fields = {}) {
        if (!sendNow(fields)) return std::nullopt;
        return add(std::move(what));
    }
    // Waits for the answer to a request the caller has sent itself, after it went out.
    Ticket add(T what) {
        prune();
        const Ticket ticket = nextTicket();
        entries_.push_back({{ticket, std::move(what)}, session(), now()});
        return ticket;
    }

    // The oldest request waiting, taken off: the one an answer without a key answers. Nothing
    // when none waits (logged: the answer is dropped).
    std::optional<Entry> take() {
        prune();
        if (entries_.empty()) {
            logUnasked();
            return std::nullopt;
        }
        Entry entry = std::move(entries_.front().entry);
        entries_.pop_front();
        return entry;
    }
    // The oldest request for which `matches(what)` holds, taken off: the one an answer with a
    // key answers; on the connection the older ones go with it, unless the server also pushes
    // this number. Nothing when none waits (logged).
    template <class Match>
    std::optional<Entry> take(Match matches) {
        prune();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!matches(std::as_const(it->entry.what))) continue;
            Entry entry = std::move(it->entry);
            if (inOrder() && it != entries_.begin()) {
                logPassedOver(static_cast<size_t>(it - entries_.begin()));
                entries_.erase(entries_.begin(), it + 1);
            } else {
                entries_.erase(it);
            }
            return entry;
        }
        logUnasked();
        return std::nullopt;
    }

    // Whether the request with this ticket waits.
    bool waitsTicket(Ticket ticket) const {
        prune();
        for (const Stamped& s : entries_)
            if (s.entry.ticket == ticket) return true;
        return false;
    }
    // Whether a request for which `matches(what)` holds waits.
    template <class Match>
    bool waits(Match matches) const {
        prune();
        for (const Stamped& s : entries_)
            if (matches(s.entry.what)) return true;
        return false;
    }
    // The oldest request waiting, if any.
    const Entry* oldest() const {
        prune();
        return entries_.empty() ? nullptr : &entries_.front().entry;
    }
    // The latest request waiting, if any.
    const Entry* newest() const {
        prune();
        return entries_.empty() ? nullptr : &entries_.back().entry;
    }
    size_t size() const {
        prune();
        return entries_.size();
    }
    bool empty() const { return size() == 0; }
    void clear() { entries_.clear(); }

  private:
    struct Stamped {
        Entry entry;
        Session sent;
        double sentAt = 0;
    };
    // Drops the requests of an earlier connection or login and those whose answer is overdue:
    // sessions and times only move on, so those stand first.
    void prune() const {
        size_t dropped = 0;
        size_t late = 0;
        while (!entries_.empty()) {
            const Stamped& first = entries_.front();
            if (!current(first.sent))
                ++dropped;
            else if (!inTime(first.sentAt))
                ++late;
            else
                break;
            entries_.pop_front();
        }
        if (dropped > 0) logDropped(dropped);
        if (late > 0) logTimedOut(late);
    }

    mutable std::deque<Stamped> entries_;
};

}  // namespace game
