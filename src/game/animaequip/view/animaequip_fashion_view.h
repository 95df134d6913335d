/*
 * Binds the staged look page to the spirit artifact through its kind name and star-up window.
 */
#pragma once

#include <memory>

#include "game/stage/view/stage_fashion_view.h"

namespace game {

// The spirit artifact window's "幻化" page.
class AnimaEquipFashionView : public StageFashionView {
  public:
    // Use this rather than the constructor, which leaves the page unbuilt.
    static std::shared_ptr<AnimaEquipFashionView> create(engine::Size size);
    explicit AnimaEquipFashionView(engine::Size size);
    const char* kind() const override { return "AnimaEquipFashionView"; }

  protected:
    std::shared_ptr<StageStarView> createStarView() override;
};

}  // namespace game
