#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/name_pool.h"
#include "engine/core/scheduler.h"

namespace engine {

// Pixel formats a texture can be kept in. Nothing is uploaded anywhere; the format decides the
// memory figure the diagnostics report.
enum class PixelFormat { AUTO, RGBA8888, RGB888, RGBA4444, RGB5A1, RGB565, A8, I8, AI88 };

const char* pixelFormatName(PixelFormat format);
int bitsPerPixel(PixelFormat format);

// How a node's colour is mixed with what lies below it, as GL blend factors.
struct BlendFunc {
    uint32_t src = 1;       // ONE
    uint32_t dst = 0x0303;  // ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const = default;

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

enum class ImageFormat { PNG, JPEG };

// What a file header says about an image.
struct ImageInfo {
    ImageFormat format = ImageFormat::PNG;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

// Reads the size from a PNG (IHDR; alpha from the colour type or a tRNS chunk) or a JPEG
// (the first SOFn frame header, baseline or progressive). Anything else, a header cut short
// or a zero size gives nothing, with the reason in `error` when one is asked for.
std::optional<ImageInfo> readImageHeader(std::span<const uint8_t> bytes,
                                         std::string* error = nullptr);

// An image known by its file and its header; no pixels are decoded.
class Texture2D {
  public:
    Texture2D(std::string path, const ImageInfo& info, PixelFormat format);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // The full path the file was read from (also the cache key).
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return info_.width; }
    int getPixelsHigh() const { return info_.height; }
    // Points equal pixels in this client (content scale 1).
    Size getContentSize() const {
        return {static_cast<double>(info_.width), static_cast<double>(info_.height)};
    }
    PixelFormat getPixelFormat() const { return format_; }
    ImageFormat getImageFormat() const { return info_.format; }
    bool hasAlpha() const { return info_.hasAlpha; }
    // What the texture would take in memory in its pixel format.
    size_t getMemoryBytes() const;

  private:
    std::string path_;
    ImageInfo info_;
    PixelFormat format_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

// The one cache of textures, keyed by the full path FileUtils resolves for a name. Lookups
// accept either the name a texture was added with or its full path.
//
// Pixel format of a new texture: an image with alpha takes the default alpha pixel format; an
// opaque image takes RGB565 when that default is a 16-bit format, A8 or I8 when it is A8,
// RGB888 otherwise. Changing the default does not touch textures already cached.
//
// Asynchronous loads complete on a later frame, in request order, in the scheduler's engine
// slot (after node actions, before game callbacks); never inside the call. A load asked for
// by a game callback or by a completion completes on the frame after; one asked for by a node
// action, which runs before the engine slot, completes later in that same frame.
class TextureCache {
  public:
    using Completion = std::function<void(TexturePtr)>;

    static TextureCache& getInstance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture, or one read now. nullptr when the file is missing or is not a
    // readable PNG or JPEG; that is logged once per path until the cache is emptied.
    TexturePtr addImage(const std::string& path);
    // As addImage; `sharedName` is then the path as the cache keeps it for the sprites that show
    // it (one copy for all of them, where a copy each was an allocation), or null once the cache
    // shares kMaxSharedImageNames names.
    TexturePtr addImage(const std::string& path, const std::string*& sharedName);
    static constexpr size_t kMaxSharedImageNames = 4096;
    // `done` receives the texture, or nullptr when it cannot be read.
    void addImageAsync(const std::string& path, Completion done);
    // Drops the completions still waiting for `path` (or for every path); the loads are
    // abandoned too.
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();
    size_t pendingAsyncCount() const { return pending_.size(); }

    TexturePtr getTextureForKey(const std::string& key);
    // The key a name would be cached under, or "" when no file holds it.
    std::string keyForName(const std::string& name);
    bool removeTextureForKey(const std::string& key);
    void removeTexture(const TexturePtr& texture);
    void removeAllTextures();
    // Drops textures held by nothing but the cache; returns how many went.
    size_t removeUnusedTextures();

    void setDefaultAlphaPixelFormat(PixelFormat format);
    PixelFormat getDefaultAlphaPixelFormat() const { return defaultAlphaFormat_; }

    size_t getTextureCount() const { return textures_.size(); }
    // The cached keys, sorted.
    std::vector<std::string> getCachedKeys() const;
    // One line per texture ("key" rc=N w x h FORMAT KB), sorted, then a total line.
    std::string getCachedTextureInfo() const;

  private:
    TextureCache();
    struct Pending {
        std::string path;
        Completion done;
    };

    TexturePtr load(const std::string& name, const std::string& full);
    PixelFormat formatFor(const ImageInfo& info) const;
    void logOnce(const std::string& path, const std::string& what);
    void deliverPending();
    void reset();

    std::unordered_map<std::string, TexturePtr> textures_;
    // The texture a name asked for found, so that the next ask of that name is one look-up;
    // weak, so the cache's own hold stays the only one it counts. Kept while the file look-ups
    // stand (`aliasGeneration_`) and no texture leaves the cache.
    struct Alias {
        std::weak_ptr<Texture2D> texture;
        const std::string* name = nullptr;  // in imageNames_
    };
    std::unordered_map<std::string, Alias> aliases_;
    uint64_t aliasGeneration_ = 0;
    std::unordered_set<std::string> loggedFailures_;
    std::vector<Pending> pending_;
    ScheduleId deliveryId_ = 0;
    PixelFormat defaultAlphaFormat_ = PixelFormat::RGBA8888;
    NamePool imageNames_{kMaxSharedImageNames};  // never emptied: sprites point at its names
};

}  // namespace engine
