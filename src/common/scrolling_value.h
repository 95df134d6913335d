#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {

// A number that rolls to a new value digit by digit, units first, one step every 0.05 s, in a
// digit atlas or in an outlined system-font label. Not a node: place it through its own
// operations or reach the display node with getLabel(). The label holds the value
// (keepAliveWith): a maker may drop its pointer, a label made before its parent waits for it.
class ScrollingValue : public std::enable_shared_from_this<ScrollingValue> {
  public:
    static constexpr double tick_time = 0.05;
    enum class Type { Image = 1, Label = 2 };

    // Image: the parameter is a record with item_string_value (default "0"), item_width,
    // item_height and item_start_char; the atlas defaults to the number image "num1". Label:
    // the parameter is the font size.
    static std::shared_ptr<ScrollingValue> New(Type type, const engine::Value& param,
                                               const std::string& atlas = "");
    struct Token {
      private:
        Token() = default;
        friend class ScrollingValue;
    };
    explicit ScrollingValue(Token) {}
    ScrollingValue(const ScrollingValue&) = delete;
    ScrollingValue& operator=(const ScrollingValue&) = delete;

    // A negative value (old or new) is shown at once: digits cannot roll through a sign.
    void setValue(int64_t value, bool animate = true, std::function<void()> done = {});
    void addToParent(const engine::NodePtr& parent, double x, double y);
    const engine::NodePtr& getLabel() const { return label; }
    std::string getString() const;
    engine::Size getContentSize() const;
    double getPositionX() const;
    double getPositionY() const;
    void setPositionX(double x);
    void setAnchorPoint(double x, double y);
    void DeleteMe();

    bool isScrolling() const { return scrolling_status; }

  private:
    struct Pair {
        int per;
        int now;
    };
    void show(int64_t number);
    void stopRoll();
    void step();

    Type type = Type::Label;
    engine::NodePtr label;
    std::string per_value = "0";
    std::string res_path;
    std::vector<Pair> temp_list;
    bool rolling = false;  // a pair is rolling
    Pair current{};
    int64_t place = 1;
    int64_t displayed = 0;
    bool scrolling_status = false;
    std::function<void()> onDone;
};

using ScrollingValuePtr = std::shared_ptr<ScrollingValue>;

}  // namespace common
