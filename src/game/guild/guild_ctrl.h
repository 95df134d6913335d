#pragma once

#include <cstdint>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The guild service's requests that the chat links, the player menu and the activity
// dispatchers send; their answers' texts show as toasts. The own guild's record (13518) is
// kept for the guild the role is in. The guild screens are not built.
class GuildCtrl : public base::Controller<GuildCtrl> {
  public:
    // Asks for the own guild's record (13518), when the role is in a guild.
    void initMyGuildMsg() const;
    // The own guild's record (guild_name, lev, role_count ...) from the last 13518 that came
    // while the role was in its present guild; nil without one.
    engine::Value getGuildMsgVo() const;

    void sender13503(int64_t gid, const std::string& srvId) const;  // apply to join
    void sender13508(const std::string& srvId, int64_t rid, const std::string& name) const;
    // Enter or leave the guild scene; the type values (GuildFuBen) are the server's.
    void sender13536(int64_t type) const;
    void sender13594(int64_t rid, const std::string& srvId, int64_t gid, const std::string& gsrvId,
                     int64_t index, int64_t quality) const;  // help a guild egg

  private:
    friend class base::Controller<GuildCtrl>;
    GuildCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void onGuildMsg(const engine::Value& msg);

    engine::Value guild_;
    engine::Value guildGid_;  // the role's gid and gsrv_id when guild_ came
    engine::Value guildSrv_;
};

}  // namespace game
