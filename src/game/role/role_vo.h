#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

// The own role record: one shared Value record of the role's fields by name (rid, srv_id, name,
// lev, vip_lev, gid, the asset balances, buffs as a map by buff bid ...) that features read as
// it stands, and an event source of its own. Every change goes through setRoleAttribute or
// applyFields, which fire, per changed key, UPDATE_ROLE_ATTRIBUTE and ROLE_CHANGE_ATTR of
// RoleRpgEvents with (key, value) to the functions bound on the record, and UPDATE_ROLE_ASSETS
// once when an asset balance changed.
class RoleVo {
  public:
    using Fn = std::function<void(const std::vector<engine::Value>& args)>;
    using Handle = int64_t;

    RoleVo();

    const engine::Value& record() const { return record_; }

    // Gives a handle above 0. A function bound while the record fires is called from the next
    // change on; one unbound meanwhile is not called any more.
    Handle Bind(const std::string& event, Fn fn);
    void UnBind(Handle handle);
    size_t bindingCount() const;

    // Sets one field and fires its events when the value changed (a table always counts as
    // changed). Nil removes the field.
    void setRoleAttribute(const std::string& key, const engine::Value& value);
    // Sets the fields in order and fires the events of the changed ones afterwards, in the same
    // order, so a handler sees the whole message applied. Gives the changed keys.
    std::vector<std::string> applyFields(
        const std::vector<std::pair<std::string, engine::Value>>& fields);

    // The record's own questions.
    bool isSameRole(int64_t rid, const std::string& srvId) const;
    bool isHasGuild() const;
    // Married: marry_state above 0.
    bool isHasObject() const;
    std::string getRoleSrid() const;  // "<srv_id>_<rid>"
    engine::Value getBuffVo() const { return record_["buffs"]; }

    // Whether a field holds an asset balance (a key of the asset table, or an amount of 10302).
    static bool isAssetKey(const std::string& key);

  private:
    struct Binding {
        Handle handle;
        std::string event;
        Fn fn;
    };
    void fire(const std::string& event, const std::vector<engine::Value>& args);
    void fireChanged(const std::vector<std::string>& keys);

    engine::Value record_;
    std::vector<Binding> bindings_;
    Handle next_ = 1;
};

}  // namespace game
