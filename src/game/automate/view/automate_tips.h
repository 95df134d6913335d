#pragma once

#include <cstdint>
#include <memory>

#include "common/tips_box.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Widget;
}  // namespace engine

namespace game {

// The partners that can be met in a hunting map, in a box that closes by itself.
class AutomateTips : public common::TipsBox, public std::enable_shared_from_this<AutomateTips> {
  public:
    static constexpr double kDefaultDelay = 3;
    static constexpr double kHeight = 180;
    static constexpr double kHead = 70;
    static constexpr double kGap = 25;

    static std::shared_ptr<AutomateTips> New(double delay = kDefaultDelay);
    explicit AutomateTips(double delay);
    ~AutomateTips() override;

    void open();
    void showTips(const engine::Value& row);
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    void addToParent(const engine::NodePtr& parent, int z = 0);
    engine::Size getContentSize() const override;
    const std::shared_ptr<engine::Layout>& getScreenBg() const { return bg_root; }
    // The box width for n partners.
    static double widthFor(int64_t n);

    static void fillLinks();

  private:
    void build();

    double delay = kDefaultDelay;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
};

}  // namespace game
