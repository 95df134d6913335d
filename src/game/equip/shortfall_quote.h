#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/value.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace game {

// The question on a priced shortfall: what an equipment, forge or jewel attempt lacks, bought
// for gold through the shortage window. Its owner counts what is short and asks the quote; the
// question holds the count and the assets it priced (`Question::shown`). While it is open the
// bag's changes (a push, the bags a relogin brings) reach the owner to count again, and its tap
// buys only while the owner still quotes what it showed: else it buys nothing, says why, and
// comes again once the quote of the new count came (`quoted`).
class ShortfallQuote : public std::enable_shared_from_this<ShortfallQuote> {
  public:
    // The words of a refused tap.
    static constexpr const char* kNotQuoted = "请求处理中，请稍候";
    static constexpr const char* kMaterialChanged = "材料数量已变化，请重新确认";
    static constexpr const char* kJewelsChanged = "宝石数量已变化，请重新确认";
    static constexpr const char* kItemChanged = "装备已变化，请重新选择";

    struct Hooks {
        // The bag changed (its code): the owner counts again, and asks the quote of a new count.
        std::function<void(int64_t bag)> bagChanged;
        // A tap refused for another count or price: the words that say why.
        std::function<const char*()> why;
        // Then: the owner asks the quote of what is short now; whether a question is to come
        // at it (not with nothing short any more, nor for an item no longer shown).
        std::function<bool()> requote;
        // The question again, at the quote that came.
        std::function<void()> reopen;
    };
    // The hooks of a page held weakly, by its members: `counted` counts again after a bag's
    // change, `requoted` asks the quote of the new count, `again` asks the question again, and
    // `why` gives the words of a refused tap (else `words`, also once the page is gone).
    template <class Page>
    static Hooks hooksOf(const std::weak_ptr<Page>& page, void (Page::*counted)(int64_t),
                         bool (Page::*requoted)(), void (Page::*again)(),
                         std::type_identity_t<const char* (Page::*)() const> why,
                         const char* words) {
        return Hooks{.bagChanged =
                         [page, counted](int64_t bag) {
                             if (const auto p = page.lock()) ((*p).*counted)(bag);
                         },
                     .why =
                         [page, why, words] {
                             const auto p = page.lock();
                             return p && why ? ((*p).*why)() : words;
                         },
                     .requote =
                         [page, requoted] {
                             const auto p = page.lock();
                             return p && ((*p).*requoted)();
                         },
                     .reopen =
                         [page, again] {
                             if (const auto p = page.lock()) ((*p).*again)();
                         }};
    }
    struct Question {
        engine::Value items;   // {item_bid, count} each, as the window lists them
        engine::Value assets;  // the quote's extra costs, {assets_code, val} each
        std::string key;       // the window's day key
        PaidRequests::Quote shown;
    };

    // Made owned, so the bag's bindings and the questions' taps hold it only weakly: a question
    // outlives the page that opened it.
    static std::shared_ptr<ShortfallQuote> New(Hooks hooks);
    explicit ShortfallQuote(Hooks hooks);
    ~ShortfallQuote();
    ShortfallQuote(const ShortfallQuote&) = delete;
    ShortfallQuote& operator=(const ShortfallQuote&) = delete;

    // The quote of `gold` for `goods` (the item and each bid short with its count) and the
    // extra assets the quote spends besides.
    static PaidRequests::Quote quoteOf(int64_t gold, PaidRequests::Goods goods,
                                       const engine::Value& assets = {});

    // Opens the question, or taps it at once where the day's tick silences its price: whether
    // the question shows.
    bool ask(const Question& question, PaidRequests::Current now,
             std::function<void(const PaidRequests::Quote&)> pay);
    // The paying tap of a question showing `shown`: `pay` runs once, only while `now` still
    // gives `shown`; any other count or price (or none) buys nothing and is refused.
    std::function<void()> tap(const PaidRequests::Quote& shown, PaidRequests::Current now,
                              std::function<void(const PaidRequests::Quote&)> pay);
    // The question comes again at the next quote (a count changed before it could be asked).
    void askAgain() { reask_ = true; }
    // No question comes again (another item or tab is shown).
    void cancelAgain() { reask_ = false; }
    // The owner's quote of its count now came: a question refused since comes again.
    void quoted();
    bool asksAgain() const { return reask_; }
    // A question shows and its tap has not run (a dismissed one counts until the next).
    bool asking() const { return open_; }

  private:
    void refuse();

    Hooks hooks_;
    bool reask_ = false;
    bool open_ = false;
    std::vector<services::GlobalEvent::Handle> events_;
};

}  // namespace game
