/*
 * Turns the loosely typed records of the holiday messages into plain structs and answers small
 * questions about them. The from functions read through num, text and eachRecord, so a missing
 * field becomes 0 or an empty string and a missing list an empty vector, and one bad field does
 * not stop the rest. HolidayDetail also ties the relative remain_sec to server time; carryEnd then
 * belongs on a fresh detail, given the one it replaces.
 */
#include "game/action/holiday_vo.h"

#include <string_view>

#include "common/time_tool.h"

namespace game {

using engine::Value;

namespace {

int64_t num(const Value& r, const char* field) {
    return r[field].toInt(0);
}
// A value that is not text gives an empty string, not a converted one.
std::string text(const Value& r, const char* field) {
    const Value& v = r[field];
    return v.isText() ? v.toText() : std::string();
}

// Calls fn on each record element of a list; other elements are passed over.
template <class F>
void eachRecord(const Value& list, F&& fn) {
    if (!list.isTable()) return;
    for (const Value& e : list.elements())
        if (e.isTable()) fn(e);
}

}  // namespace

HolidaySummary HolidaySummary::from(const Value& r) {
    HolidaySummary s;
    s.bid = num(r, "bid");
    s.title = text(r, "title");
    s.title2 = text(r, "title2");
    s.ico = text(r, "ico");
    s.type_ico = num(r, "type_ico");
    s.top_banner = text(r, "top_banner");
    s.rule_str = text(r, "rule_str");
    s.time_str = text(r, "time_str");
    s.bottom_alert = text(r, "bottom_alert");
    s.aim_title = text(r, "aim_title");
    s.panel_type = num(r, "panel_type");
    s.remain_sec = num(r, "remain_sec");
    s.channel_ban = text(r, "channel_ban");
    return s;
}

bool HolidaySummary::bannedIn(const std::string& channel) const {
    // An edition without a channel name is banned nowhere (an empty ban list is one empty name).
    if (channel.empty()) return false;
    // With "a,b" and channel "b", the first pass compares "a" and drops it with its comma; the
    // second finds no comma and compares the whole rest, "b". substr reads npos as "to the end",
    // so the last name needs no case of its own.
    std::string_view rest = channel_ban;
    while (true) {
        const size_t comma = rest.find(',');
        if (rest.substr(0, comma) == channel) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

std::optional<int64_t> HolidayAim::arg(int64_t key) const {
    for (const Arg& a : int_args)
        if (a.key == key) return a.val;
    return std::nullopt;
}

std::shared_ptr<HolidayDetail> HolidayDetail::from(const Value& r) {
    auto d = std::make_shared<HolidayDetail>();
    d->bid = num(r, "bid");
    d->remain_sec = num(r, "remain_sec");
    // Fixes the end once, as remain_sec is only true at arrival: 600 seconds received at 1000 give
    // 1600.
    d->end_at = common::TimeTool::serverNow() + d->remain_sec;
    d->finish = num(r, "finish");
    eachRecord(r["aim_list"], [&d](const Value& g) {
        HolidayAim aim;
        aim.aim = num(g, "aim");
        aim.aim_str = text(g, "aim_str");
        aim.status = num(g, "status");
        eachRecord(g["item_list"], [&aim](const Value& i) {
            aim.item_list.push_back({num(i, "bid"), num(i, "num")});
        });
        eachRecord(g["int_args"], [&aim](const Value& a) {
            aim.int_args.push_back({num(a, "key"), num(a, "val")});
        });
        d->aim_list.push_back(std::move(aim));
    });
    eachRecord(r["item_effect_list"], [&d](const Value& e) {
        d->item_effect_list.push_back({num(e, "bid"), num(e, "effect_1"), num(e, "effect_2")});
    });
    eachRecord(r["int_args"], [&d](const Value& a) { d->int_args.push_back(num(a, "val")); });
    d->client_reward = text(r, "client_reward");
    // Readers get a table even when the record has no ranking.
    d->rank_list = r["rank_list"].isTable() ? r["rank_list"] : Value::table();
    d->record = r;
    return d;
}

// Not held at zero: once end_at has passed the result is negative.
int64_t HolidayDetail::secondsLeft() const {
    return end_at - common::TimeTool::serverNow();
}

// If 600 seconds came at 1000 and 600 come again at 1200, from gives 1800 and this puts back 1600.
// At 1700 the old end is past, so the new 2300 stands.
void HolidayDetail::carryEnd(const HolidayDetail* before) {
    // An end that has passed belongs to a round that is over: the record of the next round of
    // an event of a fixed length repeats its time left and counts it from now.
    if (before && before != this && before->bid == bid && before->remain_sec == remain_sec &&
        before->end_at > common::TimeTool::serverNow())
        end_at = before->end_at;
}

// The pointer leads into aim_list, so it must not outlive this detail or a change to that vector.
const HolidayAim* HolidayDetail::findAim(int64_t aim) const {
    for (const HolidayAim& a : aim_list)
        if (a.aim == aim) return &a;
    return nullptr;
}

// Filled by position: the order here must follow the struct's fields, and as all are int64_t a
// swap would still compile.
HolidayOpenState HolidayOpenState::from(const Value& r) {
    return {num(r, "bid"), num(r, "code"), num(r, "end_time"), num(r, "day")};
}

Value HolidayOpenState::toValue() const {
    Value v = Value::table();
    v.set("bid", Value(bid));
    v.set("code", Value(code));
    v.set("end_time", Value(end_time));
    v.set("day", Value(day));
    return v;
}

HolidayRewardCount HolidayRewardCount::from(const Value& r) {
    return {num(r, "bid"), num(r, "can_get_num")};
}

}  // namespace game
