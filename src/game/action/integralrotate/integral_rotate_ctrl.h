#pragma once

#include <cstddef>
#include <memory>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class IntegralRotatePanel;

// The star-light wheel (holiday 1016): keeps the last board, sends the draws and the take and
// refresh, and passes every answer on as one of its events.
class IntegralRotateCtrl : public base::Controller<IntegralRotateCtrl> {
  public:
    struct Events {
        static constexpr const char* GetData = "IntegralRotateCtrl.Events.GetData";
        static constexpr const char* GetList = "IntegralRotateCtrl.Events.GetList";
        static constexpr const char* AutoKey = "IntegralRotateCtrl.Events.AutoKey";
        static constexpr const char* FLyBack = "IntegralRotateCtrl.Events.FLyBack";
        static constexpr const char* StopEvt = "IntegralRotateCtrl.Events.StopEvt";
    };
    // The wheel's eight cells and eight reward rows; the cells a row shows (280 wide, one
    // cell each 80 from its right end); the stops of one chain, which takes each star at most
    // once and ends at the first empty cell.
    static constexpr size_t kCells = 8, kRowRewards = 4, kMaxStops = kCells + 1;

    void sender16679();
    void sender16680(int64_t type);
    void sender16681();
    void sender16682();
    void hander16679(const engine::Value& record);
    void hander16680(const engine::Value& result);
    void hander16681(const engine::Value& result);

    // Nil before the first board.
    const engine::Value& getRotateData() const { return rotateD; }
    std::shared_ptr<IntegralRotatePanel> getIntegralRotatePanel();
    // The level gate, then the window.
    void openIntegralRotatePanel();
    void closeIntegralRotatePanel();

  private:
    friend class base::Controller<IntegralRotateCtrl>;
    IntegralRotateCtrl() = default;
    void config() override;
    void registerProtocals() override;

    engine::Value rotateD;
    HeldScreen<IntegralRotatePanel> integralPanel;
};

}  // namespace game
