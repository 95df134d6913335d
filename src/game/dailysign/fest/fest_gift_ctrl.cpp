/*
 * Keeps the server's claim records for the festival packs and works out from the design table
 * which packs to show. A reply changes the records, then fires an event that redraws an open page,
 * then has the window, if there is one, check its tab's dot again. choosePacks depends only on the
 * table and the time it is given, so the page and the dot check both call it and agree on which
 * pack comes first.
 */
#include "game/dailysign/fest/fest_gift_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/game_request.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/time_zone.h"

namespace game {

using engine::Value;

namespace {

// A record list longer than this is refused whole, not cut short.
constexpr int64_t kMaxRecords = 1024;

int64_t serverNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

// Joins the side to each field name, so "start" reads start_year through start_second. One field
// that is not an integer makes the whole moment empty.
std::optional<int64_t> momentOf(const Value& row, const char* side) {
    const std::string p = side;
    const char* fields[] = {"_year", "_month", "_day", "_hour", "_minute", "_second"};
    int v[6] = {};
    for (int i = 0; i < 6; ++i) {
        const Value f = row[p + fields[i]];
        if (!f.isInt()) return std::nullopt;
        v[i] = static_cast<int>(f.toInt());
    }
    return services::TimeZone::getInstance().fromCalendar(v[0], v[1], v[2], v[3], v[4], v[5]);
}

}  // namespace

void FestGiftCtrl::config() {
    // An empty table, not a null value, so that on16629 has something to append to before any
    // 16628 has arrived.
    remote_data = Value::table();
    data_list.clear();
}

void FestGiftCtrl::registerProtocals() {
    RegisterProtocal(16628, "on16628");
    defineHandler("on16628", [this](const Value& m) { on16628(m); });
    RegisterProtocal(16629, "on16629");
    defineHandler("on16629", [this](const Value& m) { on16629(m); });
}

void FestGiftCtrl::request16628() {
    sendRequest(16628);
}

void FestGiftCtrl::request16629(int64_t id) {
    sendRequest(16629, {{"id", Value(id)}});
}

void FestGiftCtrl::refreshWindowDot() {
    if (DailySignView* view = DailySignCtrl::getInstance().getView()) view->checkFestGiftTishi();
}

void FestGiftCtrl::on16628(const Value& msg) {
    const Value list = msg["award_list"];
    if (!list.isTable() || list.size() > kMaxRecords) {
        engine::logError("festival gift records 16628 unreadable, kept the last");
        return;
    }
    remote_data = list;
    services::GlobalEvent::getInstance().Fire(ReceiveGiftsEvent::UPDATE_GIFT_DATA, {});
    refreshWindowDot();
}

void FestGiftCtrl::on16629(const Value& msg) {
    common::messageOf(msg["msg"]);
    auto& bus = services::GlobalEvent::getInstance();
    // Fired before the records change and before the update event, so the page's first cell still
    // holds the pack it showed when the claim was made.
    if (msg["code"].toInt(0) == 1) bus.Fire(ReceiveGiftsEvent::DRAW_GIFT_SUCCESS, {});
    if (!msg["id"].isInt() || !msg["count"].isInt()) {
        engine::logError("festival gift claim 16629 without id or count, records kept");
    } else {
        bool found = false;
        for (const Value& r : remote_data.elements())
            if (r["id"].toInt(-1) == msg["id"].toInt()) {
                r.set("count", msg["count"]);
                found = true;
            }
        // A pack with no record yet gets one here; without it isClaimed would keep answering false
        // until the next full list.
        if (!found) {
            Value r = Value::table();
            r.set("id", msg["id"]);
            r.set("count", msg["count"]);
            remote_data.append(r);
        }
    }
    bus.Fire(ReceiveGiftsEvent::UPDATE_GIFT_DATA, {});
    refreshWindowDot();
}

std::vector<FestPack> FestGiftCtrl::choosePacks(int64_t now) {
    std::vector<FestPack> kept;
    base::Config::get("HolidayGift").forEach([&](const engine::Key&, const Value& row) {
        const auto start = momentOf(row, "start");
        const auto end = momentOf(row, "end");
        if (!start || !end) {
            engine::logError("festival pack %lld: dates unreadable, left out",
                             static_cast<long long>(row["id"].toInt(0)));
            return;
        }
        // Drops packs that are over. For a window from 100 to 200, time 50 passes as still to
        // come, 150 as running, and 201 fails both tests.
        if (now <= *start || (*start < now && now <= *end)) kept.push_back({row, *start, *end});
    });
    // Orders by start time, which puts running packs first: at 100, starts of 50 and 300 give -50
    // and 200. Equal starts keep their table order.
    std::stable_sort(kept.begin(), kept.end(), [now](const FestPack& a, const FestPack& b) {
        return a.start - now < b.start - now;
    });
    if (kept.size() > kShown) kept.resize(kShown);
    return kept;
}

bool FestGiftCtrl::isClaimed(int64_t id) const {
    for (const Value& r : remote_data.elements())
        if (r["id"].toInt(-1) == id && r["count"].toInt(0) >= 1) return true;
    return false;
}

bool FestGiftCtrl::checkDot() {
    const int64_t now = serverNow();
    data_list = choosePacks(now);
    if (data_list.empty()) return false;
    // Only the front pack counts for the dot; a later one that is open and unclaimed does not
    // light it.
    const FestPack& first = data_list.front();
    return first.open(now) && !isClaimed(first.row["id"].toInt(-1));
}

}  // namespace game
