#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/build/ui/build_skill_page.h"
#include "game/pending_requests.h"

namespace game {

// Cooking: a grid of every food in its state (open, to learn, locked); the server chooses the
// food made. A cook waits for its answer as every request does (no longer than its bound, nor
// past a relink or a change of page); busy from the answer to the end of the effect.
class CookUI : public BuildSkillPage {
  public:
    enum class FoodState { open, toLearn, locked };

    static std::shared_ptr<CookUI> New(const engine::NodePtr& parent, BuildMainUI& window);
    explicit CookUI(BuildMainUI& window);

    void checkLearnGuide(bool shown);
    void removeGuide();
    static FoodState foodState(const engine::Value& row, int64_t level);

    std::map<int64_t, engine::LayoutPtr> foods;
    std::map<int64_t, FoodState> food_states;
    engine::Value cook_item_data;
    int64_t cook_use_huoli = 0;
    engine::NodePtr finger;

  protected:
    void buildPage() override;
    void refresh(int64_t level) override;
    int64_t makeCost() const override { return cook_use_huoli; }
    void sendMake() override;
    void onShown(bool shown) override;
    void updateResult(int64_t skill, int64_t code, int64_t itemBid) override;

  private:
    void makeCell(int64_t index, const engine::Value& row);
    void refreshCell(const engine::Value& row, int64_t level);
    void guideUpFive(int64_t remaining);
    engine::NodePtr newFinger(const engine::NodePtr& target, std::function<void()> action);
    std::map<int64_t, std::string> icon_paths;
    // The cook sent and not answered yet: a tap while it waits sends nothing.
    PendingRequests<bool> cooks_{13742};
};

}  // namespace game
