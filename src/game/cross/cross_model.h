#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The cross-server naming of roles: the servers of the own cross group (10995, replaced whole by
// each message) and the server tags put before names of roles from other servers. A server id
// is "<platform>_..._<number>". The cross-server progress itself belongs to its feature.
class CrossModel : public base::Controller<CrossModel> {
  public:
    void setServerList(const engine::Value& list);
    // True when srvId is in the own group, when no group has arrived, or without a srvId.
    bool isTheSame(const std::optional<std::string>& srvId) const;
    // "[S<number>]<name>".
    static std::string getSrvRoleName(const std::string& name, const std::string& srvId);
    std::string getRoleName(const std::string& name, const std::string& srvId) const;
    // The part after the last "_"; "1" without a srvId.
    static std::string getSrvNo(const std::optional<std::string>& srvId);
    // The one-letter tag of a platform code, nothing for an unknown code.
    static std::optional<std::string> getTorvakName(const std::string& platformCode);

  private:
    friend class base::Controller<CrossModel>;
    CrossModel() = default;
    void config() override;
    void registerProtocals() override;

    std::optional<std::unordered_set<std::string>> servers_;
};

}  // namespace game
