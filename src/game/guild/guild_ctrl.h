#pragma once

#include <cstdint>
#include <string>

#include "base/base_controller.h"

namespace game {

// The guild service's requests that the chat links, the player menu and the activity
// dispatchers send; their answers' texts show as toasts. The guild screens and the guild data
// are not built.
class GuildCtrl : public base::Controller<GuildCtrl> {
  public:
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
};

}  // namespace game
