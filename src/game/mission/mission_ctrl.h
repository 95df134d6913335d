#pragma once

#include <cstdint>
#include <string>

#include "base/base_controller.h"

namespace game {

// The mission service's requests that dungeon features send and its fading scene banner. The
// mission data, the automatic running of missions and the mission windows are not built.
class MissionCtrl : public base::Controller<MissionCtrl> {
  public:
    // The node name of the banner on the effect layer.
    static constexpr const char* kBannerName = "opacity_text";
    // Shows a drama line across the scene: it fades in, stays and fades out (kBannerSeconds in
    // all), then goes; a new line replaces the one shown. Empty text shows nothing.
    static constexpr double kBannerSeconds = 3.0;
    void showOpacityText(const std::string& text) const;
    void send12450(int64_t type) const;
    void send12451(int64_t type, int64_t answerId) const;

  private:
    friend class base::Controller<MissionCtrl>;
    MissionCtrl() = default;
};

}  // namespace game
