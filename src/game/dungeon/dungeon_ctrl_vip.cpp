// The single dungeons of the VIP and fly-up series: resets, records, timed sweeps, the one-key
// queue and the one-key panel's messages. Both series run the same handlers on their own
// message numbers and state.
#include <cmath>

#include "base/feature_links.h"
#include "config/vip_single_tables.h"
#include "engine/core/log.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_ctrl_toast.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/vip/vip_fb_one_key_panel.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/dungeon/vip/vip_fb_sider_bar.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The messages of a series in one order: reset, records, rewards, start, finish now, one-key,
// leave queue, read queue, join queue.
enum Step { Reset, List, Reward, Start, Speed, OneKey, Cancel, Read, Insert };
// The first number of each series; the others follow in the order of Step. Start is 3, so it is
// 13079 + 3 = 13082 for one series and 21305 + 3 = 21308 for the other. Moving an entry of the
// enum changes the messages on the wire.
constexpr uint32_t kVipBase = 13079;
constexpr uint32_t kFlyBase = 21305;

// Used for requests and answers alike, so a handler reads its message with the layout of the
// number it was sent under.
uint32_t numberOf(SingleSeries series, int step) {
    return (series == SingleSeries::FlyUp ? kFlyBase : kVipBase) + static_cast<uint32_t>(step);
}

const char* countEvent(SingleSeries series) {
    return series == SingleSeries::FlyUp ? DungeonConst::VIPCOUNT2 : DungeonConst::VIPCOUNT;
}

using dungeon_ctrl::toastMsg;

// Keeps the server's order, which decides the dungeon that is swept first. Entries without a
// numeric bid are skipped, and a missing list gives an empty queue; handleSingleQueue checks for
// the field itself so that a missing list does not empty the stored queue.
std::vector<int64_t> queueOf(const MessageFields& f) {
    std::vector<int64_t> out;
    const Value* list = f.find("one_key_sweep_list");
    if (!list) return out;
    for (int64_t i = 1; i <= list->size(); ++i)
        if ((*list)[i]["bid"].isNumber()) out.push_back((*list)[i]["bid"].toInt());
    return out;
}

// Drops the fraction of the clock, as the sweep's start is stored as a whole number.
int64_t serverNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

}  // namespace

// The waiting starts go together with sweep_dung_bid. A start left over from before the reset
// would be matched with the first answer after it, and the wrong dungeon would be marked as
// sweeping.
void DungeonCtrl::configVip() {
    sweep_dung_bid.reset();
    vipStarts_.clear();
    flyUpStarts_.clear();
    const auto fill = [](const char* name, FeatureLinks::Fn fn) { FeatureLinks::fill(name, fn); };
    // The arguments are open, bid and tab. A bid that is not a number is treated as not given, and
    // a tab that is not a text becomes the empty name.
    fill("DungeonCtrl.openVipDungeon", [this](const std::vector<Value>& a) {
        std::optional<int64_t> bid;
        if (a.size() > 1 && a[1].isNumber()) bid = a[1].toInt();
        openVipDungeon(!a.empty() && a[0].truthy(), bid,
                       a.size() > 2 && a[2].isText() ? a[2].toText() : "");
        return Value();
    });
    fill("DungeonCtrl.moveToVipDunbBid", [this](const std::vector<Value>& a) {
        if (!a.empty() && a[0].isNumber()) moveToVipDunbBid(a[0].toInt());
        return Value();
    });
    // The type falls back to 1, both when it is left out and when it does not convert to a number.
    fill("DungeonCtrl.openOneKeyPanel", [this](const std::vector<Value>& a) {
        openOneKeyPanel(!a.empty() && a[0].truthy(), a.size() > 1 ? a[1].toInt(1) : 1);
        return Value();
    });
}

// Binds the same handlers twice, with the series captured by value in each. The two number ranges,
// 13079 to 13087 and 21305 to 21313, do not overlap, so the names stay distinct.
void DungeonCtrl::registerVipProtocals() {
    for (const SingleSeries series : {SingleSeries::Vip, SingleSeries::FlyUp}) {
        const auto bind = [this, series](int step, Handler fn) {
            const std::string name = "handle" + std::to_string(numberOf(series, step));
            RegisterProtocal(numberOf(series, step), name);
            defineHandler(name, std::move(fn));
        };
        bind(Reset, [this, series](const Value& m) { handleSingleReset(series, m); });
        bind(List, [this, series](const Value& m) { handleSingleList(series, m); });
        bind(Start, [this, series](const Value& m) { handleSingleStart(series, m); });
        bind(Speed, [this, series](const Value& m) { handleSingleSpeed(series, m); });
        // These share one handler, which is told by the captured step which answer it has.
        for (const int step : {OneKey, Cancel, Read, Insert})
            bind(step,
                 [this, series, step](const Value& m) { handleSingleQueue(series, step, m); });
        // The rewards wait for the battle's finish display like the other results.
        const uint32_t number = numberOf(series, Reward);
        // The name is also handed to the handler, because a reward that arrives during the
        // battle's finish is put off under that name.
        const std::string reward = "handle" + std::to_string(number);
        RegisterProtocal(number, reward);
        defineResultHandler(reward, [this, number, reward](const Value& m) {
            handleSweepReward(number, reward, m);
        });
    }
    // The panel's messages are not stored here: the raw message goes on as the argument of an
    // event. Messages that cannot be read raise no event.
    const auto bindPanel = [this](uint32_t number, const char* event, bool withToast) {
        const std::string name = "handle" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [number, event, withToast](const Value& m) {
            const MessageFields f(number, m);
            if (!f.known()) return;
            if (withToast) toastMsg(f);
            services::GlobalEvent::getInstance().Fire(event, {m});
        });
    };
    bindPanel(21314, DungeonConst::GET_FUBEN_DATA, false);
    bindPanel(21315, DungeonConst::GET_FREE_SAODANG_DATA, true);
    bindPanel(21316, DungeonConst::GET_ALL_SAODANG_DATA, true);
}

// ---- requests

void DungeonCtrl::sendSingle(SingleSeries series, int step, std::optional<int64_t> bid) {
    const uint32_t number = numberOf(series, step);
    // A start goes through the series' pending list because its answer carries no bid.
    // sweep_dung_bid moves to the new dungeon only when the list reports that the request was
    // sent.
    if (step == Start && bid) {
        if (sweepAsked(series).send(*bid, {{"bid", Value(*bid)}})) sweep_dung_bid = *bid;
        return;
    }
    if (bid) {
        sendRequest(number, {{"bid", Value(*bid)}});
    } else {
        sendRequest(number);
    }
}

// Each series has its own list, so an answer of one series cannot settle a start of the other. The
// reference is to the member itself; callers change the list through it.
PendingRequests<int64_t>& DungeonCtrl::sweepAsked(SingleSeries series) {
    return series == SingleSeries::FlyUp ? flyUpStarts_ : vipStarts_;
}

// Sends a paid reset only if the price the player saw is the one that applies now. A dungeon
// without a record, a missing price row or a different price is logged and nothing is sent.
void DungeonCtrl::sendReset(SingleSeries series, int64_t bid, int64_t shownPrice) {
    const VipTimesVo* vo = data->singleTimes(series, bid);
    // The rows count the resets from 1 and the next one is looked up: with 2 bought today the
    // price comes from row 3, and with no count known from row 1.
    const Value row = config::singleResetRow(vo ? vo->buy_count.value_or(0) + 1 : 0,
                                             series == SingleSeries::FlyUp);
    if (!vo || !row.isTable() || row["price"].toInt(0) != shownPrice) {
        engine::logError("single dungeon %lld: the reset price shown (%lld) is not today's",
                         static_cast<long long>(bid), static_cast<long long>(shownPrice));
        return;
    }
    // One reset of a dungeon waits at a time; another dungeon's goes meanwhile.
    PaidRequests::getInstance().send(numberOf(series, Reset), {bid}, {{"bid", Value(bid)}});
}

void DungeonCtrl::send13079(int64_t bid, int64_t shownPrice) {
    sendReset(SingleSeries::Vip, bid, shownPrice);
}
void DungeonCtrl::send21305(int64_t bid, int64_t shownPrice) {
    sendReset(SingleSeries::FlyUp, bid, shownPrice);
}
void DungeonCtrl::send13080() {
    sendSingle(SingleSeries::Vip, List);
}
void DungeonCtrl::send21306() {
    sendSingle(SingleSeries::FlyUp, List);
}
void DungeonCtrl::vipSweep(int64_t bid) {
    sendSingle(SingleSeries::Vip, Start, bid);
}
void DungeonCtrl::vipSweep2(int64_t bid) {
    sendSingle(SingleSeries::FlyUp, Start, bid);
}

// The cost depends on the server's clock at the moment of the call, so a price on display can be
// outdated by the time the player confirms it.
std::optional<int64_t> DungeonCtrl::getSpeedCost(SingleSeries series, int64_t bid) const {
    return data->singleSpeedCost(series, bid, services::GameNet::getInstance().getTime());
}

void DungeonCtrl::sendSpeed(SingleSeries series, int64_t bid, int64_t shownPrice) {
    const std::optional<int64_t> cost = getSpeedCost(series, bid);
    // Unlike a reset, a cheaper price passes: shown 50 and now 40 is sent, shown 50 and now 60 is
    // refused. An empty cost means that there is nothing to finish.
    if (!cost || *cost > shownPrice) {
        engine::logError("single dungeon %lld: no running sweep at the price shown (%lld)",
                         static_cast<long long>(bid), static_cast<long long>(shownPrice));
        return;
    }
    PaidRequests::getInstance().send(numberOf(series, Speed), {bid}, {{"bid", Value(bid)}});
}

void DungeonCtrl::vipSpeed(int64_t bid, int64_t shownPrice) {
    sendSpeed(SingleSeries::Vip, bid, shownPrice);
}
void DungeonCtrl::vipSpeed2(int64_t bid, int64_t shownPrice) {
    sendSpeed(SingleSeries::FlyUp, bid, shownPrice);
}

void DungeonCtrl::vipAutoSweep() {
    sendSingle(SingleSeries::Vip, OneKey);
}
void DungeonCtrl::vipAutoSweep2() {
    sendSingle(SingleSeries::FlyUp, OneKey);
}
void DungeonCtrl::cancelSweep(int64_t bid) {
    sendSingle(SingleSeries::Vip, Cancel, bid);
}
void DungeonCtrl::cancelSweep2(int64_t bid) {
    sendSingle(SingleSeries::FlyUp, Cancel, bid);
}
void DungeonCtrl::getAutoSweepInfo() {
    sendSingle(SingleSeries::Vip, Read);
}
void DungeonCtrl::getAutoSweepInfo2() {
    sendSingle(SingleSeries::FlyUp, Read);
}
void DungeonCtrl::insertToQueue(int64_t bid) {
    sendSingle(SingleSeries::Vip, Insert, bid);
}
void DungeonCtrl::insertToQueue2(int64_t bid) {
    sendSingle(SingleSeries::FlyUp, Insert, bid);
}
void DungeonCtrl::sender21314(int64_t type) {
    sendRequest(21314, {{"type", Value(type)}});
}
void DungeonCtrl::sender21315(int64_t type) {
    sendRequest(21315, {{"type", Value(type)}});
}
// Goes through PaidRequests like the resets and speed-ups, whereas the two requests above are sent
// directly.
void DungeonCtrl::sender21316(int64_t type) {
    PaidRequests::getInstance().send(21316, {{"type", Value(type)}});
}

// Starts the head of the queue if no sweep of the series is running; 0 stands for none, both for
// the running dungeon and for an empty queue. The bid stays queued until handleSingleStart gets a
// successful answer.
void DungeonCtrl::checkAutoSweep() {
    if (data->getRunningOne() != 0) return;
    if (const int64_t first = data->getAutoFirstOne(); first > 0) vipSweep(first);
}

// Works on the second series' own running dungeon and queue, so each series can have a sweep going
// at the same time.
void DungeonCtrl::checkAutoSweep2() {
    if (data->getRunningOne2() != 0) return;
    if (const int64_t first = data->getAutoFirstOne2(); first > 0) vipSweep2(first);
}

// Replaces the whole queue and tells the listeners afterwards, so that they read the new one.
void DungeonCtrl::changeSweepList(std::vector<int64_t> list) {
    data->setAutoSweepList(std::move(list));
    fireSingleCount(SingleSeries::Vip);
}

void DungeonCtrl::changeSweepList2(std::vector<int64_t> list) {
    data->setAutoSweepList2(std::move(list));
    fireSingleCount(SingleSeries::FlyUp);
}

Value DungeonCtrl::getVipSweep(int64_t bid) {
    return config::worldRow("DungeonVipSingleSweep", Value(bid));
}

Value DungeonCtrl::getVipSweep2(int64_t bid) {
    return config::worldRow("DungeonVipSingle2Sweep", Value(bid));
}

// A nil `arg` fires the event with no arguments at all, not with one nil argument.
void DungeonCtrl::fireSingleCount(SingleSeries series, const Value& arg) {
    auto& bus = services::GlobalEvent::getInstance();
    if (arg.isNil())
        bus.Fire(countEvent(series));
    else
        bus.Fire(countEvent(series), {arg});
}

// ---- answers

void DungeonCtrl::handleSingleReset(SingleSeries series, const Value& msg) {
    // The text is shown before the code is tested, so a refusal also reaches the player.
    const MessageFields f(numberOf(series, Reset), msg);
    if (!f.known()) return;
    toastMsg(f);
    if (f.integer("code", 0) != 1 || !f.has("bid")) return;
    // Only the day's list makes records; a reset of a dungeon not listed yet waits for it.
    if (!data->singleTimes(series, f.integer("bid"))) return;
    // Every field of the answer is copied into the record, including those not used here; a field
    // added to the message's layout therefore reaches the merge without a change in this method.
    Value record = Value::table();
    for (const auto& [name, value] : f.fields())
        record.set(name, value);
    data->mergeSingleTimes(series, record);
    fireSingleCount(series);
}

// Rows are merged one by one with nothing cleared first, and entries that are not tables are
// skipped. This is the only path by which a dungeon gets its first record, which sendReset and
// handleSingleReset both need.
void DungeonCtrl::handleSingleList(SingleSeries series, const Value& msg) {
    const uint32_t number = numberOf(series, List);
    const MessageFields f(number, msg);
    const Value* list = f.find("list");
    if (!list) return;
    for (int64_t i = 1; i <= list->size(); ++i)
        if ((*list)[i].isTable()) data->mergeSingleTimes(series, (*list)[i]);
    fireSingleCount(series, Value("godness"));
}

void DungeonCtrl::handleSingleStart(SingleSeries series, const Value& msg) {
    const MessageFields f(numberOf(series, Start), msg);
    if (!f.known()) return;
    toastMsg(f);
    // The answer does not name its dungeon: it answers the oldest start of its series.
    PendingRequests<int64_t>& asked = sweepAsked(series);
    // Taken before "tips" is tested, since a refused start is settled as well. If it stayed, the
    // answer to the next start would be credited to this dungeon. With nothing waiting, only the
    // text is shown.
    const auto start = asked.take();
    if (!start) return;
    const int64_t bid = start->what;
    const PendingRequests<int64_t>& other =
        sweepAsked(series == SingleSeries::FlyUp ? SingleSeries::Vip : SingleSeries::FlyUp);
    // sweep_dung_bid follows the newest start still waiting. Say 5 is started in one series, then
    // 7 in the other: it holds 7. If 7 is answered first, its own list is empty and the value
    // falls back to 5; if 5 is answered first, it stays 7. The first test also ensures that one of
    // the lists has a newest entry to read below.
    if (asked.empty() && other.empty())
        sweep_dung_bid.reset();
    else if (sweep_dung_bid == bid)
        sweep_dung_bid = asked.empty() ? other.newest()->what : asked.newest()->what;
    // Comes after the bookkeeping above, which a refusal needs too; from here on only a sweep that
    // really started changes the data.
    if (f.integer("tips", 0) != 1) return;
    // The answer's time has 16 bits, too few for a server time: the sweep starts now as far as
    // the client knows, and the records asked again bring the server's start.
    data->setSingleSweepTime(series, bid, serverNow());
    // A running sweep no longer waits, so it leaves the queue; otherwise the next automatic start
    // would pick it again.
    data->removeFromSingleQueue(series, bid);
    fireSingleCount(series);
    sendSingle(series, List);
}

// This answer names its dungeon, so no pending list is needed to match it.
void DungeonCtrl::handleSingleSpeed(SingleSeries series, const Value& msg) {
    const MessageFields f(numberOf(series, Speed), msg);
    if (!f.known()) return;
    toastMsg(f);
    if (f.integer("tips", 0) != 1 || !f.has("bid")) return;
    const int64_t bid = f.integer("bid");
    // The sweep is marked finished and unqueued before the event, so that listeners see both
    // changes at once.
    data->setSingleSweepFinish(series, bid, 1);
    data->removeFromSingleQueue(series, bid);
    // The second series passes the same argument as the records' answer does; the first fires the
    // bare event.
    fireSingleCount(series, series == SingleSeries::FlyUp ? Value("godness") : Value());
}

void DungeonCtrl::handleSingleQueue(SingleSeries series, int step, const Value& msg) {
    const MessageFields f(numberOf(series, step), msg);
    if (!f.known()) return;
    // Reading the queue is a plain query: it shows no text and has no "tips" to pass. The other
    // steps are actions and stop here when refused.
    if (step != Read) {
        toastMsg(f);
        if (f.integer("tips", 0) != 1) return;
    }
    // A missing list leaves the stored queue alone, while a list that is present but empty clears
    // it.
    if (!f.has("one_key_sweep_list")) return;
    const bool vip = series == SingleSeries::Vip;
    // The new queue has to be stored before the automatic start below, which takes its first
    // dungeon from it.
    if (vip)
        changeSweepList(queueOf(f));
    else
        changeSweepList2(queueOf(f));
    // Only the one-key answer sets a sweep going; joining, leaving or reading merely refreshes the
    // queue.
    if (step != OneKey) return;
    if (vip)
        checkAutoSweep();
    else
        checkAutoSweep2();
}

void DungeonCtrl::handleSweepReward(uint32_t number, const std::string& name, const Value& msg) {
    const MessageFields f(number, msg);
    if (!f.known()) return;
    // Put off untouched, before the lists are rewritten, so that the later delivery under `name`
    // starts from the message as it came.
    if (isBattleFinishing()) {
        deferResult(name, msg);
        return;
    }
    // Every reward is a cell of the tally, whose row scrolls past the band's width.
    for (const char* list : {"gain", "items"})
        msg.set(list, takeList(number, msg[list], list));
    // The stars are fixed at 3 for a sweep. A missing bid is passed as 0.
    showAccStarPanel(true, 3, sweepRewardList(msg), f.integer("bid", 0));
}

// Brings two layouts to one: "gain" has type and count, "items" has item_bid and num, and both
// become bid and num. A gain of type 1 and count 500 turns into bid 1, num 500. The gains come
// first in the result.
Value DungeonCtrl::sweepRewardList(const Value& msg) {
    Value list = Value::table();
    const auto add = [&list](const Value& bid, const Value& num) {
        Value entry = Value::table();
        entry.set("bid", bid);
        entry.set("num", num);
        list.append(entry);
    };
    // Both lists count from 1, so the loops run up to and including size().
    const Value gain = msg["gain"];
    for (int64_t i = 1; i <= gain.size(); ++i)
        add(gain[i]["type"], gain[i]["count"]);
    const Value items = msg["items"];
    for (int64_t i = 1; i <= items.size(); ++i)
        add(items[i]["item_bid"], items[i]["num"]);
    return list;
}

// ---- openers

void DungeonCtrl::openVipDungeon(bool open, std::optional<int64_t> bid, const std::string& tab) {
    // Closing also drops the panel, so the next opening builds a new one; openOneKeyPanel, by
    // contrast, keeps its panel for reuse.
    if (!open) {
        if (vipFb && vipFb->isOpen()) vipFb->close();
        vipFb.reset();
        return;
    }
    loadFiles();
    if (!vipFb) vipFb = VipFbPanel::New(*this);
    vipFb->openTabByName(tab, bid);
}

// Only moves a panel that is already open and does not open one. The tab is derived from the bid,
// so callers need not know which series a dungeon belongs to.
void DungeonCtrl::moveToVipDunbBid(int64_t bid) {
    if (!vipFb || !vipFb->isOpen()) return;
    vipFb->openTabByName(config::isFlyUpSingle(bid) ? DungeonConst::VIPCONST::FEISHENG
                                                    : DungeonConst::VIPCONST::XIXING,
                         bid);
}

void DungeonCtrl::openVipSideBar(bool open, int64_t kind) {
    if (!open) {
        // The bar is a node that can have gone while the pointer is still held, so isLive is asked
        // before it is touched.
        if (vipSideBar && engine::isLive(vipSideBar)) vipSideBar->removeFromParent();
        vipSideBar.reset();
        return;
    }
    loadFiles();
    // A bar that is no longer live is replaced just like a missing one; a live one is kept and
    // only gets the new kind.
    if (!vipSideBar || !engine::isLive(vipSideBar)) vipSideBar = VipFbSiderBar::create();
    vipSideBar->onDataUpdate(kind);
}

void DungeonCtrl::openOneKeyPanel(bool open, int64_t type) {
    if (!open) {
        if (oneKeyPanel && oneKeyPanel->isOpen()) oneKeyPanel->close();
        return;
    }
    loadFiles();
    if (!oneKeyPanel) oneKeyPanel = VipFbOneKeyPanel::New(*this);
    // Opened before the type is set, here and on every later use of the same panel.
    oneKeyPanel->open();
    oneKeyPanel->setType(type);
}

void DungeonCtrl::showAccStarPanel(bool open, int64_t stars, const Value& list, int64_t sweptBid) {
    // The tally is one of the result screens, made at its first use.
    if (open) {
        // Made once and kept when closed, so each showing has to pass its data anew. Closing
        // ignores the other arguments.
        if (!star_panel) star_panel = AccountStarPanel::New();
        star_panel->open();
        star_panel->setData(stars, list, sweptBid);
    } else if (star_panel && star_panel->isOpen()) {
        star_panel->close();
    }
}

}  // namespace game
