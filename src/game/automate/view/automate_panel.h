#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class AutomateCtrl;
class AutomateView;

// The hunting window's frame (back-stack tag "automate"); its content is an AutomateView made
// at each build.
class AutomatePanel : public common::CommonBackground {
  public:
    static std::shared_ptr<AutomatePanel> New(AutomateCtrl& ctrl);
    explicit AutomatePanel(AutomateCtrl& ctrl);
    ~AutomatePanel() override;
    const std::shared_ptr<AutomateView>& getView() const { return view; }

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    AutomateCtrl& ctrl;
    std::shared_ptr<AutomateView> view;
};

}  // namespace game
