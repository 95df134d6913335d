#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
}

namespace common {

// One entry of the popup menu: a button image with the entry's name; a touch that ends on it
// fires "CLICK_MENU_ITEM" with the entry's id.
class MenuItem : public engine::Node {
  public:
    static constexpr const char* CLICK_MENU_ITEM = "CLICK_MENU_ITEM";
    static constexpr double width = 200;
    static constexpr double height = 64;

    // Added to the parent at (x, y), showing the entry {id, name}.
    static std::shared_ptr<MenuItem> create(const engine::NodePtr& parent,
                                            const engine::Value& entry, double x, double y);
    void update(const engine::Value& entry);
    // Leaves its parent on the next action step.
    void destroy();

    engine::Value id;
    std::shared_ptr<engine::Layout> touch_layer;
    std::shared_ptr<engine::Sprite> image;
    std::shared_ptr<base::SizedLabel> label;

  private:
    void build();
};

}  // namespace common
