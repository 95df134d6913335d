#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/common_alert.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

// Requests that spend the player's ingots. Such a request goes out only from the confirming tap
// of a question that showed its price, once per tap, and not while an earlier one of the same
// number waits for its answer:
// - the question fixes a Quote (its price and goods) when it opens, and its paying button takes
//   onTap(shown, now, pay, again): a touch outside the dialog, its close button or its countdown
//   never pay, a question pays at most once, and only while the feature still quotes what it
//   showed (else it pays nothing and may ask again). A price that cannot be shown (canShow)
//   shows no question.
// - the request goes out through send(...) (or run(...) around a sender of another module);
//   a free send that the server may still price through sendFree(...) / runFree(...). Each
//   refuses while one of its number waits for the same goods (Goods: the row, card, order,
//   slot or level it buys; none for a request that buys one thing), logged and with a short
//   toast. An answer ends the oldest of its number's sends that will be answered (an unpaid
//   one keeps its turn; one whose answer may never come takes none); every wait ends with a
//   reconnect or a lost connection, or after kAnswerSeconds (logged).
// - a send of a paid number that spends nothing (a claim, a plain use, a declined relive) goes
//   through sendUnpaid(...) / runUnpaid(...): released to the gate, it waits for nothing, and
//   its page's own guard (a lock per row, a 0.2 s button lock) holds.
// - the numbers of paidNumbers() leave the client only through these: the send gate
//   (installSendGate) refuses, logged, every other request of them.
// - the "今日不再提示" silence of a paid question holds for the payment it was ticked at
//   (silencedToday): the same asset at no more; another asset or a higher amount asks again.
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
    // What the feature would sell now, worked out again from every input of the price, or
    // nullopt when it sells nothing (closed, busy, gone).
    using Current = std::function<std::optional<Quote>()>;

    // What a request buys besides its number: requests of one number for other goods do not
    // wait for each other.
    using Goods = std::vector<int64_t>;

    // How long a request waits for its answer.
    static constexpr double kAnswerSeconds = PendingRequestsBase::kAnswerSeconds;

    static PaidRequests& getInstance();
    static bool hasInstance();
    ~PaidRequests();
    PaidRequests(const PaidRequests&) = delete;
    PaidRequests& operator=(const PaidRequests&) = delete;

    // Sends paid request `number`; nullopt (logged) while one of its number waits, else what
    // sendRequest gives. It waits from when it went out until its answer.
    std::optional<bool> send(uint32_t number, Fields fields = {});
    // The same for the goods it buys: it waits only for a request of `number` for `goods`.
    std::optional<bool> send(uint32_t number, const Goods& goods, Fields fields);
    // The same for a request whose sender lies in another module: runs `sender` unless `number`
    // waits; `sender` gives whether the request went out. False when refused or not sent.
    bool run(uint32_t number, const std::function<bool()>& sender);
    bool run(uint32_t number, const Goods& goods, const std::function<bool()>& sender);
    // A free send that the server may still price (the last free refresh, the first card flip,
    // an equipment attempt that buys what is counted short at a quote of 0): a tap quoted at 0,
    // one in flight as for a paid one.
    std::optional<bool> sendFree(uint32_t number, Fields fields = {});
    std::optional<bool> sendFree(uint32_t number, const Goods& goods, Fields fields);
    bool runFree(uint32_t number, const std::function<bool()>& sender);
    bool runFree(uint32_t number, const Goods& goods, const std::function<bool()>& sender);
    // Whether the server answers a send that spends nothing. Answers of a number come in the
    // order of its sends that are answered; a send whose answer may never come (a declined
    // relive) takes no place in it, so it never takes the answer of a paid send after it.
    enum class Answer { comes, mayNeverCome };
    // A send of a paid number that spends nothing: released for this send, waiting for nothing.
    std::optional<bool> sendUnpaid(uint32_t number, Fields fields = {},
                                   Answer answer = Answer::comes);
    bool runUnpaid(uint32_t number, const std::function<bool()>& sender,
                   Answer answer = Answer::comes);
    // Whether a request of `number` (for any goods, or for `goods`) waits for its answer (one
    // overdue is dropped here, logged).
    bool waiting(uint32_t number) const;
    bool waiting(uint32_t number, const Goods& goods) const;
    void clear();

    // The callback for the paying button of a question that showed `shown`: at the tap `now`
    // tells what the feature quotes now; the same quote runs `pay` with it, anything else
    // (another price or goods, nothing to sell) pays nothing and is logged; `again` (when given)
    // asks anew while the feature still sells something. A dismissal or the countdown runs
    // nothing, and a question pays at most once.
    static common::CommonAlert::Callback onTap(Quote shown, Current now,
                                               std::function<void(const Quote&)> pay,
                                               std::function<void()> again = {});
    // The same comparison for a paying callback that is not a CommonAlert's (a window's own
    // paying button): it runs `pay` at most once, and only at the quote shown.
    static std::function<void()> onQuotedTap(Quote shown, Current now,
                                             std::function<void(const Quote&)> pay,
                                             std::function<void()> again = {});
    // Whether a price of 0 is a price: `shown` where the feature's data prices the goods at 0
    // (a design cost of 0, a server price of 0), `refused` where 0 is what a missing row or an
    // unreadable cost reads as.
    enum class Zero { refused, shown };
    // A tap refused because its own request still waits: logged, and the player told why with
    // the refusal toast (a page whose guard holds the tap before any send uses it too).
    static void refuseWaiting(const char* what);
    // Whether `quote` has a price a question can show (above 0, or 0 when `zero` is shown); any
    // other price is logged, and its question is not shown.
    static bool canShow(const Quote& quote, const char* what, Zero zero = Zero::refused);
    // Whether the question of `key` was silenced today at a payment covering `paying` (the
    // same asset at no more, nothing spent besides beyond the tick's): the payment the
    // question would show, as given to its day box.
    static bool silencedToday(const std::string& key, const common::DayPayment& paying);
    // The payment of `amount` in the asset of `assetCode` (its CodeToAssets key, else its
    // number); a code below 1 gives a payment no tick holds.
    static common::DayPayment payment(int64_t assetCode, int64_t amount);

    // The send gate: a request of a paid number leaves only while this object sends it.
    static void installSendGate();
    static bool mayLeave(uint32_t number);

  private:
    struct Key {};

  public:
    explicit PaidRequests(Key);

  private:
    // What was sent and waits for its answer.
    struct Wait {
        double sentAt = 0;
        uint64_t serial = 0;  // the order of sending: answers of a number come in it
        bool late() const;    // past kAnswerSeconds: it waits no longer
    };
    using WaitKey = std::pair<uint32_t, Goods>;
    // unanswered: an unpaid send whose answer may never come.
    enum class Kind { paid, free, unpaid, unanswered };
    static common::CommonAlert::Callback tapOnce(std::function<void()> pay);
    static std::function<void()> quotedPay(Quote shown, Current now,
                                           std::function<void(const Quote&)> pay,
                                           std::function<void()> again);
    bool overdue(std::map<WaitKey, Wait>::const_iterator it) const;
    bool refused(const WaitKey& key, Kind kind) const;
    bool release(const WaitKey& key, Kind kind, const std::function<bool()>& sender);
    std::optional<bool> sendAs(const WaitKey& key, Kind kind, Fields fields);
    void mark(const WaitKey& key, Kind kind);
    void answered(uint32_t number);

    mutable std::map<WaitKey, Wait> waiting_;
    // Sends that wait for nothing but are answered, by number, kept in the order of sending
    // only so that their answers are not taken for the answer of a paid one sent after them.
    std::multimap<uint32_t, Wait> unpaid_;
    uint64_t serial_ = 0;
    uint32_t released_ = 0;
    services::GlobalEvent::Handle relink_ = 0;
    services::GlobalEvent::Handle lost_ = 0;
};

}  // namespace game
