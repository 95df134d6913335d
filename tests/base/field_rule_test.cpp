/*
 * Checks how rule texts such as "code__C" become parsed fields and then a read layout. Single
 * rules go through parseFieldRule, which fills a FieldRule or gives a reason for refusing. Whole
 * lists go through parseRules and then compileLayout, which adds minimum sizes and links each list
 * to the layout of its elements.
 */
#include "base/field_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::FieldKind;
using base::FieldRule;

TEST(FieldRule, ParsesTheThreeKinds) {
    FieldRule rule;
    std::string why;

    ASSERT_TRUE(base::parseFieldRule("code__C", rule, why)) << why;
    EXPECT_EQ(rule.name, "code");
    EXPECT_EQ(rule.kind, FieldKind::Scalar);
    EXPECT_EQ(rule.letter, 'C');

    ASSERT_TRUE(base::parseFieldRule("items_id__T__item_id@I##item_bid@I##effect@D|Dsc10301effect|",
                                     rule, why))
        << why;
    EXPECT_EQ(rule.name, "items_id");
    EXPECT_EQ(rule.kind, FieldKind::List);
    ASSERT_EQ(rule.elements.size(), 3u);
    EXPECT_EQ(rule.elements[1].name, "item_bid");
    EXPECT_EQ(rule.elements[1].letter, 'I');
    EXPECT_EQ(rule.elements[2].kind, FieldKind::Record);
    EXPECT_EQ(rule.elements[2].record, "Dsc10301effect");
    EXPECT_EQ(base::elementFormat(rule.elements), "IID|Dsc10301effect|");

    // A record type at the top level is accepted too.
    ASSERT_TRUE(base::parseFieldRule("eqm__D|Dsc12972eqm_list|", rule, why)) << why;
    EXPECT_EQ(rule.kind, FieldKind::Record);
    EXPECT_EQ(rule.record, "Dsc12972eqm_list");
}

TEST(FieldRule, RejectsMalformedRules) {
    const char* const bad[] = {
        "code",       "__C",       "code__",  "code__X",          "code__CC",
        "x__T__",     "x__Tab",    "x__T__a", "x__T__a@T",        "x__T__a@",
        "x__T__a@D|", "x__D|A|B|", "x__D||",  "x__T__a@C####b@C", "x__T__a@CC",
        "a@b__C",
    };
    for (const char* text : bad) {
        // Fresh for each text, so a reason left by an earlier one can't satisfy the check below.
        FieldRule rule;
        std::string why;
        EXPECT_FALSE(base::parseFieldRule(text, rule, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(FieldRule, SplitsJoinedRulesAndComputesMinimumSizes) {
    EXPECT_TRUE(base::splitJoined("", ";").empty());
    EXPECT_EQ(base::splitJoined("a__C;b__T__x@I##y@s", ";"),
              (std::vector<std::string>{"a__C", "b__T__x@I##y@s"}));
    EXPECT_EQ(base::joinRules({"a__C", "b__s"}, ";"), "a__C;b__s");

    std::vector<FieldRule> rules;
    std::string why;
    ASSERT_TRUE(base::parseRules({"a__C", "b__l", "c__s", "d__b", "e__T__x@I"}, rules, why));
    std::vector<std::unique_ptr<base::ReadLayout>> owned;
    base::ReadLayout layout;
    ASSERT_TRUE(base::compileLayout(rules, nullptr, owned, layout, why)) << why;
    // In rule order: C takes 1, l 8, an empty s its 2-byte length, b 4, and an empty list its
    // 2-byte count, 17 in all. The element's 4 bytes stay out, since a list may have no entries.
    EXPECT_EQ(layout.minWireSize, 1u + 8 + 2 + 4 + 2);
    ASSERT_EQ(owned.size(), 1u);
    // The list field only points at its element layout; owned holds it, so owned must outlive
    // layout.
    EXPECT_EQ(layout.fields[4].sub, owned[0].get());
    EXPECT_EQ(owned[0]->minWireSize, 4u);

    // A record nobody can resolve fails the layout.
    ASSERT_TRUE(base::parseRules({"r__T__x@D|Nowhere|"}, rules, why));
    EXPECT_FALSE(base::compileLayout(rules, nullptr, owned, layout, why));
    EXPECT_NE(why.find("Nowhere"), std::string::npos);
}

}  // namespace
