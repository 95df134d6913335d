#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class AnswerCtrl;
class AnswerGuessView;

// The lantern riddle window: the frame titled "yxcdm" around an AnswerGuessView. Every opening
// builds the screen anew; closing clears the riddle lock and, in the middle of a run, tells the
// player how to come back.
class AnswerGuessPanel : public common::CommonBackground,
                         public std::enable_shared_from_this<AnswerGuessPanel> {
  public:
    static constexpr double kWidth = 914;
    static constexpr double kHeight = 574;

    explicit AnswerGuessPanel(AnswerCtrl& ctrl);
    ~AnswerGuessPanel() override;
    static std::shared_ptr<AnswerGuessPanel> New(AnswerCtrl& ctrl) {
        return std::make_shared<AnswerGuessPanel>(ctrl);
    }
    AnswerGuessView* view() const { return main_view.get(); }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    AnswerCtrl& ctrl;
    std::shared_ptr<AnswerGuessView> main_view;
};

}  // namespace game
