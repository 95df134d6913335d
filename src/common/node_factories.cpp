/*
 * Builds ready-configured scene nodes, from labels, rich text and pictures to buttons, containers,
 * masks and digit atlases. The usual path is to create the node, apply font, colour or load type
 * from the shared constants and the palette, set anchor and position, and attach it if the parent
 * is live. Parents and single settings are often optional, and an absent one leaves the node's
 * default. Small variants delegate to a general builder and then adjust the result. Nothing is
 * remembered between calls except a constant size table; the atlas functions find their companion
 * picture through the parent's child tags instead.
 */
#include "common/node_factories.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"

namespace common {
namespace {

using engine::isLive;

using module_helpers::constants;

// An explicit load type wins; otherwise the shared LOADTEXT_TYPE constant decides, looked up at
// each call rather than cached.
engine::TextureResType kindOr(std::optional<engine::TextureResType> type) {
    return type.value_or(constants().LOADTEXT_TYPE);
}

// A parent that is not live is skipped without a log entry. The node then stays unattached, and
// the caller has to keep the returned pointer and add the node itself.
void attach(const engine::NodePtr& parent, const engine::NodePtr& node) {
    if (isLive(parent)) parent->addChild(node);
}

void attach(const engine::NodePtr& parent, const engine::NodePtr& node, int z) {
    if (isLive(parent)) parent->addChild(node, z);
}

engine::Color4B paletteColor(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

std::string backgroundImage(const std::string& name) {
    return PathTool::getBgRes(name);
}

}  // namespace

// ---- labels

base::SizedLabelPtr createWithSystemFont(const std::string& text, const std::string& fontFile,
                                         std::optional<double> size, const engine::Size& dimensions,
                                         engine::TextHAlignment hAlign,
                                         engine::TextVAlignment vAlign) {
    // With a size, box and alignment go straight into creation. Without one the label keeps the
    // default size of the shorter createWithTTF call, so both have to be set afterwards.
    if (size) {
        return base::SizedLabel::createWithTTF(text, fontFile, *size, dimensions, hAlign, vAlign);
    }
    auto label = base::SizedLabel::createWithTTF(text, fontFile);
    // One positive side is enough to apply the box, and the other is passed along unchanged: (200,
    // 0) sets width 200 and height 0. With neither side positive the label's own dimensions stay.
    if (dimensions.width > 0 || dimensions.height > 0) {
        label->setDimensions(dimensions.width, dimensions.height);
    }
    label->setAlignment(hAlign, vAlign);
    return label;
}

// Styles an empty label first and puts the text in just before attaching it. The position is set
// only when both x and y are given; a lone coordinate is ignored.
base::SizedLabelPtr createLabel(std::optional<double> size, std::optional<engine::Color4B> color,
                                std::optional<engine::Color4B> outlineColor,
                                std::optional<double> x, std::optional<double> y,
                                std::optional<std::string> text, const engine::NodePtr& parent,
                                int outlineWidth, engine::Vec2 anchor) {
    auto label = createWithSystemFont("", constants().DEFAULT_FONT, size);
    // The palette is read only for a label given no colour.
    label->setTextColor(color ? *color : paletteColor(config::ConfigColor::kDefaultTextIndex));
    // The width matters only together with an outline colour; without a colour no outline is
    // drawn, whatever the width.
    if (outlineColor) label->enableOutline(*outlineColor, outlineWidth);
    label->setAnchorPoint(anchor);
    if (x && y) label->setPosition(*x, *y);
    if (text) label->setString(*text);
    attach(parent, label);
    return label;
}

// Like createLabel, but with palette numbers instead of colours and the anchor fixed at the bottom
// left corner. An absent colour index is handed on to labelColor, which chooses the colour for
// that case.
base::SizedLabelPtr createLabel2(std::optional<double> size, std::optional<int64_t> colorIndex,
                                 std::optional<int64_t> outlineIndex, std::optional<double> x,
                                 std::optional<double> y, std::optional<std::string> text,
                                 const engine::NodePtr& parent, std::optional<int> outlineWidth) {
    auto label = createWithSystemFont("", constants().DEFAULT_FONT, size);
    label->setTextColor(config::ConfigColor::labelColor(colorIndex));
    // An outline needs both the index and the width. An index without a palette entry is logged
    // and the label is still built, so a wrong number costs the outline and not the text.
    if (outlineIndex && outlineWidth) {
        if (const auto outline = config::ConfigColor::color4(*outlineIndex)) {
            label->enableOutline(*outline, *outlineWidth);
        } else {
            engine::logError("createLabel2: palette Color4 has no outline colour %lld",
                             static_cast<long long>(*outlineIndex));
        }
    }
    label->setAnchorPoint(0, 0);
    if (x && y) label->setPosition(*x, *y);
    if (text) label->setString(*text);
    attach(parent, label);
    return label;
}

// Writes text vertically with one label per character, filling a column downwards before starting
// the next one to the right. The labels are returned in text order and attached to the parent one
// by one, with no common holder, so moving or removing the text means handling each returned
// label. Empty text gives an empty list.
std::vector<base::SizedLabelPtr> createVLabel(const std::string& text, double x, double y,
                                              const engine::NodePtr& parent, int perColumn,
                                              double fontSize, std::optional<engine::Color4B> color,
                                              double columnGap, double rowGap) {
    std::vector<base::SizedLabelPtr> labels;
    if (text.empty()) return labels;
    // Keeps the modulo and division below away from zero. A perColumn of zero or less becomes 1,
    // which puts the characters side by side in a single row.
    const int count = std::max(perColumn, 1);
    const engine::Color4B colour = color.value_or(paletteColor(303));
    const std::vector<std::string> chars = engine::splitUtf8(text);
    labels.reserve(chars.size());
    for (size_t k = 0; k < chars.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        // Rows count from 0, columns from 1, as i / count rounded up. With count 3 the fourth
        // character has i = 4, row 0 and column 2. The first column therefore already stands one
        // step right of x: with fontSize 20 and columnGap 5 its centre is at x + 25.
        const int row = (i - 1) % count;
        const int column = (i + count - 1) / count;
        // No outline colour is passed, so the width 2 has no effect here. The centred anchor makes
        // the computed point the middle of the character, and y falls with each row because the y
        // axis points up.
        labels.push_back(createLabel(fontSize, colour, {}, x + column * (fontSize + columnGap),
                                     y - row * (fontSize + rowGap), chars[k], parent, 2,
                                     {0.5, 0.5}));
    }
    return labels;
}

// ---- rich text

std::shared_ptr<RichLabel> createRichLabel(double fontSize, int64_t colorIndex, engine::Vec2 anchor,
                                           engine::Vec2 position, double lineSpace,
                                           double charSpace, double maxWidth) {
    // The label comes back styled but without text or parent; the caller supplies both.
    RichLabelOptions options;
    options.fontName = constants().DEFAULT_FONT;
    options.fontSize = fontSize;
    options.fontColor = paletteColor(colorIndex);
    options.lineSpace = lineSpace;
    options.charSpace = charSpace;
    options.maxWidth = maxWidth;
    auto label = RichLabel::create(options);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// Stacks one RichLabel per entry in a holder whose origin is the top left corner of the first, so
// the block extends into negative y. The holder gets no content size here; the second value of the
// pair is the block's total height, which the caller needs for layout. An empty list gives an
// empty holder and 0.
std::pair<std::shared_ptr<engine::Widget>, double> createRichText(
    const std::vector<std::string>& texts, double maxWidth, double fontSize, double lineSpace,
    double charSpace) {
    auto holder = engine::Widget::create();
    double y = 0;
    double total = 0;
    for (const std::string& text : texts) {
        RichLabelOptions options;
        options.fontName = constants().DEFAULT_FONT;
        options.fontSize = fontSize;
        options.fontColor = engine::Color4B(255, 255, 255);
        options.lineSpace = lineSpace;
        options.charSpace = charSpace;
        options.maxWidth = maxWidth;
        auto label = RichLabel::create(options);
        label->setString(text);
        label->setAnchorPoint(0, 1);
        label->setPosition(0, y);
        holder->addChild(label);
        // The height is read after setString because it depends on the text and its wrapping.
        // Heights of 30 and 45 place the labels at y 0 and -30 and give a total of 75.
        const double height = label->getSize().height;
        y -= height;
        total += height;
    }
    return {holder, total};
}

// ---- images

void loadSpriteTexture(const std::shared_ptr<engine::Sprite>& sprite, const std::string& path,
                       std::optional<engine::TextureResType> type) {
    if (!isLive(sprite)) return;
    // LOCAL treats path as a picture file, while any other type treats it as a sprite frame name,
    // so path has to suit the type in force.
    if (kindOr(type) == engine::TextureResType::LOCAL) {
        sprite->setTexture(path);
    } else {
        sprite->setSpriteFrame(path);
    }
}

std::shared_ptr<engine::Sprite> createSprite(const std::string& path, double x, double y,
                                             const engine::NodePtr& parent,
                                             std::optional<engine::Vec2> anchor,
                                             std::optional<engine::TextureResType> type, int z) {
    auto sprite = engine::Sprite::create();
    // An empty path leaves the sprite without a picture; loadSpriteTexture can supply one later.
    if (!path.empty()) loadSpriteTexture(sprite, path, type);
    sprite->setPosition(x, y);
    attach(parent, sprite, z);
    if (anchor) sprite->setAnchorPoint(*anchor);
    return sprite;
}

// Passes no parent, so the sprite comes back unattached.
std::shared_ptr<engine::Sprite> createSpriteII(const std::string& path, double x, double y,
                                               std::optional<engine::TextureResType> type) {
    return createSprite(path, x, y, nullptr, {}, type);
}

void loadScale9SpriteTexture(const std::shared_ptr<engine::Scale9Sprite>& sprite,
                             const std::string& path, std::optional<engine::TextureResType> type) {
    if (!isLive(sprite)) return;
    // The same choice as in loadSpriteTexture, but made through init calls that set the sprite up
    // again. createSizedSprite therefore applies its size after this step.
    if (kindOr(type) == engine::TextureResType::LOCAL) {
        sprite->initWithFile(path);
    } else {
        sprite->initWithSpriteFrameName(path);
    }
}

std::shared_ptr<engine::Scale9Sprite> createScale9Sprite(
    const std::string& path, double x, double y, std::optional<engine::TextureResType> type) {
    auto sprite = engine::Scale9Sprite::create();
    if (!path.empty()) loadScale9SpriteTexture(sprite, path, type);
    sprite->setPosition(x, y);
    return sprite;
}

std::shared_ptr<engine::ImageView> createImage(const engine::NodePtr& parent,
                                               const std::string& path, std::optional<double> x,
                                               std::optional<double> y, engine::Vec2 anchor,
                                               bool atlas, int z) {
    // The flag only selects one of two type constants; path is then read according to that type.
    const engine::TextureResType type =
        atlas ? constants().NEW_LOADTEXT_TYPE_PLIST : constants().LOADTEXT_TYPE;
    auto image = engine::ImageView::create(path, type);
    image->setAnchorPoint(anchor);
    if (x && y) image->setPosition(*x, *y);
    attach(parent, image, z);
    return image;
}

// Sizes the image after createImage has loaded and attached it. No cap insets are passed on, so a
// caller that needs its own has to use sizeImage directly.
std::shared_ptr<engine::ImageView> createSizedImage(const engine::NodePtr& parent,
                                                    const std::string& path,
                                                    const engine::Size& size,
                                                    std::optional<double> x,
                                                    std::optional<double> y, engine::Vec2 anchor,
                                                    SizedFill fill, bool atlas, int z) {
    auto image = createImage(parent, path, x, y, anchor, atlas, z);
    sizeImage(*image, size, fill);
    return image;
}

// Switches the fill mode before setting the size, so the size is applied under the chosen mode.
// capInsets count only for NineSlice, and absent ones leave the current insets alone.
void sizeImage(engine::ImageView& image, const engine::Size& size, SizedFill fill,
               std::optional<engine::Rect> capInsets) {
    if (fill == SizedFill::NineSlice) {
        image.setScale9Enabled(true);
        if (capInsets) image.setCapInsets(*capInsets);
    } else {
        image.setScale9Enabled(false);
        // Stops the widget from taking its size from the texture; otherwise the picture's own size
        // would win over the one set below.
        image.ignoreContentAdaptWithSize(false);
    }
    image.setContentSize(size);
}

// Follows the same steps as sizeImage, so a change to the fill rules belongs in both.
void sizeBar(engine::LoadingBar& bar, const engine::Size& size, SizedFill fill,
             std::optional<engine::Rect> capInsets) {
    if (fill == SizedFill::NineSlice) {
        bar.setScale9Enabled(true);
        if (capInsets) bar.setCapInsets(*capInsets);
    } else {
        bar.setScale9Enabled(false);
        bar.ignoreContentAdaptWithSize(false);
    }
    bar.setContentSize(size);
}

// Loads the picture first and sizes it last. A Scale9Sprite takes its target size through
// setPreferredSize, and a fill other than NineSlice turns slicing off so that the picture is
// stretched as a whole.
std::shared_ptr<engine::Scale9Sprite> createSizedSprite(
    const std::string& path, const engine::Size& size, double x, double y, SizedFill fill,
    std::optional<engine::TextureResType> type) {
    auto sprite = createScale9Sprite(path, x, y, type);
    sprite->setScale9Enabled(fill == SizedFill::NineSlice);
    sprite->setPreferredSize(size);
    return sprite;
}

// Swaps the picture of an existing image. The path is read with the default load type, however the
// image was made. The anchor is overwritten on each call, while the position changes only when
// both coordinates are given.
void updateImage(const std::shared_ptr<engine::ImageView>& image, const std::string& path,
                 std::optional<double> x, std::optional<double> y, engine::Vec2 anchor) {
    if (!isLive(image)) return;
    image->loadTexture(path, constants().LOADTEXT_TYPE);
    image->setAnchorPoint(anchor);
    if (x && y) image->setPosition(*x, *y);
}

// Returns an unattached backdrop. Only the ImageView form takes touches and uses capInsets; the
// Scale9Sprite form ignores them.
engine::NodePtr createBigBackBg(const std::string& name, bool asImage,
                                std::optional<engine::Rect> capInsets) {
    const std::string path = backgroundImage(name);
    engine::NodePtr backdrop;
    if (asImage) {
        auto image = createImage(nullptr, path, -10, -10, {0, 0});
        image->setScale9Enabled(true);
        image->setTouchEnabled(true);
        if (capInsets) image->setCapInsets(*capInsets);
        backdrop = image;
    } else {
        backdrop = createScale9Sprite(path, -10, -10);
    }
    // As wide as the visible band and from its left edge, so it overlaps every edge of a screen
    // of any width (the design's screen: the design size at (-10, -10)).
    const GlobalConstants& g = constants();
    // Falls back to the design width while VISIBLE_WIDTH is not positive. With a band of 1280 x
    // 720 and SCREEN_X 0, the scale of 1.2 gives 1536 x 864, covering x from -10 to 1526 and y
    // from -10 to 854.
    backdrop->setContentSize(g.VISIBLE_WIDTH > 0 ? g.VISIBLE_WIDTH : g.SCREEN_WIDTH,
                             g.SCREEN_HEIGHT);
    backdrop->setScale(1.2);
    // Scaling works from the anchor, so with the bottom left corner the extra size goes up and to
    // the right, and the 10 unit shift covers the left and bottom edges.
    backdrop->setAnchorPoint(0, 0);
    backdrop->setPosition(g.SCREEN_X - 10, -10);
    return backdrop;
}

// ---- controls and containers

std::shared_ptr<CustomButton> createButton(const engine::NodePtr& parent, const std::string& label,
                                           double x, double y, std::optional<engine::Size> size,
                                           const std::string& image, double fontSize,
                                           std::optional<engine::Color4B> color) {
    // The parent goes to CustomButton::New, so attach is not used here. Without a size the button
    // keeps the one it got there.
    auto button = CustomButton::New(parent, image);
    button->setLabelSize(fontSize);
    button->setBtnLableColor(color.value_or(paletteColor(36)));
    button->setBtnLabel(label);
    button->setOffsetPos(2, 2);
    button->setPosition(x, y);
    if (size) button->setSize(*size);
    return button;
}

std::shared_ptr<CustomButton> createButton2(const std::string& image, const engine::NodePtr& parent,
                                            double width, double height, double fontSize,
                                            int64_t colorIndex, const std::string& label, double x,
                                            double y) {
    // Unlike createButton, this sets the size in every case and anchors at the bottom left, so x
    // and y name that corner.
    auto button = CustomButton::New(parent, image);
    button->setSize(engine::Size(width, height));
    button->setLabelSize(fontSize);
    button->setBtnLableColor(paletteColor(colorIndex));
    button->setBtnLabel(label);
    button->setPosition(x, y);
    button->setAnchorPoint(0, 0);
    return button;
}

// A missing parent is logged here, unlike in attach, but the layout is still set up and returned
// for the caller to add. The anchor needs both coordinates, and touch = false leaves the layout's
// default instead of switching touch off.
engine::LayoutPtr createLayout(const engine::NodePtr& parent, double x, double y,
                               std::optional<engine::Size> size, std::optional<double> anchorX,
                               std::optional<double> anchorY, bool touch, std::optional<int> z) {
    auto layout = engine::Layout::create();
    if (!isLive(parent)) {
        engine::logError("createLayout: no live parent; the layout stays unattached");
    } else if (z) {
        parent->addChild(layout, *z);
    } else {
        parent->addChild(layout);
    }
    layout->setPosition(x, y);
    if (size) layout->setContentSize(*size);
    if (anchorX && anchorY) layout->setAnchorPoint(*anchorX, *anchorY);
    if (touch) layout->setTouchEnabled(true);
    return layout;
}

engine::ScrollViewPtr createScrollView(double width, double height, double x, double y,
                                       const engine::NodePtr& parent,
                                       engine::ScrollView::Direction direction) {
    auto view = engine::ScrollView::create();
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
    // Any direction other than HORIZONTAL becomes VERTICAL, so a view made here scrolls along one
    // axis.
    view->setDirection(direction == engine::ScrollView::Direction::HORIZONTAL
                           ? engine::ScrollView::Direction::HORIZONTAL
                           : engine::ScrollView::Direction::VERTICAL);
    view->setContentSize(width, height);
    // The inner container starts exactly as large as the view, so there is nothing to scroll until
    // the caller enlarges it.
    view->setInnerContainerSize(engine::Size(width, height));
    view->setPosition(x, y);
    attach(parent, view);
    return view;
}

std::shared_ptr<engine::EditBox> createEditBox(const engine::NodePtr& parent, double x, double y,
                                               double width, double height, double fontSize,
                                               const std::string& placeholder,
                                               std::function<void(engine::EditBox*)> onReturn,
                                               const std::string& background) {
    // An empty background selects the input_bg picture by name through PathTool, while a given one
    // is used as a full path.
    auto box = engine::EditBox::create(
        engine::Size(width, height), background.empty() ? backgroundImage("input_bg") : background,
        constants().LOADTEXT_TYPE);
    box->setAnchorPoint(0, 0);
    box->setPlaceHolder(placeholder);
    box->setPosition(x, y);
    box->setFont(constants().DEFAULT_FONT, fontSize);
    attach(parent, box);
    // Without a callback no handler is registered, since calling an empty std::function throws.
    // Otherwise the callback is moved into the handler, so onReturn must not be used in this
    // function afterwards. Only the "return" event reaches it; the others are dropped.
    if (onReturn) {
        box->registerScriptEditBoxHandler(
            [onReturn = std::move(onReturn)](const std::string& event, engine::EditBox* sender) {
                if (event == "return") onReturn(sender);
            });
    }
    return box;
}

// Takes over the layout of both nodes: their anchors and positions are overwritten so that they
// share one centre. The content becomes a child of the mask, while the stencil is set only as its
// shape. Either may be missing and is then skipped.
std::shared_ptr<engine::ClippingNode> createContainerMask(const engine::NodePtr& content,
                                                          const engine::NodePtr& stencil,
                                                          bool inverted) {
    auto mask = engine::ClippingNode::create();
    engine::Size size;
    if (isLive(stencil)) size = stencil->getContentSize();
    if (isLive(content)) {
        // The mask takes the larger extent on each axis. A 100 x 40 stencil with 60 x 80 content
        // gives a 100 x 80 mask, with both centred at (50, 40).
        size.width = std::max(size.width, content->getContentSize().width);
        size.height = std::max(size.height, content->getContentSize().height);
    }
    mask->setContentSize(size);
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (isLive(content)) {
        content->setAnchorPoint(0.5, 0.5);
        content->setPosition(centre);
        mask->addChild(content);
    }
    if (isLive(stencil)) {
        stencil->setAnchorPoint(0.5, 0.5);
        stencil->setPosition(centre);
        mask->setStencil(stencil);
    }
    // Stencil pixels count as part of the shape only where their alpha is above 0.5, so
    // transparent areas of a stencil picture do not. With inverted set, the content shows outside
    // the shape instead.
    mask->setAlphaThreshold(0.5);
    mask->setInverted(inverted);
    mask->setAnchorPoint(0.5, 0.5);
    return mask;
}

// ---- digit atlases

engine::Size getNumberSize(const std::string& atlasName) {
    // Built once, on the first call. A name not listed gets 22 x 28, the same as no1, so a new
    // atlas with another size needs its own entry.
    static const std::unordered_map<std::string, engine::Size> sizes{
        {"no1", {22, 28}},  {"no2", {28, 36}},  {"no3", {28, 36}},       {"no4", {22, 28}},
        {"no5", {30, 44}},  {"no6", {34, 44}},  {"no7", {32, 40}},       {"no8", {30, 44}},
        {"no9", {43, 57}},  {"num1", {14, 21}}, {"num2", {17, 25}},      {"num3", {14, 17}},
        {"num4", {37, 49}}, {"num5", {38, 48}}, {"num6", {38, 52}},      {"num7", {28, 36}},
        {"num8", {30, 56}}, {"num9", {38, 52}}, {"num_power", {24, 32}},
    };
    const auto it = sizes.find(atlasName);
    return it == sizes.end() ? engine::Size(22, 28) : it->second;
}

std::shared_ptr<engine::TextAtlas> createTextAtlas(const std::string& path, int itemWidth,
                                                   int itemHeight,
                                                   std::optional<engine::Vec2> anchor, double x,
                                                   double y, const engine::NodePtr& parent,
                                                   int tag) {
    // Starts out showing "0". The last argument names the first character in the picture, so the
    // following cells stand for the characters after "0" in code order.
    auto atlas = engine::TextAtlas::create("0", path, itemWidth, itemHeight, "0");
    if (anchor) atlas->setAnchorPoint(*anchor);
    atlas->setPosition(x, y);
    // The tag is given only when attaching. setTextAtlasString uses tag + 1 under the same parent
    // for its unit picture, so that number has to stay free.
    if (isLive(parent)) parent->addChild(atlas, 0, tag);
    return atlas;
}

// Shows value in full or shortened to ten-thousands with a unit picture behind it. The unit is
// placed by the atlas's own position, so the atlas should be a direct child of parent.
void setTextAtlasString(const std::shared_ptr<engine::TextAtlas>& atlas, int64_t value,
                        const std::string& unitPath, const engine::NodePtr& parent, int tag,
                        std::optional<double> offsetX, std::optional<double> offsetY) {
    if (!isLive(parent) || !isLive(atlas)) return;
    engine::NodePtr unit = parent->getChildByTag(tag + 1);
    // Values below 100000, negative ones included, are written out. A unit left from an earlier,
    // larger value is hidden rather than removed, so it can be reused.
    if (value < 100000) {
        atlas->setString(std::to_string(value));
        if (unit) unit->setVisible(false);
        return;
    }
    // Integer division drops the remainder: 123456 shows as 12 and 199999 as 19, each followed by
    // the unit.
    atlas->setString(std::to_string(value / 10000));
    // The unit is created once and then found by its tag, so unitPath matters only on the first
    // large value. Its bottom left anchor is what the placement below relies on.
    if (!unit) {
        auto image = engine::ImageView::create(unitPath, engine::TextureResType::LOCAL);
        image->setAnchorPoint(0, 0);
        parent->addChild(image, 0, tag + 1);
        unit = image;
    }
    unit->setVisible(true);
    const engine::Vec2 anchor = atlas->getAnchorPoint();
    const engine::Vec2 at = atlas->getPosition();
    // Read after setString, because the width changes with the number of digits.
    const engine::Size size = atlas->getContentSize();
    engine::Vec2 place = unit->getPosition();
    // Both cases aim at the number's bottom right corner. For an atlas of 60 x 28 at (200, 50), a
    // centred anchor gives (230, 36) and a bottom left anchor gives (260, 50).
    if (anchor == engine::Vec2(0.5, 0.5)) {
        place = {at.x + size.width / 2, at.y - size.height / 2};
    } else if (anchor == engine::Vec2(0, 0)) {
        place = {at.x + size.width, at.y};
    }
    place.x += offsetX.value_or(0);
    place.y += offsetY.value_or(0);
    unit->setPosition(place);
}

}  // namespace common
