/*
 * Draws node trees in software into an RGBA byte buffer. draw starts drawTree with the identity
 * transform; drawTree multiplies transforms on the way down and hands each sprite to drawSprite,
 * which gets its pixels from pixelsOf and blends them into the buffer. Nothing clears the buffer
 * between calls, so successive draws add up until clear is called. saveToFile encodes what the
 * buffer holds at that moment.
 */
#include "engine/drawing/render_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"

namespace engine {

namespace {

int clampSide(int side) {
    return std::clamp(side, 1, kMaxImageSide);
}

uint8_t toByte(double v) {
    // Rounds first, then clamps: additive blending can pass 255, and a plain cast would not stop
    // at the limit.
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, PixelFormat format) {
    if (width != clampSide(width) || height != clampSide(height))
        logError("RenderTexture: size %d x %d taken as %d x %d", width, height, clampSide(width),
                 clampSide(height));
    return make<RenderTexture>(clampSide(width), clampSide(height), format);
}

RenderTexture::RenderTexture(int width, int height, PixelFormat format) : format_(format) {
    // The constructor is public, so it clamps for itself and does not rely on create. The byte
    // count is worked out in size_t to keep the product out of int range: 100 x 50 needs 20000
    // bytes.
    image_.width = clampSide(width);
    image_.height = clampSide(height);
    image_.rgba.assign(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height) * 4,
                       0);
    setContentSize(Size{static_cast<double>(image_.width), static_cast<double>(image_.height)});
}

void RenderTexture::clear(const Color4B& color) {
    for (size_t i = 0; i < image_.rgba.size(); i += 4) {
        image_.rgba[i] = color.r;
        image_.rgba[i + 1] = color.g;
        image_.rgba[i + 2] = color.b;
        image_.rgba[i + 3] = color.a;
    }
}

void RenderTexture::draw(const Node& node) {
    drawTree(node, AffineTransform::identity());
}

void RenderTexture::drawTree(const Node& node, const AffineTransform& parent) {
    // An invisible node ends the walk here, so its whole subtree is skipped.
    if (!node.isVisible()) return;
    const AffineTransform toTexture = parent.concat(node.getNodeToParentTransform());
    std::vector<const Node*> children;
    for (const auto& c : node.getChildren())
        children.push_back(c.get());
    // The sort works on a list of pointers and leaves the node's own child order alone. It must be
    // stable: children of equal z are drawn in the order they are listed.
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    // Both loops share one iterator. With children at z -1, 0 and 2, the first loop draws -1, then
    // the node draws itself, then the second loop goes on with 0 and 2.
    auto it = children.begin();
    for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it)
        drawTree(**it, toTexture);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) drawSprite(*sprite, toTexture);
    for (; it != children.end(); ++it)
        drawTree(**it, toTexture);
}

const Image* RenderTexture::pixelsOf(const Texture2D& texture) {
    // Only one image is kept, keyed by path, so the returned pointer holds until a different path
    // is asked for. A failed decode leaves decoded_ empty, and the next call for that path tries
    // again.
    if (decoded_ && decodedPath_ == texture.getPath()) return &*decoded_;
    decodedPath_ = texture.getPath();
    std::string error;
    decoded_ = decodeImage(FileUtils::getInstance().getDataFromFile(texture.getPath()), &error);
    if (!decoded_)
        logError("RenderTexture: cannot draw %s: %s", decodedPath_.c_str(), error.c_str());
    return decoded_ ? &*decoded_ : nullptr;
}

void RenderTexture::drawSprite(const Sprite& sprite, const AffineTransform& toTexture) {
    if (!sprite.hasImage()) return;
    if (sprite.isTextureRectRotated()) {
        logError("RenderTexture: the rotated frame of %s is not drawn",
                 sprite.getResourceName().c_str());
        return;
    }
    const Image* source = pixelsOf(*sprite.getTexture());
    if (source == nullptr) return;
    const Rect& rect = sprite.getTextureRect();
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    // Where the rect lies in the sprite: centred in the untrimmed size, moved by the offset.
    const Size content = sprite.getContentSize();
    // For a 60x40 rect in a 100x80 sprite with offset (5, 0), the origin is (25, 20).
    const Vec2 origin{(content.width - rect.size.width) / 2 + sprite.getOffsetPosition().x,
                      (content.height - rect.size.height) / 2 + sprite.getOffsetPosition().y};
    const Rect quad{origin, rect.size};
    const Rect bounds = toTexture.applyToRect(quad);
    // The loops run over target pixels and map each one back into the sprite, so scaling up or
    // rotating leaves no holes.
    const AffineTransform toSprite = toTexture.inverse();

    // The loops cover the quad's bounding box cut to the picture. With h = 100 and y from 10 to
    // 30, the rows are 70 to 89; a quad wholly outside gives an empty range.
    const int w = image_.width;
    const int h = image_.height;
    // Texture rows run from the top, so y = h - row.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.getMinX())));
    const int x1 = std::min(w, static_cast<int>(std::ceil(bounds.getMaxX())));
    const int r0 = std::max(0, static_cast<int>(std::floor(h - bounds.getMaxY())));
    const int r1 = std::min(h, static_cast<int>(std::ceil(h - bounds.getMinY())));
    const Color3B tint = sprite.getDisplayedColor();
    const double opacity = sprite.getDisplayedOpacity() / 255.0;
    const BlendFunc blend = sprite.getBlendFunc();
    const bool additive = blend.dst == 1;
    const bool sourceAlpha = blend.src == 0x0302;

    for (int row = r0; row < r1; ++row) {
        for (int x = x0; x < x1; ++x) {
            // Samples at the pixel's centre: row 0 of a picture 100 high is y = 99.5.
            const Vec2 p = toSprite.apply({x + 0.5, h - row - 0.5});
            const double qx = p.x - quad.getMinX();
            const double qy = p.y - quad.getMinY();
            // The bounding box of a rotated quad also holds pixels outside the quad; they are
            // passed over here.
            if (qx < 0 || qy < 0 || qx >= rect.size.width || qy >= rect.size.height) continue;
            const double u = sprite.isFlippedX() ? rect.size.width - qx : qx;
            // Image rows run down while y runs up, so the unflipped case is the one that
            // subtracts: in a rect 40 high, qy = 0.5 reads v = 39.5, the bottom row.
            const double v = sprite.isFlippedY() ? qy : rect.size.height - qy;
            const int tx =
                std::clamp(static_cast<int>(std::floor(rect.getMinX() + u)), 0, source->width - 1);
            // At qy = 0 an unflipped v equals the rect's height, one row past the end when the
            // rect reaches the image's edge; the clamp keeps the index inside the image.
            const int ty =
                std::clamp(static_cast<int>(std::floor(rect.getMinY() + v)), 0, source->height - 1);
            const uint8_t* s = &source->rgba[(static_cast<size_t>(ty) * source->width + tx) * 4];
            uint8_t* d = &image_.rgba[(static_cast<size_t>(row) * w + x) * 4];
            const double a = s[3] / 255.0 * opacity;
            const double rgb[3] = {s[0] * tint.r / 255.0, s[1] * tint.g / 255.0,
                                   s[2] * tint.b / 255.0};
            if (additive) {
                // The factor applies to the colour only; the alpha added below uses a in both
                // cases.
                const double f = sourceAlpha ? a : opacity;
                for (int k = 0; k < 3; ++k)
                    d[k] = toByte(d[k] + rgb[k] * f);
                d[3] = toByte(d[3] + a * 255);
                continue;
            }
            const double da = d[3] / 255.0;
            // Colours are stored without alpha multiplied in, so the sum is divided by the
            // resulting alpha. Red 180 at alpha 51 over red 0 at alpha 51: outA = 0.2 + 0.2 * 0.8
            // = 0.36, red = 36 / 0.36 = 100, alpha byte 92. A zero outA would divide by zero,
            // hence the test.
            const double outA = a + da * (1 - a);
            for (int k = 0; k < 3; ++k)
                d[k] = outA > 0 ? toByte((rgb[k] * a + d[k] * da * (1 - a)) / outA) : 0;
            d[3] = toByte(outA * 255);
        }
    }
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    auto& files = FileUtils::getInstance();
    // Checked before encoding, so a refused name costs no work and touches no file.
    if (!FileUtils::isPathInside(files.getWritablePath(), fileName)) {
        logError("RenderTexture: refused to save '%s' outside the writable path", fileName.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = encodeImage(image_, format);
    if (bytes.empty()) return false;
    if (!files.writeDataToFile(bytes, fileName)) {
        logError("RenderTexture: cannot write %s", fileName.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
