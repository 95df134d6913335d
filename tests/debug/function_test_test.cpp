#include "common/function_test.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/engine_fixture.h"

namespace {

using common::FunctionTest;

TEST(FunctionTestGpl, ExtensionIsAPatternAndThePathIsCutAtTheRootWord) {
    struct Case {
        const char* line;
        std::optional<std::string> result;
    };
    for (const Case& c : std::vector<Case>{
             {"D:\\game\\res\\resource\\ui\\a.png", "resource\\ui\\a.png"},
             {"D:\\game\\res\\resource\\logo_png.txt", "resource\\logo_png.txt"},
             {"D:\\game\\res\\resource\\b.jpg", std::nullopt},
             {"D:\\game\\other\\c.png", std::nullopt},
             {"D:\\res\\x y\\res\\z.png", "xy\\"},  // between the first two cuts
         })
        EXPECT_EQ(FunctionTest::gplLine(c.line, ".png", "res"), c.result) << c.line;
}

class FunctionTestFiles : public testing_support::EngineTest {};

TEST_F(FunctionTestFiles, GplListsTheFilesBelowAFolder) {
    const auto dir = writableDir() / "res" / "resource" / "ui";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.png") << "x";
    std::ofstream(dir / "b.jpg") << "x";
    EXPECT_EQ(FunctionTest::gpl((writableDir() / "res").string(), ".png", "res"),
              std::vector<std::string>{"resource\\ui\\a.png"});
}

}  // namespace
