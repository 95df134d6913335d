/*
 * Turns palette records into colours and fills the global ConfigColor that the quality lookups
 * read. Lookups by index go to the Color3 and Color4 tables, with Color4 results remembered
 * between calls; lookups by quality go through the global, so they depend on what build put there.
 * Both kinds decode records through color3Of and color4Of, which give nothing for a malformed
 * record instead of a partial colour. The toValue functions go the other way, from a colour to a
 * record.
 */
#include "config/config_color.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Value;

// Position i in this array, in the names and in the colour texts describes quality i + 1. build
// walks all three with one counter, so they must keep the same length and order.
constexpr std::array<int64_t, 6> kQualityIndexes = {302, 310, 312, 318, 315, 337};
constexpr std::array<const char*, 6> kQualityNames = {"白色", "绿色", "蓝色",
                                                      "紫色", "橙色", "红色"};
constexpr std::array<const char*, 6> kQualityColorStr = {"#FFFFFFFF", "#FF00FF00", "#FF0B9BFF",
                                                         "#FFFF00FC", "#FFFCA000", "#FFFD4302"};
constexpr std::array<Color3B, 6> kKnightColors = {Color3B{255, 255, 255}, Color3B{226, 204, 187},
                                                  Color3B{171, 223, 237}, Color3B{253, 227, 132},
                                                  Color3B{219, 167, 254}, Color3B{219, 167, 254}};

// Out-of-range values are refused, not clamped: 255 passes, while 256 and -1 give nothing. The
// range check comes before the cast because a narrowing cast would wrap 256 to 0.
std::optional<uint8_t> channel(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const int64_t c = v.toInt(-1);
    if (c < 0 || c > 255) return std::nullopt;
    return static_cast<uint8_t>(c);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Value configColor() {
    return base::LazyLoader::getInstance().getGlobal("ConfigColor");
}

bool isQuality(int64_t quality) {
    return quality >= 1 && quality <= 6;
}

// Entries of Color4 as colours, read once each: labels ask for a few entries thousands of times
// a screen. An entry is taken again when the palette or the entry's record is another table.
struct Color4Memo {
    struct Entry {
        Value record;
        std::optional<Color4B> color;
    };
    Value palette;
    std::unordered_map<int64_t, Entry> entries;
};

// Freshness is judged by table identity, first for the whole palette and then for the single
// record. A record edited in place therefore keeps its remembered colour; to change a colour, put
// a new record table in the palette. The memo is a plain static without a lock, so calls must not
// overlap across threads.
std::optional<Color4B> memoColor4(int64_t index) {
    static Color4Memo memo;
    static const base::ConfigTable color4("Color4");
    const Value palette = color4.get();
    // A replaced palette drops every entry at once, so records of the old one are not kept alive
    // by the memo.
    if (!palette.sameTable(memo.palette)) {
        memo.entries.clear();
        memo.palette = palette;
    }
    const Value& record = palette[index];
    // Returning before the map is touched keeps unknown indexes from adding entries.
    if (!record.isTable()) return std::nullopt;
    Color4Memo::Entry& entry = memo.entries[index];
    // A first request meets a default entry with no record, so the colour is decoded then. A
    // malformed record is remembered too, as no colour, and is not decoded again on later calls.
    if (!entry.record.sameTable(record)) {
        entry.record = record;
        entry.color = ConfigColor::color4Of(record);
    }
    return entry.color;
}

}  // namespace

std::optional<Color3B> ConfigColor::color3(int64_t index) {
    // Unlike color4, this reads and decodes the record on every call.
    return color3Of(base::Config::get("Color3")[index]);
}

std::optional<Color4B> ConfigColor::color4(int64_t index) {
    return memoColor4(index);
}

Color4B ConfigColor::labelColor(std::optional<int64_t> index) {
    if (index) {
        if (const auto c = color4(*index)) return *c;
    }
    return color4(kDefaultTextIndex).value_or(Color4B{});
}

std::string ConfigColor::tranformC3bTostr(int64_t index) {
    const auto c = color3(index);
    if (!c) {
        engine::logError("palette: index %lld has no colour", static_cast<long long>(index));
        return {};
    }
    return colorText(*c);
}

std::string ConfigColor::colorText(Color3B color) {
    // Eight bytes hold '#', six digits and the terminating zero. Each channel is a uint8_t, so it
    // takes exactly two digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", color.r, color.g, color.b);
    return buf;
}

std::optional<Color4B> ConfigColor::fromColorText(std::string_view text) {
    if (text.size() < 6) return std::nullopt;
    // Whatever stands before the last six characters is ignored, including an alpha pair. "#12345"
    // passes the length check but still gives nothing, because '#' falls among the six and is no
    // hex digit.
    const std::string_view digits = text.substr(text.size() - 6);
    uint8_t rgb[3];
    for (size_t i = 0; i < 3; ++i) {
        const int hi = hexDigit(digits[2 * i]);
        const int lo = hexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For the pair "A0" this is 10 * 16 + 0 = 160.
        rgb[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color4B{rgb[0], rgb[1], rgb[2], 255};
}

std::optional<Color3B> ConfigColor::qualityColor(int64_t quality) {
    return color3Of(configColor()["qualityColor"][quality]);
}

std::optional<Color4B> ConfigColor::quality4BColor(int64_t quality) {
    return color4Of(configColor()["quality4BColor"][quality]);
}

std::string ConfigColor::qualityName(int64_t quality) {
    return configColor()["qualityName"][quality].toText();
}

std::string ConfigColor::qualityColorStr(int64_t quality) {
    const Value cc = configColor();
    const Value& text = cc["qualityColorStr"][isQuality(quality) ? quality : 1];
    // The built-in white stands in when the global holds no text at that place, so callers get a
    // usable colour text even then.
    return text.isText() ? text.textRef() : std::string(kQualityColorStr[0]);
}

Value ConfigColor::toValue(Color3B color) {
    Value v = Value::table();
    v.set("r", color.r);
    v.set("g", color.g);
    v.set("b", color.b);
    return v;
}

Value ConfigColor::toValue(Color4B color) {
    Value v = toValue(color.rgb());
    v.set("a", color.a);
    return v;
}

std::optional<Color3B> ConfigColor::color3Of(const Value& record) {
    if (!record.isTable()) return std::nullopt;
    const auto r = channel(record["r"]), g = channel(record["g"]), b = channel(record["b"]);
    if (!r || !g || !b) return std::nullopt;
    return Color3B{*r, *g, *b};
}

std::optional<Color4B> ConfigColor::color4Of(const Value& record) {
    const auto rgb = color3Of(record);
    if (!rgb) return std::nullopt;
    const Value& alpha = record["a"];
    // A missing alpha means opaque, but an alpha that is present and invalid rejects the whole
    // colour.
    const auto a = alpha.isNil() ? std::optional<uint8_t>(255) : channel(alpha);
    if (!a) return std::nullopt;
    return Color4B(*rgb, *a);
}

void ConfigColor::build() {
    base::LazyLoader& loader = base::LazyLoader::getInstance();
    const Value palette3 = base::Config::get("Color3");
    const Value palette4 = base::Config::get("Color4");
    // The fault is only logged and filling goes on, since the names, the texts and the fixed
    // colours below do not need the palettes.
    if (!palette3.isTable() || !palette4.isTable())
        engine::logError("ConfigColor: the palettes Color3 and Color4 are not loaded");

    Value cc = loader.peekGlobal("ConfigColor");
    // An existing global table is kept and refilled, so code already holding it sees the new
    // entries. A new one is registered while empty and filled afterwards, which relies on Value
    // copies sharing one table.
    if (!cc.isTable()) {
        cc = Value::table();
        loader.defineGlobal("ConfigColor", cc);
    }
    // The quality lists hold the palette entries themselves.
    const Value quality3 = Value::table();
    const Value quality4 = Value::table();
    const Value names = Value::table();
    const Value texts = Value::table();
    for (size_t i = 0; i < kQualityIndexes.size(); ++i) {
        const auto q = static_cast<int64_t>(i + 1);
        quality3.set(q, palette3[kQualityIndexes[i]]);
        quality4.set(q, palette4[kQualityIndexes[i]]);
        names.set(q, kQualityNames[i]);
        texts.set(q, kQualityColorStr[i]);
    }
    cc.set("qualityColor", quality3);
    cc.set("quality4BColor", quality4);
    cc.set("qualityName", names);
    cc.set("qualityColorStr", texts);
    cc.set("getYellowColor", toValue(Color4B{245, 230, 105}));
    cc.set("getRedColor", toValue(Color4B{245, 79, 61}));
    cc.set("getGreenColor", toValue(Color4B{86, 225, 89}));
    cc.set("getOutlineColor", toValue(Color4B{1, 42, 67}));
    cc.set("getGray4BColor", toValue(Color4B{102, 102, 102}));
    cc.set("getGray3BColor", toValue(Color3B{102, 102, 102}));
    const Value knight4 = Value::table();
    const Value knight3 = Value::table();
    // Both knight lists are filled in one pass, so the same position means the same colour in
    // either.
    for (const Color3B& c : kKnightColors) {
        knight4.append(toValue(Color4B(c)));
        knight3.append(toValue(c));
    }
    cc.set("knightColor4B", knight4);
    cc.set("knightColor3B", knight3);
}

}  // namespace config
