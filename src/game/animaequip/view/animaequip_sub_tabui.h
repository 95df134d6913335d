#pragma once

#include <memory>

#include "game/stage/stage_feature.h"
#include "game/stage/view/stage_sub_tabui.h"

namespace game {

// The spirit artifact window's tab bar over its four pages.
class AnimaEquipSubTabUI : public StageSubTabUI {
  public:
    // The sub-tab names callers open the spirit artifact window on.
    struct TYPE {
        static constexpr const char* info = StageSubTab::info;
        static constexpr const char* state = StageSubTab::state;
        static constexpr const char* eat = StageSubTab::eat;
        static constexpr const char* fashion = StageSubTab::fashion;
    };

    static std::shared_ptr<AnimaEquipSubTabUI> create();
    AnimaEquipSubTabUI();
    const char* kind() const override { return "AnimaEquipSubTabUI"; }

  protected:
    std::shared_ptr<StageInfoView> createInfoView() override;
    std::shared_ptr<StageStateView> createStateView() override;
    std::shared_ptr<StageEatView> createEatView() override;
    std::shared_ptr<StageFashionView> createFashionView() override;
};

}  // namespace game
