#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

// The life-skill controller: the four skill levels, the foods cooking has learned and the
// satiety values follow the server (13701 to 13773); every life-skill request goes out here.
class BuildCtrl : public base::Controller<BuildCtrl> {
  public:
    // The stored level of a skill, 0 when none is stored.
    int64_t getSkillLevByType(int64_t type) const;
    // The product row that fits the skill's level (1 while none is stored); nil when none fits.
    engine::Value getPropData(int64_t type) const;
    // The skill window on its default page.
    void openBuildPanel();

    // ---- requests (no checks: the screens check first)
    void send13704();
    void getSkillLev(int64_t type);
    void levelUp(int64_t type);
    void batchLevelUp(int64_t type, int64_t flag);
    void buildMojo();
    void buildTailor(int64_t itemBid);
    void buildForge(int64_t itemBid);
    void getFoodList();
    void cookFood();
    void openFood(int64_t itemBid);
    void send13771();
    void send13772();
    void send13773(int64_t isTick);

    // ---- handlers
    void handle13704(const engine::Value& msg);
    void handle13701(const engine::Value& msg);
    void handle13702(const engine::Value& msg);
    void handle13703(const engine::Value& msg);
    void handle13711(const engine::Value& msg);
    void handle13721(const engine::Value& msg);
    void handle13731(const engine::Value& msg);
    void handle13741(const engine::Value& msg);
    void handle13742(const engine::Value& msg);
    void handle13743(const engine::Value& msg);
    void handle13771(const engine::Value& msg);
    void handle13772(const engine::Value& msg);
    void handle13773(const engine::Value& msg);

    // ---- state (the design's fields)
    std::map<int64_t, int64_t> stack_skill;
    // Food item bid -> the element of the 13741 answer; absent before the first answer.
    std::optional<std::map<int64_t, engine::Value>> stack_foods;
    int64_t hunger_val = -1;
    int64_t hunger_add_val = 0;
    int64_t hunger_need_coin = 0;
    int64_t hunger_price = 0;
    int64_t hunger_auto_full = 0;
    // Set by the cooking page once its guides ran: each runs once per run of the game.
    bool cookUp5 = false;
    bool cookLearnGuild = false;

  private:
    friend class base::Controller<BuildCtrl>;
    BuildCtrl() = default;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void initData();
    void onSceneStart();
    void storeLevel(int64_t type, int64_t lev);
    void setHunger(int64_t val);

    services::GlobalEvent::Handle scene_event = 0;
};

}  // namespace game
