/*
 * Builds one flip card as a small node tree and keeps its look in step with its state and digit.
 * New creates the nodes; later update stores a new state and digit, then either starts a turn or
 * just replaces the digit. The turn is an action sequence on the root that squeezes the card,
 * calls redraw while it is thin and widens it again. State 1 means turned, and both redraw and the
 * red dot decide by it.
 */
#include "game/dailysign/million/million_cell.h"

#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dailysign/million/million_model.h"

namespace game {

namespace {

constexpr int kTurnTag = 4110;
constexpr double kTurnHalf = 0.3;
// Narrowest horizontal scale of a turn: 108 * 0.05 leaves about 5 units of card, thin enough to
// hide the change of picture.
constexpr double kThin = 0.05;

std::string cellImage(int64_t state) {
    return common::PathTool::getImage("dailysign", "million_cell" + std::to_string(state));
}

}  // namespace

// The cell must already belong to a shared_ptr when build runs, because build calls
// shared_from_this; a constructor could not do this work.
std::shared_ptr<MillionCell> MillionCell::New(const engine::NodePtr& parent, double x, double y,
                                              std::optional<int64_t> num, int64_t day,
                                              int64_t state) {
    auto cell = std::make_shared<MillionCell>(Token{});
    cell->day = day;
    cell->data = num;
    cell->state = state;
    cell->build(parent, x, y);
    return cell;
}

void MillionCell::build(const engine::NodePtr& parent, double x, double y) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setAnchorPoint({0.5, 0.5});
    root_->setPosition(x, y);
    root_->setName("million_cell_" + std::to_string(day));
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    bg = common::createImage(root_, cellImage(state), kWidth / 2, kHeight / 2);
    day_label = common::createLabel(22, {}, engine::Color4B{0, 0, 0, 255}, kWidth / 2, kHeight - 30,
                                    "第" + common::StringUtil::numToChinese(day) + "天", root_, 2,
                                    {0.5, 0.5});
    day_label->enableShadow();
    const engine::Size glyph = common::getNumberSize("num5");
    num_label = engine::TextAtlas::create("", common::PathTool::getNumberRes("num5"),
                                          static_cast<int>(glyph.width),
                                          static_cast<int>(glyph.height), ".");
    num_label->setAnchorPoint({0.5, 0.5});
    num_label->setPosition(kWidth / 2, kHeight / 2);
    root_->addChild(num_label);
    red_point = common::createImage(root_, common::PathTool::getCommonRes("tishi"), kWidth - 10,
                                    kHeight - 10);
    // Both calls dereference the labels and the dot, so they come after the nodes exist.
    redraw();
    setRedPoint();
}

void MillionCell::redraw() {
    common::updateImage(bg, cellImage(state), kWidth / 2, kHeight / 2);
    const bool turned = state == 1;
    day_label->setVisible(!turned);
    num_label->setString(data ? std::to_string(*data) : "");
    num_label->setVisible(turned);
}

void MillionCell::setRedPoint() {
    // With days() at 3, unturned cards 1 to 3 show the dot and card 4 does not. Before the first
    // record days() is 0, so no card shows it.
    red_point->setVisible(state == 0 && day <= MillionModel::getInstance().days());
}

void MillionCell::addCallBack(std::function<void(MillionCell&)> callback) {
    root_->setTouchEnabled(true);
    // The handler is kept with the cell's own node, which the cell holds too, so a strong pointer
    // here would tie the two in a cycle.
    const std::weak_ptr<MillionCell> weak = weak_from_this();
    common::handleTouchEnded(root_, [weak, callback](engine::Widget*) {
        if (const auto self = weak.lock(); self && callback) callback(*self);
    });
}

void MillionCell::update(int64_t newState, std::optional<int64_t> num, bool animate) {
    data = num;
    // The old state is tested before it is overwritten: only a card that was not yet turned gets
    // the animation.
    if (animate && state != 1) {
        state = newState;
        doAction();
    } else {
        state = newState;
        // The digit of a turned card is replaced without a second turn.
        num_label->setString(data ? std::to_string(*data) : "");
    }
    setRedPoint();
}

void MillionCell::doAction() {
    if (actioning) return;
    actioning = true;
    // destroy() clears the flag without stopping the action, so an earlier turn may still be on
    // the node; two at once would fight over the scale.
    root_->stopActionByTag(kTurnTag);
    const std::weak_ptr<MillionCell> weak = weak_from_this();
    auto turn = engine::Sequence::create(
        {engine::ScaleTo::create(kTurnHalf, kThin, 1), engine::CallFunc::create([weak] {
             // Runs 0.3 seconds in and reads the fields as they are then, so a digit that arrived
             // during the first half is drawn too.
             if (const auto self = weak.lock()) self->redraw();
         }),
         engine::ScaleTo::create(kTurnHalf, 1, 1), engine::CallFunc::create([weak] {
             if (const auto self = weak.lock()) self->actioning = false;
         })});
    turn->setTag(kTurnTag);
    root_->runAction(turn);
}

bool MillionCell::redDotShown() const {
    return red_point->isVisible();
}

bool MillionCell::dayShown() const {
    return day_label->isVisible();
}

bool MillionCell::digitShown() const {
    return num_label->isVisible();
}

// Reads the label rather than data, so it still gives the old text during the first half of a
// turn.
std::string MillionCell::digitText() const {
    return num_label->getString();
}

}  // namespace game
