/*
 * Tests resource names and paths by their characters and steps, and turns accepted ones into
 * something loadable. Image sources go to the frame cache first, then through the path test and a
 * file lookup; skeleton names become a pair of file paths. A refusal gives false or an empty
 * result, and where it is logged the name goes through printable first.
 */
#include "common/resource_names.h"

#include "engine/core/log.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"

namespace common {

namespace {

bool isControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20, so
    // UTF-8 names would be refused without the cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// A text safe to print in a log line: control bytes shown as '?', cut at 80 bytes.
std::string printable(std::string_view text) {
    std::string out(text.substr(0, 80));
    for (char& c : out) {
        if (isControl(c)) c = '?';
    }
    return out;
}

}  // namespace

bool isPlainResourceName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" fails here, while isResourcePath refuses them only
    // as a whole step.
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || isControl(c)) return false;
    }
    return true;
}

std::optional<std::string> checkOutsideResourceName(std::string_view name, const char* what) {
    if (isPlainResourceName(name)) return std::string(name);
    engine::logError("%s: refused resource name \"%s\" (only plain names are looked up)",
                     what != nullptr ? what : "resource", printable(name).c_str());
    return std::nullopt;
}

bool isResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const char c : path) {
        if (c == '\\' || c == ':' || isControl(c)) return false;
    }
    // Steps run from slash to slash: "a/../b" gives "a", then ".." and is refused. Without another
    // slash find returns npos, which min turns into the end of the text, so the last step is
    // tested too.
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<ImageResource> checkImageResource(std::string_view src) {
    const std::string name(src);
    // A known frame name is taken before the path test, so it may hold characters a path may not.
    if (engine::SpriteFrameCache::getInstance().hasSpriteFrame(name)) {
        return ImageResource{ImageResource::Kind::SpriteFrame, name};
    }
    if (!isResourcePath(src)) {
        engine::logError("rich text: image source \"%s\" is not a resource name",
                         printable(src).c_str());
        return std::nullopt;
    }
    if (engine::FileUtils::getInstance().fullPathForFilename(name).empty()) {
        engine::logError("rich text: image \"%s\" not found", printable(src).c_str());
        return std::nullopt;
    }
    return ImageResource{ImageResource::Kind::File, name};
}

SkeletonFiles skeletonFilesForName(std::string_view name) {
    if (!isPlainResourceName(name)) return {};
    const std::string n(name);
    return {"spine/" + n + "/" + n + ".json", "spine/" + n + "/" + n + ".atlas"};
}

}  // namespace common
