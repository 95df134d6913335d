#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Label;
class LayerColor;
class ScrollView;
class Slider;
}  // namespace engine

namespace common {

class CustomButton;
class RichLabel;

// Developer value sliders: values registered by name, shown on a panel of columns refreshed
// ten times a second, each range of a value tuned by a slider whose changes go to the value's
// setter as the list of its column's slider values.
class DebugValue : public std::enable_shared_from_this<DebugValue> {
  public:
    static constexpr const char* kTimer = "DebugValue";
    // A slider's bar when its picture gives no size: shown at twice its size, it fills a
    // value column (180 wide) and no more.
    static constexpr double kBarWidth = 90;
    static constexpr double kBarHeight = 12;
    struct Range {
        double lowest = 0;
        double highest = 100;
        double start = 0;
    };
    struct Entry {
        std::string name;
        std::function<std::string()> get_fun;
        std::function<void(const std::vector<double>&)> set_fun;
        std::vector<Range> min_max_list;
        std::function<void()> update_fun;
    };
    // Slider values of one node, by slider position (1-based positions, stored from 0).
    struct Values {
        std::vector<double> val;
    };
    // One slider: the bar, fill and knob pictures, the knob starting at the start's percentage;
    // every change of the knob by touch goes through setPercent, which also moves the knob.
    class Slider {
      public:
        Slider(std::shared_ptr<Values> values, size_t position, Range range,
               std::function<void(const std::vector<double>&)> set);
        void setPercent(double percent);
        double percent() const { return percent_; }
        double value() const;
        std::shared_ptr<engine::Label> label;
        engine::NodePtr node;
        std::shared_ptr<engine::Slider> slider;

      private:
        std::shared_ptr<Values> values_;
        size_t position_;
        Range range_;
        std::function<void(const std::vector<double>&)> set_;
        double percent_ = 0;
    };

    // Registers a value for every panel built later; an empty name is refused.
    static void add(const std::string& name, std::function<std::string()> getter,
                    std::function<void(const std::vector<double>&)> setter = {},
                    std::vector<Range> ranges = {});
    static const std::vector<std::shared_ptr<Entry>>& value_list();
    // A slider on `parent` for position `position` (1-based) of `values`.
    static std::shared_ptr<Slider> addSlider(const engine::NodePtr& parent, double x, double y,
                                             std::shared_ptr<Values> values, size_t position,
                                             Range range,
                                             std::function<void(const std::vector<double>&)> set);

    // A "btn1" button of label size 25 at 0.8 scale; touch ended calls the handler with the
    // argument.
    static std::shared_ptr<CustomButton> addButton(
        const engine::NodePtr& parent, const std::string& label, double x, double y,
        std::function<void(const engine::Value&)> handler, engine::Value argument = {});

    static std::shared_ptr<DebugValue> create();
    engine::NodePtr root() const;
    void update();
    void clearValue(const std::string& name);
    // The fixed column's rows: "-点击穿透-", "=显隐面板=", "x整个关掉x".
    void switchTouch();
    void switchShow();
    void closeAll();
    bool touchEnabled() const { return scroll_view_touchenable_; }
    bool columnsShown() const { return scroll_view_show_; }
    struct Column {
        std::shared_ptr<Entry> entry;
        // A vertical scroll area holding the value's text at its top and its sliders.
        std::shared_ptr<engine::ScrollView> node;
        std::shared_ptr<RichLabel> label;
        std::shared_ptr<Values> values;
        std::vector<std::shared_ptr<Slider>> sliders;
    };
    const std::vector<Column>& columns() const { return columns_; }

    struct Token {
      private:
        Token() = default;
        friend class DebugValue;
    };
    explicit DebugValue(Token) {}

  private:
    void build();
    void buildColumns();

    std::shared_ptr<engine::ScrollView> scroll_view_;
    std::vector<Column> columns_;
    bool scroll_view_touchenable_ = true;
    bool scroll_view_show_ = true;
};

}  // namespace common
