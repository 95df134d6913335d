#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"

namespace engine {
class Button;
class ImageView;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

class RichLabel;

// The standard image button: the engine button in a root widget of its own, with a text, image
// or rich-text label, press feedback (scale down on press, bounce on release, the common click
// sound "c_002"), a grey disabled look and a red point. Not a node: place it through its own
// operations or reach the nodes with getRoot() and getButton().
//
// Life: New() adds the root to the parent at once. The root holds the widget alive while the
// root lives (keepAliveWith); DeleteMe() empties the root (which stays under its
// parent) and drops the nodes. A touch callback may call DeleteMe() (closing its window): the
// feedback that follows finds the widget gone and is skipped.
class CustomButton : public std::enable_shared_from_this<CustomButton> {
  public:
    using TouchType = engine::Widget::TouchEventType;
    using TouchCallback = std::function<void(engine::Button* sender, TouchType type)>;

    // An absent pressed image is the normal one; an empty one means no pressed image of its
    // own, so the engine button shows the normal image while pressed. An absent disabled image
    // is none ("").
    static std::shared_ptr<CustomButton> New(const engine::NodePtr& parent,
                                             const std::string& normal = "",
                                             std::optional<std::string> pressed = std::nullopt,
                                             std::optional<std::string> disabled = std::nullopt);

    struct Token {
      private:
        Token() = default;
        friend class CustomButton;
    };
    explicit CustomButton(Token);
    ~CustomButton();
    CustomButton(const CustomButton&) = delete;
    CustomButton& operator=(const CustomButton&) = delete;

    // ---- images and size
    // Nothing unless a normal name (non-empty) and a pressed name are given; an empty pressed
    // name loads no pressed image of its own.
    void setBtnStateImg(const std::string& normal, const std::optional<std::string>& pressed,
                        const std::string& disabled = "");
    // Nine-slice stretching turns on when the new size is at least the current one in both
    // sides; the engine button and the text and image labels are centred again.
    void setSize(const engine::Size& size);
    void setSize(double width, double height) { setSize(engine::Size{width, height}); }
    engine::Size getSize() const;

    // ---- labels (one visible at a time)
    void setBtnLabel(const std::string& text);
    void setImageLabel(const std::string& image);
    // The rich label is made on first use with that call's size (22), colour (white) and the
    // button's width; later calls keep them.
    void setRichText(const std::string& markup, std::optional<double> fontSize = std::nullopt,
                     std::optional<engine::Color4B> color = std::nullopt);
    void setLabelSize(double size);
    // Spelt as the design spells it.
    void setBtnLableColor(const engine::Color4B& color);
    void setLabelColor(uint8_t r, uint8_t g, uint8_t b);
    // Only on a text label that exists already.
    void enableOutline(const engine::Color4B& color, int width);
    void setLabelPosition(double x, double y);
    void setLabelPosition(const engine::Vec2& p) { setLabelPosition(p.x, p.y); }
    void setOffsetPos(double dx, double dy);

    // ---- touch
    void addTouchEventListener(TouchCallback callback);
    void setGrayAndUnClick(bool flag);
    void setChildUnEnabled(bool flag, engine::Node* node);
    void setTouchEnabled(bool enabled);
    void setEnabled(bool enabled);
    void showRedPoint(bool show);

    // ---- placement of the root
    void setScale(double scale);
    double getScale() const { return btn_scale; }
    void setPosition(double x, double y);
    void setPosition(const engine::Vec2& p) { setPosition(p.x, p.y); }
    engine::Vec2 getPosition() const;
    void setAnchorPoint(double x, double y);
    void setAnchorPoint(const engine::Vec2& p) { setAnchorPoint(p.x, p.y); }
    void setVisible(bool visible);
    bool isVisible() const;
    void setLocalZOrder(int z);
    void setGlobalZOrder(int z);
    int getGlobalZOrder() const { return globalZOrder_; }
    // Taken from its parent, the root waits for the next addToParent while the widget is kept;
    // a widget dropped meanwhile goes with its root.
    void removeFromParent();
    void addToParent(const engine::NodePtr& parent);

    // ---- parts (nullptr until made, and after DeleteMe)
    engine::Button* getButton() const { return btn.get(); }
    engine::Widget* getRoot() const { return layout.get(); }
    base::SizedLabel* getLabel() const { return btn_label.get(); }
    engine::ImageView* getImageLabel() const { return btn_image_label.get(); }
    RichLabel* getRichLabel() const { return rich_label.get(); }
    engine::Sprite* getRedPoint() const { return redBtnPoint.get(); }

    void DeleteMe();
    bool isDeleted() const { return deleted_; }

    // Overridable enter and exit hooks, run after is_open changes.
    std::function<void()> onEnter;
    std::function<void()> onExit;

    // ---- state (the design's field names)
    engine::NodeWeak parent_wnd;
    std::string normal_res, press_res, disable_res;
    double btn_scale = 1;
    std::optional<double> font_size;
    std::optional<engine::Color4B> font_color4;
    std::optional<engine::Color3B> font_color;
    bool is_open = false;

  private:
    void init(const engine::NodePtr& parent, const std::string& normal, const std::string& pressed,
              const std::string& disabled);
    void onButtonTouch(engine::Button* sender, TouchType type);
    void bounce();
    void centreButton();

    std::shared_ptr<engine::Widget> layout;
    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<base::SizedLabel> btn_label;
    std::shared_ptr<engine::ImageView> btn_image_label;
    std::shared_ptr<RichLabel> rich_label;
    std::shared_ptr<engine::Sprite> redBtnPoint;
    TouchCallback btnClickCallBack;
    int globalZOrder_ = 0;
    bool deleted_ = false;
};

using CustomButtonPtr = std::shared_ptr<CustomButton>;

}  // namespace common
