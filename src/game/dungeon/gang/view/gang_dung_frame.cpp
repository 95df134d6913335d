/*
 * Dresses a given panel with a background, a corner ornament and two light strips, all placed by
 * the content size the panel has at the call, so size the panel first.
 */
#include "game/dungeon/gang/view/gang_dung_frame.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"

namespace game::gang_view {

using common::PathTool;

void dressPanel(const engine::LayoutPtr& panel, double lightHeight) {
    if (!panel) return;
    const engine::Size size = panel->getContentSize();
    panel->setBackGroundImageScale9Enabled(true);
    panel->setBackGroundImage(PathTool::getBgRes("bg_13"));
    common::createImage(panel, PathTool::getBgRes("bg_3"), 0, size.height, {0, 1})
        ->setName("corner");
    // On a panel 418 high with strips of 16, the top strip is placed at y = 410 and the bottom one
    // at y = 8.
    for (const bool bottom : {false, true}) {
        auto light =
            common::createImage(panel, PathTool::getBgRes("bg_jianbian_520w"), size.width / 2,
                                bottom ? lightHeight / 2 : size.height - lightHeight / 2);
        light->setName(bottom ? "light_bottom" : "light_top");
        common::sizeImage(*light, {size.width, lightHeight});
        if (bottom) light->setScaleY(-1);
    }
}

}  // namespace game::gang_view
