#pragma once

#include <memory>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class YearRotatePanel;

// The anniversary wheel's events: the wheel's state, a draw's result, the stop's answer.
namespace YearRotateConst {
inline constexpr const char* GET_ROTATE_INFO = "YearRotateConst.GET_ROTATE_INFO";
inline constexpr const char* TURN_ROTATE = "YearRotateConst.TURN_ROTATE";
inline constexpr const char* TURN_OVER = "YearRotateConst.TURN_OVER";
}  // namespace YearRotateConst

// The anniversary wheel (holidays 5056 and 95056): its three messages, each passed on as one
// event, and its window.
class YearRotateCtrl : public base::Controller<YearRotateCtrl> {
  public:
    void sender16661();
    void sender16662(int64_t count);
    void sender16663(int64_t prize);
    void hander16661(const engine::Value& record);
    void hander16662(const engine::Value& record);
    void hander16663(const engine::Value& record);

    std::shared_ptr<YearRotatePanel> getRotatePanel();
    void openRotatePanel();
    void closeRotatePanel();

  private:
    friend class base::Controller<YearRotateCtrl>;
    YearRotateCtrl() = default;
    void config() override;
    void registerProtocals() override;

    HeldScreen<YearRotatePanel> panel_;
};

}  // namespace game
