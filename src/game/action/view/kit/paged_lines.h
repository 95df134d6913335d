#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/scroll_view.h"

namespace common {
class RichLabel;
}

namespace game::kit {

// Rich-text lines in a vertical list, a page of them at a time: the first page on show(), the
// next on next() (the list reaching its end). The lines stack from `pad` under the top, each at
// least kMinLine high and `gap` above the next, at `x` with `anchor`, wrapped at `width`; the
// inner list is at least as high as the list. Labels are kept by position (from 1) and reused.
class PagedLines {
  public:
    struct Style {
        int64_t perPage;
        double x;
        engine::Vec2 anchor;
        double width;
        double gap;
        double pad;
        std::string name;  // a line is named name + its position
    };
    static constexpr double kMinLine = 30;

    explicit PagedLines(Style style) : style_(std::move(style)) {}

    // Hides the shown lines and shows the first page of `count`; text(i) is line i (from 1).
    void show(engine::ScrollViewPtr list, int64_t count, std::function<std::string(int64_t)> text);
    void next();
    const std::map<int64_t, std::shared_ptr<common::RichLabel>>& labels() const { return labels_; }

  private:
    Style style_;
    engine::ScrollViewPtr list_;
    std::function<std::string(int64_t)> text_;
    std::map<int64_t, std::shared_ptr<common::RichLabel>> labels_;
    int64_t count_ = 0;
    int64_t cur_page_ = 0;
};

}  // namespace game::kit
