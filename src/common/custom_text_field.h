#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_field.h"

namespace engine {
class DrawNode;
}

namespace common {

// A text input in a framed, clipped box: the engine field keeps the text, long text scrolls so
// that its end stays visible, and a blinking cursor stands after the last character. The text
// is plain text as typed: an owner that shows it in rich text escapes it first.
class CustomTextField : public engine::Layout {
  public:
    static constexpr double kDefaultFontSize = 20;
    static constexpr double kInset = 5;
    static constexpr double kEditDelay = 1.0 / 30;

    static std::shared_ptr<CustomTextField> create(double fontSize = kDefaultFontSize);
    CustomTextField();
    ~CustomTextField() override;
    const char* kind() const override { return "CustomTextField"; }

    // The owner sets its colour, placeholder and string directly.
    const std::shared_ptr<engine::TextField>& getTextField() const { return textField; }
    void loadTexture(const std::string& path);
    void setSize(const engine::Size& size);
    engine::Size getSize() const { return getContentSize(); }

    // Where the text and the cursor go for the text now held (run after every edit).
    void alignText();
    void placeCursor();
    bool isBlinking() const { return blinking_; }
    engine::DrawNode* getCursor() const { return drawCursor.get(); }

  private:
    void init(double fontSize);
    void onFieldEvent(engine::TextField::EventType type);
    double textWidth() const;
    void startBlink();
    void stopBlink();

    std::shared_ptr<engine::ImageView> background;
    std::shared_ptr<engine::TextField> textField;
    std::shared_ptr<engine::DrawNode> drawCursor;
    bool blinking_ = false;
};

using CustomTextFieldPtr = std::shared_ptr<CustomTextField>;

}  // namespace common
