#pragma once

#include <memory>

#include "engine/core/node.h"

namespace engine {
class Scale9Sprite;
}

namespace game {

// The window background of the event pages that lay their own root: the nine-slice "bg_19"
// stretched over the whole page (named "page_bg"), under everything else on it.
std::shared_ptr<engine::Scale9Sprite> createPageBackground(const engine::NodePtr& root,
                                                           engine::Size size);

}  // namespace game
