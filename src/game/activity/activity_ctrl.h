#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/activity/activity_item.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace common {
class CommonAlert;
}

namespace game {

class ActivityMenu;
class ActivityView;

// One activity state as the server reports it (10922 to 10925): the activity id, its status
// (0 closed, 1 and 2 open states of the activity's own meaning) and its arguments (most often
// the end of the current phase, in server seconds, first).
struct ActivityState {
    int64_t id = 0;
    int64_t status = 0;
    std::vector<int64_t> args;

    // Argument n counted from 1, or none.
    std::optional<int64_t> arg(size_t n) const {
        return n >= 1 && n <= args.size() ? std::optional(args[n - 1]) : std::nullopt;
    }
    engine::Value toValue() const;
};

// The timed events (holiday groups, draws, event windows) that the hub's icons open and its
// activity states feed. Their feature stands above the hub and sets its own at the boot
// (ActivityCtrl::setTimedEvents); unset, every call does nothing.
class ActivityTimedEvents {
  public:
    virtual ~ActivityTimedEvents() = default;
    // ---- states
    virtual bool isActOpenStatus(int64_t /*bid*/) const { return false; }
    virtual std::optional<int64_t> getCurExChangeBid() const { return std::nullopt; }
    virtual std::optional<int64_t> getCurExChangeBid2() const { return std::nullopt; }
    virtual void setCurExChangeBid(int64_t /*bid*/) {}
    virtual void setCurExChangeBid2(int64_t /*bid*/) {}
    virtual bool isShowSkyTreasureRedPoint() const { return false; }
    virtual void setShowSkyTreasureRedPoint(bool /*on*/) {}
    virtual void setWishWallOpen(bool /*open*/) {}
    virtual void setGoldenTower(bool /*open*/) {}
    // ---- requests
    virtual void requireAllActionState() {}
    virtual void sender16602(int64_t /*group*/) {}
    virtual void sender16603(int64_t /*bid*/) {}
    virtual void sender12857() {}
    // ---- windows
    virtual void openMainPanel(int64_t /*group*/, std::optional<int64_t> /*panelType*/ = {},
                               std::optional<int64_t> /*bid*/ = {}) {}
    // The group's luck-day page.
    virtual void openLuckDayPage(int64_t /*group*/) {}
    virtual void openActionRankPanel(int64_t /*group*/) {}
    virtual void openActionExShop(int64_t /*bid*/) {}
    virtual void openLuckBoxPanel() {}
    virtual void openActionWallPanel() {}
    virtual void openTurnTablePanel() {}
    virtual void openSecretPanel() {}
    // The crowd treasure window on its first page.
    virtual void openTreasureFirstPage() {}
    virtual void openLotteryPanel(bool /*show*/) {}
    virtual void openRotatePanel() {}
    virtual void moveToHalloweenScene() {}
    virtual void openDiscountPanel() {}
    virtual void closeDiscountPanel() {}
    virtual void openFirecrackerPanel(bool /*show*/) {}
    virtual void openSkyTreasurePanel() {}
    virtual void openCatRotatePanel() {}
    virtual void openBreakEggsPanel(bool /*show*/) {}
    virtual void openDoubleMoneyPanel(bool /*show*/) {}
    virtual void openGodSendPanel(bool /*show*/) {}
    virtual void openRankActionRecharge(bool /*show*/, int64_t /*bid*/) {}
    virtual void openRankActionConsume(bool /*show*/, int64_t /*bid*/) {}
    virtual void openFirstChargePanel(int64_t /*bid*/) {}
    virtual void openTravelShop() {}
};

// The activity hub: it follows the server's activity states and turns them into icons of the
// main screen's activity bar, places the fixed and level-gated icons, hides the bar in fights
// and special scenes, and sends an icon's touch to the feature it belongs to.
class ActivityCtrl : public base::Controller<ActivityCtrl> {
  public:
    // ---- the bar
    void openView();
    void closeView() {}
    ActivityView* getView() const { return view.get(); }
    void iconHandler(const engine::Value& record, bool show);
    ActivityItemPtr getActivityItem(const std::string& name) const;
    void showParticle(const std::string& name, bool on);
    // The red dot of an icon on the bar; nothing without the icon.
    void setItemRedPoint(const std::string& name, bool on);
    void setActivityViewShow(bool visible);
    // The drop-down menu under a screen point; made on first use.
    void openMenu(const engine::Vec2& pos);
    void closeMenu();
    ActivityMenu* getMenu() const { return menu.get(); }

    // ---- activity states
    void sender10922();
    void sender10924();
    void Activityhander10922(const engine::Value& msg) { Activityhander10924(msg); }
    void Activityhander10924(const engine::Value& msg);
    void Activityhander10923(const engine::Value& msg);
    // The state rule of one activity.
    void Activityhander10925(const ActivityState& record);
    void setActiData(int64_t id, int64_t status, const std::vector<int64_t>& args);
    const ActivityState* getActiData(int64_t id) const;
    bool isActiOpen(int64_t id) const;
    void pushUnopenList(const ActivityState& record);
    void removeUnopenList(const ActivityState& record);
    const std::vector<ActivityState>& unopenList() const { return activity_list; }
    void insertStaticItem(const engine::Value& item);
    bool isMengPai() const { return is_meng_pai; }
    void setMengPai(bool on) { is_meng_pai = on; }
    // The number of activity ids that have a rule.
    static size_t ruleCount();

    // ---- scenes
    void onSceneSuccess(const engine::Value& list);
    void onSceneChange(const engine::Value& record);
    int64_t curSceneBid() const { return cur_scene_bid; }
    int64_t lastSceneBid() const { return last_scene_bid; }

    // ---- the touch of an icon
    void funHandler(const std::string& name, const engine::Vec2& point = {0, 0});
    // The number of names the dispatch holds.
    static size_t dispatchCount();
    static bool dispatchHas(const std::string& name);
    // The exit icon's touch, by the current scene.
    void exitScene();

    // ---- fixed icons and the announce
    void levelHandler(int64_t level);
    void initAnnounce();
    void sender13791();
    void handle13791(const engine::Value& msg);
    void checkAnnounce();
    void showAnnounceIcon(bool show);
    void addAnnounceTimer(std::optional<int64_t> moment);
    void openAnnounceTarget();
    // The last 13791 answer that announced an activity.
    struct Announce {
        int64_t actId = 0;
        int64_t remainSec = 0;
    };
    const std::optional<Announce>& announced() const { return announceSrvD; }
    std::optional<int64_t> announceDaily() const { return announceDailyId; }
    bool announceTimerRunning() const;
    // Clears the announce state (the design's __delete).
    void clearAnnounce();

    // ---- the exits of activity scenes
    // The out-of-sky scene's leave question; in a team only its leader answers it.
    void handleUserExit();
    // The leave question of the guild-war scenes; none is the default text.
    void exitActivityAlert(const std::optional<std::string>& text = std::nullopt);

    // ---- the power check
    void checkFormTotalPower();
    // (passes, alert text) of a row's special rule.
    std::pair<bool, std::string> checkSpecialCondition(const engine::Value& row, int64_t power);
    std::optional<double> lastPowerAlert(const std::string& row) const;
    // The actions a design row may name (the icon dispatch names and the hub's own).
    static bool hasNamedAction(const std::string& name);
    // The last power or exit question, while it is open.
    std::shared_ptr<common::CommonAlert> lastQuestion() const;

    // ---- the opening alert and the power check
    void showCommonAlert(const ActivityState& record);
    void pushByScene(const ActivityState& record);
    void removeBySceneAlert(int64_t id);
    void alertByChangeScene();
    const std::vector<ActivityState>& sceneAlerts() const { return sceneAlertList; }
    // The opening alerts open now, oldest first (closed ones are dropped).
    std::vector<std::shared_ptr<common::CommonAlert>> openAlerts();
    void updateGoldRaceMsgView();
    void registerPowerChangeEvt();

    // A state record from a decoded element; none (logged) when a field cannot be read.
    static std::optional<ActivityState> readState(uint32_t number, const engine::Value& record);

    // ---- the timed events: set at the boot by their feature, kept across resets
    void setTimedEvents(std::unique_ptr<ActivityTimedEvents> events);
    ActivityTimedEvents& timedEvents() const;

  private:
    friend class base::Controller<ActivityCtrl>;
    ActivityCtrl();
    ~ActivityCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void registerMoreProtocals();
    void onRoleCreate();
    void onExitFight();
    void onReLink();
    void runNamedAction(const std::string& name);
    // The rule of the activity, after the common steps.
    void applyRule(const ActivityState& record);

    HeldScreen<ActivityView> view;
    HeldScreen<ActivityMenu> menu;
    std::vector<ActivityState> activity_list;
    std::vector<ActivityState> sceneAlertList;
    std::vector<std::weak_ptr<common::CommonAlert>> alerts_;
    std::weak_ptr<common::CommonAlert> lastQuestion_;
    std::map<std::string, double> activityFubenCd;
    std::map<std::string, int64_t> rowCd_;  // a row's cool-down once its up_role_lev is reached
    std::optional<int64_t> init_role_power;
    uint64_t power_evt = 0;
    const void* power_record = nullptr;  // the role record the binding is on
    std::map<int64_t, ActivityState> acti_list;
    std::vector<engine::Value> activityStatics;
    bool is_meng_pai = false;
    std::optional<Announce> announceSrvD;
    std::optional<int64_t> announceDailyId;
    int64_t announceSecs = 0;
    uint64_t announceTimerId = 0;
    int64_t cur_scene_bid = 0;
    int64_t last_scene_bid = 0;

    services::GlobalEvent::Handle role_create_event = 0;
    services::GlobalEvent::Handle server_change_evt = 0;
    services::GlobalEvent::Handle start_game_evt = 0;
    std::unique_ptr<ActivityTimedEvents> timedEvents_;
};

}  // namespace game
