/*
 * Runs the welfare window and its exchanges with the server: a request method sends a numbered
 * message, and the answer returns through the handler that registerProtocals tied to that number.
 * Handlers pass the answer to the sign-in data or to the login and card-flip models, then refresh
 * the window, ask for a red-dot pass or fire an event. config() creates the window and clears the
 * session state, so until it has run the open calls do nothing. The first scene start sends the
 * opening round of requests, and the sign-in answer among them decides which window greets the
 * player.
 */
#include "game/dailysign/daily_sign_ctrl.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/action/action_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/dailysign/daily_sign_tips.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"
#include "game/dailysign/loginday/day_login_model.h"
#include "game/dailysign/million/million_model.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "services/render_mgr.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The downloader's event, which it does not list yet.
constexpr const char* kSpineDownloaded = "EventId.ON_SPINE_DOWNLOADED";

using daily_sign_helpers::linkTrue;

// Builds the smallest record the icon event is given here; keys such as timestamp and effect stay
// nil.
Value icon(const char* label, const char* name) {
    Value r = Value::table();
    r.set("label", Value(label));
    r.set("name", Value(name));
    return r;
}

using daily_sign_helpers::roleLev;

}  // namespace

DailySignCtrl::DailySignCtrl() = default;
DailySignCtrl::~DailySignCtrl() = default;

DayLoginModel& DailySignCtrl::dayLoginModel() const {
    return DayLoginModel::getInstance();
}

// Puts every piece of session state back to its start, so it can run again after a reset. A new
// member that lasts for a session has to be cleared here too, or it carries over into the next
// one.
void DailySignCtrl::config() {
    // A red-dot pass queued before the reset compares its own serial with this one and gives up,
    // so it never touches the new window.
    ++serial_;
    view = DailySignView::New();
    data = DailySignData();
    DayLoginModel::getInstance().reset();
    MillionModel::getInstance().reset();
    isLoadResComplt = false;
    isLoadAuto = true;
    resGainStatus.reset();
    // Empty means no scene has started yet, 0 that the opening window is still to be chosen, and 1
    // that the choice was made.
    login_open.reset();
    isGuideDelay = false;
    is_require_16903.clear();
    btnEffectDirty = false;
    scene_start_evt = 0;
    // Zero is what allows onFirstSceneStart to bind the role listener again.
    role_lev_evt = 0;
    fillLinks();
}

// Publishes entry points under text names, so other features can call them without including this
// class. The lambdas also adapt loose argument lists to the typed methods.
void DailySignCtrl::fillLinks() {
    FeatureLinks::fill("DailySignCtrl.openView", [this](const std::vector<Value>& a) {
        openView(a.empty() ? 1 : a[0].toInt(1));
        return Value();
    });
    FeatureLinks::fill("DailySignCtrl.openViewByName", [this](const std::vector<Value>& a) {
        // Without a text name nothing opens. The second argument may be left out and is then
        // passed on as nil.
        if (!a.empty() && a[0].isText())
            openViewByName(a[0].toText(), a.size() > 1 ? a[1] : Value());
        return Value();
    });
    FeatureLinks::fill("DailySignCtrl.getGiftLevelByBid", [this](const std::vector<Value>& a) {
        return Value(getGiftLevelByBid(a.empty() ? Value() : a[0]));
    });
    FeatureLinks::fill("DailySignCtrl.updateLevFastBuyStatus", [this](const std::vector<Value>&) {
        // Callers get only the level, 0 when no offer runs. The call is more than a query, since
        // updateLevFastBuyStatus also fires the icon event.
        return Value(updateLevFastBuyStatus().second);
    });
    DailySignTips::fillLinks();
    ResDownloadNgr::fillLinks();
    FeatureLinks::fill("DayLoginModel.open", [](const std::vector<Value>&) {
        DayLoginModel::getInstance().open();
        return Value();
    });
}

void DailySignCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    using Args = services::EventArgs;
    // Several of these events within a frame cost one pass, because setActivityBtnEffect only
    // marks the dots dirty.
    bus.Bind(DailySignEvent::UPDATE_REWARD_BTN, [this](const Args&) { setActivityBtnEffect(); });
    bus.Bind(BackPackEvent::UPDATE_GIFT_LEV, [this](const Args&) { updateLevGiftData(); });
    bus.Bind(kSpineDownloaded, [this](const Args&) {
        if (ResDownloadNgr::getInstance().inDownloadMode()) onResLoaded();
    });
    scene_start_evt = bus.Bind(SceneEvent::SCENE_START, [this](const Args&) {
        // Unbinding before the work makes the listener fire once, so later scene starts do not
        // repeat the opening requests. The handle becomes 0 in the same step.
        services::GlobalEvent::getInstance().UnBind(std::exchange(scene_start_evt, 0));
        onFirstSceneStart();
    });
}

void DailySignCtrl::registerProtocals() {
    // Ties a number to a member function by way of a name: the same name goes to RegisterProtocal
    // and defineHandler, so the two calls cannot drift apart.
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (DailySignCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(14100, "on14100", &DailySignCtrl::on14100);
    bind(14101, "on14101", &DailySignCtrl::on14101);
    bind(14600, "on14600", &DailySignCtrl::on14600);
    bind(14601, "on14601", &DailySignCtrl::on14601);
    bind(17600, "on17600", &DailySignCtrl::on17600);
    bind(17601, "on17601", &DailySignCtrl::on17601);
    bind(17602, "on17602", &DailySignCtrl::on17602);
    bind(16903, "hander16903", &DailySignCtrl::hander16903);
    bind(16904, "hander16904", &DailySignCtrl::hander16904);
    bind(19600, "hander19600", &DailySignCtrl::hander19600);
    bind(19601, "hander19601", &DailySignCtrl::hander19601);
    bind(19602, "hander19602", &DailySignCtrl::hander19602);
    bind(19603, "hander19603", &DailySignCtrl::hander19603);
    bind(19604, "hander19604", &DailySignCtrl::hander19604);
    bind(10344, "on10344", &DailySignCtrl::on10344);
    bind(10345, "on10345", &DailySignCtrl::on10345);
    bind(10945, "on10945", &DailySignCtrl::on10945);
}

// ---------------------------------------------------------------- the first scene start

void DailySignCtrl::onFirstSceneStart() {
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {icon("奖励", "reward"), Value(true)});
    // Has to be 0 before the sign-in answer arrives: on14100 picks the opening window only at 0,
    // and an empty value does not compare equal to 0.
    login_open = 0;
    // The handle doubles as a guard against a second binding. Of the attribute changes only "lev"
    // matters, since level gifts depend on the role's level.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo(); role && role_lev_evt == 0) {
        role_lev_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& a) {
            if (!a.empty() && a[0].isText() && a[0].toText() == "lev") updateLevGiftData();
        });
    }
    BackPackCtrl::getInstance().sender_10527();
    request14600();
    request17600();
    FeatureLinks::call("RotateTableCtrl.sender11700");
    FestGiftCtrl::getInstance().request16628();
    FeatureLinks::call("RichManCtrl.requestMap");
    FeatureLinks::call("FriendBackCtrl.send20500");
    FeatureLinks::call("FriendBackCtrl.send20504", {Value(1)});
    FeatureLinks::call("FriendBackCtrl.send20504", {Value(2)});
    FeatureLinks::call("ChairCtrl.getHaloInfo");
    sender19600(1);
    request14100();
    // The icon is first judged from the locally stored download state, and on10344 judges it again
    // once the server has told whether the reward was taken.
    if (const auto& ngr = ResDownloadNgr::getInstance();
        ngr.isRequireRes() || ngr.isRequireResNew()) {
        sender10344();
        checkResIcon();
    }
}

// ---------------------------------------------------------------- the window

void DailySignCtrl::openView(int64_t index) {
    if (!view) return;
    // Set before open(), so the opening window finds the page it should show.
    view->index = index;
    view->open();
}

void DailySignCtrl::openViewByName(const std::string& name, const Value& subName) {
    if (!view) return;
    view->index_name = name;
    view->subName = subName;
    view->open();
}

void DailySignCtrl::closeView() {
    if (view && view->isOpen()) view->close();
}

// ---------------------------------------------------------------- sign-in

void DailySignCtrl::request14100() {
    sendRequest(14100);
}

void DailySignCtrl::request14101() {
    sendRequest(14101);
}

// Stores the sign-in state, then does one of three things: chooses the opening window, leaves an
// open window alone, or puts the discount panel back. The guide checks follow at once or are
// postponed.
void DailySignCtrl::on14100(const Value& msg) {
    const MessageFields f(14100, msg, {{"status", 0, 2}, {"is_charge", 0, 1}});
    if (!f.has("days")) {
        engine::logError("sign-in 14100 without days, dropped");
        return;
    }
    Value info = Value::table();
    for (const auto& [k, v] : f.fields())
        info.set(k, v);
    data.updateSignData(info);
    const bool notSigned = f.has("status") && f.integer("status") == 0;
    // An answer with status 1 leaves login_open at 0, so the opening choice is still due when a
    // later answer brings status 0.
    if (notSigned && login_open == 0) {
        decideLoginOpening();
        // Spent even when decideLoginOpening found nothing to open, so the choice is made once a
        // session.
        login_open = 1;
    } else if (view && view->isOpen()) {
        // A state asked while the welfare is up (its sign-in page) holds nothing back.
        return;
    } else {
        reopenDiscount();
    }
    // The window may have been opened a few lines above, so this is tested last. Guides wait while
    // it or the discount panel is up, and checkGuideDelay runs them later.
    if ((view && view->isOpen()) || ActionCtrl::getInstance().isDiscountPanelOpen()) {
        isGuideDelay = true;
    } else {
        FeatureLinks::call("GuiderCtrl.analysePartnerFetterUse");
        FeatureLinks::call("GuiderCtrl.analyseNewGameOpen");
    }
}

// The first matching case wins, so at most one window opens. At level 15 with checkSevenAllGet2
// false the seven-day login opens; at level 14 only the friend-back page can.
void DailySignCtrl::decideLoginOpening() {
    const int64_t lev = roleLev();
    if (lev >= 15 && !DayLoginModel::getInstance().checkSevenAllGet2()) {
        DayLoginModel::getInstance().open();
    } else if (linkTrue("FriendBackModel.getBackTips")) {
        openViewByName("friendBack");
    } else if (lev >= 15 && !common::GlobalConstants::getInstance().IS_SHENHE) {
        openViewByName("dailysign");
    }
}

// Takes the topmost "action_discount" entry off the window stack before opening the panel, so the
// panel does not meet its own old entry there.
void DailySignCtrl::reopenDiscount() {
    auto& stack = common::CommonBackground::view_tag_list();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->tag_id == "action_discount") {
            // erase needs a forward iterator, and base() of a reverse one points one past its
            // element, hence the step by std::next. With three entries and a match on the last,
            // this erases index 2. The loop must stop here, as the erase invalidates its
            // iterators.
            stack.erase(std::next(it).base());
            break;
        }
    }
    if (ActivityCtrl::getInstance().getActivityItem("action_discount"))
        ActionCtrl::getInstance().openDiscountPanel();
}

// Runs the guide checks that on14100 put off, once neither the window nor the discount panel is
// up. It can be called at any time, since without a postponed check it returns at once.
void DailySignCtrl::checkGuideDelay() {
    if (!isGuideDelay) return;
    const bool windowUp = view && view->getRootWnd() && engine::isLive(view->getRootWnd());
    if (windowUp || ActionCtrl::getInstance().isDiscountPanelOpen()) return;
    // Cleared before the calls, so a guide that leads back here does not start the checks a second
    // time.
    isGuideDelay = false;
    FeatureLinks::call("GuiderCtrl.analysePartnerFetterUse");
    FeatureLinks::call("GuiderCtrl.analyseNewGameOpen");
}

void DailySignCtrl::on14101(const Value& msg) {
    const MessageFields f(14101, msg, {{"status", 0, 2}});
    // Only tips 1 with a day counts as a sign-in. Any other answer leaves the data as it was and
    // still shows the server's message below.
    if (f.integer("tips", 0) == 1 && f.has("days")) {
        Value info = Value::table();
        info.set("tipsStatus", Value(true));
        info.set("days", Value(f.integer("days")));
        if (f.has("status")) info.set("status", Value(f.integer("status")));
        data.updateSignData(info);
        // A missing list becomes an empty table, so listeners to GET_CALL_BACK receive two tables
        // in either case.
        const Value assets = msg["assets"].isTable() ? msg["assets"] : Value::table();
        const Value items = msg["items"].isTable() ? msg["items"] : Value::table();
        services::GlobalEvent::getInstance().Fire(DailySignEvent::GET_CALL_BACK, {assets, items});
    }
    if (view) view->checkDailyTishi();
    common::messageOf(msg["msg"]);
}

// ---------------------------------------------------------------- seven days, card flip

void DailySignCtrl::request14600() {
    sendRequest(14600);
}

void DailySignCtrl::request14601(int64_t day) {
    sendRequest(14601, {{"days", Value(day)}});
}

void DailySignCtrl::on14600(const Value& msg) {
    DayLoginModel::getInstance().setSevenLoginData(msg);
    setActivityBtnEffect();
}

void DailySignCtrl::on14601(const Value& msg) {
    const MessageFields f(14601, msg);
    // Without a day there is nothing to mark as claimed, but the server's text is shown all the
    // same.
    if (f.integer("tips", 0) == 1 && f.has("days")) {
        DayLoginModel::getInstance().successGetSevenGift(f.integer("days"));
        if (view) view->checkSevenDayTishi();
    }
    common::messageOf(msg["msg"]);
}

void DailySignCtrl::request17600() {
    sendRequest(17600);
}

void DailySignCtrl::request17601(int64_t day) {
    sendRequest(17601, {{"day", Value(day)}});
}

void DailySignCtrl::request17602() {
    sendRequest(17602);
}

void DailySignCtrl::on17600(const Value& msg) {
    MillionModel::getInstance().setInfo(msg);
}

void DailySignCtrl::on17601(const Value& msg) {
    common::messageOf(msg["msg"]);
    // A refusal shows its message and leaves the model untouched.
    if (msg["tips"].toInt(0) == 1) MillionModel::getInstance().resultRot(msg);
}

void DailySignCtrl::on17602(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (msg["tips"].toInt(0) == 1) MillionModel::getInstance().resultGift();
}

// ---------------------------------------------------------------- online rewards

void DailySignCtrl::sender16903() {
    // Recorded as pending, which lets the handler tell an asked answer from one the server pushed.
    is_require_16903.send(true);
}

void DailySignCtrl::hander16903(const Value& msg) {
    // A nil status passes and counts as no rewards; a status of another type drops the message
    // before anything is stored.
    if (!msg.isTable() || (!msg["status"].isNil() && !msg["status"].isTable())) {
        engine::logError("online rewards 16903 unreadable, dropped");
        return;
    }
    // Comes before the checks below, since checkOnlineTishi reads the stored copy and not the
    // message.
    data.setOnlineData(msg);
    if (view) view->checkOnlineTishi();
    setActivityBtnEffect();
    if (const ActivityItemPtr item = ActivityCtrl::getInstance().getActivityItem("reward")) {
        // With states 2, 2, 1, 0 a reward is claimable and the icon says so. With 2, 2, 0, 0 two
        // of four are claimed and the countdown goes on. With 2, 2, 2, 2 the text and its backing
        // disappear.
        const auto [claimable, claimed] = checkOnlineTishi();
        const int64_t total = msg["status"].isTable() ? msg["status"].size() : 0;
        if (claimable) {
            item->createParticle();
            if (item->text_label) {
                // Running actions are stopped first, as one that rewrites the label would replace
                // the text set here.
                item->text_label->stopAllActions();
                item->text_label->setString("可领取");
            }
        } else if (claimed < total) {
            if (item->data["timestamp"].isNumber()) item->setLessTime();
        } else {
            if (item->text_label) item->text_label->setString("");
            if (item->text_back) item->text_back->setVisible(false);
        }
    }
    // A pushed message finds nothing pending and fires nil; an asked one uses up one entry and
    // fires true.
    const bool asked = !is_require_16903.empty() && is_require_16903.take().has_value();
    services::GlobalEvent::getInstance().Fire(DailySignEvent::GET_ONLINE_DATA,
                                              {asked ? Value(true) : Value()});
}

// Counts over a list that starts at 1: state 1 is claimable and 2 claimed. A missing state reads
// as -1 and counts as neither.
std::pair<bool, int64_t> DailySignCtrl::checkOnlineTishi() const {
    const Value list = data.getOnlineData()["status"];
    if (!list.isTable()) return {false, 0};
    bool claimable = false;
    int64_t claimed = 0;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const int64_t state = list[i]["state"].toInt(-1);
        claimable = claimable || state == 1;
        claimed += state == 2;
    }
    return {claimable, claimed};
}

void DailySignCtrl::sender16904(int64_t aim) {
    sendRequest(16904, {{"aim", Value(aim)}});
}

void DailySignCtrl::hander16904(const Value& msg) {
    common::messageOf(msg["msg"]);
    // The event carries the aim the server confirmed, and a refused claim fires nothing.
    if (msg["code"].toInt(0) == 1)
        services::GlobalEvent::getInstance().Fire(DailySignEvent::GET_ONLINE_RAWARD, {msg["aim"]});
}

// ---------------------------------------------------------------- gift code

void DailySignCtrl::request10945(const std::string& code) {
    // The code goes as typed; the server judges it. It is never written to the log.
    sendRequest(10945, {{"card_id", Value(code)}});
}

void DailySignCtrl::on10945(const Value& msg) {
    common::messageOf(msg["msg"]);
}

}  // namespace game
