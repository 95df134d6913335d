#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class DoorAnswerView;
class DungeonCtrl;

// The centred question window: a 914 x 574 frame titled "dt" around a DoorAnswerView. Nothing
// of the four-door flow opens it; it answers like the question panel.
class DoorAnswerPanel : public common::CommonBackground,
                        public std::enable_shared_from_this<DoorAnswerPanel> {
  public:
    static constexpr double kWidth = 914;
    static constexpr double kHeight = 574;
    static constexpr double kContentW = 874;
    static constexpr double kContentH = 484;

    explicit DoorAnswerPanel(DungeonCtrl& ctrl);
    ~DoorAnswerPanel() override;
    static std::shared_ptr<DoorAnswerPanel> New(DungeonCtrl& ctrl) {
        return std::make_shared<DoorAnswerPanel>(ctrl);
    }

    void onUpdate();
    engine::NodePtr getActionNode() const;
    DoorAnswerView* view() const { return main_view.get(); }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    DungeonCtrl& ctrl;
    std::shared_ptr<DoorAnswerView> main_view;
};

}  // namespace game
