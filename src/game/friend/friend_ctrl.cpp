/*
 * Keeps three tables of player records under one form of role key, so that a question about a role
 * is a single lookup. The message handlers go through takeList, which either replaces a table or
 * adds to it, except for 13309, which takes friends out. Unread private lines are counted apart
 * from these in unread_, and only changes to those counts fire UPDATE_COUNT here. Two feature
 * links let the player menu ask and act without including this class.
 */
#include "game/friend/friend_ctrl.h"

#include "base/feature_links.h"
#include "engine/core/log.h"
#include "game/friend/friend_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Server "s1" and rid 42 give "s1_42", the same form as the keys of the unread counts.
std::string roleKey(const std::string& srvId, int64_t rid) {
    return srvId + "_" + std::to_string(rid);
}

// The role key of a player record; empty when it names no role.
std::string keyOf(const Value& player) {
    // Both parts must be present and rid above 0, or different broken records would share one key
    // and overwrite each other.
    if (!player["rid"].isInt() || player["rid"].toInt() <= 0 || !player["srv_id"].isText())
        return "";
    return roleKey(player["srv_id"].toText(), player["rid"].toInt());
}

}  // namespace

void FriendCtrl::config() {
    friends_ = Value::table();
    applications_ = Value::table();
    black_ = Value::table();
    unread_.clear();
    // The player menu (a common widget) asks through these: {srv_id, rid} and
    // {rid, srv_id, op_type}.
    base::FeatureLinks::fill("FriendCtrl.isFriend", [this](const std::vector<Value>& a) {
        // Too few arguments read as "no friend", so the caller gets a boolean in every case.
        if (a.size() < 2) return Value(false);
        return Value(isFriend(a[0].toText(), a[1].toInt(0)));
    });
    base::FeatureLinks::fill("FriendCtrl.addToBlackList", [this](const std::vector<Value>& a) {
        if (a.size() < 3 || !a[0].isInt() || !a[1].isText()) return Value();
        // An op_type that is not a number falls back to 1, the value for adding.
        addToBlackList(a[0].toInt(), a[1].toText(), a[2].toInt(1));
        return Value();
    });
}

void FriendCtrl::registerProtocals() {
    RegisterProtocal(13300);
    defineHandler("handle_13300",
                  [this](const Value& m) { takeList(13300, m, "friend_list", friends_, true); });
    RegisterProtocal(13322);
    defineHandler("handle_13322",
                  [this](const Value& m) { takeList(13322, m, "add_list", friends_, false); });
    RegisterProtocal(13321);
    defineHandler("handle_13321", [this](const Value& m) {
        takeList(13321, m, "request_list", applications_, true);
    });
    RegisterProtocal(13369);
    defineHandler("handle_13369",
                  [this](const Value& m) { takeList(13369, m, "black_list", black_, true); });
    RegisterProtocal(13309);
    defineHandler("handle_13309", [this](const Value& m) {
        const MessageFields fields(13309, m);
        const Value* list = fields.find("del_list2");
        if (!list) return;
        for (int64_t i = 1; i <= list->size(); ++i) {
            const std::string key = keyOf((*list)[i]);
            // Setting nil takes the friend out; a role that was not held is no error.
            if (!key.empty()) friends_.set(key, Value());
        }
    });
}

void FriendCtrl::takeList(uint32_t number, const Value& msg, const char* listName, Value& into,
                          bool replace) {
    const MessageFields fields(number, msg);
    const Value* list = fields.find(listName);
    if (!list) return;  // the list held stays
    // Adding starts from the records held: with a and b held, a list of b and c gives a, b and c,
    // with b renewed. Replacing starts empty, so an empty list clears the table.
    Value next = replace ? Value::table() : into;
    size_t refused = 0;
    for (int64_t i = 1; i <= list->size(); ++i) {
        const std::string key = keyOf((*list)[i]);
        if (key.empty()) {
            // Counted rather than logged one by one, so a bad message writes a single log line and
            // its good records are still taken.
            ++refused;
            continue;
        }
        next.set(key, (*list)[i]);
    }
    if (refused)
        engine::logError("FriendCtrl: %u carries %zu player(s) without a role key; left out",
                         number, refused);
    into = next;
}

bool FriendCtrl::isFriend(const std::string& srvId, int64_t rid) const {
    return friends_[roleKey(srvId, rid)].isTable();
}

// Takes rid first, while isFriend and getFriend take srvId first.
bool FriendCtrl::isBlack(int64_t rid, const std::string& srvId) const {
    return black_[roleKey(srvId, rid)].isTable();
}

Value FriendCtrl::getFriend(const std::string& srvId, int64_t rid) const {
    const Value& f = friends_[roleKey(srvId, rid)];
    return f.isTable() ? f : Value();
}

// Only asks the server: black_ keeps its content until the next 13369, so isBlack does not change
// at once.
void FriendCtrl::addToBlackList(int64_t rid, const std::string& srvId, int64_t opType) const {
    sendRequest(13370, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}, {"op_type", Value(opType)}});
}

void FriendCtrl::addPriCount(const std::string& key) {
    // A key not seen before starts at 0, so its first line makes the count 1.
    ++unread_[key];
    services::GlobalEvent::getInstance().Fire(FriendContants::UPDATE_COUNT);
}

void FriendCtrl::delPriCount(const std::string& key) {
    // With no unread lines under the key nothing changes, so no event is fired.
    if (unread_.erase(key) == 0) return;
    services::GlobalEvent::getInstance().Fire(FriendContants::UPDATE_COUNT);
}

int64_t FriendCtrl::allPriCount() const {
    int64_t sum = 0;
    for (const auto& [key, n] : unread_)
        sum += n;
    return sum;
}

}  // namespace game
