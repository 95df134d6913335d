/*
 * Sends requests of paid numbers, keeps track of the ones still unanswered, and builds the
 * callbacks of the questions that lead to them. The paid, free and unpaid forms end up in release,
 * which holds the number in released_ while the sender runs; mayLeave, installed as the send gate
 * of GameNet, lets a paid number out only when it matches. mark records a send that went out and
 * binds the answer handler, and answered ends the oldest record of that number. The tap callbacks
 * keep no state in the instance: they carry their own shared flag and compare quotes before
 * paying.
 */
#include "game/paid_requests.h"

#include <memory>
#include <string>

#include "common/toasts.h"
#include "config/enums_tables.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/paid_numbers.h"
#include "services/game_net.h"

namespace game {

namespace {

constexpr const char* kBindingName = "PaidRequests";
// Shown when a tap is refused because its own request still waits.
constexpr const char* kWaitingToast = "请求处理中，请稍候";

// Handed out by reference so that getInstance can fill the slot and the reset hook can empty it.
std::unique_ptr<PaidRequests>& instanceSlot() {
    static std::unique_ptr<PaidRequests> slot;
    return slot;
}

double clockNow() {
    return engine::Director::getInstance().getTime();
}

// " for 3 7" for the goods {3, 7}, for the logs.
std::string goodsText(const std::vector<int64_t>& goods) {
    // Stays empty when there are no goods, so the log line then shows the number alone.
    std::string text;
    for (const int64_t g : goods)
        text += (text.empty() ? " for " : " ") + std::to_string(g);
    return text;
}

// `pay`, run at most once over all copies.
std::function<void()> once(std::function<void()> pay) {
    // std::function is copyable, so the flag is shared between copies; a bool captured by value
    // would give each copy a run of its own.
    auto paid = std::make_shared<bool>(false);
    return [pay = std::move(pay), paid] {
        if (*paid || !pay) return;
        *paid = true;
        // The flag is already set here, so a pay that triggers this callback again, or throws,
        // gets no second run.
        pay();
    };
}

}  // namespace

// Builds the object on demand. After the reset hook has emptied the slot, the next call makes a
// new one with no waits and nothing released.
PaidRequests& PaidRequests::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The static makes the hook register once, however often the instance is rebuilt.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("PaidRequests",
                                                         [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        // make_unique calls the constructor from outside the class, so it has to be public; its
        // Key parameter is a private type.
        slot = std::make_unique<PaidRequests>(Key{});
    }
    return *slot;
}

// Looks without creating, so the send gate and a late answer do not bring an instance to life.
bool PaidRequests::hasInstance() {
    return instanceSlot() != nullptr;
}

// Both handlers capture `this`, so the destructor has to unbind them before the object goes.
PaidRequests::PaidRequests(Key) {
    installSendGate();
    auto& bus = services::GlobalEvent::getInstance();
    // Waits kept over a new connection would go on refusing taps until they are overdue.
    relink_ = bus.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) { clear(); });
    lost_ = bus.Bind(EventId::DISCONNECT, [this](const services::EventArgs&) { clear(); });
}

PaidRequests::~PaidRequests() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(relink_);
    bus.UnBind(lost_);
}

// The gate is a static function, so it stays in place across a reset of the instance; while there
// is none, paid numbers are refused.
void PaidRequests::installSendGate() {
    static const bool installed = [] {
        services::GameNet::getInstance().setSendGate(&PaidRequests::mayLeave);
        return true;
    }();
    (void)installed;
}

// With released_ at 0, 10505 is refused. While send(10505) runs its sender, 10505 may leave, but
// 10513 is still refused.
bool PaidRequests::mayLeave(uint32_t number) {
    if (!isPaidNumber(number)) return true;
    if (hasInstance() && getInstance().released_ == number) return true;
    engine::logError(
        "paid request %u did not come from a quoted tap or a free send of PaidRequests; not sent",
        number);
    return false;
}

// The limit itself is still in time: with 30 seconds, a request sent at 100 waits at 130 and is
// late just after.
bool PaidRequests::Wait::late() const {
    return clockNow() - sentAt > kAnswerSeconds;
}

// Only tells and logs; the caller must erase the entry when this gives true, or the same warning
// comes again at the next check.
bool PaidRequests::overdue(std::map<WaitKey, Wait>::const_iterator it) const {
    if (!it->second.late()) return false;
    engine::logWarning("paid request %u%s got no answer within %g s; it waits no longer",
                       it->first.first, goodsText(it->first.second).c_str(), kAnswerSeconds);
    return true;
}

bool PaidRequests::waiting(uint32_t number) const {
    // Empty goods sort before all others, so this starts at the first key of the number, and the
    // loop ends where the next number begins.
    for (auto it = waiting_.lower_bound({number, {}});
         it != waiting_.end() && it->first.first == number;) {
        if (!overdue(it)) return true;
        it = waiting_.erase(it);
    }
    return false;
}

// Matches the exact goods. Empty goods are a key of their own: a wait for {3} does not hold back a
// send without goods.
bool PaidRequests::waiting(uint32_t number, const Goods& goods) const {
    const auto it = waiting_.find({number, goods});
    if (it == waiting_.end()) return false;
    if (!overdue(it)) return true;
    waiting_.erase(it);
    return false;
}

// Unpaid kinds pass without a look at the waits. Paid and free sends share waiting_, so each holds
// back the other for the same key.
bool PaidRequests::refused(const WaitKey& key, Kind kind) const {
    if (kind == Kind::unpaid || kind == Kind::unanswered || !waiting(key.first, key.second))
        return false;
    engine::logWarning("%s request %u%s: the previous one is not answered yet; not sent",
                       kind == Kind::free ? "free" : "paid", key.first,
                       goodsText(key.second).c_str());
    common::message(std::string(kWaitingToast));
    return true;
}

void PaidRequests::refuseWaiting(const char* what) {
    engine::logWarning("%s: the previous request is not answered yet; the tap is refused",
                       what ? what : "?");
    common::message(std::string(kWaitingToast));
}

// True only when the sender reported success, the connection is up and the send was recorded. A
// nested release of the same number gives the sender's own result instead.
bool PaidRequests::release(const WaitKey& key, Kind kind, const std::function<bool()>& sender) {
    if (!sender) return false;
    // A sender that releases its number again (a priced gift's use, a card's claim) sends the
    // one request of the outer release, which refuses and waits for it.
    if (released_ == key.first) return sender();
    // Checked before released_ changes, so a refused request never opens the gate.
    if (refused(key, kind)) return false;
    // Released to the send gate for this send only, also when the sender throws.
    struct Released {
        uint32_t& slot;
        uint32_t before;
        // Puts back the earlier number, not 0: if the sender of 10505 releases 10513 inside, 10505
        // is released again once the inner send ends.
        ~Released() { slot = before; }
    } released{released_, std::exchange(released_, key.first)};
    // A failed send leaves no wait behind, so the next tap is not refused because of it.
    if (!sender()) return false;
    // Nothing leaves a client without a connection: there is no answer to wait for.
    if (!services::GameNet::getInstance().IsLoginServerConnect()) return false;
    mark(key, kind);
    return true;
}

std::optional<bool> PaidRequests::sendAs(const WaitKey& key, Kind kind, Fields fields) {
    // In a nested send the outer release has already made this check, and its number must not be
    // refused here.
    if (released_ != key.first && refused(key, kind)) return std::nullopt;
    // Keeps the three-way result of sendRequest, which the bool of release would flatten; without
    // a connection the two can differ.
    std::optional<bool> sent;
    // Capturing by reference is fine because release runs the sender before it returns.
    release(key, kind, [&] {
        sent = sendRequest(key.first, fields);
        return sent == true;
    });
    return sent;
}

std::optional<bool> PaidRequests::send(uint32_t number, Fields fields) {
    return sendAs({number, {}}, Kind::paid, fields);
}

std::optional<bool> PaidRequests::send(uint32_t number, const Goods& goods, Fields fields) {
    return sendAs({number, goods}, Kind::paid, fields);
}

// The sender has to send `number` itself; the gate refuses any other paid number it tries
// directly.
bool PaidRequests::run(uint32_t number, const std::function<bool()>& sender) {
    return release({number, {}}, Kind::paid, sender);
}

bool PaidRequests::run(uint32_t number, const Goods& goods, const std::function<bool()>& sender) {
    return release({number, goods}, Kind::paid, sender);
}

// Recorded just like a paid send, so a free one in flight also holds back a paid one of the same
// key; only the log wording differs.
std::optional<bool> PaidRequests::sendFree(uint32_t number, Fields fields) {
    return sendAs({number, {}}, Kind::free, fields);
}

std::optional<bool> PaidRequests::sendFree(uint32_t number, const Goods& goods, Fields fields) {
    return sendAs({number, goods}, Kind::free, fields);
}

bool PaidRequests::runFree(uint32_t number, const std::function<bool()>& sender) {
    return release({number, {}}, Kind::free, sender);
}

bool PaidRequests::runFree(uint32_t number, const Goods& goods,
                           const std::function<bool()>& sender) {
    return release({number, goods}, Kind::free, sender);
}

namespace {

constexpr bool answerComes(PaidRequests::Answer answer) {
    return answer == PaidRequests::Answer::comes;
}

}  // namespace

std::optional<bool> PaidRequests::sendUnpaid(uint32_t number, Fields fields, Answer answer) {
    return sendAs({number, {}}, answerComes(answer) ? Kind::unpaid : Kind::unanswered, fields);
}

bool PaidRequests::runUnpaid(uint32_t number, const std::function<bool()>& sender, Answer answer) {
    return release({number, {}}, answerComes(answer) ? Kind::unpaid : Kind::unanswered, sender);
}

// Both maps must go together: an old unpaid entry would take the answer of a paid send made on the
// new connection.
void PaidRequests::clear() {
    waiting_.clear();
    unpaid_.clear();
}

// Both maps draw from one serial_, so answered can compare the age of a paid and an unpaid send.
void PaidRequests::mark(const WaitKey& key, Kind kind) {
    // Nothing waits for it, and no answer is counted for it.
    if (kind == Kind::unanswered) return;
    // Copied so that the handler, which outlives this call, holds the number and not a reference
    // to `key`.
    const uint32_t number = key.first;
    // A send that spends nothing waits for nothing (its page's own guard holds), but its answer
    // comes in its turn: it is kept so that it ends no paid wait sent after it.
    if (kind == Kind::unpaid)
        unpaid_.emplace(number, Wait{clockNow(), ++serial_});
    else
        waiting_[key] = {clockNow(), ++serial_};
    // Bound at each send: the binding outlives neither a reset of the connection's handlers
    // nor this object (it finds the instance anew).
    services::GameNet::getInstance().RegisterMsgOperate(
        number,
        [number](const engine::Value&) {
            if (hasInstance()) getInstance().answered(number);
        },
        kBindingName);
}

// Example: an unpaid send has serial 4 and a paid one serial 5. The first answer removes the
// unpaid entry and the paid one goes on waiting; the second answer ends it.
void PaidRequests::answered(uint32_t number) {
    // Answers come in the order of sending: the oldest wait of the number still in time ends.
    auto oldest = waiting_.end();
    // The map is sorted by goods, not by time, so every entry of the number is looked at: {7} with
    // serial 6 ends before {2} with serial 9.
    for (auto it = waiting_.lower_bound({number, {}});
         it != waiting_.end() && it->first.first == number;) {
        if (overdue(it)) {
            it = waiting_.erase(it);
            continue;
        }
        if (oldest == waiting_.end() || it->second.serial < oldest->second.serial) oldest = it;
        ++it;
    }
    // An unpaid send older than it takes the answer instead.
    const auto [from, to] = unpaid_.equal_range(number);
    auto oldestUnpaid = unpaid_.end();
    // Late unpaid entries go without a log line. Erasing from a multimap leaves other iterators
    // valid, so `to` still holds.
    for (auto it = from; it != to;) {
        if (it->second.late()) {
            it = unpaid_.erase(it);
            continue;
        }
        if (oldestUnpaid == unpaid_.end() || it->second.serial < oldestUnpaid->second.serial)
            oldestUnpaid = it;
        ++it;
    }
    if (oldestUnpaid != unpaid_.end() &&
        (oldest == waiting_.end() || oldestUnpaid->second.serial < oldest->second.serial)) {
        unpaid_.erase(oldestUnpaid);
        return;
    }
    if (oldest != waiting_.end()) waiting_.erase(oldest);
}

// A dismissal returns before the inner callback runs, so it does not use up the single run.
common::CommonAlert::Callback PaidRequests::tapOnce(std::function<void()> pay) {
    return [pay = once(std::move(pay))](common::CommonAlert& dialog) {
        using Answer = common::CommonAlert::Answer;
        const Answer by = dialog.answer();
        // Both button answers pay, so this callback belongs on the paying button alone.
        if (by != Answer::ok && by != Answer::cancel) {
            engine::logInfo("paid question closed without a tap: nothing is bought");
            return;
        }
        pay();
    };
}

// The once guard lies outside the quote comparison, so a tap at a changed quote also uses up the
// run. `again` therefore has to open a question with a new callback.
common::CommonAlert::Callback PaidRequests::onTap(Quote shown, Current now,
                                                  std::function<void(const Quote&)> pay,
                                                  std::function<void()> again) {
    return tapOnce(quotedPay(std::move(shown), std::move(now), std::move(pay), std::move(again)));
}

std::function<void()> PaidRequests::onQuotedTap(Quote shown, Current now,
                                                std::function<void(const Quote&)> pay,
                                                std::function<void()> again) {
    return once(quotedPay(std::move(shown), std::move(now), std::move(pay), std::move(again)));
}

std::function<void()> PaidRequests::quotedPay(Quote shown, Current now,
                                              std::function<void(const Quote&)> pay,
                                              std::function<void()> again) {
    return [shown = std::move(shown), now = std::move(now), pay = std::move(pay),
            again = std::move(again)] {
        // An empty `now` reads as nothing to sell, so the tap pays nothing.
        const std::optional<Quote> current = now ? now() : std::nullopt;
        // Goods count as well as price: shown {50, {3}} against current {50, {4}} is refused.
        // nullopt differs from every quote.
        if (current != shown) {
            engine::logWarning(
                "paid question: it showed %lld, the tap would pay %s: nothing is bought",
                static_cast<long long>(shown.price),
                current ? std::to_string(current->price).c_str() : "nothing");
            // Still on sale at another price or with other goods: ask again with those.
            if (current && again) again();
            return;
        }
        if (pay) pay(shown);
    };
}

bool PaidRequests::canShow(const Quote& quote, const char* what, Zero zero) {
    // A price of 0 passes only with Zero::shown; a negative one fails either way.
    if (quote.price > 0 || (quote.price == 0 && zero == Zero::shown)) return true;
    engine::logError("paid question for %s: no price to show (%lld); nothing is asked",
                     what ? what : "?", static_cast<long long>(quote.price));
    return false;
}

bool PaidRequests::silencedToday(const std::string& key, const common::DayPayment& paying) {
    return common::CommonAlert::countIsToday(key, paying);
}

common::DayPayment PaidRequests::payment(int64_t assetCode, int64_t amount) {
    if (assetCode <= 0) {
        engine::logError("paid question: asset code %lld names no asset",
                         static_cast<long long>(assetCode));
        return {std::string(), amount, {}, {}};
    }
    // A code the asset table does not name is still one asset: it goes by its number.
    std::string key = config::EnumsTables::assetKey(assetCode);
    // Code 77 without a name becomes "asset 77", so two unnamed codes do not share a key.
    if (key.empty()) key = "asset " + std::to_string(assetCode);
    return {std::move(key), amount, {}, {}};
}

}  // namespace game
