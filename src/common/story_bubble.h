#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Scale9Sprite;
}

namespace common {

class RichLabel;

// A speech bubble over a scene node: a nine-slice background (the default bubble or a given
// image) holding a rich-text label, sized to its text up to a wrap width. The root's
// bottom-left corner is its position; the tail sits at the bottom left, or at the bottom
// right when the text is set without the flag.
class StoryBubble {
  public:
    static constexpr double kMaxTextWidth = 260;
    static constexpr double kMinWidth = 110;
    static constexpr double kMinHeight = 70;
    static constexpr double kPadding = 22;

    // The root goes onto a live parent; an empty background takes the default bubble.
    explicit StoryBubble(const engine::NodePtr& parent, const std::string& background = "");
    StoryBubble(const StoryBubble&) = delete;
    StoryBubble& operator=(const StoryBubble&) = delete;
    ~StoryBubble();

    // Runs once, when the bubble is deleted.
    void addCloseCallBack(std::function<void()> fn) { closeCallBack = std::move(fn); }
    const engine::NodePtr& getRootWnd() const { return root; }
    // `tailLeft` puts the tail at the bottom-left corner, else at the bottom-right one.
    void setData(const std::string& text, bool tailLeft);
    void setPosition(engine::Vec2 pos);
    engine::Size getSize() const;
    RichLabel* getLabel() const { return label.get(); }
    engine::Scale9Sprite* getBackground() const { return bg.get(); }
    // Takes the root off its parent and runs the close callback; later calls do nothing.
    void DeleteMe();
    bool isDeleted() const { return deleted; }

  private:
    engine::NodePtr root;
    std::shared_ptr<engine::Scale9Sprite> bg;
    std::shared_ptr<RichLabel> label;
    std::function<void()> closeCallBack;
    bool deleted = false;
};

using StoryBubblePtr = std::shared_ptr<StoryBubble>;

}  // namespace common
