#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class ChatPanel;
class ChatPrivatePanel;
class ChatSettingPanel;
class ChatGangRecordPanel;
class RefView;

// Keeps the chat controller's windows, each made on first use and kept for the run; the chat
// and link controllers open and ask them through it.
class ChatWindows {
    struct Key {};

  public:
    explicit ChatWindows(Key);
    ~ChatWindows();
    ChatWindows(const ChatWindows&) = delete;
    ChatWindows& operator=(const ChatWindows&) = delete;
    static ChatWindows& getInstance();
    static bool hasInstance();

    ChatPanel& getChatPanel();
    ChatPrivatePanel& getPrivatePanel();
    ChatSettingPanel* settingPanel() const { return setting_.get(); }
    ChatGangRecordPanel* gangRecordPanel() const { return gangRecord_.get(); }
    bool hasChatPanel() const { return chat_ != nullptr; }
    RefView* refView() const { return ref_.get(); }

    // The chat window: opened on the channel (World shown as Multi), or, when open, its tab
    // row rebuilt unless the tabs are kept.
    void openChatPanel(int64_t channel, bool keepTabs, const engine::Value& subArg);
    void openChatChannel(int64_t channel, bool recommend);
    void slideChatOut();
    bool isChatOpen() const;
    engine::NodePtr chatRoot() const;
    std::optional<int64_t> chatChannel() const;
    std::string chatInputText() const;

    // The private window, loaded with the controller's partner.
    void openPrivatePanel();
    bool isPrivateOpen() const;
    void closePrivatePanel();
    void setPrivatePosition(double x, double y);

    // True makes (once) and opens; false closes and drops.
    void openSettingPanel(bool show);
    void openGangRecordPanel(bool show);
    // The guild records, for the record window while it is open.
    void gangRecordData(const engine::Value& list);

    void openRefView(const engine::Value& page);
    void closeRefView();
    void openRefEditUI(bool on);

  private:
    void makeFactories();

    HeldScreen<ChatPanel> chat_;
    HeldScreen<ChatPrivatePanel> private_;
    HeldScreen<ChatSettingPanel> setting_;
    HeldScreen<ChatGangRecordPanel> gangRecord_;
    HeldScreen<RefView> ref_;
};

}  // namespace game
