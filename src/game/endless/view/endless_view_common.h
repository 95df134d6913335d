#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
}

namespace game::endless_view {

inline const engine::Color4B kGreen{0, 255, 0, 255};
inline const engine::Color4B kRed{255, 0, 0, 255};
inline const engine::Color4B kLightBlue{162, 223, 254, 255};
inline const engine::Color4B kGreyBlue{142, 177, 202, 255};
inline const engine::Color4B kWhite{255, 255, 255, 255};

// A weak reference to a node of a derived kind, for its own handlers.
template <class T>
std::weak_ptr<T> weakOf(T* node) {
    return std::static_pointer_cast<T>(node->shared_from_this());
}

// "困难" for mode 2, "地狱" for mode 3, nothing otherwise.
std::string modeWord(int64_t type);
// "%s%s波": the mode word and the wave.
std::string waveText(int64_t type, int64_t wave);
// The mode image beside a wave: "difficult" for mode 2, "diyu" for mode 3, "" otherwise.
std::string modeImage(int64_t type);

// Shows the award cells of a list in `cells` (made once, reused; the rest hidden) on the
// parent, `pitch` apart from x, at height y, scaled; tips on touch. The x after the last cell.
double showAwardCells(const engine::NodePtr& parent,
                      std::vector<std::shared_ptr<common::AwardItem>>& cells,
                      const std::vector<config::AwardCell>& list, double x, double y, double pitch,
                      double scale);

// A full-screen layer that takes every touch on the visible area, dimmed at `opacity` (0: clear),
// what it holds in the design frame (`common::ScreenRoot`); a touch that ends on it (not on the
// window) calls `outside` when given.
engine::LayoutPtr createDimRoot(const std::string& name, int opacity,
                                std::function<void()> outside = {});
// A window of that size centred on the root, taking its own touches.
engine::LayoutPtr createWindow(const engine::NodePtr& root, double width, double height,
                               const std::string& name, const std::string& background);

// The medal image of places 1 to 3 ("r1" ... of the rank images); "" for other places.
std::string medalImage(int64_t place);

}  // namespace game::endless_view
