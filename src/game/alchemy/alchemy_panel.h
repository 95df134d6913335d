#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class AlchemyCrtl;
class AlchemyView;

// The furnace window: the frame titled "alchemy_ldl" around an AlchemyView, re-opened from the
// back stack under the tag "alchemy".
class AlchemyPanel : public common::CommonBackground,
                     public std::enable_shared_from_this<AlchemyPanel> {
  public:
    static constexpr double kWidth = 914;
    static constexpr double kHeight = 600;

    explicit AlchemyPanel(AlchemyCrtl& ctrl);
    ~AlchemyPanel() override;
    static std::shared_ptr<AlchemyPanel> New(AlchemyCrtl& ctrl) {
        return std::make_shared<AlchemyPanel>(ctrl);
    }
    void openPanel();
    void setDataVo();
    AlchemyView* view() const { return main_view.get(); }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    AlchemyCrtl& ctrl;
    std::shared_ptr<AlchemyView> main_view;
};

}  // namespace game
