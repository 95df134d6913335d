#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/geometry.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Widget;
}  // namespace engine

namespace game {

// The floating box that explains the strengthen score: one line of text and a table of the
// strengthening materials with the score each is worth. Opened by the tips manager.
class ActionNewIntensifyTips : public common::TipsBox,
                               public std::enable_shared_from_this<ActionNewIntensifyTips> {
  public:
    static constexpr double kDefaultDelay = 10;
    static constexpr double WIDTH = 360;
    static constexpr double title_space = 12;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<ActionNewIntensifyTips> New(double delay = kDefaultDelay);
    explicit ActionNewIntensifyTips(double delay);
    ~ActionNewIntensifyTips() override;

    void open();
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    engine::Size getContentSize() const override;

    // Fills the tips manager's link for this box.
    static void fillLinks();

    double delay = kDefaultDelay;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;

  private:
    void build();
    void fill();
};

}  // namespace game
