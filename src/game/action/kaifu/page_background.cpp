/*
 * Builds the stretched pictures behind event pages, their list rows and their list headers. Each
 * picture is sized once, at creation, so a later resize of the parent is not followed. Call these
 * before adding other children, so that the pictures lie beneath them.
 */
#include "game/action/kaifu/page_background.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"

namespace game {

std::shared_ptr<engine::Scale9Sprite> createPageBackground(const engine::NodePtr& root,
                                                           engine::Size size) {
    auto bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), size.width / 2,
                                         size.height / 2);
    bg->setContentSize(size);
    bg->setName("page_bg");
    // Without a live root the sprite is still returned, unattached, and the caller must hold it to
    // keep it.
    if (engine::isLive(root)) root->addChild(bg);
    return bg;
}

void createRowBackground(const engine::NodePtr& root, engine::Size size,
                         const std::string& background, const std::string& footer) {
    if (!engine::isLive(root)) return;
    auto bg = common::createScale9Sprite(background, size.width / 2, size.height / 2);
    bg->setContentSize(size);
    bg->setName("row_bg");
    root->addChild(bg);
    auto foot = common::createImage(root, footer, size.width / 2, 0, {0.5, 0});
    foot->setName("row_foot");
    // Read before resizing to keep the picture's own height: a strip 12 high in a row 873 wide
    // becomes 873 x 12.
    const double thickness = foot->getContentSize().height;
    common::sizeImage(*foot, {size.width, thickness});
}

std::shared_ptr<engine::Scale9Sprite> createHeaderBar(const engine::NodePtr& header) {
    // A null header gives a zero-sized bar that is returned but attached to nothing.
    const engine::Size size = header ? header->getContentSize() : engine::Size{};
    auto bar = common::createScale9Sprite(common::PathTool::getCommonRes("bg_title"),
                                          size.width / 2, size.height / 2);
    bar->setContentSize(size);
    bar->setName("header_bar");
    if (engine::isLive(header)) header->addChild(bar);
    return bar;
}

}  // namespace game
