/*
 * Reads the size and alpha of PNG and JPEG files from their headers and caches one texture object
 * per full path, without decoding pixels. addImage tries the alias of the name, then the path as a
 * key, and then load(), which resolves to the same map before it reads the file. Asynchronous
 * requests wait in a queue that a scheduler callback empties through the same addImage. Aliases
 * are a shortcut over the texture map, so whatever removes textures must clear them as well.
 */
#include "engine/drawing/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

// GL factors: 0 is ZERO, 1 is ONE, 0x0302 is SRC_ALPHA and 0x0303 is ONE_MINUS_SRC_ALPHA. DISABLE
// therefore writes the source over the destination, and ADDITIVE adds the source, scaled by its
// alpha, to an unchanged destination.
const BlendFunc BlendFunc::DISABLE{1, 0};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::AUTO:
            return "AUTO";
        case PixelFormat::RGBA8888:
            return "RGBA8888";
        case PixelFormat::RGB888:
            return "RGB888";
        case PixelFormat::RGBA4444:
            return "RGBA4444";
        case PixelFormat::RGB5A1:
            return "RGB5A1";
        case PixelFormat::RGB565:
            return "RGB565";
        case PixelFormat::A8:
            return "A8";
        case PixelFormat::I8:
            return "I8";
        case PixelFormat::AI88:
            return "AI88";
    }
    // Reached for a value outside the enumerators; with no default case above, compilers can warn
    // when a new format is left out.
    return "?";
}

int bitsPerPixel(PixelFormat format) {
    switch (format) {
        // AUTO counts as 32 bits, in line with formatFor, which resolves it to RGBA8888.
        case PixelFormat::AUTO:
        case PixelFormat::RGBA8888:
            return 32;
        case PixelFormat::RGB888:
            return 24;
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::RGB565:
        case PixelFormat::AI88:
            return 16;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 8;
    }
    return 32;
}

// ---------------------------------------------------------------- image headers

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Real images stay far below this; a larger figure is a corrupt header.
constexpr uint32_t kMaxDimension = 1u << 16;

// Reads four bytes, most significant first, with no bounds check: the caller must know that at + 4
// is within the data. Widening before the shift matters, since a byte of 0x80 or more shifted by
// 24 would not fit an int.
uint32_t be32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

// Same precondition for two bytes; 0x01 0x2C gives 300.
uint16_t be16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

std::optional<ImageInfo> fail(std::string* error, const char* why) {
    // The reason is optional, so callers may pass null; the empty result lets a parser report and
    // return in one statement.
    if (error != nullptr) *error = why;
    return std::nullopt;
}

std::optional<ImageInfo> readPng(std::span<const uint8_t> b, std::string* error) {
    // Signature, then the IHDR chunk: length 13, type, 13 bytes of fields, CRC.
    constexpr size_t kIhdrEnd = 8 + 8 + 13 + 4;
    if (b.size() < kIhdrEnd) return fail(error, "PNG header is cut short");
    if (be32(b, 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        return fail(error, "PNG does not start with an IHDR chunk");
    }
    ImageInfo info;
    info.format = ImageFormat::PNG;
    // The chunk's fields start at 16: width at 16, height at 20, bit depth at 24, colour type at
    // 25. The range check comes before the casts to int, so these cannot overflow.
    const uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w == 0 || h == 0 || w > kMaxDimension || h > kMaxDimension) {
        return fail(error, "PNG size is zero or out of range");
    }
    info.width = static_cast<int>(w);
    info.height = static_cast<int>(h);
    const uint8_t colourType = b[25];
    // Colour types 4 (grey with alpha) and 6 (RGB with alpha) carry an alpha channel.
    info.hasAlpha = colourType == 4 || colourType == 6;
    // A tRNS chunk before the pixel data gives a palette or grey image transparency.
    for (size_t at = kIhdrEnd; !info.hasAlpha && at + 8 <= b.size();) {
        const uint32_t len = be32(b, at);
        if (std::memcmp(b.data() + at + 4, "tRNS", 4) == 0) info.hasAlpha = true;
        if (std::memcmp(b.data() + at + 4, "IDAT", 4) == 0) break;
        // Subtracting from the size, rather than adding len to `at`, cannot wrap; the loop
        // condition guarantees at + 8 <= size.
        if (len > b.size() - at - 8) break;
        // Skips length and type, data and CRC: a 12-byte chunk at 33 puts the next one at 57.
        at += 8 + size_t{len} + 4;
    }
    return info;
}

bool isStartOfFrame(uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageInfo> readJpeg(std::span<const uint8_t> b, std::string* error) {
    size_t at = 2;  // behind SOI
    while (true) {
        if (at >= b.size()) return fail(error, "JPEG ends before its frame header");
        if (b[at] != 0xFF) return fail(error, "JPEG segment does not start with a marker");
        while (at < b.size() && b[at] == 0xFF)
            ++at;  // fill bytes
        if (at >= b.size()) return fail(error, "JPEG ends before its frame header");
        const uint8_t marker = b[at++];
        // These markers (SOI, TEM and the restart markers) stand alone with no length field, so
        // the next marker follows directly.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        // After end of image or start of scan no frame header can follow; scan data is not made of
        // segments that could be walked.
        if (marker == 0xD9 || marker == 0xDA) return fail(error, "JPEG has no frame header");
        if (at + 2 > b.size()) return fail(error, "JPEG segment is cut short");
        const uint16_t len = be16(b, at);
        // The length counts its own two bytes. A smaller value would put the next round inside
        // this segment.
        if (len < 2) return fail(error, "JPEG segment length is invalid");
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width, component count.
            if (len < 8 || at + 8 > b.size()) return fail(error, "JPEG frame header is cut short");
            // `at` points to the length field, so precision is at + 2, height at + 3 and width at
            // + 5; height comes first in JPEG.
            const uint16_t h = be16(b, at + 3), w = be16(b, at + 5);
            if (w == 0 || h == 0) return fail(error, "JPEG size is zero");
            ImageInfo info;
            info.format = ImageFormat::JPEG;
            info.width = w;
            info.height = h;
            info.hasAlpha = false;
            return info;
        }
        // Moves from the length field to the next marker: a first segment of length 16 has its
        // length at 4, so the next marker is at 20.
        at += len;
    }
}

}  // namespace

// The content decides the format, not the file extension. The JPEG test takes SOI plus the 0xFF of
// the next marker, which is where readJpeg begins.
std::optional<ImageInfo> readImageHeader(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) {
        return readPng(bytes, error);
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return readJpeg(bytes, error);
    }
    return fail(error, bytes.empty() ? "file is empty" : "not a PNG or JPEG image");
}

// ---------------------------------------------------------------- Texture2D

Texture2D::Texture2D(std::string path, const ImageInfo& info, PixelFormat format)
    : path_(std::move(path)), info_(info), format_(format) {}

size_t Texture2D::getMemoryBytes() const {
    // Widened before multiplying, as a large image would overflow int. A 100 x 50 RGB565 texture
    // gives 100 * 50 * 16 / 8 = 10000 bytes.
    return static_cast<size_t>(info_.width) * static_cast<size_t>(info_.height) *
           static_cast<size_t>(bitsPerPixel(format_)) / 8;
}

// ---------------------------------------------------------------- TextureCache

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    Director::getInstance().addResetHook("TextureCache", [this] { reset(); });
}

// Drops waiting requests without calling their completions. imageNames_ is left alone because
// sprites hold pointers into it.
void TextureCache::reset() {
    textures_.clear();
    aliases_.clear();
    loggedFailures_.clear();
    pending_.clear();
    // The director drops every scheduler entry right after its reset hooks.
    if (deliveryId_ != 0) Director::getInstance().getScheduler().unschedule(deliveryId_);
    // Zero means "not scheduled", so the next addImageAsync schedules delivery again.
    deliveryId_ = 0;
    defaultAlphaFormat_ = PixelFormat::RGBA8888;
}

void TextureCache::logOnce(const std::string& path, const std::string& what) {
    // insert() reports true for a new path only, which keeps a sprite that asks every frame from
    // flooding the log.
    if (loggedFailures_.insert(path).second) {
        logError("TextureCache: cannot load '%s': %s", path.c_str(), what.c_str());
    }
}

PixelFormat TextureCache::formatFor(const ImageInfo& info) const {
    const PixelFormat def =
        defaultAlphaFormat_ == PixelFormat::AUTO ? PixelFormat::RGBA8888 : defaultAlphaFormat_;
    // With a default of RGBA4444, an image with alpha stays RGBA4444 and an opaque one becomes
    // RGB565, also 16 bits.
    if (info.hasAlpha) return def;
    switch (def) {
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::RGB565:
        case PixelFormat::AI88:
            return PixelFormat::RGB565;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return def;
        default:
            return PixelFormat::RGB888;
    }
}

// `name` is what the caller asked for and serves the log; `full` is the resolved path and the
// cache key. An empty `full` means the look-up found nothing.
TexturePtr TextureCache::load(const std::string& name, const std::string& full) {
    if (full.empty()) {
        logOnce(name, "file not found");
        return nullptr;
    }
    // The file may already be cached through another name; returning that entry keeps one texture
    // per file.
    if (const auto it = textures_.find(full); it != textures_.end()) return it->second;
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(full)) {
        logOnce(name, "not a file");
        return nullptr;
    }
    const std::vector<uint8_t> bytes = files.getDataFromFile(full);
    std::string why;
    const std::optional<ImageInfo> info = readImageHeader(bytes, &why);
    if (!info) {
        // Logged under the full path, so a broken file reached through several names is reported
        // once.
        logOnce(full, why);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(full, *info, formatFor(*info));
    textures_.emplace(full, texture);
    return texture;
}

TexturePtr TextureCache::addImage(const std::string& path) {
    const std::string* sharedName = nullptr;
    return addImage(path, sharedName);
}

TexturePtr TextureCache::addImage(const std::string& path, const std::string*& sharedName) {
    sharedName = nullptr;
    if (path.empty()) {
        logError("TextureCache: addImage without a path");
        return nullptr;
    }
    FileUtils& files = FileUtils::getInstance();
    // A new generation means that names may now resolve to other files, so the remembered answers
    // are dropped before one is used.
    if (files.lookupGeneration() != aliasGeneration_) {
        aliases_.clear();
        aliasGeneration_ = files.lookupGeneration();
    }
    if (const auto it = aliases_.find(path); it != aliases_.end()) {
        if (TexturePtr texture = it->second.texture.lock()) {
            sharedName = it->second.name;
            return texture;
        }
    }
    // Set before the load, so the alias and the caller get the same pointer; it may be null once
    // the pool is full.
    sharedName = imageNames_.share(path);
    // Serves callers that pass a full path, without a file look-up.
    if (const auto it = textures_.find(path); it != textures_.end()) return it->second;
    TexturePtr texture = load(path, files.fullPathForFilename(path));
    // A load that reset the look-ups found its file on the old ones: not kept.
    if (texture && files.lookupGeneration() == aliasGeneration_) {
        aliases_[path] = Alias{texture, sharedName};
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Completion done) {
    pending_.push_back({path, std::move(done)});
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // One scheduled callback serves the whole queue. Asking the scheduler too covers an entry it
    // has dropped while the id was still kept here.
    if (deliveryId_ == 0 || !scheduler.isScheduled(deliveryId_)) {
        // Engine work runs right after node actions, before game callbacks.
        deliveryId_ = scheduler.scheduleUpdate([this](double) { deliverPending(); }, this,
                                               Scheduler::kPrioritySystem + 1);
    }
}

void TextureCache::deliverPending() {
    // Loads asked for by the completions below wait for the next frame.
    std::vector<Pending> batch;
    // Swapping also keeps the loop valid: a completion may call addImageAsync, which would
    // otherwise grow the vector being walked.
    batch.swap(pending_);
    for (Pending& p : batch) {
        TexturePtr texture = addImage(p.path);
        // One completion's error must not lose the others of the batch.
        if (p.done) guarded("texture completion", [&] { p.done(std::move(texture)); });
    }
    // Stays scheduled when a completion has queued more work. The id is already 0 if a completion
    // led to reset().
    if (pending_.empty() && deliveryId_ != 0) {
        Director::getInstance().getScheduler().unschedule(deliveryId_);
        deliveryId_ = 0;
    }
}

void TextureCache::unbindImageAsync(const std::string& path) {
    // Matches the string given to addImageAsync exactly; another name for the same file is not
    // found.
    std::erase_if(pending_, [&](const Pending& p) { return p.path == path; });
}

void TextureCache::unbindAllImageAsync() {
    pending_.clear();
}

std::string TextureCache::keyForName(const std::string& name) {
    if (name.empty()) return {};
    // A cached full path is its own key and needs no look-up. The result does not mean the texture
    // is cached, only where it would be.
    if (textures_.contains(name)) return name;
    return FileUtils::getInstance().fullPathForFilename(name);
}

// Looks but never loads: first the key as a full path, then the path it resolves to.
TexturePtr TextureCache::getTextureForKey(const std::string& key) {
    if (key.empty()) return nullptr;
    if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
    const std::string full = FileUtils::getInstance().fullPathForFilename(key);
    if (full.empty()) return nullptr;
    const auto it = textures_.find(full);
    return it != textures_.end() ? it->second : nullptr;
}

bool TextureCache::removeTextureForKey(const std::string& key) {
    const std::string full = keyForName(key);
    if (full.empty()) return false;
    // An alias could still lock a texture that a sprite keeps alive, and addImage would then
    // return one the cache has given up.
    aliases_.clear();
    return textures_.erase(full) > 0;
}

void TextureCache::removeTexture(const TexturePtr& texture) {
    if (!texture) return;
    aliases_.clear();
    // Compares by identity, so it works without knowing the key.
    std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    aliases_.clear();
    // Forgetting the failures lets a file that still cannot be read be logged again. Waiting
    // asynchronous requests are kept.
    loggedFailures_.clear();
}

size_t TextureCache::removeUnusedTextures() {
    aliases_.clear();
    // A count of 1 is the map's own reference; aliases are weak and add nothing. A cached sprite
    // frame does count as a user.
    return std::erase_if(textures_,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::setDefaultAlphaPixelFormat(PixelFormat format) {
    defaultAlphaFormat_ = format;
}

std::vector<std::string> TextureCache::getCachedKeys() const {
    std::vector<std::string> keys;
    keys.reserve(textures_.size());
    for (const auto& [key, texture] : textures_)
        keys.push_back(key);
    // Hash map order is unspecified, so sorting gives the same listing for the same contents.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    size_t total = 0;
    for (const std::string& key : getCachedKeys()) {
        // Bound by reference on purpose: a copy would raise use_count, and the "- 1" below would
        // report one holder too many.
        const TexturePtr& t = textures_.at(key);
        total += t->getMemoryBytes();
        // The cache's own reference is not counted.
        out +=
            formatText("\"%s\" rc=%ld %d x %d %s %zu KB\n", key.c_str(), t.use_count() - 1,
                       t->getPixelsWide(), t->getPixelsHigh(), pixelFormatName(t->getPixelFormat()),
                       (t->getMemoryBytes() + 1023) / 1024);
    }
    // The total is rounded up after summing, so it can be less than the lines added together: two
    // textures of 100 bytes show 1 KB each and 1 KB in total.
    out +=
        formatText("TextureCache: %zu textures, %zu KB\n", textures_.size(), (total + 1023) / 1024);
    return out;
}

}  // namespace engine
