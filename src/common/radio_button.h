#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

enum class RadioButtonDir { LEFT = 1, RIGHT = 2 };

// A box with a check mark and a text beside it, used as a check box. It does not toggle itself:
// the screen adds its own touch listener (addTouchEventListener) and flips the mark. The ticked
// state is the check mark's visibility.
class RadioButton : public engine::Layout {
  public:
    static constexpr double kDefaultFontSize = 25;
    static constexpr double kDefaultFontOffset = 10;

    // Added to a live parent; starts enabled and unticked.
    static std::shared_ptr<RadioButton> create(const engine::NodePtr& parent_wnd,
                                               const std::string& background_path,
                                               const std::string& select_path,
                                               const std::string& label = "",
                                               std::optional<double> font_offset = {},
                                               std::optional<RadioButtonDir> dir = {},
                                               std::optional<double> font_size = {});

    RadioButton();
    ~RadioButton() override;
    const char* kind() const override { return "RadioButton"; }

    void setSelected(bool flag);
    bool isSelected() const;
    void setString(const std::string& text);
    void setBackground(const std::string& image);
    void setSelectIcon(const std::string& image);
    // Taken by the label at once; the size is recomputed at the next text or image change.
    void setFontSize(double size);
    void setTitleColor(const engine::Color4B& color);
    void setTitlePosition(double x, double y);
    void enableOutline(const engine::Color4B& color, int width);
    base::SizedLabel* getLabel() const { return label.get(); }
    // Stores the flag, switches touch and puts the grey filter on while disabled.
    void setEnabled(bool flag) override;
    bool isRadioEnabled() const { return isEnabled_; }
    // Grey filter and grey label on, touch off (or the reverse with the stored colour).
    void setGrayAndUnClick(bool flag);
    void setChildUnEnabled(bool flag, const engine::NodePtr& node);

    engine::Sprite* getBackground() const { return background.get(); }
    engine::Sprite* getSelectIconNode() const { return select_icon.get(); }
    RadioButtonDir getDir() const { return dir; }

  private:
    void init(const engine::NodePtr& parent, const std::string& background_path,
              const std::string& select_path, const std::string& text, std::optional<double> offset,
              std::optional<RadioButtonDir> direction, std::optional<double> size);
    void layoutParts();

    std::string background_path;
    std::string select_path;
    std::string string_label;
    RadioButtonDir dir = RadioButtonDir::RIGHT;
    double font_size = kDefaultFontSize;
    double font_offset = kDefaultFontOffset;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> select_icon;
    std::shared_ptr<base::SizedLabel> label;
    std::optional<engine::Color4B> font_color4;
    bool isEnabled_ = true;
};

using RadioButtonPtr = std::shared_ptr<RadioButton>;

}  // namespace common
