/*
 * Builds a check-box-like widget out of three child nodes, a box sprite, a mark sprite and a text
 * label, and fits its own content size to them. create makes the object and hands over to init,
 * which attaches it to the parent, makes the parts and calls layoutParts. The text and image
 * setters store the new value, pass it to the part if it exists and lay out again. The ticked
 * state is read from the mark itself, so no second flag can disagree with it.
 */
#include "common/radio_button.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

constexpr engine::Color4B kGrey{102, 102, 102, 255};

}  // namespace

// Construction takes two steps because init calls shared_from_this, which needs a shared_ptr that
// already owns the object; the constructor could not do it.
std::shared_ptr<RadioButton> RadioButton::create(
    const engine::NodePtr& parent_wnd, const std::string& background_path,
    const std::string& select_path, const std::string& label, std::optional<double> font_offset,
    std::optional<RadioButtonDir> dir, std::optional<double> font_size) {
    auto radio = engine::Node::make<RadioButton>();
    radio->init(parent_wnd, background_path, select_path, label, font_offset, dir, font_size);
    return radio;
}

RadioButton::RadioButton() = default;
RadioButton::~RadioButton() = default;

void RadioButton::init(const engine::NodePtr& parent, const std::string& bgPath,
                       const std::string& selPath, const std::string& text,
                       std::optional<double> offset, std::optional<RadioButtonDir> direction,
                       std::optional<double> size) {
    background_path = bgPath;
    select_path = selPath;
    string_label = text;
    dir = direction.value_or(RadioButtonDir::RIGHT);
    font_size = size.value_or(kDefaultFontSize);
    font_offset = offset.value_or(kDefaultFontOffset);
    setAnchorPoint(0, 0);
    setEnabled(true);
    // Without a live parent the parts below are still built, so the setters of the returned button
    // work.
    if (engine::isLive(parent)) {
        parent->addChild(shared_from_this());
    } else {
        engine::logError("RadioButton: no live parent; the button is not shown");
    }
    background = createSprite(background_path, 0, 0, shared_from_this());
    select_icon = createSprite(select_path, 0, 0, shared_from_this(), {}, {}, 1);
    label =
        createWithSystemFont(string_label, GlobalConstants::getInstance().DEFAULT_FONT, font_size);
    label->setAnchorPoint(0, 0.5);
    addChild(label, 2);
    layoutParts();
    setSelected(false);
}

// The wider of box and mark sets the column both are centred in. With a 40x40 box, a 30x30 mark, a
// 100x24 text and offset 10 the button is 150x40: RIGHT centres the box at (20, 20) and starts the
// text at 50, LEFT starts the text at 0 and centres the box at 100 + 10 + 20 = 130.
void RadioButton::layoutParts() {
    if (!background || !select_icon || !label) return;
    const engine::Size bg = background->getContentSize();
    const engine::Size sel = select_icon->getContentSize();
    const engine::Size text = label->getContentSize();
    const double box = std::max(bg.width, sel.width);
    const double height = std::max({bg.height, sel.height, text.height});
    setContentSize(box + text.width + font_offset, height);
    if (dir == RadioButtonDir::LEFT) {
        const engine::Vec2 centre{text.width + font_offset + box / 2, height / 2};
        background->setPosition(centre);
        select_icon->setPosition(centre);
        label->setPosition(0, height / 2);
    } else {
        background->setPosition(box / 2, height / 2);
        select_icon->setPosition(box / 2, height / 2);
        label->setPosition(box + font_offset, height / 2);
    }
}

void RadioButton::setSelected(bool flag) {
    if (select_icon) select_icon->setVisible(flag);
}

bool RadioButton::isSelected() const {
    return select_icon && select_icon->isVisible();
}

void RadioButton::setString(const std::string& text) {
    string_label = text;
    if (label) label->setString(text);
    layoutParts();
}

void RadioButton::setBackground(const std::string& image) {
    background_path = image;
    if (background) loadSpriteTexture(background, image);
    layoutParts();
}

void RadioButton::setSelectIcon(const std::string& image) {
    select_path = image;
    if (select_icon) loadSpriteTexture(select_icon, image);
    layoutParts();
}

void RadioButton::setFontSize(double size) {
    font_size = size;
    if (!label) return;
    engine::TTFConfig config = label->getTTFConfig();
    config.fontSize = size;
    label->setTTFConfig(config);
}

// Kept as well as applied, because setGrayAndUnClick(false) needs it to replace the grey.
void RadioButton::setTitleColor(const engine::Color4B& color) {
    font_color4 = color;
    if (label) label->setTextColor(color);
}

void RadioButton::setTitlePosition(double x, double y) {
    if (label) label->setPosition(x, y);
}

void RadioButton::enableOutline(const engine::Color4B& color, int width) {
    if (label) label->enableOutline(color, width);
}

void RadioButton::setEnabled(bool flag) {
    isEnabled_ = flag;
    Layout::setEnabled(flag);
    setTouchEnabled(flag);
    // The helper's flag means disabled, hence the negation. The common:: prefix is needed because
    // the member of the same name hides the free function.
    common::setChildUnEnabled(!flag, shared_from_this());
}

// Leaves isEnabled_ alone, so isRadioEnabled still reports what setEnabled last stored.
void RadioButton::setGrayAndUnClick(bool flag) {
    common::setChildUnEnabled(flag, shared_from_this());
    setTouchEnabled(!flag);
    if (!label) return;
    if (flag) {
        label->setTextColor(config::ConfigColor::color4(3).value_or(kGrey));
    } else if (font_color4) {
        label->setTextColor(*font_color4);
    }
}

void RadioButton::setChildUnEnabled(bool flag, const engine::NodePtr& node) {
    // Without the prefix this would call itself without end.
    common::setChildUnEnabled(flag, node);
}

}  // namespace common
