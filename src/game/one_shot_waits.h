#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/pending_requests.h"

namespace game {

// One-shot waits: "when the list comes, open the window", "when the ingots change, ask again".
// They pair like requests and answers (PendingRequests), for one rule:
// - a wait is bound only when what it waits for can come: after its request went out (keyed by
//   that request's ticket), or while the use it belongs to lasts (keyed by that use, a dungeon);
// - it ends at the first arrival of its own key and runs once, never for another key;
// - it belongs to the connection and the login it was bound on: a lost connection or a relogin
//   drops it, so nothing opens or is sent by itself after a reconnect;
// - it waits no longer than its time (answerSeconds() of its requests, or `seconds`; 0: as
//   long as its connection);
// - its owner drops it when its use ends (the dungeon left, the window closed).
// `Args` are what the arrival hands to the wait (the record that came).
template <class Key, class... Args>
class OneShotWaits {
  public:
    using Then = std::function<void(Args...)>;

    explicit OneShotWaits(std::string name, double seconds = PendingRequestsBase::kAnswerSeconds)
        : waits_(std::move(name), PendingRequestsBase::Lifetime::Connection,
                 PendingRequestsBase::Answers::AlsoPushed) {
        waits_.setAnswerSeconds(seconds);
    }

    // Waits for `key`; bind it only once what it waits for can come.
    void add(Key key, Then then) { waits_.add({std::move(key), std::move(then)}); }
    // The same, unless a wait is bound already: the first one decides. Whether this one is.
    bool addFirst(Key key, Then then) {
        if (waiting()) return false;
        add(std::move(key), std::move(then));
        return true;
    }

    bool waiting() const { return !waits_.empty(); }
    bool waits(const Key& key) const {
        return waits_.waits([&key](const Wait& w) { return w.key == key; });
    }
    // The key of the oldest wait, if one is bound.
    std::optional<Key> oldestKey() const {
        if (waits_.empty()) return std::nullopt;
        return waits_.oldest()->what.key;
    }

    // `key` came: the oldest wait for it ends, then runs. Whether one ran.
    bool take(const Key& key, Args... args) {
        if (!waits(key)) return false;
        const auto wait = waits_.take([&key](const Wait& w) { return w.key == key; });
        if (!wait) return false;
        if (wait->what.then) wait->what.then(args...);
        return true;
    }
    // Every wait for `key` ends without running (its answer was a refusal).
    void drop(const Key& key) {
        while (waits(key))
            waits_.take([&key](const Wait& w) { return w.key == key; });
    }
    void clear() { waits_.clear(); }

  private:
    struct Wait {
        Key key{};
        Then then;
    };
    PendingRequests<Wait> waits_;
};

}  // namespace game
