#pragma once

#include <memory>

#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"

namespace game {

// A battle number: a digit-atlas label of one of the nine battle fonts, drawn at its font's
// scale. `scale` keeps that scale, so callers can size containers and scale animations from it
// whatever the node's scale is at the moment.
class BmpFont : public engine::TextAtlas {
  public:
    const char* kind() const override { return "BmpFont"; }

    double scale = 1;
    // The seconds sign of a countdown number (getTimeNum), a child of the label.
    std::shared_ptr<engine::Sprite> miao;
};

using BmpFontPtr = std::shared_ptr<BmpFont>;

}  // namespace game
