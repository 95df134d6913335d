/*
 * Keeps what the server last said about recharge and announces it to the pages. Answers are parsed
 * into plain records and stored before the event fires, so a listener that reads the model from
 * its handler finds the new state. Purchases run the other way: a page's request is checked here,
 * then goes to the controller for an exchange or to the native store for a payment. reset has to
 * come first, since it sets the controller that the requests go through and reads the card
 * records.
 */
#include "game/chongzhi/chongzhi_model.h"

#include <cmath>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "engine/platform/store_payment.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/server_list.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;

namespace {

// The two prices with a daily limit, in hundredths because requestChongZhi compares them before it
// divides by 100.
constexpr int64_t kSixCents = 600;
constexpr int64_t kThirtyCents = 3000;

void fire(const char* event, services::EventArgs args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// A price in hundredths as the callers read it: a whole number when it is one, else 12.99.
Value moneyValue(int64_t cents) {
    // A negative price stands for a missing one and comes out as -1; divided like the others, -1
    // would become -0.01.
    if (cents < 0) return Value(-1);
    if (cents % 100 == 0) return Value(cents / 100);
    return Value(static_cast<double>(cents) / 100.0);
}

// Leaves `out` as it was when the field is missing or not an integer, so the product keeps its
// default. The result tells a sent 0 from a field that was not sent.
bool intField(const Value& row, const char* name, int64_t& out) {
    const Value& v = row[name];
    if (!v.isInt()) return false;
    out = v.toInt();
    return true;
}

// The products of a list as sent, each a cell of the grid: at most the list's cap. A row that
// is not a record is logged and passed over.
std::vector<ChargeProductPtr> productsOf(const Value& list, uint32_t number, const char* name) {
    std::vector<ChargeProductPtr> out;
    int64_t i = 0;
    for (const Value& row : takeList(number, list, name)) {
        // Counted before the check, so the logged number is the row's place in the sent list,
        // counting from 1.
        ++i;
        if (!row.isTable()) {
            engine::logError("recharge: %u product %lld is not a record; passed over", number,
                             static_cast<long long>(i));
            continue;
        }
        auto p = std::make_shared<ChargeProduct>();
        p->has_use_val = intField(row, "use_val", p->use_val);
        p->has_get_val = intField(row, "get_val", p->get_val);
        intField(row, "add_val", p->add_val);
        intField(row, "ico", p->ico);
        p->has_pic = intField(row, "pic", p->pic);
        intField(row, "is_firset", p->is_firset);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

ChongzhiModel& ChongzhiModel::getInstance() {
    static ChongzhiModel model;
    return model;
}

void ChongzhiModel::reset(ChongzhiCtrl* owner) {
    ctrl = owner;
    srvData.reset();
    monOutTime = 0;
    is_imperial_card = 0;
    charge_return_rate = 0;
    recharge_data.reset();
    sum_recharge_val = 0;
    weapon_state = 0;
    weapon_time = 0;
    vLayout_data_event = 0;
    rot_state.reset();
    cards_ = config::chargeCards(chargeEdition());
}

// The missing label is what tells an ingot answer from a copper or silver one; the two also carry
// their products under different names.
void ChongzhiModel::setSrvData(const Value& answer) {
    ChargeSrvData data;
    const Value& label = answer["label"];
    if (label.isNil()) {
        data.type = ChongZhiConst::YUANBAO;
        data.list = productsOf(answer["charge_list"], 13901, "charge_list");
        if (RechargeSwitches::get().IS_VEK) {
            auto card = std::make_shared<ChargeProduct>();
            card->pic = 50;
            card->use_val = -100;
            card->get_val = -1;
            // No row was parsed for this card, so the flags are set by hand, or the cells would
            // take its amounts for missing ones. Its negative price is turned away by
            // requestChongZhi.
            card->has_use_val = card->has_get_val = card->has_pic = true;
            card->point_card = true;
            data.list.push_back(std::move(card));
        }
    } else {
        data.type = label.toInt(0);
        data.list = productsOf(answer["val_list"], 13906, "val_list");
    }
    // Stored before the event, so that a listener calling getSrvData gets this list and not the
    // previous one.
    srvData = std::move(data);
    fire(ChongzhiEvent::UPDATE_SRV_DATA, {label});
}

Value ChongzhiModel::getYuekaInfo() const {
    Value v = Value::table();
    v.set("month_card_price", moneyValue(cards_.monthCardPriceCents));
    v.set("month_card_gold", Value(cards_.monthCardGold));
    v.set("month_card_get_gold", Value(cards_.monthCardGetGold));
    return v;
}

Value ChongzhiModel::getForeverCard() const {
    Value v = Value::table();
    v.set("imperial_permanent_card_price", moneyValue(cards_.permanentCardPriceCents));
    v.set("imperial_permanent_card_gold", Value(cards_.permanentCardGold));
    v.set("imperial_permanent_card_get_gold", Value(cards_.permanentCardGetGold));
    return v;
}

Value ChongzhiModel::getCZInfo(int64_t priceCents) const {
    // The table is searched with 32 bits. Without this check 4294967896 would wrap to 600 and find
    // the row of another price.
    if (priceCents < 0 || priceCents > 0xFFFFFFFFLL) return Value();
    return config::chargeInfo(static_cast<uint32_t>(priceCents), chargeEdition());
}

Value ChongzhiModel::getVipData() const {
    return VipModel::self().getVipData();
}

int64_t ChongzhiModel::vipGold(int64_t level) const {
    return VipModel::self().vipGold(level);
}

// Takes over only what the answer carries: without an integer `charge` the old total stays,
// without a `status` table the old tiers stay, while an empty table empties them. Both events fire
// in each of these cases.
void ChongzhiModel::updateRechargeData(const Value& answer, bool asked) {
    if (answer["charge"].isInt()) sum_recharge_val = answer["charge"].toInt();
    const Value& status = answer["status"];
    if (status.isTable()) {
        std::vector<RechargeTier> tiers;
        // Value lists count from 1, so the last index is size() itself.
        for (int64_t i = 1; i <= status.size(); ++i) {
            const Value& row = status[i];
            if (!row.isTable() || !row["key"].isInt()) {
                engine::logError("recharge: 16900 tier %lld has no key; passed over",
                                 static_cast<long long>(i));
                continue;
            }
            tiers.push_back({row["key"].toInt(), row["state"].toInt(0)});
        }
        recharge_data = std::move(tiers);
    }
    checkRedPoint();
    fire(ChongzhiEvent::GET_RECHARGE_DATA, {asked ? Value(true) : Value()});
}

// Changes the stored state and fires nothing, so the red point stays as it was until checkRedPoint
// runs again.
void ChongzhiModel::markClaimed(int64_t key) {
    if (!recharge_data) return;
    for (RechargeTier& t : *recharge_data) {
        if (t.key != key) continue;
        t.state = 2;
        return;
    }
}

// Not a plain query: each call also fires UPDATE_RED_POINT, even when nothing changed. One tier in
// state 1 is enough to light it; with no tiers received it goes off.
bool ChongzhiModel::checkRedPoint() const {
    bool on = false;
    if (recharge_data)
        for (const RechargeTier& t : *recharge_data)
            on = on || t.state == 1;
    fire(ChongzhiEvent::UPDATE_RED_POINT, {Value(ChongZhiTypeConst::recharge), Value(on)});
    return on;
}

void ChongzhiModel::requestChongZhiInfo(int64_t kind) const {
    if (!ctrl) return;
    if (kind == ChongZhiConst::YUANBAO)
        ctrl->request13901();
    else
        ctrl->request13906(kind);
}

// The unit of `price` depends on the kind: ingots for an exchange, hundredths of the money unit
// for a payment.
bool ChongzhiModel::requestChongZhi(int64_t kind, int64_t price) const {
    if (kind != ChongZhiConst::YUANBAO) {
        // An exchange priced 0 or less (a product sent without its price) buys nothing.
        if (price <= 0 || price > 0xFFFF) {
            engine::logError("recharge: no exchange for the price %lld",
                             static_cast<long long>(price));
            return false;
        }
        // Also false without a controller, or when the controller reports that the exchange did
        // not go out.
        return ctrl && ctrl->request13907(kind, price);
    }
    // The point card's store page was opened by its confirming tap; its price -1, like a price
    // of 0, pays nothing here.
    if (price <= 0) {
        engine::logWarning("recharge: no payment for the price %lld",
                           static_cast<long long>(price));
        return false;
    }
    const auto& s = RechargeSwitches::get();
    // Both counters have to be present, or neither limit applies. The dereferences below rely on
    // this test.
    const bool limited =
        s.LIMIT_SIX_TIME && s.LIMIT_THIRTY_TIME &&
        common::GlobalConstants::getInstance().PLATFORM != common::kPlatformAndroid;
    if (limited) {
        // Only the exact price is limited: with no turns left 600 stops here, while 1200 goes on
        // to the store.
        if (price == kSixCents && *s.LIMIT_SIX_TIME <= 0) {
            common::message("今日充值6元额度次数已用完");
            return false;
        }
        if (price == kThirtyCents && *s.LIMIT_THIRTY_TIME <= 0) {
            common::message("今日充值30元额度次数已用完");
            return false;
        }
    }
    // The store takes money units, so 1299 is passed as 12.99. True means only that the store was
    // asked; a recharge that lands is announced later by SUCCESS.
    engine::StorePayment::get().sdkPayMoney(static_cast<double>(price) / 100.0);
    return true;
}

// Handle 0 means no binding. Zeroing the caller's handle makes a second call do nothing.
void ChongzhiModel::clearViewEventId(services::GlobalEvent::Handle& handle) const {
    if (handle) services::GlobalEvent::getInstance().UnBind(handle);
    handle = 0;
}

// A kind other than the three currencies is named by the edition's money symbol.
std::string ChongzhiModel::getCZTypeName(int64_t kind) const {
    if (kind == ChongZhiConst::TONG) return "铜币";
    if (kind == ChongZhiConst::YINBI) return "银币";
    if (kind == ChongZhiConst::YUANBAO) return "元宝";
    return common::GlobalConstants::getInstance().MONEY_SYMBOL;
}

}  // namespace game
