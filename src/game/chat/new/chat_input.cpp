/*
 * Builds the chat input bar and switches it between typing and hold-to-talk. The constructor
 * creates the controls, and wire() connects them: the keyboard's return calls the owner's send
 * function, the talk button passes its touches to the voice function, and the face and link
 * buttons open the reference window under the bar's source name. The owner's send function is
 * expected to fetch the message through takeCheckedText(), which checks and cleans it but leaves
 * the field as it is.
 */
#include "game/chat/new/chat_input.h"

#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "game/chat/ref/ref_ctrl.h"

namespace game {

namespace {

constexpr double kEditX = 36;
constexpr double kEditY = -30;
constexpr double kFaceX = 301;
constexpr double kLinkX = 367;
constexpr double kSpeakX = 184;

// Anchors the image at its left middle on y = 0, so the bar's origin is the middle of its left
// edge. The edit box lines up with this by hand: 63 high from -30, it reaches up to 33.
std::shared_ptr<engine::ImageView> chatButton(const engine::LayoutPtr& parent,
                                              const std::string& image, double x,
                                              const std::string& name) {
    auto button = engine::ImageView::create(common::PathTool::getChatRes(image));
    button->setName(name);
    button->setAnchorPoint(0, 0.5);
    button->setPosition(x, 0);
    button->setTouchEnabled(true);
    parent->addChild(button);
    return button;
}

}  // namespace

ChatInput::ChatInput(const std::string& source)
    : from_name_(source.empty() ? std::string("chatPanel") : source) {
    root_ = engine::Layout::create();
    root_->setName("chat_input");

    voice_btn = chatButton(root_, "chat_speak", 0, "voice_btn");
    voice_btn->setVisible(common::GlobalConstants::getInstance().IS_SHOW_VOICE);

    // White stands in when the colour table has no entry 3.
    const auto text = config::ConfigColor::color3(3).value_or(engine::Color3B{255, 255, 255});
    edit_box_ = engine::EditBox::create({228, 63}, common::PathTool::getBgRes("bg_53"));
    edit_box_->setName("edit_box");
    edit_box_->setAnchorPoint(0, 0);
    edit_box_->setPosition(kEditX, kEditY);
    edit_box_->setFont(common::GlobalConstants::getInstance().DEFAULT_FONT, 25);
    edit_box_->setPlaceholderFont(common::GlobalConstants::getInstance().DEFAULT_FONT, 22);
    edit_box_->setFontColor(text);
    edit_box_->setPlaceholderFontColor(text);
    edit_box_->setPlaceHolder(kPlaceholder);
    edit_box_->setMaxLength(kMaxLength);
    edit_box_->setReturnType(engine::EditBox::KeyboardReturnType::SEND);
    root_->addChild(edit_box_);

    face_btn = chatButton(root_, "chat_face", kFaceX, "face_btn");
    link_btn = chatButton(root_, "chat_link", kLinkX, "link_btn");
    // Shares x = 0 with the voice button; the two take turns there, so just one of them may be
    // visible.
    board_btn = chatButton(root_, "chat_board", 0, "board_btn");
    board_btn->setVisible(false);

    speak_btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn8"),
                                          common::PathTool::getBtnRes("btn8-select"));
    speak_btn->setSize(275, 56);
    speak_btn->setLabelSize(24);
    speak_btn->setBtnLableColor({255, 255, 255, 255});
    speak_btn->setBtnLabel("按住说话");
    speak_btn->setPosition(kSpeakX, 0);
    speak_btn->getRoot()->setName("speak_btn");
    speak_btn->setVisible(false);
}

std::shared_ptr<ChatInput> ChatInput::New(const std::string& source) {
    auto input = std::make_shared<ChatInput>(source);
    input->wire();
    return input;
}

ChatInput::~ChatInput() {
    // The edit box can outlive the bar if something else still holds its node, so its handler is
    // taken off here.
    if (edit_box_) edit_box_->unregisterScriptEditBoxHandler();
}

void ChatInput::wire() {
    edit_box_->registerScriptEditBoxHandler(
        common::bindAlive(this, [this](const std::string& event, engine::EditBox*) {
            // The callback is looked up when the event comes, so the owner may set or replace it
            // after New(); until then return does nothing.
            if (event == "return" && input_func) input_func();
        }));
    // The keyboard button's visibility serves as the mode flag: hidden means typing, so a tap
    // turns voice on, and visible means voice, so a tap goes back. That lets both buttons share
    // one handler.
    const auto toggle =
        common::bindAlive(this, [this](engine::Widget*) { showVoice(!board_btn->isVisible()); });
    common::handleTouchEnded(voice_btn, toggle);
    common::handleTouchEnded(board_btn, toggle);
    common::handleTouchEnded(link_btn, common::bindAlive(this, [this](engine::Widget*) {
                                 RefCtrl::getInstance().openView(from_name_);
                             }));
    common::handleTouchEnded(face_btn, common::bindAlive(this, [this](engine::Widget*) {
                                 RefCtrl::getInstance().openView(from_name_,
                                                                 engine::Value("faces"));
                             }));
    speak_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* button, engine::Widget::TouchEventType t) {
            // Passes on the touch type unfiltered, because hold-to-talk has to tell press, move
            // and release apart.
            if (voice_func) voice_func(button, t);
        }));
}

std::string ChatInput::getInputText() const {
    return edit_box_->getText();
}

void ChatInput::setInputText(const std::string& text) {
    edit_box_->setText(text);
}

bool ChatInput::isNothing() const {
    const std::string text = getInputText();
    // Someone who types exactly the placeholder text is also treated as having typed nothing.
    return text.empty() || text == kPlaceholder;
}

std::optional<std::string> ChatInput::takeCheckedText() const {
    if (isNothing()) {
        common::message(std::string("请输入聊天信息"));
        return std::nullopt;
    }
    const std::string typed = getInputText();
    // Faces are counted on the raw text, before the tags are cleaned below. Five faces pass and
    // the sixth is refused.
    if (common::WordCensor::relapceFaceIconTag(typed, true).first > kMaxFaces) {
        common::message(std::string("发言中不能超过5个表情"));
        return std::nullopt;
    }
    return common::WordCensor::relpaceChatTag(typed);
}

// Hides the edit box without clearing it, so a half-typed message is back after a switch to voice
// and return. The link button stays visible in both modes.
void ChatInput::showVoice(bool voice) {
    // Leaving voice mode must not bring up the voice button where voice is switched off.
    voice_btn->setVisible(!voice && common::GlobalConstants::getInstance().IS_SHOW_VOICE);
    face_btn->setVisible(!voice);
    edit_box_->setVisible(!voice);
    board_btn->setVisible(voice);
    speak_btn->setVisible(voice);
}

void ChatInput::backspace() {
    // Splits into whole characters, not bytes, so a Chinese character goes in one step: "你好a"
    // becomes "你好", then "你".
    auto chars = common::StringUtil::splitStr(getInputText());
    // pop_back() on an empty vector is undefined, so an empty input stops here.
    if (chars.empty()) return;
    chars.pop_back();
    std::string text;
    for (const auto& c : chars)
        text += c.chr;
    setInputText(text);
}

}  // namespace game
