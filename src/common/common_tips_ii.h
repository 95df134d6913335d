#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
}

namespace common {

class RichLabel;

// The self-closing tips box on the message layer. It closes, through the tips manager's
// hideTips (which closes every open tips box not marked not_close), after its delay or when a
// touch begins anywhere outside it; that touch still reaches what lies below. A touch on the box
// itself closes nothing.
class CommonTipsII : public std::enable_shared_from_this<CommonTipsII> {
  public:
    static constexpr double kDefaultDelay = 3;

    // Builds the layer and the box at once. A delay of 0 or less takes the default.
    static std::shared_ptr<CommonTipsII> New(double delay = kDefaultDelay);

    struct Token {
      private:
        Token() = default;
        friend class CommonTipsII;
    };
    CommonTipsII(Token, double delay);
    ~CommonTipsII();

    void open();
    void close();
    void showTips(const std::string& text, double maxWidth, double fontSize = 25);
    void setPosition(double x, double y);
    void setPos(double x, double y);
    engine::Size getContentSize() const;
    void addToParent(const engine::NodePtr& parent, int z = 0);
    const std::shared_ptr<engine::Layout>& getScreenBg() const { return screen_bg; }

    double delay;
    bool not_close = false;
    std::shared_ptr<engine::Layout> screen_bg;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<RichLabel> tips_label;

  private:
    void build();
};

using CommonTipsIIPtr = std::shared_ptr<CommonTipsII>;

}  // namespace common
