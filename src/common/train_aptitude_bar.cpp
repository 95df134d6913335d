#include "common/train_aptitude_bar.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

TrainAptitudeBar::TrainAptitudeBar(const engine::NodePtr& parent, const std::string& background,
                                   const engine::Size& size, const engine::Size& fill)
    : fill_(fill) {
    root_ = common::createLayout(parent, 0, 0, size, 0.5, 0.5);
    root_->setName("progress_bar");
    // Stretched over the bar: a plain image would keep its picture's size.
    auto bg = common::createImage(root_, background, size.width / 2, size.height / 2);
    bg->setName("bar_bg");
    bg->setScale9Enabled(true);
    bg->setContentSize(size);
    exp_loading_bar =
        common::createLayout(root_, (size.width - fill.width) / 2, (size.height - fill.height) / 2,
                             engine::Size{0, fill.height});
    exp_loading_bar->setName("fill");
    text_ = common::createLabel(18, config::ConfigColor::labelColor(302), {}, size.width / 2,
                                size.height / 2, "", root_, 2, {0.5, 0.5});
    text_->setName("bar_text");
}

void TrainAptitudeBar::updateExpBar(double value, double maximum) {
    ratio_ = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    exp_loading_bar->setContentSize(engine::Size{fill_.width * ratio_, fill_.height});
}

void TrainAptitudeBar::setBarImage(const std::string& image) {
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
