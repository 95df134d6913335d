/*
 * Runs the question on a shortfall through its life: ask opens it, the tap either pays or is
 * refused, and a refusal asks for a new quote whose arrival reopens the question. Two flags carry
 * the state between these calls: open_ while a question shows, reask_ while one is due to return.
 * The owner's part is reached only through the hooks, and it has to call quoted when its quote
 * comes.
 */
#include "game/equip/shortfall_quote.h"

#include <utility>

#include "common/alive_binding.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"

namespace game {

using engine::Value;

ShortfallQuote::ShortfallQuote(Hooks hooks) : hooks_(std::move(hooks)) {}

// The bindings need a weak reference to an object already owned by a shared pointer, so they are
// made here and not in the constructor; an object built directly would hear no bag changes.
std::shared_ptr<ShortfallQuote> ShortfallQuote::New(Hooks hooks) {
    auto quote = std::make_shared<ShortfallQuote>(std::move(hooks));
    auto& bus = services::GlobalEvent::getInstance();
    for (const char* changed : {BackPackEvent::GET_ALL_DATA, BackPackEvent::ADD_GOODS,
                                BackPackEvent::MODIFY_GOODS_NUM, BackPackEvent::DELETE_GOODS})
        quote->events_.push_back(bus.Bind(
            changed,
            common::bindAlive(quote, [](ShortfallQuote& self, const services::EventArgs& args) {
                // (bag, ...)
                if (args.empty()) return;
                if (const auto& hook = self.hooks_.bagChanged) hook(args[0].toInt(0));
            })));
    return quote;
}

ShortfallQuote::~ShortfallQuote() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : events_)
        bus.UnBind(h);
}

// Appends each asset as two numbers, so goods {900, 5001, 2} with an asset {7, 30} become {900,
// 5001, 2, 7, 30}. A changed asset cost thus makes a different quote even at the same gold.
PaidRequests::Quote ShortfallQuote::quoteOf(int64_t gold, PaidRequests::Goods goods,
                                            const Value& assets) {
    for (const Value& cost : assets.elements()) {
        goods.push_back(cost["assets_code"].toInt(0));
        goods.push_back(cost["val"].toInt(0));
    }
    return PaidRequests::Quote{gold, std::move(goods)};
}

std::function<void()> ShortfallQuote::tap(const PaidRequests::Quote& shown,
                                          PaidRequests::Current now,
                                          std::function<void(const PaidRequests::Quote&)> pay) {
    const std::weak_ptr<ShortfallQuote> owner = common::weakSelf(this);
    // Nothing quoted now (the page gone, the quote not come) is a price no question showed.
    auto current = [now = std::move(now)]() -> std::optional<PaidRequests::Quote> {
        const std::optional<PaidRequests::Quote> q = now ? now() : std::nullopt;
        return q.value_or(PaidRequests::Quote{-1, {}});
    };
    auto paying = [owner, pay = std::move(pay)](const PaidRequests::Quote& paid) {
        // Cleared before pay runs, so that pay already sees asking() as false and a question it
        // opens is not marked closed afterwards.
        if (const auto self = owner.lock()) self->open_ = false;
        if (pay) pay(paid);
    };
    return PaidRequests::onQuotedTap(shown, std::move(current), std::move(paying), [owner] {
        if (const auto self = owner.lock()) {
            self->refuse();
            return;
        }
        engine::logWarning("shortfall quote: the page of the question is gone");
        common::message(kItemChanged);
    });
}

bool ShortfallQuote::ask(const Question& question, PaidRequests::Current now,
                         std::function<void(const PaidRequests::Quote&)> pay) {
    // Cleared first, because the silent path below may be refused inside confirm, and refuse must
    // be able to set it again.
    reask_ = false;
    const auto confirm = tap(question.shown, std::move(now), std::move(pay));
    if (BackPackCtrl::showGoodsLess(question.items, Value(question.shown.price), "gold", confirm,
                                    question.key, question.shown.price, question.assets)) {
        open_ = true;
        return true;
    }
    // No window showed, but the purchase still goes through the same comparison of quotes as a
    // tap.
    confirm();
    return false;
}

void ShortfallQuote::refuse() {
    const char* words = hooks_.why ? hooks_.why() : kMaterialChanged;
    engine::logWarning("shortfall quote: the count or price changed since its question (%s)",
                       words);
    common::message(words);
    open_ = false;
    // Set before requote, so a quote that arrives within that call still finds the question
    // waiting. If the owner has nothing to ask, the flag is taken back.
    reask_ = true;
    if (!hooks_.requote || !hooks_.requote()) reask_ = false;
}

void ShortfallQuote::quoted() {
    if (!reask_) return;
    // Cleared before reopen, so a reopen that calls askAgain or is refused at once keeps its new
    // mark.
    reask_ = false;
    if (hooks_.reopen) hooks_.reopen();
}

}  // namespace game
