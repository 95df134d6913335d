/*
 * Shows luck towards a cap as a fill bar with a text, plus an optional second bar for luck and
 * bonus together. luckBarState computes percentages, visibility and text without touching a node;
 * update() feeds it the values and copies the result to the widgets. The bonus bar is built the
 * first time setBonusBar turns it on.
 */
#include "common/stage_luck_bar.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"

namespace common {

namespace {

// floor(part / whole * 100) in integers, clamped to 0..100; 0 for a whole of 0 or below.
int64_t percentOf(int64_t part, int64_t whole) {
    // Also keeps a cap of 0 from reaching the division.
    if (whole <= 0 || part <= 0) return 0;
    if (part >= whole) return 100;
    return part * 100 / whole;
}

}  // namespace

LuckBarState luckBarState(int64_t luck, int64_t cap, int64_t bonus, bool bonusBar,
                          int64_t minPercent, int64_t minBonusPercent) {
    LuckBarState out;
    // Negative luck draws as an empty bar, while the text still prints the number as given.
    const int64_t shown = std::max<int64_t>(luck, 0);
    out.percent = percentOf(shown, cap);
    // Lifts only a percentage already above 0: with a minimum of 5, 20 of 1000 rises from 2 to 5,
    // but 1 of 1000 floors to 0 and the bar stays hidden.
    if (out.percent > 0 && out.percent < minPercent) out.percent = minPercent;
    out.barVisible = out.percent > 0;
    if (bonus > 0 && bonusBar) {
        out.text = std::to_string(luck) + "+" + std::to_string(bonus) + "/" + std::to_string(cap);
        // Luck 30 and bonus 20 of 100 give a fill of 30, a bonus fill of 50 (if the minimum is no
        // higher) and the text "30+20/100".
        if (cap > 0) {
            // The sum cannot overflow: both come from 16- and 32-bit fields.
            out.bonusPercent = std::max(percentOf(shown + bonus, cap), minBonusPercent);
            out.bonusVisible = true;
        }
    } else {
        out.text = std::to_string(luck) + "/" + std::to_string(cap);
    }
    return out;
}

StageLuckBar::Look StageLuckBar::defaultLook() {
    return {PathTool::getProgressRes("bg_loading1"), PathTool::getProgressRes("yellow1"),
            PathTool::getProgressRes("green1")};
}

std::shared_ptr<StageLuckBar> StageLuckBar::create(const engine::NodePtr& parent, double x,
                                                   double y, Look look) {
    auto self = std::make_shared<StageLuckBar>();
    self->look_ = std::move(look);
    auto bg = engine::ImageView::create(self->look_.background);
    bg->setName("luck_bg");
    bg->setAnchorPoint(0, 0.5);
    bg->setPosition(x, y);
    if (parent) parent->addChild(bg);
    self->root_ = bg;
    const engine::Size size = bg->getContentSize();
    self->bar_ = engine::LoadingBar::create(self->look_.fill, 0);
    self->bar_->setName("luck_bar");
    self->bar_->setPosition(size.width / 2, size.height / 2);
    self->bar_->setVisible(false);
    bg->addChild(self->bar_, 2);
    self->label_ = createLabel(self->look_.fontSize, config::ConfigColor::labelColor(5),
                               config::ConfigColor::labelColor(6), size.width / 2, size.height / 2,
                               "0/0", bg, 2, {0.5, 0.5});
    self->label_->setName("luck_text");
    // Raises the text above the fill at 2; the bonus bar goes in at 1, so only its part beyond the
    // luck fill shows.
    bg->reorderChild(self->label_, 3);
    return self;
}

engine::Size StageLuckBar::size() const {
    return root_ ? root_->getContentSize() : engine::Size{};
}

void StageLuckBar::setBonusBar(bool on) {
    bonusOn_ = on;
    // Built once and afterwards only hidden or shown, so repeated switching adds no second bar.
    if (on && !bonus_ && root_) {
        const engine::Size s = root_->getContentSize();
        bonus_ = engine::LoadingBar::create(look_.bonusFill, 0);
        bonus_->setName("luck_bonus");
        bonus_->setPosition(s.width / 2, s.height / 2);
        root_->addChild(bonus_, 1);
    }
    if (bonus_) bonus_->setVisible(on);
}

LuckBarState StageLuckBar::update(int64_t luck, int64_t cap, int64_t bonus) {
    const LuckBarState state =
        luckBarState(luck, cap, bonus, hasBonusBar(), look_.minPercent, look_.minBonusPercent);
    if (bar_) {
        bar_->setPercent(static_cast<double>(state.percent));
        bar_->setVisible(state.barVisible);
    }
    // A bonus bar switched off is skipped and stays hidden as setBonusBar left it.
    if (bonus_ && bonusOn_) {
        bonus_->setPercent(static_cast<double>(state.bonusPercent));
        bonus_->setVisible(state.bonusVisible);
    }
    if (label_) label_->setString(state.text);
    return state;
}

}  // namespace common
