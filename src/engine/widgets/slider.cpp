/*
 * Builds a slider from three child parts and turns a touch position into a percentage from 0 to
 * 100. The touch handlers pass the finger's place to dragTo, which stores the value through
 * setPercent and then tells the listener; a program's own setPercent tells nobody. Changes of
 * picture, size or value end in layoutParts, which fits the fill and the knob to the current size.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/sized_at.h"

namespace engine {

std::shared_ptr<Slider> Slider::create() {
    auto slider = make<Slider>();
    slider->bar_ = ImageView::create();
    slider->bar_->setName("bar");
    slider->bar_->setAnchorPoint(0, 0);
    slider->addChild(slider->bar_, -2);
    slider->fill_ = LoadingBar::create();
    slider->fill_->setName("fill");
    slider->fill_->setAnchorPoint(0, 0);
    slider->fill_->ignoreContentAdaptWithSize(false);
    // Optional on a slider: the knob shows the value without it.
    slider->fill_->loadTexture("");
    slider->addChild(slider->fill_, -1);
    slider->knob_ = ImageView::create();
    slider->knob_->setName("knob");
    slider->knob_->setAnchorPoint(0.5, 0.5);
    slider->addChild(slider->knob_);
    slider->setTouchEnabled(true);
    slider->layoutParts();
    return slider;
}

std::shared_ptr<Slider> Slider::create(const std::string& bar, const std::string& knob,
                                       TextureResType type) {
    auto slider = create();
    slider->loadBarTexture(bar, type);
    slider->loadSlidBallTextures(knob, knob, type);
    return slider;
}

Slider::Slider() {
    setAnchorPoint(0.5, 0.5);
    // The knob follows the finger: a drag on it is never a scroll of a view holding it.
    setPropagateTouchEvents(false);
}

std::string Slider::describe() const {
    std::string out = bar_ ? bar_->getRenderFile() : std::string();
    if (!out.empty()) out += ' ';
    return out + formatText("%g%%", percent_);
}

// The parts are gone after this, which is why the methods that use them check for null first.
void Slider::onRelease() {
    Widget::onRelease();
    callback_ = nullptr;
    bar_.reset();
    fill_.reset();
    knob_.reset();
}

void Slider::loadBarTexture(const std::string& path, TextureResType type) {
    if (!bar_) return;
    bar_->loadTexture(path, type);
    layoutParts();
}

void Slider::loadProgressBarTexture(const std::string& path, TextureResType type) {
    if (!fill_) return;
    fill_->loadTexture(path, type);
    layoutParts();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  TextureResType type) {
    knobNormal_ = normal;
    // Without a pressed picture the normal one serves for both states. The knob then takes the one
    // matching held_, so a change made during a drag shows the pressed picture at once.
    knobPressed_ = pressed.empty() ? normal : pressed;
    knobType_ = type;
    if (knob_) knob_->loadTexture(held_ ? knobPressed_ : knobNormal_, type);
    layoutParts();
}

// The size is remembered but takes effect only while the bar has no image; otherwise the bar's own
// size wins.
void Slider::setContentSize(const Size& size, SourceLocation where) {
    SizedAt::note(*this, where);
    customSize_ = size;
    layoutParts();
}

void Slider::setPercent(double percent) {
    // Clamping would let NaN through, since its comparisons are all false, and the knob's position
    // would become NaN too.
    if (std::isnan(percent)) {
        logError("Slider: percent is not a number; ignored");
        return;
    }
    percent_ = std::clamp(percent, 0.0, 100.0);
    layoutParts();
}

void Slider::layoutParts() {
    const bool barShown = bar_ && bar_->hasImage();
    const Size size = barShown ? bar_->getVirtualRendererSize() : customSize_;
    // The base version is called directly: this class's override would overwrite customSize_ and
    // call back into here without end.
    Widget::setContentSize(size);
    if (fill_) {
        fill_->setContentSize(size);
        fill_->setPercent(percent_);
    }
    // At width 200 and 25 percent the knob's centre is at x = 50, halfway up.
    if (knob_) knob_->setPosition(size.width * percent_ / 100, size.height / 2);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    if (Widget::hitTest(worldPoint)) return true;
    // At 0 or 100 percent the knob is centred on the slider's edge, so part of it lies outside the
    // slider's box and needs its own test.
    return knob_ && knob_->hasImage() && engine::hitTest(*knob_, worldPoint);
}

double Slider::percentAt(const Vec2& worldPoint) const {
    const double width = getContentSize().width;
    // With no width there is nothing to divide by, so the value stays as it is. At width 200, x =
    // 150 gives 75 and x = -10 gives 0.
    if (width <= 0) return percent_;
    return std::clamp(convertToNodeSpace(worldPoint).x / width * 100, 0.0, 100.0);
}

// A press or move reports even an unchanged value; the lift passes false, so lifting where the
// last move ended sends no repeat.
void Slider::dragTo(const Vec2& worldPoint, bool always) {
    const double p = percentAt(worldPoint);
    if (!always && p == percent_) return;
    setPercent(p);
    NodePtr keep = shared_from_this();  // the listener may release us
    if (callback_) {
        // Runs a copy, because a release during the call clears callback_.
        Callback cb = callback_;
        cb(this, EventType::ON_PERCENTAGE_CHANGED);
    }
}

bool Slider::onTouchBegan(Touch& touch, Event& event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    NodePtr keep = shared_from_this();
    if (!isLive(keep)) return true;
    hold(true);
    dragTo(touch.getLocation(), true);
    return true;
}

void Slider::onTouchMoved(Touch& touch, Event& event) {
    NodePtr keep = shared_from_this();
    dragTo(touch.getLocation(), true);
    if (isLive(keep)) Widget::onTouchMoved(touch, event);
}

void Slider::onTouchEnded(Touch& touch, Event& event) {
    NodePtr keep = shared_from_this();
    dragTo(touch.getLocation(), false);
    if (!isLive(keep)) return;
    hold(false);
    Widget::onTouchEnded(touch, event);
}

// The value stays where the last move left it, and the listener gets no percentage event.
void Slider::onTouchCancelled(Touch& touch, Event& event) {
    hold(false);
    Widget::onTouchCancelled(touch, event);
}

void Slider::hold(bool held) {
    // Recorded even when no picture is set, so that loadSlidBallTextures can pick the right one
    // later.
    held_ = held;
    if (knob_ && !knobNormal_.empty())
        knob_->loadTexture(held ? knobPressed_ : knobNormal_, knobType_);
}

}  // namespace engine
