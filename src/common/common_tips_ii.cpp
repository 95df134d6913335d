/*
 * Fills and places the text box of a floating tips layer, leaving layer, delay and closing to
 * FloatingTips and the text layout to fillTipsBox.
 */
#include "common/common_tips_ii.h"

#include "common/common_tips.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/widget.h"

namespace common {

std::shared_ptr<CommonTipsII> CommonTipsII::New(double delay) {
    // The class default is put in here, before the base sees the delay, so 0 and -1 both give 3
    // seconds.
    return std::make_shared<CommonTipsII>(Token{}, delay > 0 ? delay : kDefaultDelay);
}

CommonTipsII::CommonTipsII(Token, double delay)
    : FloatingTips({.name = nullptr, .scaled = true}, delay) {}

void CommonTipsII::showTips(const std::string& text, double maxWidth, double fontSize) {
    if (!root_wnd || !background) return;
    fillTipsBox(*root_wnd, *background, tips_label, text, maxWidth, fontSize);
}

void CommonTipsII::setPosition(double x, double y) {
    if (!root_wnd) return;
    root_wnd->setAnchorPoint(0, 1);
    root_wnd->setPosition(x, y);
}

void CommonTipsII::setPos(double x, double y) {
    if (root_wnd) root_wnd->setPosition(x, y);
}

}  // namespace common
