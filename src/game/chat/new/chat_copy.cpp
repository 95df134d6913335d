/*
 * Builds a small pop-up with one copy button that puts the stored text on the device clipboard.
 * The constructor lays out the nodes, New() attaches the touch handler, setContent() supplies the
 * text, and onCopy() copies it and has ChatMgr close the pop-up.
 */
#include "game/chat/new/chat_copy.h"

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/device_services.h"

namespace game {

ChatCopy::ChatCopy() {
    const engine::Size size = getVSize();
    root_ = engine::Layout::create();
    root_->setName("chat_copy");
    root_->setContentSize(size);
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_25"));
    bg->setContentSize(size);
    bg->setAnchorPoint(0, 0);
    root_->addChild(bg);
    common::createImage(root_, common::PathTool::getCommonRes("jiantou5"), 22, -10);

    btn_ = engine::Layout::create();
    btn_->setName("copy");
    btn_->setContentSize(86, 55);
    btn_->setPosition(-1, -5);
    btn_->setTouchEnabled(true);
    root_->addChild(btn_);
    common::createLabel(20, config::ConfigColor::labelColor(5), {}, 43, 27.5, std::string("复制"),
                        btn_, 2, {0.5, 0.5});
}

std::shared_ptr<ChatCopy> ChatCopy::New() {
    auto popup = std::make_shared<ChatCopy>();
    // Bound here and not in the constructor, since the handler is tied to an owned object; a
    // pop-up made by the constructor alone has a button that does nothing.
    common::handleTouchEnded(popup->btn_, common::bindAlive(popup, &ChatCopy::onCopy));
    return popup;
}

void ChatCopy::onCopy() {
    auto& device = engine::DeviceServices::get();
    // Without a clipboard or with empty text both the copy and the toast are skipped, yet the
    // pop-up still closes.
    if (device.offers(engine::DeviceServices::Service::Clipboard) && !copyStr.empty()) {
        device.setClipboardText(copyStr);
        common::message(std::string("复制成功"));
    }
    ChatMgr::getInstance().showReportUI(false);
}

}  // namespace game
