#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class AnswerCtrl;
class AnswerView;

// The world quiz window: the frame titled "dt" around an AnswerView. Every opening builds the
// screen anew; closing clears the answer lock and, in the middle of a run, tells the player
// how to come back.
class AnswerPanel : public common::CommonBackground,
                    public std::enable_shared_from_this<AnswerPanel> {
  public:
    static constexpr double kWidth = 914;
    static constexpr double kHeight = 574;

    explicit AnswerPanel(AnswerCtrl& ctrl);
    ~AnswerPanel() override;
    static std::shared_ptr<AnswerPanel> New(AnswerCtrl& ctrl) {
        return std::make_shared<AnswerPanel>(ctrl);
    }
    AnswerView* view() const { return main_view.get(); }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    AnswerCtrl& ctrl;
    std::shared_ptr<AnswerView> main_view;
};

}  // namespace game
