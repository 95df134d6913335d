#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/keyboard.h"
#include "engine/core/node.h"

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class ScrollView;
}  // namespace engine

namespace debug {

// The developer node tree browser: a 400 x 400 window on the debug layer listing a target's
// children by type (at most 40 rows), the chosen node's position and size, a green frame, and
// A/D/W/S nudges while the window shows. Touches outside the window pick a node.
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

    void setAutoSelect(bool on) { autoSelect_ = on; }  // "自动选择"
    void setDrawGreen(bool on) { drawGreen_ = on; }    // "选中绿色"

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
    bool autoSelect_ = true;
    bool drawGreen_ = true;
};

// Opens the browser on the debug layer (once) and lists the target's children; without a
// target it closes the browser.
void UIDebug(const engine::NodePtr& target = nullptr);
// The open browser, or null.
std::shared_ptr<UIDebugger> openUIDebugger();

}  // namespace debug
