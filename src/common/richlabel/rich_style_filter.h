#pragma once

#include <string>
#include <string_view>

namespace common {

// The largest font size a styled server line keeps; a larger one is brought down to it.
inline constexpr double kMaxStyledFontSize = 30;

// Markup from the server that may hold players' names (a record line the server writes):
// keeps its text and the text's styling (colour, size, line breaks) and nothing that acts or
// draws apart from the text: no link, no touch, no image or face, no other element or
// attribute. The result is markup of <div> elements only, each content escaped, so a name that
// held markup of its own shows as typed and can open no tag. A font size above `maxFontSize`
// is brought down to it; an unreadable colour or size is dropped (the label's own is used).
std::string keepTextStyling(std::string_view markup, double maxFontSize = kMaxStyledFontSize);

}  // namespace common
