/*
 * Declares the controller that other guide code calls to send the two requests and to open or
 * close the guide's windows. The main panel asks for data through send20100 and send20101 and
 * binds RiseInfo to refresh itself, while rows open or close the ways window through openWayPanel.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/advance/advance_model.h"
#include "game/held_screen.h"

namespace game {

class AdvanceMainPanel;
class AdvanceView;
class AdvanceWayPanel;

namespace AdvanceEvents {
inline constexpr const char* RiseInfo = "AdvanceCtrl.Events.RiseInfo";
inline constexpr const char* ResoInfo = "AdvanceCtrl.Events.ResoInfo";
}  // namespace AdvanceEvents

// The promotion guide: the rise and resource answers, the guide, ways and list windows, and
// the jump table of the guide's targets.
class AdvanceCtrl : public base::Controller<AdvanceCtrl> {
  public:
    static constexpr int64_t kTargetCount = 28;

    void send20100() const;
    void send20101() const;
    void openView();
    void openAdvancePanel(bool open, const engine::Value& tabName = {});
    void openWayPanel(bool open, const std::vector<AdvanceModel::WayRow>& ways = {});
    void openTarget(int64_t id);

    AdvanceMainPanel* mainUi() const { return main_ui.get(); }
    AdvanceWayPanel* wayUi() const { return way_ui.get(); }
    AdvanceView* advanceUi() const { return advance_ui.get(); }

  private:
    // The constructor is private, so the base template needs this friendship to create the
    // instance that getInstance hands out.
    friend class base::Controller<AdvanceCtrl>;
    AdvanceCtrl() = default;
    void config() override;
    void registerProtocals() override;

    HeldScreen<AdvanceMainPanel> main_ui;
    HeldScreen<AdvanceWayPanel> way_ui;
    HeldScreen<AdvanceView> advance_ui;
};

}  // namespace game
