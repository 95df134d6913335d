#include "base/protocal_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "base/protocal_rules_mgr.h"
#include "support/log_capture.h"

namespace {

using base::Direction;
using base::ProtocalCatalogue;

// Module 4 with one fault of each kind beside good rows.
constexpr base::MessageClassDef kCatalogueClasses[] = {
    {"CS_401", "cs", 401, "id__I;list__T__a@C##r@D|Dsc401r|"},
    {"SC_401", "sc", 401, "code__C"},
    {"SC_401", "sc", 402, "code__C"},       // the name again
    {"SCother_401", "sc", 401, "code__C"},  // a second server class of 401
    {"SC_501", "sc", 501, "code__C"},       // outside the module
    {"CS_403", "cs", 403, "code__X"},       // a malformed rule
    {"SC_404", "xx", 404, "code__C"},       // no direction
};
constexpr base::RecordClassDef kCatalogueRecords[] = {
    {"Dsc401r", "v@C"}, {"Dsc401r", "v@C"},  // the same layout again: one class, nothing to say
    {"Dsc401s", "v@C"}, {"Dsc401s", "v@H"},  // another layout: a fault, the later one in force
    {"Dsc401t", "v@T"},                      // a malformed element
};

TEST(ProtocalCatalogue, RegistersGoodRowsAndLogsEveryFault) {
    testing_support::LogCapture log;
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
    ASSERT_TRUE(catalogue.registerModule(4, kCatalogueClasses, kCatalogueRecords));
    EXPECT_FALSE(catalogue.registerModule(4, kCatalogueClasses, kCatalogueRecords));

    const std::vector<std::string> errors = log.errors();
    const char* const expected[] = {
        "Dsc401s registered again with another layout",
        "Dsc401t",
        "class SC_401 is registered twice",
        "SC_401 and SCother_401",
        "SC_501 (501) lies outside module 4",
        "CS_403 has a malformed rule",
        "(\"SC_404\", number 404)",
    };
    ASSERT_EQ(errors.size(), std::size(expected));
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];

    const ProtocalCatalogue::Counts counts = catalogue.moduleCounts(4);
    EXPECT_EQ(counts.numbers, 2u);
    EXPECT_EQ(counts.classes, 3u);
    EXPECT_EQ(counts.records, 3u);
    EXPECT_EQ(catalogue.find(401, Direction::Server), catalogue.findClass("SC_401"));
    EXPECT_EQ(catalogue.find(401, Direction::Client)->name, "CS_401");
    EXPECT_EQ(catalogue.find(402, Direction::Server), nullptr);
    EXPECT_EQ(catalogue.findRecord("Dsc401s")->format, "H");
    EXPECT_EQ(catalogue.findClass("CS_401")->rules,
              (std::vector<std::string>{"id__I", "list__T__a@C##r@D|Dsc401r|"}));

    // A class with a malformed rule stays listed but gives no message.
    log.clear();
    EXPECT_FALSE(catalogue.findClass("CS_403")->valid);
    EXPECT_EQ(base::ProtocalRulesMgr::getInstance().GetPrototype(403), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
    // A good one shares its encoders between messages.
    const auto a = base::ProtocalRulesMgr::getInstance().GetPrototype(401);
    const auto b = base::ProtocalRulesMgr::getInstance().GetPrototype(401);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_format_values.data(), b->m_format_values.data());
    EXPECT_EQ(a->className(), "CS_401");
}

}  // namespace
