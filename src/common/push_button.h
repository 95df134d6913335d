#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
}
namespace base {
class SizedLabel;
}

namespace common {

class RichLabel;

// A button that acts while held: its function runs when the finger goes down and then every
// `delay` seconds until the finger lifts (or the touch is cancelled).
class PushButton : public engine::Widget {
  public:
    static constexpr double kMinDelay = 0.1;
    static constexpr double kPressScale = 0.9;

    // The normal image defaults to "btn1", the pressed one to the normal one. With nine-slice
    // and a rectangle both images take the rectangle's x and y as anchor and its size.
    static std::shared_ptr<PushButton> create(const std::string& label = "",
                                              std::optional<double> interval = {},
                                              const std::string& normal = "",
                                              const std::string& pressed = "",
                                              bool nineSlice = false,
                                              std::optional<engine::Rect> rect = {});
    PushButton() = default;
    const char* kind() const override { return "PushButton"; }

    void onPressListener(std::function<void()> fn);
    void setSize(const engine::Size& size);
    void setBtnLabel(const std::string& text);
    void setRichText(const std::string& text);
    void setBtnLableColor(const engine::Color4B& color);
    void setLabelSize(double size);
    void setLabelPosition(double x, double y);
    void setOffsetPos(double dx, double dy);
    void enableOutline(const engine::Color4B& color, int width);
    void destroy();

    double getDelay() const { return delay; }
    bool isPressing() const { return isManager; }
    engine::Sprite* getNormalImage() const { return img_normal.get(); }
    engine::Sprite* getPressImage() const { return img_press.get(); }
    base::SizedLabel* getLabel() const { return btn_label.get(); }
    RichLabel* getRichLabel() const { return rich_label.get(); }

  private:
    void build(const std::string& label, std::optional<double> interval, const std::string& normal,
               const std::string& pressed, bool nineSlice, std::optional<engine::Rect> rect);
    void onHoldTouch(TouchEventType type);
    void runAndRepeat();
    void centreLabels();

    double delay = kMinDelay;
    bool use9grid = false;
    std::shared_ptr<engine::Sprite> img_normal;
    std::shared_ptr<engine::Sprite> img_press;
    std::shared_ptr<base::SizedLabel> btn_label;
    std::shared_ptr<RichLabel> rich_label;
    std::function<void()> callBack;
    bool isManager = false;
    double font_size = 24;
    std::optional<engine::Color4B> font_color4;
};

using PushButtonPtr = std::shared_ptr<PushButton>;

}  // namespace common
