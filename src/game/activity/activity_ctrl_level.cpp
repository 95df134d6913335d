/*
 * Brings the icons that depend on role level up to date and handles the announce of the next
 * activity. levelHandler fires or removes the level icons first and then replays the held records,
 * so a record opened by the new level runs after those icons are settled. For the announce, reply
 * 13791 fills announceSrvD, showAnnounceIcon turns it into an icon or removes it, and a repeating
 * ticket asks the server again once the announced moment has passed. The pending announce, the
 * ticket id and the awaited moment are hub fields shared by these methods.
 */
#include <cstdio>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "config/activity_preview_tables.h"
#include "config/daily_mission_tables.h"
#include "config/exp_pool_tables.h"
#include "engine/core/log.h"
#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_tools.h"
#include "game/game_request.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

// The icons that follow the role's level alone, the replay of the held-back states, and the
// announce icon of the next timed activity.
namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kAnnounceAsk = "activity_announce_ask";
constexpr double kAnnounceDelay = 5;
// Margin added to announceSecs before asking again: with announceSecs at 1000, the request goes
// out on the first tick where getTime() gives 1005 or more.
constexpr int64_t kReAskAfter = 5;
constexpr int64_t kDailyXSHD = 2;  // the daily window's timed-activities tab

Value iconRecord(const char* name, const char* label) {
    Value r = Value::table();
    r.set("name", Value(name));
    if (label) r.set("label", Value(label));
    return r;
}

using activity_tools::designLevel;

// An unset requirement counts as not met, so an unreadable design value keeps the icon away at
// every level.
bool atLeast(int64_t level, std::optional<int64_t> need) {
    return need && level >= *need;
}

}  // namespace

void ActivityCtrl::levelHandler(int64_t level) {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto& [name, least] : ActivityContants::STATIC) {
        // An icon that already exists is skipped, so running the handler again does not fire the
        // icon event for it twice.
        if (least > level || getActivityItem(std::string(name))) continue;
        Value r = Value::table();
        r.set("name", Value(std::string(name)));
        if (name == "market")
            r.set("effect", Value(FeatureLinks::call("MarketModel.getOwnTangState").truthy()));
        bus.Fire(ActivityContants::ACTIVITIES_ICON, {r, Value(true)});
    }
    iconHandler(iconRecord("mall", "商城"), level >= 1);
    iconHandler(iconRecord("ph", "荣誉"), level >= 25);
    iconHandler(iconRecord("richang", "日常"), level >= 15);
    iconHandler(iconRecord("daydoing", "每日必做"), config::dailyMissionIconShown(level));
    FeatureLinks::call("EscortCtrl.checkActivityIcon");

    Value automate = iconRecord("automate", "挂机");
    const int64_t points = FeatureLinks::call("AutomateCtrl.getCurDoubleNum").toInt(0);
    // The text is set only for points above 0: 3 points give "3点", and 0 leaves the record without
    // a text field.
    if (points > 0) automate.set("text", Value(std::to_string(points) + "点"));
    iconHandler(automate, level >= 25);
    iconHandler(iconRecord("pourexp", "经验玉池"), config::expPoolIconShown(level));
    Value jewel = iconRecord("jewelvip", "钻石vip");
    jewel.set("particle", Value(true));
    iconHandler(jewel, atLeast(level, designLevel("VipDiamondConst", "open_lev")));
    if (atLeast(level, designLevel("MoneyOther", "open_lev")))
        FeatureLinks::call("MoneyTreeCtrl.sender17800");
    checkAnnounce();

    // From the last held record to the first: one put back by its rule lands at its old place
    // or at the end, behind the walk, so no record runs twice in one replay.
    for (size_t i = activity_list.size(); i > 0; --i) {
        if (i > activity_list.size()) continue;
        // A copy, not a reference: the erase below shifts the list, and a reference would then
        // name another record or none.
        const ActivityState record = activity_list[i - 1];
        activity_list.erase(activity_list.begin() + static_cast<std::ptrdiff_t>(i - 1));
        Activityhander10925(record);
    }
}

// ---- the announce

void ActivityCtrl::registerMoreProtocals() {
    RegisterProtocal(13791, "handle13791");
    defineHandler("handle13791", [this](const Value& m) { handle13791(m); });
}

void ActivityCtrl::initAnnounce() {
    services::GlobalTimeTicket::getInstance().add([this] { sender13791(); }, kAnnounceDelay, 1,
                                                  kAnnounceAsk);
}

void ActivityCtrl::sender13791() {
    sendRequest(13791);
}

// An id above 0 replaces the pending announce and tries to show it; 0 or less drops it. An
// unreadable reply changes nothing, so the earlier announce stays.
void ActivityCtrl::handle13791(const Value& msg) {
    const Value id = msg["act_id"];
    const Value moment = msg["remain_sec"];
    if (!id.isInt() || !moment.isInt()) {
        engine::logError("announce 13791: act_id or remain_sec unreadable, dropped");
        return;
    }
    if (id.toInt() > 0) {
        announceSrvD = Announce{id.toInt(), moment.toInt()};
        showAnnounceIcon(true);
    } else {
        showAnnounceIcon(false);
    }
}

// Called from levelHandler, because an announce refused at a lower level can pass its level test
// after a level-up.
void ActivityCtrl::checkAnnounce() {
    if (announceSrvD) showAnnounceIcon(true);
}

void ActivityCtrl::showAnnounceIcon(bool show) {
    Value icon = iconRecord("announce", nullptr);
    if (!show) {
        iconHandler(icon, false);
        announceSrvD.reset();
        return;
    }
    if (!announceSrvD) return;
    const int64_t level = common::GameData::getInstance().getRoleLev();
    const config::AnnounceIcon found =
        config::activityAnnounce(announceSrvD->actId, announceSrvD->remainSec, level);
    const Value row =
        config::activityAnnounceEntry(announceSrvD->actId, announceSrvD->remainSec, level);
    // Only the icon goes here. announceSrvD is kept, unlike in the branch for show == false, so
    // checkAnnounce can try it again later.
    if (!found.shown || !row.isTable()) {
        iconHandler(icon, false);
        return;
    }
    // Kept for openAnnounceTarget, which opens the daily view on this entry.
    announceDailyId = found.richangId;
    icon.set("icon_res", Value(found.res));
    icon.set("timestampstr", Value(row["client_end_time"].toText()));
    iconHandler(icon, true);
}

bool ActivityCtrl::announceTimerRunning() const {
    return announceTimerId != 0 &&
           services::GlobalTimeTicket::getInstance().hasTicket(announceTimerId);
}

// Replaces the running ticket. An unset moment counts as 0, which lies behind the clock, so the
// call then only stops the timer.
void ActivityCtrl::addAnnounceTimer(std::optional<int64_t> moment) {
    announceSecs = moment.value_or(0);
    auto& timers = services::GlobalTimeTicket::getInstance();
    if (announceTimerId != 0) timers.remove(std::exchange(announceTimerId, 0));
    if (static_cast<double>(announceSecs) <= services::GameNet::getInstance().getTime()) return;
    announceTimerId = timers.add(
        [this] {
            if (services::GameNet::getInstance().getTime() <
                static_cast<double>(announceSecs + kReAskAfter))
                return;
            addAnnounceTimer(0);
            sender13791();
        },
        1);
}

// Without an id from a shown announce the calendar panel opens instead.
void ActivityCtrl::openAnnounceTarget() {
    if (announceDailyId)
        FeatureLinks::call("DailyCtrl.openView", {Value(kDailyXSHD), Value(*announceDailyId)});
    else
        FeatureLinks::call("DailyCtrl.openCalendarPanel");
}

void ActivityCtrl::clearAnnounce() {
    if (announceTimerId != 0)
        services::GlobalTimeTicket::getInstance().remove(std::exchange(announceTimerId, 0));
    announceSrvD.reset();
    announceSecs = 0;
}

}  // namespace game
