/*
 * Loads the arena page's layout and fills its band with freshly built opponent slots, named so
 * that they can be found by number.
 */
#include "game/arena/arena_cs.h"

#include <string>

#include "common/path_tool.h"
#include "engine/widgets/ui_loader.h"

namespace game::arena_cs {

namespace {

// The slots stand left to right in the 1040 x 240 band at equal gaps.
constexpr double kBandWidth = 1040;
constexpr double kSlotY = 24;
// (1040 - 5 * 154) / 6 = 45, so the slots start at x 45, 244, 443, 642 and 841, and the last one
// ends 45 short of the band's edge.
constexpr double kGap = (kBandWidth - kSlots * arena_item_cs::kWidth) / (kSlots + 1);

}  // namespace

LayoutRecord create() {
    LayoutRecord out;
    out.root =
        engine::UiLoader::createNodeWithFile(common::PathTool::getJsonFileByName("arena_cs"));
    if (!out.root) {
        out.root = engine::Node::create();
        out.root->setName("Layer");
        return out;
    }
    const engine::NodePtr band = engine::UiLoader::findChildByName(out.root, "main_layout");
    // A page without the band is still returned, only without slots.
    if (!band) return out;
    for (int i = 1; i <= kSlots; ++i) {
        const LayoutRecord slot = arena_item_cs::create();
        slot.root->setName("hero_" + std::to_string(i));
        slot.root->setPosition(kGap + (i - 1) * (arena_item_cs::kWidth + kGap), kSlotY);
        band->addChild(slot.root);
    }
    return out;
}

}  // namespace game::arena_cs
