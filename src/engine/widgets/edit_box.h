#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/input_method.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Scale9Sprite;

// A framed text input on a nine-slice background that takes the input method.
//
// Events, by name, to the one handler: "began" when the keyboard opens for the box (a touch
// that ends on it, or openKeyboard), "changed" after typed text or a delete changed the text,
// "ended" when the keyboard closes, and "return" right after "ended" when it was closed by the
// return key. setText reports nothing.
//
// Text is counted in UTF-8 characters; with a maximum length above 0 typed text keeps only
// what fits and setText keeps the first characters. The input mode, flag and return type are
// kept for the keyboard to show; they do not filter what is typed, except that the PASSWORD
// flag masks the shown text. The background is the box's renderer, not a child; it always
// has the box's size. describe() gives "image=<background>" and the shown text, or
// "placeholder=..." while empty. Touch is on from create().
class EditBox : public Widget, public InputMethodClient {
  public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    using Handler = std::function<void(const std::string& eventName, EditBox* sender)>;

    static constexpr double kDefaultFontSize = 20;

    // A missing background image is logged (by the sprite); the box still works.
    static std::shared_ptr<EditBox> create(const Size& size, const std::string& normalBackground,
                                           TextureResType type = TextureResType::LOCAL);

    EditBox();
    ~EditBox() override;
    const char* kind() const override { return "EditBox"; }
    std::string describe() const override;

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    // ---- text
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    // 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }

    // ---- fonts
    void setFont(const std::string& name, double size);
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    // Sizes outside (0, 4096] are logged and ignored.
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, double size);
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    void setPlaceholderFontSize(double size);
    double getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderColor_ = Color4B(color); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }

    // ---- keyboard
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    // ---- background
    // The path or frame name asked for.
    const std::string& getBackgroundImage() const { return backgroundImage_; }
    TextureResType getBackgroundResType() const { return backgroundType_; }
    Scale9Sprite* getBackgroundSprite() const { return background_.get(); }

    // ---- editing
    void registerScriptEditBoxHandler(Handler handler) { handler_ = std::move(handler); }
    void unregisterScriptEditBoxHandler() { handler_ = nullptr; }
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    void onExit() override;

  protected:
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void keyboardReturn() override;
    void onTouchEnded(Touch& touch, Event& event) override;
    void onRelease() override;

  private:
    void report(const char* eventName);
    std::string fitting(std::string_view text, size_t held) const;

    std::shared_ptr<Scale9Sprite> background_;
    std::string backgroundImage_;
    TextureResType backgroundType_ = TextureResType::LOCAL;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    std::string fontName_;
    double fontSize_ = kDefaultFontSize;
    Color4B fontColor_{255, 255, 255, 255};
    std::string placeholderFontName_;
    double placeholderFontSize_ = kDefaultFontSize;
    Color4B placeholderColor_{166, 166, 166, 255};
    InputMode inputMode_ = InputMode::ANY;
    InputFlag inputFlag_ = InputFlag::SENSITIVE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    Handler handler_;
};

using EditBoxPtr = std::shared_ptr<EditBox>;

}  // namespace engine
