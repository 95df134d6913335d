/*
 * Checks the chat face table and the helpers built on it, together with the chat bubble styles and
 * the friend zone settings. Face numbers start at 1 and lead to a row with a file name, a size and
 * a vip mark; tag replacement, limits and sizes are worked out from those rows. The last tests
 * patch in damaged files and expect defaults, with the fault in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/lazy_loader.h"
#include "config/chat_face_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::BubbleAdorn;
using engine::Value;

namespace {

class ChatFaceTablesTest : public testing_support::ConfigTest {};

TEST_F(ChatFaceTablesTest, FaceRowsFollowTheirRuns) {
    EXPECT_EQ(config::chatFaceCount(), 53);
    const struct {
        int64_t face;
        const char* file;
        int64_t width;
        int64_t vip;
    } cases[] = {{1, "E61500", 45, 0},  {14, "E61513", 45, 0}, {15, "E61514", 93, 0},
                 {16, "E61515", 45, 0}, {25, "E61524", 45, 0}, {26, "E61525", 45, 1},
                 {38, "E61537", 45, 1}, {39, "E61541", 45, 1}, {53, "E61555", 45, 1}};
    // The cases sit on both sides of each change in the table. File numbers run on from E61500 up
    // to face 38 (E61537) and jump to E61541 at face 39; face 15 is wider than its neighbours, and
    // the vip mark starts at face 26.
    for (const auto& c : cases) {
        const Value row = Config::get("Biaoqing")[c.face];
        EXPECT_EQ(row["file"].textRef(), c.file) << c.face;
        EXPECT_EQ(row["width"].toInt(), c.width) << c.face;
        EXPECT_EQ(row["heigh"].toInt(), 45) << c.face;
        EXPECT_EQ(row["is_vip"].toInt(), c.vip) << c.face;
    }
    EXPECT_EQ(config::chatFaceFile(54), "");
    EXPECT_EQ(config::chatFaceFile(0), "");
}

TEST_F(ChatFaceTablesTest, FaceTagsAndLimits) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"#1", "<img src='E61500'/>"},
        {"hi#53!", "hi<img src='E61555'/>!"},
        {"#54", "#54"},
        {"#123", "#123"},
        {"#0", "#0"},
        {"# 5", "# 5"},
        {"<div fontcolor=#00ff00>x</div>", "<div fontcolor=#00ff00>x</div>"},
        {"a=#12", "a=#12"},
        {"#99999999999999999999", "#99999999999999999999"},
        {"#15#16", "<img src='E61514'/><img src='E61515'/>"},
    };
    // A tag counts only when its whole number names a face, so "#123" is not read as "#12" and a
    // 3. Text after an equals sign stays untouched, which protects colour attributes, and a number
    // too long for 64 bits must pass through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(config::replaceChatFaceTags(c.in), c.out) << c.in;

    // With the first argument below the second the limit is 26; once they are equal it is the full
    // count.
    EXPECT_EQ(config::chatFaceLimit(2, 3), 26);
    EXPECT_EQ(config::chatFaceLimit(3, 3), 53);
    // A patched table shorter than the first page never offers faces it lacks.
    replaceTable("Biaoqing", Value::array({Value::table(), Value::table()}));
    EXPECT_EQ(config::chatFaceLimit(0, 3), 2);
}

TEST_F(ChatFaceTablesTest, FaceSizes) {
    EXPECT_EQ(config::chatFaceSpineSize("E61514").width, 93);
    EXPECT_EQ(config::chatFaceSpineSize("E61514").height, 45);
    EXPECT_EQ(config::chatFaceSpineSize("E61500").width, 45);
    // A source that the table does not know gets the default of 50 by 50.
    EXPECT_EQ(config::chatFaceSpineSize("E99999").width, 50);
    EXPECT_EQ(config::chatFaceSpineSize("E99999").height, 50);
    EXPECT_TRUE(config::isSkeletonFaceSource("E61500"));
    EXPECT_FALSE(config::isSkeletonFaceSource("E61500.png"));
    EXPECT_FALSE(config::isSkeletonFaceSource("icon_01"));
}

TEST_F(ChatFaceTablesTest, BubbleStyles) {
    EXPECT_EQ(config::chatBubbleBackground(31870, true), "bg_chat100");
    EXPECT_EQ(config::chatBubbleBackground(31870, false), "bg_chat100");
    // An unknown nonzero style gives bg_chat1 even with false; the flag decides only for style 0.
    // In battle both cases give an empty name instead.
    EXPECT_EQ(config::chatBubbleBackground(31871, false), "bg_chat1");
    EXPECT_EQ(config::chatBubbleBackground(0, true), "bg_chat1");
    EXPECT_EQ(config::chatBubbleBackground(0, false), "bg_chat2");
    EXPECT_EQ(config::battleBubbleBackground(31870), "bg_chat200");
    EXPECT_EQ(config::battleBubbleBackground(31871), "");
    EXPECT_EQ(config::battleBubbleBackground(0), "");

    const Value border = config::sayBorder(31870);
    EXPECT_EQ(config::bubbleAdorn(border["adorn_1"].toText()), BubbleAdorn::None);
    EXPECT_EQ(config::bubbleAdorn(border["adorn_4"].toText()), BubbleAdorn::Shown);
    EXPECT_EQ(config::bubbleAdorn("x"), BubbleAdorn::Hidden);
    // The word means "empty", yet it reads as Hidden and not as None.
    EXPECT_EQ(config::bubbleAdorn("空"), BubbleAdorn::Hidden);
    EXPECT_EQ(border["offset_4"][1].toInt(), -3);
    EXPECT_EQ(border["offset_4"][2].toInt(), 4);
    EXPECT_EQ(border["attr"].size(), 6);

    // The argument is the cost item and not the border's own id: item 31900 leads to border 31870.
    EXPECT_EQ(config::sayBorderForCostItem(31900)["bid"].toInt(), 31870);
    EXPECT_TRUE(config::sayBorderForCostItem(31901).isNil());
}

TEST_F(ChatFaceTablesTest, FriendZoneSettings) {
    const Value s = Config::get("FriendZoneStaticData");
    // The settings are keyed by name, so count() is used here, while the cities below form a list
    // with a size().
    EXPECT_EQ(s.count(), 19u);
    EXPECT_EQ(s["zone_gift_price"]["val"].toInt(), 80000);
    EXPECT_EQ(s["red_point_lev"]["val"].toInt(), 32);
    const Value cities = Config::get("FriendZoneCities");
    EXPECT_EQ(cities.size(), 8);
    EXPECT_EQ(cities[8]["city"].textRef(), "黑龙江省");
    EXPECT_EQ(cities[1]["exclude_platform"][2].textRef(), "tw");
}

TEST_F(ChatFaceTablesTest, PatchedRowsOfTheWrongShapeAreReportedAndReadAsNothing) {
    patch("config/config_biaoqing", R"({"Biaoqing": [{"file": "E1", "width": 40}, 7]})");
    testing_support::LogCapture log;
    // Damaged rows still count, so the numbers of the rows after them do not shift.
    EXPECT_EQ(config::chatFaceCount(), 2);
    EXPECT_TRUE(log.contains("Biaoqing[1] has no heigh"));
    EXPECT_TRUE(log.contains("Biaoqing[2] is a"));
    EXPECT_TRUE(log.contains("config_biaoqing.json"));
    // The row lacks its height, so the default of 50 is used.
    EXPECT_EQ(config::chatFaceSpineSize("E1").height, 50);
    // Row 2 is a plain number without a file, and its tag stays as text.
    EXPECT_EQ(config::replaceChatFaceTags("#2"), "#2");
}

TEST_F(ChatFaceTablesTest, APatchThatDoesNotParseLeavesTheDefaults) {
    patch("config/config_friend_zone_data", "{\"FriendZoneSayBorder\": {");
    testing_support::LogCapture log;
    // With no border table loaded, 31870 is treated like any unknown style.
    EXPECT_EQ(config::chatBubbleBackground(31870, false), "bg_chat1");
    EXPECT_EQ(config::battleBubbleBackground(31870), "");
    EXPECT_TRUE(log.contains("cannot parse"));
}

}  // namespace
