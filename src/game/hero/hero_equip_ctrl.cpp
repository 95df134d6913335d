/*
 * Keeps the player's partners in one table keyed by id, along with the slot counts, and turns
 * server messages into changes of them. Message 11200 replaces the whole table, 11201 adds or
 * renews one partner, and the field messages go through renew(), which writes what differs and
 * fires the update events. The handlers read the top level of a message through MessageFields, so
 * an unreadable field there leaves the stored value alone; elements of the bag and of the field
 * lists are taken as they come. The senders change no state here.
 */
#include "game/hero/hero_equip_ctrl.h"

#include <cstring>
#include <vector>

#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// A partner has an id above 0; the partner messages name it by `id`.
constexpr MessageFields::Range kPartnerId{"id", 1, 4294967295LL};

// Gives 0 when `id` is absent or not an integer; ids start at 1, so 0 matches no held partner. A
// negative id passes through, hence the `<= 0` test in onBag().
int64_t partnerId(const Value& record) {
    return record["id"].isInt() ? record["id"].toInt() : 0;
}

}  // namespace

void HeroEquipCtrl::config() {
    partners_ = Value();
    volume_ = 0;
    volumeOpen_ = 0;
}

void HeroEquipCtrl::registerProtocals() {
    RegisterProtocal(11200);
    defineHandler("handle_11200", [this](const Value& msg) { onBag(msg); });
    RegisterProtocal(11201);
    defineHandler("handle_11201", [this](const Value& msg) { onPartner(msg); });
    RegisterProtocal(11206);
    defineHandler("handle_11206", [this](const Value& msg) { onSlots(msg); });
    for (const uint32_t n : {11202u, 11204u, 11210u, 11211u, 11225u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n),
                      [this, n](const Value& msg) { onOneField(n, msg); });
    }
    const std::pair<uint32_t, const char*> lists[] = {
        {11207, "lev_list"}, {11209, "lift_list"}, {11223, "power_list"}};
    for (const auto& [n, list] : lists) {
        RegisterProtocal(n);
        // The captures copy the number and the pointer because the handler outlives `lists`; the
        // pointer stays valid since it points to a string literal.
        defineHandler("handle_" + std::to_string(n),
                      [this, number = n, field = list](const Value& msg) {
                          onFieldList(number, msg, field);
                      });
    }
}

Value HeroEquipCtrl::getPartnerById(int64_t id) const {
    const Value& p = partners_[id];
    return p.isTable() ? p : Value();
}

// Counts from 1, like the other lists here, and the first entry with an integer `key` equal to
// `code` wins.
Value HeroEquipCtrl::getAttrExtByCode(const Value& partner, int64_t code) {
    const Value& ext = partner["ext"];
    for (int64_t i = 1; i <= ext.size(); ++i) {
        if (ext[i]["key"].isInt() && ext[i]["key"].toInt() == code) return ext[i]["val"];
    }
    return {};
}

void HeroEquipCtrl::onBag(const Value& msg) {
    const MessageFields fields(11200, msg);
    if (fields.has("volume")) volume_ = fields.integer("volume");
    if (fields.has("volume_open")) volumeOpen_ = fields.integer("volume_open");
    const Value* bag = fields.find("partner_bag");
    if (!bag) return;  // the partners held stay
    // Built aside and assigned at the end, so a partner missing from the new bag is dropped and an
    // empty bag leaves an empty table, not nil. If two records share an id, the later one stays.
    // No event is fired from here.
    Value map = Value::table();
    size_t refused = 0;
    for (int64_t i = 1; i <= bag->size(); ++i) {
        const Value& p = (*bag)[i];
        if (partnerId(p) <= 0) {
            ++refused;
            continue;
        }
        map.set(partnerId(p), p);
    }
    if (refused)
        engine::logError("HeroEquipCtrl: 11200 carries %zu partner(s) without an id; left out",
                         refused);
    partners_ = map;
}

void HeroEquipCtrl::onPartner(const Value& msg) {
    const MessageFields fields(11201, msg, {kPartnerId});
    if (!fields.has("id")) return;
    const int64_t id = fields.integer("id");
    Value record = Value::table();
    for (const auto& [key, value] : fields.fields())
        record.set(key, value);
    // A partner may come before any bag; without a table there would be nowhere to store it.
    if (!partners_.isTable()) partners_ = Value::table();
    if (partners_[id].isTable()) {
        renew(id, record, nullptr);
        return;
    }
    // Stored before the event fires, so a listener that calls getPartnerById() already finds the
    // new partner.
    partners_.set(id, record);
    services::GlobalEvent::getInstance().Fire(PartnerEvent::ADD_PARTNER_VO, {record});
}

void HeroEquipCtrl::onSlots(const Value& msg) {
    const MessageFields fields(11206, msg);
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message(text->toText());
    // An absent code reads as 0 and counts as a refusal: the text above is shown either way, but
    // the counts change only on code 1.
    if (fields.integer("code", 0) != 1) return;
    if (fields.has("volume")) volume_ = fields.integer("volume");
    if (fields.has("volume_open")) volumeOpen_ = fields.integer("volume_open");
}

void HeroEquipCtrl::onOneField(uint32_t number, const Value& msg) {
    const MessageFields fields(number, msg, {kPartnerId});
    if (!fields.has("id")) return;
    Value record = Value::table();
    for (const auto& [key, value] : fields.fields())
        record.set(key, value);
    // `id` is skipped because it only names the partner and is not a change to report.
    if (!renew(fields.integer("id"), record, "id"))
        engine::logError("HeroEquipCtrl: %u names partner %lld, which is not held", number,
                         static_cast<long long>(fields.integer("id")));
}

void HeroEquipCtrl::onFieldList(uint32_t number, const Value& msg, const char* listName) {
    const MessageFields fields(number, msg);
    const Value* list = fields.find(listName);
    if (!list) return;
    size_t unknown = 0;
    for (int64_t i = 1; i <= list->size(); ++i) {
        const Value& entry = (*list)[i];
        // An entry without a usable id becomes id 0, is counted as unknown and does not stop the
        // entries after it.
        if (!renew(partnerId(entry), entry, "id")) ++unknown;
    }
    if (unknown)
        engine::logError("HeroEquipCtrl: %u names %zu partner(s) that are not held", number,
                         unknown);
}

// Merges `fields` into the held record; fields the message lacks keep their values. With lev 10
// and power 500 held, {lev 11, power 500} writes only lev, then fires one UPDATE_PARTNER_ATTR for
// lev and one UPDATE_PARTNER_VO. The result says whether the partner is held, not whether anything
// changed.
bool HeroEquipCtrl::renew(int64_t id, const Value& fields, const char* skip) {
    const Value partner = getPartnerById(id);
    if (!partner.isTable()) return false;
    auto& events = services::GlobalEvent::getInstance();
    std::vector<std::pair<std::string, Value>> changed;
    fields.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText() || (skip && k.asText() == skip)) return;
        const Value& old = partner[k];
        // Only an equal non-table value is dropped. A table counts as changed each time it
        // arrives, even with the same content.
        if (!v.isTable() && old == v) return;
        partner.set(k, v);
        changed.emplace_back(k.asText(), v);
    });
    // Fired after the loop above has written every change, so a listener to the first event
    // already sees the whole new record.
    for (const auto& [key, value] : changed)
        events.Fire(PartnerEvent::UPDATE_PARTNER_ATTR, {Value(id), Value(key), value});
    if (!changed.empty()) events.Fire(PartnerEvent::UPDATE_PARTNER_VO, {Value(id), partner});
    return true;
}

void HeroEquipCtrl::sender_11206(int64_t state) const {
    // State 1 buys the missing cost items with ingots.
    if (state == 1)
        PaidRequests::getInstance().send(11206, {{"state", Value(state)}});
    else
        PaidRequests::getInstance().sendFree(11206, {{"state", Value(state)}});
}

void HeroEquipCtrl::sender_17713(int64_t bagCode, int64_t itemBid) const {
    sendRequest(17713, {{"bag_code", Value(bagCode)}, {"item_bid", Value(itemBid)}});
}

void HeroEquipCtrl::sender_17714(int64_t bagCode, int64_t id) const {
    sendRequest(17714, {{"bag_code", Value(bagCode)}, {"id", Value(id)}});
}

}  // namespace game
