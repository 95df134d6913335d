/*
 * Builds a quiz option button, plays its touch feedback and passes a tap on with the option's
 * letter. The owner sets a callback and gives the button a letter and text; a tap then runs
 * through onTouch to that callback. The button does not judge the answer: its owner calls
 * showState with the result, and the mark stays until clearState or the next setAnswerData.
 */
#include "game/answer_btn.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/answer_touch.h"
#include "game/answer_view_consts.h"

namespace game {

namespace {

constexpr double kTitleSize = 24;
constexpr int64_t kTitleColour = 301;  // the palette's answer-button titles
constexpr double kMarkX = 28;
using answer_view_consts::kPopScale;
using answer_view_consts::kPopTime;

}  // namespace

std::shared_ptr<AnswerBtn> AnswerBtn::create(engine::Size size) {
    auto btn = engine::Node::make<AnswerBtn>();
    // A separate step from the construction, because init calls shared_from_this, which needs an
    // owner to exist already.
    btn->init(size);
    return btn;
}

void AnswerBtn::init(engine::Size size) {
    setName("AnswerBtn");
    setContentSize(size);
    setAnchorPoint(0.5, 0.5);
    setTouchEnabled(true);
    bg = common::createScale9Sprite(common::PathTool::getCommonRes("btn7"), size.width / 2,
                                    size.height / 2);
    bg->setContentSize(size);
    bg->setName("bg");
    addChild(bg);
    label = common::createLabel(kTitleSize, config::ConfigColor::labelColor(kTitleColour), {},
                                size.width / 2, size.height / 2, std::string(), shared_from_this(),
                                2, {0.5, 0.5});
    label->setName("title");
    state = common::createImage(shared_from_this(), common::PathTool::getCommonRes("right"), kMarkX,
                                size.height / 2);
    state->setName("state");
    state->setVisible(false);
    // The listener is stored in the button itself, so a strong pointer here would keep the button
    // alive for good.
    const std::weak_ptr<AnswerBtn> weak = std::static_pointer_cast<AnswerBtn>(shared_from_this());
    addTouchEventListener([weak](engine::Widget*, TouchEventType type) {
        if (const auto self = weak.lock()) self->onTouch(type);
    });
}

void AnswerBtn::onTouch(TouchEventType type) {
    if (!playAnswerTouch(*this, type, 1)) return;
    // The callback may drop this button (a panel closing): keep it for the call.
    const auto keep = shared_from_this();
    // A tap before setAnswerData has no letter to report and ends here, after its sound and
    // bounce.
    if (call_back && cur_char) call_back(*cur_char);
}

void AnswerBtn::setAnswerData(const std::string& letter, const std::string& text) {
    cur_char = letter;
    // A button is reused from question to question, so the mark of the last answer is hidden with
    // the new text.
    clearState();
    label->setString(text);
}

void AnswerBtn::clearState() {
    state->setVisible(false);
}

void AnswerBtn::showState(bool isRight, bool pop) {
    mark_image = isRight ? "right" : "wrong";
    state->loadTexture(common::PathTool::getCommonRes(mark_image));
    state->setVisible(true);
    if (!pop) return;
    // A pop still running would go on changing the scale next to the new one. The mark then starts
    // at twice its size and shrinks to 1 in 0.2 seconds.
    state->stopAllActions();
    state->setScale(kPopScale);
    state->runAction(engine::ScaleTo::create(kPopTime, 1));
}

std::string AnswerBtn::title() const {
    return label->getString();
}

bool AnswerBtn::markShown() const {
    return state->isVisible();
}

}  // namespace game
