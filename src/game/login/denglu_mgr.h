#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The login state: the role login and relogin (10102, 10103), the server clock they and the
// time answer 10398 set, the world level, the server state (1: closed beta) and whether an
// account switch is under way. The login and server-choice screens are not built.
class DengluMgr : public base::Controller<DengluMgr> {
  public:
    // 10102 / 10103 with the chosen role; the answer sets the clock and asks for the role data.
    void loginRole(int64_t rid, const std::string& srvId) const;
    void reLoginRole(int64_t rid, const std::string& srvId) const;
    // 10398: asks the server time again.
    void requestServerTime() const;

    bool isLoggedIn() const { return loggedIn_; }
    // Relogins that succeeded in the run; counted before RE_LINK_GAME fires.
    uint64_t relogins() const { return relogins_; }
    // The world level of the login answer, then of the world data; nil before either.
    engine::Value getWorldLev() const { return worldLev_; }
    void setWorldLev(int64_t level) { worldLev_ = engine::Value(level); }
    // The server list's state of the chosen server (1 = closed beta); 0 until one is chosen.
    int64_t getServerState() const { return serverState_; }
    void setServerState(int64_t state) { serverState_ = state; }
    bool getChangeUsrState() const { return changeUsr_; }
    void setChangeUsrState(bool switching) { changeUsr_ = switching; }
    // Runs after every role login answer, once the role data is asked for: the main screen
    // asks for the world data here. Set by its owner's set-up; kept across resets.
    void setAfterLogin(std::function<void()> hook) { afterLogin_ = std::move(hook); }
    // A random role name for `sex` (0 male, 1 female; others as male): a surname and a given
    // name of one or two characters.
    std::string getSystemName(int64_t sex);
    // Set when a developer asks for the connection again; the login screen (not built) reads it.
    bool is_re_connect = false;

  private:
    friend class base::Controller<DengluMgr>;
    DengluMgr() = default;
    void config() override;
    void registerProtocals() override;
    void onLogin(uint32_t number, const engine::Value& msg);
    void onServerTime(const engine::Value& msg);
    void sendRole(uint32_t number, int64_t rid, const std::string& srvId) const;

    engine::Value worldLev_;
    int64_t serverState_ = 0;
    bool changeUsr_ = false;
    bool loggedIn_ = false;
    // Never reset: requests stamped with an earlier count must stay told apart.
    uint64_t relogins_ = 0;
    std::function<void()> afterLogin_;
    std::mt19937 names_{std::random_device{}()};
};

}  // namespace game
