#pragma once

#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/layout.h"

namespace game {

// The frame of the tower's small dialogs: a full-screen layer dimmed at 128 that closes the
// dialog on a touch outside, and the centred panel main_container. Made anew per opening and
// released on close.
class DemonTowerDialog : public base::BaseView,
                         public std::enable_shared_from_this<DemonTowerDialog> {
  public:
    ~DemonTowerDialog() override;
    const engine::LayoutPtr& getPanel() const { return main_container; }

  protected:
    DemonTowerDialog(std::string name, double width, double height);
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;
    virtual void initView() {}
    virtual void initEvent() {}
    virtual void closeCallBack() {}

    double width;
    double height;
    engine::LayoutPtr main_container;

  private:
    std::string name_;
};

}  // namespace game
