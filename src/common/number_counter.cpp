/*
 * Keeps one integer that is stepped or typed digit by digit. Typing, deleting and stepping each
 * work out a candidate and hand it to setNum, which caps it at the maximum, stores it and reports
 * it to onShow and then to the listener. The minimum is applied by subOne alone, so typing can
 * leave the number below it.
 */
#include "common/number_counter.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace common {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    // A sum overflows only when both operands have the same sign, so b alone tells which end was
    // passed.
    return b > 0 ? kMax : kMin;
}

}  // namespace

void NumberCounter::setNum(int64_t n) {
    if (max_suffix_num && n > *max_suffix_num) n = *max_suffix_num;
    num = n;
    if (onShow) onShow(num);
    if (call_back) {
        // Called through a copy, so a listener that replaces call_back does not destroy the
        // function it runs in.
        const Listener listener = call_back;
        listener(num);
    }
}

void NumberCounter::pushNum(int64_t digit) {
    if (digit < 0 || digit > 9) {
        engine::logError("NumberCounter: %lld is not a digit", static_cast<long long>(digit));
        return;
    }
    int64_t shifted = 0;
    int64_t next = 0;
    // The digit takes the number's sign: -12 then 5 gives -125, not -115.
    const int64_t signedDigit = num < 0 ? -digit : digit;
    if (__builtin_mul_overflow(num, int64_t{10}, &shifted) ||
        __builtin_add_overflow(shifted, signedDigit, &next)) {
        // Past 64 bits the typed value is above any maximum there is.
        if (max_suffix_num && num >= 0) {
            setNum(*max_suffix_num);
        } else {
            engine::logWarning("NumberCounter: %lld%lld does not fit; the digit is left out",
                               static_cast<long long>(num), static_cast<long long>(digit));
        }
        return;
    }
    setNum(next);
}

void NumberCounter::popNum() {
    // Division truncates toward zero: -12 becomes -1.
    setNum(num / 10);
}

void NumberCounter::addOne() {
    int64_t next = saturatingAdd(num, cur_step);
    if (max_suffix_num) next = std::min(next, *max_suffix_num);
    setNum(next);
}

void NumberCounter::subOne() {
    if (!min_suffix_num) {
        engine::logError("NumberCounter: minus without a minimum");
        return;
    }
    // kMin has no positive counterpart to negate to, so kMax takes its place.
    setNum(std::max(saturatingAdd(num, cur_step == kMin ? kMax : -cur_step), *min_suffix_num));
}

}  // namespace common
