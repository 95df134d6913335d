#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_data.h"
#include "game/action/holiday_vo.h"
#include "game/held_screen.h"
#include "game/one_shot_waits.h"
#include "game/pending_requests.h"
#include "game/server_list_caps.h"
#include "services/global_event.h"

namespace game {

class ActionFirstChargePanel;
class ActionPanel;
class ActionRankPanel;
class ActionReputationAlert;
class RankActionConsume;
class RankActionRecharge;
class ActionSkyGiftEffect;
class ActionDiscountPanel;
class ActionDoubleMoneyPanel;
class ActionGodSendPanel;
class ActionSecretPanel;
class ActionLetterPanel;
class ActionWallPanel;
class ActionPaperPanel;
class ActionWallContentPanel;
class ActionChrisSelectPanel;
class PartnerComingPanel;
struct ActionShopWindows;

// The draw windows.
class ActionRotatePanel;
class CatRotatePanel;
class ActionBreakEggsPanel;
class ActionGoldenTowerPanel;
class ActionLotteryPanel;
class LuckBoxPanel;
class ActionTurnTablePanel;
class JBPAwardResult;

// The timed-event controller: asks which holidays are open, lists a group's holidays, loads
// holiday records, claims, and keeps the store the event windows read.
class ActionCtrl : public base::Controller<ActionCtrl> {
  public:
    // The open flags the 16605 answers keep; the readers of other features read them by name.
    struct OpenFlags {
        bool isSJDaZhe_ = false;
        bool is_zuoqi = false;
        bool is_xianLing = false;
        bool is_jiefei = false;
        bool is_wedding = false;
        bool is_qinghua = false;
        bool is_exChange = false;
        bool is_nianhuo = false;
        bool is_exChange2 = false;
        bool is_gold_buy = false;
        bool is_ride_dan = false;
        bool is_ride_luck = false;
        bool is_beast_luck = false;
        bool jubaopen_DZ = false;
        bool xianliang_dan = false;
        bool shenqizhuling = false;
        bool jubaopeng_rank = false;
        bool gongcejizi = false;
        bool lianxuchongzhi = false;
        bool denglujiangli = false;
        bool tuangouhuodong = false;
        bool duanwu_fuben = false;
        bool is_halloween = false;
        bool isChrisGift = false;
        bool is_yearrotate = false;
        bool isTravelShopOpen = false;
        // Set by the activity hub from its activities' states.
        bool isWishWallOpen = false;
        bool isGoldenTower = false;
    };

    ActionData& getData() { return *data; }
    const OpenFlags& flags() const { return flags_; }
    // A flag by its name; none for a name that is not a flag.
    std::optional<bool> flag(const std::string& name) const;
    std::optional<int64_t> jubaopenTimeTicket() const { return jubaopenTimeTicket_; }

    // ---- open states
    bool isActOpenStatus(int64_t bid) const;
    bool isActOpenTimeStatus(int64_t bid) const;
    const HolidayOpenState* getActOpenData(int64_t bid) const;
    bool isDaZhe() const { return flags_.isSJDaZhe_; }
    bool isJieFei() const { return flags_.is_jiefei; }
    bool isWedding() const { return flags_.is_wedding; }
    bool isNianHuo() const { return flags_.is_nianhuo; }
    // Whether `bid` is the ranking event of today's opening-server day.
    bool isOpenActivity(int64_t bid) const;
    void setWishWallOpen(bool open);
    void setGoldenTower(bool open);

    // ---- the tabbed event window
    std::shared_ptr<ActionPanel> getMainPanel();
    // Asks the group's holiday list and, when it arrives, opens the window on that group at the
    // tab of panelType and/or bid.
    void openMainPanel(int64_t group, std::optional<int64_t> panelType = std::nullopt,
                       std::optional<int64_t> bid = std::nullopt);
    void closePanel();

    // ---- the windows of the event features (each reached through its own links until its
    // feature lands): openers, closers and their gates
    void openActionRankPanel(int64_t group, std::optional<int64_t> panelType = std::nullopt,
                             std::optional<int64_t> bid = std::nullopt);
    void closeActionRankPanel();
    void openActionExShop(int64_t bid);
    void closeActionExShop();
    void closeReputationAlert();
    void openLuckBoxPanel();
    void closeLuckBoxPanel();
    void openTurnTablePanel();
    void closeTurnTablePanel();
    void openActionWallPanel();
    void closeActionWallPanel();
    void openPaperPanel();
    void closePaperPanel();
    void openPaperContentPanel(bool show, const std::string& name = "",
                               const std::string& text = "");
    void openSecretPanel();
    void closeSecretPanel();
    void openSecretLetter(const engine::Value& missionVo);
    void closeSecretLetter();
    void openSecretMission(const engine::Value& missionVo);
    void openTreasurePanel(const engine::Value& tab = {}, const engine::Value& itemBid = {});
    void closeTreasurePanel();
    void openTreasureBuyPanel(const engine::Value& tab, const engine::Value& subTab,
                              const engine::Value& treasureVo);
    void closeTreasureBuyPanel();
    void openLotteryPanel(bool show, const engine::Value& tag = {});
    void openRotatePanel();
    void closeRotatePanel();
    void openDiscountPanel();
    void openFirecrackerPanel(bool show);
    void openSkyTreasurePanel();
    void closeSkyTreasurePanel();
    void openSkyRewardPanel();
    void closeSkyRewardPanel();
    void openSecretShopPanel(const engine::Value& shopId, const engine::Value& closingTime);
    void closeSecretShopPanel();
    void openSkyTreasureStoryPanel(const engine::Value& eventRow, const engine::Value& rewards);
    void closeSkyTreasureStoryPanel();
    void openCatRotatePanel();
    void closeCatRotatePanel();
    void openBreakEggsPanel(bool show);
    void openDoubleMoneyPanel(bool show);
    void openGodSendPanel(bool show);
    void openRankActionRecharge(bool show, int64_t bid);
    void openRankActionConsume(bool show, int64_t bid);
    std::shared_ptr<ActionFirstChargePanel> getFirstChargePanel();
    void openFirstChargePanel(int64_t bid);
    void closeFirstChargePanel();
    void openTravelShop();
    void closeTravelShop();
    void openChrisManPanel(bool show, const engine::Value& tag = {});

    // ---- requests
    void requireAllActionState();
    void request16605(const std::vector<int64_t>& bids);
    // The group list, the holiday record: the ticket of the request, nothing when it did not go
    // out.
    std::optional<PendingRequestsBase::Ticket> sender16601(int64_t group);
    void sender16602(int64_t group);
    std::optional<PendingRequestsBase::Ticket> sender16603(int64_t bid);
    void sender16620(const std::vector<int64_t>& bids);
    // Claims, buys or exchanges paid with no ingots, guarded by their page's row (each goes out
    // at once); whether the request went out.
    bool sender16604(int64_t bid, int64_t aim, int64_t arg = 0);
    // The same for a goal whose price is ingots or gold: only from the confirming tap of the
    // question that showed the price (PaidRequests::onTap), one at a time per goal.
    bool buy16604(int64_t bid, int64_t aim, int64_t arg);
    void sender16606(int64_t bid);
    // The Halloween event's data.
    void sender16644();
    // The data requests of the windows above (their answers belong to the windows' features).
    bool sender16614();
    std::optional<PendingRequestsBase::Ticket> sender16621();
    bool sender16626();
    bool sender16664();
    void sender16685();
    std::optional<PendingRequestsBase::Ticket> sender11717();
    void sender16640(int64_t holidayBid);
    void sender16641(int64_t holidayBid);
    void sender16642(int64_t holidayBid, int64_t id);
    void sender16643(int64_t holidayBid);
    void checkItemNotifer();

    // ---- the review prompt at role levels 15 and 35 (edition switch IS_SHOW_FIVE_START)
    static inline bool IS_SHOW_FIVE_START = false;
    void openReputationAlert();

    // ---- answers
    void on16605(const engine::Value& msg);
    void handle16601(const engine::Value& msg);
    void hander16602(const engine::Value& msg);
    void hander16603(const engine::Value& msg);
    void hander16604(const engine::Value& msg);
    void hander16620(const engine::Value& msg);
    void hander16640(const engine::Value& msg);
    void hander16641(const engine::Value& msg);
    void hander16642(const engine::Value& msg);
    void hander16643(const engine::Value& msg);
    // The review sign-up has no answer.
    void hander16606(const engine::Value&) {}

    // The open states asked by requireAllActionState, in order (5011 twice, as the server
    // expects).
    static const std::vector<int64_t>& allActionBids();

  private:
    friend class base::Controller<ActionCtrl>;
    ActionCtrl() = default;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();

  public:
    // ---- reaching across the layers
    // Sets the hooks of the features below that lead here (the activity hub's icons, the
    // recharge cells' double-money badge); the boot calls it.
    static void setHooks();
    // The own figure a sprint event page shows (the beast's stage, the artifacts' power), by
    // event bid: set by the feature that owns it at its boot; 0 while none is set.
    void setSprintFigure(int64_t bid, std::function<int64_t()> figure);
    int64_t sprintFigure(int64_t bid) const;
    // Runs when the limited-time discount popup leaves the screen; set by the welfare feature,
    // whose held tutorial checks may run then.
    void setAfterDiscountPanel(std::function<void()> hook);
    void afterDiscountPanel() const;

  private:
    // Hooks are kept across resets: their setters run once per boot.
    std::map<int64_t, std::function<int64_t()>> sprintFigures_;
    std::function<void()> afterDiscountPanel_;

    std::unique_ptr<ActionData> data;
    OpenFlags flags_;
    std::optional<int64_t> jubaopenTimeTicket_;
    std::vector<HolidayOpenState> act_state_list;
    // What each answer is read against: a list with its group, a record with its bid, a claim
    // with its goal.
    struct Claim {
        int64_t bid = 0;
        int64_t aim = 0;
        int64_t arg = 0;
    };
    PendingRequests<int64_t> action_id_16601{16601};
    // The server also pushes holiday records by itself.
    PendingRequests<int64_t> flag_16603{16603, PendingRequestsBase::Answers::AlsoPushed};
    PendingRequests<std::vector<int64_t>> flag_16620{16620,
                                                     PendingRequestsBase::Answers::AlsoPushed};
    PendingRequests<Claim> claim_16604{16604};
    bool claim16604(int64_t bid, int64_t aim, int64_t arg);
    void onSceneStart();

    services::GlobalEvent::Handle chage_day_evt = 0;
    services::GlobalEvent::Handle start_event = 0;
    HeldScreen<ActionPanel> main_panel_;
    HeldScreen<ActionFirstChargePanel> firstChargePanel;
    // ---- the feature windows: which were made, the pending-open bindings, the bids the
    // ranking windows were made for
    void fillOpenerLinks();
    std::set<std::string> made_;
    // The wish wall, the secret orders and the rebate open on the first data that comes after
    // their request went out (the server and other answers send the same data).
    OneShotWaits<int> get_data_evt{"wish wall", kOpenerWaitSeconds},
        action_secret_evt{"secret orders", kOpenerWaitSeconds};
    OneShotWaits<int, const engine::Value&> limitDiscountEvt{"rebate", kOpenerWaitSeconds};
    // The openings that wait for the answer to their own request (by its ticket): one per
    // openMainPanel call; one at a time for the others, the first call deciding.
    using OpenWaits = OneShotWaits<PendingRequestsBase::Ticket>;
    OpenWaits main_panel_waits_{"event window"}, rankPanelEvt{"ranking window"},
        action_exShop_evt{"exchange shop"}, turntable_data_evt{"card flip"}, getRotateEvt{"wheel"};
    PendingRequests<bool> asked11717{11717};
    std::optional<int64_t> rechargeRankBid_, consumeRankBid_;
    // The level binding, on the own role record (its own event source, dropped with it).
    int64_t update_lev_evt = 0;

    // ---- the bag watcher: red dots and group-0 counts of the events driven by a held item
  public:
    // On: binds the backpack's additions and removals (once) and recomputes everything; off:
    // drops the bindings and leaves dots and counts as they are.
    void registerNotifers(bool on);
    bool isItemWatcherOn() const { return add_pack_event != 0 || delete_pack_event != 0; }
    // changed: item id -> record as the backpack fires it; nil for a full recomputation.
    void onItemUpdate(const engine::Value& changed = {});
    void onActivityItemUpdate(const std::string& iconName, std::optional<int64_t> itemBid,
                              const engine::Value& changed);
    static bool isItemUpdate(std::optional<int64_t> itemBid, const engine::Value& changed);
    std::optional<int64_t> getHalloweenItemBid();
    // The server's push of something to claim in another event (never asked).
    void hander16688(const engine::Value& msg);

  private:
    void configBagWatcher();
    services::GlobalEvent::Handle add_pack_event = 0, delete_pack_event = 0;
    std::optional<int64_t> halloweenItemBid;

    // ---- the lucky box, the wish wall, the card flip and the secret orders
  public:
    void sender16610();
    void sender16611();
    void sender16612();
    void sender16615();
    void sender16616(const std::string& text);
    void sender16617(int64_t aim);
    // A card-flip data request that remembers why it was asked (true: a new deal).
    void sender16621(bool reason);
    void sender16622(int64_t index);
    void sender16623();
    void sender16624();
    void sender16627(int64_t missionType);
    void sender16639(int64_t missionType, int64_t oldMissionBid);
    void hander16610(const engine::Value& msg);
    void hander16611(const engine::Value& msg);
    void hander16612(const engine::Value& msg);
    void hander16613(const engine::Value& msg);
    void hander16614(const engine::Value& msg);
    void hander16615(const engine::Value& msg);
    void hander16616(const engine::Value& msg);
    void hander16617(const engine::Value& msg);
    void hander16621(const engine::Value& msg);
    void hander16622(const engine::Value& msg);
    void hander16624(const engine::Value& msg);
    void hander16625(const engine::Value& msg);
    void hander16626(const engine::Value& msg);
    void hander16627(const engine::Value& msg);
    void hander16639(const engine::Value& msg);
    bool hasNextDealTimer() const { return ticket16622 != 0; }
    // The draw and win records a list holds, loaded or pushed in front, newest first: nothing
    // counts them, so as many as one frame brings at the gate.
    static constexpr int64_t kDrawRecordCap = static_cast<int64_t>(kDefaultListCap);

  private:
    void configLuckBox();
    // Why each card-flip data request was asked (true: a new deal; none: to show the window);
    // a new deal (16623) is answered by the card-flip data too.
    PendingRequests<std::optional<bool>> is_action16621{16621};
    PendingRequests<bool> is_action16623{16623};
    uint64_t ticket16622 = 0;
    // ---- the crowd treasure draw
  public:
    void sender16630(int64_t page);
    void sender16631();
    void sender16632(int64_t orderBid, int64_t version, int64_t type, int64_t buyCnt,
                     int64_t itemBid = 0, int64_t itemCnt = 0);
    void sender16633(int64_t orderBid, int64_t version);
    void sender16634(int64_t type, int64_t orderBid, int64_t version);
    void sender16635();
    void sender16636(int64_t orderBid, int64_t version);
    void sender16637(int64_t orderBid, int64_t version);
    void sender16638(int64_t orderBid, int64_t version);
    // The coupon shop: its list and its exchange travel on messages of their own.
    static constexpr uint32_t kTreasureShopList = 12849;
    static constexpr uint32_t kTreasureShopExchange = 12850;
    // Asks the coupon list; whether the request went out.
    bool sender12849();
    // Exchanges `num` units of offer `id`, paid in the offer's asset: only from the confirming
    // tap of the question that showed the price, one at a time per offer.
    bool sender12850(int64_t id, int64_t num);
    void hander12849(const engine::Value& msg);
    void hander12850(const engine::Value& msg);
    // The coupon shop's window, which places the shop and asks its list on opening.
    void openTreasureShop();
    void closeTreasureShop();
    // The draw window's current tab name; none while the window is not loaded.
    std::optional<std::string> getTreasureTabName() const;
    void hander16630(const engine::Value& msg);
    void hander16631(const engine::Value& msg);
    void hander16632(const engine::Value& msg);
    void hander16633(const engine::Value& msg);
    void hander16634(const engine::Value& msg);
    void hander16635(const engine::Value& msg);
    void hander16636(const engine::Value& msg);
    void hander16637(const engine::Value& msg);
    void hander16638(const engine::Value& msg);

    // The windows of the crowd treasure, the dice hunt and the shops, each made on first use
    // and kept for the run (dropped at a director reset).
    ActionShopWindows& shopWindows();

  private:
    void configTreasure();
    void configShopWindows();
    std::shared_ptr<ActionShopWindows> shop_windows_;
    struct Order {
        int64_t order_bid = 0;
        int64_t version = 0;
    };
    PendingRequests<Order> buyers_16633{16633};
    // A coupon list asked, until its answer: the answer passes on whether it was asked.
    PendingRequests<bool> isRequire12849{kTreasureShopList};
    // ---- the wheels and draws: the streamer lottery, the lucky wheel, the lucky cat, the golden
    // eggs and the golden tower
  public:
    void sender16905();
    void sender11718(int64_t payType);
    void sender11719(int64_t payType);
    void sender11720();
    void sender11721();
    void sender16683();
    // A break of the golden eggs; the ticket of its answer's wait when it went out.
    std::optional<PendingRequestsBase::Ticket> sender16686(int64_t index, int64_t kind = 0);
    void sender16687();
    void sender16665();
    // Draws paid with tower tickets; whether the request went out.
    bool sender16666(int64_t count);
    void sender16667();
    void sender16668();
    void handle16905(const engine::Value& msg);
    void hander11717(const engine::Value& msg);
    void hander11718(const engine::Value& msg);
    void hander11719(const engine::Value& msg);
    void hander11720(const engine::Value& msg);
    void hander11721(const engine::Value& msg);
    void hander16683(const engine::Value& msg);
    void hander16684(const engine::Value& msg);
    void hander16685(const engine::Value& msg);
    void hander16686(const engine::Value& msg);
    void hander16687(const engine::Value& msg);
    void hander16665(const engine::Value& msg);
    void hander16666(const engine::Value& msg);
    void hander16667(const engine::Value& msg);
    void hander16668(const engine::Value& msg);
    void hander16670(const engine::Value& msg);
    const engine::Value& getRotateDrawKept() const { return hander11718_info; }
    // The gold-paid draws and refresh of the lucky wheel (from a confirming tap only).
    bool buy11718();
    bool buy11719();
    bool buy11720();
    // The tower's draws paid with gold.
    bool buy16666(int64_t count);
    // The golden eggs' breaks and refresh paid with gold.
    std::optional<PendingRequestsBase::Ticket> buy16686(int64_t index, int64_t kind);
    bool buy16687();
    // The draw windows, made once and kept for the run.
    std::shared_ptr<ActionRotatePanel> getRotatePanel();
    std::shared_ptr<CatRotatePanel> getCatRotatePanel();
    std::shared_ptr<ActionBreakEggsPanel> getBreakEggsPanel();
    std::shared_ptr<ActionGoldenTowerPanel> getFirecrackerPanel();
    std::shared_ptr<ActionLotteryPanel> getLotteryPanel();
    std::shared_ptr<LuckBoxPanel> getLuckBoxPanel();
    std::shared_ptr<ActionTurnTablePanel> getTurnTablePanel();
    // The treasure bowl's reward result, shown for a tower collection of several rewards.
    std::shared_ptr<JBPAwardResult> getJBPAwardResult();

  private:
    void configWheels();
    void fillDrawLinks();
    engine::Value hander11718_info;
    // The golden eggs' breaks in flight, by their `type`.
    PendingRequests<int64_t> breaks_16686{16686};
    HeldScreen<ActionRotatePanel> rotatePanel_;
    HeldScreen<CatRotatePanel> catRotatePanel_;
    HeldScreen<ActionBreakEggsPanel> breakEggsPanel_;
    HeldScreen<ActionGoldenTowerPanel> fireCrackerUi;
    HeldScreen<ActionLotteryPanel> lotteryPanel_;
    HeldScreen<LuckBoxPanel> luckBoxPanel_;
    HeldScreen<ActionTurnTablePanel> turnTablePanel_;
    HeldScreen<JBPAwardResult> jbpAwardResult_;
    // ---- the dice treasure hunt
  public:
    void sender16671();
    void sender16672(int64_t times);
    void sender16673();
    void sender16674();
    void sender16675(int64_t id);
    void sender16676(int64_t shopId);
    void sender16677(int64_t shopId, int64_t id, int64_t num);
    void sender16678(int64_t point);
    // A throw paid in gold: once per confirming tap, never while one waits for its answer.
    bool sender16672Paid(int64_t times);
    // A secret-shop purchase priced in a currency, the same way.
    bool sender16677Paid(int64_t shopId, int64_t id, int64_t num);
    // The lucky-die picker, which hands the chosen number to `callback`.
    void openSkyTreasureSelectDiceView(std::function<void(int64_t)> callback);
    void closeSkyTreasureSelectDiceView();
    // The play guard: a throw plays for at most 10 seconds.
    void starPlaySkyTreasureCd();
    void removePlaySkyTreasureCd();
    // Once the piece has stopped: records, the lap toast, the story or the reward popup.
    void afterSkyTreasureActionFunc();
    // What a throw's answer tells once its piece has stopped: the board's values, the merged
    // events, a lap's toast, the flying icon, the story or the reward popup.
    void afterSkyTreasureActionFunc(const engine::Value& answer);
    const engine::Value& getInfoHander16672() const { return info_hander16672; }
    void hander16671(const engine::Value& msg);
    void hander16672(const engine::Value& msg);
    void hander16673(const engine::Value&) {}
    void hander16674(const engine::Value& msg);
    void hander16675(const engine::Value& msg);
    void hander16676(const engine::Value& msg);
    void hander16677(const engine::Value& msg);
    void hander16678(const engine::Value& msg);

  private:
    void configSkyTreasure();
    // The hunt window's walk in play, ended at once (the play guard ran out).
    void endSkyTreasureWalk();
    // The hunt window's redraws, each only while it is open.
    bool skyTreasureWindowOpen() const;
    engine::Value info_hander16672;
    uint64_t playSkyTreasureCdTime = 0;
    // ---- the travelling merchant and the partner arrival
  public:
    // The merchant's purchase and paid refresh: once per confirming tap, not while one waits.
    bool sender12858Paid(int64_t index);
    bool sender12859Paid(int64_t type);
    void sender12857();
    void sender12859(int64_t type);
    void sender12860(int64_t id);
    void sender22000();
    void sender22001(int64_t id);
    void sender22003(int64_t bid);
    void sender22005();
    // Opens the partner window at `kind` (1 level missions, 2 mount stages) past its mission and
    // icon gates; whether it opened.
    bool openPartnerComingPanel(int64_t kind = 1);
    // The prompt after the reward popup: 1 souls collected, 2 fragments collected.
    void showAlertTips(int64_t kind);
    // What the prompt's "确定" does: close the partner window and the reward popup, open the
    // partner screen where the kind leads.
    void partnerTipsAction(int64_t kind);
    static int64_t partnerComingId();
    void hander12857(const engine::Value& msg);
    void hander12858(const engine::Value& msg);
    void hander12859(const engine::Value& msg);
    void hander12860(const engine::Value& msg);
    void hander22000(const engine::Value& msg);
    void hander22001(const engine::Value& msg);
    void hander22002(const engine::Value& msg);
    void hander22003(const engine::Value& msg);
    void hander22004(const engine::Value& msg);
    void hander22005(const engine::Value& msg);
    bool isWaitingFightEnd() const { return exit_fight_evt != 0; }

  private:
    void configMerchantPartner();
    services::GlobalEvent::Handle exit_fight_evt = 0;
    // ---- the festival, gift and retrieval events: Halloween, resource retrieval, sky gifts, the
    // daily gift, Christmas candy, the recharge rebate and the pair ranking
  public:
    void sender16645();
    int64_t getHalloweenLev() const;
    // Walks the role to one of the Halloween scenes; closeOthers closes the open windows.
    void moveToHalloweenScene(bool closeOthers = false);
    void sender16646(int64_t type);
    void sender16647(int64_t id, int64_t type, int64_t order);
    void sender16649(int64_t type);
    void sender16650(int64_t type);
    void send20602(int64_t id);
    void showSkyGiftEffect(bool show);
    bool isSkyGiftEffectShown() const { return giftEffect; }
    void send16654(int64_t bid);
    void send16657(int64_t giveBid, int64_t recBid, int64_t rid, const std::string& srvId,
                   int64_t bid, int64_t num);
    // At most once in 300 seconds; whether it went out.
    bool send16658();
    void sender19224(int64_t ord, int64_t num, int64_t flag);
    // Closes the rebate window, asking first while its offer runs.
    void closeDiscountPanel(const engine::Value& info = {});
    void handle16644(const engine::Value& msg);
    void handle16645(const engine::Value& msg);
    void hander16646(const engine::Value& msg);
    void hander16647(const engine::Value& msg);
    void hander16648(const engine::Value& msg);
    void hander16649(const engine::Value& msg);
    void hander16650(const engine::Value& msg);
    void handle20601(const engine::Value& msg);
    void handle20602(const engine::Value& msg);
    void handle16654(const engine::Value& msg);
    void handle16657(const engine::Value& msg);
    void handle16658(const engine::Value& msg);
    void handle16660(const engine::Value& msg);
    void hander16664(const engine::Value& msg);
    void handle12994_(const engine::Value& msg);
    static constexpr double kCandyAskSeconds = 300;
    // Refusals after which a sky gift leaves the layer.
    static constexpr int kSkyGiftTries = 3;
    const std::shared_ptr<ActionSkyGiftEffect>& getSkyGiftLayer() const { return skyGiftLayer; }

  private:
    void configFestival();
    bool giftEffect = false;
    std::optional<double> s16658Time;
    HeldScreen<ActionSkyGiftEffect> skyGiftLayer;
    std::map<int64_t, int> skyGiftRefusals;
    // Picks of a gift asked and not answered yet, by gift; the ticket of each gift's latest.
    PendingRequests<int64_t> skyGiftPicks{20602, PendingRequestsBase::Answers::AlsoPushed};
    std::map<int64_t, PendingRequestsBase::Ticket> skyGiftAsked;
    // A refusal of gift `id` (or an ask of it left unanswered): whether the gift left the list.
    bool refuseSkyGift(int64_t id);
    // ---- the ranking windows (the activity ranking window, the recharge and spending ranking
    // windows) and the review prompt, each made on first use and kept for the run
  public:
    std::shared_ptr<ActionRankPanel> getActionRankPanel();
    std::shared_ptr<ActionReputationAlert> getReputationAlert();
    // The ranking windows made so far (null before their first opening).
    const std::shared_ptr<RankActionRecharge>& rankActionRecharge() const {
        return rank_action_recharge;
    }
    const std::shared_ptr<RankActionConsume>& rankActionConsume() const {
        return rank_action_consume;
    }

  private:
    void configRank();
    void dropRankWindows();
    HeldScreen<ActionRankPanel> action_rank_panel;
    HeldScreen<ActionReputationAlert> reputation_alert;
    HeldScreen<RankActionRecharge> rank_action_recharge;
    HeldScreen<RankActionConsume> rank_action_consume;

    // ---- the festival, gift and mission windows
  public:
    std::shared_ptr<ActionDiscountPanel> getDiscountPanel();
    // Whether the rebate popup is up (the welfare holds its tutorial checks while it is).
    bool isDiscountPanelOpen() const;
    std::shared_ptr<ActionDoubleMoneyPanel> getDoubleMoneyPanel();
    std::shared_ptr<ActionGodSendPanel> getGodSendPanel();
    std::shared_ptr<ActionSecretPanel> getSecretPanel();
    std::shared_ptr<ActionLetterPanel> getSecretLetter();
    std::shared_ptr<ActionWallPanel> getActionWallPanel();
    std::shared_ptr<ActionPaperPanel> getPaperPanel();
    std::shared_ptr<ActionWallContentPanel> getPaperContentPanel() const { return paperMsgUI; }
    // The Christmas window while it exists (openChrisManPanel(false) drops it).
    std::shared_ptr<ActionChrisSelectPanel> getChrisManPanel() const { return chrisManUI; }
    std::shared_ptr<PartnerComingPanel> getPartnerComingPanel(int64_t type = 1);
    const std::shared_ptr<PartnerComingPanel>& partnerComingWindow() const {
        return partnerComingPanel;
    }
    void closePartnerComingPanel();
    // Seconds a one-shot opener waits for its answer; then its wait goes, so a later answer
    // opens nothing and the next call waits afresh.
    static constexpr double kOpenerWaitSeconds = 10;

  private:
    void configFestivalWindows();
    HeldScreen<ActionDiscountPanel> discountPanel;
    HeldScreen<ActionDoubleMoneyPanel> doubleMoneyPanel;
    HeldScreen<ActionGodSendPanel> godSendPanel;
    HeldScreen<ActionSecretPanel> secretPanel;
    HeldScreen<ActionLetterPanel> secretLetter;
    HeldScreen<ActionWallPanel> wallPanel;
    HeldScreen<ActionPaperPanel> paperPanel;
    HeldScreen<ActionWallContentPanel> paperMsgUI;
    HeldScreen<ActionChrisSelectPanel> chrisManUI;
    HeldScreen<PartnerComingPanel> partnerComingPanel;
};

}  // namespace game
