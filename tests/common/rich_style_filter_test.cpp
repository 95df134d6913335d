/*
 * Passes server markup through keepTextStyling and compares the rewritten markup as a whole
 * string. The output is a flat row of div elements in text order, with no nesting left, and their
 * only attributes are fontcolor and fontsize. Text that contains '<' leaves in escaped form, so
 * parsing the result again cannot turn it into a tag.
 */
#include "common/richlabel/rich_style_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "common/richlabel/rich_text_escape.h"
#include "support/engine_fixture.h"

namespace {

using common::escapeRichText;
using common::keepTextStyling;

class RichStyleFilterTest : public testing_support::EngineTest {};

// A server line keeps its text, colour, size and line breaks, and nothing that acts or draws
// apart from the text.
TEST_F(RichStyleFilterTest, KeepsTheTextStylingAndDropsWhatActs) {
    struct Case {
        const char* what;
        std::string in, out;
    };
    // Colours are rewritten in lower case, and the size 400 is brought down to 30. A value that
    // cannot be read, such as red or big, loses its attribute but keeps its text.
    const Case cases[] = {
        {"plain text", "抽中了", "<div>抽中了</div>"},
        {"colour and size", "<div fontcolor=#FF0000 fontsize=20>张三</div>",
         "<div fontcolor=#ff0000 fontsize=20>张三</div>"},
        {"nested runs in text order",
         "<div><div fontcolor=#00ff00>张三</div>获得\n<div fontcolor=#a0b0c0>神剑</div></div>",
         "<div fontcolor=#00ff00>张三</div><div>获得\n</div><div fontcolor=#a0b0c0>神剑</div>"},
        {"a link, a touch and other attributes",
         "<div href=5 click=x fontname=y glow=#ffffff>a</div>", "<div>a</div>"},
        {"an image, a face and an unknown kind",
         "<div>a<img src='x.png' /><img src='E61500'/><button>b</button>c</div>",
         "<div>a</div><div>c</div>"},
        {"a size too large, an unreadable colour and size",
         "<div fontsize=400 fontcolor=red>a</div><div fontsize=big>b</div>",
         "<div fontsize=30>a</div><div>b</div>"},
        {"a lone '<' stays text", "<div>1 < 2</div>", "<div>" + escapeRichText("1 < 2") + "</div>"},
        {"an escaped name stays escaped", "<div>" + escapeRichText("<img src='x'/>") + "</div>",
         "<div>" + escapeRichText("<img src='x'/>") + "</div>"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepTextStyling(c.in), c.out);
    }
}

}  // namespace
