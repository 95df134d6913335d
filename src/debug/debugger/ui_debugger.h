#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/keyboard.h"
#include "engine/core/node.h"
#include "engine/widgets/widget.h"

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class ScrollView;
class CheckBox;
class ImageView;
}  // namespace engine

namespace debug {

// The developer node tree browser: a 400 x 400 window on the debug layer listing a target's
// children by type (at most 40 rows), the chosen node's position and size, a green frame, and
// A/D/W/S nudges while the window shows. Touches outside the window pick a node; a drag on its
// right column moves it.
class UIDebugger : public std::enable_shared_from_this<UIDebugger> {
  public:
    static constexpr size_t kMaxRows = 40;
    static constexpr double kRowGap = 34;
    static constexpr double kListHeight = 350;

    static std::shared_ptr<UIDebugger> create();
    engine::NodePtr root() const { return root_; }

    void insertTarget(const engine::NodePtr& target);
    void clickUnit(size_t row);  // 1-based
    void selectObj(engine::Vec2 worldPoint);
    void showNodeMsg(const engine::NodePtr& node);
    void drawBorder(const engine::NodePtr& node);
    void toParent();  // "父层"
    void toChild();   // "子层"
    void adjustUIPos();

    // The check boxes "自动选择" (pick by touch) and "选中绿色" (frame the current node).
    void setAutoSelect(bool on);
    void setDrawGreen(bool on);
    bool autoSelect() const;
    bool drawGreen() const;
    std::shared_ptr<engine::CheckBox> checkBox() const { return checkBox_; }
    std::shared_ptr<engine::CheckBox> drawCBox() const { return drawCBox_; }
    // The drag pad: a move after the first shifts the current node by the finger's movement.
    void dragPad(engine::Widget::TouchEventType type, engine::Vec2 point);
    std::shared_ptr<engine::ImageView> dragRect() const { return dragRect_; }

    engine::NodePtr curNode() const { return curNode_.lock(); }
    const std::vector<engine::NodeWeak>& nodes() const { return nodes_; }
    std::vector<std::string> rowTexts() const;
    double listHeight() const;
    std::string info(char which) const;  // 'x', 'y', 'w', 'h'

    struct Token {
      private:
        Token() = default;
        friend class UIDebugger;
    };
    explicit UIDebugger(Token) {}

  private:
    void build();
    // A world point in the space of the window's parent.
    engine::Vec2 parentPoint(engine::Vec2 world) const;

    engine::NodePtr root_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::vector<engine::NodePtr> units_;
    std::vector<engine::NodeWeak> nodes_;
    engine::NodeWeak curNode_;
    std::weak_ptr<engine::DrawNode> border_;
    std::weak_ptr<engine::DrawNode> highlight_;
    std::shared_ptr<engine::Label> txtX_, txtY_, txtW_, txtH_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener_;
    std::optional<engine::KeyCode> keyCode_;
    std::shared_ptr<engine::CheckBox> checkBox_, drawCBox_;
    std::shared_ptr<engine::ImageView> dragRect_;
    std::optional<engine::Vec2> dragPos_;
    engine::Vec2 dragOffset_;  // the touch's offset from the window while it is dragged
};

// Opens the browser on the debug layer (once) and lists the target's children; without a
// target it closes the browser.
void UIDebug(const engine::NodePtr& target = nullptr);
// The open browser, or null.
std::shared_ptr<UIDebugger> openUIDebugger();

}  // namespace debug
