#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/drawing/texture.h"

namespace engine {

// Pixels in memory: rows from the top, four bytes a pixel (r, g, b, a), alpha not
// premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Neither side of a decoded image may pass this: a header claiming more is refused before any
// pixel memory is taken.
inline constexpr int kMaxImageSide = 8192;

// Decodes a PNG or a JPEG (baseline or progressive; greyscale, RGB and palette images come out
// as RGBA). Nothing, with the reason in `error` when one is asked for, for anything else, a
// broken file (a JPEG the library warns about, such as one cut short, included) or a side over
// kMaxImageSide.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The image as a PNG (with alpha) or a JPEG (alpha dropped, `jpegQuality` 1 to 100); empty
// when the image is empty or its pixel buffer does not match its size (logged).
std::vector<uint8_t> encodeImage(const Image& image, ImageFormat format, int jpegQuality = 90);

}  // namespace engine
