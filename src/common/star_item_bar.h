#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class LoadingBar;
}  // namespace engine

namespace common {

// The bar under a selected look's cell in a looks strip (the seat's, the spirit artifact's and
// the spirit beast's skins): the pieces the next star costs, owned against needed, on a 90 x 28
// background with an 82 x 18 fill, green with the arrow "green_up" when enough are owned, else
// the plain fill with "blue_up". Made on the strip's first need, dropped with the strip's cells.
class StarItemBar {
  public:
    static constexpr double kWidth = 90, kHeight = 28, kFillW = 82, kFillH = 18;

    // Names the bar's node `name` ("star_bar"); its parts are "star_fill", "star_arrow" and
    // "star_text".
    StarItemBar(const engine::NodePtr& parent, const std::string& name, int z = 2);
    // Centred at (x, y) of the parent, shown.
    void show(double x, double y, int64_t owned, int64_t need);
    void hide();
    const engine::NodePtr& node() const { return root_; }

  private:
    engine::NodePtr root_;
    std::shared_ptr<engine::LoadingBar> fill_;
    std::shared_ptr<engine::ImageView> arrow_;
    std::shared_ptr<base::SizedLabel> text_;
};

}  // namespace common
