#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/number_counter.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace engine {
class Scale9Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

class CustomButton;
class NumberType;

// The quantity bar: a framed number with a minus button at its left end and a plus button at
// its right end. Touching the number opens the keypad (NumberType) above it; typing starts from
// 0 and is capped by the maximum only. The owner sets the minimum and the maximum.
class CommonNumBar : public std::enable_shared_from_this<CommonNumBar> {
  public:
    static constexpr double kDefaultFontSize = 26;
    static constexpr double kPadOffsetX = -215;

    static std::shared_ptr<CommonNumBar> New(const engine::NodePtr& parent, engine::Size size,
                                             std::optional<double> fontSize = {});

    struct Token {
      private:
        Token() = default;
        friend class CommonNumBar;
    };
    CommonNumBar(Token, engine::Size size, double fontSize);
    ~CommonNumBar();

    int64_t getNum() const { return counter.getNum(); }
    void setNum(int64_t n) { counter.setNum(n); }
    void pushNum(int64_t digit) { counter.pushNum(digit); }
    void popNum() { counter.popNum(); }
    void addOne() { counter.addOne(); }
    void subOne() { counter.subOne(); }
    void setMaxSuffix(std::optional<int64_t> n) { counter.setMaxSuffix(n); }
    void setMinSuffix(std::optional<int64_t> n) { counter.setMinSuffix(n); }
    void setStep(int64_t n) { counter.setStep(n); }
    void addChangeEventListener(NumberCounter::Listener fn) {
        counter.addChangeEventListener(std::move(fn));
    }
    const std::optional<int64_t>& max_suffix_num() const { return counter.max_suffix_num; }

    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    base::SizedLabel* getLabel() const { return num_label.get(); }
    void setBackgroundVisible(bool flag);
    // The keypad can no longer be opened; plus and minus keep working.
    void unRegisterEvents();
    // Closes an open keypad.
    void DeleteMe();

    // The keypad now open (nullptr when none).
    NumberType* getNumberType() const { return number_type.get(); }
    void openNumberType();

    engine::NodeWeak parent_wnd;
    engine::Size size;
    double font_size;
    NumberCounter counter;
    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<base::SizedLabel> num_label;
    std::shared_ptr<CustomButton> sub_btn;
    std::shared_ptr<CustomButton> add_btn;

  private:
    void build(const engine::NodePtr& parent);
    void onKey(int code);
    void dropNumberType();

    std::shared_ptr<NumberType> number_type;
};

using CommonNumBarPtr = std::shared_ptr<CommonNumBar>;

}  // namespace common
