/*
 * Keeps the role's fields in one table and tells bound functions which of them changed. Writes
 * pass through applyFields, which stores the whole batch first and then lets fireChanged call the
 * bindings key by key.
 */
#include "game/role/role_vo.h"

#include <algorithm>

#include "config/enums_tables.h"
#include "game/game_events.h"

namespace game {

using engine::Value;

RoleVo::RoleVo() : record_(Value::table()) {}

RoleVo::Handle RoleVo::Bind(const std::string& event, Fn fn) {
    // Handles count up from 1 and aren't reused within a record, so an old one can't remove a
    // newer binding, and 0 stays free for "not bound".
    const Handle h = next_++;
    bindings_.push_back({h, event, std::move(fn)});
    return h;
}

void RoleVo::UnBind(Handle handle) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.handle == handle; });
}

size_t RoleVo::bindingCount() const {
    return bindings_.size();
}

void RoleVo::fire(const std::string& event, const std::vector<Value>& args) {
    // Handles taken before the first call: bindings made meanwhile wait for the next change.
    std::vector<Handle> handles;
    for (const Binding& b : bindings_) {
        if (b.event == event) handles.push_back(b.handle);
    }
    for (const Handle h : handles) {
        // Looked up again for each call, because a function may bind or unbind and so move the
        // vector's elements.
        const auto it = std::find_if(bindings_.begin(), bindings_.end(),
                                     [&](const Binding& b) { return b.handle == h; });
        if (it == bindings_.end()) continue;
        const Fn fn = it->fn;  // it may unbind itself while it runs
        fn(args);
    }
}

void RoleVo::fireChanged(const std::vector<std::string>& keys) {
    bool assets = false;
    for (const std::string& key : keys) {
        // Copied once, so both events carry the same value even if a handler changes the field in
        // between.
        const Value value = record_[key];
        fire(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, {Value(key), value});
        fire(RoleRpgEvents::ROLE_CHANGE_ATTR, {Value(key), value});
        assets = assets || isAssetKey(key);
    }
    if (assets) fire(RoleRpgEvents::UPDATE_ROLE_ASSETS, {});
}

void RoleVo::setRoleAttribute(const std::string& key, const Value& value) {
    applyFields({{key, value}});
}

std::vector<std::string> RoleVo::applyFields(
    const std::vector<std::pair<std::string, Value>>& fields) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : fields) {
        const Value& old = record_[key];
        if (!value.isTable() && old == value) continue;
        record_.set(key, value);
        // A key listed twice is reported once, with its final value: lev 31 then 32 fires a single
        // round with 32.
        if (std::find(changed.begin(), changed.end(), key) == changed.end()) changed.push_back(key);
    }
    fireChanged(changed);
    return changed;
}

bool RoleVo::isSameRole(int64_t rid, const std::string& srvId) const {
    const Value& own = record_["rid"];
    // Before a rid has arrived the field is nil, not a number, so even rid 0 doesn't match.
    return own.isNumber() && own.toInt() == rid && record_["srv_id"].toText() == srvId;
}

bool RoleVo::isHasObject() const {
    return record_["marry_state"].toInt(0) > 0;
}

bool RoleVo::isHasGuild() const {
    return record_["gid"].toInt(0) != 0;
}

std::string RoleVo::getRoleSrid() const {
    return record_["srv_id"].toText() + "_" + record_["rid"].toText();
}

bool RoleVo::isAssetKey(const std::string& key) {
    return config::EnumsTables::assetCode(key).has_value();
}

}  // namespace game
