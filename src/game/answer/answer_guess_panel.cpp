/*
 * Centres a riddle view in the window frame when the frame loads and drops it when the window
 * closes. The riddle state itself lives in AnswerData and survives the closing.
 */
#include "game/answer/answer_guess_panel.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_guess_view.h"

namespace game {

AnswerGuessPanel::AnswerGuessPanel(AnswerCtrl& c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("yxcdm");
}

AnswerGuessPanel::~AnswerGuessPanel() = default;

void AnswerGuessPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    if (!container) return;
    const engine::Size size = container->getContentSize();
    auto content =
        common::createLayout(container, (size.width - AnswerGuessView::kWidth) / 2,
                             (size.height - AnswerGuessView::kHeight) / 2,
                             engine::Size{AnswerGuessView::kWidth, AnswerGuessView::kHeight});
    content->setName("content");
    main_view = AnswerGuessView::New(ctrl, content);
}

void AnswerGuessPanel::closeCallBack() {
    // The view goes first, so its pending verdict pause is stopped before the lock is lifted.
    main_view.reset();
    AnswerData& d = ctrl.getData();
    d.setGuessAnswerState(false);
    const int64_t total = base::Config::get("LanternOther")["question_num"].toInt(0);
    // A finished run has index question_num + 1 and id 0, and gets no reminder. With 10 questions,
    // index 11 and id 0 stays silent, while index 4 with a real id shows it.
    if (d.getGuessQuestionIndex() <= total + 1 && d.getGuessQuestionid() != 0)
        common::message2(
            std::string("您尚未完成所有猜谜，请在20分钟内通过猜灯谜活动图标继续猜谜！"));
}

}  // namespace game
