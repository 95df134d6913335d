#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class GoldenCicadeCtrl;
class GoldenCicadaJoinUI;

// The golden cicada window: a frame hosting the lobby page, re-opened from the back stack
// under "goldencicade".
class GoldenCicadeMainPanel : public common::CommonBackground {
  public:
    static std::shared_ptr<GoldenCicadeMainPanel> New(GoldenCicadeCtrl& ctrl);
    explicit GoldenCicadeMainPanel(GoldenCicadeCtrl& ctrl);
    ~GoldenCicadeMainPanel() override;

    void createUI();
    GoldenCicadaJoinUI* joinPage() const { return joinUI.get(); }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    std::shared_ptr<GoldenCicadaJoinUI> joinUI;
};

}  // namespace game
