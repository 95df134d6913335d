#pragma once

#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/build/ui/build_skill_page.h"

namespace game {

// Talismans: the next tier on the left, the tier made now in the make area; the cost is the
// tier's vitality without the buff.
class MojoUI : public BuildSkillPage {
  public:
    // A tier display: the talisman's cell, name, attribute text and value.
    struct Tier {
        engine::LayoutPtr root;
        std::shared_ptr<engine::ImageView> cell, icon;
        base::SizedLabelPtr name, attr, value;
        int64_t bid = 0;
    };

    static std::shared_ptr<MojoUI> New(const engine::NodePtr& parent, BuildMainUI& window);
    explicit MojoUI(BuildMainUI& window);

    std::shared_ptr<Tier> cur_item, use_item;
    int64_t select_build_bid = 0;
    int64_t select_use_huoli = 0;

  protected:
    void buildPage() override;
    void refresh(int64_t level) override;
    int64_t makeCost() const override { return select_use_huoli; }
    void sendMake() override;

  private:
    std::shared_ptr<Tier> makeTier(const engine::NodePtr& parent, double x, double y, bool below);
    void showTier(Tier& tier, const engine::Value& row, bool below);
};

}  // namespace game
