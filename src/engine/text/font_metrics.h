#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_allocator.h"

namespace engine {

struct LineMetrics {
    double ascender = 0;   // above the baseline, positive
    double descender = 0;  // below the baseline, negative
    double lineHeight = 0;
};

// Most labels have a line or two: their lists come from the nodes' free lists.
using TextLines = PooledVector<std::string>;
using LineWidths = PooledVector<double>;

struct TextBlock {
    TextLines lines;
    LineWidths lineWidths;
    double width = 0;   // widest line
    double height = 0;  // lines * lineHeight + spacing between lines; 0 for ""
};

// Text measurement with real glyph metrics (FreeType). Sizes are pixels (labels use points as
// pixels) and are quantised to 1/64 px. Advances are FreeType's hinted advances rounded to whole
// pixels, so every width is a whole number and widths of runs add up exactly. No kerning is
// applied (the packaged font has no kerning table), so width("ab") == width("a") + width("b").
// '\n' and '\r' measure 0; callers split lines. A size outside [1, 4096] px is logged and
// measures 0.
//
// When no font can be loaded at all the metrics are a deterministic approximation: advance
// size * 0.5 for ASCII and size for other characters, line height size * 1.2.
class FontMetrics {
  public:
    // Maps a font name of the design ("fonts/FZY4JW.TTF", "Arial") to a font file; "" means
    // the default font.
    using FontResolver = std::function<std::string(const std::string& name)>;

    static FontMetrics& getInstance();

    // Default: $KESTRAVA_FONT when set, else the WenQuanYi Micro Hei file of fonts-wqy-microhei.
    void setDefaultFontPath(const std::string& path);
    const std::string& defaultFontPath() const;
    // Without a resolver a name is used as a path when it names an existing file.
    void setFontResolver(FontResolver resolver);
    // The file that measures `font`, or "" when the approximation is in use.
    std::string resolvedFontPath(const std::string& font);

    LineMetrics lineMetrics(const std::string& font, double size);
    double glyphWidth(const std::string& font, double size, char32_t codePoint);
    // Advance width of one line; cached per (font, size, text).
    double textWidth(const std::string& font, double size, std::string_view utf8);
    // Splits at '\n' and, when maxWidth > 0, wraps: latin words break at spaces (a word wider
    // than the line breaks between characters), CJK characters break anywhere, but closing
    // punctuation never starts a line and opening punctuation never ends one. Spaces at a wrap
    // point are dropped. lineSpacing is added between lines. A '\r' before '\n' is dropped.
    TextBlock layoutText(const std::string& font, double size, std::string_view text,
                         double maxWidth = 0, double lineSpacing = 0);

    // The one copy of a font name that labels share: names are few and long, and a copy per
    // label was an allocation. Stays valid for the life of the process; null once
    // kMaxSharedFontNames names are held (the caller keeps its own copy then).
    const std::string* sharedFontName(const std::string& name);
    static constexpr size_t kMaxSharedFontNames = 256;

    // Drops faces, glyph advances and measured strings; settings stay.
    void clearCaches();
    size_t cachedTextCount() const;
    static constexpr size_t kTextCacheCapacity = 4096;

    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

  private:
    FontMetrics();
    ~FontMetrics();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
