/*
 * Carries the server's daily messages into the shared DailyData and announces the changes as
 * global events. registerProtocals ties each message number to a handler; the request methods only
 * send, and the answers come back through those handlers. A vitality refresh needs two answers,
 * the reward steps of 13790 and the totals of 13781, which meet in data->updateReward in whichever
 * order they arrive. config resets the state, and the first scene start after it builds the lists
 * and begins to follow the role's vitality.
 */
#include "game/daily/daily_ctrl.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/activity/activity_events.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_helpers.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/server_list.h"
#include "services/render_mgr.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr int64_t kBanditId = 102;

using daily_helpers::roleLevel;

Value iconRecord(const char* label, const char* name) {
    Value r = Value::table();
    r.set("label", Value(label));
    r.set("name", Value(name));
    return r;
}

// The readable list field of an answer; an empty list when it cannot be read.
Value listField(const MessageFields& f, const char* name) {
    const Value* v = f.find(name);
    return v && v->isTable() ? *v : Value::table();
}

// Rows without a numeric huoli are dropped, while order and duplicates are kept: 20, a row without
// the field, 60 gives {20, 60}.
std::vector<int64_t> thresholds(const Value& list) {
    std::vector<int64_t> out;
    for (const Value& e : list.elements())
        if (e["huoli"].isNumber()) out.push_back(e["huoli"].toInt());
    return out;
}

}  // namespace

DailyCtrl::~DailyCtrl() = default;

void DailyCtrl::config() {
    total = 0;
    max_count = 0;
    // Next-frame work queued by on13781 before the reset now fails its serial check, so old totals
    // cannot reach the new data.
    ++huoliSerial_;
    if (data) data->DeleteMe();
    data = DailyData::New();
    // A director reset took the screens' nodes: each is made again on its next use.
    view.reset();
    tip.reset();
    calendar_panel.reset();
    login_event_success = 0;
    // A zero here is what lets onSceneStart bind to the role again.
    vitality_event = 0;
    fillLinks();
}

void DailyCtrl::fillLinks() {
    // Lets other features start a jump by name. An empty argument list does nothing, and the
    // caller always gets nil, not whether the id had a row.
    FeatureLinks::fill("DailyCtrl.dailyFun", [this](const std::vector<Value>& a) {
        if (!a.empty()) dailyFun(a[0]);
        return Value();
    });
    fillScreenLinks();
}

void DailyCtrl::registerEvents() {
    login_event_success = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_START, [this](const services::EventArgs&) { onSceneStart(); });
}

void DailyCtrl::onSceneStart() {
    // The role and the tables are there now: the lists are built once, before any window.
    initConfig();
    // The "reward" icon is the welfare window's: its controller shows it at this same first
    // start and keeps its red dot, so it is not shown twice.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo(); role && !vitality_event) {
        vitality_event = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const auto& a) {
            // The arguments are the attribute's name and its new value; other attributes and
            // values that are no number pass by.
            if (a.size() < 2 || a[0].toText() != "vitality" || !a[1].isNumber()) return;
            total = a[1].toInt();
            // total and the copy in data must move together, as in guiderUp. max_count and the
            // current sum wait for the next 13781.
            data->setTotalHuoli(total);
        });
    }
    // Ends the one-time start: exchange zeroes the stored handle while UnBind gets the old value,
    // so later scene starts do not come here.
    services::GlobalEvent::getInstance().UnBind(std::exchange(login_event_success, 0));
}

void DailyCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (DailyCtrl::*fn)(const Value&)) {
        // The same name goes to both calls; it is the link between the message number and its
        // handler.
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(10922, "on10922", &DailyCtrl::on10922);
    bind(10923, "on10923", &DailyCtrl::on10923);
    bind(10924, "on10924", &DailyCtrl::on10924);
    bind(10925, "on10925", &DailyCtrl::on10925);
    bind(13781, "on13781", &DailyCtrl::on13781);
    bind(13786, "on13786", &DailyCtrl::on13786);
    bind(13787, "on13787", &DailyCtrl::on13787);
    bind(13788, "on13788", &DailyCtrl::on13788);
    bind(13789, "on13789", &DailyCtrl::on13789);
    bind(13790, "on13790", &DailyCtrl::on13790);
}

// ---- requests

void DailyCtrl::request10922() {
    sendRequest(10922);
}
void DailyCtrl::request10923(int64_t id) {
    sendRequest(10923, {{"id", Value(id)}});
}
void DailyCtrl::request10924() {
    sendRequest(10924);
}
void DailyCtrl::request10925(int64_t id) {
    sendRequest(10925, {{"id", Value(id)}});
}
void DailyCtrl::sender13790() {
    sendRequest(13790);
}
void DailyCtrl::richang() {
    sendRequest(13786);
}
void DailyCtrl::reward() {
    sendRequest(13787);
}
void DailyCtrl::request13789(int64_t huoli) {
    sendRequest(13789, {{"huoli", Value(huoli)}});
}

// The rebuild comes before the sends, so the answers land in the new lists.
void DailyCtrl::huoli(bool reinit) {
    if (reinit) initConfig();
    sender13790();
    sendRequest(13781);
}

void DailyCtrl::initConfig() {
    data->initHuoli();
    data->initRichang();
}

// ---- handlers

void DailyCtrl::banditIcon(const Value& record) {
    // A record without a readable id counts as -1 and is passed over like that of any other
    // activity.
    if (record["id"].toInt(-1) != kBanditId) return;
    const bool show = record["status"].toInt(0) > 0;
    Value icon = iconRecord("强盗", "qiangdao");
    // Keys start at 1, so this is the first argument. It becomes the icon's timestamp only when
    // the icon is to show; the event is fired for hiding too.
    const Value& first = record["int_args"][1]["val"];
    if (show && first.isNumber()) icon.set("timestamp", first);
    services::GlobalEvent::getInstance().Fire(ActivityContants::ACTIVITIES_ICON,
                                              {icon, Value(show)});
}

void DailyCtrl::on10924(const Value& msg) {
    for (const Value& r :
         takeList(10924, msg["act_list"], "act_list", ActivityContants::kMaxActivityStates))
        banditIcon(r);
}

void DailyCtrl::on10925(const Value& msg) {
    banditIcon(msg);
}

void DailyCtrl::on13781(const Value& msg) {
    const MessageFields f(13781, msg);
    if (!f.known()) return;
    const std::vector<HuoliRowPtr> rows = data->updateHuoli(listField(f, "huoli_list"));
    // An answer without total_val keeps the total already known.
    const int64_t totalVal = f.integer("total_val", data->getTotalHuoli());
    std::vector<int64_t> claimed = thresholds(listField(f, "lingqu_list"));
    // The rows are updated at once, but totals, claimed steps and rewards wait for the next frame.
    // The lambda is mutable so that it can move claimed out of its capture.
    services::RenderMgr::getInstance().doNextFrame(
        [this, serial = huoliSerial_, rows, totalVal, claimed = std::move(claimed)]() mutable {
            if (serial != huoliSerial_) return;
            guiderUp(rows, totalVal);
            data->updateLingQuList(std::move(claimed));
            // claimed has been moved from by now, so the list is read back from data.
            data->updateReward(data->getLingQuList(), totalVal);
        });
}

// Sums only the rows of this answer: 20 of 20 and 5 of 30 give max_count 50 and a current sum of
// 25. total is not derived from them but taken from the server. The event goes out last, so
// listeners read the new values.
void DailyCtrl::guiderUp(const std::vector<HuoliRowPtr>& rows, int64_t totalVal) {
    int64_t maxSum = 0;
    int64_t curSum = 0;
    for (const auto& r : rows) {
        maxSum += r->total_huoli;
        curSum += r->cur_huoli;
    }
    max_count = maxSum;
    total = totalVal;
    data->setTotalHuoli(totalVal);
    data->setCurHuoli(curSum);
    services::GlobalEvent::getInstance().Fire(DailyOuterEvent::GUIDER_DATA_CHANGE, {Value(5)});
}

bool DailyCtrl::isNeedGuiderUp() const {
    const Value cap = base::Config::get("HuoliClearVal2")[roleLevel()];
    if (!cap.isNumber()) return false;
    // A total of 0 never counts, whatever the cap. With a cap of 100, 99 gives false and 100 gives
    // true.
    return total != 0 && total >= cap.toInt();
}

void DailyCtrl::on13786(const Value& msg) {
    if (!msg.isTable()) {
        engine::logError("DailyCtrl.on13786: not a record");
        return;
    }
    // Stored even while the window is closed; only the refresh of the shown list depends on it
    // being open, and the event goes out either way.
    data->setDailyData(msg);
    if (isOpenView()) data->updateRichang(msg);
    services::GlobalEvent::getInstance().Fire(DailyEvent::DAILY_INFO_UPDATE, {msg});
}

void DailyCtrl::on13787(const Value& msg) {
    const MessageFields f(13787, msg);
    if (!f.known()) return;
    // The claimed steps concern only an open window, but the server's text is shown regardless.
    if (isOpenView()) onViewReward(thresholds(listField(f, "lingqu_list")));
    if (const Value* text = f.find("msg")) common::message(text->toText());
}

void DailyCtrl::on13789(const Value& msg) {
    const MessageFields f(13789, msg);
    if (!f.known()) return;
    if (const Value* text = f.find("msg")) common::message(text->toText());
    // A missing code reads as 0, so such an answer gives at most a toast; listeners hear only of
    // code 1 with a huoli step.
    if (f.integer("code", 0) == 1 && f.has("huoli"))
        services::GlobalEvent::getInstance().Fire(DailyEvent::GIFT_DATA_CHANGE,
                                                  {Value(f.integer("huoli"))});
}

void DailyCtrl::on13790(const Value& msg) {
    const MessageFields f(13790, msg);
    if (!f.known()) return;
    std::vector<HuoliStepPtr> steps;
    for (const Value& s : listField(f, "huoli_limit_list").elements()) {
        auto step = std::make_shared<HuoliStep>();
        step->huoli = s["huoli"].toInt(0);
        for (const Value& item : s["item_list"].elements())
            step->item_list.emplace_back(item["item_bid"].toInt(0), item["item_cnt"].toInt(0));
        steps.push_back(std::move(step));
    }
    data->updateLimitList(std::move(steps));
    // The claimed list comes with 13781. If that has not arrived yet, nothing is done here and
    // on13781 updates the rewards later.
    if (data->getLingQuList()) data->updateReward(data->getLingQuList(), data->getTotalHuoli());
}

}  // namespace game
