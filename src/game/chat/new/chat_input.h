#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/chat/chat_const.h"

namespace common {
class CustomButton;
}

namespace game {

// The input bar of the chat windows: a text field, a face and a link button and, where voice
// is switched on, a hold-to-talk mode. It knows nothing of channels: the owner gives it a send
// function and a voice function. Its source name goes to the link window, whose events carry
// it back so that each owner acts only on its own bar's events.
class ChatInput : public std::enable_shared_from_this<ChatInput> {
  public:
    static constexpr const char* kPlaceholder = "请输入信息...";
    static constexpr int kMaxLength = 25;

    // Wired after it is owned, so that its handlers hold it weakly.
    static std::shared_ptr<ChatInput> New(const std::string& source = "");
    explicit ChatInput(const std::string& source = "");
    ~ChatInput();
    ChatInput(const ChatInput&) = delete;
    ChatInput& operator=(const ChatInput&) = delete;

    using InputFn = std::function<void()>;
    using VoiceFn = std::function<void(engine::Widget* button, engine::Widget::TouchEventType)>;
    void setInputFunc(InputFn fn) { input_func = std::move(fn); }
    void setVoiceFunc(VoiceFn fn) { voice_func = std::move(fn); }

    std::string getInputText() const;
    void setInputText(const std::string& text);
    // Nothing typed: empty, or the placeholder text itself.
    bool isNothing() const;
    // The typed text ready to send, with every angle bracket removed; nullopt, after the
    // toast, when nothing is typed or it holds more than five faces (the input keeps it).
    std::optional<std::string> takeCheckedText() const;
    static constexpr int64_t kMaxFaces = ChatConst::kMaxFaces;
    void showVoice(bool voice);
    // Drops the input's last UTF-8 character.
    void backspace();

    const std::string& from_name() const { return from_name_; }
    const engine::LayoutPtr& root() const { return root_; }
    const engine::EditBoxPtr& edit_box() const { return edit_box_; }

  private:
    void wire();

    std::string from_name_;
    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> voice_btn;
    engine::EditBoxPtr edit_box_;
    std::shared_ptr<engine::ImageView> face_btn;
    std::shared_ptr<engine::ImageView> link_btn;
    std::shared_ptr<engine::ImageView> board_btn;
    std::shared_ptr<common::CustomButton> speak_btn;
    InputFn input_func;
    VoiceFn voice_func;
};

}  // namespace game
