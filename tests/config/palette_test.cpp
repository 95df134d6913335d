/*
 * Holds the colour palettes and the ConfigColor readers over them to the tables the loader serves.
 * The tests start from the raw tables, where Color3 and Color4 must have the same indexes and
 * colours, and go on to what is built on them: colour texts, named web colours, quality colours
 * and the label default. The later tests reload a module, swap a palette or edit a row in place,
 * and expect the next read to follow. They lean on Value being a handle to a shared table, so a
 * change made through one handle shows through the others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/config_color.h"
#include "config/config_loader.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using base::LazyLoader;
using config::ConfigColor;
using engine::Color3B;
using engine::Color4B;
using engine::Value;

namespace {

// The shipped palettes, with an empty writable path of the test's own in front of them.
class PaletteTest : public testing_support::ConfigTest {
  protected:
    // Looks the table up anew on each call, so the reload test can compare a handle it took
    // earlier with the table served afterwards.
    static Value configColor() { return LazyLoader::getInstance().getGlobal("ConfigColor"); }
};

// Builds the expected index set from four closed ranges; both ends of a range belong to it.
std::set<int64_t> paletteIndexes() {
    std::set<int64_t> out;
    for (auto [first, last] : {std::pair{1, 244}, {255, 267}, {301, 318}, {321, 344}})
        for (int64_t i = first; i <= last; ++i)
            out.insert(i);
    return out;
}

TEST_F(PaletteTest, BothPalettesHoldTheSameIndexesAndColours) {
    const Value c3 = Config::get("Color3");
    const Value c4 = Config::get("Color4");
    const std::set<int64_t> expected = paletteIndexes();
    // 244 + 13 + 18 + 24 = 299. This tests the helper itself before the palettes are compared with
    // it, so a slip in the ranges is not taken for a palette fault.
    ASSERT_EQ(expected.size(), 299u);
    std::set<int64_t> keys3, keys4;
    c3.forEach([&](const engine::Key& k, const Value&) { keys3.insert(k.asInt()); });
    c4.forEach([&](const engine::Key& k, const Value&) { keys4.insert(k.asInt()); });
    EXPECT_EQ(keys3, expected);
    EXPECT_EQ(keys4, expected);
    // Runs past the last index, 344, so the gaps and the first indexes beyond the end must read as
    // nothing too.
    for (int64_t i = 1; i <= 350; ++i) {
        const auto a = ConfigColor::color3(i);
        const auto b = ConfigColor::color4(i);
        ASSERT_EQ(a.has_value(), expected.contains(i)) << i;
        ASSERT_EQ(b.has_value(), expected.contains(i)) << i;
        // The two assertions above give a and b the same presence, so this one check covers both
        // dereferences below.
        if (!a) continue;
        EXPECT_EQ(Color4B(*a, 255), *b) << i;
        // A Color3 row has no alpha field; the 255 in the comparison above comes from the test,
        // not from the row.
        EXPECT_TRUE(c3[i]["a"].isNil()) << i;
    }
    // Takes both edges of each gap: 245 and 254, 268 and 300, 319 and 320, with 250 from the
    // middle.
    for (int64_t empty : {245, 250, 254, 268, 300, 319, 320})
        EXPECT_TRUE(c3[empty].isNil() && c4[empty].isNil()) << empty;
}

TEST_F(PaletteTest, EntriesWithAMeaning) {
    struct Case {
        int64_t index;
        Color3B colour;
    };
    for (const Case& c :
         std::vector<Case>{{1, {52, 112, 148}},    {5, {255, 255, 255}},   {6, {0, 0, 0}},
                           {36, {243, 232, 185}},  {43, {255, 0, 0}},      {57, {255, 255, 255}},
                           {73, {125, 75, 52}},    {142, {235, 108, 108}}, {143, {219, 208, 111}},
                           {164, {0, 255, 0}},     {229, {253, 220, 57}},  {230, {99, 230, 51}},
                           {231, {114, 254, 223}}, {244, {47, 242, 47}},   {255, {228, 141, 28}},
                           {267, {179, 42, 8}},    {301, {251, 241, 176}}, {302, {255, 255, 255}},
                           {303, {6, 255, 234}},   {304, {125, 67, 4}},    {305, {0, 0, 0}},
                           {308, {162, 223, 254}}, {309, {255, 198, 2}},   {310, {0, 255, 0}},
                           {311, {255, 0, 0}},     {312, {11, 155, 255}},  {315, {252, 160, 0}},
                           {318, {255, 0, 252}},   {326, {0, 255, 0}},     {337, {253, 67, 2}},
                           {344, {156, 0, 0}}}) {
        EXPECT_EQ(ConfigColor::color3(c.index), c.colour) << c.index;
        EXPECT_EQ(ConfigColor::color4(c.index), Color4B(c.colour, 255)) << c.index;
    }
}

TEST_F(PaletteTest, ColourTextsAndLabelDefault) {
    // Entry 36 is {243, 232, 185}, which is f3, e8, b9 in hex. The digits are lower case, and a
    // zero channel keeps two digits, as entry 310 shows.
    EXPECT_EQ(ConfigColor::tranformC3bTostr(36), "#f3e8b9");
    EXPECT_EQ(ConfigColor::tranformC3bTostr(310), "#00ff00");
    {
        // Index 250 lies in a gap: the caller gets an empty text and the log gets exactly one
        // error.
        testing_support::LogCapture log;
        EXPECT_EQ(ConfigColor::tranformC3bTostr(250), "");
        EXPECT_EQ(log.errors().size(), 1u);
    }
    // Rich text reads the last six digits with full alpha.
    EXPECT_EQ(ConfigColor::fromColorText("#FFFCA000"), Color4B(252, 160, 0, 255));
    // Without a leading alpha pair the six digits are the whole colour: 0b is 11, 9b is 155 and ff
    // is 255.
    EXPECT_EQ(ConfigColor::fromColorText("#0b9bff"), Color4B(11, 155, 255, 255));
    // Too few digits, or one that is not hex, gives no colour at all rather than a partly read
    // one.
    EXPECT_FALSE(ConfigColor::fromColorText("#12345"));
    EXPECT_FALSE(ConfigColor::fromColorText("#12g456"));

    // No index and an index without an entry both fall back to the default entry, which is white
    // in the shipped palette.
    EXPECT_EQ(ConfigColor::labelColor(std::nullopt), Color4B(255, 255, 255, 255));
    EXPECT_EQ(ConfigColor::labelColor(250), Color4B(255, 255, 255, 255));
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(125, 67, 4, 255));
}

TEST_F(PaletteTest, NamedWebColoursMatchThePalette) {
    const Value game = Config::get("ColorGame");
    EXPECT_EQ(game.count(), 18u);
    // The length is tested apart from the parse because fromColorText also takes the eight-digit
    // form, which is not wanted here.
    game.forEach([](const engine::Key& k, const Value& v) {
        const std::string c = v["color"].toText();
        EXPECT_TRUE(c.size() == 7 && c[0] == '#' && ConfigColor::fromColorText(c)) << k.asText();
        EXPECT_FALSE(v["desc"].toText().empty()) << k.asText();
    });
    // Texts are compared, not colours, so the table must use the same lower-case hex that
    // tranformC3bTostr writes.
    for (auto [name, index] : {std::pair{"white", 302},
                               {"green", 310},
                               {"blue", 312},
                               {"purple", 318},
                               {"orange", 315},
                               {"red", 311},
                               {"cyan", 303},
                               {"chocolate", 304},
                               {"black", 305}})
        EXPECT_EQ(game[name]["color"].toText(), ConfigColor::tranformC3bTostr(index)) << name;
}

TEST_F(PaletteTest, QualityColoursAreThePaletteEntries) {
    const Value cc = configColor();
    const Value c3 = Config::get("Color3");
    const Value c4 = Config::get("Color4");
    // Qualities count from 1 and these arrays from 0, hence q - 1 below. Quality 4 is indexes[3],
    // entry 318, which is {255, 0, 252}.
    const int64_t indexes[] = {302, 310, 312, 318, 315, 337};
    const char* names[] = {"白色", "绿色", "蓝色", "紫色", "橙色", "红色"};
    for (int64_t q = 1; q <= 6; ++q) {
        // Identity is asked for, not equal numbers: the quality rows are the palette's own rows,
        // so a copy with the same colour would fail.
        EXPECT_TRUE(cc["qualityColor"][q].sameTable(c3[indexes[q - 1]])) << q;
        EXPECT_TRUE(cc["quality4BColor"][q].sameTable(c4[indexes[q - 1]])) << q;
        EXPECT_EQ(ConfigColor::qualityName(q), names[q - 1]);
        // The text form shows the same colour as the palette entry.
        const auto shown = ConfigColor::fromColorText(ConfigColor::qualityColorStr(q));
        ASSERT_TRUE(shown) << q;
        EXPECT_EQ(shown->rgb(), ConfigColor::qualityColor(q)) << q;
        EXPECT_EQ(ConfigColor::quality4BColor(q), ConfigColor::color4(indexes[q - 1]));
    }
    EXPECT_EQ(ConfigColor::qualityColor(4), (Color3B{255, 0, 252}));
    // Below, above and negative: the colour readers give nothing and the name is empty, but the
    // text form still gives opaque white.
    for (int64_t outside : {0, 7, -1}) {
        EXPECT_FALSE(ConfigColor::qualityColor(outside));
        EXPECT_FALSE(ConfigColor::quality4BColor(outside));
        EXPECT_EQ(ConfigColor::qualityName(outside), "");
        EXPECT_EQ(ConfigColor::qualityColorStr(outside), "#FFFFFFFF");
    }

    EXPECT_EQ(ConfigColor::color4Of(cc["getRedColor"]), Color4B(245, 79, 61, 255));
    EXPECT_EQ(ConfigColor::color4Of(cc["getOutlineColor"]), Color4B(1, 42, 67, 255));
    EXPECT_TRUE(cc["getGray3BColor"]["a"].isNil());
    EXPECT_EQ(ConfigColor::color3Of(cc["getGray3BColor"]), (Color3B{102, 102, 102}));
    ASSERT_EQ(cc["knightColor4B"].size(), 6);
    ASSERT_EQ(cc["knightColor3B"].size(), 6);
    // The two knight lists run in parallel, so row i of one must be row i of the other with alpha
    // 255.
    for (int64_t i = 1; i <= 6; ++i)
        EXPECT_EQ(ConfigColor::color4Of(cc["knightColor4B"][i]),
                  Color4B(*ConfigColor::color3Of(cc["knightColor3B"][i]), 255));
}

TEST_F(PaletteTest, ConfigColorKeepsItsTableAcrossLoads) {
    const Value cc = configColor();
    // Setting nil removes the field through the shared table. The reload must then fill it in
    // again in that same table, so that handles taken before the load stay current.
    cc.set("qualityName", Value());
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_color"));
    EXPECT_TRUE(configColor().sameTable(cc));
    EXPECT_EQ(ConfigColor::qualityName(2), "绿色");
}

// Labels read the same entries thousands of times a screen; whatever spares them the reads
// must still give the palette as it stands now.
TEST_F(PaletteTest, LabelColoursFollowAReplacedPaletteOrEntry) {
    const Value shipped = Config::get("Color4");
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(125, 67, 4, 255));
    // Green and blue are fixed at 2 and 3, so red and alpha alone tell which entry a label was
    // given.
    const auto entry = [](int r, int a) {
        Value e = Value::table();
        e.set("r", r);
        e.set("g", 2);
        e.set("b", 3);
        e.set("a", a);
        return e;
    };
    Value palette = Value::table();
    palette.set(304, entry(1, 255));
    palette.set(302, entry(9, 9));
    Config::set("Color4", palette);
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(1, 2, 3, 255));
    // The palette stays the same table and only its row changes, so a reader that watched just for
    // a new palette would still answer with red 1.
    palette.set(304, entry(7, 128));
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(7, 2, 3, 128));
    // With 304 removed the label takes entry 302, whose red and alpha are both 9.
    palette.set(304, Value());
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(9, 2, 3, 9));  // the default entry
    Config::set("Color4", shipped);
    EXPECT_EQ(ConfigColor::labelColor(304), Color4B(125, 67, 4, 255));
}

TEST_F(PaletteTest, BadColourRecordsReadAsNothing) {
    const Value bad = Value::table();
    // 300 does not fit a colour channel, so the whole record is refused instead of being clamped
    // or wrapped.
    bad.set("r", 300);
    bad.set("g", 1);
    bad.set("b", 1);
    EXPECT_FALSE(ConfigColor::color3Of(bad));
    bad.set("r", "red");
    EXPECT_FALSE(ConfigColor::color3Of(bad));
    EXPECT_FALSE(ConfigColor::color4Of(Value(5)));
}

}  // namespace
