#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace engine {
class Scale9Sprite;
}

namespace game {

// The window background of the event pages that lay their own root: the nine-slice "bg_19"
// stretched over the whole page (named "page_bg"), under everything else on it.
std::shared_ptr<engine::Scale9Sprite> createPageBackground(const engine::NodePtr& root,
                                                           engine::Size size);

// A list row's background: the nine-slice `background` over the whole row (named "row_bg") and
// the strip `footer` along its foot, across its width at the picture's own height ("row_foot").
void createRowBackground(const engine::NodePtr& root, engine::Size size,
                         const std::string& background, const std::string& footer);

// A list header's bar: the nine-slice "bg_title" over the whole header (named "header_bar").
std::shared_ptr<engine::Scale9Sprite> createHeaderBar(const engine::NodePtr& header);

}  // namespace game
