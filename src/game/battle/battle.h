#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/battle/round_data.h"

namespace game {

namespace BattleConf {
inline constexpr int64_t BATTLE_EXIT = 2;  // the result of a left or aborted battle
inline constexpr int64_t TYPE_ENEMY = -1;
inline constexpr int64_t TYPE_ROLE = 1;
}  // namespace BattleConf

// The one battle player: from the server's fight data until the battle screen is taken down.
// It tells the game when a fight begins and ends (ENTER_FIGHT, then EXIT_FIGHT with the win and
// the watch flag, SHOW_UI and BATTLE_FINISH_UI_CLOSE), keeps the round queue moving with a
// watchdog, and ends a battle at once on a relink or a disconnect.
//
// A battle is the player's own (is_watch unset), watched (is_watch) or a replay (is_watch and
// is_replay). The battle screen's views, the fighters and their renderers land later: the
// screen is a bare node on the effect layer, its views are reached through the links
// "BattleView.<operation>", and the fighter roster through "Battle.createBattleRole".
class Battle : public base::Controller<Battle>, private RoundHost {
  public:
    bool inFight() const { return is_start || !is_exit; }
    bool isFinish() const { return finish_data.isTable() && finish_data["result"].isNumber(); }

    void playEnterEffect(const engine::Value& fightData);
    void createBattleScene(const engine::Value& fightData);
    void start(const engine::Value& fightData);
    void initScene();
    void enterFightFunc();
    void exitFightFunc();
    // The result record (20020), or nil when a watcher leaves (20017).
    void result(const engine::Value& resultCode);
    void clear() override;  // also the round queue's end of a decided battle
    void exitFight(bool silent = false);
    void checkState();
    void addExternView(const engine::NodePtr& node, std::optional<double> x = {},
                       std::optional<double> y = {});
    void watchBattle(const std::string& srvId, int64_t rid);
    void watchReplay(const std::string& replayId);
    const engine::NodePtr& getScene() const { return battle_scene; }
    // False when `list` is not a list or one of its entries occurs in `text`.
    static bool NotIsInRule(const engine::Value& list, const std::string& text);

    RoundData& rounds() { return rounds_; }

    bool is_start = false;
    bool is_exit = true;
    bool show_finish_ui = false;
    bool is_watch = false;
    bool is_replay = false;
    bool is_auto = false;
    bool play_order_cut = false;  // stop every action chain at its next step
    engine::Value finish_data;
    engine::NodePtr battle_scene;
    std::map<int64_t, engine::Value> all_obj;  // fighter id to fighter
    int64_t group = 0;
    int64_t battle_role_id = 0;
    engine::Value main_vo;
    engine::Value skill_list;
    std::optional<std::string> show_effect;
    int64_t ready_wait = 0;
    int64_t check_error_time = 0;
    int64_t check_error_round = 0;

  private:
    friend class base::Controller<Battle>;
    Battle() : rounds_(*this) {}
    void config() override;
    void fillLinks();
    void bindRunEvents();
    void endAsLeft();

    // ---- RoundHost: fighters are not on screen yet, so plays of theirs show no animation
    bool isStarted() const override { return is_start; }
    bool hasResult() const override { return isFinish(); }
    int64_t readyWait() const override { return ready_wait; }
    void changeReadyWait(int64_t delta) override { ready_wait += delta; }
    bool hasFighter(int64_t id) const override { return all_obj.contains(id); }
    bool hasRenderer(int64_t) const override { return false; }
    bool isOwnFighter(int64_t id) const override { return group != 0 && id == battle_role_id; }
    void setOwnAnger(int64_t anger) override;
    void preloadPlay(const engine::Value& play) override;
    void setCooldown(const engine::Value& cooldown, int64_t round) override;
    void showRoundControls(bool canQuit) override;
    void clearIsRound() override {}
    void removeOtherSide() override;
    void addRoleList(const engine::Value& fighters) override;
    void setSpeed(int64_t, int64_t) override {}
    void startSkillChoice(int64_t seconds) override;
    void applyOvertaken(const engine::Value& play) override;
    void cancelBlackScreens() override;
    void resetGuards() override {}
    void playMagicQuiet(const engine::Value& magicPlay) override;
    void startChain(int64_t userId, const engine::Value& play) override;
    void reportPlayed() override;

    RoundData rounds_;
    bool runEventsBound_ = false;
    bool finishWatch_ = false;  // the ending battle was watched or replayed
};

}  // namespace game
