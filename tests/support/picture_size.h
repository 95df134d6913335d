#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace testing_support {

// The size the size tests write their pictures at: small, and used by no design, so that a
// picture drawn at its own size shows as this. A missing picture resolves to an empty name of
// size 0 x 0, which hides the fault as well as a picture of the very size asked would.
inline constexpr engine::Size kSmallPicture{10, 6};

// Writes each picture ("bg/bg_2", as PathTool names it under resource/) at kSmallPicture under
// the test's writable path.
void writeSmallPictures(const std::filesystem::path& writable,
                        std::initializer_list<std::string> pictures);

// The size a picture node draws at, as a player sees it on its parent's space before scaling:
// an image view's or a bar's renderer at full length (a bar's fill is its share of that), a
// sprite's content. (0, 0) for another kind.
engine::Size drawnSize(const engine::Node& node);
// The length of a bar's fill as drawn: its renderer's width.
double drawnFill(const engine::Node& bar);

}  // namespace testing_support
