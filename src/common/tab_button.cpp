/*
 * Builds one tab from layered sprites and a label under a touchable root widget, and turns touches
 * into a press effect and a click callback. The factory stores paths and settings first, because
 * building the nodes reads them and also fixes the size from which centred positions are computed.
 * Selecting a tab just switches the visibility of paired images, while the red point, the ribbon
 * and the text image are made when first asked for. After deletion the node pointers are null, and
 * the setters test for that before they touch a node.
 */
#include "common/tab_button.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

// Drawing order inside the root: state images at the bottom, then the icons, then the text image.
// The label, the red point and the ribbon share the top level.
constexpr int kZSelect = 0;
constexpr int kZUnselect = 1;
constexpr int kZIcon = 2;
constexpr int kZTxtIcon = 4;
constexpr int kZTop = 10;

// With a size the image is stretched to it as a nine-part sprite; without one it keeps its natural
// size.
std::shared_ptr<engine::Scale9Sprite> stateImage(const std::string& path,
                                                 const std::optional<engine::Size>& size) {
    auto image = createScale9Sprite(path);
    if (size) {
        image->setScale9Enabled(true);
        image->setPreferredSize(*size);
    }
    return image;
}

}  // namespace

std::shared_ptr<TabButton> TabButton::New(
    const engine::NodePtr& parent, const std::string& select_path, const std::string& unselect_path,
    const std::string& select_icon_path, const std::string& unselect_icon_path,
    const std::string& icon_path, CallBack call_back, std::optional<double> font_size,
    std::optional<engine::Size> size, const std::string& tips_res) {
    // init calls weak_from_this, which gives a usable pointer only when a shared_ptr already owns
    // the tab.
    auto tab = std::make_shared<TabButton>(Token{});
    tab->select_path = select_path;
    tab->unselect_path = unselect_path;
    tab->select_icon_path = select_icon_path;
    tab->unselect_icon_path = unselect_icon_path;
    tab->icon_path = icon_path;
    tab->call_back = std::move(call_back);
    tab->font_size = font_size.value_or(kDefaultFontSize);
    tab->tips_res = tips_res;
    tab->init(parent, size);
    keepAliveWith(tab->item_layout, tab);
    return tab;
}

void TabButton::init(const engine::NodePtr& parent, std::optional<engine::Size> given) {
    select_icon = stateImage(select_path, given);
    unselect_icon = stateImage(unselect_path, given);
    const engine::Size a = select_icon->getContentSize();
    const engine::Size b = unselect_icon->getContentSize();
    // Images of 100 x 40 and 90 x 50 give a tab of 100 x 50. This must be set before centre() is
    // called, which halves it.
    size = given.value_or(engine::Size{std::max(a.width, b.width), std::max(a.height, b.height)});

    item_layout = engine::Widget::create();
    item_layout->setTouchEnabled(true);
    item_layout->setAnchorPoint(0, 0);
    item_layout->setContentSize(size);
    if (engine::isLive(parent)) parent->addChild(item_layout);

    const engine::Vec2 mid = centre();
    select_icon->setPosition(mid);
    unselect_icon->setPosition(mid);
    item_layout->addChild(select_icon, kZSelect);
    item_layout->addChild(unselect_icon, kZUnselect);
    if (!select_icon_path.empty())
        icon = createSprite(select_icon_path, mid.x, mid.y, item_layout, {}, {}, kZIcon);
    if (!unselect_icon_path.empty())
        unicon = createSprite(unselect_icon_path, mid.x, mid.y, item_layout, {}, {}, kZIcon);
    if (!icon_path.empty())
        status_icon = createSprite(icon_path, mid.x, mid.y, item_layout, {}, {}, kZIcon);

    label = createWithSystemFont("", GlobalConstants::getInstance().DEFAULT_FONT, font_size);
    label->setAnchorPoint(0.5, 0.5);
    label->setPosition(mid);
    item_layout->addChild(label, kZTop);
    // Both state images start out visible; this hides the selected one and its icon.
    setSelected(false);

    // The root holds this listener and the tab holds the root, so the listener keeps just a weak
    // pointer.
    const std::weak_ptr<TabButton> weak = weak_from_this();
    item_layout->addTouchEventListener(
        [weak](engine::Widget*, engine::Widget::TouchEventType type) {
            // The strong pointer keeps the tab alive until the callback returns, even if the
            // callback deletes it.
            const auto self = weak.lock();
            if (!self || !self->item_layout) return;
            using Type = engine::Widget::TouchEventType;
            if (type == Type::BEGAN) {
                if (self->needScale) self->item_layout->setScale(kPressScale);
                return;
            }
            if (type == Type::MOVED) return;
            // Reached on both release and cancel, so an interrupted press does not leave the tab
            // enlarged. Only a release counts as a click.
            if (self->needScale) self->item_layout->setScale(1);
            if (type == Type::ENDED && self->call_back) {
                // A copy, because the callback may call DeleteMe or setCallBack and so replace
                // call_back while it is running.
                const CallBack fn = self->call_back;
                fn(self.get());
            }
        });
}

// Keeps one image of each pair visible. The flag is recorded even if the nodes are gone.
void TabButton::setSelected(bool selected) {
    select_status = selected;
    if (select_icon) select_icon->setVisible(selected);
    if (unselect_icon) unselect_icon->setVisible(!selected);
    if (icon) icon->setVisible(selected);
    if (unicon) unicon->setVisible(!selected);
}

// The sprite is made on the first show, so hiding a point that was never shown creates nothing.
void TabButton::showCirclePoint(bool show) {
    if (!item_layout) return;
    if (show) {
        const std::string path = PathTool::getCommonRes("tishi");
        if (!circle_icon) {
            circle_icon = createSprite(path);
            const engine::Size image = circle_icon->getContentSize();
            // For a tab 100 wide and an image 20 wide, x is 100 - 10 + 5 = 95. With a centre
            // anchor the image sticks out 5 beyond the right edge, and likewise beyond the top.
            circle_icon->setPosition(
                {size.width - image.width / 2 + 5, size.height - image.height / 2 + 5});
            item_layout->addChild(circle_icon, kZTop);
        } else {
            loadSpriteTexture(circle_icon, path);
        }
    }
    if (circle_icon) circle_icon->setVisible(show);
}

void TabButton::setTipsTitle(const std::string& text) {
    if (!item_layout) return;
    if (text.empty() || tips_res.empty()) {
        if (tips_bg) tips_bg->setVisible(false);
        if (tips_label) tips_label->setVisible(false);
        return;
    }
    // Image and label are made together, so testing the image covers both. Later calls just change
    // the text.
    if (!tips_bg) {
        // Anchor (0, 1) at (0, height) puts the image's upper left corner on that of the tab.
        tips_bg =
            createSprite(tips_res, 0, size.height, item_layout, engine::Vec2{0, 1}, {}, kZTop);
        tips_label = createLabel(13, config::ConfigColor::color4(301), {}, 15, size.height - 14, "",
                                 item_layout, 2, {0.5, 0.5});
        // Turns the text to run diagonally across the corner.
        tips_label->setRotation(-45);
        tips_label->setLocalZOrder(kZTop);
    }
    tips_label->setString(text);
    tips_bg->setVisible(true);
    tips_label->setVisible(true);
}

// Swaps textures on existing icons only; for a tab built without such an icon just the path is
// stored.
void TabButton::changeSelectRes(const std::string& selected, const std::string& unselected) {
    select_icon_path = selected;
    unselect_icon_path = unselected;
    if (icon) loadSpriteTexture(icon, selected);
    if (unicon) loadSpriteTexture(unicon, unselected);
}

// Moves the status icon alone, not the two state icons. The offset counts from the centre, so
// calling this twice with (5, 0) leaves the icon 5 to the right, not 10.
void TabButton::setIconOffset(double dx, double dy) {
    iconOffset_ = {dx, dy};
    if (status_icon) status_icon->setPosition(centre() + iconOffset_);
}

void TabButton::setIconVisible(bool visible) {
    if (status_icon) status_icon->setVisible(visible);
}

// Lines wrapped at this width are centred, matching the label's centre anchor.
void TabButton::setTitleWidth(double width) {
    if (!label) return;
    label->setMaxLineWidth(width);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
}

// Moves just the selected state's image, so the tab's picture can shift when it is selected; text
// and icons stay.
void TabButton::setSelectPosY(double y) {
    if (select_icon) select_icon->setPositionY(y);
}

void TabButton::setString(const std::string& text) {
    if (label) label->setString(text);
}

void TabButton::setTitleColor(const engine::Color4B& color) {
    if (label) label->setTextColor(color);
}

void TabButton::enableOutline(const engine::Color4B& color, int width) {
    if (label) label->enableOutline(color, width);
}

void TabButton::setFontSize(double newSize) {
    font_size = newSize;
    if (!label) return;
    // The configuration is a local copy, so the new size reaches the label only through
    // setTTFConfig.
    engine::TTFConfig config = label->getTTFConfig();
    config.fontSize = newSize;
    label->setTTFConfig(config);
}

void TabButton::setTitleOffset(double dx, double dy) {
    titleOffset_ = {dx, dy};
    if (label) label->setPosition(centre() + titleOffset_);
}

// An absolute position in the root's coordinates. It is not remembered as an offset, so the next
// setTitleOffset starts from the centre again.
void TabButton::setTitlePosition(double x, double y) {
    if (label) label->setPosition({x, y});
}

// Replaces an earlier text image, and the new one starts at the centre, so setTxtIconOffset has to
// be called again afterwards. An empty path keeps the present image.
void TabButton::createTxtIcon(const std::string& image) {
    if (!item_layout || image.empty()) return;
    if (btn_txt_icon) btn_txt_icon->removeFromParent();
    btn_txt_icon =
        createSprite(image, size.width / 2, size.height / 2, item_layout, {}, {}, kZTxtIcon);
}

void TabButton::setTxtIconOffset(double dx, double dy) {
    if (btn_txt_icon) btn_txt_icon->setPosition(centre() + engine::Vec2{dx, dy});
}

// Orders the whole tab among its siblings; the bar uses it to raise the selected tab.
void TabButton::setLocalZOrder(int z) {
    if (item_layout) item_layout->setLocalZOrder(z);
}

void TabButton::setAnchorPoint(double x, double y) {
    if (item_layout) item_layout->setAnchorPoint(x, y);
}

void TabButton::setPosition(double x, double y) {
    if (item_layout) item_layout->setPosition(x, y);
}

engine::Vec2 TabButton::getPosition() const {
    return item_layout ? item_layout->getPosition() : engine::Vec2{};
}

void TabButton::addToParent(const engine::NodePtr& parent) {
    moveToParent(item_layout, parent);
}

void TabButton::setTouchEnabled(bool enabled) {
    if (item_layout) item_layout->setTouchEnabled(enabled);
}

// Asks the root, so it gives a zero size after DeleteMe, while getSize still returns the stored
// one.
engine::Size TabButton::getContentSize() const {
    return item_layout ? item_layout->getContentSize() : engine::Size{};
}

engine::Sprite* TabButton::getSelectImage() const {
    return select_icon.get();
}
engine::Sprite* TabButton::getUnselectImage() const {
    return unselect_icon.get();
}

// Ends the tab's use: afterwards the setters find null nodes and return. The root is emptied but
// not taken from its parent here.
void TabButton::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (engine::isLive(item_layout)) {
        // The listener goes before the nodes, so no further touch reaches a half-emptied tab.
        item_layout->addTouchEventListener(nullptr);
        item_layout->removeAllChildren();
    }
    item_layout = nullptr;
    select_icon = unselect_icon = nullptr;
    icon = unicon = status_icon = btn_txt_icon = circle_icon = tips_bg = nullptr;
    label = tips_label = nullptr;
    call_back = nullptr;
}

}  // namespace common
