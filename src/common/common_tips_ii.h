#pragma once

#include <memory>
#include <string>

#include "common/floating_tips.h"

namespace common {

class RichLabel;

// The self-closing text tips box on the message layer, scaled to the screen over `bg_29`. It
// closes, through the tips manager's hideTips (which closes every open tips box not marked
// not_close), after its delay or when a touch begins anywhere outside it; that touch still
// reaches what lies below. A touch on the box itself closes nothing.
class CommonTipsII : public FloatingTips {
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

    void showTips(const std::string& text, double maxWidth, double fontSize = 25);
    // Places the top-left corner: the anchor goes back to it, whatever a filler set.
    void setPosition(double x, double y) override;
    // Moves the box on its anchor as it is.
    void setPos(double x, double y);

    std::shared_ptr<RichLabel> tips_label;
};

using CommonTipsIIPtr = std::shared_ptr<CommonTipsII>;

}  // namespace common
