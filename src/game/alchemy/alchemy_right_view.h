#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "engine/widgets/widget.h"

namespace game {

// The alchemy furnace's right column. Only its title strip is built so far; other features
// use it for their own titles.
class AlchemyRightView {
  public:
    static constexpr double kTitleWidth = 360;
    static constexpr double kTitleHeight = 20;
    // A 360 x 20 strip anchored at its top centre at (x, y): two mirrored ornaments and a
    // centred label (size 22, palette 301) with the text.
    static std::pair<std::shared_ptr<engine::Widget>, std::shared_ptr<base::SizedLabel>>
    createTitleTxt(const std::string& text, double x, double y);
};

}  // namespace game
