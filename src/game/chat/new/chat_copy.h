#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/layout.h"
#include "game/chat/chat_mgr.h"

namespace game {

// The pop-up a long press on a bubble opens: one button, "复制", that copies the line's plain
// text to the device clipboard where the device offers one, and closes the pop-up.
class ChatCopy : public ChatMgr::CopyPopup, public std::enable_shared_from_this<ChatCopy> {
  public:
    static std::shared_ptr<ChatCopy> New();
    ChatCopy();
    engine::NodePtr node() override { return root_; }
    void setContent(const std::string& text) override { copyStr = text; }
    static engine::Size getVSize() { return {80, 47}; }
    const engine::LayoutPtr& button() const { return btn_; }
    // The button's action.
    void onCopy();

  private:
    engine::LayoutPtr root_;
    engine::LayoutPtr btn_;
    std::string copyStr;
};

}  // namespace game
