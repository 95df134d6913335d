#include "common/richlabel/rich_style_filter.h"

#include <cstdio>
#include <optional>

#include "common/richlabel/rich_markup.h"
#include "common/richlabel/rich_text_escape.h"

namespace common {

namespace {

std::optional<double> sizeOf(const engine::Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (v.isText()) {
        const engine::Value typed = richlabel::typeAttributeValue(v.toText());
        if (typed.isNumber()) return typed.toNumber();
    }
    return std::nullopt;
}

}  // namespace

std::string keepTextStyling(std::string_view markup, double maxFontSize) {
    std::string out;
    for (const richlabel::MarkupElement& e : richlabel::parseMarkup(markup)) {
        // Only text elements show; an image, a face or a kind of our own would act or draw.
        if (e.labelname != "div" || !e.content || e.content->empty()) continue;
        out += "<div";
        if (e.has("fontcolor")) {
            if (const auto c = richlabel::parseMarkupColor(e.attr("fontcolor"))) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c->r, c->g, c->b);
                out += " fontcolor=";
                out += hex;
            }
        }
        if (e.has("fontsize")) {
            if (const auto s = sizeOf(e.attr("fontsize")); s && *s > 0) {
                const double kept = *s < maxFontSize ? *s : maxFontSize;
                char num[32];
                std::snprintf(num, sizeof num, "%g", kept);
                out += " fontsize=";
                out += num;
            }
        }
        out += '>';
        // The content comes back as the label would draw it, then escaped again: a '<' that
        // opened no tag stays text.
        out += escapeRichText(unescapeRichText(*e.content));
        out += "</div>";
    }
    return out;
}

}  // namespace common
