#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/node.h"

namespace engine {
class LayerColor;
}

namespace common {

// The idle power-saving mode. Once armed on the developer layer, 300 s (LOW_PERFORMANCE_TIMEOUT)
// without a released touch switch it on: the frame rate drops, a dark veil covers the screen
// and the music pauses (a counted cut of AudioMgr). The next released touch anywhere switches
// it off and starts the count again. The battle reads save_power_mode__ when a fight starts
// and ends.
//
// Frame rate: the animation interval becomes 1 / base / 0.75 with base DEFAULT_FPS / 2 while
// on and DEFAULT_FPS while off, so the rate is 0.375 x and 0.75 x DEFAULT_FPS; the settings'
// SettingFPS_RATE ("SetConstants.setSettingFPS_RATE") becomes base / 2.
class IdleMode {
  public:
    static constexpr uint8_t kVeilOpacity = 160;
    static constexpr const char* kVeilName = "power_save_veil";

    static IdleMode& getInstance();
    IdleMode(const IdleMode&) = delete;
    IdleMode& operator=(const IdleMode&) = delete;

    // Arms the mode on the developer layer (once; later calls do nothing): sizes it to the
    // screen, gives it the veil and starts the wait. Every released touch, wherever it lands,
    // restarts the wait and switches the mode off.
    void initTouch(const engine::NodePtr& layer);
    // Nothing when `on` is the last state.
    void setLowPerformance(bool on, const engine::NodePtr& layer);

    bool isArmed() const { return observer_ != 0; }
    // __save_power_mode__: true while the mode is on.
    bool save_power_mode__ = false;
    // last_status: unset until the first switch.
    const std::optional<bool>& last_status() const { return last_status_; }
    std::shared_ptr<engine::LayerColor> veil() const;

  private:
    IdleMode();
    void clear();
    void startWait(const engine::NodePtr& layer);

    std::optional<bool> last_status_;
    engine::NodeWeak layer_;
    std::weak_ptr<engine::LayerColor> veil_;
    uint64_t observer_ = 0;
    // The mode holds one cut of the music while it is on.
    bool musicCut_ = false;
};

}  // namespace common
