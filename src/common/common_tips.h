#pragma once

#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/core/geometry.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
}

namespace common {

class RichLabel;

// Fills a tips box: a rich label of the text wrapped at maxWidth, the box as large as the text
// plus its margins (never smaller than the background image), the text 17 from the left and
// 16 below the top. Shared by both tips boxes. The text is markup: text players control goes
// through escapeRichText first.
void fillTipsBox(engine::Widget& root, engine::Scale9Sprite& background,
                 std::shared_ptr<RichLabel>& label, const std::string& text, double maxWidth,
                 double fontSize);

// The plain rich-text tips box the tips manager opens beside a touch point; a view (at most one
// open, through the manager).
class CommonTips : public base::BaseView {
  public:
    static constexpr double kDefaultFontSize = 25;

    static std::shared_ptr<CommonTips> New();
    CommonTips();

    void showTips(const std::string& text, double maxWidth, double fontSize = kDefaultFontSize);
    // The box's top-left corner at (x, y).
    void setPosition(double x, double y);
    // Moves the box, its anchor kept.
    void setPos(double x, double y);
    // The box's size before the screen scaling.
    engine::Size getContentSize() const;
    void addToParent(const engine::NodePtr& parent, int z = 0);

    std::shared_ptr<engine::Widget> root;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<RichLabel> tips_label;
    bool not_close = false;

  protected:
    void createRootWnd() override;
};

using CommonTipsPtr = std::shared_ptr<CommonTips>;

}  // namespace common
