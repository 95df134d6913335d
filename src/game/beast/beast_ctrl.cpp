/*
 * Carries the beast's traffic with the server: requests go out after their numbers are checked
 * against the width of their fields, and answers come back to the handlers bound in
 * registerProtocals. Answer 15801 replaces the model's whole record, while 15806, 15816 and 15817
 * change single values of it. The other answers show a message, fire an event or open a window.
 * The model sends its own requests back through this class, so the two reach each other as
 * singletons.
 */
#include "game/beast/beast_ctrl.h"

#include <iterator>
#include <string>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/render_mgr.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kMaxU8 = 0xFF;
constexpr int64_t kMaxU16 = 0xFFFF;
constexpr int64_t kMaxU32 = 0xFFFFFFFFLL;

// A request field wider than its wire would name another record: refused, never wrapped.
bool fits(const char* request, const char* field, int64_t value, int64_t max) {
    // Negative values are refused too. For a 16-bit field 65535 passes and 65536 does not.
    if (value >= 0 && value <= max) return true;
    engine::logError("beast: %s %s %lld does not fit the request; not sent", request, field,
                     static_cast<long long>(value));
    return false;
}

using base::event_bus::fire;

// A missing code reads as 0, which the handlers treat like a refusal, since they act on 1 alone.
int64_t code(const Value& msg) {
    return msg["code"].toInt(0);
}

}  // namespace

BeastModel& BeastCtrl::model() const {
    return BeastModel::getInstance();
}

void BeastCtrl::config() {
    // A director reset dropped every binding: bind the relogin again.
    relogin_event = 0;
    fillLinks();
}

void BeastCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    BeastModel& m = model();
    // The handle lives in the model. Dropping the old binding first leaves one in place when this
    // runs again; two would request the record twice.
    if (m.request_info_evt != 0) bus.UnBind(m.request_info_evt);
    m.request_info_evt = bus.Bind(EventId::ROLE_CREATE_SUCCESS,
                                  [this](const services::EventArgs&) { requestRideInfo(); });
    // Bound once and kept, as a nonzero handle shows; config() sets it back to 0.
    if (relogin_event == 0) {
        // An advance sent on the lost connection is never answered: its guard ends with it.
        relogin_event = bus.Bind(DengluEvent::RE_LINK_GAME, [this](const services::EventArgs&) {
            model().endLevUp();
            requestRideInfo();
        });
    }
}

void BeastCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, Handler fn) {
        // The name joins the two registrations: 15801 becomes "on15801" in both.
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(15801, [this](const Value& m) { on15801(m); });
    bind(15806, [this](const Value& m) { on15806(m); });
    // This answer and 15818 show the server's message and touch no state here.
    bind(15807, [](const Value& m) { common::messageOf(m["msg"]); });
    // Putting on and taking off share a handler and differ just in the event fired on success.
    bind(15811,
         [this](const Value& m) { on15811(m, BeastOutsideEvent::GODSOUL_PUTON_EQUIP_SUCC); });
    bind(15812,
         [this](const Value& m) { on15811(m, BeastOutsideEvent::GODSOUL_TAKEOFF_EQUIP_SUCC); });
    bind(15816, [this](const Value& m) { on15816(m); });
    bind(15817, [this](const Value& m) { on15817(m); });
    bind(15818, [](const Value& m) { common::messageOf(m["msg"]); });
    bind(15819, [this](const Value& m) { onSkinActivated(m); });
    bind(15820, [this](const Value& m) { on15820(m); });
    bind(15821, [this](const Value& m) { onSkinActivated(m); });
}

// Publishes two requests under text names, so that other features can call them without including
// this header.
void BeastCtrl::fillLinks() {
    using base::FeatureLinks;
    using Args = std::vector<Value>;
    // Arguments beyond the end of the list read as nil, which toInt(0) then turns into 0.
    const auto arg = [](const Args& a, size_t i) { return i < a.size() ? a[i] : Value(); };
    FeatureLinks::fill("BeastCtrl.request15819", [this, arg](const Args& a) {
        request15819(arg(a, 0).toInt(0));
        return Value();
    });
    FeatureLinks::fill("BeastCtrl.request15821", [this, arg](const Args& a) {
        request15821(arg(a, 0).toInt(0));
        return Value();
    });
}

// ---- requests

void BeastCtrl::requestRideInfo() const {
    sendRequest(15801);
}

bool BeastCtrl::requestRidePass() const {
    // An empty result from sendRequest counts as not sent. The model passes this answer on to
    // PaidRequests.
    return sendRequest(15806).value_or(false);
}

void BeastCtrl::requestRideGift() const {
    sendRequest(15807);
}

void BeastCtrl::requestDressEquip(int64_t itemId) const {
    if (!fits("15811", "item_id", itemId, kMaxU32)) return;
    sendRequest(15811, {{"item_id", Value(itemId)}});
}

void BeastCtrl::requestOffEquip(int64_t itemId) const {
    if (!fits("15812", "item_id", itemId, kMaxU32)) return;
    sendRequest(15812, {{"item_id", Value(itemId)}});
}

void BeastCtrl::requestChangeRes(int64_t jie) const {
    if (!fits("15816", "jie", jie, kMaxU16)) return;
    sendRequest(15816, {{"jie", Value(jie)}});
}

void BeastCtrl::requestOn(int64_t flag) const {
    if (!fits("15817", "flag", flag, kMaxU8)) return;
    sendRequest(15817, {{"flag", Value(flag)}});
}

void BeastCtrl::request15818(int64_t itemIdLev, const std::vector<int64_t>& itemIds) const {
    if (!fits("15818", "item_id_lev", itemIdLev, kMaxU32)) return;
    // The number of entries is held to the 16-bit limit as well.
    if (itemIds.size() > static_cast<size_t>(kMaxU16)) {
        engine::logError("beast: 15818 lists %zu pieces; not sent", itemIds.size());
        return;
    }
    Value list = Value::table(itemIds.size());
    for (const int64_t id : itemIds) {
        // One id that does not fit drops the whole request; a shortened list is never sent.
        if (!fits("15818", "item_id", id, kMaxU32)) return;
        Value entry = Value::table();
        entry.set("item_id", Value(id));
        list.append(entry);
    }
    sendRequest(15818, {{"item_id_lev", Value(itemIdLev)}, {"item_id_list", list}});
}

void BeastCtrl::request15819(int64_t itemBid) const {
    if (!fits("15819", "item_bid", itemBid, kMaxU32)) return;
    sendRequest(15819, {{"item_bid", Value(itemBid)}});
}

void BeastCtrl::request15821(int64_t itemBid) const {
    if (!fits("15821", "item_bid", itemBid, kMaxU32)) return;
    sendRequest(15821, {{"item_bid", Value(itemBid)}});
}

void BeastCtrl::requestBeastAddStar(int64_t surfaceId) const {
    if (!fits("15820", "surface_id", surfaceId, kMaxU16)) return;
    sendRequest(15820, {{"surface_id", Value(surfaceId)}});
}

// ---- answers

void BeastCtrl::on15801(const Value& msg) {
    const MessageFields fields(15801, msg);
    // One refused field is enough to drop the record, so the model never takes in a half-read one.
    if (!fields.known() || !fields.refused().empty()) {
        engine::logError("beast: 15801 dropped, the record kept as it was");
        return;
    }
    // Every look the server lists is kept, whether the shipped design has its row or not; one
    // worn piece per slot type.
    msg.set("surface_list", takeList(15801, msg["surface_list"], "surface_list"));
    msg.set("surface_star", takeList(15801, msg["surface_star"], "surface_star"));
    // At most eight pieces are taken, the length of kSlotTypes.
    msg.set("items", takeList(15801, msg["items"], "items", std::size(BeastConst::kSlotTypes)));
    BeastModel& m = model();
    // Read before setRideInfo, which overwrites the stage; afterwards the step from 0 to 1 could
    // no longer be seen.
    const int64_t before = m.getOwnState();
    m.setRideInfo(msg);
    if (before == 0 && msg["jie"].toInt(0) == 1) fire(BeastEvent::NEW_ADD);
    // The gift flag follows from the list: any entry sets it, an empty list clears it.
    m.setHasGift(msg["can_item_list"].size() > 0);
}

// Success and refusal take the same path here: listeners get the code inside the answer and judge
// it themselves.
void BeastCtrl::on15806(const Value& msg) {
    common::messageOf(msg["msg"]);
    const MessageFields fields(15806, msg);
    // The wait ends with any answer; a luck that cannot be read counts as 0.
    model().setCurLuck(fields.integer("jie_luck", 0));
    Value answer = Value::table();
    answer.set("code", Value(fields.integer("code", 0)));
    answer.set("msg", msg["msg"]);
    answer.set("jie_luck", Value(fields.integer("jie_luck", 0)));
    fire(BeastEvent::UP_STATE_RESULT, {answer});
    // Put off to the next frame so that the listeners of UP_STATE_RESULT have finished first.
    services::RenderMgr::getInstance().doNextFrame(
        [] { fire(BeastOutsideEvent::GUIDER_DATA_CHANGE, {Value(14)}); });
}

void BeastCtrl::on15811(const Value& msg, const char* event) {
    common::messageOf(msg["msg"]);
    if (code(msg) == 1) fire(event, {Value(BeastConst::kGodSoulType)});
}

// On success the model stores the new look and fires FACE_CHANGE. A refused answer, or one without
// a "jie", leaves the look as it was.
void BeastCtrl::on15816(const Value& msg) {
    common::messageOf(msg["msg"]);
    const MessageFields fields(15816, msg);
    if (fields.integer("code", 0) != 1 || !fields.has("jie")) return;
    model().setUseRes(fields.integer("jie"));
}

void BeastCtrl::on15817(const Value& msg) {
    common::messageOf(msg["msg"]);
    const MessageFields fields(15817, msg);
    if (fields.integer("code", 0) != 1 || !fields.has("flag")) {
        // Refused: the flag stays, and the window's toggle, flipped at the touch, redraws from it.
        services::GlobalEvent::getInstance().Fire(BeastEvent::ONRIDE_CHANGE);
        return;
    }
    // setOn fires ONRIDE_CHANGE itself, so the window hears of both outcomes.
    model().setOn(fields.integer("flag"));
}

// Serves 15819 and 15821. Success opens the role window on the beast's tab; the page goes by its
// name, one of those BeastViewType::fromValue understands.
void BeastCtrl::onSkinActivated(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (code(msg) != 1) return;
    base::FeatureLinks::call("RoleCtrl.openRoleHeroPanel",
                             {Value(BeastConst::kRoleTab), Value("MIGRATION")});
}

// Fired for refusals too, with the code in the table. The star list is not changed here;
// setRideInfo fills it from the next full record.
void BeastCtrl::on15820(const Value& msg) {
    common::messageOf(msg["msg"]);
    Value answer = Value::table();
    answer.set("code", Value(code(msg)));
    answer.set("msg", msg["msg"]);
    answer.set("surface_id", Value(msg["surface_id"].toInt(0)));
    fire(BeastEvent::ADD_STAR_RESULT, {answer});
}

}  // namespace game
