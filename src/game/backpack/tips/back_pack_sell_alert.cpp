/*
 * Opens the common confirm dialog with no text of its own and lays a separate rich text over its
 * panel. show wraps the callbacks, keeps the alert in a new holder and calls setTextString, which
 * can be called again later to swap the text.
 */
#include "game/backpack/tips/back_pack_sell_alert.h"

#include <utility>

#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/widget.h"

namespace game {

namespace {

// The text band: 380 wide from 50, its top at 220.
constexpr double kBandX = 50, kBandWidth = 380, kTextTop = 220;

}  // namespace

std::shared_ptr<BackPackSellAlert> BackPackSellAlert::show(const std::string& text,
                                                           std::optional<std::string> confirmLabel,
                                                           Fn confirmAction,
                                                           std::optional<std::string> cancelLabel,
                                                           Fn cancelAction) {
    auto holder = std::make_shared<BackPackSellAlert>();
    // Adapts a callback without arguments to the alert's signature; an empty one becomes a handler
    // that does nothing.
    const auto wrap = [](Fn fn) {
        return [fn = std::move(fn)](common::CommonAlert&) {
            if (fn) fn();
        };
    };
    // The left-apply opener puts cancel on the left and confirm on the right.
    holder->alert = common::CommonAlert::showLeftApply(
        "", std::move(cancelLabel), wrap(std::move(confirmAction)),
        std::move(confirmLabel).value_or("确定"), wrap(std::move(cancelAction)),
        common::CommonAlert::type::rich);
    holder->setTextString(text);
    return holder;
}

// Does nothing without an alert panel. The alert's own text and any earlier label are removed
// first, or the texts would overlap.
void BackPackSellAlert::setTextString(const std::string& text) {
    if (!alert || !alert->alert_panel) return;
    if (alert->alert_txt) alert->alert_txt->removeFromParent();
    alert->alert_txt.reset();
    if (label) label->removeFromParent();
    common::RichLabelOptions options;
    options.fontName = common::GlobalConstants::getInstance().DEFAULT_FONT;
    options.fontSize = 26;
    options.charSpace = 2;
    options.lineSpace = 5;
    options.maxWidth = kBandWidth;
    options.fontColor = engine::Color4B{255, 255, 255, 255};
    label = common::RichLabel::create(options);
    label->setName("sell_alert_text");
    label->setString(text);
    // Anchored at the middle of its top edge, at x = 50 + 190 = 240, so longer text wraps at 380
    // and grows downwards from 220.
    label->setAnchorPoint(engine::Vec2{0.5, 1});
    label->setPosition(kBandX + kBandWidth / 2, kTextTop);
    alert->alert_panel->addChild(label);
}

}  // namespace game
