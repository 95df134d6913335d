#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The friends service's lists that chat and the player menu ask about: friends (13300, added
// by 13322, removed by 13309), friend applications (13321) and the black list (13369), each a
// list of player records keyed by role. The friend, gift and flower windows are not built.
class FriendCtrl : public base::Controller<FriendCtrl> {
  public:
    bool isFriend(const std::string& srvId, int64_t rid) const;
    bool isBlack(int64_t rid, const std::string& srvId) const;
    // Friend applications waiting.
    int64_t appCount() const { return static_cast<int64_t>(applications_.count()); }
    // The friend record of a role, nil when it is no friend.
    engine::Value getFriend(const std::string& srvId, int64_t rid) const;
    // Every friend held: role key -> player record.
    const engine::Value& getFriends() const { return friends_; }

    // Unread private lines per partner key "<srv_id>_<rid>": chat adds a line that came while
    // its partner's private window was not shown; opening that window clears the key. Each
    // change fires FriendContants::UPDATE_COUNT.
    void addPriCount(const std::string& key);
    void delPriCount(const std::string& key);
    int64_t allPriCount() const;

    // 13370: a black-list operation on a player (the player menu passes 1 to add).
    void addToBlackList(int64_t rid, const std::string& srvId, int64_t opType) const;

  private:
    friend class base::Controller<FriendCtrl>;
    FriendCtrl() = default;
    void config() override;
    void registerProtocals() override;
    // Replaces `into` by the players of list `listName` of message `number`.
    void takeList(uint32_t number, const engine::Value& msg, const char* listName,
                  engine::Value& into, bool replace);

    engine::Value friends_;       // "<srv_id>_<rid>" -> record
    engine::Value applications_;  // the same
    engine::Value black_;         // the same
    std::map<std::string, int64_t> unread_;
};

}  // namespace game
