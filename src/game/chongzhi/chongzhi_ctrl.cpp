/*
 * Connects the recharge window, the recharge model and the server. Requests go out through small
 * senders; answers pass a login check, are read through MessageFields, stored in the model and
 * then announced on the event bus. Claims, wheel turns and wheel settlements are remembered when
 * sent, since their handlers take the key or id from the request and not from the answer. Other
 * features reach this class through named links and the open-view event. config must run before
 * use, as it clears this state and fills the links.
 */
#include "game/chongzhi/chongzhi_ctrl.h"

#include <algorithm>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/charge_tables.h"
#include "engine/core/log.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/chongzhi/rot/vip_rot_view.h"
#include "game/game_request.h"
#include "game/login/denglu_mgr.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;
using Args = std::vector<Value>;

namespace {

// Missing arguments read as nil, so links may be called with fewer than they accept. The static
// value keeps the returned reference valid.
const Value& arg(const Args& a, size_t i) {
    static const Value nil;
    return i < a.size() ? a[i] : nil;
}

// 13902, 13907 and 16901 show the server's text.
void showText(const MessageFields& fields) {
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::showAssetsMsg(text->toText());
}

}  // namespace

ChongzhiModel& ChongzhiCtrl::getModel() const {
    return ChongzhiModel::getInstance();
}

// Returns the controller to its starting state. The window is closed before its pointer is
// dropped, and waiting requests are forgotten so that an answer from the earlier session can't be
// matched to a new one.
void ChongzhiCtrl::config() {
    if (chongzhi_panel && chongzhi_panel->isOpen()) chongzhi_panel->close();
    chongzhi_panel.reset();
    flag16900.clear();
    logged_in_ = false;
    claims_.clear();
    rot_turn_.clear();
    rot_settle_.clear();
    getModel().reset(this);
    fillLinks();
}

// The links capture this controller and the model by reference, so both must outlive the link
// table.
void ChongzhiCtrl::fillLinks() {
    using base::FeatureLinks;
    FeatureLinks::fill("ChongzhiCtrl.openChongzhiPanel", [this](const Args& a) {
        openChongzhiPanel(arg(a, 0), arg(a, 1), arg(a, 2));
        return Value();
    });
    FeatureLinks::fill("ChongzhiCtrl.request13901", [this](const Args&) {
        request13901();
        return Value();
    });
    FeatureLinks::fill("ChongzhiCtrl.getDollorCount", [this](const Args& a) {
        // Anything but a number gives nil, the same result as a price that isn't found.
        return arg(a, 0).isNumber() ? getDollorCount(arg(a, 0).toNumber()) : Value();
    });
    // The switch itself, as the country decision left it; nil while unset.
    FeatureLinks::fill("ChongzhiCtrl.ENABLE_LARGE_CHARGE", [](const Args&) {
        const auto& on = RechargeSwitches::get().ENABLE_LARGE_CHARGE;
        return on ? Value(*on) : Value();
    });
    ChongzhiModel& m = getModel();
    FeatureLinks::fill("ChongzhiModel.getForeverCard",
                       [&m](const Args&) { return m.getForeverCard(); });
    FeatureLinks::fill("ChongzhiModel.getYuekaInfo",
                       [&m](const Args&) { return m.getYuekaInfo(); });
    FeatureLinks::fill("ChongzhiModel.getImperialCard",
                       [&m](const Args&) { return Value(m.getImperialCard()); });
    FeatureLinks::fill("ChongzhiModel.getMonthCardTimeOut",
                       [&m](const Args&) { return Value(m.getMonthCardTimeOut()); });
    FeatureLinks::fill("ChongzhiModel.getVipData", [&m](const Args&) { return m.getVipData(); });
    FeatureLinks::fill("ChongzhiModel.setWeaponState", [&m](const Args& a) {
        m.setWeaponState(arg(a, 0).toInt(0));
        return Value();
    });
    FeatureLinks::fill("ChongzhiModel.setWeaponTime", [&m](const Args& a) {
        m.setWeaponTime(arg(a, 0).toInt(0));
        return Value();
    });
}

void ChongzhiCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Dropping the former handle first means a repeated call still leaves one handler, so one
    // event opens the window once.
    bus.UnBind(open_view_evt_);
    open_view_evt_ = bus.Bind(ChongzhiEvent::OPENVIEW, [this](const services::EventArgs& a) {
        // A missing or unknown kind becomes YUANBAO here, so openView never takes its nil branch
        // when it is called from this event.
        const auto kind = ChongZhiConst::kindOf(arg(a, 0));
        openView(Value(kind.value_or(ChongZhiConst::YUANBAO)), arg(a, 1));
    });
}

// Works in two steps: each number is tied to a handler name, then each name to a function. A new
// message needs an entry in both, and the name must match exactly.
void ChongzhiCtrl::registerProtocals() {
    const std::pair<uint32_t, const char*> handlers[] = {
        {13901, "on13901"},     {13902, "on13902"},     {13906, "on13906"},
        {13907, "on13907"},     {13999, "hander13999"}, {16900, "hander16900"},
        {16901, "hander16901"}, {11703, "hander11703"}, {11704, "hander11704"},
        {11705, "hander11705"}};
    for (const auto& [number, name] : handlers)
        RegisterProtocal(number, name);
    // Each handler is wrapped in the login check under its own number, which also appears in the
    // warning.
    defineHandler("on13901", [this](const Value& m) {
        if (loggedIn(13901)) on13901(m);
    });
    defineHandler("on13902", [this](const Value& m) {
        if (loggedIn(13902)) on13902(m);
    });
    defineHandler("on13906", [this](const Value& m) {
        if (loggedIn(13906)) on13906(m);
    });
    defineHandler("on13907", [this](const Value& m) {
        if (loggedIn(13907)) on13907(m);
    });
    defineHandler("hander13999", [this](const Value& m) {
        if (loggedIn(13999)) hander13999(m);
    });
    defineHandler("hander16900", [this](const Value& m) {
        if (loggedIn(16900)) hander16900(m);
    });
    defineHandler("hander16901", [this](const Value& m) {
        if (loggedIn(16901)) hander16901(m);
    });
    defineHandler("hander11703", [this](const Value& m) {
        if (loggedIn(11703)) hander11703(m);
    });
    defineHandler("hander11704", [this](const Value& m) {
        if (loggedIn(11704)) hander11704(m);
    });
    defineHandler("hander11705", [this](const Value& m) {
        if (loggedIn(11705)) hander11705(m);
    });
}

// Once true, the answer is kept until config clears it, so the login manager is asked only up to
// the first success. A message that comes earlier is dropped, not queued.
bool ChongzhiCtrl::loggedIn(uint32_t number) {
    if (!logged_in_) logged_in_ = DengluMgr::getInstance().isLoggedIn();
    if (!logged_in_) engine::logWarning("recharge: %u before the first login; dropped", number);
    return logged_in_;
}

// ---- the window

void ChongzhiCtrl::openView(const Value& kind, const Value& vipLev) {
    // No kind opens the recharge page without choosing a product list. An unknown kind also ends
    // up as nil below, after kindOf has logged it.
    if (kind.isNil()) {
        openChongzhiPanel(Value(ChongZhiTypeConst::chongzhi), Value(), vipLev);
        return;
    }
    const auto k = ChongZhiConst::kindOf(kind);
    // Only the ingot list is blocked in this server state; the other kinds still open. An empty k
    // compares unequal to YUANBAO, so an unknown kind isn't stopped here.
    if (k == ChongZhiConst::YUANBAO && DengluMgr::getInstance().getServerState() == 1) {
        common::message("封测期间不可充值，可通过封测活动获得元宝！");
        return;
    }
    openChongzhiPanel(Value(ChongZhiTypeConst::chongzhi), k ? Value(*k) : Value(), vipLev);
}

// The VIP kind needs its own data, so 16701 is sent before the page opens. The default level is
// used only if the caller gave none.
void ChongzhiCtrl::openChongzhiPanel(const Value& tab, const Value& kind, const Value& vipLev) {
    const auto k = ChongZhiConst::kindOf(kind);
    Value level = vipLev;
    if (k == ChongZhiConst::VIP) {
        VipCtrl::getInstance().sender16701(1);
        if (level.isNil()) level = Value(VipModel::getInstance().getOpenDefaultLev());
    }
    const std::string name = tab.isText() && !tab.textRef().empty()
                                 ? tab.toText()
                                 : std::string(ChongZhiTypeConst::chongzhi);
    // The panel holds the call: the window may close itself inside it.
    const auto panel = getChongzhiPanel();
    // A recognised kind is passed on as its number, so "VIP" arrives as 4. An unrecognised one
    // goes through as it was given.
    panel->openTabByName(name, kind.isNil() || !k ? kind : Value(*k), level);
}

// Created on first use and kept after closing, until config drops it.
std::shared_ptr<ChongzhiPanel> ChongzhiCtrl::getChongzhiPanel() {
    if (!chongzhi_panel) chongzhi_panel = std::make_shared<ChongzhiPanel>(this);
    return chongzhi_panel;
}

void ChongzhiCtrl::closeChongzhiPanel() {
    // The local copy keeps the panel alive through close, even if the member is reset meanwhile.
    if (const auto panel = chongzhi_panel; panel && panel->isOpen()) panel->close();
}

ChongzhiView* ChongzhiCtrl::getView() {
    return getChongzhiPanel()->getProductView();
}

// ---- requests

void ChongzhiCtrl::request13901() {
    const Value& local = RechargeSwitches::get().CHONGZHIDATA;
    if (common::GlobalConstants::getInstance().IS_SHENHE && local.isTable()) {
        applyIngotList(local.deepCopy());
        return;
    }
    sendRequest(13901);
}

void ChongzhiCtrl::request13902(int64_t rmb) const {
    sendRequest(13902, {{"rmb", Value(rmb)}});
}

void ChongzhiCtrl::request13906(int64_t label) const {
    sendRequest(13906, {{"label", Value(label)}});
}

// Returns true only if the request was really sent; an empty result from send counts as not sent.
bool ChongzhiCtrl::request13907(int64_t label, int64_t rmb) const {
    const auto sent =
        PaidRequests::getInstance().send(13907, {{"label", Value(label)}, {"rmb", Value(rmb)}});
    return sent.value_or(false);
}

// The mark left here lets hander16900 tell an answer to this request from data the server sent
// unasked.
void ChongzhiCtrl::sender16900() {
    flag16900.send(true);
}

// The key is remembered along with the request, because hander16901 marks the tier by it.
void ChongzhiCtrl::sender16901(int64_t key) {
    claims_.send(key, {{"key", Value(key)}});
}

void ChongzhiCtrl::sender13999(int64_t sign) const {
    sendRequest(13999, {{"sign", Value(sign)}});
}

void ChongzhiCtrl::sender11703() {
    sendRequest(11703);
}

bool ChongzhiCtrl::sender11704() {
    // One turn at a time: a second answer would turn the pointer twice.
    if (!rot_turn_.empty()) {
        engine::logInfo("vip wheel: a turn still waits for its answer; not sent");
        return false;
    }
    return rot_turn_.send(true).has_value();
}

// Remembers the prize id, which hander11705 later hands to its listeners.
void ChongzhiCtrl::sender11705(int64_t id) {
    rot_settle_.send(id);
}

// Finds the dollar price in two steps: the local price leads to a product and its gold, then the
// dollar table is searched for a row with the same gold. Nil means that one of the steps found
// nothing.
Value ChongzhiCtrl::getDollorCount(double price) const {
    // Written as a negation so that NaN is refused along with zero and negative prices.
    if (!(price > 0)) return Value();
    // Adding a half rounds instead of cutting off: 4.35 * 100 is slightly below 435 in floating
    // point and would otherwise become 434.
    const auto cents = static_cast<int64_t>(price * 100 + 0.5);
    const Value local = getModel().getCZInfo(cents);
    if (!local.isTable() || !local["gold"].isNumber()) return Value();
    const int64_t gold = local["gold"].toInt();
    Value found;
    const Value dollars = base::Config::get("ChargeList_udra");
    if (!dollars.isTable()) return Value();
    // The callback returns true to go on and false to stop, so the first matching row wins. A row
    // without gold reads as -1 and doesn't match a real amount.
    dollars.forEach([&](const engine::Key&, const Value& row) {
        if (!row.isTable() || row["gold"].toInt(-1) != gold || !row["val"].isNumber()) return true;
        found = row["val"];
        return false;
    });
    return found;
}

// ---- handlers

void ChongzhiCtrl::on13901(const Value& msg) {
    const MessageFields fields(13901, msg);
    // An unknown message is dropped whole, so the model keeps its former list.
    if (!fields.known()) return;
    Value answer = Value::table();
    for (const auto& [name, value] : fields.fields())
        answer.set(name, value);
    applyIngotList(answer);
}

// The ingot list, checked: the server's (through MessageFields) or review mode's own.
void ChongzhiCtrl::applyIngotList(const Value& answer) {
    ChongzhiModel& m = getModel();
    // The server sends hundredths: the products keep them as whole numbers.
    Value list = Value::table();
    // This list carries no label, unlike the one on13906 builds.
    list.set("charge_list", answer["charge_list"]);
    // Each of these fields is optional: when it is missing or no integer, the model keeps its old
    // value.
    if (answer["is_imperial_card"].isInt()) m.setImperialCard(answer["is_imperial_card"].toInt());
    if (answer["month_card_timeout"].isInt())
        m.setMonthCardTimeOut(answer["month_card_timeout"].toInt());
    if (answer["charge_return_rate"].isInt())
        m.setChargeReturnRate(answer["charge_return_rate"].toInt());
    m.setSrvData(list);
    // Fired last, so that listeners reading the model find the new values.
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::MONTH_TIME_EVT, {});
}

void ChongzhiCtrl::on13902(const Value& msg) {
    const MessageFields fields(13902, msg);
    showText(fields);
    // A missing code reads as 0 and counts as failure. The text has been shown by then, whatever
    // the outcome.
    if (fields.integer("code", 0) != 1) return;
    request13901();
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::SUCCESS, {});
}

void ChongzhiCtrl::on13906(const Value& msg) {
    const MessageFields fields(13906, msg);
    // The label tells which product list the answer belongs to, so without it the rows can't be
    // stored.
    if (!fields.has("label")) {
        engine::logError("recharge: 13906 without its label; dropped");
        return;
    }
    Value answer = Value::table();
    answer.set("label", Value(fields.integer("label")));
    if (const Value* list = fields.find("val_list")) answer.set("val_list", *list);
    getModel().setSrvData(answer);
}

void ChongzhiCtrl::on13907(const Value& msg) {
    showText(MessageFields(13907, msg));
}

void ChongzhiCtrl::hander13999(const Value& msg) {
    const MessageFields fields(13999, msg);
    // The sign is sent straight back to the server unchanged.
    if (fields.has("sign")) sender13999(fields.integer("sign"));
}

void ChongzhiCtrl::hander16900(const Value& msg) {
    const MessageFields fields(16900, msg);
    Value answer = Value::table();
    if (fields.has("charge")) answer.set("charge", Value(fields.integer("charge")));
    // Each tier is a row of the accumulated-recharge page.
    if (const Value* status = fields.find("status"))
        answer.set("status", takeList(16900, *status, "status", ChongzhiModel::kMaxRechargeTiers));
    // Data may come without a request, so an empty queue is normal here and is tested before take.
    // The model learns through asked which case it was.
    const bool asked = !flag16900.empty() && flag16900.take().has_value();
    getModel().updateRechargeData(answer, asked);
}

void ChongzhiCtrl::hander16901(const Value& msg) {
    const MessageFields fields(16901, msg);
    // Taken before any return, so a refused claim also leaves the queue. Otherwise the next answer
    // would be matched to the wrong key.
    const auto claim = claims_.take();
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message2(text->toText());
    if (!claim || fields.integer("code", 0) != 1) return;
    getModel().markClaimed(claim->what);
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::RECEIVE_RECHARGE_EVT,
                                              {Value(claim->what)});
}

// ---- the VIP wheel

void ChongzhiCtrl::hander11703(const Value& msg) {
    // The state is shown whoever asked: it is read against no request.
    const MessageFields fields(11703, msg);
    // Starts from the stored state, so a count missing from the message keeps its old value.
    // Negative counts are raised to 0.
    VipRotState state;
    if (const auto& old = getModel().getRotState()) state = *old;
    state.get_times = std::max<int64_t>(0, fields.integer("get_times", state.get_times));
    state.all_times = std::max<int64_t>(0, fields.integer("all_times", state.all_times));
    // The records are replaced as a whole, and only when a list came. Rows without a numeric id
    // are skipped, and a missing name becomes empty text.
    if (msg["record_server"].isTable()) {
        state.records.clear();
        for (const Value& r : takeList(11703, msg["record_server"], "record_server")) {
            if (!r.isTable() || !r["id"].isNumber()) continue;
            state.records.push_back(
                {r["name"].isText() ? r["name"].toText() : "", r["id"].toInt(), r["val"].toInt(0)});
        }
    }
    getModel().setRotState(std::move(state));
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::ROT_DATA);
}

void ChongzhiCtrl::hander11704(const Value& msg) {
    const MessageFields fields(11704, msg);
    // An answer with no turn waiting is ignored, text included. Taking the turn also allows
    // sender11704 to send the next one, even if this one failed.
    if (!rot_turn_.take()) return;
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message2(text->toText());
    if (fields.integer("code", 0) != 1 || !fields.has("id")) return;
    const int64_t id = fields.integer("id");
    // The cast gives null when the page isn't the wheel view, which is then handled like a closed
    // wheel.
    const auto* wheel =
        chongzhi_panel && chongzhi_panel->isOpen()
            ? dynamic_cast<VipRotView*>(chongzhi_panel->getViewByName(ChongZhiTypeConst::rot))
            : nullptr;
    // Won with the wheel gone: nothing turns, the prize is taken at once.
    if (!wheel || !wheel->isOpen()) {
        sender11705(id);
        return;
    }
    // With the wheel open, 11705 isn't sent here; the event only passes on the id to turn to.
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::ROT_TURN, {Value(id)});
}

void ChongzhiCtrl::hander11705(const Value& msg) {
    const MessageFields fields(11705, msg);
    const auto settled = rot_settle_.take();
    if (!settled) return;
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message2(text->toText());
    if (fields.integer("code", 0) != 1) return;
    // The id comes from the remembered request, not from the answer.
    services::GlobalEvent::getInstance().Fire(ChongzhiEvent::ROT_SETTLED, {Value(settled->what)});
    // The turn spent a ticket and added a record: the counts and the list come again.
    sender11703();
}

}  // namespace game
