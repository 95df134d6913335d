#include "game/action/kaifu/page_background.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

std::shared_ptr<engine::Scale9Sprite> createPageBackground(const engine::NodePtr& root,
                                                           engine::Size size) {
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), size.width / 2,
                                         size.height / 2);
    bg->setContentSize(size);
    bg->setName("page_bg");
    if (engine::isLive(root)) root->addChild(bg);
    return bg;
}

}  // namespace game
