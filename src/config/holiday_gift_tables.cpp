/*
 * Turns holiday gift packs into claim windows, and from those decides which packs are listed,
 * which can be claimed and whether the red dot shows. Window times are rebuilt from the pack's
 * calendar fields on each call, and the caller supplies the current time and the claimed check.
 */
#include "config/holiday_gift_tables.h"

#include <algorithm>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"
#include "services/time_zone.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kGiftTable = "HolidayGift";

// The range is tested before narrowing to int; a value beyond 100000 either way is replaced by the
// default.
int field(const Value& pack, const char* name, int def) {
    const int64_t v = fieldInt(kGiftTable, pack, name, def);
    return v < -100000 || v > 100000 ? def : static_cast<int>(v);
}

// The prefix completes the field names, as in start_ and year; with all six missing the moment is
// the start of 1970.
int64_t moment(const Value& pack, const char* prefix) {
    const std::string p(prefix);
    const auto f = [&](const char* name, int def) { return field(pack, (p + name).c_str(), def); };
    return services::TimeZone::getInstance().fromCalendar(
        f("year", 1970), f("month", 1), f("day", 1), f("hour", 0), f("minute", 0), f("second", 0));
}

}  // namespace

GiftWindow holidayGiftWindow(const Value& pack) {
    if (!pack.isTable()) return {};
    return {moment(pack, "start_"), moment(pack, "end_")};
}

std::vector<Value> holidayGiftsListed(int64_t now) {
    struct Listed {
        int64_t start;
        Value pack;
    };
    std::vector<Listed> open;
    const Value packs = worldTable(kGiftTable);
    for (int64_t i = 1; i <= packs.size(); ++i) {
        const Value& pack = packs[i];
        if (!pack.isTable()) {
            // Gaps in the list are skipped silently, while any other value that is not a record is
            // reported.
            if (!pack.isNil()) reportWorldRowFault(kGiftTable, Value(i), "a pack is not a record");
            continue;
        }
        const GiftWindow w = holidayGiftWindow(pack);
        // The end second counts here but not in holidayGiftClaimable, so at exactly w.end a pack
        // is listed but cannot be claimed.
        if (now <= w.end) open.push_back({w.start, pack});
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const Listed& a, const Listed& b) { return a.start < b.start; });
    std::vector<Value> out;
    for (size_t i = 0; i < open.size() && i < 3; ++i)
        out.push_back(open[i].pack);
    return out;
}

bool holidayGiftClaimable(const Value& pack, int64_t now) {
    if (!pack.isTable()) return false;
    const GiftWindow w = holidayGiftWindow(pack);
    return w.start <= now && now < w.end;
}

// Only the first entry of items is used; an element missing from it reads as 0.
GiftReward holidayGiftReward(const Value& pack) {
    const Value& items = pack["items"];
    if (!items.isTable() || !items[1].isTable()) return {};
    return {elementInt(kGiftTable, items[1], 1, 0), elementInt(kGiftTable, items[1], 2, 0)};
}

std::string holidayGiftOpensText(const Value& pack) {
    return "<div fontcolor=#00ff00>" +
           std::to_string(fieldInt(kGiftTable, pack, "start_month", 0)) + "月" +
           std::to_string(fieldInt(kGiftTable, pack, "start_day", 0)) + "日开启</div>";
}

bool holidayGiftRedDot(int64_t now, const std::function<bool(int64_t)>& claimed) {
    const std::vector<Value> listed = holidayGiftsListed(now);
    // The empty test must come first because front() needs an element. Only the first listed pack
    // counts, even if a later one is claimable.
    if (listed.empty() || !holidayGiftClaimable(listed.front(), now)) return false;
    return !claimed(fieldInt(kGiftTable, listed.front(), "id", 0));
}

}  // namespace config
