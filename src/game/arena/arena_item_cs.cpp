#include "game/arena/arena_item_cs.h"

#include "common/path_tool.h"
#include "engine/core/geometry.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"

namespace game::arena_item_cs {

namespace {

const engine::Color4B kOutline{0, 0, 0, 255};

}  // namespace

LayoutRecord create() {
    LayoutRecord out;
    out.root =
        engine::UiLoader::createNodeWithFile(common::PathTool::getJsonFileByName("arena_item_cs"));
    if (!out.root) {
        out.root = engine::Node::create();
        out.root->setName("Layer");
        return out;
    }
    // The layout format has no outline property: the level line's outline is set here.
    if (auto lev = std::dynamic_pointer_cast<engine::Text>(
            engine::UiLoader::findChildByName(out.root, "lev_career2")))
        lev->enableOutline(kOutline, 1);
    return out;
}

}  // namespace game::arena_item_cs
