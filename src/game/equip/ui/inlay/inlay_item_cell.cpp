/*
 * Dresses the inherited item cell as a jewel, an empty socket or a locked one. The empty and
 * locked looks overwrite the frame and icon directly, so both run forgetShown first. The up arrow
 * is independent of these looks, and callers switch it themselves.
 */
#include "game/equip/ui/inlay/inlay_item_cell.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"

namespace game {

namespace {

constexpr double kArrowX = 5;
constexpr double kArrowY = 7;

}  // namespace

std::shared_ptr<InlayItemCell> InlayItemCell::New(const engine::NodePtr& parent) {
    auto cell = std::make_shared<InlayItemCell>();
    cell->build(parent);
    return cell;
}

void InlayItemCell::setDataVo(const engine::Value& record) {
    setData(record);
}

// The next jewel shown must load its frame and icon again, whatever was shown before.
void InlayItemCell::forgetShown() {
    goods_vo = engine::Value();
    forgetImages();
    // An empty or locked socket must not keep the last jewel's number; the label may not exist
    // yet.
    if (num_label) num_label->setString("");
}

void InlayItemCell::unInsertInlayVo() {
    forgetShown();
    common::loadSpriteTexture(bg, common::PathTool::getBgRes("cell"),
                              engine::TextureResType::LOCAL);
    common::loadSpriteTexture(item_icon, common::PathTool::getBgRes("bg_add"),
                              engine::TextureResType::LOCAL);
}

void InlayItemCell::lockInlayVo() {
    forgetShown();
    common::loadSpriteTexture(bg, common::PathTool::getBgRes("cell1"),
                              engine::TextureResType::LOCAL);
    // The lock is loaded as PLIST and the other pictures here as LOCAL, so path and resource type
    // have to change together.
    common::loadSpriteTexture(item_icon, common::PathTool::getBtnRes("lock", true),
                              engine::TextureResType::PLIST);
}

void InlayItemCell::isShowUpperArrow(bool show) {
    if (!show) {
        // Hiding never creates the sprite, so a cell that has not needed the arrow has none.
        if (upper_arrow) upper_arrow->setVisible(false);
        return;
    }
    // Made on the first show and then reused; later calls only switch its visibility.
    if (!upper_arrow) {
        upper_arrow =
            common::createSprite(common::PathTool::getCommonRes("xiangshang"), kArrowX, kArrowY,
                                 root_wnd, engine::Vec2{0, 0}, engine::TextureResType::LOCAL, 5);
        upper_arrow->setName("upper_arrow");
    }
    upper_arrow->setVisible(true);
}

}  // namespace game
