#pragma once

#include "engine/core/node.h"

namespace game {

// The editor's action timeline of a layout. The arena layouts' timelines are empty
// (duration 0, speed 1) and nothing plays them.
struct LayoutTimeline {
    double duration = 0;
    double timeSpeed = 1;
};

// What a layout module's create gives: the tree's root and its timeline.
struct LayoutRecord {
    engine::NodePtr root;
    LayoutTimeline animation;
};

// The module "game/arena/arena_item_cs": one opponent slot of the trophy arena page
// (layouts/arena_item_cs.json, 154 x 192). Every call builds a new tree; a missing or broken
// layout file (logged by the loader) gives an empty root named "Layer".
namespace arena_item_cs {
inline constexpr double kWidth = 154;
inline constexpr double kHeight = 192;
LayoutRecord create();
}  // namespace arena_item_cs

}  // namespace game
