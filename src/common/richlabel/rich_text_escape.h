#pragma once

#include <string>
#include <string_view>

namespace common {

// The one escape function for rich-text markup. A text that players control (names, chat
// lines, typed titles and wishes, also when the server relays them) goes through it before it
// is put into a markup template, so it shows exactly as typed and can never open or close a tag:
// it never becomes a link, an image, a face or an element of its own.
//
// The markup parser starts a tag only at '<' (closed by its matching '>'); quotes, '=', '/'
// and blanks mean something only inside a tag, and '&' means nothing. So exactly two characters
// are rewritten, to two private-use code points that the parser reads as plain text and the
// text units turn back into the characters themselves when they are drawn and measured:
//   '<' (U+003C) -> U+E03C (bytes EE 80 BC)      '>' (U+003E) -> U+E03E (bytes EE 80 BE)
// Every other byte is kept, invalid UTF-8 included (it holds no '<' or '>').
//
// Use the result only as element content (between tags, e.g. "<div fontcolor=#ff0000>%s</div>");
// never put outside text into an attribute value, where a blank or '>' would end it and a
// quote would change its type. Shown outside rich text (a plain label) the two code points are
// not turned back.
std::string escapeRichText(std::string_view text);

// The private-use stand-ins back to '<' and '>' (what the text units draw).
std::string unescapeRichText(std::string_view text);

}  // namespace common
