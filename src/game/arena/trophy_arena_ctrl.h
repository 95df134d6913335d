#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/arena/trophy_arena_data.h"
#include "game/held_screen.h"
#include "game/one_shot_waits.h"
#include "services/global_event.h"

namespace common {
class ArenaDisplayReward;
}

namespace game {

class ArenaPanel;
class TrophyResultPanel;

// The trophy arena's controller: the one sender and receiver of messages 11300 to 11310. It
// holds the arena state (slot 1, 11300), the promotion state (slot 2, 11301) and the star-soul
// box (11308) for the run, opens and feeds the arena window and the fight result panel, brings
// the player back to the window after an arena fight, and holds the game-wide reward popup
// that every feature opens through openDisplayReward.
//
// A fight's notes (the tab to reopen, the event to fire at its end) belong to the fight this
// arena started: they are taken at the end of the first fight that begins after a successful
// challenge, promotion or revenge answer, never at the end of another feature's fight. A fight
// result (11310) waits while a battle is on screen, its finish screen included, and opens the
// result panel once that screen has closed.
class TrophyArenaCtrl : public base::Controller<TrophyArenaCtrl> {
  public:
    // ---- requests
    void send_11300();
    void send_11301();
    void send_11302(int64_t id);  // challenge the offered opponent of slot `id`
    void send_11303();            // the next promotion match
    void send_11305();            // other opponents
    void send_11306(int64_t rid, const std::string& srv_id);  // revenge on a report's role
    void send_11308();
    void send_11309();  // open the star-soul box

    // ---- answers and pushes
    void handle_11300(const engine::Value& msg);
    void handle_11301(const engine::Value& msg);
    void handle_11302(const engine::Value& msg);
    void handle_11303(const engine::Value& msg);
    void handle_11304(const engine::Value& msg);
    void handle_11305(const engine::Value& msg);
    void handle_11306(const engine::Value& msg);
    void handle_11307(const engine::Value& msg);
    void handle_11308(const engine::Value& msg);
    void handle_11309(const engine::Value& msg);
    void handle_11310(const engine::Value& msg);

    // ---- the window
    // Opens the arena window on tab `index` (1 the challenge page, 2 the promotion page; none
    // is 1). An open window keeps the tab it shows.
    void openView(std::optional<int64_t> index = std::nullopt);
    void closeView();
    // After the result panel closed: the noted tab, else tab 1.
    void backToView();
    // show: opens the result panel with the record; else closes it when open.
    void openResultPanel(bool show, const engine::Value& record = {});
    void removeBattleEvt();
    const std::shared_ptr<ArenaPanel>& getView() const { return view; }
    const std::shared_ptr<TrophyResultPanel>& getResultPanel() const { return resultUi; }

    // ---- state
    bool hasData() const { return data != nullptr; }
    // The slots; null before their first answer.
    TrophyArenaInfoPtr getArenaInfo() const { return data ? data->arena : nullptr; }
    TrophyRiseInfoPtr getRiseInfo() const { return data ? data->rise : nullptr; }
    // Slot 1's trophies; 0 without slot 1.
    int64_t getCurTrophyCent() const;
    bool checkUpgradeEnable() const;
    bool checkArenaEnable() const { return false; }
    bool hasLeftTimes() const;
    // Forms the availability flag (an arena action or a promotion match is available).
    bool checkEnable();
    bool isEnable() const { return enable_flag; }
    // Null before the first 11308 answer.
    const std::optional<TrophyBoxData>& getBoxData() const { return box_data; }
    bool isShowEffect() const { return show_effect; }
    void cleanEffect() { show_effect = false; }
    std::optional<int64_t> willOpenView() const { return will_open_view; }
    const std::optional<std::string>& willFireEvent() const { return will_fire_event; }
    // The result waiting for the battle screen to close (nil when none).
    const engine::Value& heldResult() const { return accD; }

    // ---- the reward popup of the whole game
    // The one popup object of the run, made on the first call.
    std::shared_ptr<common::ArenaDisplayReward> getDisplayRewardPanel();
    bool rewardPanelIsOpen() const;
    // Opens the popup (or replaces what it shows): title is rich text (none: "物品奖励"), list
    // holds {bid, num, flag}, type the caller's source code.
    void openDisplayReward(const std::optional<std::string>& title, const engine::Value& list,
                           std::optional<int64_t> type = std::nullopt);
    void closeDisplayReward();

    // ---- guide hooks
    // The first opponent's node ("hero_1") of the challenge page when the page has one.
    engine::NodePtr getArenaFirstEnemyBtn() const;
    engine::NodePtr getUpgradeFightBtn() const { return nullptr; }
    engine::NodePtr getPanelCloseBtn() const { return nullptr; }

  private:
    friend class base::Controller<TrophyArenaCtrl>;
    TrophyArenaCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillFeatureLinks();
    void bindOnce(services::GlobalEvent::Handle& handle, const char* event,
                  services::GlobalEvent::Fn fn);
    void refreshTabDots();
    // A successful challenge, promotion or revenge answer: its fight is the next to begin.
    void noteFight(int64_t tab, std::optional<std::string> event);
    void onEnterFight();
    void onExitFight();
    void onFinishUiClose();
    TrophyArenaData& slots();

    std::unique_ptr<TrophyArenaData> data;
    std::optional<TrophyBoxData> box_data;
    std::optional<int64_t> tmpWinTimes;
    bool show_effect = false;
    bool enable_flag = false;
    std::optional<int64_t> will_open_view;
    std::optional<std::string> will_fire_event;
    // The arena's fight: accepted and not begun yet (for as long as a request's answer is
    // waited for, and on its connection only) / under way.
    OneShotWaits<int> fight_pending{"arena fight"};
    bool arena_fight = false;
    engine::Value accD;
    services::GlobalEvent::Handle close_battle_evt = 0;
    HeldScreen<ArenaPanel> view;
    HeldScreen<TrophyResultPanel> resultUi;
    HeldScreen<common::ArenaDisplayReward> rewardPanel;
    services::GlobalEvent::Handle scene_start_evt = 0;
    services::GlobalEvent::Handle icon_light_evt = 0;
    services::GlobalEvent::Handle hight_light_evt = 0;
    services::GlobalEvent::Handle enter_fight_evt = 0;
    services::GlobalEvent::Handle exit_fight_evt = 0;
    services::GlobalEvent::Handle relink_evt = 0;
};

}  // namespace game
