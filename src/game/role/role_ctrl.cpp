/*
 * Turns the server's role messages into changes on one RoleVo record and passes the results on.
 * Messages 10301, 10302, 10303 and 10306 go through applyRoleMessage and 10305 through
 * onAssetChanges; both end in applyToRole, which creates the record on demand, applies the fields
 * and then announces a new role. A binding that ensureRole puts on the record forwards level, VIP
 * level and sex changes to the global bus. The feature links reach the same record and look at
 * role_ on each call, so they can be filled before a role exists.
 */
#include "game/role/role_ctrl.h"

#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/enums_tables.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Missing positions give a shared nil, so a link called with too few arguments falls into its own
// type checks. The nil is static because a reference to it is returned.
const Value& arg(const std::vector<Value>& args, size_t i) {
    static const Value nil;
    return i < args.size() ? args[i] : nil;
}

// The buff list of 10301 as the map by buff bid that the record's readers expect.
Value buffMap(const Value& list) {
    Value map = Value::table();
    // Value lists count from 1. A buff without an integer bid is left out, and of two with the
    // same bid the later stays: bids 7, 9, 7 give two entries, with the third buff under 7.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& buff = list[i];
        if (buff["bid"].isInt()) map.set(buff["bid"].toInt(), buff);
    }
    return map;
}

}  // namespace

void RoleCtrl::config() {
    // A reset starts a fresh run: no role until the server sends one.
    role_.reset();
    // Back to nil, so the new run's first values count as a starting point and not as a change
    // from the previous role.
    lastLev_ = Value();
    lastVip_ = Value();
    lastSex_ = Value();
    fillLinks();
}

void RoleCtrl::fillLinks() {
    FeatureLinks::fill("RoleCtrl.getSelfRoleVo",
                       [this](const std::vector<Value>&) { return getSelfRoleVo(); });
    // The record's own binding: (record, event, function object) gives a handle.
    FeatureLinks::fill("RoleVo.Bind", [this](const std::vector<Value>& a) -> Value {
        auto fn = arg(a, 2).toObject<FeatureLinks::Fn>();
        // The caller must pass the very table getSelfRoleVo gives; a copy with equal fields is
        // refused, and so is a record kept from before a reset.
        if (!role_ || !role_->record().sameTable(arg(a, 0)) || !arg(a, 1).isText() || !fn) {
            engine::logError("RoleVo.Bind: not the own role record, or no event and function");
            return {};
        }
        return Value(
            role_->Bind(arg(a, 1).toText(), [fn](const std::vector<Value>& args) { (*fn)(args); }));
    });
    FeatureLinks::fill("RoleVo.UnBind", [this](const std::vector<Value>& a) -> Value {
        if (role_ && arg(a, 1).isInt()) role_->UnBind(arg(a, 1).toInt());
        return {};
    });
    FeatureLinks::fill("RoleVo.setRoleAttribute", [this](const std::vector<Value>& a) -> Value {
        if (!role_ || !role_->record().sameTable(arg(a, 0)) || !arg(a, 1).isText()) return {};
        role_->setRoleAttribute(arg(a, 1).toText(), arg(a, 2));
        return {};
    });
    FeatureLinks::fill("RoleCtrl.sender18908", [this](const std::vector<Value>& a) -> Value {
        // An argument that is missing or not a number becomes 0, and the request is still sent.
        sender18908(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
        return {};
    });
    FeatureLinks::fill("RoleCtrl.sender10343", [this](const std::vector<Value>& a) -> Value {
        sender10343(arg(a, 0).toText());
        return {};
    });
}

void RoleCtrl::registerProtocals() {
    // The four messages share one handler; each lambda keeps its own copy of the number, which
    // applyRoleMessage needs to read the fields.
    for (const uint32_t n : {10301u, 10302u, 10303u, 10306u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n),
                      [this, n](const Value& msg) { applyRoleMessage(n, msg); });
    }
    RegisterProtocal(10305);
    defineHandler("handle_10305", [this](const Value& msg) { onAssetChanges(msg); });
    RegisterProtocal(10343);
    defineHandler("handle_10343", [this](const Value& msg) { onRename(msg); });
    // The decomposition's outcome text, whatever the outcome.
    RegisterProtocal(18908);
    defineHandler("handle_18908", [](const Value& msg) {
        const MessageFields fields(18908, msg);
        if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
            common::message(text->toText());
    });
    RegisterProtocal(10959);
    defineHandler("handle_10959", [this](const Value& msg) { onShowData(msg); });
}

Value RoleCtrl::getSelfRoleVo() const {
    return role_ ? role_->record() : Value();
}

RoleVo& RoleCtrl::ensureRole() {
    if (!role_) {
        role_ = std::make_unique<RoleVo>();
        // Handed over once, still empty: later messages change this same record, so it needn't be
        // set again.
        common::GameData::getInstance().setRoleVo(role_->record());
        // Level, VIP level and sex changes also reach the event bus, from whichever message;
        // a changed sex is the server's word that a sex change went through.
        role_->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [this](const std::vector<Value>& a) {
            const std::string key = arg(a, 0).toText();
            Value* last = key == "lev"       ? &lastLev_
                          : key == "vip_lev" ? &lastVip_
                          : key == "sex"     ? &lastSex_
                                             : nullptr;
            if (!last) return;
            const Value now = arg(a, 1);
            // The first value seen is only remembered. With lev 30 and then 31, the 30 is stored
            // silently and the 31 fires ROLE_LEVEL_CHANGE with 31.
            const bool changed = !last->isNil() && *last != now;
            *last = now;
            // The new value is stored before this point, so a listener that changes the attribute
            // again is compared with the newest value.
            if (!changed) return;
            auto& bus = services::GlobalEvent::getInstance();
            if (key == "sex")
                bus.Fire(RoleRpgEvents::ROLE_SEX_SUCCESS);
            else
                bus.Fire(key == "lev" ? RoleRpgEvents::ROLE_LEVEL_CHANGE : VipConst::LEVEL_CHANGE,
                         {now});
        });
    }
    return *role_;
}

void RoleCtrl::applyRoleMessage(uint32_t number, const Value& msg) {
    // A role has a level of at least 1 and a role id; 10301 and 10303 name the role.
    const MessageFields fields(number, msg, {{"lev", 1, 65535}, {"rid", 1, 4294967295LL}});
    if (!fields.known()) return;
    std::vector<std::pair<std::string, Value>> take;
    for (const auto& [key, value] : fields.fields()) {
        take.emplace_back(key, key == "buffs" ? buffMap(value) : value);
    }
    // Without this, a message with no usable field would still create the role and announce it.
    if (take.empty()) return;
    applyToRole(take);
}

void RoleCtrl::onAssetChanges(const Value& msg) {
    const MessageFields fields(10305, msg);
    const Value* list = fields.find("assets");
    if (!list) return;
    std::vector<std::pair<std::string, Value>> take;
    std::vector<int64_t> unknown;
    for (int64_t i = 1; i <= list->size(); ++i) {
        const Value& entry = (*list)[i];
        const std::string key = config::EnumsTables::assetKey(entry["label"].toInt(-1));
        // An amount of 0 is a valid balance; a negative or non-integer one is skipped. The amount
        // replaces the balance and isn't added: 500 with a val of 80 becomes 80.
        if (key.empty() || !entry["val"].isInt() || entry["val"].toInt() < 0) {
            unknown.push_back(entry["label"].toInt(-1));
            continue;
        }
        take.emplace_back(key, entry["val"]);
    }
    if (!unknown.empty()) {
        engine::logError(
            "RoleCtrl: 10305 names %zu asset(s) without a key or amount (first %lld); "
            "those are skipped",
            unknown.size(), static_cast<long long>(unknown.front()));
    }
    // Good entries are applied even when others in the same message were skipped.
    if (!take.empty()) applyToRole(take);
}

void RoleCtrl::applyToRole(const std::vector<std::pair<std::string, Value>>& fields) {
    // Must be read before ensureRole, which sets role_. The event waits until the fields are
    // applied, so its listeners find a filled record and not an empty one.
    const bool first = !role_;
    ensureRole().applyFields(fields);
    // The role exists from the first role message of the run on.
    if (first) services::GlobalEvent::getInstance().Fire(EventId::ROLE_CREATE_SUCCESS);
}

// No order among the three answers is needed: whichever is applied first creates the record, and
// the others add to it.
void RoleCtrl::requestRoleData() const {
    sendRequest(10301);
    sendRequest(10302);
    sendRequest(10306);
}

void RoleCtrl::sender18908(int64_t itemBid, int64_t count) const {
    sendRequest(18908, {{"item_bid", Value(itemBid)}, {"count", Value(count)}});
}

void RoleCtrl::sender10343(const std::string& newName) const {
    sendRequest(10343, {{"new_name", Value(newName)}});
}

void RoleCtrl::request10581(int64_t bid) const {
    sendRequest(10581, {{"bid", Value(bid)}});
}

void RoleCtrl::sender10959(int64_t rid, const std::string& srvId) const {
    sendRequest(10959, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

void RoleCtrl::onRename(const Value& msg) {
    const MessageFields fields(10343, msg);
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message(text->toText());
    // The text above is shown for success and refusal alike, while the event needs code 1; a
    // missing code counts as 0. The new name isn't written to the record here.
    if (fields.integer("code", 0) == 1)
        services::GlobalEvent::getInstance().Fire(RoleRpgEvents::ROLE_RENAME_SUCCESS);
}

void RoleCtrl::onShowData(const Value& msg) {
    const MessageFields fields(10959, msg);
    if (!fields.known() || !fields.refused().empty()) return;  // a figure needs every field
    // The answer goes out whole and leaves the own record untouched, since the rid asked for may
    // be another player's.
    services::GlobalEvent::getInstance().Fire(RoleRpgEvents::DISPATCH_PLAYER_SHOWDATA, {msg});
}

}  // namespace game
