#pragma once

#include "common/common_background.h"

namespace game {

// The daily wheel's spinning flag, read by its window to refuse closing while the wheel turns.
class RotateTableData {
  public:
    bool isTurning() const { return is_turning; }
    void setTurning(bool flag) { is_turning = flag; }

  private:
    bool is_turning = false;
};

// Declared with the daily wheel's data; it has no members.
class GoldRotateData {};

// The frame of the daily wheel: it holds the wheel's view (its controller's), asks for the
// wheel at every opening and refuses to close while the wheel turns. The close-others event
// closes it through the base close, which the spin does not hold back.
class RotateTablePanel : public common::CommonBackground {
  public:
    RotateTablePanel();
    void close() override;
    void setVisibleOfView(bool flag);

    engine::Value main_view;  // the embedded view, through its controller's links

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
