#pragma once

#include <string>

#include "engine/core/value.h"

namespace game {

// One private line: the fields of a channel line (flag, rid, srv_id, name, lev, career,
// face_id, len, msg, sex, head_bid, border_bid, vip_diamond, all 0 at first) plus whatever
// its source record had. rid, srv_id, name, career and sex name the author. flag 1 and 11:
// sent by the player; 2: received while offline; else received live.
class PrivateChatVo {
  public:
    static PrivateChatVo New();

    // Every field of the table onto the record.
    void setChatVo(const engine::Value& table);
    bool isChatNow(const std::string& srvId, int64_t rid) const;
    bool isMine() const;
    bool isOhter() const;

    const engine::Value& operator[](const char* field) const { return record_[field]; }
    void setField(const char* field, const engine::Value& value) { record_.set(field, value); }
    const engine::Value& record() const { return record_; }

  private:
    PrivateChatVo();
    engine::Value record_;
};

}  // namespace game
