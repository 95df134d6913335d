#pragma once

#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Widget;
}

// The section titles several features share.
namespace common {

// A strip of ornaments and a label, and the label itself.
struct TitleStrip {
    std::shared_ptr<engine::Widget> strip;
    std::shared_ptr<base::SizedLabel> label;
};

// A 360 x 20 strip anchored at its top centre at (x, y): two mirrored "line7" ornaments and a
// label (size 22, palette 301) 180 from the left and 12 from the bottom, showing the text.
// Added nowhere.
TitleStrip ornamentTitle(const std::string& text, double x, double y);
// The same strip at another size and label size: the ornaments at its two ends, the label at
// its middle, 12 from the bottom of a 20-high strip.
TitleStrip ornamentTitle(const std::string& text, double x, double y, const engine::Size& size,
                         double fontSize);

// A heading bar: the gradient "bg_jianbian9" of that width by 30, the decoration "bg_20" 45
// left of its centre and the text (font 20, colour 302, named "text") 10 from its left edge,
// with its top left corner at (x, y). Added to the parent when one is given.
std::shared_ptr<engine::Widget> headingBar(const std::string& text, double width, double x,
                                           double y, const engine::NodePtr& parent = nullptr);

}  // namespace common
