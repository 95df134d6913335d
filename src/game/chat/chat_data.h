#pragma once

#include <string>

#include "engine/core/value.h"
#include "game/chat/chat_vo.h"

namespace game {

// The chat's data besides the histories: the record factory and the channel mute flags of the
// settings window (in memory, all off at the start of a run).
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

  private:
    bool is_stop_multi = false;
    bool is_stop_cross = false;
    bool is_stop_guild = false;
    bool is_stop_team = false;
};

}  // namespace game
