/*
 * Adapts the shared look page to the seat: create returns a built page, and the protected override
 * chooses which star-up window it uses.
 */
#pragma once

#include <memory>

#include "game/stage/view/stage_fashion_view.h"

namespace game {

// The seat window's "幻化" page.
class ChairFashionView : public StageFashionView {
  public:
    static std::shared_ptr<ChairFashionView> create(engine::Size size);
    explicit ChairFashionView(engine::Size size);
    const char* kind() const override { return "ChairFashionView"; }

  protected:
    std::shared_ptr<StageStarView> createStarView() override;
};

}  // namespace game
