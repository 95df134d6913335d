/*
 * Centres a LuckyAnswerView in the frame and forwards data updates to it. The view is built before
 * handleLuckAnswerData is called, so an update that arrives during that call finds main_view
 * already set.
 */
#include "game/answer/lucky_answer_panel.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/lucky_answer_view.h"

namespace game {

LuckyAnswerPanel::LuckyAnswerPanel(AnswerCtrl& c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("luck_guess");
}

LuckyAnswerPanel::~LuckyAnswerPanel() = default;

void LuckyAnswerPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    if (!container) return;
    const engine::Size size = container->getContentSize();
    auto content =
        common::createLayout(container, (size.width - LuckyAnswerView::kWidth) / 2,
                             (size.height - LuckyAnswerView::kHeight) / 2,
                             engine::Size{LuckyAnswerView::kWidth, LuckyAnswerView::kHeight});
    content->setName("content");
    main_view = LuckyAnswerView::New(ctrl, content);
    ctrl.handleLuckAnswerData(false);
}

void LuckyAnswerPanel::openCallBack() {
    ctrl.sender16114();
}

void LuckyAnswerPanel::closeCallBack() {
    main_view.reset();
}

// There is no view before loading or after closing, and an update in that time is dropped here;
// the next load calls handleLuckAnswerData once its new view stands.
void LuckyAnswerPanel::onDataUpdate() {
    if (main_view) main_view->onDataUpdate();
}

}  // namespace game
