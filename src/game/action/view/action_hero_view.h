#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/node.h"
#include "game/action/view/action_page.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonSkill;
class CustomButton;
}  // namespace common
namespace engine {
class ImageView;
class Layout;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace game {

class ActionCtrl;

// The partner showcase page: four divine partners side by side with their live models; a
// touched card lists its partner's skills, and the buy button leads to the divine-partner
// redeem window. It shows nothing of its holiday, so it has no page base.
class ActionHeroView : public ActionPage {
  public:
    static constexpr int64_t kPanelTypes[] = {20};
    static void registerPanelTypes();

    // Left to right.
    static constexpr std::array<int64_t, 4> kPartners = {33200, 33300, 33100, 33400};
    static constexpr double kCardStep = 201;
    static constexpr double kCardDelay = 0.1;
    static constexpr double kSkillStep = 85;
    // The skill cell's kinds.
    static constexpr int64_t INNATE_SKILL = 1;
    static constexpr int64_t COMMON_SKILL = 2;

    ActionHeroView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid);
    ~ActionHeroView() override;
    ActionHeroView(const ActionHeroView&) = delete;
    ActionHeroView& operator=(const ActionHeroView&) = delete;

    // ---- the page contract
    engine::NodePtr rootWnd() const override { return root_wnd; }
    void setVisible(bool flag) override;
    void setPosition(const engine::Vec2& point);
    // The page shows no holiday data.
    void setDataVo(const HolidayDetailPtr&, bool) override {}
    void DeleteMe() override {}

    void selectPartner(int64_t bid);

    // A built card; an empty slot has none.
    struct Card {
        int64_t bid = 0;
        std::shared_ptr<engine::Layout> root;
        engine::SkeletonAnimationPtr model;
    };
    // A skill cell with its name label, kept by position.
    struct SkillSlot {
        std::shared_ptr<common::CommonSkill> cell;
        std::shared_ptr<base::SizedLabel> name;
        int64_t skill_bid = 0;
        int64_t kind = 0;
    };

    ActionCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    int64_t holiday_bid = 0;
    engine::NodePtr root_wnd;
    std::shared_ptr<engine::ImageView> picture;
    std::optional<int64_t> select_bid;
    std::shared_ptr<engine::Node> select_cell;
    // One entry per slot, left to right, in build order.
    std::vector<Card> cards;
    std::vector<SkillSlot> skills;
    std::shared_ptr<common::CustomButton> buy_btn;

  protected:
    void build() override;

  private:
    void buildCard(size_t slot);
    void showSkills(int64_t bid);
    void onBuy();
};

}  // namespace game
