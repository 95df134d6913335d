#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/core/value.h"
#include "game/chat/chat_vo.h"
#include "game/chat/private_chat_vo.h"

namespace game {

// The chat's data besides the histories: the record factory, the channel mute flags of the
// settings window (in memory, all off at the start of a run) and the private conversations,
// kept on the device per own role and partner.
class ChatData {
  public:
    // A line record of a message (id, type, len, msg, tick, flag and its first sender) on a
    // channel.
    static ChatVo clone(const engine::Value& message, int64_t channel);

    bool isStopMulti() const { return is_stop_multi; }
    bool isStopCross() const { return is_stop_cross; }
    bool isStopGuild() const { return is_stop_guild; }
    bool isStopTeam() const { return is_stop_team; }
    // Sets a mute flag by name ("is_stop_multi" ...); other names change nothing.
    void setValue(const std::string& name, bool value);

    // ---- private conversations (own and partner as srv_id, rid)
    static constexpr const char* cache_version = "v.20150312";
    static constexpr int64_t max_count = 50;
    // "chat_<own srv>_<own rid>_<peer srv>_<peer rid>", a missing part written as 0; also the
    // device store key.
    static std::string formatFriendKey(const std::string& ownSrv, int64_t ownRid,
                                       const std::string& peerSrv, int64_t peerRid);
    // The key and the list of records (oldest first); the first call for a key in the run
    // reads the store and keeps only records of the current version.
    std::pair<std::string, engine::Value> getFriendMsg(const std::string& ownSrv, int64_t ownRid,
                                                       const std::string& peerSrv, int64_t peerRid);
    void setFriendMsg(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                      int64_t peerRid, const engine::Value& records);
    // A new numbered record of every field of the message, appended (as a plain copy) to the
    // own role's conversation with the partner. A conversation holds its newest max_count
    // records, what its window shows and stores, also before the window ever opens.
    PrivateChatVo pushPrivateMsg(const engine::Value& message, const std::string& peerSrv,
                                 int64_t peerRid);
    // Stores the newest max_count records of the conversation; an empty one writes nothing.
    void writeFriendMsg(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                        int64_t peerRid);
    void deleteCache(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                     int64_t peerRid);
    int64_t nextPrivateId() const { return stack_id; }

  private:
    static void keepNewest(const engine::Value& list);
    engine::Value& cached(const std::string& ownSrv, int64_t ownRid, const std::string& peerSrv,
                          int64_t peerRid);

    std::map<std::string, engine::Value> friend_cache;
    int64_t stack_id = 1;
    bool is_stop_multi = false;
    bool is_stop_cross = false;
    bool is_stop_guild = false;
    bool is_stop_team = false;
};

}  // namespace game
