/*
 * Declares the forging page, which replaces the base effect with a timed two-stage one.
 */
#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "game/build/ui/build_product_page.h"

namespace game {

// Forging: as tailoring, with a two-stage make effect.
class ForgeUI : public BuildProductPage {
  public:
    static constexpr double kSecondStageAfter = 0.5;
    static constexpr double kEndAfter = 0.1;
    static constexpr double kItemDelay = 0.3;

    static std::shared_ptr<ForgeUI> New(const engine::NodePtr& parent, BuildMainUI& window);
    explicit ForgeUI(BuildMainUI& window);

    void showEffect1();
    void showEffect2();
    void removeEffect();
    void DeleteMe() override;

    // Set by showEffect1 and emptied by removeEffect; a null graybg means that no effect is
    // running.
    engine::LayoutPtr mask;
    engine::NodePtr graybg;

  protected:
    void playEffect() override { showEffect1(); }
    // Runs on hiding and on showing alike.
    void onShown(bool) override { busy = false; }
};

}  // namespace game
