/*
 * Draws a progress bar as a root layout holding a background, a fill and a text. The fill's width
 * is the only thing that follows the value: updateExpBar turns value and maximum into a share and
 * resizes the fill by it. The fill also watches for being shown before setBarImage has given it a
 * picture, and reports that once.
 */
#include "common/train_aptitude_bar.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "config/config_color.h"
#include "engine/core/size_check.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

namespace {

// The fill: a layout whose background image is the fill's picture, checked once it is shown.
class BarFill : public engine::Layout {
  public:
    void givePicture() { pictureGiven_ = true; }
    void setMadeAt(engine::SourceLocation where) { madeAt_ = where; }

    void onEnter() override {
        Layout::onEnter();
        // The check is deferred rather than made here, so a picture given just after the bar
        // enters the scene still counts.
        if (!pictureGiven_) engine::SizeCheck::defer(weak_from_this().lock());
    }
    void checkDrawnSize() override {
        // Only the picture matters here, so a bar at share 0 is not reported for its zero width. A
        // bar that is hidden or off the scene is passed over without setting reported_, and a
        // later check can still report it.
        if (pictureGiven_ || reported_ || !isRunning() || !isVisibleInTree()) return;
        reported_ = true;
        engine::SizeCheck::report(*this, madeAt_,
                                  "a bar shown with nothing to fill: no fill picture given");
    }

  private:
    engine::SourceLocation madeAt_;
    bool pictureGiven_ = false;
    bool reported_ = false;
};

}  // namespace

TrainAptitudeBar::TrainAptitudeBar(const engine::NodePtr& parent, const std::string& background,
                                   const engine::Size& size, const engine::Size& fill,
                                   engine::SourceLocation where)
    : fill_(fill) {
    root_ = common::createLayout(parent, 0, 0, size, 0.5, 0.5);
    root_->setName("progress_bar");
    common::createSizedImage(root_, background, size, size.width / 2, size.height / 2)
        ->setName("bar_bg");
    auto barFill = engine::Node::make<BarFill>();
    barFill->setMadeAt(where);
    barFill->setName("fill");
    // Centres the full-size fill in the bar: a 200 x 20 bar with a 190 x 14 fill puts it at (5,
    // 3). It starts at width 0 and grows to the right from there.
    barFill->setPosition((size.width - fill.width) / 2, (size.height - fill.height) / 2);
    barFill->setContentSize(engine::Size{0, fill.height});
    root_->addChild(barFill);
    exp_loading_bar = barFill;
    text_ = common::createLabel(18, config::ConfigColor::labelColor(302), {}, size.width / 2,
                                size.height / 2, "", root_, 2, {0.5, 0.5});
    text_->setName("bar_text");
}

void TrainAptitudeBar::updateExpBar(double value, double maximum) {
    // A maximum of 0 or less gives share 0 instead of a division by zero, and the clamp keeps the
    // fill inside the bar. 30 of 120 gives 0.25, so a 190 wide fill becomes 47.5.
    ratio_ = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    exp_loading_bar->setContentSize(engine::Size{fill_.width * ratio_, fill_.height});
}

void TrainAptitudeBar::setBarImage(const std::string& image) {
    // The cast holds because the constructor, the one place that sets exp_loading_bar, always puts
    // a BarFill there.
    static_cast<BarFill&>(*exp_loading_bar).givePicture();
    exp_loading_bar->setBackGroundImageScale9Enabled(true);
    exp_loading_bar->setBackGroundImage(image);
}

void TrainAptitudeBar::setBarLabel(const std::string& text) {
    text_->setString(text);
}

std::string TrainAptitudeBar::label() const {
    return text_->getString();
}

void TrainAptitudeBar::setPosition(double x, double y) {
    root_->setPosition(x, y);
}

}  // namespace game
