#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace game {

// One channel line as the chat screens read it. `msg` is ready rich text: another player's
// text has been escaped before the client expanded its faces, so only the client's own
// templates carry markup. The sender fields are as received (shown as text by the screens).
struct ChatVo {
    int64_t channel = 0;  // one channel bit; -1 for reward and asset lines
    int64_t id = 0;       // unique within the run, from 1
    int64_t type = 0;
    int64_t rid = 0;
    std::string srv_id = "0";
    std::string name;
    int64_t lev = 0;
    int64_t career = 0;
    int64_t face_id = 0;
    int64_t len = 0;  // the content kind (ChatConst::ContFlag)
    std::string msg;
    int64_t sex = 0;
    std::optional<int64_t> tick;  // history lines only
    engine::Value flag;           // 1, "openGang", "openTeam" or nil
    int64_t vip_lev = 0;
    int64_t head_bid = 0;
    int64_t position = 0;
    int64_t border_bid = 0;
    int64_t vip_diamond = 0;

    static ChatVo New() { return ChatVo{}; }
    // id, type, len, msg, tick and flag of a message record.
    void setObjectAttr(const engine::Value& message);
    // The sender fields of a role record (missing ones take their defaults; career 1).
    void setMessageAttr(const engine::Value& sender);
    // "<srv_id>_<rid>".
    std::string getChatId() const;
    // The record as a table (for feature links).
    engine::Value toValue() const;
    // Has a sender (server and client lines have none).
    bool hasSender() const { return rid != 0; }
};

}  // namespace game
