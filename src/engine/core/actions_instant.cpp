/*
 * Applies a change to a node, or calls a function, at a single moment: update() ignores t and does
 * its whole work on every call. create() makes the action through a shared pointer, which the
 * function-calling actions need for shared_from_this(). clone() passes the stored settings back
 * through create(), so a copy starts as a fresh action.
 */
#include "engine/core/actions_instant.h"

#include "engine/core/action_token_source.h"
#include "engine/core/node.h"

namespace engine {

std::shared_ptr<Show> Show::create() {
    return std::make_shared<Show>(ActionTokenSource::get());
}
void Show::update(double t) {
    if (target_ != nullptr) target_->setVisible(true);
}
ActionPtr Show::clone() const {
    return create();
}

std::shared_ptr<Hide> Hide::create() {
    return std::make_shared<Hide>(ActionTokenSource::get());
}
void Hide::update(double t) {
    if (target_ != nullptr) target_->setVisible(false);
}
ActionPtr Hide::clone() const {
    return create();
}

std::shared_ptr<ToggleVisibility> ToggleVisibility::create() {
    return std::make_shared<ToggleVisibility>(ActionTokenSource::get());
}
void ToggleVisibility::update(double t) {
    // The visibility is read at the moment of the call, so a second run undoes the first unless
    // something else changed it in between.
    if (target_ != nullptr) target_->setVisible(!target_->isVisible());
}
ActionPtr ToggleVisibility::clone() const {
    return create();
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return std::make_shared<RemoveSelf>(ActionTokenSource::get(), cleanup);
}
void RemoveSelf::update(double t) {
    // The node may be freed by the removal: touch nothing of it afterwards.
    if (target_ != nullptr) target_->removeFromParent(cleanup_);
}
ActionPtr RemoveSelf::clone() const {
    return create(cleanup_);
}

std::shared_ptr<CallFunc> CallFunc::create(Function fn) {
    return std::make_shared<CallFunc>(ActionTokenSource::get(), std::move(fn));
}
void CallFunc::update(double t) {
    // Calling an empty std::function would throw std::bad_function_call, so an action without a
    // function does nothing.
    if (!fn_) return;
    const ActionPtr keep = shared_from_this();  // fn_ lives in this action
    fn_();
}
ActionPtr CallFunc::clone() const {
    return create(fn_);
}

std::shared_ptr<CallFuncN> CallFuncN::create(Function fn) {
    return std::make_shared<CallFuncN>(ActionTokenSource::get(), std::move(fn));
}
void CallFuncN::update(double t) {
    if (!fn_ || target_ == nullptr) return;
    // The callback may drop the last outside reference to this action; keep holds it, and fn_ with
    // it, until the call returns.
    const ActionPtr keep = shared_from_this();
    fn_(target_);
}
ActionPtr CallFuncN::clone() const {
    return create(fn_);
}

std::shared_ptr<Place> Place::create(const Vec2& position) {
    return std::make_shared<Place>(ActionTokenSource::get(), position);
}
void Place::update(double t) {
    if (target_ != nullptr) target_->setPosition(position_);
}
ActionPtr Place::clone() const {
    return create(position_);
}

}  // namespace engine
