#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class AnswerCtrl;
class LuckyAnswerView;

// The lucky quiz window: the frame titled "luck_guess" around a LuckyAnswerView. Building the
// screen asks for a question when none is held; every opening asks again.
class LuckyAnswerPanel : public common::CommonBackground,
                         public std::enable_shared_from_this<LuckyAnswerPanel> {
  public:
    static constexpr double kWidth = 914;
    static constexpr double kHeight = 574;

    explicit LuckyAnswerPanel(AnswerCtrl& ctrl);
    ~LuckyAnswerPanel() override;
    static std::shared_ptr<LuckyAnswerPanel> New(AnswerCtrl& ctrl) {
        return std::make_shared<LuckyAnswerPanel>(ctrl);
    }
    void onDataUpdate();
    LuckyAnswerView* view() const { return main_view.get(); }

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    AnswerCtrl& ctrl;
    std::shared_ptr<LuckyAnswerView> main_view;
};

}  // namespace game
