#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_field.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

// A text input that draws every character as a label of its own, so the player can put the
// cursor between characters by touching or dragging and type or delete there. It shows a
// placeholder while empty, reports each edit the player makes, and can run the owner's function
// when Enter (or the keypad's Enter) is released on a hardware keyboard.
//
// The text is plain text as typed: an owner that shows it in rich text passes it through
// escapeRichText first.
class TextFieldEx : public std::enable_shared_from_this<TextFieldEx> {
  public:
    using ChangeFn = std::function<void(const std::string& text)>;

    struct Word {
        std::string word;
        std::shared_ptr<base::SizedLabel> label;
        double width = 0;
    };

    static std::shared_ptr<TextFieldEx> New(const engine::NodePtr& parent, double x = 0,
                                            double y = 0, double width = 0, double height = 0,
                                            double fontSize = 25,
                                            const std::string& placeholder = "输入框");

    struct Token {
      private:
        Token() = default;
        friend class TextFieldEx;
    };
    TextFieldEx(Token, double fontSize, std::string placeholder);
    ~TextFieldEx();

    std::string getString() const;
    std::string getText() const { return getString(); }
    // The field holds exactly the text, the cursor after it; no change report.
    void setString(const std::string& text);
    void setText(const std::string& text) { setString(text); }
    // Inserts the characters from the first-th (from 1) on at the cursor; no change report.
    void addString(const std::string& text, int first = 1);
    void clear();
    void onChangeTextCallBack(ChangeFn fn) { on_change_text_callback = std::move(fn); }
    void setPlaceHolder(const std::string& text) { default_msg = text; }
    void defaultMsgEnable(bool flag);
    // Spelt as the screens call it: the function runs on the release of Enter or keypad Enter,
    // after the input method was closed.
    void setKeybordRetrun(std::function<void()> fn);
    // Removes the Enter bindings.
    void DeleteMe();

    // The cursor at the touch's x, measured from the field's left edge.
    void setIndex(double x);
    void refreshPos();

    std::string default_msg;
    double font_size;
    std::vector<Word> msg_tab;
    size_t cursor_index = 0;
    std::shared_ptr<engine::Sprite> cursor;
    std::shared_ptr<engine::Layout> layout;
    std::shared_ptr<base::SizedLabel> default_msg_tips;
    std::shared_ptr<engine::TextField> text_field;
    bool is_leave = true;
    ChangeFn on_change_text_callback;
    std::function<void()> enter_callback;
    std::vector<engine::EventListenerPtr> key_event;

  private:
    void build(const engine::NodePtr& parent, double x, double y, double w, double h);
    void onFieldEvent(engine::TextField::EventType type);
    void onTouch(engine::Widget::TouchEventType type);
    void reportChange();
    void removeKeyBindings();
};

using TextFieldExPtr = std::shared_ptr<TextFieldEx>;

}  // namespace common
