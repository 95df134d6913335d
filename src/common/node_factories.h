#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class ClippingNode;
class EditBox;
class ImageView;
class LoadingBar;
class Scale9Sprite;
class Sprite;
class TextAtlas;
class Widget;
}  // namespace engine

namespace common {

class CustomButton;
class RichLabel;

// The global factories screens build their nodes with, one call each. Arguments follow the
// design's positional order; an argument that may be missing is a std::optional (pass {} to
// leave it out) and a trailing one takes the default shown. A factory that takes a parent adds
// its node only to a live parent (engine::isLive); otherwise the node comes back unattached.
// Every label goes through the label sizing of base::SizedLabel.

// ---- labels

// A label in the given font file; the size (when given) is rendered at 22 and scaled.
base::SizedLabelPtr createWithSystemFont(
    const std::string& text, const std::string& fontFile, std::optional<double> size = {},
    const engine::Size& dimensions = {},
    engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT,
    engine::TextVAlignment vAlign = engine::TextVAlignment::TOP);

// A label in DEFAULT_FONT, colour entry 302 of Color4 unless given. The outline only with an
// outline colour; placed only when both x and y are given; the text only when given.
base::SizedLabelPtr createLabel(std::optional<double> size = {},
                                std::optional<engine::Color4B> color = {},
                                std::optional<engine::Color4B> outlineColor = {},
                                std::optional<double> x = {}, std::optional<double> y = {},
                                std::optional<std::string> text = {},
                                const engine::NodePtr& parent = nullptr, int outlineWidth = 2,
                                engine::Vec2 anchor = {0, 0});

// As createLabel with palette indexes of Color4; anchor always (0, 0); the outline only when
// both its index and its width are given.
base::SizedLabelPtr createLabel2(std::optional<double> size = {},
                                 std::optional<int64_t> colorIndex = {},
                                 std::optional<int64_t> outlineIndex = {},
                                 std::optional<double> x = {}, std::optional<double> y = {},
                                 std::optional<std::string> text = {},
                                 const engine::NodePtr& parent = nullptr,
                                 std::optional<int> outlineWidth = {});

// Vertical text: one label per character, `perColumn` characters a column (at least 1),
// columns starting one step right of x and growing rightwards, rows growing down from y.
// Empty for an empty text.
std::vector<base::SizedLabelPtr> createVLabel(const std::string& text, double x, double y,
                                              const engine::NodePtr& parent, int perColumn,
                                              double fontSize = 34,
                                              std::optional<engine::Color4B> color = {},
                                              double columnGap = 2, double rowGap = 2);

// ---- rich text

// A rich-text label in DEFAULT_FONT with the Color4 colour of the index; never attached.
std::shared_ptr<RichLabel> createRichLabel(double fontSize, int64_t colorIndex = 302,
                                           engine::Vec2 anchor = {0, 0},
                                           engine::Vec2 position = {0, 0}, double lineSpace = 0,
                                           double charSpace = 0, double maxWidth = 300);

// A plain widget holding one white rich-text label per text, stacked downwards from y 0 by
// their heights (anchor (0, 1), x 0), and the sum of those heights.
std::pair<std::shared_ptr<engine::Widget>, double> createRichText(
    const std::vector<std::string>& texts, double maxWidth = 300, double fontSize = 18,
    double lineSpace = 5, double charSpace = 0);

// ---- images

// Local-file kind: the texture from the file; any other kind: the frame of that name.
void loadSpriteTexture(const std::shared_ptr<engine::Sprite>& sprite, const std::string& path,
                       std::optional<engine::TextureResType> type = {});
// Placed at (x, y), added to a live parent at z; the anchor is set after adding, when given.
// An empty path gives an empty sprite.
std::shared_ptr<engine::Sprite> createSprite(const std::string& path = "", double x = 0,
                                             double y = 0, const engine::NodePtr& parent = nullptr,
                                             std::optional<engine::Vec2> anchor = {},
                                             std::optional<engine::TextureResType> type = {},
                                             int z = 0);
// As createSprite, never attached.
std::shared_ptr<engine::Sprite> createSpriteII(const std::string& path, double x = 0, double y = 0,
                                               std::optional<engine::TextureResType> type = {});
void loadScale9SpriteTexture(const std::shared_ptr<engine::Scale9Sprite>& sprite,
                             const std::string& path,
                             std::optional<engine::TextureResType> type = {});
// Never attached.
std::shared_ptr<engine::Scale9Sprite> createScale9Sprite(
    const std::string& path, double x = 0, double y = 0,
    std::optional<engine::TextureResType> type = {});
// Placed only when x and y are both given; added to a live parent at z. The atlas flag picks
// NEW_LOADTEXT_TYPE_PLIST, else LOADTEXT_TYPE.
std::shared_ptr<engine::ImageView> createImage(
    const engine::NodePtr& parent, const std::string& path, std::optional<double> x = {},
    std::optional<double> y = {}, engine::Vec2 anchor = {0.5, 0.5}, bool atlas = false, int z = 0);

// ---- sized pictures
// A picture given a size draws at it only nine-sliced or stretched: these are the one way to
// size one (a plain image view, bar or sprite draws at its own picture's size, and the engine
// reports a size set on it; see engine/core/size_check.h).

// How a sized picture fills its size: nine-slice keeps the corners (insets as given, else the
// engine's default third), stretch scales the whole picture.
enum class SizedFill { NineSlice, Stretch };
// As createImage, drawn at `size`.
std::shared_ptr<engine::ImageView> createSizedImage(
    const engine::NodePtr& parent, const std::string& path, const engine::Size& size,
    std::optional<double> x = {}, std::optional<double> y = {}, engine::Vec2 anchor = {0.5, 0.5},
    SizedFill fill = SizedFill::NineSlice, bool atlas = false, int z = 0);
// Makes an image view (one a layout file made, say) draw at `size`.
void sizeImage(engine::ImageView& image, const engine::Size& size,
               SizedFill fill = SizedFill::NineSlice, std::optional<engine::Rect> capInsets = {});
// Makes a bar draw its full length at `size` (the fill then shows its share of that).
void sizeBar(engine::LoadingBar& bar, const engine::Size& size,
             SizedFill fill = SizedFill::NineSlice, std::optional<engine::Rect> capInsets = {});
// A sprite drawn at `size`, never attached: a nine-slice sprite (stretched whole for Stretch).
std::shared_ptr<engine::Scale9Sprite> createSizedSprite(
    const std::string& path, const engine::Size& size, double x = 0, double y = 0,
    SizedFill fill = SizedFill::NineSlice, std::optional<engine::TextureResType> type = {});

// Reloads an image view; the anchor always, the position only when x and y are both given.
void updateImage(const std::shared_ptr<engine::ImageView>& image, const std::string& path,
                 std::optional<double> x = {}, std::optional<double> y = {},
                 engine::Vec2 anchor = {0.5, 0.5});
// The full-screen backdrop: the background image of that name at (-10, -10), SCREEN_WIDTH x
// SCREEN_HEIGHT at scale 1.2 with anchor (0, 0); as an image view it swallows touches.
engine::NodePtr createBigBackBg(const std::string& name = "black", bool asImage = false,
                                std::optional<engine::Rect> capInsets = {});

// ---- controls and containers

// A CustomButton on the parent with the image, then label size, label colour (entry 36 of
// Color4 unless given), label text, label offset (2, 2), position, and the size when given.
std::shared_ptr<CustomButton> createButton(const engine::NodePtr& parent,
                                           const std::string& label = "", double x = 0,
                                           double y = 0, std::optional<engine::Size> size = {},
                                           const std::string& image = "", double fontSize = 30,
                                           std::optional<engine::Color4B> color = {});
// A CustomButton of width x height with a Color4 label colour, placed at (x, y), anchor (0, 0).
std::shared_ptr<CustomButton> createButton2(const std::string& image, const engine::NodePtr& parent,
                                            double width, double height, double fontSize,
                                            int64_t colorIndex, const std::string& label, double x,
                                            double y);
// Added to the parent first (at z when given), then placed, sized, anchored only when both
// anchor values are given, touch-enabled only when asked. The parent is required: without a
// live one the error is logged and the layout comes back unattached.
engine::LayoutPtr createLayout(const engine::NodePtr& parent, double x = 0, double y = 0,
                               std::optional<engine::Size> size = {},
                               std::optional<double> anchorX = {},
                               std::optional<double> anchorY = {}, bool touch = false,
                               std::optional<int> z = {});
// Bouncing, touch on, horizontal only for the horizontal direction; inner size as the view.
engine::ScrollViewPtr createScrollView(
    double width, double height, double x = 0, double y = 0,
    const engine::NodePtr& parent = nullptr,
    engine::ScrollView::Direction direction = engine::ScrollView::Direction::VERTICAL);
// On the background given, else "input_bg"; anchor (0, 0), DEFAULT_FONT; the callback gets the
// box on its "return" event.
std::shared_ptr<engine::EditBox> createEditBox(const engine::NodePtr& parent, double x, double y,
                                               double width, double height, double fontSize,
                                               const std::string& placeholder = "",
                                               std::function<void(engine::EditBox*)> onReturn = {},
                                               const std::string& background = "");
// A clipping node as large as the larger of content (when live) and stencil, both centred in
// it; alpha threshold 0.5; anchor (0.5, 0.5); never attached.
std::shared_ptr<engine::ClippingNode> createContainerMask(const engine::NodePtr& content,
                                                          const engine::NodePtr& stencil,
                                                          bool inverted = false);

// ---- digit atlases

// The glyph size of a digit atlas image by name; 22 x 28 for a name the table lacks.
engine::Size getNumberSize(const std::string& atlasName);
// Showing "0" from start character "0"; anchored when given, placed at (x, y), added to a live
// parent at z 0 with the tag.
std::shared_ptr<engine::TextAtlas> createTextAtlas(const std::string& path, int itemWidth,
                                                   int itemHeight,
                                                   std::optional<engine::Vec2> anchor = {},
                                                   double x = 0, double y = 0,
                                                   const engine::NodePtr& parent = nullptr,
                                                   int tag = engine::Node::kInvalidTag);
// A value of 100000 or more shows in ten-thousands with the unit image (the parent's child of
// tag + 1, made from unitPath when missing) placed after the number; a smaller value shows as
// it is with the unit hidden. Nothing without a live parent or an atlas.
void setTextAtlasString(const std::shared_ptr<engine::TextAtlas>& atlas, int64_t value,
                        const std::string& unitPath, const engine::NodePtr& parent, int tag,
                        std::optional<double> offsetX = {}, std::optional<double> offsetY = {});

}  // namespace common
