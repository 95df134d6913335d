/*
 * Holds the server's line-ups in value tables and answers questions about them by searching those
 * tables. onList, onMove and onSelect store an answer before they fire its event, so a listener
 * that calls a getter reads the new data. They take no kind from the answer but file it under the
 * type held when it arrives, so type has to be set before a request and left alone until the
 * answer. The getters for the current line-up read through type and flag_, and each stored answer
 * moves flag_ to the line-up it names.
 */
#include "game/form/form_ctrl.h"

#include <string>
#include <vector>

#include "common/toasts.h"
#include "engine/core/value.h"
#include "game/form/form_events.h"
#include "game/game_request.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Joins both numbers into one table key: kind 1 with flag 3 gives "1:3". Readers and writers of
// info_ both build their keys here, so they cannot drift apart.
std::string infoKey(int64_t kind, int64_t flag) {
    return std::to_string(kind) + ":" + std::to_string(flag);
}

// A select_type of 0 selects formation 1.
int64_t orFirst(int64_t type) {
    return type == 0 ? 1 : type;
}

// The records of a server list; anything else in it is skipped.
Value recordsOf(uint32_t number, const Value& list, const char* name) {
    Value kept = Value::table();
    for (const Value& e : takeList(number, list, name))
        if (e.isTable()) kept.append(e);
    return kept;
}

// The place of partner `id` in a list of {hero_bid, pos}; 0 when it stands in none.
int64_t posOf(const Value& list, int64_t id) {
    // An entry without a hero_bid reads as 0 below, so an id of 0 must be turned away here or it
    // would match such an entry.
    if (id <= 0) return 0;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["hero_bid"].toInt(0) == id) return list[i]["pos"].toInt(0);
    return 0;
}

void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace

void FormCtrl::config() {
    type = FormConst::SingleForm;
    flag_ = 1;
    // One slot per kind, read with 1-based indexes: kinds 1 to 3 each start on formation 1.
    select_type_list_ = Value::array({Value(1), Value(1), Value(1)});
    info_ = Value::table();
    cheer_ = Value::table();
}

void FormCtrl::registerProtocals() {
    RegisterProtocal(14000);
    defineHandler("handle_14000", [this](const Value& msg) { onList(msg); });
    RegisterProtocal(14001);
    defineHandler("handle_14001", [this](const Value& msg) { onMove(msg); });
    RegisterProtocal(14003);
    defineHandler("handle_14003", [this](const Value& msg) { onSelect(msg); });
    // The cheer partners of a line-up; the endless trial's cheer panel asks 14009.
    for (const uint32_t n : {14006u, 14007u, 14009u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n),
                      [this, n](const Value& msg) { onCheer(n, msg); });
    }
}

void FormCtrl::onCheer(uint32_t number, const Value& msg) {
    const MessageFields fields(number, msg);
    // Only 14006 carries a result; the other two are applied as they come.
    if (number == 14006) {
        common::messageOf(msg["msg"]);
        // A refused 14006 still shows its text, but the cheer partners held stay as they were.
        if (fields.integer("tips", 0) != 1) return;
    }
    const Value* list = fields.find("cheer_hero");
    // The flag is the key to store under, so an answer without it, or without the list, changes
    // nothing.
    if (!fields.has("flag") || !list) return;
    // Replaces the whole list of that line-up; an empty list therefore clears its cheer partners.
    cheer_.set(fields.integer("flag", 0), recordsOf(number, *list, "cheer_hero"));
}

int64_t FormCtrl::getPartnerSupportPos(int64_t id, int64_t flag) const {
    return posOf(cheer_[flag], id);
}

Value FormCtrl::formations(int64_t kind, int64_t flag) const {
    return info_[infoKey(kind, flag)];
}

Value FormCtrl::selected(int64_t kind, int64_t flag) const {
    // With a stored 0 the search is for type 1, so a kind with no choice made still shows its
    // first formation. The match is on the record's type field, not on its place in the list.
    const int64_t want = orFirst(select_type_list_[kind].toInt(0));
    const Value list = formations(kind, flag);
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["type"].toInt(0) == want) return list[i];
    // Nil when the line-up has not arrived or holds no formation of the wanted type; the callers
    // index into it regardless and then find an empty list.
    return {};
}

void FormCtrl::onList(const Value& msg) {
    const MessageFields fields(14000, msg);
    const Value* list = fields.find("info_list");
    if (!fields.has("flag") || !list) return;
    flag_ = fields.integer("flag", flag_);
    // Without a select_type the earlier choice for this kind stands, while the list below is
    // replaced either way.
    if (fields.has("select_type")) select_type_list_.set(type, fields.integer("select_type", 0));
    info_.set(infoKey(type, flag_), recordsOf(14000, *list, "info_list"));
    fire(FormEvent::INFO_CALL_BACK);
}

void FormCtrl::onMove(const Value& msg) {
    const MessageFields fields(14001, msg);
    common::messageOf(msg["msg"]);
    const Value* list = fields.find("pos_info");
    // The text has been shown by now; a result other than 1 leaves the placements held and fires
    // nothing.
    if (fields.integer("tips", 0) != 1 || !fields.has("flag") || !list) return;
    flag_ = fields.integer("flag", flag_);
    // Goes under the same key as the list from 14000 and replaces it whole, so pos_info is read as
    // formation records, not as single placements.
    info_.set(infoKey(type, flag_), recordsOf(14001, *list, "pos_info"));
    fire(FormEvent::UPDATE_POS_ITEMS);
}

void FormCtrl::onSelect(const Value& msg) {
    const MessageFields fields(14003, msg);
    common::messageOf(msg["msg"]);
    if (fields.integer("tips", 0) != 1 || !fields.has("flag") || !fields.has("s_type")) return;
    flag_ = fields.integer("flag", flag_);
    // Only the choice changes here. The placements come from the list already held, where
    // selected() looks up the new type.
    select_type_list_.set(type, fields.integer("s_type", 0));
    fire(FormEvent::SELECTED_TYPE, {Value(type)});
}

int64_t FormCtrl::getSelectType() const {
    return select_type_list_[type].toInt(0);
}

Value FormCtrl::getCurInfoList() const {
    Value out = Value::table();
    const Value list = formations(type, flag_);
    for (int64_t i = 1; i <= list.size(); ++i) {
        Value entry = Value::table();
        entry.set("type", list[i]["type"]);
        entry.set("f_lev", list[i]["f_lev"]);
        out.append(entry);
    }
    return out;
}

Value FormCtrl::getCurFlagPosList() const {
    Value out = Value::table();
    const Value form = selected(type, flag_);
    const Value heroes = form["hero_pos_info"];
    for (int64_t i = 1; i <= heroes.size(); ++i) {
        // The server's hero_bid is the partner id. For a placement with hero_bid 7 whose own
        // partner has bid 500, the entry gets hero_id 7 and hero_bid 500; when partner 7 is not
        // held, both are 7 and hero_color is left out.
        const Value id = heroes[i]["hero_bid"];
        Value entry = Value::table();
        entry.set("pos", heroes[i]["pos"]);
        entry.set("hero_id", id);
        const Value own = HeroEquipCtrl::getInstance().getPartnerById(id.toInt(0));
        entry.set("hero_bid", own.isTable() ? own["bid"] : id);
        if (own.isTable()) entry.set("hero_color", own["color"]);
        // The zero member_id and empty member_srv_id tell a partner's entry from a team member's,
        // which has zero hero_id and hero_bid instead.
        entry.set("member_id", Value(int64_t{0}));
        entry.set("member_srv_id", Value(""));
        out.append(entry);
    }
    // Team members follow all the partners, so the order of the result is not the order of the
    // grid; readers go by pos.
    const Value members = form["member_pos_info"];
    for (int64_t i = 1; i <= members.size(); ++i) {
        const Value& m = members[i];
        Value entry = Value::table();
        for (const char* key : {"pos", "member_id", "member_srv_id", "career", "sex"})
            entry.set(key, m[key]);
        entry.set("hero_id", Value(int64_t{0}));
        entry.set("hero_bid", Value(int64_t{0}));
        out.append(entry);
    }
    return out;
}

Value FormCtrl::getCurPosList() const {
    Value out = Value::table();
    const Value heroes = selected(type, flag_)["hero_pos_info"];
    for (int64_t i = 1; i <= heroes.size(); ++i)
        out.append(heroes[i]);
    return out;
}

int64_t FormCtrl::getPartnerFormPos(int64_t id) const {
    return posOf(selected(type, flag_)["hero_pos_info"], id);
}

int64_t FormCtrl::getCurHeroPower() const {
    int64_t sum = 0;
    // Reads kind 1 and line-up 1 whatever type and flag_ say, so the sum does not change when a
    // window looks at another line-up.
    const Value heroes = selected(FormConst::SingleForm, 1)["hero_pos_info"];
    for (int64_t i = 1; i <= heroes.size(); ++i) {
        const Value own =
            HeroEquipCtrl::getInstance().getPartnerById(heroes[i]["hero_bid"].toInt(0));
        // A partner that is not held adds nothing, so the sum is 0 until both the line-up and the
        // partners have arrived.
        if (own.isTable()) sum += own["power"].toInt(0);
    }
    return sum;
}

// Stores nothing itself; onList does so when the answer comes.
void FormCtrl::send_14000(int64_t flag) const {
    sendRequest(14000, {{"flag", Value(flag)}});
}

// The grid held here does not move until a 14001 answer with tips 1 reaches onMove.
void FormCtrl::send_14001(int64_t flag, int64_t formType, int64_t pos, int64_t heroBid, int64_t rid,
                          const std::string& srvId) const {
    sendRequest(14001, {{"flag", Value(flag)},
                        {"type", Value(formType)},
                        {"pos", Value(pos)},
                        {"hero_bid", Value(heroBid)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)}});
}

void FormCtrl::send_14003(int64_t flag, int64_t formType) const {
    sendRequest(14003, {{"flag", Value(flag)}, {"type", Value(formType)}});
}

}  // namespace game
