/*
 * Builds a touchable tile from a background, a title and a mark image, and reports a tap by
 * passing its stored key to the callback. Setting or clearing the answer also clears the mark, so
 * a tile can be reused from one riddle to the next. The mark's delay and pop both run on the
 * mark's own node, which is why clearState can cancel them together.
 */
#include "game/answer/answer_guess_btn.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/answer_touch.h"
#include "game/answer_view_consts.h"

namespace game {

namespace {

constexpr double kGuessBtnTitleSize = 28;
constexpr double kMarkBelow = 18;
using answer_view_consts::kPopScale;
using answer_view_consts::kPopTime;

}  // namespace

std::shared_ptr<AnswerGuessBtn> AnswerGuessBtn::create(engine::Size size) {
    auto btn = engine::Node::make<AnswerGuessBtn>();
    btn->init(size);
    return btn;
}

void AnswerGuessBtn::init(engine::Size size) {
    setName("AnswerGuessBtn");
    setContentSize(size);
    setAnchorPoint(0.5, 0.5);
    setTouchEnabled(true);
    bg = common::createScale9Sprite(common::PathTool::getImage("answer", "answer_btn"),
                                    size.width / 2, size.height / 2);
    bg->setContentSize(size);
    bg->setName("bg");
    addChild(bg);
    label = common::createLabel(kGuessBtnTitleSize, {}, {}, size.width / 2, size.height / 2,
                                std::string(), shared_from_this(), 2, {0.5, 0.5});
    label->setName("title");
    state = common::createImage(shared_from_this(), common::PathTool::getCommonRes("right"),
                                size.width / 2, size.height / 2 - kMarkBelow);
    state->setName("state");
    state->setVisible(false);
    // The widget owns this listener, so a strong pointer in it would keep the button alive
    // forever.
    const std::weak_ptr<AnswerGuessBtn> weak =
        std::static_pointer_cast<AnswerGuessBtn>(shared_from_this());
    addTouchEventListener([weak](engine::Widget*, TouchEventType type) {
        if (const auto self = weak.lock()) self->onTouch(type);
    });
}

void AnswerGuessBtn::onTouch(TouchEventType type) {
    if (!playAnswerTouch(*this, type, scale_num)) return;
    // The callback may drop the last outside reference to the button; this one holds it until the
    // call returns.
    const auto keep = shared_from_this();
    // A cleared tile has no key, so tapping an empty slot does nothing.
    if (call_back && cur_char) call_back(*cur_char);
}

void AnswerGuessBtn::setAnswerData(const std::string& key, const std::string& text) {
    cur_char = key;
    clearState();
    label->setString(text);
}

void AnswerGuessBtn::clearAnswerData() {
    cur_char.reset();
    clearState();
    label->setString("");
}

void AnswerGuessBtn::setScaleNum(double scale) {
    scale_num = scale;
    setScale(scale);
}

void AnswerGuessBtn::setBackGroundRes(const std::string& image) {
    common::loadScale9SpriteTexture(bg, image);
    // Puts the background back to the button's size after the texture change.
    bg->setContentSize(getContentSize());
}

void AnswerGuessBtn::clearState() {
    // Without the stop, a mark still waiting out its delay would appear on the next answer.
    state->stopAllActions();
    state->setVisible(false);
}

void AnswerGuessBtn::setGray(bool flag) {
    gray = flag;
    common::setChildUnEnabled(flag, shared_from_this());
}

void AnswerGuessBtn::showState(bool right, double delay) {
    // Set at once, so markImage gives the verdict before markShown turns true.
    mark_image = right ? "right" : "wrong";
    const std::weak_ptr<engine::ImageView> weak = state;
    const std::string image = common::PathTool::getCommonRes(mark_image);
    // The scale is read now, not when the delay ends; the pop runs from kPopScale to this value.
    const double base = scale_num;
    common::delayRun(state, delay, [weak, image, base] {
        const auto s = weak.lock();
        if (!s) return;
        s->loadTexture(image);
        s->setVisible(true);
        s->stopAllActions();
        s->setScale(kPopScale);
        s->runAction(engine::ScaleTo::create(kPopTime, base));
    });
}

std::string AnswerGuessBtn::title() const {
    return label->getString();
}

bool AnswerGuessBtn::markShown() const {
    return state->isVisible();
}

}  // namespace game
