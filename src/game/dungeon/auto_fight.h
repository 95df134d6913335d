#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The automatic patrol of a dungeon: once started it fetches the scene's monsters (10221) and,
// every 2 seconds outside fights, walks the role to the next one; a fight started there is the
// scene's business. It stops on a lost fight, a tap on the scene, an account change or cancel.
class AutoFight : public base::Controller<AutoFight> {
  public:
    struct Event {
        // (true) when the patrol starts, (nil) when it is cancelled.
        static constexpr const char* Status = "auto_fight_status";
    };
    struct Monster {
        int64_t x = 0;
        int64_t y = 0;
        int64_t bid = 0;
        int64_t id = 0;
    };

    void start();
    void cancel();
    bool isAuto() const { return is_auto; }
    // The monsters still to visit; nullopt when cleared.
    const std::optional<std::vector<Monster>>& monList() const { return mon_list; }
    bool isRunning() const { return running; }
    int64_t noMonTime() const { return no_mon_time; }

    void getSceneMons();
    void launch();
    void pause();
    void autoCheck();
    void bindSceneEvents(bool on);
    void onEnterFight();
    void onExitFight(bool won);
    void onMoveEnd() {}

  private:
    friend class base::Controller<AutoFight>;
    AutoFight() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void handle10221(const engine::Value& msg);
    void handle10212(const engine::Value& msg);

    bool is_auto = false;
    std::optional<std::vector<Monster>> mon_list;
    bool running = false;
    uint64_t ticket_name = 0;
    int64_t no_mon_time = 0;
    std::vector<uint64_t> bindings_;
};

}  // namespace game
