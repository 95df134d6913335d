/*
 * Builds frames, which are regions of a texture, and keeps them by name in one process-wide cache.
 * Loading an atlas goes from path to full path, JSON, parsed list, texture and bounds check, and
 * the two maps change after all of these have passed. frames_ answers look-ups by name, while
 * files_ remembers what an atlas added so that it can be taken out again. A frame holds a
 * reference to its texture, so unused frames have to go first if
 * TextureCache::removeUnusedTextures is to drop the textures behind them.
 */
#include "engine/drawing/sprite_frame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

// A zero original size means "not trimmed" and becomes the rect's size: a 96 x 40 rect with no
// source size reports 96 x 40.
SpriteFrame::SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize == Size{} ? rect.size : originalSize) {}

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    TexturePtr texture = TextureCache::getInstance().addImage(textureFile);
    if (!texture) return nullptr;  // the cache logged why
    return createWithTexture(std::move(texture), rect);
}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithTexture(TexturePtr texture, const Rect& rect,
                                                            bool rotated, const Vec2& offset,
                                                            const Size& originalSize) {
    return std::make_shared<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

// ---------------------------------------------------------------- cache

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::SpriteFrameCache() {
    // Runs once, on the first getInstance(); the captured pointer stays good because the cache is
    // a function static.
    Director::getInstance().addResetHook("SpriteFrameCache", [this] { removeSpriteFrames(); });
}

void SpriteFrameCache::addSpriteFrame(SpriteFramePtr frame, const std::string& name) {
    if (!frame || name.empty()) {
        logError("SpriteFrameCache: addSpriteFrame needs a frame and a name ('%s')", name.c_str());
        return;
    }
    // A replaced frame may still sit in the list of the atlas that added it; the removal code
    // compares pointers for that reason.
    frames_[name] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    return it != frames_.end() ? it->second : nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // Takes out the name alone. An atlas that added the frame keeps its own reference in files_
    // and still counts as loaded.
    frames_.erase(name);
}

std::string SpriteFrameCache::atlasKey(const std::string& path) const {
    // Using the full path makes different names of one file share one entry. Callers read an empty
    // result as "not found".
    return FileUtils::getInstance().fullPathForFilename(path);
}

namespace {

struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

bool readNumber(const nlohmann::json& obj, const char* key, bool required, double& out) {
    const auto it = obj.find(key);
    // An absent optional key leaves `out` untouched, so the caller's initial 0 is the default.
    if (it == obj.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<double>();
    // NaN has to be refused here, since it would pass the later "< 0" and "> size" tests, which
    // are false for it.
    return std::isfinite(out);
}

// Checks the whole description before anything is added; "" on success.
std::string parseFrames(const nlohmann::json& frames, std::vector<ParsedFrame>& out) {
    for (const auto& [name, f] : frames.items()) {
        if (name.empty()) return "a frame has an empty name";
        if (!f.is_object()) return "frame '" + name + "' is not an object";
        ParsedFrame p;
        p.name = name;
        double x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, sw = 0, sh = 0;
        if (!readNumber(f, "x", true, x) || !readNumber(f, "y", true, y) ||
            !readNumber(f, "w", true, w) || !readNumber(f, "h", true, h)) {
            return "frame '" + name + "' needs numbers x, y, w and h";
        }
        if (x < 0 || y < 0 || w < 0 || h < 0) return "frame '" + name + "' has a negative rect";
        if (!readNumber(f, "offsetX", false, ox) || !readNumber(f, "offsetY", false, oy) ||
            !readNumber(f, "sourceW", false, sw) || !readNumber(f, "sourceH", false, sh) ||
            sw < 0 || sh < 0) {
            return "frame '" + name + "' has a bad offset or source size";
        }
        if (const auto r = f.find("rotated"); r != f.end()) {
            if (!r->is_boolean()) return "frame '" + name + "' has a non-boolean 'rotated'";
            p.rotated = r->get<bool>();
        }
        p.rect = Rect{x, y, w, h};
        p.offset = Vec2{ox, oy};
        // Without sourceW and sourceH this is 0 x 0, which the SpriteFrame constructor turns into
        // the rect's size.
        p.original = Size{sw, sh};
        out.push_back(std::move(p));
    }
    return {};
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // Keeps the slash so that a file name can be appended: "ui/common.json" gives "ui/", and
    // "common.json" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& path) {
    const std::string key = atlasKey(path);
    if (key.empty()) {
        logError("SpriteFrameCache: atlas '%s' not found", path.c_str());
        return false;
    }
    // A second load neither reads the file again nor replaces frames that were given new names or
    // contents since.
    if (files_.contains(key)) return true;

    const std::string text = FileUtils::getInstance().getStringFromFile(key);
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto bad = [&](const std::string& why) {
        logError("SpriteFrameCache: atlas '%s' is malformed: %s; nothing loaded", path.c_str(),
                 why.c_str());
        return false;
    };
    if (doc.is_discarded()) return bad("not valid JSON");
    if (!doc.is_object()) return bad("not a JSON object");
    const auto tex = doc.find("texture");
    if (tex == doc.end() || !tex->is_string() || tex->get<std::string>().empty()) {
        return bad("no \"texture\" name");
    }
    const auto frames = doc.find("frames");
    if (frames == doc.end() || !frames->is_object()) return bad("no \"frames\" object");
    std::vector<ParsedFrame> parsed;
    if (std::string why = parseFrames(*frames, parsed); !why.empty()) return bad(why);

    const std::string textureName = tex->get<std::string>();
    // The folder comes from the path as the caller gave it, not from the resolved key, so the
    // existence test goes through the same file look-up as other names.
    const std::string beside = folderOf(path) + textureName;
    FileUtils& files = FileUtils::getInstance();
    const std::string texturePath =
        textureName.front() != '/' && files.isFileExist(beside) ? beside : textureName;
    TexturePtr texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) {
        logError(
            "SpriteFrameCache: atlas '%s' names texture '%s' that cannot be loaded; nothing "
            "loaded",
            path.c_str(), textureName.c_str());
        return false;
    }
    const Size texSize = texture->getContentSize();
    for (const ParsedFrame& p : parsed) {
        // A rotated region lies turned in the texture.
        const double w = p.rotated ? p.rect.size.height : p.rect.size.width;
        const double h = p.rotated ? p.rect.size.width : p.rect.size.height;
        if (p.rect.origin.x + w > texSize.width || p.rect.origin.y + h > texSize.height) {
            return bad("frame '" + p.name + "' lies outside its " +
                       formatText("%g x %g", texSize.width, texSize.height) + " texture");
        }
    }

    // Created after the last check, because an entry in files_ is what marks the atlas as loaded.
    // An atlas with no frames gets an empty list and counts as loaded too.
    auto& added = files_[key];
    for (ParsedFrame& p : parsed) {
        auto frame =
            SpriteFrame::createWithTexture(texture, p.rect, p.rotated, p.offset, p.original);
        // The map takes a copy and the list takes the original, so a fresh frame has two cache
        // references. The name is moved out on the next line and must be used here first.
        frames_[p.name] = frame;
        added.emplace_back(std::move(p.name), std::move(frame));
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& path) {
    const auto it = files_.find(atlasKey(path));
    if (it == files_.end()) return;
    for (const auto& [name, frame] : it->second) {
        const auto f = frames_.find(name);
        // Comparing the pointer as well as the name spares a frame that another atlas or
        // addSpriteFrame has since put under this name.
        if (f != frames_.end() && f->second == frame) frames_.erase(f);
    }
    files_.erase(it);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& path) const {
    const std::string key = atlasKey(path);
    return !key.empty() && files_.contains(key);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    files_.clear();
}

size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    // The file lists hold references of their own to the frames they added.
    std::unordered_map<const SpriteFrame*, long> listed;
    for (const auto& [file, list] : files_) {
        for (const auto& [name, frame] : list)
            ++listed[frame.get()];
    }
    // One reference belongs to frames_ and the rest of the allowance to the file lists. An atlas
    // frame nobody uses has 2 <= 1 + 1 and goes; with one sprite holding it, 3 > 2 and it stays.
    const size_t removed = std::erase_if(frames_, [&](const auto& entry) {
        const auto it = listed.find(entry.second.get());
        return entry.second.use_count() <= 1 + (it != listed.end() ? it->second : 0);
    });
    // A file whose frames are all gone is no longer loaded.
    for (auto it = files_.begin(); it != files_.end();) {
        auto& list = it->second;
        // Also drops entries whose name now leads to another frame, releasing the replaced frame.
        std::erase_if(list, [&](const auto& entry) {
            const auto f = frames_.find(entry.first);
            return f == frames_.end() || f->second != entry.second;
        });
        // Once erased here, the atlas is read afresh by the next addSpriteFramesWithFile.
        it = list.empty() ? files_.erase(it) : std::next(it);
    }
    return removed;
}

}  // namespace engine
