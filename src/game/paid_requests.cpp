#include "game/paid_requests.h"

#include <memory>
#include <string>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "services/game_net.h"

namespace game {

namespace {

constexpr const char* kBindingName = "PaidRequests";

std::unique_ptr<PaidRequests>& instanceSlot() {
    static std::unique_ptr<PaidRequests> slot;
    return slot;
}

}  // namespace

PaidRequests& PaidRequests::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("PaidRequests",
                                                         [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<PaidRequests>(Key{});
    }
    return *slot;
}

bool PaidRequests::hasInstance() {
    return instanceSlot() != nullptr;
}

PaidRequests::PaidRequests(Key) {
    auto& bus = services::GlobalEvent::getInstance();
    relink_ = bus.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) { clear(); });
    lost_ = bus.Bind(EventId::DISCONNECT, [this](const services::EventArgs&) { clear(); });
}

PaidRequests::~PaidRequests() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(relink_);
    bus.UnBind(lost_);
}

std::optional<bool> PaidRequests::send(uint32_t number, Fields fields) {
    if (waiting(number)) {
        engine::logWarning("paid request %u: the previous one is not answered yet; not sent",
                           number);
        return std::nullopt;
    }
    const std::optional<bool> sent = sendRequest(number, fields);
    if (sent == true) mark(number);
    return sent;
}

bool PaidRequests::run(uint32_t number, const std::function<bool()>& sender) {
    if (waiting(number)) {
        engine::logWarning("paid request %u: the previous one is not answered yet; not sent",
                           number);
        return false;
    }
    if (!sender || !sender()) return false;
    // Nothing leaves a client without a connection: there is no answer to wait for.
    if (!services::GameNet::getInstance().IsLoginServerConnect()) return false;
    mark(number);
    return true;
}

std::optional<bool> PaidRequests::sendFree(uint32_t number, Fields fields) {
    return send(number, fields);
}

bool PaidRequests::runFree(uint32_t number, const std::function<bool()>& sender) {
    return run(number, sender);
}

void PaidRequests::clear() {
    waiting_.clear();
}

void PaidRequests::mark(uint32_t number) {
    waiting_.insert(number);
    // Bound at each send: the binding outlives neither a reset of the connection's handlers
    // nor this object (it finds the instance anew).
    services::GameNet::getInstance().RegisterMsgOperate(
        number,
        [number](const engine::Value&) {
            if (hasInstance()) getInstance().answered(number);
        },
        kBindingName);
}

void PaidRequests::answered(uint32_t number) {
    waiting_.erase(number);
}

common::CommonAlert::Callback PaidRequests::onTap(std::function<void()> pay) {
    auto paid = std::make_shared<bool>(false);
    return [pay = std::move(pay), paid](common::CommonAlert& dialog) {
        using Answer = common::CommonAlert::Answer;
        const Answer by = dialog.answer();
        if (by != Answer::ok && by != Answer::cancel) {
            engine::logInfo("paid question closed without a tap: nothing is bought");
            return;
        }
        if (*paid || !pay) return;
        *paid = true;
        pay();
    };
}

common::CommonAlert::Callback PaidRequests::onTap(Quote shown, Current now,
                                                  std::function<void(const Quote&)> pay,
                                                  std::function<void()> again) {
    return onTap([shown = std::move(shown), now = std::move(now), pay = std::move(pay),
                  again = std::move(again)] {
        const std::optional<Quote> current = now ? now() : std::nullopt;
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
    });
}

bool PaidRequests::canShow(const Quote& quote, const char* what) {
    if (quote.price > 0) return true;
    engine::logError("paid question for %s: no price to show (%lld); nothing is asked",
                     what ? what : "?", static_cast<long long>(quote.price));
    return false;
}

}  // namespace game
