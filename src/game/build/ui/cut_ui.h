#pragma once

#include <memory>

#include "game/build/ui/build_product_page.h"

namespace game {

// Tailoring: makes the carousel's centre product; busy only during the effect, so two presses
// before the answer send two requests.
class CutUI : public BuildProductPage {
  public:
    static std::shared_ptr<CutUI> New(const engine::NodePtr& parent, BuildMainUI& window);
    explicit CutUI(BuildMainUI& window);
};

}  // namespace game
