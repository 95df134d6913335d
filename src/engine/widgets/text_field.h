#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/text/label.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/widget.h"

namespace engine {

// A one-line text input that takes the input method (InputMethod).
//
// It reports four events: ATTACH_WITH_IME when the keyboard opens for it (attachWithIME, or a
// touch that ends on it), DETACH_WITH_IME when it closes (detachWithIME, the return key,
// another field attaching, the field leaving the scene), INSERT_TEXT after typed text was
// added and DELETE_BACKWARD after the delete key removed the last character. A delete key on
// an empty field changes nothing and reports nothing: callers that must hear every delete
// keep a single space in the field between events.
//
// Text is counted in UTF-8 characters. With the maximum length on, typed text keeps only what
// fits (nothing fits: no change, no event) and setString keeps the first characters; text held
// before the limit was lowered stays. In password mode the field shows one style character per
// character; getString gives the real text.
//
// Display: the placeholder (in its colour) while the text is empty, else the text. The content
// size is the display label's size from the font metrics, or the text area size when one is
// set. The label is the field's renderer, not a child. Hits: the content box, or with the touch
// area on, a box of the touch size centred on the field's centre. describe() gives the shown
// text, or "placeholder=..." while empty. create() turns touch on.
class TextField : public Widget, public InputMethodClient {
  public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(TextField* sender, EventType type)>;

    static std::shared_ptr<TextField> create();
    static std::shared_ptr<TextField> create(const std::string& placeholder,
                                             const std::string& fontName, double fontSize);

    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }
    std::string describe() const override;

    // ---- text
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    // ---- look
    void setPlaceHolderColor(const Color3B& color) { setPlaceHolderColor(Color4B(color)); }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void setFontSize(double size);
    double getFontSize() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    // A fixed box for the text ((0, 0): size follows the text).
    void setTextAreaSize(const Size& size);
    // The display label (not a child).
    Label* getVirtualRenderer() const { return label_.get(); }
    Size getVirtualRendererSize() const;

    // ---- limits and password
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    // In characters; a negative length is logged and taken as 0.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    // One character; an empty text is logged and ignored, a longer one keeps its first.
    void setPasswordStyleText(const std::string& styleText);
    const std::string& getPasswordStyleText() const { return passwordStyle_; }

    // ---- touch area
    void setTouchSize(const Size& size) { touchSize_ = size; }
    const Size& getTouchSize() const { return touchSize_; }
    void setTouchAreaEnabled(bool enabled) { touchAreaEnabled_ = enabled; }
    bool isTouchAreaEnabled() const { return touchAreaEnabled_; }
    bool hitTest(const Vec2& worldPoint) const override;

    // ---- input method
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const;
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void onExit() override;

  protected:
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void onTouchEnded(Touch& touch, Event& event) override;
    void onRelease() override;

  private:
    std::string displayText() const;
    void refresh();
    void report(EventType type);
    // The longest prefix of `text` that keeps the field within its maximum length.
    std::string fitting(std::string_view text, size_t held) const;

    std::shared_ptr<Label> label_;
    std::string text_;
    std::string placeholder_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 166, 166, 255};
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    std::string passwordStyle_ = "*";
    Size textArea_;
    Size touchSize_;
    bool touchAreaEnabled_ = false;
    EventCallback eventCallback_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
