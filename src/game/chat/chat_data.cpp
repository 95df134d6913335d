/*
 * Builds chat line records, holds the channel mute flags and keeps private conversations as lists
 * in memory, backed by a device store. A conversation is found by one key made of both roles' ids,
 * and cached() reads it from the store on first use, after which the methods work on the list in
 * memory. New lines reach the store only through writeFriendMsg. Lists count from 1, oldest record
 * first.
 */
#include "game/chat/chat_data.h"

#include "common/game_data.h"
#include "common/save_local_data.h"
#include "common/table_utils.h"
#include "engine/core/log.h"

namespace game {

using engine::Value;

ChatVo ChatData::clone(const Value& message, int64_t channel) {
    ChatVo vo = ChatVo::New();
    vo.channel = channel;
    vo.setObjectAttr(message);
    // Only the first sender is used; a message without one still hands setMessageAttr a table, an
    // empty one.
    const Value& first = message["role_list"][1];
    vo.setMessageAttr(first.isTable() ? first : Value::table());
    return vo;
}

void ChatData::setValue(const std::string& name, bool value) {
    if (name == "is_stop_multi") {
        is_stop_multi = value;
    } else if (name == "is_stop_cross") {
        is_stop_cross = value;
    } else if (name == "is_stop_guild") {
        is_stop_guild = value;
    } else if (name == "is_stop_team") {
        is_stop_team = value;
    } else {
        engine::logError("ChatData: no field %s", name.c_str());
    }
}

std::string ChatData::formatFriendKey(const std::string& ownSrv, int64_t ownRid,
                                      const std::string& peerSrv, int64_t peerRid) {
    // An empty server id becomes 0, so the key keeps its shape: own "" and 7 with peer "s1" and 9
    // give chat_0_7_s1_9.
    const auto part = [](const std::string& s) { return s.empty() ? std::string("0") : s; };
    return "chat_" + part(ownSrv) + "_" + std::to_string(ownRid) + "_" + part(peerSrv) + "_" +
           std::to_string(peerRid);
}

// The reference points into friend_cache, a std::map, so it stays valid when other conversations
// are added.
Value& ChatData::cached(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                        int64_t peerRid) {
    const std::string key = formatFriendKey(ownSrv, ownRid, peerSrv, peerRid);
    const auto found = friend_cache.find(key);
    if (found != friend_cache.end()) return found->second;
    const Value stored = common::SaveLocalData::getInstance().readTableForKey(key);
    Value list = Value::table();
    size_t dropped = 0;
    for (int64_t i = 1; i <= stored.size(); ++i) {
        const Value& record = stored[i];
        // writeFriendMsg stamps the version, and only records read from the store are tested for
        // it here.
        if (record.isTable() && record["version"].toText() == cache_version) {
            list.append(record);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0)
        engine::logWarning(
            "ChatData: %zu stored private lines of an older form "
            "under %s dropped",
            dropped, key.c_str());
    // An empty result is cached too, so a conversation without stored lines is not read again.
    return friend_cache.emplace(key, list).first->second;
}

std::pair<std::string, Value> ChatData::getFriendMsg(const std::string& ownSrv, int64_t ownRid,
                                                     const std::string& peerSrv, int64_t peerRid) {
    return {formatFriendKey(ownSrv, ownRid, peerSrv, peerRid),
            cached(ownSrv, ownRid, peerSrv, peerRid)};
}

void ChatData::setFriendMsg(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                            int64_t peerRid, const Value& records) {
    Value& list = cached(ownSrv, ownRid, peerSrv, peerRid);
    // Adds to what the conversation already holds instead of replacing it, so passing the same
    // records twice doubles them.
    for (int64_t i = 1; i <= records.size(); ++i)
        list.append(records[i]);
    keepNewest(list);
}

void ChatData::keepNewest(const Value& list) {
    while (list.size() > max_count)
        list.remove(1);
}

PrivateChatVo ChatData::pushPrivateMsg(const Value& message, const std::string& peerSrv,
                                       int64_t peerRid) {
    PrivateChatVo vo = PrivateChatVo::New();
    vo.setChatVo(message);
    vo.setField("id", Value(stack_id++));
    const Value own = common::GameData::getInstance().getRoleVo();
    // The list gets its own copy, so later changes to the returned record don't reach the history.
    Value copy = common::deepCopy(vo.record());
    Value& list = cached(own["srv_id"].toText(), own["rid"].toInt(0), peerSrv, peerRid);
    list.append(copy);
    keepNewest(list);
    return vo;
}

void ChatData::writeFriendMsg(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                              int64_t peerRid) {
    Value& list = cached(ownSrv, ownRid, peerSrv, peerRid);
    const int64_t n = list.size();
    if (n == 0) return;
    Value kept = Value::table();
    // With 53 records and max_count 50 the loop starts at 4 and keeps 4 to 53; with 10 records the
    // lower bound holds it at 1.
    for (int64_t i = std::max<int64_t>(1, n - max_count + 1); i <= n; ++i) {
        Value record = common::deepCopy(list[i]);
        record.set("version", Value(cache_version));
        kept.append(record);
    }
    list = kept;
    common::SaveLocalData::getInstance().writeTableData(
        formatFriendKey(ownSrv, ownRid, peerSrv, peerRid), common::deepCopy(kept));
}

void ChatData::deleteCache(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                           int64_t peerRid) {
    // The store is overwritten here as well, because writeFriendMsg skips an empty list and would
    // leave the old lines stored.
    cached(ownSrv, ownRid, peerSrv, peerRid) = Value::table();
    common::SaveLocalData::getInstance().writeTableData(
        formatFriendKey(ownSrv, ownRid, peerSrv, peerRid), Value::table());
}

}  // namespace game
