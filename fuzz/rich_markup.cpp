// Rich-text markup, its attribute values and colours, and the escape that keeps player text
// plain: escaped text never opens or closes a tag.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/richlabel/rich_markup.h"
#include "common/richlabel/rich_text_escape.h"
#include "quiet_log.h"

namespace richlabel = common::richlabel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::quietLog(), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const richlabel::MarkupElement& e : richlabel::parseMarkup(text)) {
        for (const auto& [name, value] : e.attrs)
            richlabel::parseMarkupColor(value);
    }
    richlabel::typeAttributeValue(text);
    richlabel::parseMarkupColor(engine::Value(text));
    richlabel::splitUnits(text);
    const size_t half = size / 2;
    richlabel::splitText(text.substr(half), text.substr(0, std::min<size_t>(half, 4)));

    const std::string escaped = common::escapeRichText(text);
    if (escaped.empty()) return 0;  // an empty element is read as text of its own
    const std::string shown = "<div fontcolor=#ff0000>" + escaped + "</div>";
    const auto elements = richlabel::parseMarkup(shown);
    if (elements.size() != 1 || elements[0].labelname != "div") std::abort();
    if (elements[0].content != escaped) std::abort();
    return 0;
}
