#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace common {
class CommonAlert;
class SpineRenderer;
}  // namespace common

namespace game {

class BattleFail;

// The battle feature's controller: binds the battle messages of module 200 and hands them to
// the battle player, and sends the client's battle requests. Features that start a fight call
// its senders; the outcome reaches them through the exit-fight event.
//
// The handlers hand the fight data, rounds, results and skill bar messages to the battle player
// `Battle`; the controller keeps the failure advice screen.
class BattleCtrl : public base::Controller<BattleCtrl> {
  public:
    // ---- requests
    // 20001: fight the player `target` ({rid, srv_id}).
    void csFightRole(const engine::Value& target);
    // 20002: fight the monster {id}; dropped within a second of the previous one.
    void csFightMon(const engine::Value& monster);
    // 20004: ask the player {rid, srv_id, name} for a duel.
    void on20004AskForFight(const engine::Value& target);
    // 20005: the answer to a duel request from `asker` ({rid, srv_id}).
    void on20005AccectFight(bool accept, const engine::Value& asker);
    void setAuto(bool on);                                    // 20008
    void csSelectSkill(std::optional<int64_t> bid);           // 20009; nothing for an absent skill
    void playEnd();                                           // 20014
    void watchBattle(const std::string& srvId, int64_t rid);  // 20016
    void csExitWatch();                                       // 20017
    void csCloseFinishView();                                 // 20021
    void selfExitBattle();                                    // 20023
    void watchReplay(const std::string& replayId);            // 20025
    void csExitReplay();                                      // 20027

    // ---- skill-unlock timer: skills of the group that waits for the server's echo
    void setUseSkillCD();
    void removeCDTimer();
    bool checkCDLockStatus() const { return unTimerId.has_value(); }

    // ---- failure advice screen
    void openBattleFail(const engine::Value& iconList);

    // ---- team talk: a team line from a fighter's player shows over that fighter (the chat
    // hands over its typed lines only, not voice, links or red packets)
    void isCanFightTeamTalk(const engine::Value& message);
    void battleRoleTalkBubble(const engine::Value& message,
                              const std::shared_ptr<common::SpineRenderer>& renderer,
                              std::optional<engine::Vec2> position);

    void scTips(const engine::Value& msg);
    void releaseCtrl();
    // A battle resource load ended: playback goes on when nothing else holds it.
    void loadFinish();
    // The world's frame rate and time scale again: a fight's result sets them back, and so
    // does the battle player when a relink or a lost connection ends a fight.
    void leaveFramePacing();

    // Server time in seconds of the last monster fight sent; 0 before the first.
    double last_fight = 0;
    std::optional<uint64_t> unTimerId;
    // The duel request dialog last shown.
    std::weak_ptr<common::CommonAlert> askAlert;

  private:
    friend class base::Controller<BattleCtrl>;
    BattleCtrl() = default;
    void config() override;
    void registerProtocals() override;

    void scFightStart(const engine::Value& msg);
    void sc20004AskForFight(const engine::Value& msg);
    void scSelectSkill(const engine::Value& msg);
    void scFightData(const engine::Value& msg);
    void watchBattleReply(const engine::Value& msg);
    void watchReplayReply(const engine::Value& msg);
    void scFightEnd(const engine::Value& msg);
    void enterFramePacing();

    // The failure advice screen, made at its first opening and kept for the run.
    HeldScreen<BattleFail> fail_view;
};

}  // namespace game
