#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "game/build/ui/build_scroll.h"
#include "game/build/ui/build_skill_page.h"

namespace game {

// Tailoring and forging: a grid of every product of the skill's table and a carousel of the
// open ones; the carousel's centre product is made.
class BuildProductPage : public BuildSkillPage {
  public:
    static constexpr int kColumns = 5;

    void selectPropItem(const engine::Value& row);
    void savePropData(int64_t itemBid, int64_t huoli);

    std::map<int64_t, engine::LayoutPtr> items;
    BuildScrollPtr scroll;
    std::shared_ptr<engine::ImageView> arrow_l, arrow_r;
    int64_t item_num = -1;
    engine::Value dataObj;
    int64_t select_build_bid = 0;
    int64_t select_use_huoli = 0;

  protected:
    using BuildSkillPage::BuildSkillPage;
    void buildPage() override;
    void refresh(int64_t level) override;
    int64_t makeCost() const override { return select_use_huoli; }
    void sendMake() override;
    void makeCell(int64_t index, const engine::Value& row);
    void refreshCell(const engine::Value& row, int64_t level);
    engine::Value rows() const;
};

}  // namespace game
