/*
 * Centres an AnswerView in the frame's container and holds it from load to close. Closing drops
 * the view before it touches the shared AnswerData, so the view is not there to react to the lock
 * being released. The reminder is then chosen from the question index and id.
 */
#include "game/answer/answer_panel.h"

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_view.h"

namespace game {

AnswerPanel::AnswerPanel(AnswerCtrl& c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("dt");
}

AnswerPanel::~AnswerPanel() = default;

void AnswerPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    if (!container) return;
    const engine::Size size = container->getContentSize();
    auto content = common::createLayout(container, (size.width - AnswerView::kWidth) / 2,
                                        (size.height - AnswerView::kHeight) / 2,
                                        engine::Size{AnswerView::kWidth, AnswerView::kHeight});
    content->setName("content");
    main_view = AnswerView::New(ctrl, content);
}

void AnswerPanel::closeCallBack() {
    main_view.reset();
    AnswerData& d = ctrl.getData();
    d.setAnswerState(false);
    const int64_t total = base::Config::get("Other")["question_num"].toInt(0);
    // With a question_num of 20, index 21 still passes the first test; a question id of 0 is what
    // keeps the reminder silent after a finished run.
    if (d.getQuestionIndex() <= total + 1 && d.getQuestionid() != 0)
        common::message2(std::string("您尚未完成所有答题，请在20分钟内通过日常答题按钮继续答题！"));
}

}  // namespace game
