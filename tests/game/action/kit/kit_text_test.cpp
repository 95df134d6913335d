/*
 * Hands literal strings to the text parsers of game::kit and compares what comes back, with no
 * state shared between the tests. A parser that refuses its input answers with an empty optional
 * or an empty list, so refusal is checked as a plain return value. Tier texts take two steps:
 * parseTiers builds the list and tierProgress measures a count against it, so the progress tests
 * depend on the parser as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/action/view/kit/kit_text.h"

namespace {

namespace kit = game::kit;

TEST(EventTextTest, NumbersAreWholeAndBounded) {
    struct Case {
        const char* text;
        std::optional<int64_t> want;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"0", 0},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1.5", std::nullopt},
        {"+3", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1000000000001", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::parseNumber(c.text), c.want) << c.text;
    // The second argument acts as a lower bound: 5 parses on its own but is refused once 10 is the
    // least value allowed.
    EXPECT_EQ(kit::parseNumber("5", 10), std::nullopt);
}

TEST(EventTextTest, WordsKeepEmptyPiecesAndRefuseFloods) {
    EXPECT_EQ(kit::splitWords("a||b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(kit::splitWords("").empty());
    std::string flood;
    // A hundred "x|" make 101 pieces, the last one empty. The text is refused whole, not cut
    // short, so the result looks the same as for an empty text.
    for (int i = 0; i < 100; ++i)
        flood += "x|";
    EXPECT_TRUE(kit::splitWords(flood).empty());
    EXPECT_TRUE(kit::splitWords(std::string(kit::kMaxText + 1, 'a')).empty());
}

TEST(EventTextTest, JumpTextsNameTheirTargetFirst) {
    const auto j = kit::parseJump("findScenePos|1001|30|40");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->word, "findScenePos");
    EXPECT_EQ(j->args, (std::vector<std::string>{"1001", "30", "40"}));
    EXPECT_FALSE(kit::parseJump(""));
    EXPECT_FALSE(kit::parseJump("|1"));
}

TEST(EventTextTest, TiersNeedRisingCounts) {
    const auto t = kit::parseTiers("9折,10|8折,50|7折,100");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].label, "8折");
    EXPECT_EQ(t[2].count, 100);
    // One bad tier empties the whole list: "9折,50|8折,10" falls from 50 to 10, and "a,1|" ends in
    // an empty tier. Equal counts are still accepted, as the check after the loop shows.
    for (const char* bad : {"", "9折", "9折,x", "9折,50|8折,10", "a,-1", "a,1|"})
        EXPECT_TRUE(kit::parseTiers(bad).empty()) << bad;
    EXPECT_EQ(kit::parseTiers("a,5|b,5").size(), 2u);
}

TEST(EventTextTest, TierProgressFollowsTheBar) {
    const auto tiers = kit::parseTiers("9折,10|8折,50|7折,100");
    struct Case {
        int64_t count;
        int64_t percent;
        std::optional<size_t> next;
        int64_t missing;
    };
    // share = 33: C=3 is 0 + 33 × 0.3 → 9; C=30 is 33.3 + 33 × 0.5 → 49; C=99 is 66.7 + 33 × 0.98.
    const Case cases[] = {
        {0, 0, 0, 10},  {3, 9, 0, 7},      {10, 33, 1, 40},    {30, 49, 1, 20},
        {99, 99, 2, 1}, {100, 100, {}, 0}, {5000, 100, {}, 0}, {-4, 0, 0, 10},
    };
    for (const Case& c : cases) {
        const auto p = kit::tierProgress(tiers, c.count);
        EXPECT_EQ(p.percent, c.percent) << c.count;
        EXPECT_EQ(p.next, c.next) << c.count;
        EXPECT_EQ(p.missing, c.missing) << c.count;
    }
}

TEST(EventTextTest, EqualAndZeroTierCountsDoNotDivideByZero) {
    // Equal neighbours: the tier above C is the first larger count, never a zero step.
    const auto p = kit::tierProgress(kit::parseTiers("a,10|b,10|c,20"), 10);
    EXPECT_EQ(p.next, 2u);
    EXPECT_EQ(p.missing, 10);
    // A count of 0 already reaches tiers that ask for 0, so the bar is full; with no tiers it
    // stays at 0.
    EXPECT_EQ(kit::tierProgress(kit::parseTiers("a,0|b,0"), 0).percent, 100);
    EXPECT_EQ(kit::tierProgress({}, 5).percent, 0);
}

TEST(EventTextTest, VouchersNeedAPositiveBidAndWorth) {
    const auto v = kit::parseVoucher("useGoods|10203|10");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->bid, 10203);
    EXPECT_EQ(v->worth, 10);
    for (const char* bad : {"", "useGoods", "useGoods|10203", "x|10203|0", "x|a|10", "x|1|-2"})
        EXPECT_FALSE(kit::parseVoucher(bad)) << bad;
}

TEST(EventTextTest, IdListsKeepPlaces) {
    // The unreadable "x" and the empty piece each leave an empty slot, so 7 stays in fourth place.
    EXPECT_EQ(kit::parseIdList("3|x||7"),
              (std::vector<std::optional<int64_t>>{3, std::nullopt, std::nullopt, 7}));
}

TEST(EventTextTest, RuleLineBreaksAndPlainNames) {
    // The literal holds a backslash followed by the letter n, which becomes a real line break; the
    // lone backslash at the end is kept.
    EXPECT_EQ(kit::lineBreaks("a\\nb\\"), "a\nb\\");
    EXPECT_EQ(kit::plainName("banner_3", "t"), "banner_3");
    for (const char* bad : {"", "../x", "a/b", "c:x"})
        EXPECT_FALSE(kit::plainName(bad, "t")) << bad;
}

}  // namespace
