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

namespace {

TEST_F(FunctionTestFiles, FileListStaysInsideTheWritableAndAssetFolders) {
    const auto dir = writableDir() / "res" / "ui";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.png") << "x";
    const auto outside = writableDir().parent_path() / "outside_res";
    std::filesystem::create_directories(outside / "res");
    std::ofstream(outside / "res" / "b.png") << "x";
    std::error_code ec;
    std::filesystem::create_directory_symlink(outside, writableDir() / "link", ec);

    EXPECT_EQ(FunctionTest::getFileListByPath("res", ".png"),
              std::vector<std::string>{"ui\\a.png"});
    EXPECT_EQ(FunctionTest::getFileListByPath(writableDir().string(), ".png"),
              std::vector<std::string>{"ui\\a.png"});
    for (const std::string& bad :
         {std::string("..\\outside_res"), std::string("res/../../outside_res"), outside.string(),
          std::string("/etc"), std::string("link")}) {
        EXPECT_FALSE(FunctionTest::confinedFolder(bad)) << bad;
        EXPECT_TRUE(FunctionTest::getFileListByPath(bad, ".png").empty()) << bad;
    }
    std::filesystem::remove_all(outside);
}

TEST(FunctionTestFilter, TheSlidersGiveTheMatrixOrTheHueRotation) {
    std::array<double, 17> v{};
    v[0] = 0.5;
    EXPECT_EQ(FunctionTest::filterText(FunctionTest::filterMatrix(v)),
              "{0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}");
    v[5] = 0.37;
    v[15] = 1;
    EXPECT_EQ(FunctionTest::filterText(FunctionTest::filterMatrix(v)),
              "{0.5,0,0,0,0,0,0.37,0,0,0,0,0,0,0,0,0,0,0,1,0}");
    // The hue slider wins over the other sixteen.
    v[16] = 0.25;
    EXPECT_EQ(FunctionTest::filterMatrix(v), FunctionTest::createHueFilter(90));
    std::array<double, 17> hueOnly{};
    hueOnly[16] = 0.25;
    EXPECT_EQ(FunctionTest::filterMatrix(hueOnly), FunctionTest::filterMatrix(v));
    // No rotation keeps every colour; a rotation keeps grey grey (each row sums to 1).
    const auto id = FunctionTest::createHueFilter(0);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 5; ++c)
            EXPECT_NEAR(id[r * 5 + c], r == c ? 1 : 0, 1e-12) << r << "," << c;
    const auto h = FunctionTest::createHueFilter(123);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_NEAR(h[r * 5] + h[r * 5 + 1] + h[r * 5 + 2], 1, 1e-9) << r;
}

}  // namespace
