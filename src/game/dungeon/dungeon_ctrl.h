#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/dungeon_data.h"
#include "game/held_screen.h"
#include "game/one_shot_waits.h"
#include "game/pending_requests.h"

namespace engine {
class Node;
using NodePtr = std::shared_ptr<Node>;
}  // namespace engine

namespace common {
class CommonAlert;
}

namespace game {
class DungWinUI;
class VipFbPanel;
class VipFbSiderBar;
class VipFbOneKeyPanel;
}  // namespace game

namespace game {

// The dungeon screens (game/dungeon/ui).
class FailurePanel;
class SuccessPanel;
class FBPickUI;
class FbTeamUI;
class FbBossUI;
class AccountStarPanel;

// The controller of instanced dungeons: the entry request most lobbies end in, the leave
// prompt, every dungeon result (kept until the battle's finish display closes), reward-card
// flips, the relive prompt, the player's dungeon progress, team matching, the hooks that tell
// other features when a dungeon scene or a battle begins or ends, and the walking aids.
//
// The result screens and the lobbies of the dungeon features land later and are reached
// through the links "<Class>.<operation>" (DungWinUI, FailurePanel, FBPickUI, SuccessPanel,
// FireAccUI, FbTeamUI ...).
class DungeonCtrl : public base::Controller<DungeonCtrl> {
  public:
    // A result handler kept for the end of the finish display: its name and its record.
    struct DeferredCall {
        std::string funName;
        engine::Value funData;
    };

    DungeonData& getData() { return *data; }

    // ---- entry and exit
    // Screen class name -> module path of the screens that load on demand.
    static std::map<std::string, std::string> getFiles();
    void loadFiles();
    // (passed, code): 0 no row (passed), 1 passed, 2 level too low, 3 stamina too low. With
    // waitStamina, the dungeon is entered by itself once the stamina changes.
    std::pair<bool, int> enterDungJudge(int64_t bid, bool waitStamina = false);
    void enterDung(int64_t bid);
    void setDungBid(int64_t bid);
    // Any value other than true also drops the stamina re-entry binding.
    void setEnterFlag(const engine::Value& value);
    void removeEnterFlagEvt();
    void exitDung();
    // The leave question (the dialog); the prompt replaces the default text.
    std::shared_ptr<common::CommonAlert> judgeExitDung(
        const std::optional<std::string>& prompt = {});
    void openPickPanel();
    void saveSelectType(int64_t type) { select_type = type; }
    static std::string getDungDesc(int64_t bid);
    // The first type of DungeonTypeDung whose list holds the bid.
    static std::optional<int64_t> judgeDungType(int64_t bid);

    // ---- results
    // A victory (13003, 13027, the demon tower's floor result) of the given kind.
    void analyseAccType(const engine::Value& record, const std::string& kind);
    void openAccPanel();
    void closeAccountPanel();
    void openFailurePanel(bool open);
    void clearAccData();
    // The battle's finish display is up: results wait for its end.
    static bool isBattleFinishing();
    // Keeps a result handler's call for the end of the finish display (in arrival order).
    void deferResult(const std::string& funName, const engine::Value& record);
    // Keeps a data update's call for the end of the finish display: run then at once, in
    // arrival order, whatever result screen stands open.
    void deferData(const std::string& funName, const engine::Value& record);
    // A result handler that deferResult may name: a message handler of this controller that
    // the replay can run again.
    void defineResultHandler(const std::string& name, Handler fn);
    // The four-door success screen (open: false closes it).
    void showSuccessPanel(bool open);
    // The fire-trial result intake: shows the record in the fire-trial result window, or keeps
    // it for the end of the finish display.
    void showFireAccData(const engine::Value& record);

    // ---- cards, relive, damage
    // The flip of card `pos` (13018); `free` for one the client holds no price for (the first
    // own flip, a team's), which the server may still price.
    void openCard(int64_t pos, int64_t floor = 0, bool free = false);
    // Sends the relive choice; false when a relive was refused because an earlier one waits.
    bool relive(int64_t bid, int64_t choice);
    void closeReliveUI();
    // The open relive prompt, or null.
    const std::shared_ptr<common::CommonAlert>& reliveAlert() const { return relive_alert; }
    void reqBattleHurt();
    void getOpenDung();

    // ---- progress (13004 to 13015)
    void reqAllDungData();
    void reqAllStarData();
    void reqPassedTopChapter();
    void acceptChapterAward(int64_t chapter, int64_t flag, int64_t step);
    void getBoxGainInfo();
    void buyDungTimes(int64_t bid);
    void reqLeftTimes(int64_t kind, int64_t bid);
    void getLeftTime();
    std::optional<int64_t> getTimes(int64_t kind, int64_t bid) const;
    void setTimes(int64_t kind, int64_t bid, int64_t count);
    static int64_t getTotalStar(int64_t chapter, int64_t mode);

    // ---- team matching and the scene and battle hooks
    int64_t getCurMapBid() const;
    void autoJoinTeam(int64_t purpose, int64_t arg, bool createAtOnce = false);
    static std::pair<int64_t, int64_t> getTeamLev(int64_t purpose);
    void operateToMember(int64_t operation, int64_t value) const;
    void enterFbScene(bool inDungeon);
    void onBattleIn(bool inBattle);
    void onBattleStart();
    void onBattleExit();
    void onDisConnect();
    void onSceneSuccess(const engine::Value& list);

    // ---- walking aids (the scene service performs the walk)
    struct FindArgs {
        std::optional<int64_t> type;  // FindType; POINT when absent
        std::optional<int64_t> id;    // the scene element's id
        int64_t bid = 0;
        int64_t x = 0;
        int64_t y = 0;
        std::optional<int64_t> sceneId;  // the current scene when absent
        bool autoWalk = false;
        std::optional<int64_t> npcId;
        bool keepAutoWalk = false;  // leave the role's "isAutoWalk" as it is
    };
    void findTarget(const FindArgs& args);
    void crossScene();
    void findNearElem();
    void moveToMon(int64_t bid);
    void autoKillMon();
    void moveToNpc(std::optional<int64_t> npcBid, bool noAutoWalk = false);
    void autoMoveToNpc();
    // nullopt without a current dungeon.
    std::optional<bool> isNanTianMen() const;
    void shakeScreen(const engine::NodePtr& node, int64_t presetId);

    // ---- state the dungeon screens read
    std::optional<int64_t> dung_bid;
    engine::Value enter_flag;
    int64_t acc_flag = 0;
    engine::Value acc_data;
    bool acc_is_team = false;
    std::map<int64_t, engine::Value> card_list;
    std::optional<int64_t> choose_no;
    bool is_choose = false;
    bool myself_had_fan = false;
    bool show_acc_ui = false;
    // Result calls waiting for the end of the finish display, run in order.
    std::deque<DeferredCall> accFunc;
    // Data updates waiting for the end of the finish display, run in order.
    std::deque<DeferredCall> dataFunc;
    int64_t select_type = 0;
    engine::Value hurt_data;
    bool isLoaded = false;
    int64_t chapter = 0;
    // The fire-trial result window's record and whether it waits for the finish display.
    engine::Value fire_acc_data;
    bool fire_acc_wait = false;

    // ---- the dungeon screens, made once and kept (game/dungeon/ui)
    HeldScreen<FailurePanel> failure_panel;
    HeldScreen<SuccessPanel> success_panel;
    HeldScreen<FBPickUI> pick_panel;
    HeldScreen<AccountStarPanel> star_panel;
    // The boss row of the current dungeon (on the UI layer), or null.
    HeldScreen<FbBossUI> boss_ui;
    // The eagle-gorge bar's records: {time, flag} and {kill_num, mon_num, round_num}.
    engine::Value ying_time;
    engine::Value ying_mon;

    // ---- victory screen, four-door, fire trial, eagle gorge, Gao village, escort, sworn, boss
    // and peak-war dungeons. The lobbies and side bars of the team event dungeons are reached
    // through "<Class>.<operation>" links; the screen handles they return are kept here.
    HeldScreen<DungWinUI> win_ui;
    // Four-door dungeon.
    void openDoorMainPanel(bool open);
    void openDoorSideUi(bool open);
    void setDoorSideVisible(bool visible);
    void openQuestionPanel(const engine::Value& row, int64_t questionId, int64_t npcBid,
                           const std::string& from);
    void openAnswerPanel(bool open);
    void send13066(const std::string& letter);  // "a" to "d"
    void send13073();
    bool hasNextScene() const;
    void autoFindQuestionNpc();
    static void showBossJoinText(const std::string& kind);  // "xuanwu" or "qinglong"
    // Fire trial.
    void updateFireInfo();
    void showZhenHuoUI();
    int64_t getFireStar() const;
    // The stored record of a fire dungeon; nil (and a request for it) when none is stored.
    engine::Value getFireRecord(int64_t bid);
    const engine::Value& getFireAwardList() const { return _fire_award_list; }
    // Forgets the records and the requests still waiting: their answers are dropped.
    void cleanupFireData();
    // ("fire" or "", the result record).
    std::pair<std::string, engine::Value> getFireAccData() const;
    void sender13055(int64_t effectId);
    void sender13057(int64_t bid);
    void sender13058(int64_t bid);
    void sender13060(int64_t bid, int64_t round, int64_t hard);
    void reqFireFinishTimes();
    static std::optional<int64_t> getFireGroupId();
    static std::vector<int64_t> getDungListInFire();
    void openFireFb(bool open, std::optional<int64_t> bid = {}, bool noSync = false);
    void openFireAccUI(bool open);
    void openFireBuffUI(bool open, const engine::Value& offer = {});
    void openFireHardUI(bool open, const engine::Value& offer = {});
    // Eagle gorge.
    static std::optional<int64_t> getYCjDungBid();
    static std::optional<int64_t> getYcjGroupId();
    void reqYcjEnterTimes();
    std::pair<engine::Value, engine::Value> getYcjSideData() const {
        return {_ycj_time, _ycj_mon_data};
    }
    int64_t getMaxWave() const { return _ycj_max_wave; }
    void clearYcjSideData();
    void openYCJFb(bool open);
    void openYingUI(bool open);
    // Gao village: {lev, data: {difficulty -> dung_id}} ascending by lev.
    const engine::Value& getDungListInGLZ();
    static int64_t getDungMaxCount();
    static std::optional<int64_t> getGLZGroupId();
    void reqGLZEnterTimes();
    std::optional<int64_t> getGLZEnterTimes() const;
    void openGLZFb(bool open, std::optional<int64_t> bid = {});
    // Escort, sworn, boss and peak war.
    void openBossUI(bool open);
    void setBossVisible(bool visible);
    void openEscortAccUI(bool open, const engine::Value& record = {});
    void openSwornSideUI(bool open);
    void sender19501();
    void randomSeeBattle();

    // Fire trial state.
    engine::Value zhen_huo_data;
    bool show_zhenhuo_ui = false;
    HeldScreen<engine::Node> zhenhuo_ui;
    std::map<int64_t, engine::Value> _fire_record;
    // Bids of record requests not yet answered: the answers do not name them.
    PendingRequests<int64_t> _fire_tmp_bids{13058};
    // Record requests sent before the last cleanup: their answers are swallowed, in order.
    PendingRequests<int64_t> _fire_forgotten_bids{13058};
    engine::Value _fire_award_list;
    // Bids of 13057 requests not yet answered.
    PendingRequests<int64_t> _fire_pick_dung_bids{13057};
    int64_t enter_count = 0;
    std::map<int64_t, int64_t> open_list;  // dungeon type 5, 6, 7 -> 1 open, 0 not
    // Eagle gorge state.
    engine::Value _ycj_time;
    engine::Value _ycj_mon_data;
    int64_t _ycj_max_wave = 0;
    engine::Value _glz_list;
    // Screen handles of the outside screens (a link's result, or true when it gave none).
    engine::Value fire_ui, fire_acc_ui, fire_buff_ui, fire_hard_ui, ycj_ui, glz_ui, ying_ui;
    engine::Value door_main_ui, door_side_ui, door_question_ui;
    engine::Value escortAccUi, swornUi;
    // ---- single dungeons (VIP and fly-up series; the fly-up twins end in 2) and timed sweeps
    void send13079(int64_t bid, int64_t shownPrice);  // a reset at the price the player saw
    void send21305(int64_t bid, int64_t shownPrice);
    void send13080();
    void send21306();
    void vipSweep(int64_t bid);
    void vipSweep2(int64_t bid);
    void vipSpeed(int64_t bid, int64_t shownPrice);  // finish now at most at the price seen
    void vipSpeed2(int64_t bid, int64_t shownPrice);
    void vipAutoSweep();
    void vipAutoSweep2();
    void cancelSweep(int64_t bid);
    void cancelSweep2(int64_t bid);
    void getAutoSweepInfo();
    void getAutoSweepInfo2();
    void insertToQueue(int64_t bid);
    void insertToQueue2(int64_t bid);
    void sender21314(int64_t type);
    void sender21315(int64_t type);
    void sender21316(int64_t type);
    void checkAutoSweep();
    void checkAutoSweep2();
    void changeSweepList(std::vector<int64_t> list);
    void changeSweepList2(std::vector<int64_t> list);
    // The sweep row {sweep_time, price} of the dungeon, or nil.
    static engine::Value getVipSweep(int64_t bid);
    static engine::Value getVipSweep2(int64_t bid);
    // The price of finishing the dungeon's running sweep now; nullopt when none runs.
    std::optional<int64_t> getSpeedCost(SingleSeries series, int64_t bid) const;
    void openVipDungeon(bool open, std::optional<int64_t> bid = {}, const std::string& tab = {});
    void moveToVipDunbBid(int64_t bid);
    void openVipSideBar(bool open, int64_t kind = 0);
    void openOneKeyPanel(bool open, int64_t type = 1);
    // sweptBid: the dungeon whose sweep the tally shows (0 for none).
    void showAccStarPanel(bool open, int64_t stars = 0, const engine::Value& list = {},
                          int64_t sweptBid = 0);
    // Whether the player stands in dungeon `bid` now.
    bool isInDung(int64_t bid) const;
    // A sweep's tally closed: the player leaves the swept dungeon when standing in it, and
    // stays wherever else they are.
    void leaveSweptDung(int64_t bid);
    // The dungeon of the last sweep start not yet answered (either series).
    std::optional<int64_t> sweep_dung_bid;
    HeldScreen<VipFbPanel> vipFb;
    HeldScreen<VipFbSiderBar> vipSideBar;
    HeldScreen<VipFbOneKeyPanel> oneKeyPanel;
    // A sweep's rewards (13081, 21307) as {bid, num} entries: gains first, then items.
    static engine::Value sweepRewardList(const engine::Value& msg);

  private:
    // Resets the single-dungeon state and fills its links (from config()).
    void configVip();
    void registerVipProtocals();
    void sendSingle(SingleSeries series, int step, std::optional<int64_t> bid = {});
    // Gold-spending requests go out only at the price the player was shown.
    void sendReset(SingleSeries series, int64_t bid, int64_t shownPrice);
    void sendSpeed(SingleSeries series, int64_t bid, int64_t shownPrice);
    void handleSingleReset(SingleSeries series, const engine::Value& msg);
    void handleSingleList(SingleSeries series, const engine::Value& msg);
    void handleSingleStart(SingleSeries series, const engine::Value& msg);
    void handleSingleSpeed(SingleSeries series, const engine::Value& msg);
    void handleSingleQueue(SingleSeries series, int step, const engine::Value& msg);
    void handleSweepReward(uint32_t number, const std::string& name, const engine::Value& msg);
    void fireSingleCount(SingleSeries series, const engine::Value& arg = {});
    // Sweep starts asked and not yet answered, per series (13082, 21308).
    PendingRequests<int64_t>& sweepAsked(SingleSeries series);
    PendingRequests<int64_t> vipStarts_{13082}, flyUpStarts_{21308};

  private:
    friend class base::Controller<DungeonCtrl>;
    DungeonCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void registerProgressProtocals();
    void fillLinks();

    void initEvent();
    void replayDeferred();
    void runDeferred(const DeferredCall& call);
    // Whether a result screen is up: the next waiting result waits for it to close.
    bool resultScreenUp() const;
    void showNextResult();
    void handle13000(const engine::Value& msg);
    void handle13001(const engine::Value& msg);
    void handle13003(const engine::Value& msg);
    void handle13016(const engine::Value& msg);
    void handle13017(const engine::Value& msg);
    void handle13018(const engine::Value& msg);
    void handle13019(const engine::Value& msg);
    void handle13025(const engine::Value& msg);
    void handle13026(const engine::Value& msg);
    void handle13027(const engine::Value& msg);
    void storeCard(uint32_t number, const engine::Value& msg, bool self);
    // The unflipped cards of a flip answer that took the last one, to the victory screen.
    void revealOthers(uint32_t number, const engine::Value& msg);
    void showRelive(int64_t bid, int64_t count);
    // After a relive short of ingots: the prompt comes back when the ingots change.
    void waitForIngots(int64_t bid, int64_t count);
    void unbindIngotWait();
    void stopIngotWait();
    void bindStaminaWait();
    void closeTeamSideUI();

    // Victory screen, four-door, fire trial and the other modes: state reset, links and messages.
    void configModes();
    // Drops every screen the controller holds: at each set-up and at the director reset that takes
    // their nodes.
    void dropScreens();
    void fillModeLinks();
    void registerDoorProtocals();
    void registerFireProtocals();
    void registerHookProtocals();
    void handle13065(const engine::Value& msg);
    void handle13067(const engine::Value& msg);
    void handle13068(const engine::Value& msg);
    void handle13069(const engine::Value& msg);
    void handle13071(const engine::Value& msg);
    void handle13072(const engine::Value& msg);
    void handle13073(const engine::Value& msg);
    void handle13028(const engine::Value& msg);
    void handle13029(const engine::Value& msg);
    void handle13054(const engine::Value& msg);
    void handle13055(const engine::Value& msg);
    void handle13056(const engine::Value& msg);
    void handle13057(const engine::Value& msg);
    void handle13058(const engine::Value& msg);
    void handle13059(const engine::Value& msg);
    void handle13060(const engine::Value& msg);
    void handle13030(const engine::Value& msg);
    void handle13031(const engine::Value& msg);
    void handle13061(const engine::Value& msg);
    void handle13039(const engine::Value& msg);
    void handle13040(const engine::Value& msg);
    void handle13041(const engine::Value& msg);
    void handle13088(const engine::Value& msg);
    void handle19501(const engine::Value& msg);
    void handle19804(const engine::Value& msg);
    void handle18805(const engine::Value& msg);
    void handle17313(const engine::Value& msg);
    // Places a new side bar against the right edge below the top bar.
    engine::Value makeSideBar(engine::Value held);
    void dropSideBar(engine::Value& held);

    std::unique_ptr<DungeonData> data;
    CountTable times_cache;
    std::map<std::string, Handler> resultHandlers_;
    // The results taken out of waiting, shown one at a time.
    std::deque<std::function<void()>> resultsToShow_;
    // Asked and not yet answered: box claims (chapter, flag, step) and entry purchases, since
    // their answers do not say what they answer.
    struct BoxClaim {
        int64_t chapter = 0;
        int64_t flag = 0;
        int64_t step = 0;
    };
    PendingRequests<BoxClaim> boxClaims_{13012};
    PendingRequests<int64_t> buyBids_{13004};
    int64_t re_enter_evt = 0;
    uint64_t sceneBinding_ = 0;
    uint64_t roleCreateBinding_ = 0;
    uint64_t create_team_successed = 0;
    // Team matching after "创建队伍": each waits for the team of its own 13201 request.
    OneShotWaits<PendingRequestsBase::Ticket> teamCreated_{"team matching"};
    // The waits on the own role's attributes, by the attribute: the re-entry after a refusal
    // for stamina ("sinew") and the relive prompt again after a top-up ("gold", in the dungeon
    // it was asked in). Neither outlives its connection and login; the top-up goes with its
    // dungeon too.
    OneShotWaits<std::string> staminaReEntry_{"stamina re-entry", 0};
    OneShotWaits<std::string> reliveTopUp_{"relive top-up", 0};
    HeldScreen<common::CommonAlert> relive_alert;
    uint64_t relive_gold_evt = 0;
    // The team side bar of a team dungeon's scene, or null.
    HeldScreen<FbTeamUI> team_side_ui;
};

}  // namespace game
