// The welfare hub's level gifts, resource recovery, download reward and red dots.
#include <algorithm>
#include <cctype>
#include <map>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/save_local_data.h"
#include "common/split.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/gift_tables.h"
#include "engine/core/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/render_mgr.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kGuiderDataChange = "GuiderConst.DATA_CHANGE";
constexpr const char* kLoadResKey = "load_res";
constexpr int64_t kResIconLevel = 40;  // the download icon shows above this level
// From this level an unclaimed gift brings up the shortcut prompt; below it the reward icon only
// gets particles.
constexpr int64_t kShortcutLevel = 10;
// The pack whose contents getResAward returns as the download reward.
constexpr int64_t kResGiftId = 30997;
// The most recovery entries of one kind a message is read for: one a daily activity, so a
// longer list is broken.
constexpr size_t kMaxRecoveryEntries = 512;

using daily_sign_helpers::linkTrue;

using daily_sign_helpers::roleLev;

// Either switch is enough. The download state and its icon both depend on this test.
bool resSwitchOn() {
    const auto& ngr = ResDownloadNgr::getInstance();
    return ngr.isRequireRes() || ngr.isRequireResNew();
}

// A whole number of decimal digits; none for anything else (a corrupt stored value).
std::optional<int64_t> digits(const std::string& text) {
    // The limit of 12 digits keeps std::stoll well inside its range, so it cannot throw. "37"
    // gives 37, while an empty text, "-1" and "3a" give none.
    if (text.empty() || text.size() > 12) return std::nullopt;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoll(text);
}

}  // namespace

// ---------------------------------------------------------------- level gifts

Value DailySignCtrl::giftStates() const {
    // Nil and an empty table mean different things: nil is "not known yet", empty is "known, and
    // nothing claimed". The methods below depend on that difference.
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    if (!bag.hasData()) return {};
    const Value& list = bag.getData().getGiftStatus();
    return list.isTable() ? list : Value();
}

// The pointer leads into the list and is good only while that list lives. The callers here just
// compare it with null, which is why passing a temporary list works.
const Value* DailySignCtrl::stateOf(const Value& list, int64_t level) const {
    if (!list.isTable()) return nullptr;
    for (const Value& e : list.elements())
        if (e["lev"].isInt() && e["lev"].toInt() == level) return &e;
    return nullptr;
}

// An entry for the level is enough, whatever its flag. While the list is unknown each level counts
// as claimed, so no gift is offered before the bag has answered.
bool DailySignCtrl::claimed(int64_t level) const {
    const Value list = giftStates();
    return !list.isTable() || stateOf(list, level) != nullptr;
}

// True while the level's limited offer can still be bought: the gift table has one, and the bag
// holds an entry with flag 0 whose end has not passed. An end of 1000 still runs at time 1000 and
// no longer at 1001.
bool DailySignCtrl::runningOffer(int64_t level) const {
    if (!config::GiftTables::hasLimitedOffer(config::GiftTables::levelGift(level))) return false;
    const Value list = giftStates();
    if (!list.isTable()) return false;
    const int64_t t = common::TimeTool::serverNow();
    for (const Value& e : list.elements())
        if (e["lev"].toInt(-1) == level && e["flag"].toInt(-1) == 0 && e["time"].toInt(0) >= t)
            return true;
    return false;
}

// The exact opposite of finished(): the gift is unclaimed or its offer still runs. With no list
// yet claimed() is true and no offer runs, so the level is not open.
bool DailySignCtrl::openLevel(int64_t level) const {
    const Value list = giftStates();
    return (list.isTable() && stateOf(list, level) == nullptr) || runningOffer(level);
}

bool DailySignCtrl::checkLevelIsGet(int64_t level) const {
    return claimed(level);
}

bool DailySignCtrl::isLevAllFinish(int64_t level) const {
    return finished(level);
}

// Also true before the bag's first answer, because each level then counts as finished.
bool DailySignCtrl::isAllLevGiftFinish() const {
    for (const int64_t level : config::GiftTables::levelGiftLevels())
        if (!finished(level)) return false;
    return true;
}

// Looks at claims only and ignores running offers. If the last gift is claimed but its offer still
// runs, this is true while isAllLevGiftFinish is false.
bool DailySignCtrl::checkLevelGiftAllGet() const {
    const Value list = giftStates();
    if (!list.isTable()) return true;
    for (const int64_t level : config::GiftTables::levelGiftLevels())
        if (stateOf(list, level) == nullptr) return false;
    return true;
}

// The latest end among entries with flag 0, or 0 if none lies ahead. With ends at 1500 and 1800
// and the time at 1600 the result is 1800.
int64_t DailySignCtrl::getMaxGiftTime() const {
    const Value list = giftStates();
    if (!list.isTable()) return 0;
    const int64_t t = common::TimeTool::serverNow();
    int64_t best = 0;
    for (const Value& e : list.elements())
        if (e["flag"].toInt(-1) == 0 && e["time"].toInt(0) > t)
            best = std::max(best, e["time"].toInt(0));
    return best;
}

int64_t DailySignCtrl::getGiftLevelByBid(const Value& bid) const {
    if (!bid.isInt()) return 0;
    return config::GiftTables::levelOfPack(bid.toInt()).value_or(0);
}

// Finds the lowest level whose gift is claimed while its limited offer still runs, and shows or
// hides the "levLimitGift" icon to match. With role level 25 and gifts at 10, 20 and 30, where 10
// is finished and 20 has a running offer, it returns true and 20.
std::pair<bool, int64_t> DailySignCtrl::updateLevFastBuyStatus() {
    int64_t found = 0;
    bool pending = false;
    const int64_t lev = roleLev();
    for (const int64_t level : config::GiftTables::levelGiftLevels()) {
        // Stopping here relies on the levels coming in ascending order.
        if (level > lev) break;
        if (claimed(level) && !finished(level)) {
            pending = true;
            found = level;
            break;
        }
    }
    Value record = Value::table();
    record.set("icon_res", Value("qianggou"));
    record.set("label", Value("等级抢购礼包"));
    record.set("name", Value("levLimitGift"));
    record.set("timestamp", Value(pending ? getMaxGiftTime() : 0));
    record.set("effect", Value(pending));
    // Fired on each call, with false as well, so an offer that ran out takes its icon along.
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {record, Value(pending)});
    return {pending, found};
}

// Runs when the bag's gift states or the role's level change. It finds the lowest open level
// within reach, keeps lev_can_get in step with it and prompts the player if that gift is still
// unclaimed.
void DailySignCtrl::updateLevGiftData() {
    updateLevFastBuyStatus();
    std::optional<int64_t> found;
    if (giftStates().isTable()) {
        const int64_t lev = roleLev();
        for (const int64_t level : config::GiftTables::levelGiftLevels()) {
            if (level > lev) break;
            if (openLevel(level)) {
                found = level;
                break;
            }
        }
    }
    // The event goes out only when the answer changes, as it sets off a red-dot pass.
    if (found.has_value() != data.lev_can_get) {
        data.lev_can_get = found.has_value();
        services::GlobalEvent::getInstance().Fire(DailySignEvent::UPDATE_REWARD_BTN, {});
    }
    if (found) {
        const Value row = config::GiftTables::levelGift(*found);
        // An open level may already be claimed and have just its offer running; the prompt is for
        // unclaimed gifts, so the claim is checked again.
        if (row.isTable() && stateOf(giftStates(), *found) == nullptr) {
            if (roleLev() >= kShortcutLevel) {
                Value offer = Value::table();
                offer.set("bid", row["bid"]);
                offer.set("id", Value(0));
                offer.set("is_lev", Value(true));
                BackPackCtrl::showShortcutAlert(offer);
            } else if (const ActivityItemPtr item =
                           ActivityCtrl::getInstance().getActivityItem("reward")) {
                item->showParticle();
            }
        }
    }
    services::GlobalEvent::getInstance().Fire(kGuiderDataChange, {Value(23)});
}

// Lists the welfare shortcuts the role can use now. A tab is left out if the window has no such
// row or the role is below its opening level, and a row without a level rule is open from 0.
std::vector<DailySignCtrl::RewardBtn> DailySignCtrl::getRewardBtns() const {
    std::vector<RewardBtn> out;
    const int64_t lev = roleLev();
    if (!view) return out;
    const auto add = [&](const char* name, std::optional<bool> effect) {
        const DailySignView::TabRow* row = view->rowByName(name);
        if (row && lev >= (row->open_lev ? row->open_lev() : 0))
            out.push_back({row->name, row->label, effect});
    };
    // Also left out before the gift states are known, since checkLevelGiftAllGet is true then.
    if (!checkLevelGiftAllGet()) add("lev_gift", data.lev_can_get);
    add("dailysign", data.can_get);
    add("rotatetable", std::nullopt);
    return out;
}

// ---------------------------------------------------------------- resource recovery

void DailySignCtrl::sender19600(int64_t type) {
    sendRequest(19600, {{"type", Value(type)}});
}

void DailySignCtrl::sender19601(int64_t id, int64_t type, int64_t order) {
    // Each row's recovery waits only for its own answer.
    PaidRequests::getInstance().send(
        19601, {type, id, order},
        {{"id", Value(id)}, {"type", Value(type)}, {"order", Value(order)}});
}

void DailySignCtrl::sender19603(int64_t type) {
    sendRequest(19603, {{"type", Value(type)}});
}

void DailySignCtrl::sender19604(int64_t type) {
    // This request spends currency, so it goes through PaidRequests, while 19603 merely asks for
    // the price.
    PaidRequests::getInstance().send(19604, {{"type", Value(type)}});
}

// Takes the whole recovery list of one type, sorts it, stores it and tells the pages. A bad entry
// is skipped alone; a message without type or list is dropped whole.
void DailySignCtrl::hander19600(const Value& msg) {
    if (!msg["type"].isInt() || !msg["list"].isTable()) {
        engine::logError("resource recovery 19600 unreadable, dropped");
        return;
    }
    const int64_t type = msg["type"].toInt();
    const Value table = base::Config::get("RewardBack");
    std::vector<Value> entries;
    for (const Value& e : takeList(19600, msg["list"], "list", kMaxRecoveryEntries)) {
        if (!e.isTable() || !e["id"].isInt()) {
            engine::logError("resource recovery 19600: an entry without id, left out");
            continue;
        }
        // The sort key comes from the config table and is written into the entry, where the
        // comparison below reads it back. An id without a row gets 0.
        e.set("sort_key", Value(table[e["id"].toInt()]["sort_key"].toInt(0)));
        entries.push_back(e);
    }
    // Lower status first, then lower sort key, and the server's order for equal entries. Entries
    // of status and key (1, 1), (0, 5), (0, 2) end as (0, 2), (0, 5), (1, 1).
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        const int64_t sa = a["status"].toInt(0), sb = b["status"].toInt(0);
        if (sa != sb) return sa < sb;
        return a["sort_key"].toInt(0) < b["sort_key"].toInt(0);
    });
    Value sorted = Value::table();
    for (const Value& e : entries)
        sorted.append(e);
    data.setAssetsData(type, sorted);
    services::GlobalEvent::getInstance().Fire(DailySignEvent::ASSETS_FINDBACK_LIST, {Value(type)});
    setActivityBtnEffect();
}

void DailySignCtrl::hander19601(const Value& msg) {
    common::messageOf(msg["msg"]);
}

// Applies the changes of single entries instead of replacing the list, so the order set by
// hander19600 is not worked out again.
void DailySignCtrl::hander19602(const Value& msg) {
    if (!msg["type"].isInt() || !msg["list"].isTable()) {
        engine::logError("resource recovery 19602 unreadable, dropped");
        return;
    }
    const int64_t type = msg["type"].toInt();
    auto& bus = services::GlobalEvent::getInstance();
    for (const Value& e : takeList(19602, msg["list"], "list", kMaxRecoveryEntries)) {
        if (!e.isTable() || !e["id"].isInt()) continue;
        const Value stored = data.getAssetsInfoById(type, e["id"].toInt());
        // Sent fields overwrite the known ones and the rest, such as sort_key, stay. An id that is
        // not in the data changes nothing, yet its success event still fires.
        if (stored.isTable())
            e.forEach([&](const engine::Key& k, const Value& v) { stored.set(k, v); });
        bus.Fire(DailySignEvent::ASSETS_FINDBACK_SUCC, {Value(type), e["id"]});
    }
    // Once after the loop, so a one-key recovery of many entries asks for the red dots one time.
    bus.Fire(DailySignEvent::UPDATE_REWARD_BTN, {});
}

void DailySignCtrl::hander19603(const Value& msg) {
    showOneKeyAssetsAlert(msg);
}

void DailySignCtrl::hander19604(const Value& msg) {
    common::messageOf(msg["msg"]);
}

namespace {

// The count of the server's recovery quotes of each type: a question pays only while its quote
// is the latest (serials only grow, so none is ever taken for another).
uint64_t& recoveryQuotes(int64_t type) {
    // The first lookup of a type creates a 0, so its first quote gets serial 1. The map is static
    // and config() does not clear it, which keeps the serials growing across resets.
    static std::map<int64_t, uint64_t> serials;
    return serials[type];
}

}  // namespace

// Turns a price answer into a question, and pays only if the player confirms while that price is
// still the latest for its type. The flow is sender19603, this question, then sender19604 on the
// tap.
void DailySignCtrl::showOneKeyAssetsAlert(const Value& answer) {
    if (!answer["type"].isInt() || !answer["coin_type1"].isInt() || !answer["coin1"].isInt()) {
        engine::logError("resource recovery 19603 unreadable, dropped");
        return;
    }
    const int64_t type = answer["type"].toInt();
    const int64_t code = answer["coin_type1"].toInt();
    const Value price = answer["coin1"];
    // Raised before canShow, so even a quote that cannot be shown retires the question before it.
    const auto serial = static_cast<int64_t>(++recoveryQuotes(type));
    const PaidRequests::Quote shown{price.toInt(), {type, code, serial}};
    if (!PaidRequests::canShow(shown, "the one-key recovery")) return;
    const std::string iconPath =
        common::PathTool::getItemRes(base::Config::get("CodeToAssets")[code].toText(""));
    const std::string text = common::StringFormat(
        "是否愿意花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />，一键找回所有资源？",
        {Value(common::tranformC3bTostr(301)), price, Value(iconPath)});
    // A later quote of the type asks anew; this question's tap then pays nothing.
    const auto now = [shown, type]() -> std::optional<PaidRequests::Quote> {
        // goods holds type, currency code and serial, so index 2 is the serial. If question 1 is
        // still open when quote 2 arrives, a tap on it compares 2 with 1 and gets no quote.
        if (static_cast<int64_t>(recoveryQuotes(type)) != shown.goods[2]) return std::nullopt;
        return shown;
    };
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(shown, now,
                            [this, type, code, price](const PaidRequests::Quote&) {
                                // Tested at the tap and not when the question opens, because the
                                // balance can change in between.
                                if (common::isMoneyIn(code, price)) sender19604(type);
                            }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

// ---------------------------------------------------------------- resource download

void DailySignCtrl::sender10344() {
    sendRequest(10344);
}

void DailySignCtrl::sender10345() {
    sendRequest(10345);
}

void DailySignCtrl::on10344(const Value& msg) {
    if (!msg["code"].isInt()) {
        engine::logError("download reward 10344 without code, dropped");
        return;
    }
    // A value of 1 means the reward was taken, the same value on10345 sets after a successful
    // claim.
    resGainStatus = msg["code"].toInt();
    checkResIcon();
}

void DailySignCtrl::on10345(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (msg["code"].toInt(0) != 1) return;
    // Both the status and the stored state change before the event and the icon check.
    // getResLoadStatus then reads "2" and returns -1, so checkResIcon removes the icon.
    resGainStatus = 1;
    storeLoadRes("2");
    services::GlobalEvent::getInstance().Fire(DailySignEvent::GAIN_AWARD, {});
    checkResIcon();
}

int64_t DailySignCtrl::getLeftNum() const {
    // The older edition's list of packages is this manager's.
    return std::max<int64_t>(0, ResDownloadNgr::getInstance().getLeftNum());
}

int64_t DailySignCtrl::getSumNum() const {
    // The older edition's total is this manager's: at least 1.
    return ResDownloadNgr::getInstance().getSumNum();
}

// Joins state, finished packages and total. With 5 packages, 2 of them left, state "0" gives
// "0_3_5".
std::string DailySignCtrl::getStrFormat(const std::string& state) const {
    const int64_t total = getSumNum();
    return state + "_" + std::to_string(total - getLeftNum()) + "_" + std::to_string(total);
}

// The reverse of getStrFormat: "0_3_5" becomes "0", "3" and "5". Nothing stored gives an empty
// list, which callers must test before indexing.
std::vector<std::string> DailySignCtrl::loadResParts() const {
    const std::string text = common::SaveLocalData::getInstance().readStringForKey(kLoadResKey);
    if (text.empty()) return {};
    return common::Split(text, "_");
}

void DailySignCtrl::storeLoadRes(const std::string& state) {
    common::SaveLocalData::getInstance().writeTableData(kLoadResKey, Value(getStrFormat(state)));
}

// Returns 0 while the download is unfinished, 1 when the reward can be claimed, and -1 when there
// is nothing to offer: the switches are off, the reward was taken or the stored state is some
// other number.
int64_t DailySignCtrl::getResLoadStatus() const {
    if (!resSwitchOn()) return -1;
    const std::vector<std::string> parts = loadResParts();
    if (parts.empty() || parts[0].empty()) return 0;
    const std::optional<int64_t> state = digits(parts[0]);
    if (!state) {
        engine::logError("stored download state unreadable, taken as not finished");
        return 0;
    }
    if (*state == 0) return 0;
    // Until the server has answered, resGainStatus is empty and does not equal 1, so a finished
    // download counts as claimable.
    if (*state == 1) return resGainStatus == 1 ? -1 : 1;
    return -1;
}

std::pair<int64_t, int64_t> DailySignCtrl::getCacheValue() const {
    const std::vector<std::string> parts = loadResParts();
    // A total of 1 instead of 0 lets callers divide by it.
    if (parts.size() < 3) return {0, 1};
    const std::optional<int64_t> done = digits(parts[1]);
    const std::optional<int64_t> total = digits(parts[2]);
    if (!done || !total) {
        engine::logError("stored download progress unreadable, taken as none");
        return {0, 1};
    }
    // Stored numbers are forced into range: "0_7_5" gives 5 of 5, and "0_0_0" gives 0 of 1.
    const int64_t sum = std::max<int64_t>(*total, 1);
    return {std::min(*done, sum), sum};
}

void DailySignCtrl::onResLoaded() {
    // Keeps a late download event from writing "0" or "1" over the "2" of a reward already taken.
    if (getResLoadStatus() == -1) return;
    if (getLeftNum() == 0) {
        storeLoadRes("1");
        isLoadResComplt = true;
    } else {
        storeLoadRes("0");
    }
    checkResIcon();
}

// The first value is a table even when the pack is missing, so it can be walked without a test;
// the second may be nil.
std::pair<Value, Value> DailySignCtrl::getResAward() const {
    const Value row = config::GiftTables::pack(kResGiftId);
    if (!row.isTable()) return {Value::table(), Value()};
    return {row["cli_item_list"].isTable() ? row["cli_item_list"] : Value::table(),
            row["assets_list"]};
}

void DailySignCtrl::checkResIcon() {
    Value record = Value::table();
    record.set("label", Value("加载资源"));
    record.set("name", Value("resload"));
    auto& bus = services::GlobalEvent::getInstance();
    // The level test is strict: at 40 the icon stays hidden, at 41 it shows.
    if (resSwitchOn() && roleLev() > kResIconLevel && getResLoadStatus() != -1) {
        // An icon already there is left alone, so repeated checks do not add it again or restart
        // its particles.
        if (!ActivityCtrl::getInstance().getActivityItem("resload")) {
            bus.Fire(ActivityContants::ACTIVITIES_ICON, {record, Value(true)});
            // Looked up anew, because the icon can exist only after the event above was handled,
            // and it may still be absent.
            if (const ActivityItemPtr item = ActivityCtrl::getInstance().getActivityItem("resload"))
                item->showParticle();
        }
        return;
    }
    bus.Fire(ActivityContants::ACTIVITIES_ICON, {record, Value(false)});
}

// ---------------------------------------------------------------- red dots

void DailySignCtrl::setActivityBtnEffect() {
    if (btnEffectDirty) return;
    // Stays set until the pass starts, so further calls before then return early.
    btnEffectDirty = true;
    const uint64_t serial = serial_;
    services::RenderMgr::getInstance().doNextFrame([this, serial] {
        if (serial != serial_) return;  // a director reset came between
        runActivityBtnEffect();
    });
}

void DailySignCtrl::runActivityBtnEffect() {
    // Cleared before any early return or check: a return would otherwise block later passes for
    // good, and a request made during the pass can queue the next one.
    btnEffectDirty = false;
    if (!common::GameData::getInstance().hasRoleVo() || !view) return;
    bool any = false;
    // The check stands left of the "or" so that it runs even if any is already true. Each of these
    // calls also refreshes its own part of the window, and short-circuiting would leave later ones
    // stale.
    any = view->checkDailyTishi() || any;
    any = view->checkLevTishi() || any;
    any = view->checkOnlineTishi() || any;
    any = view->checkAssetsBackTishi() || any;
    any = view->checkFriendCallTishi() || any;
    any = view->checkFriendBackTishi() || any;
    any = view->checkRotateTishi() || any;
    any = view->checkMillionTishi() || any;
    any = view->checkSevenDayTishi() || any;
    // Here the order is reversed on purpose: these two links only answer a question, so they are
    // skipped once a dot is known to be needed.
    any = any || linkTrue("MissionCtrl.isLeadMisCanGain") ||
          linkTrue("RichManCtrl.rollDiceAvailable");
    // The icon sums up the pass, with particles if at least one check was true and none otherwise.
    if (const ActivityItemPtr item = ActivityCtrl::getInstance().getActivityItem("reward")) {
        if (any)
            item->createParticle();
        else
            item->removeParticle();
    }
}

}  // namespace game
