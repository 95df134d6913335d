/*
 * Exchanges the forge's requests and answers with the server and opens its window. The senders
 * only pack fields into numbered requests and change no local record. The handlers bound in
 * registerProtocals show the answer's text, stop unless it reports success, write new values to
 * `data` where the answer brings them, and only then fire an event, so listeners read records that
 * are already updated. config() has to run before an answer is handled, because it creates `data`.
 * The window is built on first use and kept for later openings.
 */
#include "game/equipforge/equipforge_ctrl.h"

#include <string>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/effects.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/equipforge_rules_support.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

constexpr const char* kOpenLevelToast = "%s级功能开启，请努力升级";
constexpr const char* kResolveTitle = "伙伴神器分解返还材料";
constexpr int64_t kCoin = 2;

using base::event_bus::fire;

// The fields of an answer, checked against its layout; a field that fails the check reads as
// absent (0), so nothing is written from it.
struct Answer {
    // Inside the initialisers `msg` means the parameter, so `fields` is built from the caller's
    // value although it is declared, and so initialised, before the member of the same name.
    Answer(uint32_t number, const Value& msg) : fields(number, msg), msg(msg) {}
    int64_t num(const char* name) const { return fields.integer(name); }
    // A missing or malformed list becomes an empty table, so callers can loop over it without a
    // test.
    Value list(const char* name) const {
        const Value* v = fields.find(name);
        return v && v->isTable() ? *v : Value::table();
    }
    // Needed wherever 0 is a real value: num() gives 0 both for a field that holds 0 and for an
    // absent one.
    bool has(const char* name) const { return fields.has(name); }
    // An answer without a text shows nothing.
    void toast() const {
        if (!text().empty()) common::message2(text());
    }
    // Same rule for an empty text as toast(), but shown through showAssetsMsg; answers 17706 and
    // 17715 use it.
    void assetsToast() const {
        if (!text().empty()) common::showAssetsMsg(text());
    }
    // Read from the raw message, not through the checked fields.
    std::string text() const { return msg["msg"].toText(); }
    MessageFields fields;
    Value msg;
};

}  // namespace

// Starts from a clean state. The previous EquipForgeData is destroyed here, so no pointer to it
// may be kept across this call. Dropping the window makes getEquipForgePanel build a new one next
// time.
void EquipForgeCtrl::config() {
    data = std::make_unique<EquipForgeData>(this);
    costMatrialData = Value();
    levUpChoice.reset();
    window.reset();
    fillFeatureLinks();
}

// The stored functions capture this controller, so it must outlive them.
void EquipForgeCtrl::fillFeatureLinks() {
    FeatureLinks::fill("EquipForgeCtrl.openPanelByName", [this](const std::vector<Value>& a) {
        const Value tab = a.empty() ? Value() : a[0];
        const Value id = a.size() > 1 ? a[1] : Value();
        // An id that is not a number is treated as no id, and the window then opens without a
        // chosen item.
        openPanelByName(forge_rules::tabKindOf(tab),
                        id.isNumber() ? std::optional<int64_t>(id.toInt()) : std::nullopt);
        return Value();
    });
    FeatureLinks::fill("EquipForgeCtrl.setCostMatrialData", [this](const std::vector<Value>& a) {
        setCostMatrialData(a.empty() ? Value() : a[0]);
        return Value();
    });
}

void EquipForgeCtrl::registerProtocals() {
    // The generated name joins the two calls: for 17700 both must get "hander17700", or the answer
    // would not find its handler. The inner lambda copies the member pointer, since it runs long
    // after this helper has returned.
    const auto bind = [this](uint32_t number, void (EquipForgeCtrl::*handler)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, handler](const Value& msg) { (this->*handler)(msg); });
    };
    bind(17700, &EquipForgeCtrl::hander17700);
    bind(17703, &EquipForgeCtrl::hander17703);
    bind(17704, &EquipForgeCtrl::hander17704);
    bind(17705, &EquipForgeCtrl::hander17705);
    bind(17706, &EquipForgeCtrl::hander17706);
    bind(17707, &EquipForgeCtrl::hander17707);
    bind(17708, &EquipForgeCtrl::hander17708);
    bind(17709, &EquipForgeCtrl::hander17709);
    bind(17710, &EquipForgeCtrl::hander17710);
    bind(17711, &EquipForgeCtrl::hander17711);
    bind(17712, &EquipForgeCtrl::hander17712);
    bind(17715, &EquipForgeCtrl::hander17715);
    bind(17716, &EquipForgeCtrl::hander17716);
    bind(10571, &EquipForgeCtrl::hander10571);
    bind(10576, &EquipForgeCtrl::hander10576);
}

// ---------------- requests

void EquipForgeCtrl::sender17700(int64_t bag, int64_t itemId, int64_t protectId, int64_t luckyId,
                                 int64_t luckyNum, int64_t state) {
    // A lucky count goes out only with a lucky item: luckyId 0 with luckyNum 3 sends 0.
    sendRequest(17700, {{"from_code", Value(bag)},
                        {"item_id", Value(itemId)},
                        {"protect_id", Value(protectId)},
                        {"lucky_id", Value(luckyId)},
                        {"lucky_num", Value(luckyId > 0 ? luckyNum : 0)},
                        {"state", Value(state)}});
}

void EquipForgeCtrl::sender17703(int64_t bag, int64_t itemId, int64_t inherit, int64_t state) {
    sendRequest(17703, {{"bag_code", Value(bag)},
                        {"eqm_item_id", Value(itemId)},
                        {"inherit_id", Value(inherit)},
                        {"state", Value(state)}});
}

// First step of a recast: its answer only fills the recast cache in `data`. The record is written
// by the answer to sender17705.
void EquipForgeCtrl::sender17704(int64_t bag, int64_t itemId, int64_t state) {
    sendRequest(
        17704, {{"bag_code", Value(bag)}, {"eqm_item_id", Value(itemId)}, {"state", Value(state)}});
}

void EquipForgeCtrl::sender17705(int64_t bag, int64_t itemId) {
    sendRequest(17705, {{"bag_code", Value(bag)}, {"eqm_item_id", Value(itemId)}});
}

// Covers a partner's equipment in one request; the answer lists the replaced items, and each goes
// through applyLevUp.
void EquipForgeCtrl::sender17706(int64_t bag, int64_t partnerId) {
    sendRequest(17706, {{"bag_code", Value(bag)}, {"partner_id", Value(partnerId)}});
}

void EquipForgeCtrl::sender17707(int64_t partnerIdA, int64_t partnerIdB) {
    sendRequest(17707, {{"partner_id_a", Value(partnerIdA)}, {"partner_id_b", Value(partnerIdB)}});
}

// Takes the same pair as sender17706, but its answer changes no record and is passed on as
// PARTNEREQUIP_ONEKEY_COST.
void EquipForgeCtrl::sender17708(int64_t bag, int64_t partnerId) {
    sendRequest(17708, {{"bag_code", Value(bag)}, {"partner_id", Value(partnerId)}});
}

void EquipForgeCtrl::sender17709(int64_t itemId, int64_t stoneBid) {
    // The stone travels in 16 bits: a design id that does not fit would name another stone.
    if (stoneBid < 0 || stoneBid > 0xFFFF) {
        // 65535 is the last value that passes; 65541, cut to its low 16 bits, would read as 5. The
        // refusal is only logged, so the caller gets no answer and no event.
        engine::logError("forge resonance: stone %lld does not fit the request; not sent",
                         static_cast<long long>(stoneBid));
        return;
    }
    sendRequest(17709, {{"id", Value(itemId)}, {"bid", Value(stoneBid)}});
}

void EquipForgeCtrl::sender17710(int64_t itemId) {
    sendRequest(17710, {{"id", Value(itemId)}});
}

// The request names the item "id", while the answer gives it back as "item_id"; the same holds for
// 17712 and 17715.
void EquipForgeCtrl::sender17711(int64_t bag, int64_t itemId) {
    sendRequest(17711, {{"bag_code", Value(bag)}, {"id", Value(itemId)}});
}

void EquipForgeCtrl::sender17712(int64_t bag, int64_t itemId) {
    sendRequest(17712, {{"bag_code", Value(bag)}, {"id", Value(itemId)}});
}

void EquipForgeCtrl::sender17715(int64_t bag, int64_t itemId) {
    sendRequest(17715, {{"bag_code", Value(bag)}, {"id", Value(itemId)}});
}

void EquipForgeCtrl::sender17716(int64_t bag1, int64_t itemId1, int64_t bag2, int64_t itemId2) {
    sendRequest(17716, {{"bag_code1", Value(bag1)},
                        {"id1", Value(itemId1)},
                        {"bag_code2", Value(bag2)},
                        {"id2", Value(itemId2)}});
}

// Without a bag the role's equipment is meant. The bag code in the answer then decides how
// hander10571 shows the result.
void EquipForgeCtrl::sender10571(int64_t itemId, int64_t isBuy, std::optional<int64_t> bag) {
    sendRequest(10571, {{"item_id", Value(itemId)},
                        {"is_buy", Value(isBuy)},
                        {"bag_code", Value(bag.value_or(Bag_Code::ROLE_EQUIP))}});
}

void EquipForgeCtrl::sender10576(int64_t ringId1, int64_t ringId2, int64_t nextBid) {
    sendRequest(10576, {{"fazhen_id_1", Value(ringId1)},
                        {"fazhen_id_2", Value(ringId2)},
                        {"next_bid", Value(nextBid)}});
}

// ---------------- answers

void EquipForgeCtrl::hander17700(const Value& msg) {
    const Answer a(17700, msg);
    // Shown before the code is tested, so that a refusal still tells the player why.
    a.toast();
    const int64_t code = a.num("code");
    // 0 is a failed attempt: the server's level stands, lower or not. 2 and above: refused.
    if (!a.has("code") || code > 1) return;
    const int64_t bag = a.num("from_code");
    const int64_t id = a.num("item_id");
    // Without this test an absent level would read as 0 and wipe the item's strengthen level.
    if (a.has("lev")) data->updateStrengthLev(bag, id, a.num("lev"));
    // The code goes along because a failed attempt (0) also fires this event; listeners must tell
    // it from a success (1).
    fire(EquipForgeEvents::EQUIPFORGE_STRENGTH_EVT, {Value(code), Value(bag), Value(id)});
}

// Shared by the single level-up, where the whole message is the entry, and by the one-key
// level-up, which calls it for each list element. The item changes its id, so both ids are needed
// to replace the old record.
void EquipForgeCtrl::applyLevUp(int64_t bag, const Value& entry) {
    const int64_t oldId = entry["eqm_item_id"].toInt();
    const int64_t newId = entry["eqm_item_id_new"].toInt();
    // A replacement without its ids would file the record under id 0 and drop the old one.
    if (oldId <= 0 || newId <= 0 || entry["eqm_item_bid_new"].toInt() <= 0) {
        engine::logWarning(
            "forge level-up: an entry without its item ids (%lld -> %lld) is "
            "dropped",
            static_cast<long long>(oldId), static_cast<long long>(newId));
        return;
    }
    data->updateLevSuccess(bag, oldId, newId, entry["eqm_item_bid_new"].toInt(),
                           entry["eqm_item_power_new"].toInt(), entry["intensify_lev"].toInt(),
                           entry["refine"].toInt(), entry["attr"]);
    // Runs after the replacement and under the new id, so that no cached recast stays attached to
    // the levelled item.
    data->clearEquipForgeRecastData(bag, newId);
    fire(EquipForgeEvents::EQUIPFORGE_UPDATE_LEV, {Value(bag), Value(oldId), Value(newId)});
    // Partner equipment fires a second event for its tips, after the general one.
    if (bag == Bag_Code::HERO_EQUIP) fire("PartnerEquipTips_createShengjiTips", {Value(newId)});
}

void EquipForgeCtrl::hander17703(const Value& msg) {
    const Answer a(17703, msg);
    a.toast();
    if (a.num("code") != 1) return;
    // applyLevUp reads the raw message, so this is where a field that failed the layout check is
    // caught; applyLevUp itself catches ids that are zero or negative.
    if (!a.has("eqm_item_id") || !a.has("eqm_item_id_new") || !a.has("eqm_item_bid_new")) {
        engine::logWarning("forge 17703: a level-up answer without its item ids is dropped");
        return;
    }
    applyLevUp(a.num("bag_code"), msg);
}

void EquipForgeCtrl::hander17704(const Value& msg) {
    const Answer a(17704, msg);
    a.toast();
    if (a.num("code") != 1) return;
    const int64_t bag = a.num("bag_code");
    const int64_t id = a.num("eqm_item_id");
    // The new attributes go to the cache only, and the item's record keeps its old ones until
    // 17705 is answered with success.
    data->updateRecastCache(bag, id, a.num("rate"), a.num("refine"), a.list("attr"));
    fire(EquipForgeEvents::EQUIPFORGE_RECAST_SUCCESS, {Value(bag), Value(id)});
}

void EquipForgeCtrl::hander17705(const Value& msg) {
    const Answer a(17705, msg);
    a.toast();
    if (a.num("code") != 1) return;
    const int64_t bag = a.num("bag_code");
    const int64_t id = a.num("eqm_item_id");
    // The answer carries the full result again, power included, so saving does not depend on what
    // the cache holds.
    data->saveRecast(bag, id, a.num("eqm_item_power_new"), a.num("rate"), a.num("refine"),
                     a.list("attr"));
    fire(EquipForgeEvents::EQUIPFORGE_SAVE_RECAST, {Value(bag), Value(id)});
}

void EquipForgeCtrl::hander17706(const Value& msg) {
    const Answer a(17706, msg);
    a.assetsToast();
    if (a.num("code") != 1) return;
    const int64_t bag = a.num("bag_code");
    // Entries are applied one by one: one without ids is dropped while the others still count, and
    // each applied entry fires its own event. The effect below plays once for the whole answer.
    for (const Value& entry : takeList(17706, a.list("item_list"), "item_list"))
        applyLevUp(bag, entry);
    const auto& screen = common::GlobalConstants::getInstance().SCREEN_SIZE;
    common::playEffectOnce(EquipForgeConst::ONEKEY_LEV_EFFECT, screen.width / 2, screen.height / 2);
}

void EquipForgeCtrl::hander17707(const Value& msg) {
    const Answer a(17707, msg);
    a.toast();
    if (a.num("code") != 1) return;
    // The event after this carries no ids, so listeners have to read both partners' equipment
    // again.
    data->updateExchangePartnerEquip(a.list("item_list"));
    fire(EquipForgeEvents::EXCHANGE_PARTNER_EQUIP);
}

void EquipForgeCtrl::hander17708(const Value& msg) {
    const Answer a(17708, msg);
    // has() matters here: an answer without a code would otherwise read as 0 and be taken for a
    // coin shortage. Anything but a present 0 is passed on below as the raw message.
    if (a.has("code") && a.num("code") == 0) {
        // The server found the coin short without naming an amount.
        common::isMoneyIn(kCoin, Value(0), true);
        return;
    }
    fire(EquipForgeEvents::PARTNEREQUIP_ONEKEY_COST, {msg});
}

void EquipForgeCtrl::hander17709(const Value& msg) {
    const Answer a(17709, msg);
    a.toast();
    // From 17709 to 17716 the answers report success in "tips", not "code", and again 1 means
    // done. The resonance, breach and artifact level answers write no record here; they only
    // announce the item.
    if (a.num("tips") == 1)
        fire(EquipForgeEvents::EQUIPFORGE_RESONANCE_SUCC, {Value(a.num("item_id"))});
}

void EquipForgeCtrl::hander17710(const Value& msg) {
    const Answer a(17710, msg);
    a.toast();
    if (a.num("tips") == 1)
        fire(EquipForgeEvents::EQUIPFORGE_SAVE_RESONANCE, {Value(a.num("item_id"))});
}

void EquipForgeCtrl::hander17711(const Value& msg) {
    const Answer a(17711, msg);
    a.toast();
    if (a.num("tips") == 1)
        fire(EquipForgeEvents::EQUIPFORGE_BREACH_SUCC,
             {Value(a.num("bag_code")), Value(a.num("item_id"))});
}

void EquipForgeCtrl::hander17712(const Value& msg) {
    const Answer a(17712, msg);
    a.toast();
    if (a.num("tips") == 1)
        fire(EquipForgeEvents::PARTNER_ARTIFACT_UPDATE_LEV,
             {Value(a.num("bag_code")), Value(a.num("item_id"))});
}

void EquipForgeCtrl::hander17715(const Value& msg) {
    const Answer a(17715, msg);
    a.assetsToast();
    if (a.num("tips") != 1) return;
    // The reward display expects "bid" and "num", so the server's "item_bid" and "cnt" are renamed
    // entry by entry.
    Value rewards = Value::table();
    for (const Value& e : takeList(17715, a.list("list"), "list")) {
        Value reward = Value::table();
        reward.set("bid", e["item_bid"]);
        reward.set("num", e["cnt"]);
        rewards.append(reward);
    }
    // Called through a feature link, so this controller does not depend on the display's class.
    FeatureLinks::call("TrophyArenaCtrl.openDisplayReward", {Value(kResolveTitle), rewards});
    fire(PartnerEvent::ARTIFACT_RESOLVE_SUCC, {Value(a.num("bag_code")), Value(a.num("item_id"))});
}

void EquipForgeCtrl::hander17716(const Value& msg) {
    const Answer a(17716, msg);
    a.toast();
    if (a.num("tips") != 1) return;
    const int64_t bag1 = a.num("bag_code1"), id1 = a.num("id1");
    const int64_t bag2 = a.num("bag_code2"), id2 = a.num("id2");
    // Each level is written only if present, so one missing field leaves that item as it was
    // instead of setting it to 0. Both writes come before the event, which names both items.
    if (a.has("intensify_lev1")) data->updateStrengthLev(bag1, id1, a.num("intensify_lev1"));
    if (a.has("intensify_lev2")) data->updateStrengthLev(bag2, id2, a.num("intensify_lev2"));
    fire(PartnerEvent::ARTIFACT_EXTEND_SUCC, {Value(bag1), Value(id1), Value(bag2), Value(id2)});
}

void EquipForgeCtrl::hander10571(const Value& msg) {
    const Answer a(10571, msg);
    a.toast();
    if (a.num("code") != 1) return;
    const int64_t id = a.num("item_id");
    // A partner's star-up is shown by the partner tips; its record comes with the bag update.
    if (a.num("bag_code") == Bag_Code::HERO_EQUIP) {
        fire("PartnerEquipTips_createShengXingTips", {Value(id)});
        return;
    }
    // Reached for each bag other than HERO_EQUIP; the record is then looked up under ROLE_EQUIP,
    // not under the code in the answer.
    const int64_t stage = a.num("star_lev");
    const int64_t grid = a.num("star_grid");
    data->updateStar(Bag_Code::ROLE_EQUIP, id, stage, grid);
    fire(EquipForgeEvents::EQUIPFORGE_UPDATE_STAR,
         {Value(Bag_Code::ROLE_EQUIP), Value(id), Value(stage), Value(grid)});
}

void EquipForgeCtrl::hander10576(const Value& msg) {
    const Answer a(10576, msg);
    a.toast();
    if (a.num("code") != 1) return;
    const int64_t first = a.num("fazhen_id_1");
    const int64_t second = a.num("fazhen_id_2");
    // An absent id reads as 0 and is skipped. The used rings leave `data` before the event; the
    // new ring is not added here, the event only names its id.
    if (first > 0) data->removeRing(first);
    if (second > 0) data->removeRing(second);
    fire(EquipForgeEvents::UPDATE_PARTNER_RING_SUCC,
         {Value(a.num("fazhen_id_new")), Value(first), Value(second)});
}

// ---------------- the window

void EquipForgeCtrl::openPanelByName(std::optional<std::string> tab,
                                     std::optional<int64_t> itemId) {
    // The level gate comes first, so a player below it sees the required level and no window is
    // created.
    const EquipForgeCalculate::OpenLevel open = EquipForgeCalculate::isUpToOpenEquipLev();
    if (!open.reached) {
        // The level is turned into text because the pattern takes a C string; the temporary lives
        // until the whole call ends, so its pointer stays valid.
        common::message(engine::formatText(kOpenLevelToast, Value(open.level).toText().c_str()));
        return;
    }
    // An absent tab and an empty one both lead to the level-up page.
    const std::string key = tab && !tab->empty() ? *tab : EQUIP_OPEN_TYPE::UPDATE_LEV;
    getEquipForgePanel()->openTabByName(key, itemId ? Value(*itemId) : Value());
}

// Closes but does not release the window, so the next opening reuses the same object. Without a
// window, or with a closed one, nothing happens.
void EquipForgeCtrl::closeEquipForge() {
    if (window && window->isOpen()) window->close();
}

// Built on the first request and shared afterwards; it does not open anything by itself,
// openPanelByName does that.
std::shared_ptr<EquipForgePanel> EquipForgeCtrl::getEquipForgePanel() {
    if (!window) window = std::make_shared<EquipForgePanel>(this);
    return window;
}

}  // namespace game
