/*
 * Exercises the developer helpers of FunctionTest: listing resource paths, building colour
 * filters, and the small screens a developer opens by hand. The path tests work on real files in
 * the writable folder, and the filter tests are pure arithmetic. The screen tests need the running
 * game of DevtoolsTest, because they send touches and then read toasts, nodes or saved pictures.
 */
#include "common/function_test.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "debug/devtools_fixture.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/image_codec.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using common::FunctionTest;

TEST(FunctionTestGpl, ExtensionIsAPatternAndThePathIsCutAtTheRootWord) {
    struct Case {
        const char* line;
        std::optional<std::string> result;
    };
    // The dot in .png matches any character, so logo_png.txt passes through its _png. A line
    // without the extension or without the root word gives nothing. The folder name resource
    // begins with res but is not cut, because the results only fit a cut at the root word with its
    // backslash. With two such cuts the piece between them is returned, its space removed: "x y\"
    // becomes "xy\".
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
    // The result uses backslashes although the folders were made with the host's own separators,
    // so compare it with that form.
    EXPECT_EQ(FunctionTest::gpl((writableDir() / "res").string(), ".png", "res"),
              std::vector<std::string>{"resource\\ui\\a.png"});
}

}  // namespace

namespace {

TEST_F(FunctionTestFiles, FileListStaysInsideTheWritableAndAssetFolders) {
    const auto dir = writableDir() / "res" / "ui";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.png") << "x";
    // Beside the writable folder, named for this process: tests of another run may stand there.
    const std::string outsideName = "outside_res_" + std::to_string(::getpid());
    const auto outside = writableDir().parent_path() / outsideName;
    std::filesystem::create_directories(outside / "res");
    // The file lies under a folder named res, like the good one, so a listing that escaped would
    // have the root word to cut at and would show b.png.
    std::ofstream(outside / "res" / "b.png") << "x";
    std::error_code ec;
    // The error_code form keeps a refused link from throwing here.
    std::filesystem::create_directory_symlink(outside, writableDir() / "link", ec);

    EXPECT_EQ(FunctionTest::getFileListByPath("res", ".png"),
              std::vector<std::string>{"ui\\a.png"});
    // Asked for the folder above, the list is still ui\a.png: names are cut after res, not at the
    // folder asked for. The outside b.png, reachable here through the link, must not appear.
    EXPECT_EQ(FunctionTest::getFileListByPath(writableDir().string(), ".png"),
              std::vector<std::string>{"ui\\a.png"});
    // These leave the folder by a backslash climb, a climb behind a valid folder name, two
    // absolute paths, and a link whose own name lies inside but whose target does not.
    for (const std::string& bad : {"..\\" + outsideName, "res/../../" + outsideName,
                                   outside.string(), std::string("/etc"), std::string("link")}) {
        EXPECT_FALSE(FunctionTest::confinedFolder(bad)) << bad;
        EXPECT_TRUE(FunctionTest::getFileListByPath(bad, ".png").empty()) << bad;
    }
    // This folder stands beside the writable one, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

TEST(FunctionTestFilter, TheSlidersGiveTheMatrixOrTheHueRotation) {
    std::array<double, 17> v{};
    v[0] = 0.5;
    EXPECT_EQ(FunctionTest::filterText(FunctionTest::filterMatrix(v)),
              "{0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}");
    // The first sixteen sliders fill a four by four block, while the matrix has rows of five whose
    // last column stays 0. Slider i therefore lands at i / 4 * 5 + i % 4: slider 5 at index 6,
    // slider 15 at index 18.
    v[5] = 0.37;
    v[15] = 1;
    EXPECT_EQ(FunctionTest::filterText(FunctionTest::filterMatrix(v)),
              "{0.5,0,0,0,0,0,0.37,0,0,0,0,0,0,0,0,0,0,0,1,0}");
    // The hue slider wins over the other sixteen.
    v[16] = 0.25;
    // The hue slider runs over a full turn, so 0.25 stands for 90 degrees.
    EXPECT_EQ(FunctionTest::filterMatrix(v), FunctionTest::createHueFilter(90));
    std::array<double, 17> hueOnly{};
    hueOnly[16] = 0.25;
    EXPECT_EQ(FunctionTest::filterMatrix(hueOnly), FunctionTest::filterMatrix(v));
    // No rotation keeps every colour; a rotation keeps grey grey (each row sums to 1).
    const auto id = FunctionTest::createHueFilter(0);
    // Only the three colour rows are compared; the fourth row, for alpha, is not checked here.
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 5; ++c)
            EXPECT_NEAR(id[r * 5 + c], r == c ? 1 : 0, 1e-12) << r << "," << c;
    const auto h = FunctionTest::createHueFilter(123);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_NEAR(h[r * 5] + h[r * 5 + 1] + h[r * 5 + 2], 1, 1e-9) << r;
}

}  // namespace

namespace {

class FunctionTestScreens : public debug_testing::DevtoolsTest {};

TEST_F(FunctionTestScreens, TheScratchTestCountsStrokesAndEndsItselfAfter500) {
    const auto top =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    auto& g = common::GlobalConstants::getInstance();
    // An ASSERT that returns early skips the restore at the end, but the fixture's TearDown resets
    // the flags as well.
    const bool wasWindow = g.IS_WINDOW;
    g.IS_WINDOW = true;  // where developer toasts show
    FunctionTest::tgj();
    EXPECT_EQ(lastToast(), "[DEBUG]刮奖测试开始，500次后结束");
    const auto pad = find(top, "scratch_pad");
    ASSERT_TRUE(pad);
    auto& events = engine::EventDispatcher::getInstance();
    const engine::Vec2 at{300, 200};
    events.touchBegan(1, at);
    // Each move counts as one stroke even though the finger stays on the same point. The count is
    // announced at every hundredth stroke looked at here: 100 leaves 400, 400 leaves 100.
    for (int i = 1; i <= 500; ++i) {
        events.touchMoved(1, at);
        if (i == 100) {
            EXPECT_EQ(lastToast(), "[DEBUG]剩余400下");
        }
        if (i == 400) {
            EXPECT_EQ(lastToast(), "[DEBUG]剩余100下");
        }
    }
    EXPECT_EQ(lastToast(), "[DEBUG]剩余100下");  // nothing at the 500th
    // The 500th stroke does not end the test yet; the surface goes only with the next move, the
    // 501st.
    EXPECT_TRUE(find(top, "scratch_surface"));
    events.touchMoved(1, at);
    events.touchEnded(1, at);
    // The whole list is searched because the closing toast need not be the last one shown.
    const auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "[DEBUG]刮奖测试结束"), shown.end());
    EXPECT_EQ(top->getChildrenCount(), 0u);
    g.IS_WINDOW = wasWindow;
}

TEST_F(FunctionTestScreens, ThePeakWarTestHandsAMadeUpResultToItsOwner) {
    engine::Value seen;
    // The handler stands in for the feature that owns the result, and keeps the first argument for
    // the checks below.
    base::FeatureLinks::fill("PeakWarCtrl.analysePeakResult",
                             [&](const std::vector<engine::Value>& args) {
                                 if (!args.empty()) seen = args[0];
                                 return engine::Value();
                             });
    FunctionTest::tpw();
    EXPECT_EQ(seen["bat_result"].toText(), "3");
    EXPECT_EQ(seen["is_up_suc"].toText(), "2");
    ASSERT_EQ(seen["battle_role"].size(), 2);
    // Roles are indexed from 1, as the size of 2 with entries 1 and 2 shows. A field that was not
    // set reads as nil.
    EXPECT_EQ(seen["battle_role"][1]["win_score"].toText(), "-38");
    EXPECT_EQ(seen["battle_role"][2]["win_point"].toText(), "12");
    EXPECT_TRUE(seen["battle_role"][1]["ext_point"].isNil());
}

// A picture of four solid quarters: red top left, green top right, blue bottom left, white
// bottom right.
engine::Image quarters(int width, int height) {
    // Pixels are appended row by row from the top, four bytes each, so the buffer ends at width *
    // height * 4 bytes.
    engine::Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            const uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
            const uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
            const uint8_t b = (!right && bottom) || (right && bottom) ? 255 : 0;
            image.rgba.insert(image.rgba.end(), {r, g, b, 255});
        }
    }
    return image;
}

void expectColourNear(const engine::Image& image, int x, int y, std::array<int, 3> rgb) {
    // In a picture 32 wide, the pixel at 24,12 starts at byte (12 * 32 + 24) * 4 = 1632. The point
    // must lie inside the picture, as nothing checks it. The wide tolerance of 40 allows for JPEG,
    // which does not keep colours exactly.
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p[k], rgb[k], 40) << "at " << x << "," << y << " channel " << k;
}

TEST_F(FunctionTestScreens, TheScreenshotTestSavesTheHeadPhotoAtHalfSizeAsAJpeg) {
    auto& files = engine::FileUtils::getInstance();
    // The photo has to be stored under this name before tpc() runs, since that is where it looks.
    ASSERT_TRUE(
        files.writeDataToFile(engine::encodeImage(quarters(64, 32), engine::ImageFormat::PNG),
                              "head_photo/demo_1_54986.png"));
    const std::optional<std::string> path = FunctionTest::tpc();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (writableDir() / "aaa.jpg").string());
    const std::vector<uint8_t> bytes = files.getDataFromFile(*path);
    std::string error;
    const auto saved = engine::decodeImage(bytes, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->width, 32);
    EXPECT_EQ(saved->height, 16);
    // Upright and whole: each quarter where it was.
    expectColourNear(*saved, 8, 4, {255, 0, 0});
    expectColourNear(*saved, 24, 4, {0, 255, 0});
    expectColourNear(*saved, 8, 12, {0, 0, 255});
    expectColourNear(*saved, 24, 12, {255, 255, 255});
}

TEST_F(FunctionTestScreens, ADamagedHeadPhotoIsLoggedAndSavesABlankPicture) {
    // A sound header over pixel data that is not there.
    std::vector<uint8_t> png = engine::encodeImage(quarters(64, 32), engine::ImageFormat::PNG);
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the 64 by 32 size
    // readable and cut the next chunk off after 7.
    png.resize(40);
    auto& files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files.writeDataToFile(png, "head_photo/demo_1_54986.png"));
    testing_support::LogCapture log;
    const std::optional<std::string> path = FunctionTest::tpc();
    ASSERT_TRUE(path);
    EXPECT_FALSE(log.errors().empty());
    const auto saved = engine::decodeImage(files.getDataFromFile(*path));
    ASSERT_TRUE(saved);
    // The blank picture still has half the header's width, and its pixels are black.
    EXPECT_EQ(saved->width, 32);
    expectColourNear(*saved, 8, 4, {0, 0, 0});
}

}  // namespace

namespace {

class FunctionTestDrag : public debug_testing::DevtoolsTest {};

// The handle is a touchable layout with two green axis arrows; dragging it moves the node and
// its read-out, while the handle stays where it was made.
TEST_F(FunctionTestDrag, TheHandleDrawsItsAxesAndADragMovesTheNode) {
    const auto msg =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    auto target = engine::Node::create();
    // The fractions show that the read-out drops decimals instead of rounding: 300.6 reads 300,
    // and 340.6 after the drag reads 340.
    target->setPosition(300.6, 200.2);
    msg->addChild(target);
    const auto handle = FunctionTest::dragTargetTest(target);
    ASSERT_TRUE(handle);
    const auto layout = std::dynamic_pointer_cast<engine::Layout>(handle);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->isTouchEnabled());
    EXPECT_EQ(layout->getContentSize(), (engine::Size{100, 100}));
    const auto arrows = std::dynamic_pointer_cast<engine::DrawNode>(find(handle, "axis_arrows"));
    ASSERT_TRUE(arrows);
    std::vector<std::string> segments;
    for (const auto& p : arrows->getPrimitives()) {
        ASSERT_EQ(p.kind, engine::DrawPrimitiveKind::Segment);
        EXPECT_DOUBLE_EQ(p.radius, 1);
        EXPECT_EQ(p.color.g, 1);
        EXPECT_EQ(p.color.r + p.color.b, 0) << "green";
        segments.push_back(testing::PrintToString(p.points[0].x) + "," +
                           testing::PrintToString(p.points[0].y) + ">" +
                           testing::PrintToString(p.points[1].x) + "," +
                           testing::PrintToString(p.points[1].y));
    }
    // Order matters in this comparison. Each arrow is a shaft of 50 from the origin, then two head
    // strokes going back 5 and out 8 to either side; the upward arrow comes first.
    EXPECT_EQ(segments, (std::vector<std::string>{"0,0>0,50", "0,50>8,45", "0,50>-8,45", "0,0>50,0",
                                                  "50,0>45,8", "50,0>45,-8"}));
    const auto readOut = std::dynamic_pointer_cast<engine::Label>(find(handle, "drag_read_out"));
    ASSERT_TRUE(readOut);
    EXPECT_EQ(readOut->getString(), "x:300\ny:200");
    EXPECT_EQ(readOut->getPosition(), (engine::Vec2{0, 0})) << "no coordinates: the origin";

    auto& events = engine::EventDispatcher::getInstance();
    // Any point on the handle would do, since only the finger's travel counts: 40 right and 10
    // down takes the node from 300.6,200.2 to 340.6,190.2. Lifting at the last moved point adds
    // nothing.
    const engine::Vec2 from = handle->convertToWorldSpace({20, 20});
    events.touchBegan(1, from);
    events.touchMoved(1, {from.x + 40, from.y - 10});
    events.touchEnded(1, {from.x + 40, from.y - 10});
    EXPECT_NEAR(target->getPositionX(), 340.6, 1e-9);
    EXPECT_NEAR(target->getPositionY(), 190.2, 1e-9);
    EXPECT_EQ(readOut->getString(), "x:340\ny:190");
    EXPECT_EQ(handle->getPosition(), (engine::Vec2{300.6, 200.2})) << "the handle stays";
}

}  // namespace
