/*
 * Keeps the client's bags in step with the server. Senders pack a request, and the answers and
 * pushes come back to handlers registered by number, which write to the BackPackData store, then
 * fire events, play sounds and show messages. config() creates the store and must run before
 * registerEvents(); the first scene start then begins the loading of the bags, and a relogin
 * clears and reloads them. For sales, market values and gift claims the controller also remembers
 * what was asked, so that the answer can be matched to it.
 */
#include "game/backpack/back_pack_ctrl.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/common_goods_type.h"
#include "common/goods_vo.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/answer_tools.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/gift_choose_view.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/server_list.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// The first load: the main bag at once, the others one after another over five seconds.
struct BagRequest {
    // Seconds counted from the start of the load, not from the previous entry: STORAGE at 1 goes
    // out 0.1 s after PARTNER_ARTIFACT at 0.9.
    double delay;
    int64_t bag;
};
// Bags 14 and 15 are not listed, because the fate-stone store holds them. A new bag kept in the
// bag store needs a row here to be loaded at login and relogin.
constexpr BagRequest kFirstLoad[] = {
    {0, Bag_Code::BACKPACK},
    {0.3, Bag_Code::ROLE_EQUIP},
    {0.6, Bag_Code::HERO_EQUIP},
    {0.9, Bag_Code::PARTNER_ARTIFACT},
    {1, Bag_Code::STORAGE},
    {1.5, Bag_Code::SOULSTAR_PACK},
    {2, Bag_Code::HERO_STORAGE},
    {2.5, Bag_Code::ROLE_ARTIFACT},
    {2.8, Bag_Code::ROLEARTIFACT_BAG},
    {3, Bag_Code::FASHION_PACK},
    {3.2, Bag_Code::FATESTONE_PACK},
    {4, Bag_Code::JBP_WAREHOUSE},
    {5, Bag_Code::FIRECRACKER},
};

constexpr const char* kSoundTidy = "c_beibaozhengli";
constexpr const char* kSoundPutOn = "c_chuanzhuangbei";
constexpr const char* kSoundLevUp = "c_fangkui";

// A bag holds at most its one-byte volume of cells (10510); the partners' worn bag holds what
// every partner wears, which the list's row bounds.
constexpr size_t kBagCells = 255;

// The most entries one list may bring for this bag. For the partners' worn bag no bag limit
// applies, as several wearers share it.
size_t cellsOf(int64_t bag) {
    return bag == Bag_Code::HERO_EQUIP ? game::kNoDesignCount : kBagCells;
}

// The message with its list `list` taken at what the bag its field `bagField` names holds.
Value withBagList(uint32_t number, const Value& msg, const char* bagField, const char* list) {
    // The trimmed list replaces the old one inside msg itself, so the caller's message changes
    // too. The field naming the bag is a parameter because some messages call it "bag_code" and
    // others "code".
    msg.set(list, takeList(number, msg[list], list, cellsOf(msg[bagField].toInt())));
    return msg;
}

// For the messages that name their bag "bag_code" and carry whole items (10500 and 10502).
Value withBagItems(uint32_t number, const Value& msg) {
    return withBagList(number, msg, "bag_code", "items");
}

// The changes of many bags in one list, each entry naming its bag: each bag keeps what it
// holds.
Value withChangesPerBag(uint32_t number, const Value& msg, const char* list) {
    // Entries seen so far for each bag, dropped ones included.
    std::unordered_map<int64_t, size_t> taken;
    Value kept = Value::table();
    size_t dropped = 0;
    // No bag limit is passed here, since the list mixes bags; the limit is applied entry by entry
    // below.
    for (const Value& e : takeList(number, msg[list], list)) {
        const int64_t bag = e["bag_code"].toInt();
        // The count rises before the test, so with 255 cells the first 255 entries of a bag stay
        // and its 256th is dropped. Entries of other bags after it are still kept.
        if (++taken[bag] > cellsOf(bag)) {
            ++dropped;
            continue;
        }
        kept.append(e);
    }
    if (dropped > 0)
        engine::logWarning("message %u: %zu entries of %s past their bag's cells dropped", number,
                           dropped, list);
    msg.set(list, kept);
    return msg;
}

using base::event_bus::fire;

Value entry(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value out = Value::table();
    for (const auto& [k, v] : fields)
        out.set(k, v);
    return out;
}

// The bag's nav button and the role window's fashion mark follow whether a fashion can rise a
// star.
void showFashionStarDot(bool on) {
    // The nav button is told the result through `on`; the role panel is handed just itself and so
    // gets no flag from here.
    FeatureLinks::call("NavCtrl.tishiHandler", {Value("FUN_BAG"), Value(on)});
    const Value panel = FeatureLinks::call("RoleCtrl.getRoleHeroPanel");
    // Without a role panel there is no mark to refresh, so the second call is skipped.
    if (!panel.isNil()) FeatureLinks::call("RoleHeroPanel.checkFashionRedPoint", {panel});
}

}  // namespace

// Puts the controller in its starting state with an empty store, forgetting all waiting sales,
// market questions and gift claims.
void BackPackCtrl::config() {
    data = std::make_unique<BackPackData>();
    effect_play_list.clear();
    in_play_ = false;
    is_play_effect_ = false;
    itembid_10504.clear();
    bid_10551.clear();
    gift_10577.clear();
    // The handles are zeroed without being unbound, and registerEvents() reads 0 as "not bound".
    // Running this while listeners are live would let them be bound a second time.
    login_event_success = getBackPackEvt = roleLevEvt = 0;
    use_good_event = put_equip_evt = relogin_event = 0;
    update_backpack_num_event = add_star_fashion_evt = 0;
    anniversaryHook_ = false;
    // Empty callbacks mean that no bag window is attached; closeMainView() and updateCurBagInfo()
    // test for this.
    mainView_ = {};
    curIndex_ = 1;
    fillFeatureLinks();
}

// Offers bag lookups by name to code that does not include this controller. The lambdas hold a
// plain `this`, so the controller must outlive the links.
void BackPackCtrl::fillFeatureLinks() {
    FeatureLinks::fill("BackPackCtrl.getBagItemList", [this](const base::Args& a) {
        // With no store or no bag argument the caller gets an empty table, not nil, and can treat
        // the result as a list either way.
        if (!data || a.empty()) return Value::table();
        return BackPackData::toValue(data->getBagItemList(a[0].toInt()));
    });
    FeatureLinks::fill("BackPackCtrl.getFashionList", [this](const base::Args&) {
        return data ? BackPackData::toValue(data->getFashionList()) : Value::table();
    });
    FeatureLinks::fill("BackPackCtrl.hander_10542", [this](const base::Args& a) {
        if (!a.empty()) hander_10542(a[0]);
        return Value();
    });
}

// A handle of 0 means "not bound", so a repeated call leaves live listeners alone. Each new
// listener needs its own handle, set to 0 in config().
void BackPackCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    if (!login_event_success) {
        login_event_success = bus.Bind(SceneEvent::SCENE_START, [this, &bus](const auto&) {
            // The listener works once: it clears its own handle below, and a further scene start
            // that still reaches it stops here instead of loading every bag again.
            if (!login_event_success) return;
            initAllBackPackData();
            bus.UnBind(login_event_success);
            login_event_success = 0;
            // One listener for the main bag's arrival is enough, so a handle already set is kept.
            if (getBackPackEvt) return;
            getBackPackEvt =
                bus.Bind(BackPackEvent::GET_ALL_DATA, [this](const services::EventArgs& a) {
                    if (!a.empty()) onFirstMainBag(a[0]);
                });
        });
    }
    if (!use_good_event) {
        use_good_event = bus.Bind(BackPackEvent::USE_GOODS_BY_BID, [this](const auto& a) {
            if (!a.empty()) useGoodsByBid(a[0].toInt());
        });
    }
    if (!put_equip_evt) {
        put_equip_evt = bus.Bind(BackPackEvent::PUT_EQUIP_BY_ID, [this](const auto& a) {
            if (!a.empty()) putOnEquipById(a[0].toInt());
        });
    }
    if (!relogin_event) {
        relogin_event = bus.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) {
            // The old contents go before the reload, as the bags may have changed while the link
            // was down. Each bag then stays empty until its answer comes, the last being asked for
            // after five seconds.
            if (data) data->clearBags();
            initAllBackPackData();
        });
    }
    if (!update_backpack_num_event) {
        update_backpack_num_event =
            bus.Bind(BackPackEvent::MODIFY_GOODS_NUM, [this](const services::EventArgs& a) {
                // Only changes in the main bag count. This listener can switch the mark on but not
                // off; switching it off is left to the star event below, which passes the result
                // either way.
                if (a.empty() || a[0].toInt() != Bag_Code::BACKPACK || !data) return;
                if (data->checkFashionCanStar()) showFashionStarDot(true);
            });
    }
    if (!add_star_fashion_evt) {
        add_star_fashion_evt = bus.Bind(RoleRpgEvents::FASHION_ADDSTAR_EVT, [this](const auto&) {
            if (data) showFashionStarDot(data->checkFashionCanStar());
        });
    }
}

void BackPackCtrl::onFirstMainBag(const Value& bag) {
    // Other bags may arrive first; they leave the listener in place until the main bag comes.
    if (bag.toInt() != Bag_Code::BACKPACK) return;
    services::GlobalEvent::getInstance().UnBind(getBackPackEvt);
    // Runs once the main bag is here, because the gifts it looks for must already be in the store.
    autoUseLimitGiftGoods();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // Without a role there is nothing to listen to, and a set handle means the level listener
    // already exists.
    if (!role || roleLevEvt) return;
    roleLevEvt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& a) {
        // The role reports many attributes through this one event; a change of "lev" alone tries
        // the gifts again.
        if (!a.empty() && a[0].toText() == "lev") autoUseLimitGiftGoods();
    });
}

void BackPackCtrl::registerProtocals() {
    // Ties a message number to a name and that name to a method. The name is the key joining the
    // two steps, so it must be unique among the rows below; the method pointer is what really
    // decides which code runs.
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (BackPackCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(10500, "handle_10500", &BackPackCtrl::handle_10500);
    bind(10501, "handle_10501", &BackPackCtrl::handle_10501);
    bind(10502, "handle_10502", &BackPackCtrl::handle_10502);
    bind(10503, "handle_10503", &BackPackCtrl::handle_10503);
    bind(10504, "handle_10504", &BackPackCtrl::handle_10504);
    bind(10505, "handle_10505", &BackPackCtrl::handle_10505);
    bind(10508, "handle_10508", &BackPackCtrl::handle_10508);
    bind(10509, "handle_10509", &BackPackCtrl::handle_10509);
    bind(10510, "handle_10510", &BackPackCtrl::handle_10510);
    bind(10511, "handle_10511", &BackPackCtrl::handle_10511);
    bind(10512, "handle_10512", &BackPackCtrl::handle_10512);
    bind(10513, "handle_10513", &BackPackCtrl::handle_10513);
    bind(10514, "handle_10514", &BackPackCtrl::handle_10514);
    bind(10515, "hander_10515", &BackPackCtrl::hander_10515);
    bind(10516, "hander_10516", &BackPackCtrl::hander_10516);
    bind(10517, "hander_10517", &BackPackCtrl::hander_10517);
    bind(10518, "hander_10518", &BackPackCtrl::hander_10518);
    bind(10527, "hander_10527", &BackPackCtrl::hander_10527);
    bind(10528, "hander_10528", &BackPackCtrl::hander_10528);
    bind(10534, "hander_10534", &BackPackCtrl::hander_10534);
    bind(10540, "hander_10540", &BackPackCtrl::hander_10540);
    bind(10542, "hander_10542", &BackPackCtrl::hander_10542);
    bind(10543, "hander_10543", &BackPackCtrl::hander_10543);
    bind(10548, "hander_10548", &BackPackCtrl::hander_10548);
    bind(10551, "hander_10551", &BackPackCtrl::hander_10551);
    bind(10552, "hander_10552", &BackPackCtrl::hander_10552);
    bind(10557, "hander_10557", &BackPackCtrl::hander_10557);
    bind(10577, "hander_10577", &BackPackCtrl::hander_10577);
    bind(10578, "hander_10578", &BackPackCtrl::hander_10578);
    bind(10582, "hander_10582", &BackPackCtrl::hander_10582);
    bind(10583, "hander_10583", &BackPackCtrl::hander_10583);
    bind(10584, "hander_10584", &BackPackCtrl::hander_10584);
    bind(10585, "hander_10585", &BackPackCtrl::hander_10585);
    bind(10586, "hander_10586", &BackPackCtrl::hander_10586);
    bind(10587, "hander_10587", &BackPackCtrl::hander_10587);
    bind(10588, "hander_10588", &BackPackCtrl::hander_10588);
    bind(10599, "hander_10599", &BackPackCtrl::hander_10599);
}

// ---------------------------------------------------------------- synchronisation

void BackPackCtrl::initAllBackPackData() {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    for (const BagRequest& r : kFirstLoad) {
        // The main bag, with delay 0, skips the ticket and is asked for within this call, so it
        // does not wait for the timer.
        if (r.delay <= 0) {
            send_10502(r.bag);
            continue;
        }
        // The ticket copies the bag's number but holds a plain `this`, so the controller must
        // still be alive when the last ticket runs, five seconds on.
        tickets.add([this, bag = r.bag] { send_10502(bag); }, r.delay, 1);
    }
}

void BackPackCtrl::send_10502(int64_t bag) {
    sendRequest(10502, {{"bag_code", Value(bag)}});
}

// The answer, handle_10509, plays a sound and shows a message but changes no stored item; moved
// positions are written by handle_10508.
void BackPackCtrl::sender_10509(int64_t bag) {
    sendRequest(10509, {{"bag_code", Value(bag)}});
}

void BackPackCtrl::handle_10500(const Value& msg) {
    // Without a store the message is dropped, as in the other handlers that write to `data`.
    if (data) data->addItemInBagCode(withBagItems(10500, msg));
}

void BackPackCtrl::handle_10501(const Value& msg) {
    // This message names its bag in "code", not "bag_code"; the wrong field name here would pick
    // the cell limit of another bag.
    if (data) data->updateBagItemsNum(withBagList(10501, msg, "code", "num_up_arr"));
}

void BackPackCtrl::handle_10502(const Value& msg) {
    if (!data) return;
    const int64_t bag = msg["bag_code"].toInt();
    // The store is filled before the bag is flagged, so code that acts on the flag finds the items
    // in place.
    data->initItemList(withBagItems(10502, msg));
    data->setRequireGoods(bag, true);
    // Both equipment checks depend on what the role wears, so they run after the worn bag has been
    // replaced, and for no other bag.
    if (bag == Bag_Code::ROLE_EQUIP) {
        FeatureLinks::call("EquipCalculate.checkAllEquip", {Value(0)});
        FeatureLinks::call("EquipForgeCalculate.checkAllEquip", {Value(0)});
    }
}

void BackPackCtrl::handle_10503(const Value& msg) {
    if (data) data->deleteBagItems(withBagList(10503, msg, "code", "del_ids_arr"));
}

void BackPackCtrl::handle_10508(const Value& msg) {
    if (data) data->updatePackItemPos(withBagList(10508, msg, "code", "pos_up_arr"));
}

void BackPackCtrl::handle_10509(const Value& msg) {
    if (answerSucceeded(msg)) playCommonEffect(kSoundTidy);
    showAnswerMsg(msg);
}

void BackPackCtrl::handle_10510(const Value& msg) {
    // Carries a bag's volume and no item list, so there is nothing to trim.
    if (data) data->updateBackpackCellCeil(msg);
}

void BackPackCtrl::hander_10515(const Value& msg) {
    // One list may touch several bags here, so the limit is counted per bag instead of for the
    // whole list.
    if (data) data->updateEquipDurable(withChangesPerBag(10515, msg, "durable_update"));
}

void BackPackCtrl::hander_10540(const Value& msg) {
    if (data) data->batchChangeHeroEquip(msg);
}

void BackPackCtrl::hander_10543(const Value& msg) {
    if (data) data->updateGoodsAttrsExt(withBagList(10543, msg, "code", "up_date_ext"));
}

// ---------------------------------------------------------------- requests

void BackPackCtrl::send_10504(int64_t bag, int64_t itemId, int64_t bid, int64_t count) {
    // The request takes a list of items, so a single sale goes out as a list of one. The bid is
    // also kept with the waiting request, because handle_10504 announces the sale by it.
    const Value items = Value::array({entry(
        {{"item_id", Value(itemId)}, {"item_bid", Value(bid)}, {"item_count", Value(count)}})});
    itembid_10504.send(bid, {{"code", Value(bag)}, {"items_id", items}});
}

// `targetId` travels under the field name "bid", which is not the bid of the item being used;
// useGoodsByBid() sends 0 there. The lambda captures the parameters by reference, so it must run
// before this method returns.
void BackPackCtrl::send_10505(int64_t bag, int64_t itemId, int64_t count, int64_t type,
                              int64_t targetId) {
    // A use spends nothing and waits for nothing (the use button's own lock guards a double
    // tap); a priced gift runs this inside its paying tap, which waits.
    PaidRequests::getInstance().runUnpaid(10505, [&] {
        return sendRequest(10505, {{"code", Value(bag)},
                                   {"item_id", Value(itemId)},
                                   {"use_num", Value(count)},
                                   {"type", Value(type)},
                                   {"bid", Value(targetId)}}) == true;
    });
}

namespace {

// Common body of 10511, 10585 and 10587, which differ in number but not in fields. `eqmItemId` is
// the worn piece being replaced, or 0 when there is none.
void sendPutOn(uint32_t number, int64_t bagItemId, int64_t eqmItemId, int64_t heroBid) {
    sendRequest(number, {{"bag_item_id", Value(bagItemId)},
                         {"eqm_item_id", Value(eqmItemId)},
                         {"hero_bid", Value(heroBid)}});
}

// Common body of 10512 and 10588. All parameters are plain integers, so the compiler will not
// notice two swapped ones; keep the order of bag item, bag position, worn item and wearer.
void sendTakeOff(uint32_t number, int64_t bagItemId, int64_t bagPos, int64_t eqmItemId,
                 int64_t heroBid) {
    sendRequest(number, {{"eqm_item_id", Value(eqmItemId)},
                         {"bag_item_id", Value(bagItemId)},
                         {"bag_pos", Value(bagPos)},
                         {"hero_bid", Value(heroBid)}});
}

}  // namespace

void BackPackCtrl::send_10511(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid) {
    sendPutOn(10511, bagItemId, eqmItemId, heroBid);
}

// Same fields as 10511, for an item taken from the PARTNER_ARTIFACT bag instead of the main bag,
// as hander_10585 shows.
void BackPackCtrl::sender_10585(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid) {
    sendPutOn(10585, bagItemId, eqmItemId, heroBid);
}

// For the role's artifacts: the item leaves bag 17 and is worn in bag 16.
void BackPackCtrl::sender_10587(int64_t bagItemId, int64_t eqmItemId, int64_t heroBid) {
    sendPutOn(10587, bagItemId, eqmItemId, heroBid);
}

void BackPackCtrl::send_10512(int64_t bagItemId, int64_t bagPos, int64_t eqmItemId,
                              int64_t heroBid) {
    sendTakeOff(10512, bagItemId, bagPos, eqmItemId, heroBid);
}

void BackPackCtrl::sender_10588(int64_t bagItemId, int64_t bagPos, int64_t eqmItemId,
                                int64_t heroBid) {
    sendTakeOff(10588, bagItemId, bagPos, eqmItemId, heroBid);
}

// Asks to raise a piece's level. On success the piece comes back under a new id, so an id held by
// the caller is out of date after handle_10513.
void BackPackCtrl::sender_10513(int64_t bag, int64_t eqmItemId, int64_t state) {
    sendRequest(
        10513,
        {{"bag_code", Value(bag)}, {"eqm_item_id", Value(eqmItemId)}, {"state", Value(state)}});
}

void BackPackCtrl::sender_10514() {
    sendRequest(10514);
}

void BackPackCtrl::sender10516(int64_t bag, int64_t eqmItemId) {
    sendRequest(10516, {{"bag_code", Value(bag)}, {"eqm_item_id", Value(eqmItemId)}});
}

void BackPackCtrl::sender10517() {
    sendRequest(10517);
}

void BackPackCtrl::sender10518(const Value& itemList) {
    sendRequest(10518, {{"item_list", itemList}});
}

// The answer brings a price without naming the item, and no bid is kept here, so a listener of
// GET_GOODSITEM_PRICE has to know what it asked for.
void BackPackCtrl::sender_10534(int64_t bid) {
    sendRequest(10534, {{"item_bid", Value(bid)}});
}

// Unlike 10534, the bid is kept with the waiting request, so the event fired on the answer can
// name the item.
void BackPackCtrl::sender_10551(int64_t bid) {
    bid_10551.send(bid, {{"item_bid", Value(bid)}});
}

// Both branches send the same three fields; they differ in the route, so that just the purchase
// with ingots is handled as a payment.
void BackPackCtrl::sender_10552(int64_t bag, int64_t cells, int64_t state) {
    // State 1 buys the missing cost items with ingots.
    if (state == 1)
        PaidRequests::getInstance().send(
            10552, {{"bag_code", Value(bag)}, {"volume", Value(cells)}, {"state", Value(state)}});
    else
        PaidRequests::getInstance().sendFree(
            10552, {{"bag_code", Value(bag)}, {"volume", Value(cells)}, {"state", Value(state)}});
}

void BackPackCtrl::sender_10557(int64_t bag, const Value& ids) {
    sendRequest(10557, {{"bag_code", Value(bag)}, {"args", ids}});
}

// Returns whether the claim went out; false means that the caller should not expect an answer to
// this call.
bool BackPackCtrl::sender_10577(int64_t giftId, const Value& chosen, int64_t count) {
    // One claim per gift at a time: while a claim of gift 7 waits, a second one for 7 is refused,
    // but one for gift 8 still goes out.
    if (gift_10577.waits([giftId](int64_t asked) { return asked == giftId; })) {
        engine::logInfo("[BackPackCtrl] the claim of gift %lld waits for its answer",
                        static_cast<long long>(giftId));
        return false;
    }
    return gift_10577
        .send(giftId,
              {{"gift_id", Value(giftId)}, {"chose_ids", chosen}, {"use_num", Value(count)}})
        .has_value();
}

void BackPackCtrl::sender_10583(int64_t bid, int64_t partnerId) {
    sendRequest(10583, {{"item_bid", Value(bid)}, {"partner_id", Value(partnerId)}});
}

void BackPackCtrl::sender_10584(const Value& bids) {
    sendRequest(10584, {{"args", bids}});
}

void BackPackCtrl::sender_10586(const Value& ids) {
    sendRequest(10586, {{"ItemIdList", ids}});
}

void BackPackCtrl::handle_10504(const Value& msg) {
    // The waiting sale is taken before success is tested, so a refused sale is removed as well.
    // Left in place, its bid would be matched to the answer of the next sale.
    const auto sale = itembid_10504.take();
    if (sale && answerSucceeded(msg)) fire(BackPackEvent::SELL_GOODS_SUCCESS, {Value(sale->what)});
    showAnswerMsg(msg);
}

void BackPackCtrl::handle_10505(const Value& msg) {
    // A success is announced by the item's bid, first to the event's listeners and then to the
    // missions. A failure instead clears the play flag in MissionHelp.
    if (answerSucceeded(msg)) {
        const Value bid = msg["item_bid"];
        fire(BackPackEvent::USE_GOODS_SUCCESS, {bid});
        FeatureLinks::call("MissionCtrl.afterUseItem", {bid});
    } else {
        FeatureLinks::call("MissionHelp.setIsPlay", {Value(false)});
    }
    common::showAssetsMsg(msg["msg"].toText());
}

// Shared end of the three put-on answers. `fromBag` is the bag the item leaves; an empty `wornBag`
// leaves the choice of the worn bag to rolePutOnEquip().
void BackPackCtrl::onPutOnAnswer(const Value& msg, int64_t fromBag, std::optional<int64_t> wornBag,
                                 const char* event) {
    if (answerSucceeded(msg) && data) {
        // The store changes before the event fires, so listeners that read the bags already see
        // the item as worn. A failed answer changes nothing and just shows its message.
        data->rolePutOnEquip(msg, fromBag, wornBag);
        fire(event, {msg["eqm_new_pos"], msg["bag_item_id"], msg["hero_bid"]});
        playCommonEffect(kSoundPutOn);
    }
    showAnswerMsg(msg);
}

void BackPackCtrl::handle_10511(const Value& msg) {
    onPutOnAnswer(msg, Bag_Code::BACKPACK, std::nullopt, BackPackEvent::PUT_ON_EQUIP);
}

void BackPackCtrl::hander_10585(const Value& msg) {
    onPutOnAnswer(msg, Bag_Code::PARTNER_ARTIFACT, std::nullopt, BackPackEvent::PUT_ON_EQUIP);
}

void BackPackCtrl::hander_10587(const Value& msg) {
    // Both bags are named, as role artifacts lie in their own bag and are worn in their own bag;
    // the other two put-on answers name just the source.
    onPutOnAnswer(msg, Bag_Code::ROLEARTIFACT_BAG, Bag_Code::ROLE_ARTIFACT,
                  BackPackEvent::PUT_ON_ROLE_ARTIFACT);
}

// Counterpart of onPutOnAnswer(). The message is shown first, for success and failure alike; then
// the store is updated, and the event comes last so that listeners see the item back in its bag.
void BackPackCtrl::onTakeOffAnswer(const Value& msg, std::optional<int64_t> wornBag,
                                   std::optional<int64_t> targetBag, const char* event) {
    showAnswerMsg(msg);
    if (!answerSucceeded(msg) || !data) return;
    data->roleTakeOffEquip(msg, wornBag, targetBag);
    fire(event, {msg["eqm_item_id"], msg["hero_bid"]});
}

void BackPackCtrl::handle_10512(const Value& msg) {
    onTakeOffAnswer(msg, std::nullopt, std::nullopt, BackPackEvent::TAKE_OFF_EQUIP);
}

void BackPackCtrl::hander_10588(const Value& msg) {
    // The order is worn bag, then target bag, the reverse of the arguments to onPutOnAnswer();
    // both are integers, so a swap would compile.
    onTakeOffAnswer(msg, Bag_Code::ROLE_ARTIFACT, Bag_Code::ROLEARTIFACT_BAG,
                    BackPackEvent::TAKE_OFF_ROLE_ARTIFACT);
}

void BackPackCtrl::handle_10513(const Value& msg) {
    if (answerSucceeded(msg) && data) {
        const int64_t bag = msg["bag_code"].toInt();
        // Raising a level gives the piece a new id, bid and power, so the store needs the old id
        // to find the record and the new values to replace it.
        data->updateLevSuccess(bag, msg["eqm_item_id"].toInt(), msg["eqm_item_id_new"].toInt(),
                               msg["eqm_item_bid_new"].toInt(), msg["eqm_item_power_new"].toInt());
        // Announced just for partners' gear, and with the new id, since the old one no longer
        // finds the piece in the store.
        if (bag == Bag_Code::HERO_EQUIP)
            fire("PartnerEquipTips_createShengjiTips", {msg["eqm_item_id_new"]});
        playCommonEffect(kSoundLevUp);
    }
    showAnswerMsg(msg);
}

void BackPackCtrl::handle_10514(const Value& msg) {
    // The order of the tests matters: oneKeyEquip() does the update itself and runs only for a
    // success with a store present. When it reports false, the local bags no longer match the
    // server's and are loaded afresh.
    if (answerSucceeded(msg) && data && !data->oneKeyEquip(msg)) resyncWornEquip();
    showAnswerMsg(msg);
}

void BackPackCtrl::resyncWornEquip() {
    engine::logWarning(
        "10514: a replaced item is not found among the worn ones; the bags are "
        "asked for again");
    // Both bags are reloaded, because an exchange of gear moves items between them and either side
    // may be wrong.
    data->reloadWhole(Bag_Code::ROLE_EQUIP);
    data->reloadWhole(Bag_Code::BACKPACK);
}

void BackPackCtrl::hander_10516(const Value& msg) {
    showAnswerMsg(msg);
}

void BackPackCtrl::hander_10517(const Value& msg) {
    showAnswerMsg(msg);
}

void BackPackCtrl::hander_10518(const Value& msg) {
    showAnswerMsg(msg);
    if (answerSucceeded(msg)) fire(BackPackEvent::BUY_BACKPACK_GOODS);
}

void BackPackCtrl::hander_10534(const Value& msg) {
    fire(BackPackEvent::GET_GOODSITEM_PRICE, {msg["val"]});
}

void BackPackCtrl::hander_10551(const Value& msg) {
    // An answer that no question waits for is dropped, since there would be no bid to name in the
    // event.
    if (const auto asked = bid_10551.take())
        fire(BackPackEvent::CHANGE_MARKET_VALUE, {Value(asked->what), msg["val"]});
}

void BackPackCtrl::hander_10552(const Value& msg) {
    if (answerSucceeded(msg))
        fire(BackPackEvent::OPEN_BACKPACK_GRID, {msg["bag_code"], msg["old"], msg["new"]});
    showAnswerMsg(msg);
}

void BackPackCtrl::hander_10557(const Value& msg) {
    showAnswerMsg(msg);
}

void BackPackCtrl::hander_10577(const Value& msg) {
    // The answer is the oldest waiting claim's, and closes that gift's dialogs only. A success
    // no claim waits for (a relogin dropped the wait, or it came after its time) names no gift:
    // every gift dialog closes, else one would offer the count already opened.
    int64_t giftId = 0;
    // The wait is taken for a failed claim too, which frees the gift for another try. `giftId`
    // stays 0 when no wait is found, and 0 tells listeners that no particular gift is meant.
    if (!gift_10577.empty()) {
        if (const auto entry = gift_10577.take()) giftId = entry->what;
    } else {
        engine::logInfo("10577: an answer no claim waits for; a success still closes the dialogs");
    }
    showAnswerMsg(msg);
    if (answerSucceeded(msg)) fire(BackPackEvent::GET_GIFT_SUCCESS, {Value(giftId)});
}

void BackPackCtrl::hander_10578(const Value& msg) {
    if (!data) return;
    // The gift may have left the bag before its list arrives; then no dialog is opened.
    const GoodsVoPtr gift = data->getBackPackItemById(msg["gift_id"].toInt());
    if (!gift) return;
    GiftChooseView::show(msg["gift_id"].toInt(), gift->bid, msg["item_list"], GoodsVo::wrap(gift));
    // This event carries the gift's bid, its kind, whereas GET_GIFT_SUCCESS carries the id of the
    // single item.
    fire(BackPackEvent::GET_GIFT_ITEMS_EVT, {Value(gift->bid)});
}

void BackPackCtrl::hander_10583(const Value& msg) {
    showAnswerMsg(msg);
    // Any other code ends with the message above; code 2 alone goes on to the money check and the
    // failure event.
    if (msg["code"].toInt() != 2) return;
    common::isMoneyIn(msg["assets_code"].toInt(), msg["cnt"], true);
    fire(BackPackEvent::MARKET_SHORTCUT_FAILEVT, {msg["item_bid"]});
}

void BackPackCtrl::hander_10584(const Value& msg) {
    fire(BackPackEvent::GET_MARKET_PRICE_EVT, {msg["yinbi_list"]});
}

void BackPackCtrl::hander_10586(const Value& msg) {
    common::message(msg["msg"].toText());
}

void BackPackCtrl::useGoodsByBid(int64_t bid) {
    // A bid names a kind of item and an id one stack in the bag; the request needs the id, so one
    // is looked up first.
    const std::optional<int64_t> id = data ? data->getBackPackBidToId(bid) : std::nullopt;
    if (!id) {
        common::message("找不到物品  bid=" + std::to_string(bid));
        return;
    }
    // Uses one piece from the main bag, with type 0 and no target.
    send_10505(Bag_Code::BACKPACK, *id, 1, 0, 0);
}

// Checks in turn that the item is in the bag, that it is role equipment and that the career may
// wear it. Each failed check shows its own message and sends nothing.
void BackPackCtrl::putOnEquipById(int64_t itemId) {
    const GoodsVoPtr vo = data ? data->getBackPackItemById(itemId) : nullptr;
    if (!vo) {
        common::message2("背包中不存在该装备");
        return;
    }
    if (!common::CommonGoodsType::isRoleEquip(vo->bid)) {
        common::message2("非装备物品，不可穿戴");
        return;
    }
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // Until the role rules land the server alone judges the career.
    if (FeatureLinks::has("RoleCalculate.isLimitCareer") &&
        !FeatureLinks::call("RoleCalculate.isLimitCareer", {Value(true), role, GoodsVo::wrap(vo)})
             .truthy()) {
        common::message2("角色不可穿戴该装备");
        return;
    }
    // Looks up what the role already wears in the place where this item belongs, so the request
    // can name the piece to be replaced.
    const Value worn =
        FeatureLinks::call("RoleEquipTips.getEquipVoByPos", {Value(vo->bid), Value(true), role});
    const GoodsVo* wornVo = GoodsVo::of(worn);
    // The lookup may give a goods object or a plain table, so the id is read from whichever it is,
    // with 0 as the default for a missing one.
    const int64_t wornId = wornVo ? wornVo->id : worn["id"].toInt(0);
    // With 30 worn, putting on 50 sends 50 and 30. With nothing worn, or when the worn id equals
    // the item's own, 0 is sent as the replaced piece.
    send_10511(itemId, wornId != 0 && wornId != itemId ? wornId : 0,
               common::RoleConstants::HERO_BID);
}

std::optional<int64_t> BackPackCtrl::getRemainCellNum() const {
    const Value role = RoleCtrl::self().getSelfRoleVo();
    // An empty result means the role's data is not there yet, which callers must tell apart from
    // 0, a full bag.
    if (!role.isTable()) return std::nullopt;
    const auto held =
        static_cast<int64_t>(data ? data->getBagItemList(Bag_Code::BACKPACK).size() : 0);
    // A volume of 100 with 97 items leaves 3. If the bag holds more than its volume, say 103, the
    // result is 0 and not -3. Without a store nothing counts as held.
    return std::max<int64_t>(0, role["volume"].toInt() - held);
}

// ---------------------------------------------------------------- the bag window

void BackPackCtrl::closeMainView() {
    // The callback is empty when no window is attached, and then there is nothing to close.
    if (mainView_.close) mainView_.close();
}

void BackPackCtrl::changeIndexHander(int64_t tab) {
    // The tab is stored even when no window is attached, so the next update uses it.
    curIndex_ = tab;
    updateCurBagInfo();
}

void BackPackCtrl::updateCurBagInfo() {
    // Called on tab changes, and harmless without a window or a store: it returns before reading
    // either.
    if (!mainView_.updateBagInfo || !data) return;
    if (curIndex_ == common::CommonGoodsType::bagItemType::BAG_ALL) {
        mainView_.updateBagInfo(data->getAllBackPackArray(Bag_Code::BACKPACK));
    } else {
        // Any tab other than BAG_ALL passes its number on as the filter for the main bag's items.
        mainView_.updateBagInfo(data->getSortArrayByBagCode(Bag_Code::BACKPACK, curIndex_));
    }
}

}  // namespace game
