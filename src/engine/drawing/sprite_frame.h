#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/texture.h"

namespace engine {

// A rectangle of a texture shown as one image. `rect` is in texture pixels; for a rotated
// frame the region is stored turned a quarter clockwise, so it covers rect.height x rect.width
// pixels of the texture. `offset` moves the trimmed rect from the centre of the untrimmed
// image, whose size is `originalSize` (the rect's size unless given).
class SpriteFrame {
  public:
    static std::shared_ptr<SpriteFrame> create(const std::string& textureFile, const Rect& rect);
    static std::shared_ptr<SpriteFrame> createWithTexture(TexturePtr texture, const Rect& rect,
                                                          bool rotated = false,
                                                          const Vec2& offset = {},
                                                          const Size& originalSize = {});

    SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

    const TexturePtr& getTexture() const { return texture_; }
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

  private:
    TexturePtr texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

// The one cache of named frames.
//
// Atlas files are JSON of this client's own format:
//   {
//     "texture": "ui_common.png",
//     "frames": {
//       "btn_ok.png": {"x": 0, "y": 0, "w": 96, "h": 40},
//       "icon.png":   {"x": 96, "y": 0, "w": 30, "h": 32, "rotated": true,
//                      "offsetX": 1, "offsetY": -2, "sourceW": 34, "sourceH": 36}
//     }
//   }
// "texture" is looked up beside the atlas file first, then as a name of its own. x, y, w, h
// are required non-negative numbers and the region must lie inside the texture; "rotated",
// "offsetX"/"offsetY" and "sourceW"/"sourceH" (the untrimmed size) are optional. A file that
// breaks any of this, or whose texture cannot be loaded, is a logged error and loads nothing.
// A frame name already cached is replaced.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& getInstance();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    void addSpriteFrame(SpriteFramePtr frame, const std::string& name);
    // nullptr when absent; asking is no error (callers probe frame names).
    SpriteFramePtr getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }
    void removeSpriteFrameByName(const std::string& name);

    // True when the file loaded (or was loaded before).
    bool addSpriteFramesWithFile(const std::string& path);
    // Removes the frames that file added, unless a name has been given another frame since.
    void removeSpriteFramesFromFile(const std::string& path);
    bool isSpriteFramesWithFileLoaded(const std::string& path) const;

    void removeSpriteFrames();
    // Drops frames held by nothing but the cache; returns how many went.
    size_t removeUnusedSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

  private:
    SpriteFrameCache();
    std::string atlasKey(const std::string& path) const;

    std::unordered_map<std::string, SpriteFramePtr> frames_;
    // Per atlas file (full path): the frames it added.
    std::unordered_map<std::string, std::vector<std::pair<std::string, SpriteFramePtr>>> files_;
};

}  // namespace engine
