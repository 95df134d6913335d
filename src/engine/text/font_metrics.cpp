#include "engine/text/font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/name_pool.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr double kMinSize = 1;
constexpr double kMaxSize = 4096;
// Texts longer than this are measured every time: caching them would pin large strings for
// little gain, as their measurement is linear anyway.
constexpr size_t kMaxCachedTextBytes = 4096;
// Bad sizes are logged once per value; this bounds the memory of what was logged.
constexpr size_t kMaxLoggedBadSizes = 64;
constexpr double kFitSlack = 1e-9;

struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryDeleter>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

// One face at one pixel size, with the advances measured so far (whole pixels).
struct SizedFace {
    FT_Size size = nullptr;  // owned by the face, freed with it
    LineMetrics metrics;
    std::array<int32_t, 128> ascii{};  // -1: not measured yet
    std::unordered_map<char32_t, int32_t> advances;
};

struct FontFile {
    FacePtr face;  // null when the file could not be loaded
    FT_Size active = nullptr;
    // Null entries remember sizes the face refused.
    std::unordered_map<int64_t, std::unique_ptr<SizedFace>> sizes;
};

// What one measurement runs on: a sized face, or the approximation at `size` when null.
struct Target {
    FontFile* file = nullptr;
    SizedFace* sized = nullptr;
    double size = 0;
};

bool isLineBreak(char32_t cp) {
    return cp == '\n' || cp == '\r';
}
bool isBreakSpace(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

// Scripts written without spaces between words: a line may break before any of their
// characters.
bool breaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||    // CJK radicals, punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||    // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||    // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
           (cp >= 0x1F000 && cp <= 0x1FAFF) ||  // emoji and symbols
           (cp >= 0x20000 && cp <= 0x3FFFF);    // ideograph extensions
}

// Closing punctuation never starts a line, opening punctuation never ends one.
constexpr std::u32string_view kNoBreakBefore = U",.!?:;)]}%’”…、。〉》」』】！），．：；？";
constexpr std::u32string_view kNoBreakAfter = U"([{‘“〈《「『【（";

bool noBreakBefore(char32_t cp) {
    return kNoBreakBefore.find(cp) != std::u32string_view::npos;
}
bool noBreakAfter(char32_t cp) {
    return kNoBreakAfter.find(cp) != std::u32string_view::npos;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string initialDefaultPath() {
    const char* env = std::getenv("KESTRAVA_FONT");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(kPackagedFont);
}

// Least recently used cache of whole-string widths.
class TextWidthCache {
  public:
    // Builds the key of (font, size, text) in a reused buffer; the length prefix keeps font
    // names and texts from running into each other.
    std::string_view makeKey(const std::string& font, int64_t size64, std::string_view text) {
        key_.clear();
        const auto fontLength = static_cast<uint32_t>(font.size());
        key_.append(reinterpret_cast<const char*>(&size64), sizeof size64);
        key_.append(reinterpret_cast<const char*>(&fontLength), sizeof fontLength);
        key_.append(font);
        key_.append(text);
        return key_;
    }

    const double* find(std::string_view key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    void insert(std::string_view key, double width) {
        if (order_.size() >= FontMetrics::kTextCacheCapacity) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(std::string(key), width);
        index_.emplace(order_.front().first, order_.begin());
    }

    void clear() {
        index_.clear();
        order_.clear();
    }
    size_t size() const { return order_.size(); }

  private:
    using Entry = std::pair<std::string, double>;
    std::list<Entry> order_;  // most recent first; keys of index_ view into these strings
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::string key_;
};

}  // namespace

struct FontMetrics::Impl {
    std::string defaultPath = initialDefaultPath();
    FontResolver resolver;

    LibraryPtr library;  // declared before the faces: it must outlive them
    bool libraryFailed = false;
    std::unordered_map<std::string, std::unique_ptr<FontFile>> files;  // by path
    std::unordered_map<std::string, FontFile*> byName;                 // null: approximation
    NamePool sharedNames{kMaxSharedFontNames};  // never dropped: labels point at them
    bool approximationLogged = false;
    std::unordered_set<int64_t> loggedBadSizes;
    TextWidthCache texts;

    void clear() {
        texts.clear();
        byName.clear();
        files.clear();
        approximationLogged = false;
        loggedBadSizes.clear();
    }

    FT_Library lib() {
        if (!library && !libraryFailed) {
            FT_Library raw = nullptr;
            const FT_Error err = FT_Init_FreeType(&raw);
            if (err != 0) {
                logError("FontMetrics: FreeType cannot start (error %d)", err);
                libraryFailed = true;
            } else {
                library.reset(raw);
            }
        }
        return library.get();
    }

    // The loaded file at `path`, or null; a failure is remembered, so a file is tried once.
    FontFile* loadFile(const std::string& path, FT_Error& err) {
        err = 0;
        auto it = files.find(path);
        if (it == files.end()) {
            auto file = std::make_unique<FontFile>();
            FT_Library l = lib();
            FT_Face raw = nullptr;
            if (l == nullptr) {
                err = -1;
            } else if ((err = FT_New_Face(l, path.c_str(), 0, &raw)) == 0) {
                file->face.reset(raw);
                // Advances are looked up by code point, so a face without a Unicode map is
                // of no use.
                if (raw->charmap == nullptr || raw->charmap->encoding != FT_ENCODING_UNICODE) {
                    err = FT_Select_Charmap(raw, FT_ENCODING_UNICODE);
                    if (err != 0) file->face.reset();
                }
            }
            it = files.emplace(path, std::move(file)).first;
        } else if (!it->second->face) {
            err = -1;
        }
        return it->second->face ? it->second.get() : nullptr;
    }

    std::string resolvePath(const std::string& name) {
        if (name.empty()) return {};  // the default font by definition
        if (!resolver) return isRegularFile(name) ? name : std::string();
        try {
            return resolver(name);
        } catch (const std::exception& e) {
            logError("FontMetrics: font resolver failed for '%s': %s", name.c_str(), e.what());
        }
        return {};
    }

    FontFile* resolve(const std::string& name) {
        if (const auto it = byName.find(name); it != byName.end()) return it->second;
        FontFile* file = nullptr;
        FT_Error err = 0;
        if (const std::string path = resolvePath(name); !path.empty()) {
            file = loadFile(path, err);
            if (file == nullptr) {
                logError(
                    "FontMetrics: font '%s' (file '%s') cannot be loaded (error %d); using "
                    "the default font",
                    name.c_str(), path.c_str(), err);
            }
        }
        if (file == nullptr) {
            file = loadFile(defaultPath, err);
            if (file == nullptr && !approximationLogged) {
                logError(
                    "FontMetrics: default font '%s' cannot be loaded (error %d); text sizes "
                    "are approximated",
                    defaultPath.c_str(), err);
                approximationLogged = true;
            }
        }
        byName.emplace(name, file);
        return file;
    }

    SizedFace* sizedFace(FontFile& file, int64_t size64) {
        auto it = file.sizes.find(size64);
        if (it != file.sizes.end()) return it->second.get();

        FT_Face face = file.face.get();
        auto sized = std::make_unique<SizedFace>();
        FT_Error err = FT_New_Size(face, &sized->size);
        if (err == 0) err = FT_Activate_Size(sized->size);
        if (err == 0) {
            file.active = sized->size;
            // Whole sizes go through the pixel-size call; fractional ones need 26.6 units, which
            // at 72 dpi are pixels too.
            err = size64 % 64 == 0
                      ? FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size64 / 64))
                      : FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size64), 72, 72);
        }
        if (err != 0) {
            logError(
                "FontMetrics: font '%s' has no size %.2f px (error %d); sizes are "
                "approximated",
                face->family_name != nullptr ? face->family_name : "?",
                static_cast<double>(size64) / 64, err);
            if (sized->size != nullptr) FT_Done_Size(sized->size);
            file.active = nullptr;
            file.sizes.emplace(size64, nullptr);
            return nullptr;
        }
        const FT_Size_Metrics& m = face->size->metrics;
        sized->metrics = {static_cast<double>(m.ascender) / 64,
                          static_cast<double>(m.descender) / 64,
                          static_cast<double>(m.height) / 64};
        sized->ascii.fill(-1);
        return file.sizes.emplace(size64, std::move(sized)).first->second.get();
    }

    // Quantises a size to 1/64 px; 0 for a size that cannot be measured.
    int64_t quantise(double size) {
        if (std::isfinite(size) && size >= kMinSize && size <= kMaxSize) {
            return std::llround(size * 64);
        }
        int64_t bits = 0;
        std::memcpy(&bits, &size, sizeof bits);
        if (loggedBadSizes.size() < kMaxLoggedBadSizes && loggedBadSizes.insert(bits).second) {
            logError("FontMetrics: font size %g is outside [%g, %g]; measuring it as 0", size,
                     kMinSize, kMaxSize);
        }
        return 0;
    }

    Target target(const std::string& font, int64_t size64) {
        Target t;
        t.size = static_cast<double>(size64) / 64;
        if (size64 <= 0) return t;
        t.file = resolve(font);
        if (t.file != nullptr) t.sized = sizedFace(*t.file, size64);
        return t;
    }

    static LineMetrics metricsOf(const Target& t) {
        if (t.sized != nullptr) return t.sized->metrics;
        return {t.size, -0.2 * t.size, 1.2 * t.size};
    }

    int32_t loadAdvance(const Target& t, char32_t cp) {
        FT_Face face = t.file->face.get();
        if (t.file->active != t.sized->size) {
            FT_Activate_Size(t.sized->size);
            t.file->active = t.sized->size;
        }
        // A code point the font lacks measures as the font's missing-glyph box, as it shows.
        const FT_UInt glyph = FT_Get_Char_Index(face, cp);
        const FT_Error err = FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT);
        if (err != 0) {
            logError("FontMetrics: glyph U+%04X cannot be loaded (error %d); approximating it",
                     static_cast<unsigned>(cp), err);
            return static_cast<int32_t>(std::lround(cp < 0x80 ? t.size * 0.5 : t.size));
        }
        // The hinted advance is already whole pixels; rounding keeps it so for any loader.
        return static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
    }

    double advance(const Target& t, char32_t cp) {
        if (isLineBreak(cp)) return 0;
        if (t.sized == nullptr) return cp < 0x80 ? t.size * 0.5 : t.size;
        if (cp < 0x80) {
            int32_t& slot = t.sized->ascii[cp];
            if (slot < 0) slot = loadAdvance(t, cp);
            return slot;
        }
        const auto it = t.sized->advances.find(cp);
        if (it != t.sized->advances.end()) return it->second;
        const int32_t adv = loadAdvance(t, cp);
        t.sized->advances.emplace(cp, adv);
        return adv;
    }

    double measure(const Target& t, std::string_view text, bool& valid) {
        double width = 0;
        for (size_t pos = 0; pos < text.size();) {
            const Utf8Char c = decodeUtf8At(text, pos);
            valid = valid && c.valid;
            width += advance(t, c.codePoint);
            pos += c.length;
        }
        return width;
    }

    void wrapParagraph(const Target& t, std::string_view para, double maxWidth, TextBlock& out);
};

namespace {

struct Glyph {
    size_t begin;
    size_t end;
    double advance;
    char32_t codePoint;
};

enum class TokenKind { Word, Space, Ideograph };

struct Token {
    TokenKind kind;
    size_t first;  // glyph range [first, last)
    size_t last;
    double width;
};

}  // namespace

// Greedy filling: a line takes tokens while they fit; spaces between tokens are held back and
// dropped where the line breaks. Leading spaces of a paragraph are kept as indentation.
void FontMetrics::Impl::wrapParagraph(const Target& t, std::string_view para, double maxWidth,
                                      TextBlock& out) {
    std::vector<Glyph> glyphs;
    std::vector<Token> tokens;
    for (size_t pos = 0; pos < para.size();) {
        const Utf8Char c = decodeUtf8At(para, pos);
        const double adv = advance(t, c.codePoint);
        const TokenKind kind = isBreakSpace(c.codePoint)     ? TokenKind::Space
                               : breaksAnywhere(c.codePoint) ? TokenKind::Ideograph
                                                             : TokenKind::Word;
        const bool glued = !tokens.empty() && kind != TokenKind::Space &&
                           tokens.back().kind != TokenKind::Space &&
                           (noBreakBefore(c.codePoint) || noBreakAfter(glyphs.back().codePoint));
        if (!glued &&
            (kind == TokenKind::Ideograph || tokens.empty() || tokens.back().kind != kind)) {
            tokens.push_back({kind, glyphs.size(), glyphs.size(), 0});
        }
        glyphs.push_back({pos, pos + c.length, adv, c.codePoint});
        tokens.back().last = glyphs.size();
        tokens.back().width += adv;
        pos += c.length;
    }

    size_t lineBegin = 0;  // byte offsets into para
    size_t lineEnd = 0;
    double width = 0;
    double pending = 0;  // width of the spaces held back after the line's content
    bool hasContent = false;
    bool wrapped = false;  // the current line was started by a break
    const auto fits = [&](double w) { return w <= maxWidth + kFitSlack; };
    const auto emit = [&](size_t nextBegin) {
        out.lines.emplace_back(para.substr(lineBegin, lineEnd - lineBegin));
        out.lineWidths.push_back(width);
        lineBegin = lineEnd = nextBegin;
        width = pending = 0;
        hasContent = false;
        wrapped = true;
    };

    for (const Token& tok : tokens) {
        const size_t tokBegin = glyphs[tok.first].begin;
        const size_t tokEnd = glyphs[tok.last - 1].end;
        if (tok.kind == TokenKind::Space && (hasContent || wrapped)) {
            if (hasContent) {
                pending += tok.width;
            } else {
                lineBegin = lineEnd = tokEnd;  // no line starts with the spaces of a break
            }
            continue;
        }
        if (fits(width + pending + tok.width)) {
            width += pending + tok.width;
            pending = 0;
            lineEnd = tokEnd;
            hasContent = true;
            continue;
        }
        if (hasContent) emit(tokBegin);
        if (fits(tok.width)) {
            width = tok.width;
            lineEnd = tokEnd;
            hasContent = true;
            continue;
        }
        // Wider than a line: break between characters, at least one character per line.
        for (size_t g = tok.first; g < tok.last; ++g) {
            if (hasContent && !fits(width + glyphs[g].advance)) emit(glyphs[g].begin);
            width += glyphs[g].advance;
            lineEnd = glyphs[g].end;
            hasContent = true;
        }
    }
    // Trailing spaces stay when they fit, so a text that fits lays out as it would unwrapped.
    if (hasContent && pending > 0 && fits(width + pending)) {
        width += pending;
        lineEnd = para.size();
    }
    if (hasContent || !wrapped) {
        out.lines.emplace_back(para.substr(lineBegin, lineEnd - lineBegin));
        out.lineWidths.push_back(width);
    }
}

FontMetrics& FontMetrics::getInstance() {
    static FontMetrics instance;
    return instance;
}

FontMetrics::FontMetrics() : impl_(std::make_unique<Impl>()) {}
FontMetrics::~FontMetrics() = default;

void FontMetrics::setDefaultFontPath(const std::string& path) {
    impl_->defaultPath = path;
    impl_->clear();
}

const std::string& FontMetrics::defaultFontPath() const {
    return impl_->defaultPath;
}

void FontMetrics::setFontResolver(FontResolver resolver) {
    impl_->resolver = std::move(resolver);
    impl_->clear();
}

std::string FontMetrics::resolvedFontPath(const std::string& font) {
    const FontFile* file = impl_->resolve(font);
    if (file == nullptr) return {};
    for (const auto& [path, f] : impl_->files) {
        if (f.get() == file) return path;
    }
    return {};
}

LineMetrics FontMetrics::lineMetrics(const std::string& font, double size) {
    return Impl::metricsOf(impl_->target(font, impl_->quantise(size)));
}

double FontMetrics::glyphWidth(const std::string& font, double size, char32_t codePoint) {
    return impl_->advance(impl_->target(font, impl_->quantise(size)), codePoint);
}

double FontMetrics::textWidth(const std::string& font, double size, std::string_view utf8) {
    const int64_t size64 = impl_->quantise(size);
    if (size64 <= 0 || utf8.empty()) return 0;
    const bool cacheable = utf8.size() <= kMaxCachedTextBytes;
    std::string_view key;
    if (cacheable) {
        key = impl_->texts.makeKey(font, size64, utf8);
        if (const double* hit = impl_->texts.find(key)) return *hit;
    }
    bool valid = true;
    const double width = impl_->measure(impl_->target(font, size64), utf8, valid);
    if (!valid) {
        logError(
            "FontMetrics: text of %zu bytes is not valid UTF-8; its bad bytes measure as "
            "U+FFFD",
            utf8.size());
    }
    // Rebuilt: a resolver that measures text itself would have reused the key buffer.
    if (cacheable) impl_->texts.insert(impl_->texts.makeKey(font, size64, utf8), width);
    return width;
}

TextBlock FontMetrics::layoutText(const std::string& font, double size, std::string_view text,
                                  double maxWidth, double lineSpacing) {
    TextBlock block;
    if (text.empty()) return block;  // an empty label measures 0 x 0
    if (!std::isfinite(lineSpacing)) {
        logError("FontMetrics: line spacing %g is not a number; using 0", lineSpacing);
        lineSpacing = 0;
    }
    if (!isValidUtf8(text)) {
        logError(
            "FontMetrics: text of %zu bytes is not valid UTF-8; its bad bytes measure as "
            "U+FFFD",
            text.size());
    }
    const Target t = impl_->target(font, impl_->quantise(size));
    const bool wrap = maxWidth > 0;  // false for NaN too

    for (size_t begin = 0;;) {
        const size_t nl = text.find('\n', begin);
        std::string_view para = text.substr(begin, nl == std::string_view::npos ? nl : nl - begin);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrap) {
            impl_->wrapParagraph(t, para, maxWidth, block);
        } else {
            bool valid = true;
            block.lines.emplace_back(para);
            block.lineWidths.push_back(impl_->measure(t, para, valid));
        }
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }

    const auto n = static_cast<double>(block.lines.size());
    block.width = *std::max_element(block.lineWidths.begin(), block.lineWidths.end());
    block.height = std::max(0.0, n * Impl::metricsOf(t).lineHeight + (n - 1) * lineSpacing);
    return block;
}

const std::string* FontMetrics::sharedFontName(const std::string& name) {
    return impl_->sharedNames.share(name);
}

void FontMetrics::clearCaches() {
    impl_->clear();
}

size_t FontMetrics::cachedTextCount() const {
    return impl_->texts.size();
}

}  // namespace engine
