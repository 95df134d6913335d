#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace common {

// The number behind the quantity bar and the keypad window: a value stepped by plus and minus
// and typed digit by digit, capped by the maximum. Arithmetic saturates instead of overflowing:
// without a maximum, a digit that would not fit in 64 bits is refused.
class NumberCounter {
  public:
    using Listener = std::function<void(int64_t num)>;

    int64_t getNum() const { return num; }
    // Capped at the maximum (the minimum is not applied); the listener hears it even when
    // unchanged.
    void setNum(int64_t n);
    // Appends the digit to the decimal text of the number (0 then 5 gives 5).
    void pushNum(int64_t digit);
    // Drops the last decimal digit; a one-digit number becomes 0.
    void popNum();
    void addOne();
    // Needs a minimum: without one it is logged and does nothing.
    void subOne();
    void setMaxSuffix(std::optional<int64_t> n) { max_suffix_num = n; }
    void setMinSuffix(std::optional<int64_t> n) { min_suffix_num = n; }
    void setStep(int64_t n) { cur_step = n; }
    void addChangeEventListener(Listener fn) { call_back = std::move(fn); }

    int64_t num = 0;
    int64_t cur_step = 1;
    std::optional<int64_t> max_suffix_num;
    std::optional<int64_t> min_suffix_num;
    Listener call_back;
    // Runs after every change, before the listener: the owner shows the number.
    std::function<void(int64_t)> onShow;
};

}  // namespace common
