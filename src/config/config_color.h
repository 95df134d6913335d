#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace config {

// Colours by palette index (Color3 and Color4 of Config) and the quality colours of the global
// ConfigColor. An index or quality without a colour reads as nothing.
class ConfigColor {
  public:
    static constexpr int64_t kDefaultTextIndex = 302;

    static std::optional<engine::Color3B> color3(int64_t index);
    static std::optional<engine::Color4B> color4(int64_t index);
    // A label's colour: the entry, else entry 302, else white.
    static engine::Color4B labelColor(std::optional<int64_t> index);

    // The fontcolor text of an index of Color3: '#' and six lowercase hex digits; "" (logged)
    // for an index without a colour.
    static std::string tranformC3bTostr(int64_t index);
    static std::string colorText(engine::Color3B color);
    // How rich text reads a colour text: the last six hex digits are red, green and blue, the
    // alpha is full ("#FFFCA000" is 252,160,0). Nothing for text that holds no such digits.
    static std::optional<engine::Color4B> fromColorText(std::string_view text);

    // Item quality 1..6 (white, green, blue, purple, orange, red).
    static std::optional<engine::Color3B> qualityColor(int64_t quality);
    static std::optional<engine::Color4B> quality4BColor(int64_t quality);
    static std::string qualityName(int64_t quality);  // "" outside 1..6
    // Outside 1..6 the white of quality 1.
    static std::string qualityColorStr(int64_t quality);

    // Colour records as the tables hold them: {r, g, b} and {r, g, b, a}.
    static engine::Value toValue(engine::Color3B color);
    static engine::Value toValue(engine::Color4B color);
    static std::optional<engine::Color3B> color3Of(const engine::Value& record);
    static std::optional<engine::Color4B> color4Of(const engine::Value& record);

    // (Re)fills the global ConfigColor from the palettes; the palette module loads first when
    // it has not yet.
    static void build();
};

}  // namespace config
