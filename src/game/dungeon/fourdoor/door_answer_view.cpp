/*
 * Builds the guide and the question side of the window as one node tree, fills it from the
 * controller's question record and answers taps. The constructor makes the nodes, New then ties
 * the buttons to the view, and onDataUpdate deals the four options in a fresh order and remembers
 * the right answer. A tap sends the letter and marks the buttons from that remembered answer, so
 * marks need an earlier onDataUpdate that found a question.
 */
#include "game/dungeon/fourdoor/door_answer_view.h"

#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/answer_btn.h"
#include "game/answer_deal.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_question_panel.h"
#include "game/dungeon/fourdoor/door_view_consts.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kHeight = 484;
constexpr double kBoxW = 538;
constexpr double kBoxH = 193;
using door_view::kWhite;

}  // namespace

DoorAnswerView::DoorAnswerView(DungeonCtrl& c, const engine::NodePtr& parent)
    : ctrl(c), rng(std::random_device{}()) {
    root = engine::Node::create();
    root->setName("DoorAnswerView");
    // With no parent the tree is still built, but it stays detached.
    if (parent) parent->addChild(root);
    // Left column.
    common::createImage(root, PathTool::getBgRes("half_guilder"), kLeftW / 2, kHeight - 130);
    auto bubble =
        common::createImage(root, PathTool::getCommonRes("bubble"), kLeftW / 2 + 60, kHeight - 40);
    common::createLabel(20, kWhite, {}, 20, 30, std::string("答题开始啦~ \n你要加油呦~"), bubble, 2,
                        {0, 0.5});
    common::createLabel(20, kWhite, {}, 20, 170, std::string("答题玩法说明"), root, 2, {0, 0.5});
    auto info = common::CustomButton::New(root, PathTool::getCommonRes("tanhao2"));
    info->setScale(0.8);
    info->setPosition(180, 170);
    info->getRoot()->setName("info_btn");
    // The handler captures nothing of the view, so it holds no reference to it.
    info->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::BEGAN || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            "答题可获得丰厚的经验和铜钱奖励", b->getTouchBeganPosition(), 20, 5);
    });
    auto rule = common::createRichLabel(18, 302, {0, 1}, {20, 140}, 0, 0, 270);
    rule->setString("组队一起答题，走起！");
    root->addChild(rule);
    auto line = common::createImage(root, PathTool::getCommonRes("line5"), kLeftW, kHeight / 2);
    line->setRotation(90);
    // Right column: the question box above, the answer box below.
    for (const double y : {kHeight - kBoxH / 2 - 10, kBoxH / 2 + 10}) {
        // The boxes are centred at y 377.5 and 106.5, which leaves 10 free above the upper one and
        // 10 below the lower one.
        auto box = common::createScale9Sprite(PathTool::getBgRes("bg_2"), kLeftW + kRightW / 2, y);
        box->setContentSize(kBoxW, kBoxH);
        root->addChild(box);
    }
    question = common::createRichLabel(24, 302, {0, 1}, {kLeftW + 30, kHeight - 30}, 0, 0, 480);
    question->setName("question");
    root->addChild(question);
    for (int i = 0; i < 4; ++i) {
        auto btn = AnswerBtn::create();
        btn->setName("answer" + std::to_string(i + 1));
        // i % 2 picks the column and i / 2 the row: the first answer stands at (453, 157), the
        // fourth at (723, 72).
        btn->setPosition(kLeftW + 150 + 270 * (i % 2), 157 - 85 * (i / 2));
        root->addChild(btn);
        answer_list.push_back(btn);
    }
}

std::shared_ptr<DoorAnswerView> DoorAnswerView::New(DungeonCtrl& ctrl,
                                                    const engine::NodePtr& parent) {
    auto view = std::make_shared<DoorAnswerView>(ctrl, parent);
    // Tied here and not in the constructor: a weak link to the view needs the shared pointer that
    // owns it, which does not exist until make_shared returns.
    for (const auto& btn : view->answer_list)
        btn->addCallBack(common::bindAlive(view, &DoorAnswerView::onTap));
    return view;
}

DoorAnswerView::~DoorAnswerView() {
    cur_answer.reset();
    // The buttons call back into this view: they go with it.
    for (const auto& b : answer_list)
        b->addCallBack({});
    if (root) root->removeFromParent();
}

void DoorAnswerView::onDataUpdate() {
    const Value& record = ctrl.getData().getQuestion();
    if (!record.isTable()) {
        // The old answer is dropped, so showAnswer marks nothing; the question and option texts
        // stay as they were.
        cur_answer.reset();
        return;
    }
    question->setString(record["content"].toText(""));
    cur_answer = answerDigit(record);
    // Each button takes a letter together with its text, so the order on screen does not matter to
    // the answer: if the first button is dealt "c", it shows record["c"] and is compared as "c".
    const auto letters = dealAnswerLetters(rng);
    // An option without text stays on screen, empty.
    for (size_t i = 0; i < answer_list.size(); ++i)
        answer_list[i]->setAnswerData(letters[i], record[letters[i]].toText(""));
}

void DoorAnswerView::onTap(const std::string& letter) {
    // As in the question panel: no mark for an answer that did not go out.
    const DungeonData& data = ctrl.getData();
    if (!data.getQuestionNpc() || !data.getQuestionId()) return;
    ctrl.send13066(letter);
    showAnswer();
}

void DoorAnswerView::showAnswer() {
    // The record holds a digit and the buttons hold letters: "3" becomes "c". With no usable digit
    // no button is marked.
    const auto right = answerLetter(cur_answer);
    if (!right) return;
    for (const auto& b : answer_list) {
        const bool ok = b->getCurChar() == right;
        b->showState(ok, ok);
    }
}

}  // namespace game
