#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace engine {
class Scale9Sprite;
}

namespace common {

class RichLabel;

// A speech bubble: the nine-slice "talk" background around a rich-text label, as wide as its
// text between a minimum and a maximum width.
class TalkUI : public engine::Layout {
  public:
    static constexpr double minW = 110;
    static constexpr double maxW = 190;
    static constexpr double minH = 70;
    static constexpr double labelOffX = 18;
    static constexpr double labelOffY = 18;
    static constexpr double kPadding = 22;
    static constexpr int kZOrder = 1000;

    // Added to a live parent at z-order 1000; shows msg.
    static std::shared_ptr<TalkUI> create(const engine::NodePtr& parent, const std::string& msg);
    TalkUI() = default;
    const char* kind() const override { return "TalkUI"; }

    void setMsg(const std::string& text);
    const std::string& getMsg() const { return msg; }
    // Makes the bubble touchable: each touch that ends on it calls fn with the bubble.
    void setCallback(std::function<void(TalkUI*)> fn);
    // Later texts are kept but no longer shown.
    void destroy() { isCompleted = false; }

    engine::Scale9Sprite* getBg() const { return bg.get(); }
    RichLabel* getTxt() const { return txt.get(); }

  private:
    void build();
    void layoutText();

    std::string msg;
    bool isCompleted = false;
    std::shared_ptr<engine::Scale9Sprite> bg;
    std::shared_ptr<RichLabel> txt;
    std::function<void(TalkUI*)> callBack;
};

using TalkUIPtr = std::shared_ptr<TalkUI>;

}  // namespace common
