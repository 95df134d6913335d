#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/size_check.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/drawing/texture.h"

namespace engine {

// A node showing one texture rectangle.
//
// Content size: the texture's size, a frame's untrimmed size, or the rect given to
// setTextureRect. An image that cannot be had (missing file, unknown frame name) is a logged
// error and leaves an empty sprite of size 0; the factories never return null, so callers can
// chain calls. The resource name (what describe() shows) is the path or frame name last asked
// for, also when it could not be loaded, so a screen dump tells which image a screen wanted.
// Anchor (0.5, 0.5).
class Sprite : public Node {
  public:
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> create(const std::string& path);
    static std::shared_ptr<Sprite> create(const std::string& path, const Rect& rect);
    static std::shared_ptr<Sprite> createWithTexture(const TexturePtr& texture);
    static std::shared_ptr<Sprite> createWithTexture(const TexturePtr& texture, const Rect& rect,
                                                     bool rotated = false);
    static std::shared_ptr<Sprite> createWithSpriteFrame(const SpriteFramePtr& frame);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name);

    Sprite();
    const char* kind() const override { return "Sprite"; }
    std::string describe() const override { return *resourceName_; }

    // False when the image could not be had (the sprite is then empty).
    bool setTexture(const std::string& path);
    // The whole texture; nullptr empties the sprite.
    void setTexture(const TexturePtr& texture);
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(const SpriteFramePtr& frame);

    const TexturePtr& getTexture() const { return texture_; }
    // The frame last set, else one made from the texture and rect; nullptr when empty.
    SpriteFramePtr getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFramePtr& frame) const;
    bool hasImage() const { return texture_ != nullptr; }

    // Shows a rectangle of the current texture; the content size becomes `untrimmedSize`,
    // or the rect's size when that is not given.
    void setTextureRect(const Rect& rect, bool rotated = false, const Size& untrimmedSize = {});
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    const Vec2& getOffsetPosition() const { return offset_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    const std::string& getResourceName() const { return *resourceName_; }

    // A plain sprite draws at its picture's size: a different size set is reported (the size
    // check); setLayoutSize gives it a box for layout and touch only.
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;
    void setLayoutSize(const Size& size) override;
    void checkDrawnSize() override;

    // A released sprite lets go of its texture and frame at once, so the caches can drop them
    // while a pointer to the dead node is still around.
    void onRelease() override;

  protected:
    // Empties the image and names what was asked for.
    void clearImage(const std::string& resourceName);
    // Called after every change of image (also to none); the content size is the image's then.
    virtual void onImageChanged() {}
    // False for a kind that draws at the size it is given.
    virtual bool drawsAtOwnSize() const { return true; }

  private:
    // The content size an image change gives: the picture's.
    void setOwnSize(const Size& size);
    // `shared`: the name as the texture cache shares it, when it does.
    void resetImage(const std::string& resourceName, const std::string* shared = nullptr);
    void showTexture(const TexturePtr& texture, const std::string& resourceName,
                     const std::string* shared = nullptr);
    void showFrame(const SpriteFramePtr& frame, const std::string& resourceName);

    TexturePtr texture_;
    SpriteFramePtr frame_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool checkQueued_ = false;
    BlendFunc blend_;
    Size ownSize_;
    std::optional<AskedSize> asked_;
    // The image's name: the texture cache's copy when it shares one, else ownName_.
    const std::string* resourceName_ = &ownName_;
    std::string ownName_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
