#pragma once

#include <memory>

namespace game {

class ChatPanel;
class ChatPrivatePanel;
class ChatSettingPanel;
class ChatGangRecordPanel;
class RefView;

// Keeps the chat controller's windows, each made on first use and kept for the run, and fills
// the links through which the controller opens them.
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

  private:
    void fillLinks();

    std::unique_ptr<ChatPanel> chat_;
    std::shared_ptr<ChatPrivatePanel> private_;
    std::shared_ptr<ChatSettingPanel> setting_;
    std::shared_ptr<ChatGangRecordPanel> gangRecord_;
    std::shared_ptr<RefView> ref_;
};

}  // namespace game
