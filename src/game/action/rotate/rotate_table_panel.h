#pragma once

#include <memory>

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
// wheel at every opening and refuses to close while the wheel's data says it turns. The
// close-others event closes it through the base close, which the spin does not hold back.
class RotateTablePanel : public common::CommonBackground {
  public:
    // The wheel's data is its controller's; the frame reads its spinning flag.
    static std::shared_ptr<RotateTablePanel> New(std::shared_ptr<const RotateTableData> data);
    explicit RotateTablePanel(std::shared_ptr<const RotateTableData> data);
    void close() override;
    // Shows or hides the embedded view only; every show or hide of the window comes here.
    void setVisible(bool flag);
    void setRootWndVisible(bool flag) override { setVisible(flag); }

    engine::Value main_view;  // the embedded view, through its controller's links

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    std::shared_ptr<const RotateTableData> data;
};

}  // namespace game
