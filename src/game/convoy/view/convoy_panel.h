#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class ConVoyCtrl;
class ConvoyView;

// The escort window's frame; its content is a ConvoyView made at each build.
class ConvoyPanel : public common::CommonBackground {
  public:
    static std::shared_ptr<ConvoyPanel> New(ConVoyCtrl& ctrl);
    explicit ConvoyPanel(ConVoyCtrl& ctrl);
    ~ConvoyPanel() override;
    const std::shared_ptr<ConvoyView>& getView() const { return main_view; }

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    ConVoyCtrl& ctrl;
    std::shared_ptr<ConvoyView> main_view;
};

}  // namespace game
