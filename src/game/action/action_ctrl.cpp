/*
 * Asks the server which timed events are open, loads group lists and holiday records, sends claims
 * and purchases, and passes the results on. Requests leave through sendRequest or through
 * PendingRequests queues; the answer handlers update the open states, the flags or the ActionData
 * store and fire events for listeners. Where an answer does not name its request, the oldest queue
 * entry supplies the group or goal, so failed answers must be taken off the queue too. Window
 * openings wait under the ticket of their own request and run once the store is filled. config
 * creates the store and so must run before anything reads it.
 */
#include "game/action/action_ctrl.h"

#include <algorithm>
#include <initializer_list>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/action_reputation_alert.h"
#include "game/action/view/action_first_charge_panel.h"
#include "game/action/view/action_panel.h"
#include "game/answer_tools.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/mainui/main_ctrl.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/server_list.h"
#include "services/game_net.h"

namespace game {

using action_parts::fire;

using base::FeatureLinks;
using engine::Value;

namespace {

// How the codes of several bids combine into one flag. Last takes the code handled latest: 5005
// with code 1 followed by 95005 with code 0 leaves is_jiefei false. Sticky only raises the flag:
// 3032 with code 1 followed by 93032 with code 0 leaves is_wedding true, and a later answer does
// not lower it either.
enum class Rule { Last, Sticky };

struct FlagRule {
    const char* name;
    // Names a field, not an object, so the table stays usable when config overwrites flags_.
    bool ActionCtrl::OpenFlags::*flag;
    std::initializer_list<int64_t> bids;
    Rule rule;
};

using F = ActionCtrl::OpenFlags;
// Searched by name in flag() and by bid in on16605. A new row also needs its bids in
// allActionBids, or requireAllActionState does not ask for them. The rows without bids exist for
// the lookup by name; setWishWallOpen and setGoldenTower write their flags.
const FlagRule kFlagRules[] = {
    {"isSJDaZhe_", &F::isSJDaZhe_, {96006}, Rule::Last},
    {"is_zuoqi", &F::is_zuoqi, {97005}, Rule::Last},
    {"is_xianLing", &F::is_xianLing, {97006}, Rule::Last},
    {"is_jiefei", &F::is_jiefei, {5005, 95005}, Rule::Last},
    {"is_wedding", &F::is_wedding, {3032, 93032}, Rule::Sticky},
    {"is_qinghua", &F::is_qinghua, {5007, 5008}, Rule::Sticky},
    {"is_exChange", &F::is_exChange, {5010}, Rule::Last},
    {"is_nianhuo", &F::is_nianhuo, {5011}, Rule::Last},
    {"is_exChange2", &F::is_exChange2, {95010}, Rule::Last},
    {"is_gold_buy", &F::is_gold_buy, {5004, 95004}, Rule::Sticky},
    {"is_ride_dan", &F::is_ride_dan, {7014, 97014}, Rule::Sticky},
    {"is_ride_luck", &F::is_ride_luck, {5014, 95014}, Rule::Sticky},
    {"is_beast_luck", &F::is_beast_luck, {5016, 95016}, Rule::Sticky},
    {"jubaopen_DZ", &F::jubaopen_DZ, {3041}, Rule::Last},
    {"xianliang_dan", &F::xianliang_dan, {7015, 97015}, Rule::Sticky},
    {"shenqizhuling", &F::shenqizhuling, {7017, 97017}, Rule::Sticky},
    {"jubaopeng_rank", &F::jubaopeng_rank, {7016, 97016}, Rule::Sticky},
    {"gongcejizi", &F::gongcejizi, {5017, 95017}, Rule::Sticky},
    {"lianxuchongzhi", &F::lianxuchongzhi, {1010}, Rule::Last},
    {"denglujiangli", &F::denglujiangli, {4005}, Rule::Last},
    {"tuangouhuodong", &F::tuangouhuodong, {5021, 5022}, Rule::Sticky},
    {"duanwu_fuben", &F::duanwu_fuben, {7029}, Rule::Last},
    {"is_halloween", &F::is_halloween, {5048}, Rule::Last},
    {"isChrisGift", &F::isChrisGift, {5053}, Rule::Last},
    {"is_yearrotate", &F::is_yearrotate, {5056, 95056}, Rule::Last},
    {"isTravelShopOpen", &F::isTravelShopOpen, {5081}, Rule::Last},
    {"isWishWallOpen", &F::isWishWallOpen, {}, Rule::Last},
    {"isGoldenTower", &F::isGoldenTower, {}, Rule::Last},
};

// Wraps each id in a record of one field: idList("bid", {5007, 5008}) gives two records, bid 5007
// and bid 5008. The field name differs by request, "bid" for 16605 and "id" for 16620. An empty
// vector gives an empty list.
Value idList(const char* field, const std::vector<int64_t>& ids) {
    Value list = Value::table(ids.size());
    for (const int64_t id : ids) {
        Value e = Value::table();
        e.set(field, Value(id));
        list.append(e);
    }
    return list;
}

// A group lists at most every holiday the client knows: those whose open states it asks.
size_t groupHolidays() {
    // A repeated bid counts each time, so 5011 adds two to this limit.
    return ActionCtrl::allActionBids().size();
}

// A missing argument reads as 0, so a link called without a bid looks up bid 0 instead of indexing
// past the end.
int64_t arg(const base::Args& a, size_t i) {
    return i < a.size() ? a[i].toInt() : 0;
}

}  // namespace

// Built on the first call and shared afterwards. Its size is also the cap on the lists taken in
// handle16601 and hander16620, so adding or removing a bid moves that cap.
const std::vector<int64_t>& ActionCtrl::allActionBids() {
    static const std::vector<int64_t> kBids = {
        5007,  5008,  5010,  5011,  95010, 5004,  95004, 7014,  97014, 5014,  95014, 96006, 6001,
        3032,  93032, 97005, 97006, 3004,  5041,  5077,  95077, 7042,  97042, 1020,  91020, 3041,
        5016,  95016, 5017,  95017, 7015,  97015, 7017,  97017, 7016,  97016, 1010,  4005,  5021,
        5022,  7021,  97021, 5025,  95025, 4006,  5011,  5026,  95026, 7022,  7023,  7024,  5029,
        95029, 5030,  95030, 5031,  95031, 5027,  95027, 5078,  5072,  5073,  5074,  5075,  5032,
        95032, 5033,  95033, 5034,  95034, 5035,  95035, 7020,  97020, 5005,  95005, 7025,  97025,
        7026,  97026, 97028, 7029,  5038,  5006,  95006, 7030,  97030, 7031,  97031, 7012,  7013,
        5043,  95043, 97032, 7032,  7033,  97033, 7034,  97034, 5048,  7035,  97035, 1001,  1011,
        1009,  1002,  7036,  97036, 5053,  5054,  5055,  95055, 5056,  5058,  95056, 7038,  97038,
        5057,  95057, 1013,  91013, 1014,  91014, 1015,  91015, 5067,  95067, 7039,  97039, 7040,
        97040, 5068,  95068, 5069,  95069, 1016,  91016, 5070,  95070, 1017,  91017, 5076,  95076,
        1018,  91018, 7043,  97043, 7044,  97044, 5084,  7045,  5083,  5081,  7046,  97046, 5086,
        95086};
    return kBids;
}

// Returns the controller to its starting state. Queues and opening waits are cleared together,
// because the waits are keyed by tickets the queues gave out; one left behind would belong to a
// request of the previous run.
void ActionCtrl::config() {
    flags_ = OpenFlags();
    jubaopenTimeTicket_.reset();
    act_state_list.clear();
    action_id_16601.clear();
    flag_16603.clear();
    flag_16620.clear();
    claim_16604.clear();
    chage_day_evt = 0;
    // Zero means not bound. registerEvents binds the scene start only while both this handle and
    // update_lev_evt are zero.
    start_event = 0;
    update_lev_evt = 0;
    made_.clear();
    get_data_evt.clear();
    action_secret_evt.clear();
    limitDiscountEvt.clear();
    for (OpenWaits* waits : {&main_panel_waits_, &rankPanelEvt, &action_exShop_evt,
                             &turntable_data_evt, &getRotateEvt})
        waits->clear();
    asked11717.clear();
    rechargeRankBid_.reset();
    consumeRankBid_.reset();
    // A window of the run before a reset goes with it (its nodes went with the scene).
    main_panel_.reset();
    firstChargePanel.reset();
    // The old store is destroyed here, so a reference obtained from getData() earlier must not be
    // used past this point.
    data = std::make_unique<ActionData>();
    fillLinks();
    configBagWatcher();
    configLuckBox();
    configTreasure();
    configWheels();
    configSkyTreasure();
    configMerchantPartner();
    configFestival();
    configRank();
}

// Publishes the controller under text names for other features. The lambdas capture this and read
// data and flags_ when called, so a link sees current values even after config has replaced the
// store.
void ActionCtrl::fillLinks() {
    fillOpenerLinks();
    FeatureLinks::fill("ActionCtrl.isActOpenStatus",
                       [this](const base::Args& a) { return Value(isActOpenStatus(arg(a, 0))); });
    FeatureLinks::fill("ActionCtrl.isActOpenTimeStatus", [this](const base::Args& a) {
        return Value(isActOpenTimeStatus(arg(a, 0)));
    });
    FeatureLinks::fill("ActionCtrl.getActOpenData", [this](const base::Args& a) {
        const HolidayOpenState* s = getActOpenData(arg(a, 0));
        // An unknown bid gives an empty Value, which a caller can tell apart from a state that is
        // present but closed.
        return s ? s->toValue() : Value();
    });
    // The flags other features read directly.
    const auto flagLink = [this](const char* link, bool OpenFlags::*f) {
        // f is captured by value because it is a parameter of flagLink and is gone by the time the
        // link is called.
        FeatureLinks::fill(link, [this, f](const base::Args&) { return Value(flags_.*f); });
    };
    flagLink("ActionCtrl.is_exChange", &OpenFlags::is_exChange);
    flagLink("ActionCtrl.is_exChange2", &OpenFlags::is_exChange2);
    flagLink("ActionCtrl.is_gold_buy", &OpenFlags::is_gold_buy);
    flagLink("ActionCtrl.gongcejizi", &OpenFlags::gongcejizi);
    flagLink("ActionCtrl.tuangouhuodong", &OpenFlags::tuangouhuodong);
    flagLink("ActionCtrl.lianxuchongzhi", &OpenFlags::lianxuchongzhi);
    flagLink("ActionCtrl.denglujiangli", &OpenFlags::denglujiangli);
    FeatureLinks::fill("ActionCtrl.openMainPanel", [this](const base::Args& a) {
        const auto opt = [&a](size_t i) {
            // Unlike arg, this keeps "not given" apart from 0: a missing or non-numeric argument
            // becomes nullopt, so a call with just a group passes on no panel type and no bid.
            return i < a.size() && a[i].isNumber() ? std::optional<int64_t>(a[i].toInt())
                                                   : std::nullopt;
        };
        // Callers name the group by its id or by its member name ("YunYing").
        std::optional<int64_t> group = opt(0);
        if (!group && !a.empty() && a[0].isText()) group = actionGroupByName(a[0].toText());
        if (group)
            openMainPanel(*group, opt(1), opt(2));
        else
            engine::logError("ActionCtrl.openMainPanel: no activity group given; nothing opens");
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.closePanel", [this](const base::Args&) {
        closePanel();
        return Value();
    });
    FeatureLinks::fill("ActionData.getCurActionId", [this](const base::Args&) {
        const auto group = data->getCurActionId();
        return group ? Value(*group) : Value();
    });
    FeatureLinks::fill("ActionData.getSingleHolidayByBid", [this](const base::Args& a) {
        const HolidayDetailPtr r = data->getSingleHolidayByBid(arg(a, 0));
        return r ? r->record : Value();
    });
}

// A repeated call binds nothing twice, since a nonzero handle marks an existing binding. The scene
// start is also left alone once the level binding exists, because making that binding was its
// whole purpose.
void ActionCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    if (!start_event && !update_lev_evt)
        start_event = bus.Bind(SceneEvent::SCENE_START, [this](const auto&) { onSceneStart(); });
    if (!chage_day_evt)
        chage_day_evt = bus.Bind(MainContants::CHANGE_WORLD_LEV,
                                 [this](const auto&) { requireAllActionState(); });
}

void ActionCtrl::registerProtocals() {
    // Ties a message number to a name and that name to a member function, handing the same text to
    // both calls so that the two halves cannot drift apart.
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (ActionCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16601, "handle16601", &ActionCtrl::handle16601);
    bind(16602, "hander16602", &ActionCtrl::hander16602);
    bind(16603, "hander16603", &ActionCtrl::hander16603);
    bind(16604, "hander16604", &ActionCtrl::hander16604);
    bind(16605, "on16605", &ActionCtrl::on16605);
    bind(16606, "hander16606", &ActionCtrl::hander16606);
    bind(16620, "hander16620", &ActionCtrl::hander16620);
    bind(16640, "hander16640", &ActionCtrl::hander16640);
    bind(16641, "hander16641", &ActionCtrl::hander16641);
    bind(16642, "hander16642", &ActionCtrl::hander16642);
    bind(16643, "hander16643", &ActionCtrl::hander16643);
}

// The level binding is made once, at the first scene start, on the role record of that moment.
void ActionCtrl::onSceneStart() {
    // Unbinding first makes this a one-time handler. Without a role record the method ends with
    // both handles at 0, the state in which registerEvents binds the scene start again.
    services::GlobalEvent::getInstance().UnBind(start_event);
    start_event = 0;
    if (update_lev_evt) return;
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role) return;
    update_lev_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& a) {
        // The event carries the attribute's name and then its value; the size is tested first
        // because both are indexed. The switch is read at each event, so changing it needs no new
        // binding.
        if (a.size() < 2 || a[0].toText() != "lev" || !IS_SHOW_FIVE_START) return;
        const int64_t lev = a[1].toInt();
        // The levels must match exactly: an update that goes from 14 straight to 16 opens nothing.
        if (lev == 15 || lev == 35) openReputationAlert();
    });
}

void ActionCtrl::openReputationAlert() {
    // A prompt already open is not built again.
    if (const auto alert = getReputationAlert(); !alert->isOpen()) alert->open();
}

std::optional<bool> ActionCtrl::flag(const std::string& name) const {
    // An unknown name ends in nullopt, not false, so a misspelt flag does not pass for a closed
    // event.
    for (const FlagRule& r : kFlagRules)
        if (name == r.name) return flags_.*r.flag;
    return std::nullopt;
}

// ---- open states

bool ActionCtrl::isActOpenStatus(int64_t bid) const {
    // Code 1 means open; another code, or a bid without a state, reads as not open. The end time
    // plays no part here.
    const HolidayOpenState* s = getActOpenData(bid);
    return s && s->code == 1;
}

bool ActionCtrl::isActOpenTimeStatus(int64_t bid) const {
    // Looks at the clock alone and ignores the code. The comparison is strict: with end_time 1000,
    // a clock of 999 gives true and 1000 gives false.
    const HolidayOpenState* s = getActOpenData(bid);
    return s && services::GameNet::getInstance().getTime() < static_cast<double>(s->end_time);
}

// Returns the first state of a bid, while a Rule::Last flag follows the last one: if 5010 comes
// with code 1 and then code 0, isActOpenStatus(5010) is true and is_exChange is false. The pointer
// leads into act_state_list, so the next on16605 or config invalidates it; use it at once and do
// not keep it.
const HolidayOpenState* ActionCtrl::getActOpenData(int64_t bid) const {
    for (const HolidayOpenState& s : act_state_list)
        if (s.bid == bid) return &s;
    return nullptr;
}

bool ActionCtrl::isOpenActivity(int64_t bid) const {
    // A day for which actionRankOpenTime gives nothing matches no bid.
    const auto today = actionRankOpenTime(MainCtrl::getInstance().getOpenSeverDays());
    return today && *today == bid;
}

void ActionCtrl::setWishWallOpen(bool open) {
    // No bid drives this flag, so 16605 answers leave it as set here. The watcher is checked again
    // at once because this may be the one flag that keeps it on.
    flags_.isWishWallOpen = open;
    checkItemNotifer();
}

void ActionCtrl::setGoldenTower(bool open) {
    flags_.isGoldenTower = open;
    checkItemNotifer();
}

void ActionCtrl::checkItemNotifer() {
    // One watcher serves all six events, so it goes off when the last of them closes. Code that
    // changes one of these flags has to call this afterwards, or the watcher keeps its former
    // state.
    const bool on = flags_.is_halloween || flags_.is_yearrotate || flags_.isChrisGift ||
                    flags_.isWishWallOpen || flags_.isGoldenTower || flags_.isTravelShopOpen;
    registerNotifers(on);
}

void ActionCtrl::requireAllActionState() {
    request16605(allActionBids());
}

void ActionCtrl::request16605(const std::vector<int64_t>& bids) {
    sendRequest(16605, {{"bid_list", idList("bid", bids)}});
}

// Replaces the known states with this answer, then derives the flags from it. After the answer to
// a shorter request16605, bids it does not list have no state any more, while their flags keep
// their earlier value. An answer without a status list changes nothing.
void ActionCtrl::on16605(const Value& msg) {
    const MessageFields fields(16605, msg);
    const Value* status = fields.find("status");
    if (!status) return;
    // The whole answer is kept (a bid may come more than once): every event's open flag rides
    // on it.
    const TakenList taken = takeList(16605, *status, "status");
    std::vector<HolidayOpenState> states;
    for (const Value& e : taken) {
        if (!e.isTable()) {
            engine::logError("16605: a state that is not a record; passed over");
            continue;
        }
        states.push_back(HolidayOpenState::from(e));
    }
    act_state_list = std::move(states);
    for (const HolidayOpenState& s : act_state_list) {
        for (const FlagRule& r : kFlagRules) {
            if (std::find(r.bids.begin(), r.bids.end(), s.bid) == r.bids.end()) continue;
            bool& flag = flags_.*r.flag;
            flag = r.rule == Rule::Sticky ? (flag || s.code == 1) : s.code == 1;
            // The end time is stored whatever the code is, so it can be present while jubaopen_DZ
            // is false.
            if (r.flag == &F::jubaopen_DZ) jubaopenTimeTicket_ = s.end_time;
        }
    }
    // Placed after the loops so that the watcher is switched once, on the final flags.
    checkItemNotifer();
}

// ---- the tabbed event window

std::shared_ptr<ActionPanel> ActionCtrl::getMainPanel() {
    // Built on first use and kept until config resets it; later callers share the same window.
    if (!main_panel_) main_panel_ = std::make_shared<ActionPanel>(this);
    return main_panel_;
}

void ActionCtrl::openMainPanel(int64_t group, std::optional<int64_t> panelType,
                               std::optional<int64_t> bid) {
    // Each call waits for the list of its own request, and only when that went out.
    const auto ticket = sender16601(group);
    if (!ticket) return;
    main_panel_waits_.add(*ticket, [this, group, panelType, bid] {
        // Set when the list arrives, not when it is asked: another group may have been asked in
        // between, and the current group must be the one whose tab opens next.
        data->setCurActionId(group);
        getMainPanel()->openTabByName(panelType, bid);
    });
}

void ActionCtrl::closePanel() {
    // Tests the held window directly, because getMainPanel would build one just to close it.
    if (main_panel_ && main_panel_->isOpen()) main_panel_->close();
}

// ---- group lists

std::optional<PendingRequestsBase::Ticket> ActionCtrl::sender16601(int64_t group) {
    return action_id_16601.send(group, {{"type", Value(group)}});
}

void ActionCtrl::handle16601(const Value& msg) {
    const MessageFields fields(16601, msg);
    const Value* list = fields.find("holiday_list");
    // The list names no group: it answers the oldest request.
    const auto asked = action_id_16601.take();
    if (!asked) return;
    // The request is already off the queue although its answer is unusable. Left there, it would
    // be paired with the next answer, and that list would be stored under the wrong group. The
    // openings waiting for it are dropped.
    if (!list) {
        main_panel_waits_.drop(asked->ticket);
        rankPanelEvt.drop(asked->ticket);
        return;
    }
    const int64_t group = asked->what;
    const std::string& channel = common::GlobalConstants::getInstance().PLATFORM_NAME;
    // The holidays banned in this channel go first, so that none of them takes the place of
    // one shown; a group lists at most every holiday the client knows.
    ActionData::HolidayList kept;
    size_t passedOver = 0;
    for (const Value& e : takeList(16601, *list, "holiday_list")) {
        if (!e.isTable()) continue;
        HolidaySummary s = HolidaySummary::from(e);
        if (s.bannedIn(channel)) continue;
        // Counts the holidays kept, not those received, so banned and malformed entries use up no
        // place. Past the cap the loop runs on just to count: with a cap of 3 and five allowed
        // holidays, the first three are kept and one log line reports two.
        if (kept.size() == groupHolidays()) {
            ++passedOver;
            continue;
        }
        kept.push_back(std::move(s));
    }
    if (passedOver > 0)
        engine::logError("16601: %zu holidays past the %zu the client knows are passed over",
                         passedOver, groupHolidays());
    // The order matters: the store is filled first, then the event fires, then the waiting
    // openings run, so both listeners and windows find the new list.
    data->setHolidayList(group, std::move(kept));
    fire(ActionConstants::GET_HOLIDAY_LIST, {});
    // The openings that waited for this very list (the event names no group).
    main_panel_waits_.take(asked->ticket);
    rankPanelEvt.take(asked->ticket);
}

// The answer repeats its type, so no pending entry is needed to know the group, unlike 16601.
void ActionCtrl::sender16602(int64_t group) {
    sendRequest(16602, {{"type", Value(group)}});
}

void ActionCtrl::hander16602(const Value& msg) {
    const MessageFields fields(16602, msg);
    const Value* list = fields.find("holiday_list");
    if (!fields.has("type") || !list) return;
    std::vector<HolidayRewardCount> counts;
    for (const Value& e : takeList(16602, *list, "holiday_list"))
        if (e.isTable()) counts.push_back(HolidayRewardCount::from(e));
    const int64_t group = fields.integer("type");
    data->updateRewardList(group, counts);
    fire(ActionConstants::GET_ACTION_REWARD_LIST, {Value(group)});
}

// ---- holiday records

std::optional<PendingRequestsBase::Ticket> ActionCtrl::sender16603(int64_t bid) {
    return flag_16603.send(bid, {{"bid", Value(bid)}});
}

void ActionCtrl::hander16603(const Value& msg) {
    const MessageFields fields(16603, msg);
    if (!fields.has("bid")) return;
    const int64_t bid = fields.integer("bid");
    // The server also pushes records unasked: only a record of a bid asked answers a request.
    const auto forBid = [bid](int64_t asked) { return asked == bid; };
    // Matching by bid lets answers come out of order: with 5007 and 5010 asked, a record of 5010
    // takes the second request and leaves the first waiting.
    const auto asked = flag_16603.waits(forBid) ? flag_16603.take(forBid) : std::nullopt;
    data->updateSingleHoliday(HolidayDetail::from(msg));
    // The second value tells listeners whether the record was asked for (true) or pushed (false).
    fire(ActionConstants::GET_SINGLE_HOLIDAY, {Value(bid), Value(asked.has_value())});
    // Runs last, so the exchange shop opens on a record that is already stored; an unasked push
    // opens nothing.
    if (asked) action_exShop_evt.take(asked->ticket);
}

void ActionCtrl::sender16620(const std::vector<int64_t>& bids) {
    // The whole id list is remembered because the answer is matched by its contents.
    flag_16620.send(bids, {{"id_list", idList("id", bids)}});
}

void ActionCtrl::hander16620(const Value& msg) {
    const MessageFields fields(16620, msg);
    const Value* found = fields.find("holiday_list");
    if (!found) return;
    const TakenList list = takeList(16620, *found, "holiday_list", groupHolidays());
    std::vector<int64_t> bids;
    for (const Value& e : list)
        if (e.isTable()) bids.push_back(e["bid"].toInt());
    // One common bid is enough: a request for 5007 and 5008 is answered by a list holding 5008
    // alone. A list without usable records matches no request, so its event goes out marked as not
    // asked.
    const auto forAny = [&bids](const std::vector<int64_t>& ids) {
        return std::any_of(bids.begin(), bids.end(), [&ids](int64_t b) {
            return std::find(ids.begin(), ids.end(), b) != ids.end();
        });
    };
    const bool asked = flag_16620.waits(forAny) && flag_16620.take(forAny).has_value();
    // Unlike a 16603 record, the list is not written to the store here; listeners receive it with
    // the event.
    fire(ActionConstants::GET_MULTI_HOLIDAY_DATA, {list.value(), Value(asked)});
}

// ---- claims

bool ActionCtrl::claim16604(int64_t bid, int64_t aim, int64_t arg) {
    // The unpaid and the paid path both send through here, so their claims share one queue in
    // sending order, which hander16604 relies on.
    return claim_16604
        .send({bid, aim, arg}, {{"bid", Value(bid)}, {"aim", Value(aim)}, {"arg", Value(arg)}})
        .has_value();
}

bool ActionCtrl::sender16604(int64_t bid, int64_t aim, int64_t arg) {
    // A claim spends nothing: its row's own lock guards it, so claims of other rows, pages and
    // events go at once.
    return PaidRequests::getInstance().runUnpaid(16604,
                                                 [=, this] { return claim16604(bid, aim, arg); });
}

// A purchase is identified by bid and aim. arg is left out of the key, so the same goal with
// another arg counts as the same purchase.
bool ActionCtrl::buy16604(int64_t bid, int64_t aim, int64_t arg) {
    // One purchase of a goal waits at a time; another goal's goes meanwhile.
    return PaidRequests::getInstance().run(16604, {bid, aim},
                                           [=, this] { return claim16604(bid, aim, arg); });
}

void ActionCtrl::hander16604(const Value& msg) {
    // Comes before the matching, so the message is handled even when no claim is waiting.
    showAnswerMsg(msg);
    // Claims are answered in the order they were sent.
    const auto claim = claim_16604.take();
    if (!claim) return;
    // A refused claim has left the queue as well. If claims A and B were sent and a refused A
    // stayed, B's success would be reported under A's goal.
    if (answerSucceeded(msg))
        fire(ActionConstants::GET_REWARD_SUCCESS,
             {Value(claim->what.bid), Value(claim->what.aim), Value(claim->what.arg)});
}

void ActionCtrl::sender16606(int64_t bid) {
    sendRequest(16606, {{"bid", Value(bid)}});
}

void ActionCtrl::sender16644() {
    sendRequest(16644, {});
}

// ---- choose reward

void ActionCtrl::sender16640(int64_t holidayBid) {
    sendRequest(16640, {{"holiday_bid", Value(holidayBid)}});
}
void ActionCtrl::sender16641(int64_t holidayBid) {
    sendRequest(16641, {{"holiday_bid", Value(holidayBid)}});
}
void ActionCtrl::sender16642(int64_t holidayBid, int64_t id) {
    sendRequest(16642, {{"holiday_bid", Value(holidayBid)}, {"id", Value(id)}});
}
void ActionCtrl::sender16643(int64_t holidayBid) {
    sendRequest(16643, {{"holiday_bid", Value(holidayBid)}});
}

void ActionCtrl::hander16640(const Value& msg) {
    const MessageFields fields(16640, msg);
    if (!fields.has("holiday_bid")) return;
    const int64_t bid = fields.integer("holiday_bid");
    // The answer names the holiday holiday_bid, while a 16603 record names it bid. The copy must
    // be made before HolidayDetail::from reads the message.
    msg.set("bid", Value(bid));
    data->updateSingleHoliday(HolidayDetail::from(msg));
    // Requests of 16640 are not tracked in a queue, so the record is reported as asked without a
    // check.
    fire(ActionConstants::GET_SINGLE_HOLIDAY, {Value(bid), Value(true)});
}

void ActionCtrl::hander16641(const Value& msg) {
    showAnswerMsg(msg);
    const MessageFields fields(16641, msg);
    const HolidayDetailPtr stored = data->getSingleHolidayByBid(fields.integer("holiday_bid"));
    // A refusal, or a holiday whose record is not loaded, ends here: there is nothing to change
    // and no event fires.
    if (!answerSucceeded(msg) || !stored) return;
    // Patches the stored record instead of replacing it; a field the answer leaves out keeps its
    // stored value.
    for (const char* field : {"choose_list", "coin_type", "refresh_cost"})
        if (const Value* v = fields.find(field)) stored->record.set(field, *v);
    fire(ActionConstants::GET_SINGLE_HOLIDAY, {Value(stored->bid), Value(true)});
}

void ActionCtrl::hander16642(const Value& msg) {
    showAnswerMsg(msg);
    const MessageFields fields(16642, msg);
    const HolidayDetailPtr stored = data->getSingleHolidayByBid(fields.integer("holiday_bid"));
    if (!answerSucceeded(msg) || !stored) return;
    // The accepted choice is applied to the stored record directly, so listeners see it without
    // another request for the holiday.
    stored->record.set("refresh_status", Value(1));
    const Value& offers = stored->record["choose_list"];
    if (offers.isTable()) {
        // Marks the first offer with the chosen id and stops. The table tests cover a record
        // without a choose_list and entries that are not records.
        for (const Value& offer : offers.elements()) {
            if (offer.isTable() && offer["id"].toInt() == fields.integer("id")) {
                offer.set("item_status", Value(1));
                break;
            }
        }
    }
    // Fires even when no offer matched, since refresh_status has been set by then.
    fire(ActionConstants::GET_SINGLE_HOLIDAY, {Value(stored->bid), Value(true)});
}

void ActionCtrl::hander16643(const Value& msg) {
    showAnswerMsg(msg);
    const MessageFields fields(16643, msg);
    const HolidayDetailPtr stored = data->getSingleHolidayByBid(fields.integer("holiday_bid"));
    if (!answerSucceeded(msg) || !stored) return;
    stored->record.set("status", Value(2));
    // Sends two values, the bid and an aim of 0, where hander16604 sends three. A listener to this
    // event has to check the count before it reads arg.
    fire(ActionConstants::GET_REWARD_SUCCESS, {Value(stored->bid), Value(0)});
}

}  // namespace game
