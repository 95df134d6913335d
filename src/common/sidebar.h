#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"

namespace engine {
class Button;
}

namespace common {

// The base of side panels at the left or right screen edge that slide out of view and back
// when the player touches their arrow. Derived panels fill the container (getMovePanel).
class Sidebar : public engine::Layout {
  public:
    enum class Type { LEFT = 1, RIGHT = 2 };
    static constexpr const char* SHOW_CHANGE_EVENT = "Sidebar.SHOW_CHANGE_EVENT";
    static constexpr double kSlideTime = 0.3;

    static std::shared_ptr<Sidebar> create();
    Sidebar() = default;
    const char* kind() const override { return "Sidebar"; }

    // Nothing without the UI layer.
    void layoutBase(Type edge, const engine::Size& size, double offsetX = 0, double offsetY = 0);
    void onArrowBtnTouched(double duration = kSlideTime);
    bool isOpen() const { return isVisible(); }
    const engine::LayoutPtr& getMovePanel() const { return container; }
    void showDebug();

    bool isSideShow() const { return is_side_show; }
    bool isSideMoving() const { return is_side_moving; }
    engine::Button* getArrowBtn() const { return arrawBtn.get(); }

  private:
    Type type = Type::LEFT;
    double orderX = 0;
    double orderY = 0;
    std::shared_ptr<engine::Button> arrawBtn;
    engine::LayoutPtr container;
    bool is_side_show = true;
    bool is_side_moving = false;
};

using SidebarPtr = std::shared_ptr<Sidebar>;

}  // namespace common
