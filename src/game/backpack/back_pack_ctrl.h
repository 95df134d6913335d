#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <memory>
#include "base/base_controller.h"
#include "common/day_payment.h"
#include "engine/core/value.h"
#include "game/backpack/back_pack_data.h"
#include "game/pending_requests.h"

namespace engine {
class Node;
using NodePtr = std::shared_ptr<Node>;
}  // namespace engine

namespace game {

class GoodsLessView;

// The bag controller: owns the bag store and keeps it equal to the server's bags (the staggered
// first load after the first scene, the deltas, tidy results and pushes, a reload after a
// relink), sends every item request of the bag and shows what the player gains.
class BackPackCtrl : public base::Controller<BackPackCtrl> {
  public:
    using ItemArray = BackPackData::ItemArray;

    // The bag window as the controller drives it; the window sets it while open.
    struct MainView {
        std::function<void(const ItemArray&)> updateBagInfo;
        std::function<void()> close;
    };

    BackPackData& getData() { return *data; }
    bool hasData() const { return data != nullptr; }

    // ---- the bag's windows that other features open
    // The ways to earn an asset the player is short of, over `opener` (the dialog asking).
    static void showAssetsLess(int64_t assetCode, const engine::Node* opener = nullptr);
    // The goods the player is short of with their price (GoodsLessView::show): null when the
    // day's tick silences `dayPrice` and the caller goes on at once.
    static std::shared_ptr<GoodsLessView> showGoodsLess(
        const engine::Value& items, const engine::Value& price, const std::string& assetKey,
        std::function<void()> onConfirm, const std::string& remindKey, int64_t dayPrice,
        const engine::Value& extraCosts = {});
    // The payment that window shows and its day box keeps (GoodsLessView::payment), for a
    // caller that asks the tick before opening it.
    static common::DayPayment shortagePayment(const std::string& assetKey, int64_t dayPrice,
                                              const engine::Value& extraCosts = {});
    // The rename dialog as a plain name prompt with its own title and hint (no free-rename line,
    // at most GoodsRenameCard's 18 characters): its confirm runs `onConfirm` with the name
    // given (absent when none) and a closer of the prompt.
    using NamePromptConfirm = std::function<void(const std::optional<std::string>& name,
                                                 const std::function<void()>& close)>;
    static void openNamePrompt(const std::string& title, const std::string& placeHolder,
                               NamePromptConfirm onConfirm);
    // The tips of the item `bid` with its ways to obtain opened, when it has tips.
    static void openGoodsSource(int64_t bid);
    // The tips of the item `bid` (role equipment: the equipment tips); the window when it opened.
    static engine::Value openTipsByBid(int64_t bid);
    // Shows `durable` on the equipment tips just opened (the item tips show none).
    static void updateEquipTipsDurable(const engine::Value& durable);
    // Opens the ways to obtain beside tips already shown (`tips` as TipsHelp::tips() holds it).
    static void openHeldGoodsSource(const engine::Value& tips);
    // The tips of a held item with their action buttons, for a use that targets `roleVo`.
    static void openGoodsTips(const engine::Value& vo, bool isTabBar, bool isRole,
                              const engine::Value& roleVo);
    // Offers `offer` ({bid, id, ...}) in the quick-use popup.
    static void showShortcutAlert(const engine::Value& offer);
    // Hides the quick-use popup when it shows.
    static void hideShortcutAlert();

    // ---- synchronisation
    void initAllBackPackData();
    void send_10502(int64_t bag);
    void sender_10509(int64_t bag);
    void handle_10500(const engine::Value& msg);
    void handle_10501(const engine::Value& msg);
    void handle_10502(const engine::Value& msg);
    void handle_10503(const engine::Value& msg);
    void handle_10508(const engine::Value& msg);
    void handle_10509(const engine::Value& msg);
    void handle_10510(const engine::Value& msg);
    void hander_10515(const engine::Value& msg);
    void hander_10540(const engine::Value& msg);
    void hander_10543(const engine::Value& msg);

    // ---- item and equipment requests
    void send_10504(int64_t bag, int64_t itemId, int64_t bid, int64_t count);
    // type 0: on the role (targetId 0); 1: on the partner targetId.
    void send_10505(int64_t bag, int64_t itemId, int64_t count, int64_t type, int64_t targetId);
    void send_10511(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid);
    void sender_10585(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid);
    void sender_10587(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid);
    void send_10512(int64_t bagItemId, int64_t bagPos, int64_t eqmItemId, int64_t heroBid);
    void sender_10588(int64_t bagItemId, int64_t bagPos, int64_t eqmItemId, int64_t heroBid);
    void sender_10513(int64_t bag, int64_t eqmItemId, int64_t state);
    void sender_10514();
    void sender10516(int64_t bag, int64_t eqmItemId);
    void sender10517();
    // {item_bid, count} entries.
    void sender10518(const engine::Value& itemList);
    void sender_10534(int64_t bid);
    void sender_10551(int64_t bid);
    void sender_10552(int64_t bag, int64_t cells, int64_t state);
    // {id} entries.
    void sender_10557(int64_t bag, const engine::Value& ids);
    // chosen: {bid} entries (the ids of the gift's list entries). A claim of the same gift
    // waiting for its answer sends nothing: the count opens that many gifts each time.
    bool sender_10577(int64_t giftId, const engine::Value& chosen, int64_t count);
    void sender_10583(int64_t bid, int64_t partnerId);
    // {item_bid} entries.
    void sender_10584(const engine::Value& bids);
    // {id} entries.
    void sender_10586(const engine::Value& ids);

    void handle_10504(const engine::Value& msg);
    void handle_10505(const engine::Value& msg);
    void handle_10511(const engine::Value& msg);
    void handle_10512(const engine::Value& msg);
    void handle_10513(const engine::Value& msg);
    void handle_10514(const engine::Value& msg);
    void hander_10516(const engine::Value& msg);
    void hander_10517(const engine::Value& msg);
    void hander_10518(const engine::Value& msg);
    void hander_10534(const engine::Value& msg);
    void hander_10551(const engine::Value& msg);
    void hander_10552(const engine::Value& msg);
    void hander_10557(const engine::Value& msg);
    void hander_10577(const engine::Value& msg);
    void hander_10578(const engine::Value& msg);
    void hander_10583(const engine::Value& msg);
    void hander_10584(const engine::Value& msg);
    void hander_10585(const engine::Value& msg);
    void hander_10586(const engine::Value& msg);
    void hander_10587(const engine::Value& msg);
    void hander_10588(const engine::Value& msg);

    void useGoodsByBid(int64_t bid);
    void putOnEquipById(int64_t itemId);
    // Free cells of the main bag; nothing without a role record.
    std::optional<int64_t> getRemainCellNum() const;

    // ---- gain notices and gifts
    // {item_bid, val, msg}: plays a reveal, or queues it while one plays.
    void hander_10542(const engine::Value& record);
    void hander_10548(const engine::Value& msg);
    // {item_id, item_bid, type, item_list, extra_items}: the reward popup.
    void hander_10582(const engine::Value& msg);
    void hander_10599(const engine::Value& msg);
    void sender_10527();
    void hander_10527(const engine::Value& msg);
    void sender_10528(int64_t lev, int64_t type = 0);
    void hander_10528(const engine::Value& msg);
    void autoUseLimitGiftGoods();
    bool in_play() const { return in_play_; }
    bool is_play_effect() const { return is_play_effect_; }
    size_t waitingReveals() const { return effect_play_list.size(); }

    // ---- the bag window
    void setMainView(MainView view) { mainView_ = std::move(view); }
    void clearMainView() { mainView_ = {}; }
    void closeMainView();
    // Keeps `tab` (1 all, else a bag tab of CommonGoodsType::bagItemType) and hands the window
    // the main bag's records of it.
    void changeIndexHander(int64_t tab);
    void updateCurBagInfo();
    int64_t getCurIndex() const { return curIndex_; }

  private:
    friend class base::Controller<BackPackCtrl>;
    BackPackCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillFeatureLinks();

    void onPutOnAnswer(const engine::Value& msg, int64_t fromBag, std::optional<int64_t> wornBag,
                       const char* event);
    void onTakeOffAnswer(const engine::Value& msg, std::optional<int64_t> wornBag,
                         std::optional<int64_t> targetBag, const char* event);
    void startReveal(const engine::Value& record);
    void finishReveal(const engine::NodePtr& overlay, const engine::Value& record);
    void onFirstMainBag(const engine::Value& bag);
    // Asks again for the bags a one-key equip answer could not be applied to.
    void resyncWornEquip();

    std::unique_ptr<BackPackData> data;
    std::deque<engine::Value> effect_play_list;
    bool in_play_ = false;
    bool is_play_effect_ = false;
    // Base ids of the sale and market-value requests waiting for their answers; the answers
    // name no item, so each takes the oldest.
    PendingRequests<int64_t> itembid_10504{10504};
    PendingRequests<int64_t> bid_10551{10551};
    // The gift item of each choice claim waiting for its answer.
    PendingRequests<int64_t> gift_10577{10577};

    uint64_t login_event_success = 0;
    uint64_t getBackPackEvt = 0;
    uint64_t roleLevEvt = 0;
    uint64_t use_good_event = 0;
    uint64_t put_equip_evt = 0;
    uint64_t relogin_event = 0;
    uint64_t update_backpack_num_event = 0;
    uint64_t add_star_fashion_evt = 0;
    bool anniversaryHook_ = false;

    MainView mainView_;
    int64_t curIndex_ = 1;
};

}  // namespace game
