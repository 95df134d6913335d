#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Widget;
}  // namespace engine

namespace common {

// A tips box that the tips manager opens on the message layer, above a full-screen layer: its
// closings (a touch, the delay) call the manager's hideTips, which closes every open box. The box
// is `root_wnd`, placed by its top-left corner, over its stretched `background`; a box fills it
// and sizes both.
class FloatingTips : public TipsBox {
  public:
    struct Style {
        const char* name;                  // the full-screen layer's name, or none
        const char* background = "bg_29";  // the box's art
        // A layer that takes the touch closes at the end of any touch, on the box too; else
        // touches pass and one beginning outside the box closes, one on the box does not.
        bool takesTouch = false;
        bool scaled = false;  // the box scaled to the screen
    };

    FloatingTips(const Style& style, double delay);
    ~FloatingTips() override;

    // Onto the message layer (once), and the delayed hideTips starts again.
    void open();
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    void addToParent(const engine::NodePtr& parent, int z = 0);
    engine::Size getContentSize() const override;
    const std::shared_ptr<engine::Layout>& getScreenBg() const { return bg_root; }

    double delay;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;

  protected:
    // Empties the box but for its background.
    void clearBox();
    // The box and its background at `size`.
    void sizeBox(engine::Size size);
};

}  // namespace common
