#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/common_alert.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

// Requests that spend the player's ingots. Such a request goes out only from the confirming tap
// of a question that showed its price, once per tap, and not while an earlier one of the same
// number waits for its answer:
// - the question's paying button takes onTap(...): a touch outside the dialog, its close button
//   or its countdown never pay, and a question pays at most once;
// - the request goes out through send(...) (or run(...) around a sender of another module),
//   which refuses it while one of its number is unanswered. An answer of that number ends the
//   wait; a reconnect or a lost connection ends every wait.
// - what the question showed is what the tap pays: the question fixes a Quote (its price and
//   goods) when it opens, and its tap (onTap with the quote) pays only while the feature still
//   quotes the same, else it pays nothing and may ask again. A price that cannot be shown
//   (canShow) shows no question.
class PaidRequests {
  public:
    using Fields = std::initializer_list<std::pair<const char*, engine::Value>>;

    // What a question showed: the price and the goods its tap buys (a kind of payment, a slot,
    // the items counted, a refresh count), fixed when it opened.
    struct Quote {
        int64_t price = 0;
        std::vector<int64_t> goods;
        bool operator==(const Quote&) const = default;
    };
    // What the feature would sell now, or nullopt when it sells nothing (closed, busy, gone).
    using Current = std::function<std::optional<Quote>()>;

    static PaidRequests& getInstance();
    static bool hasInstance();
    ~PaidRequests();
    PaidRequests(const PaidRequests&) = delete;
    PaidRequests& operator=(const PaidRequests&) = delete;

    // Sends paid request `number`; nullopt (logged) while one of its number waits, else what
    // sendRequest gives. It waits from when it went out until its answer.
    std::optional<bool> send(uint32_t number, Fields fields = {});
    // The same for a request whose sender lies in another module: runs `sender` unless `number`
    // waits; `sender` gives whether the request went out. False when refused or not sent.
    bool run(uint32_t number, const std::function<bool()>& sender);
    // A free send that the server may still price (the last free refresh, the first card flip,
    // an attempt paid with material): a tap quoted at 0, so a second tap while it waits sends
    // nothing, as for a paid one.
    std::optional<bool> sendFree(uint32_t number, Fields fields = {});
    bool runFree(uint32_t number, const std::function<bool()>& sender);
    bool waiting(uint32_t number) const { return waiting_.contains(number); }
    void clear();

    // The callback for the button of a question that showed the price: runs `pay` for a tap on
    // one of the dialog's buttons, at most once per question; a dismissal or the countdown runs
    // nothing.
    static common::CommonAlert::Callback onTap(std::function<void()> pay);
    // The same for a question that showed `shown`: at the tap `now` tells what the feature
    // quotes now; the same quote runs `pay` with it, anything else (another price or goods,
    // nothing to sell) pays nothing and is logged; `again` (when given) asks anew while the
    // feature still sells something.
    static common::CommonAlert::Callback onTap(Quote shown, Current now,
                                               std::function<void(const Quote&)> pay,
                                               std::function<void()> again = {});
    // Whether `quote` has a price a question can show (above 0); a price read as 0 from a
    // missing row or an unreadable cost is logged, and its question is not shown.
    static bool canShow(const Quote& quote, const char* what);

  private:
    struct Key {};

  public:
    explicit PaidRequests(Key);

  private:
    void mark(uint32_t number);
    void answered(uint32_t number);

    std::set<uint32_t> waiting_;
    services::GlobalEvent::Handle relink_ = 0;
    services::GlobalEvent::Handle lost_ = 0;
};

}  // namespace game
