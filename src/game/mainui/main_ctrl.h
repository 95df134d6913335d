#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The main screen's service: the world data (10921: world level, its experience and the
// server's opening day). The main screen's views are not built.
class MainCtrl : public base::Controller<MainCtrl> {
  public:
    // {world_lev, next, exp, dec_exp, open_day}; nil before the first 10921.
    engine::Value world_data;

    // The server's opening day; 0 without world data.
    int64_t getOpenSeverDays() const { return world_data["open_day"].toInt(0); }
    void requestWorldData() const;

  private:
    friend class base::Controller<MainCtrl>;
    MainCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void onWorldData(const engine::Value& msg);
};

}  // namespace game
