#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
class PlayerHead;
}  // namespace common

namespace game {

// The view of one chat record in a message list: a player's message (head, name row and
// speech bubble), a system or notice line, a custom tips line or a clickable hint line. The
// record's `msg` is ready markup (other players' text was escaped when the line arrived); the
// bubble adds only its own templates, and the faces of the team-call and red-packet fields it
// splits and escapes itself. A press held 2 s on a bubble opens the copy pop-up.
class ChatMsg : public std::enable_shared_from_this<ChatMsg> {
  public:
    static constexpr double kWidth = 465;
    static constexpr double kHeight = 130;
    static constexpr double kGap = 8;
    static constexpr double kPressSeconds = 2;
    static constexpr size_t kVoiceTextCut = 45;  // a translation this long or longer is cut
    static constexpr size_t kVoiceTextKeep = 39;
    static constexpr double kPacketTitleInset = 20;  // the greeting's margin in its packet

    explicit ChatMsg(double width = kWidth, double height = kHeight);
    ~ChatMsg();
    ChatMsg(const ChatMsg&) = delete;
    ChatMsg& operator=(const ChatMsg&) = delete;

    // Lays the record out (a ChatVo or PrivateChatVo as a table); again for a new layout.
    void setData(const engine::Value& record);
    void setChannel(std::optional<int64_t> channel);
    void setId(int64_t id) { id_ = id; }
    int64_t getId() const { return id_; }
    void DeleteMe();

    const engine::LayoutPtr& root() const { return root_wnd; }
    const engine::Value& getData() const { return dataObj; }
    const common::RichLabelPtr& content() const { return content_; }
    const std::shared_ptr<engine::ImageView>& bubble() const { return bubble_; }
    double height() const { return root_wnd->getContentSize().height; }
    // The plain text of the last press (the copy pop-up's text).
    const std::string& copyText() const { return copyText_; }

    // The voice state of a voice record: the playing animation and the unplayed mark.
    void refreshVoice();

  private:
    enum class Form { None, Head, Notice, Tips, Hint };
    void unbindVoice();
    void clearHead();
    void ensureHead();
    void showHead(bool ownMessage);
    void showNotice();
    void showCustomTips();
    void showTipsMsg();
    std::string voiceContent();
    void onBubbleTouch(engine::Widget::TouchEventType type);
    void onHeadTouched();
    void startPress();
    void layoutMarks(double& x, double top);
    void layoutAdorns(double w, double h);
    void fitPacketTitle(double packetHeight);

    double width_;
    int64_t id_ = 0;
    engine::Value dataObj;
    Form form_ = Form::None;
    engine::LayoutPtr root_wnd;
    engine::NodePtr head_;  // the head area
    std::shared_ptr<engine::ImageView> headFrame_;
    std::shared_ptr<common::PlayerHead> playerHead_;
    std::shared_ptr<engine::ImageView> bubble_;
    std::shared_ptr<engine::ImageView> sex_;
    base::SizedLabelPtr name_;
    base::SizedLabelPtr job_;
    std::shared_ptr<engine::ImageView> vipMark_;
    std::shared_ptr<engine::ImageView> diamondMark_;
    std::shared_ptr<engine::ImageView> unplayed_;
    std::shared_ptr<common::CustomButton> join_;
    engine::NodePtr packetTip_;
    common::RichLabelPtr packetTitle_;
    engine::NodePtr adorns_[4];
    std::shared_ptr<engine::ImageView> badge_;
    base::SizedLabelPtr badgeName_;
    common::RichLabelPtr content_;
    uint64_t voiceTextListener_ = 0;
    uint64_t voicePlayListener_ = 0;
    std::string copyText_;
    bool holding_ = false;
};

}  // namespace game
