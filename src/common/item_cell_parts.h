#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

// Decorations the item cell and the reward cell draw alike. Each part is made at first use in
// the slot the cell passes and afterwards only shown, hidden or changed.

// Image, scale, x and y of a corner icon given directly.
struct CellIconPlacement {
    std::string image;
    std::optional<double> scale;
    std::optional<double> x;
    std::optional<double> y;
};

// The row of small stars along the bottom of a cell `width` wide, centred; none without a
// positive count.
void drawStarRow(std::vector<std::shared_ptr<engine::Sprite>>& stars, const engine::NodePtr& parent,
                 double width, std::optional<int64_t> count);

// The corner icon of `spec` ({item id, scale, x, y} of an item row's cli_ext) or, without a
// spec, of `placement`; hidden when neither is given.
void drawSmallIcon(std::shared_ptr<engine::Sprite>& icon, const engine::NodePtr& parent, int z,
                   double width, const engine::Value& spec,
                   const std::optional<CellIconPlacement>& placement);

// The slanted corner label: its sprite is placed at (x, y) when first made.
void drawMark(std::shared_ptr<engine::Sprite>& mark, std::shared_ptr<base::SizedLabel>& markText,
              const engine::NodePtr& parent, double x, double y, int z, bool show,
              const std::string& image, const std::string& text, std::optional<double> fontSize,
              std::optional<int64_t> colorIndex, std::optional<double> rotation);

// The corner label an item row asks for: its showMarkTag text, else "限时" on a drug of limited
// time or "<grade>阶" on an artifact equip; none for other items and for a missing row.
std::optional<std::string> itemMarkText(int64_t bid, const engine::Value& row);

}  // namespace common
