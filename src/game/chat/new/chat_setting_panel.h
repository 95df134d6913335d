#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"

namespace common {
class RadioButton;
}

namespace game {

class ChatCtrl;

// The chat settings: which channels arrive (run-only flags of the chat data) and which
// channels' voice lines play by themselves (the stored settings record), and the black list.
class ChatSettingPanel : public base::BaseView,
                         public std::enable_shared_from_this<ChatSettingPanel> {
  public:
    static constexpr double kWidth = 555;
    static constexpr double kHeight = 480;

    struct Box {
        const char* label;
        const char* setting;
        bool voice;  // a flag of the settings record, else a channel flag of the chat data
    };
    static const std::vector<Box>& boxes();

    explicit ChatSettingPanel(ChatCtrl& ctrl);
    // The box of a setting, for tests and touches.
    std::shared_ptr<common::RadioButton> box(const std::string& setting) const;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void onBox(const Box& box, const std::shared_ptr<common::RadioButton>& button);

    ChatCtrl& ctrl;
    std::vector<std::pair<std::string, std::shared_ptr<common::RadioButton>>> boxes_;
};

}  // namespace game
