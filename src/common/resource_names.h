#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Resource names that come from outside the client (a server record, a player's text, a stored
// value) are accepted only as plain names: not empty, no path separator ('/' or '\\'), no "..",
// no NUL or other control byte, no drive or scheme colon. Anything else is refused with a
// logged error.
bool isPlainResourceName(std::string_view name);
// The name when it is plain, else nothing (logged with `what` naming the caller).
std::optional<std::string> checkOutsideResourceName(std::string_view name, const char* what);
// A relative resource path that stays inside its root: not empty, no leading separator, no
// backslash, no drive or scheme colon, no control byte and no ".." step.
bool isResourcePath(std::string_view path);

// How rich-text image sources are looked up. The markup of the game's own texts (code
// templates, design and server texts) names images as resource paths relative to the
// resource roots ("resource/common/gold.png"), or as sprite-frame names. An image source is
// only ever looked up as such a resource:
// - a sprite-frame name in the frame cache, as it is;
// - else a relative path that stays inside the resource roots (no leading '/' or '\\', no
//   drive letter or scheme, no ".." step, no '\\', no control byte), found by the file
//   utilities' search (writable path first, then the search paths).
// Anything else is refused (logged). The result says which kind was found.
struct ImageResource {
    enum class Kind { SpriteFrame, File };
    Kind kind = Kind::File;
    std::string name;  // the frame name, or the file name as given (not the full path)
};
std::optional<ImageResource> checkImageResource(std::string_view src);

// The skeleton files of an animated face or effect id ("E61500"): "spine/<id>/<id>.json" and
// ".atlas" beside it. Only plain names; an empty pair for anything else.
struct SkeletonFiles {
    std::string json;
    std::string atlas;
};
SkeletonFiles skeletonFilesForName(std::string_view name);

}  // namespace common
