#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/dungeon/zhenhuo/fire_choice_view.h"

namespace base {
class SizedLabel;
}

namespace game {

// The fire trial's supply offer (13054): the team's bonuses so far and a card per offered
// effect, cheapest first; the leader buys one with stars.
class FireBuffUI : public FireChoiceView {
  public:
    static std::shared_ptr<FireBuffUI> New(DungeonCtrl& ctrl);
    explicit FireBuffUI(DungeonCtrl& ctrl);

    void showData(const engine::Value& record) override;
    void createBuffUI(int64_t position, int64_t effectId);
    std::shared_ptr<base::SizedLabel> createEffectLabel(double x, double y, int64_t kind);
    // The stars an effect costs: its star_use, 1 without a design row.
    static int64_t costOf(int64_t effectId);

  protected:
    void createRootWnd() override;
    void dropFromCtrl() override;
    void makeCard(int64_t position) override;

  private:
    void buy(int64_t effectId) const;
    std::shared_ptr<base::SizedLabel> bonus[3];
    // The offered effects in card order, cheapest first.
    std::vector<int64_t> effects;
};

}  // namespace game
