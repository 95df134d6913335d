/*
 * Asks the path tool for images, sounds, skeletons and item icons by short name and checks the
 * path, or the fallback when the file is missing or the name is refused. The fixture puts files
 * into the writable folder, so a test can ask before and after a file exists. Much is checked
 * twice, by direct call and through the named links that the tool's set-up fills. Log capture
 * shows how often a miss is reported. Calls that create the tool stand ahead of the capture or the
 * link look-up that depends on them.
 */
#include "common/path_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/pt_bg.h"
#include "common/tips_help.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"
#include "support/cell_check.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/site_watch.h"

using common::PathTool;
using engine::Value;

// Starts with none of the asked files in place, so a test decides itself what is found and what
// falls back.
class PathToolTest : public testing_support::ConfigTest {
  protected:
    // A resource file in the writable folder, which the search finds first.
    // Written as the client writes files (a patch, a download), which its look-ups notice.
    void place(const std::string& name, const std::string& bytes = "x") {
        const auto path = writableDir() / name;
        std::filesystem::create_directories(path.parent_path());
        // A failed write ends this helper but not the test that called it, whose later checks then
        // fail as well.
        ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(bytes, path.string()));
    }
    // Skeleton files: the test data's small skeleton under the name's folder.
    void placeSpine(const std::string& name, const std::string& variant) {
        // Copies a json and an atlas, but no png. The copies do not pass through FileUtils, so
        // place a skeleton before its name is first asked for. Placing the same variant twice
        // throws, as copy_file does not overwrite.
        const auto data = testing_support::dataDir() / "spine";
        const auto dir = writableDir() / "spine" / name;
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(data / "hero.json", dir / (variant + ".json"));
        std::filesystem::copy_file(data / "hero.atlas", dir / (variant + ".atlas"));
    }
};

TEST_F(PathToolTest, ImageNamesByKind) {
    // The frame name is the file path without its leading "resource/", so one short name leads to
    // two keys: a file on disk and an entry in the frame cache.
    const struct {
        const char* member;
        const char* name;
        const char* file;
        const char* frame;
    } cases[] = {
        {"getBgRes", "bg_19", "resource/bg/bg_19.png", "bg/bg_19.png"},
        {"getCommonRes", "tishi", "resource/common/tishi.png", "common/tishi.png"},
        {"getBtnRes", "close", "resource/btn/close.png", "btn/close.png"},
        {"getTxtRes", "chongzhi", "resource/txt/chongzhi.png", "txt/chongzhi.png"},
        {"getItemRes", "cell_select2", "resource/item/cell_select2.png", "item/cell_select2.png"},
        {"getAttrRes", "num_green", "resource/attr/num_green.png", "attr/num_green.png"},
        {"getNumberRes", "num7", "resource/num/num7.png", "num/num7.png"},
        {"getHeadRes", "10501", "resource/head/10501.png", "head/10501.png"},
        {"getLoadingRes", "bg_2_1", "resource/loading/bg_2_1.png", "loading/bg_2_1.png"},
        {"getLoginRes", "logo", "resource/login/logo.png", "login/logo.png"},
        {"getViewDecorateRes", "top_left", "resource/view_decorate/top_left.png",
         "view_decorate/top_left.png"},
        {"getParticleBg", "test", "resource/particle_bg/test.png", "particle_bg/test.png"},
        {"getChongzhiNewRes", "cell_bg", "resource/chongzhi_new/cell_bg.png",
         "chongzhi_new/cell_bg.png"},
        {"getVipRes", "vip_arrow", "resource/vip/vip_arrow.png", "vip/vip_arrow.png"},
        {"getSidebarRes", "sidebar_arrow", "resource/sidebar/sidebar_arrow.png",
         "sidebar/sidebar_arrow.png"},
    };
    // One small frame serves all the names; the look-up is by name, not by picture.
    auto frame = engine::SpriteFrame::create("images/photo_40x25.jpg", engine::Rect{0, 0, 8, 8});
    ASSERT_TRUE(frame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const PathTool::ImageKind* kind = PathTool::imageKind(c.member);
        // Ends the test on an unknown member, since kind is dereferenced right after.
        ASSERT_NE(kind, nullptr);
        // imagePath merely builds the name; getImage below also needs the file or frame to exist.
        EXPECT_EQ(PathTool::imagePath(kind->folder, c.name), c.file);
        EXPECT_EQ(PathTool::imagePath(kind->folder, c.name, true), c.frame);
        // Missing, both forms give the empty image.
        EXPECT_EQ(PathTool::getImage(kind->folder, c.name), "");
        EXPECT_EQ(PathTool::getImage(kind->folder, c.name, true), "");
        // Placed after the two misses, which also shows that an earlier miss does not hide a file
        // that arrives later.
        place(c.file);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, c.frame);
        EXPECT_EQ(PathTool::getImage(kind->folder, c.name), c.file);
        EXPECT_EQ(PathTool::getImage(kind->folder, c.name, true), c.frame);
        // The link of the same member answers alike, also for the frame form.
        const std::string link = std::string("PathTool.") + c.member;
        EXPECT_EQ(base::FeatureLinks::call(link, {Value(c.name)}).toText(), c.file);
        // The second argument picks the frame form, like the third one of getImage.
        EXPECT_EQ(base::FeatureLinks::call(link, {Value(c.name), Value(true)}).toText(), c.frame);
    }
    EXPECT_EQ(PathTool::getBgRes("bg_19"), "resource/bg/bg_19.png");
    place("resource/money/icon_3.png");
    EXPECT_EQ(PathTool::getMoneyIconRes(3), "resource/money/icon_3.png");
    place("resource/head/role_2_1.png");
    // The name is built from the first two numbers: 2 and 1 give role_2_1.
    EXPECT_EQ(PathTool::getHeadResPro(2, 1, "s1", 7), "resource/head/role_2_1.png");
    EXPECT_EQ(PathTool::getCareerRes(1, 0), "R10100");
    // The number fits 10000 + 3 * 100 + 1 = 10301, with R for the figure and W for the weapon.
    EXPECT_EQ(PathTool::getCareerRes(3, 1), "R10301");
    EXPECT_EQ(PathTool::getCareerWeaponRes(3, 1), "W10301");
    // A career of 100 is refused with an empty name instead of running into other numbers.
    EXPECT_EQ(PathTool::getCareerRes(100, 0), "");
    EXPECT_EQ(PathTool::getHeadPath("demo_1", 54986), "head_photo/demo_1_54986.png");
    // The text part becomes part of a file name, so one that climbs out of the folder gives an
    // empty path.
    EXPECT_EQ(PathTool::getHeadPath("../x", 1), "");
    EXPECT_EQ(PathTool::getJsonFileByName("notice_ui"), "layouts/notice_ui.json");
    EXPECT_EQ(PathTool::getSound("common", "c_001"), "sound/common/c_001.mp3");
    EXPECT_EQ(PathTool::getVoicePath("v_12"), "voice/v_12");
    EXPECT_EQ(PathTool::getParticleRes("burst"), "particle/burst.plist");
    // Every kind has its link.
    for (const PathTool::ImageKind& k : PathTool::imageKinds()) {
        EXPECT_TRUE(base::FeatureLinks::has(std::string("PathTool.") + k.member)) << k.member;
    }
}

TEST_F(PathToolTest, NamesWithSeparatorsAreRefused) {
    // Creates the tool before the capture starts, so that lines from its set-up are not mixed with
    // the refusals.
    PathTool::getInstance();
    testing_support::LogCapture log;
    // Covers both slashes, the parent folder, an empty name, a drive colon and a line break. None
    // may appear in a short name.
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "", "c:x", "a\nb"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(PathTool::getBgRes(bad), "");
        EXPECT_EQ(PathTool::getSound("common", bad), "");
        EXPECT_EQ(PathTool::getVoicePath(bad), "");
        EXPECT_FALSE(PathTool::checkSound(bad));
        EXPECT_EQ(PathTool::getJsonFileByName(bad), "");
        EXPECT_EQ(PathTool::getParticleRes(bad), "");
        // Skeleton look-ups do not answer empty: a refused name gives the default files, so
        // callers still get a full set.
        EXPECT_EQ(PathTool::getSpineByName(bad), PathTool::defaultSpine());
    }
    // The folder argument is checked like the name, and so is the skeleton's variant below.
    EXPECT_EQ(PathTool::getSound("../common", "c_001"), "");
    EXPECT_EQ(PathTool::getSpineByName("E1", "../stand"), PathTool::defaultSpine());
    EXPECT_FALSE(log.errors().empty());
    EXPECT_TRUE(log.contains("refused resource name"));
    // Full paths: only relative ones inside the roots.
    EXPECT_EQ(PathTool::checkRes("resource/common/bg/bg_1.png"), "resource/common/bg/bg_1.png");
    EXPECT_EQ(PathTool::checkRes("spine/shadow.png"), "spine/shadow.png");
    // The third one begins with an allowed root and then climbs out of it, so comparing the
    // beginning alone would let it pass.
    for (const char* bad : {"/etc/passwd", "../x.png", "resource/../../x", "C:\\x", "a\\b", ""}) {
        EXPECT_EQ(PathTool::checkRes(bad), "") << bad;
        EXPECT_FALSE(PathTool::isFileExist(bad)) << bad;
    }
}

TEST_F(PathToolTest, AMissingImageIsLoggedOnceAndGivesTheEmptyImage) {
    PathTool::getInstance();
    place("resource/txt/power.png");
    testing_support::LogCapture log;
    EXPECT_EQ(PathTool::getTxtRes("power"), "resource/txt/power.png");
    EXPECT_FALSE(log.contains("not found"));
    EXPECT_FALSE(PathTool::isUseDefault("resource/txt/power.png"));

    EXPECT_EQ(PathTool::getTxtRes("hp_green"), "");
    EXPECT_EQ(PathTool::getTxtRes("hp_green"), "");
    // Counts the lines that name the path, since other log lines may be present.
    size_t misses = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("resource/txt/hp_green.png") != std::string::npos) ++misses;
    }
    // Two requests for the same missing image give one line, which keeps a look-up repeated each
    // frame from flooding the log.
    EXPECT_EQ(misses, 1u);
    EXPECT_TRUE(PathTool::isUseDefault(PathTool::getTxtRes("hp_green")));
    EXPECT_FALSE(PathTool::isFileExist("resource/txt/hp_green.png"));
    // A file that a patch brings later is found at once.
    place("resource/txt/hp_green.png");
    // The remembered miss silences the log but does not stand in for the search.
    EXPECT_EQ(PathTool::getTxtRes("hp_green"), "resource/txt/hp_green.png");
    EXPECT_TRUE(base::FeatureLinks::call("PathTool.isUseDefault", {Value("")}).truthy());

    // A sprite frame of the name counts as present.
    auto frame = engine::SpriteFrame::create("images/photo_40x25.jpg", engine::Rect{0, 0, 8, 8});
    ASSERT_TRUE(frame);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, "item/add2.png");
    EXPECT_EQ(PathTool::getItemRes("add2", true), "item/add2.png");
    EXPECT_TRUE(PathTool::isFileExist("item/add2.png"));
    // The frame does not serve the file form: without the flag a file is needed, and none was
    // placed.
    EXPECT_EQ(PathTool::getItemRes("add2"), "");
}

TEST_F(PathToolTest, SkeletonsFallBackToTheDefault) {
    // Two layouts: the first variant bears the skeleton's own name, the second is called "stand".
    // Look-ups without a variant use the own name.
    placeSpine("E60407", "E60407");
    placeSpine("R11001", "stand");
    const PathTool::SpineFiles own = PathTool::getSpineByName("E60407");
    EXPECT_EQ(own.json, "spine/E60407/E60407.json");
    EXPECT_EQ(own.atlas, "spine/E60407/E60407.atlas");
    // The png path is built from the name alone; the helper placed no such file.
    EXPECT_EQ(own.png, "spine/E60407/E60407.png");
    EXPECT_EQ(PathTool::getSpineEffect("E60407"), own);
    EXPECT_EQ(PathTool::getSpine("role", "R11001", "stand").json, "spine/R11001/stand.json");
    EXPECT_TRUE(PathTool::hasOwnSpine("R11001", "stand"));
    // Without a variant this looks for R11001/R11001.json, which was not placed.
    EXPECT_FALSE(PathTool::hasOwnSpine("R11001"));

    testing_support::LogCapture log;
    const PathTool::SpineFiles def = PathTool::defaultSpine();
    EXPECT_EQ(def.json, "spine/default/default.json");
    EXPECT_EQ(PathTool::getSpineByName("E99999"), def);
    EXPECT_EQ(PathTool::getSpineByName("E99999"), def);
    // Asked twice and logged once, as with images. The capture has to see no other line, so the
    // default must not log one.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("spine/E99999/E99999.json"));

    // The links answer {json, atlas, png}.
    const Value files = base::FeatureLinks::call("PathTool.getSpineByName", {Value("E60407")});
    // The keys count from 1, in the order json, atlas, png.
    EXPECT_EQ(files[1].toText(), own.json);
    EXPECT_EQ(files[2].toText(), own.atlas);
    EXPECT_EQ(files[3].toText(), own.png);
    EXPECT_EQ(base::FeatureLinks::call("PathTool.defaultSpine")[1].toText(), def.json);

    // The kind follows from the first letter, R or E; other names and the empty one have no kind.
    EXPECT_EQ(PathTool::getSpineTypeByName("R11001"), "role");
    EXPECT_EQ(PathTool::getSpineTypeByName("E60407"), "effect");
    EXPECT_EQ(PathTool::getSpineTypeByName("x1"), "");
    EXPECT_EQ(PathTool::getSpineTypeByName(""), "");
}

TEST_F(PathToolTest, ItemIconsByIdAndTheirRows) {
    const Value row = config::ItemTable::get(10001);
    // Guards the read of item_res in the next step against an id without a row.
    ASSERT_TRUE(row.isTable());
    place("resource/item/" + row["item_res"].toText() + ".png");
    EXPECT_EQ(PathTool::getItemResByBid(10001),
              "resource/item/" + row["item_res"].toText() + ".png");
    testing_support::TakenCellFaults taken;
    // The call must stay directly below this statement, because the reported fault is compared
    // with that line number.
    const unsigned line = __LINE__ + 1;
    EXPECT_EQ(PathTool::getItemResByBid(999999999), "");
    // The missing row still yields an empty path, and the fault names the caller's place rather
    // than one inside the tool.
    ASSERT_EQ(taken.faults().size(), 1u) << "an id with no row is reported with its call";
    EXPECT_EQ(testing_support::siteFile(taken.faults()[0].file), "tests/common/path_tool_test.cpp");
    EXPECT_EQ(taken.faults()[0].line, line);
    EXPECT_EQ(taken.faults()[0].what, "an id of 999999999 that names no item");
}

TEST_F(PathToolTest, LinksFilledBeforeTheSetUpAreKept) {
    // Filled before the tool exists: the set-up has to leave a taken name alone and fill just the
    // free ones, such as getBtnRes below.
    base::FeatureLinks::fill("PathTool.getBgRes",
                             [](const std::vector<Value>&) { return Value("stand-in"); });
    PathTool::getInstance();
    EXPECT_EQ(base::FeatureLinks::call("PathTool.getBgRes", {Value("bg")}).toText(), "stand-in");
    place("resource/btn/close.png");
    EXPECT_EQ(base::FeatureLinks::call("PathTool.getBtnRes", {Value("close")}).toText(),
              "resource/btn/close.png");
    // After a reset the set-up fills them again.
    director().reset();
    EXPECT_FALSE(base::FeatureLinks::has("PathTool.getBtnRes"));
    PathTool::getInstance();
    EXPECT_TRUE(base::FeatureLinks::has("PathTool.getBtnRes"));
}

TEST_F(PathToolTest, ParticleBackdropsAreSkeletonsOrImages) {
    placeSpine("E60542", "E60542");
    placeSpine("R11001", "stand");
    auto empty = std::dynamic_pointer_cast<engine::Sprite>(common::getPtBg("nil"));
    // "nil" gives a sprite without a texture, not a null pointer, so the caller can add it like
    // any other backdrop.
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->getTexture());

    auto effect = std::dynamic_pointer_cast<engine::SkeletonAnimation>(common::getPtBg("E60542"));
    ASSERT_TRUE(effect);
    // Found through its "stand" variant, the one placed for it, while the effect above uses its
    // own name.
    auto role = std::dynamic_pointer_cast<engine::SkeletonAnimation>(common::getPtBg("R11001"));
    ASSERT_TRUE(role);

    // The particle builders reach it through their link.
    PathTool::getInstance();
    EXPECT_TRUE(base::FeatureLinks::call("getPtBg", {Value("nil")}).toObject<engine::Node>());

    // No own json, a letter without a kind, or a number part with a letter: an image.
    for (const char* name : {"E60543", "X12345", "E12a45", "E"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::dynamic_pointer_cast<engine::Sprite>(common::getPtBg(name)));
    }
}

TEST_F(PathToolTest, TheBootsWalkSetsTheToolsUp) {
    // Both modules are registered by hand first, because the walk visits what has been defined.
    PathTool::defineModule();
    common::TipsHelp::defineModule();
    std::vector<std::string> names;
    base::LazyLoader::getInstance().forEachGlobalWithInstance(
        [&](const std::string& name, const base::InstanceGetter& getInstance) {
            names.push_back(name);
            // Calls each getter as the walk reaches it, which creates the instances as a start of
            // the program would.
            getInstance();
        });
    // Searched by name, since the walk may visit other modules too and its order is not part of
    // this check.
    EXPECT_NE(std::find(names.begin(), names.end(), "PathTool"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TipsHelp"), names.end());
    // Nothing in this test calls PathTool::getInstance by name, so the link shows that the walk's
    // getter ran the set-up.
    EXPECT_TRUE(base::FeatureLinks::has("PathTool.getSpineByName"));
}
