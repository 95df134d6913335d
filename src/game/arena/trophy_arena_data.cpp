/*
 * Turns decoded server messages into the trophy arena's typed records and merges later messages
 * into the state already held. The element readers build a fresh record field by field, falling
 * back to 0 or an empty string. The two take methods work the other way: they write only the
 * fields that MessageFields reports, so a partial answer leaves the rest of the state untouched.
 */
#include "game/arena/trophy_arena_data.h"

#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

// No conversion is tried: a number sent as text reads as 0, just like a missing one, so callers
// can't tell the two from a real 0.
int64_t num(const Value& v, const char* name) {
    const Value& f = v[name];
    return f.isInt() ? f.toInt() : 0;
}

std::string text(const Value& v, const char* name) {
    const Value& f = v[name];
    return f.isText() ? f.toText() : std::string();
}

}  // namespace

TrophyPartner TrophyPartner::fromMessage(const Value& v) {
    TrophyPartner p;
    p.rid = num(v, "rid");
    p.srv_id = text(v, "srv_id");
    p.bid = num(v, "bid");
    p.partner_id = num(v, "partner_id");
    p.color = num(v, "color");
    p.rebirth = num(v, "rebirth");
    return p;
}

Value TrophyPartner::toPartnerRecord() const {
    Value r = Value::table();
    r.set("bid", Value(bid));
    r.set("color", Value(color));
    r.set("rebirth", Value(rebirth));
    return r;
}

TrophyOpponent TrophyOpponent::fromMessage(const Value& v) {
    TrophyOpponent o;
    o.id = num(v, "id");
    o.rid = num(v, "rid");
    o.srv_id = text(v, "srv_id");
    o.name = text(v, "name");
    o.lev = num(v, "lev");
    o.career = num(v, "career");
    o.sex = num(v, "sex");
    o.trophy = num(v, "trophy");
    // Each element yields a partner in the order sent, so one with unreadable fields still takes
    // up a place.
    for (const Value& p : v["partner_list"].elements())
        o.partner_list.push_back(TrophyPartner::fromMessage(p));
    o.arena_soul = num(v, "arena_soul");
    return o;
}

TrophyReport TrophyReport::fromMessage(const Value& v) {
    TrophyReport r;
    r.type = num(v, "type");
    r.rid = num(v, "rid");
    r.srv_id = text(v, "srv_id");
    r.name = text(v, "name");
    r.result = num(v, "result");
    r.trophy = num(v, "trophy");
    r.is_counterattack = num(v, "is_counterattack");
    return r;
}

void TrophyArenaInfo::take(const MessageFields& f) {
    if (f.has("trophy")) trophy = f.integer("trophy");
    if (f.has("times")) times = f.integer("times");
    if (f.has("index_state")) index_state = f.integer("index_state");
    // A list that is found replaces the old one whole, so an empty list clears it; only when find
    // gives null does the old list stay.
    if (const Value* list = f.find("pk_show")) {
        pk_show.clear();
        for (const Value& e : list->elements())
            pk_show.push_back(TrophyOpponent::fromMessage(e));
    }
    if (const Value* list = f.find("pk_record")) {
        pk_record.clear();
        for (const Value& e : list->elements())
            pk_record.push_back(TrophyReport::fromMessage(e));
    }
}

void TrophyArenaInfo::addReports(const Value& reports) {
    for (const Value& e : reports.elements())
        pk_record.push_back(TrophyReport::fromMessage(e));
    // With a cap of 10, 9 reports held and 3 pushed make 12, and the first 2 go. New reports are
    // appended, so the front holds the oldest. The size test also keeps the unsigned subtraction
    // below from wrapping.
    const size_t kept = takeListCap(11300, "pk_record");
    if (pk_record.size() > kept)
        pk_record.erase(pk_record.begin(),
                        pk_record.begin() + static_cast<std::ptrdiff_t>(pk_record.size() - kept));
}

void TrophyRiseInfo::take(const MessageFields& f) {
    if (f.has("lev")) lev = f.integer("lev");
    if (f.has("num")) num = f.integer("num");
    if (f.has("rise_send_lev")) rise_send_lev = f.integer("rise_send_lev");
    if (f.has("code")) code = f.integer("code");
}

}  // namespace game
