#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/drawing/image_codec.h"
#include "engine/drawing/texture.h"

namespace engine {

// An image in memory that nodes are drawn into. Drawing places a node by its own transform (its
// position, anchor, scale and rotation) as if the texture's lower-left corner were the origin of
// its parent, and takes its visible children with it, those of negative z first. Sprites draw
// their image, decoded from its file, with their displayed opacity and colour, flips and blending
// (additive or over what is there); other nodes draw nothing themselves. The picture starts
// transparent black.
class RenderTexture : public Node {
  public:
    // Sides are at least 1 and at most kMaxImageSide pixels.
    static std::shared_ptr<RenderTexture> create(int width, int height,
                                                 PixelFormat format = PixelFormat::RGBA8888);

    RenderTexture(int width, int height, PixelFormat format);
    const char* kind() const override { return "RenderTexture"; }

    void clear(const Color4B& color);
    void draw(const Node& node);
    // The picture, rows from the top.
    const Image& getImage() const { return image_; }
    PixelFormat getPixelFormat() const { return format_; }

    // Writes the picture as `fileName` below the writable path; false (logged) when it cannot be
    // encoded or written.
    bool saveToFile(const std::string& fileName, ImageFormat format);

  private:
    void drawTree(const Node& node, const AffineTransform& parent);
    void drawSprite(const class Sprite& sprite, const AffineTransform& toTexture);
    const Image* pixelsOf(const Texture2D& texture);

    Image image_;
    PixelFormat format_;
    // The decoded image of the texture drawn last: a scratch stroke redraws the same one.
    std::string decodedPath_;
    std::optional<Image> decoded_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
