#pragma once

#include <cstdint>
#include <memory>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class CrossPanel;

// Cross-server progress: starts from the open level and day, keeps the main-screen icon, asks
// for and claims the step rewards, and opens the progress window and a step's features.
class CrossCtrl : public base::Controller<CrossCtrl> {
  public:
    void openProgPanel(bool open);
    void openTarget(int64_t id);
    CrossPanel* getPanel() const { return panel.get(); }

    void send18400() const;
    void send18401(int64_t step) const;
    void send18402() const;
    void send18403(int64_t step) const;

    // The start check; public for the events that run it.
    void analyseLev();
    void analyseOpen();

  private:
    friend class base::Controller<CrossCtrl>;
    CrossCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void releaseLevelBindings();

    HeldScreen<CrossPanel> panel;
    services::GlobalEvent::Handle create_event = 0;
    services::GlobalEvent::Handle lev_event = 0;
    services::GlobalEvent::Handle world_event = 0;
};

}  // namespace game
