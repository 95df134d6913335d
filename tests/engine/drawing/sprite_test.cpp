/*
 * Checks what a sprite reports after it is given an image path, a texture, a rect or a named atlas
 * frame: its size, rect, name and texture. The tests work through the shared texture and frame
 * caches, so a frame name resolves once its atlas has been added, and what one call loads the next
 * one sees. Failures show in two places: in the captured log text and in the empty state the
 * sprite is left in. The nine-slice test adds the rule that cap insets have to fit the image they
 * cut.
 */
#include "engine/drawing/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

using testing_support::dataDir;

constexpr const char* kAtlas = "images/ui_atlas.json";

// Tests compare exact frame counts, such as 3 after loading the atlas, so each one needs to start
// with an empty frame cache.
class SpriteTest : public testing_support::EngineTest {
  protected:
    static SpriteFrameCache& frames() { return SpriteFrameCache::getInstance(); }
    // Binary mode keeps the text byte for byte. The temporary stream closes at the end of the
    // statement, so the file is complete before a test asks the cache to read it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(writableDir() / name, std::ios::binary) << text;
    }
};

TEST_F(SpriteTest, SizeComesFromTheImageFile) {
    const struct {
        const char* path;
        Size size;
    } cases[] = {
        {"images/badge_rgba_24x16.png", {24, 16}},
        {"images/panel_rgb_30x20.png", {30, 20}},
        {"images/photo_40x25.jpg", {40, 25}},
        {"images/progressive_12x34.jpg", {12, 34}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::create(c.path);
        ASSERT_TRUE(sprite->getTexture()) << c.path;
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.path;
        // With no rect given the sprite shows the whole image, from the origin to its size. The
        // extra parentheses are needed because the preprocessor splits macro arguments at commas
        // inside braces.
        EXPECT_EQ(sprite->getTextureRect(), (Rect{Vec2{}, c.size})) << c.path;
        // The name stays as the caller wrote it, a relative path, unlike the texture's own path,
        // which is the full one.
        EXPECT_EQ(sprite->getResourceName(), c.path);
        EXPECT_EQ(sprite->describe(), c.path);
        EXPECT_EQ(std::string(sprite->kind()), "Sprite");
        EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5, 0.5}));
    }
}

// Sprites shown by name share the cache's copy of it: it outlives the cache's textures and
// look-ups.
TEST_F(SpriteTest, NamesOutliveTheCacheThatSharesThem) {
    constexpr const char* kPhoto = "images/photo_40x25.jpg";
    constexpr const char* kPanel = "images/panel_rgb_30x20.png";
    auto a = Sprite::create(kPhoto);
    auto b = Sprite::create(kPhoto);
    auto c = Sprite::create(kPanel);
    c->setTexture(a->getTexture());  // by texture: named by its path, a copy of its own
    // Taken as a string now, so the comparison at the end does not depend on what the caches still
    // hold.
    const std::string photoPath = a->getTexture()->getPath();
    // One of two sprites sharing a name moves to another image; the other must keep the old name.
    b->setTexture(kPanel);

    // Textures and remembered file look-ups both go, so the next two calls have to find and read
    // the photo afresh.
    engine::TextureCache::getInstance().removeAllTextures();
    engine::FileUtils::getInstance().purgeCachedEntries();
    a->setTexture(a->getResourceName());  // its own name, asked again of an empty cache
    auto d = Sprite::create(kPhoto);

    EXPECT_EQ(a->getResourceName(), kPhoto);
    EXPECT_EQ(a->getContentSize(), (Size{40, 25}));
    EXPECT_EQ(b->getResourceName(), kPanel);
    // Given a texture and no name, this sprite reports the full path, while the sprite the texture
    // came from reports the short one.
    EXPECT_EQ(c->getResourceName(), photoPath);
    EXPECT_EQ(d->describe(), kPhoto);
    EXPECT_EQ(d->getContentSize(), (Size{40, 25}));
}

TEST_F(SpriteTest, MissingImageIsLoggedAndLeavesAnEmptySpriteThatNamesIt) {
    testing_support::LogCapture log;
    // A failed load still returns a usable sprite: no texture, no frame and size zero, but with
    // the requested name kept so that describe can tell which image was wanted.
    auto sprite = Sprite::create("images/none.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(10, 20);  // callers chain on it
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size{});
    EXPECT_FALSE(sprite->getTexture());
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->describe(), "images/none.png");
    EXPECT_TRUE(log.contains("'images/none.png': file not found"));

    // A later good image fills it; a bad one empties it again.
    EXPECT_TRUE(sprite->setTexture("images/photo_40x25.jpg"));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 25}));
    // The result is false and the photo's 40 x 25 is gone, so a failed change does not leave the
    // former image showing.
    EXPECT_FALSE(sprite->setTexture("images/truncated.png"));
    EXPECT_EQ(sprite->getContentSize(), Size{});
    EXPECT_FALSE(sprite->getTexture());

    // Emptied so that the match below can come from nothing but the frame look-up.
    log.clear();
    auto fromFrame = Sprite::createWithSpriteFrameName("no_such_frame.png");
    EXPECT_EQ(fromFrame->getContentSize(), Size{});
    EXPECT_EQ(fromFrame->describe(), "no_such_frame.png");
    EXPECT_TRUE(log.contains("no sprite frame named 'no_such_frame.png'"));
    EXPECT_EQ(frames().getSpriteFrameByName("no_such_frame.png"), nullptr);
}

TEST_F(SpriteTest, AtlasFramesGiveSizesRectsAndRotation) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile(kAtlas));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded(kAtlas));
    // The exact count is the baseline for the removal further down, which has to bring it back to
    // 0.
    EXPECT_EQ(frames().getSpriteFrameCount(), 3u);

    auto ok = Sprite::createWithSpriteFrameName("btn_ok.png");
    EXPECT_EQ(ok->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(ok->getTextureRect(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(ok->describe(), "btn_ok.png");
    ASSERT_TRUE(ok->getTexture());
    // The atlas page is a texture like others and is known by its full path, although the sprite
    // describes itself by frame name.
    EXPECT_EQ(ok->getTexture()->getPath(), (dataDir() / "images/ui_atlas.png").string());

    // Trimmed and rotated: the content is the untrimmed source size.
    auto star = Sprite::createWithSpriteFrameName("icon_star.png");
    EXPECT_EQ(star->getContentSize(), (Size{18, 14}));
    EXPECT_EQ(star->getTextureRect(), (Rect{20, 0, 12, 16}));
    EXPECT_TRUE(star->isTextureRectRotated());
    EXPECT_EQ(star->getOffsetPosition(), (Vec2{1, -1}));
    // Both frames lie on the same page, so comparing textures would not tell them apart; the
    // answer has to depend on the frame.
    EXPECT_TRUE(star->isFrameDisplayed(frames().getSpriteFrameByName("icon_star.png")));
    EXPECT_FALSE(star->isFrameDisplayed(frames().getSpriteFrameByName("btn_ok.png")));

    // Switching to a frame and back to a file.
    EXPECT_TRUE(star->setSpriteFrame("bar_fill.png"));
    EXPECT_EQ(star->getContentSize(), (Size{64, 8}));
    // The rotation belongs to the former frame and must not stick to the sprite when an upright
    // frame replaces it.
    EXPECT_FALSE(star->isTextureRectRotated());
    EXPECT_TRUE(star->setTexture("images/badge_rgba_24x16.png"));
    EXPECT_EQ(star->getContentSize(), (Size{24, 16}));
    EXPECT_EQ(star->describe(), "images/badge_rgba_24x16.png");

    frames().removeSpriteFramesFromFile(kAtlas);
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded(kAtlas));
    EXPECT_EQ(frames().getSpriteFrameCount(), 0u);
    // The sprite keeps the frame it shows.
    EXPECT_EQ(ok->getContentSize(), (Size{20, 10}));
    EXPECT_TRUE(ok->getTexture());
}

// A name belongs to whoever set it last. Loading gives 3 names, overriding btn_ok.png leaves 3,
// removing the atlas takes the 2 it still owns, and removing the override by name ends at 0.
TEST_F(SpriteTest, RemovingAnAtlasKeepsNamesGivenOtherFramesSince) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile(kAtlas));
    auto own = engine::SpriteFrame::create("images/photo_40x25.jpg", Rect{0, 0, 8, 8});
    ASSERT_TRUE(own);
    frames().addSpriteFrame(own, "btn_ok.png");
    frames().removeSpriteFramesFromFile(kAtlas);
    EXPECT_EQ(frames().getSpriteFrameByName("btn_ok.png"), own);
    EXPECT_EQ(frames().getSpriteFrameByName("bar_fill.png"), nullptr);
    frames().removeSpriteFrameByName("btn_ok.png");
    EXPECT_EQ(frames().getSpriteFrameCount(), 0u);
}

TEST_F(SpriteTest, UnusedFramesGoAndShownOnesStay) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile(kAtlas));
    const auto shown = Sprite::createWithSpriteFrameName("bar_fill.png");
    scene->addChild(shown);
    step(0.016);
    // Three frames are loaded and one is on screen, so two go.
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 2u);
    EXPECT_NE(frames().getSpriteFrameByName("bar_fill.png"), nullptr);
    // The atlas counts as loaded while one of its frames remains; the later sweep removes the last
    // one and ends that.
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded(kAtlas));

    // Released while this test still points at it: the dead sprite pins nothing.
    scene->removeAllChildren();
    ASSERT_FALSE(engine::isLive(shown));
    // The handle does not keep the sprite alive, yet it can still be asked and answers with no
    // texture.
    EXPECT_FALSE(shown->getTexture());
    // This sweep has to come before the one for textures, because a cached frame holds its page
    // and would keep it in use.
    EXPECT_EQ(frames().removeUnusedSpriteFrames(), 1u);
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded(kAtlas));
    // Nothing holds the atlas page any more.
    EXPECT_EQ(engine::TextureCache::getInstance().removeUnusedTextures(), 1u);
}

TEST_F(SpriteTest, MalformedAtlasIsLoggedAndLoadsNothing) {
    const struct {
        const char* name;
        const char* json;
        const char* reason;
    } cases[] = {
        {"not_json", "{\"texture\": ", "not valid JSON"},
        {"array", "[1, 2]", "not a JSON object"},
        {"no_texture", R"({"frames": {}})", "no \"texture\" name"},
        {"no_frames", R"({"texture": "images/ui_atlas.png"})", "no \"frames\" object"},
        {"missing_h",
         R"({"texture": "images/ui_atlas.png", "frames": {"a": {"x": 0, "y": 0, "w": 4}}})",
         "frame 'a' needs numbers x, y, w and h"},
        {"text_number",
         R"({"texture": "images/ui_atlas.png",
             "frames": {"a": {"x": 0, "y": 0, "w": 4, "h": "4"}}})",
         "frame 'a' needs numbers"},
        {"negative",
         R"({"texture": "images/ui_atlas.png", "frames": {"a": {"x": -1, "y": 0, "w": 4, "h": 4}}})",
         "negative rect"},
        {"rotated_text",
         R"({"texture": "images/ui_atlas.png",
             "frames": {"a": {"x": 0, "y": 0, "w": 4, "h": 4, "rotated": "yes"}}})",
         "non-boolean 'rotated'"},
        // 40 x 30 fits the 64 x 32 page upright, not turned.
        {"outside",
         R"({"texture": "images/ui_atlas.png",
             "frames": {"good": {"x": 0, "y": 0, "w": 4, "h": 4},
                        "a": {"x": 0, "y": 0, "w": 40, "h": 30, "rotated": true}}})",
         "frame 'a' lies outside its 64 x 32 texture"},
        {"no_texture_file", R"({"texture": "images/none.png", "frames": {}})", "cannot be loaded"},
    };
    // Each case gets a file of its own name in the writable folder, where the cache finds it by
    // that relative name.
    for (const auto& c : cases) {
        const std::string file = std::string(c.name) + ".json";
        write(file, c.json);
        // Created inside the loop, so a message from an earlier case cannot satisfy this one.
        testing_support::LogCapture log;
        EXPECT_FALSE(frames().addSpriteFramesWithFile(file)) << c.name;
        EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded(file)) << c.name;
        // Loading is all or nothing. In the "outside" case the frame "good" is valid, but "a",
        // turned, needs 30 x 40 on a page 32 high, so neither may be left in the cache.
        EXPECT_EQ(frames().getSpriteFrameCount(), 0u) << c.name;
        EXPECT_TRUE(log.contains(c.reason))
            << c.name << ": " << testing::PrintToString(log.lines());
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(frames().addSpriteFramesWithFile("images/none.json"));
    EXPECT_TRUE(log.contains("atlas 'images/none.json' not found"));
}

TEST_F(SpriteTest, TextureRectFlipsAndFramesOfATexture) {
    auto tex = engine::TextureCache::getInstance().addImage("images/ui_atlas.png");
    ASSERT_TRUE(tex);
    // The content size follows the rect, 10 x 6, and not the 64 x 32 page. Having been given no
    // name, the sprite is described by the texture's path.
    auto part = Sprite::createWithTexture(tex, Rect{4, 4, 10, 6});
    EXPECT_EQ(part->getContentSize(), (Size{10, 6}));
    EXPECT_EQ(part->describe(), tex->getPath());
    auto frame = part->getSpriteFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getRect(), (Rect{4, 4, 10, 6}));
    EXPECT_TRUE(part->isFrameDisplayed(frame));

    // The third argument sets the content size apart from the rect: an 8 x 8 cut in a 12 x 12
    // sprite.
    part->setTextureRect(Rect{0, 0, 8, 8}, false, Size{12, 12});
    EXPECT_EQ(part->getContentSize(), (Size{12, 12}));
    testing_support::LogCapture log;
    // A negative width is refused as a whole: one error is logged and the 12 x 12 size stays.
    part->setTextureRect(Rect{0, 0, -1, 8});
    EXPECT_EQ(part->getContentSize(), (Size{12, 12}));
    EXPECT_EQ(log.errors().size(), 1u);

    part->setFlippedX(true);
    EXPECT_TRUE(part->isFlippedX());
    EXPECT_FALSE(part->isFlippedY());

    auto empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size{});
    EXPECT_EQ(empty->describe(), "");
    // This frame was taken before the rect of its sprite changed, and it still gives 10 x 6, so
    // later changes to a sprite do not reach frames it handed out.
    empty->setSpriteFrame(frame);
    EXPECT_EQ(empty->getContentSize(), (Size{10, 6}));
    // Typed as a TexturePtr because setTexture also accepts a name. A null texture empties the
    // sprite.
    empty->setTexture(engine::TexturePtr{});
    EXPECT_EQ(empty->getContentSize(), Size{});
}

TEST_F(SpriteTest, Scale9SpriteKeepsOriginalSizeAndChecksInsets) {
    // The insets are the stretchable middle as a rect, not four margins. The margins follow from
    // it: right is 30 - 5 - 20 = 5 and bottom is 20 - 4 - 12 = 4.
    auto panel = Scale9Sprite::create("images/panel_rgb_30x20.png", Rect{5, 4, 20, 12});
    EXPECT_EQ(std::string(panel->kind()), "Scale9Sprite");
    EXPECT_EQ(panel->getContentSize(), (Size{30, 20}));
    EXPECT_EQ(panel->getOriginalSize(), (Size{30, 20}));
    EXPECT_EQ(panel->getCapInsets(), (Rect{5, 4, 20, 12}));
    EXPECT_EQ(panel->getInsetLeft(), 5);
    EXPECT_EQ(panel->getInsetRight(), 5);
    EXPECT_EQ(panel->getInsetTop(), 4);
    EXPECT_EQ(panel->getInsetBottom(), 4);
    EXPECT_TRUE(panel->isScale9Enabled());

    // Stretching changes the content size alone; the original size stays that of the image, which
    // the insets are measured against.
    panel->setPreferredSize(Size{300, 80});
    EXPECT_EQ(panel->getContentSize(), (Size{300, 80}));
    EXPECT_EQ(panel->getOriginalSize(), (Size{30, 20}));

    testing_support::LogCapture log;
    // 10 + 25 = 35 passes the width of 30, so the request is dropped and logged. The insets then
    // read as an empty rect while the margins fall back to a third, 30 / 3 = 10.
    panel->setCapInsets(Rect{10, 0, 25, 5});  // wider than the image
    EXPECT_EQ(panel->getCapInsets(), Rect{});
    EXPECT_EQ(panel->getInsetLeft(), 10);  // the default: the middle third
    EXPECT_TRUE(log.contains("reach outside"));

    panel->setScale9Enabled(false);
    EXPECT_EQ(panel->getRenderingType(), Scale9Sprite::RenderingType::SIMPLE);

    // Insets given before any image wait for it, and go when they do not fit it.
    auto later = Scale9Sprite::create();
    later->setCapInsets(Rect{2, 2, 4, 4});
    ASSERT_TRUE(frames().addSpriteFramesWithFile(kAtlas));
    EXPECT_TRUE(later->setSpriteFrame("btn_ok.png"));
    EXPECT_EQ(later->getCapInsets(), (Rect{2, 2, 4, 4}));
    EXPECT_EQ(later->getOriginalSize(), (Size{20, 10}));
    // 2 + 8 = 10 just fits the 10 high button, so these insets hold until the 8 high bar replaces
    // it.
    later->setCapInsets(Rect{2, 2, 4, 8});
    EXPECT_TRUE(later->setSpriteFrame("bar_fill.png"));  // 8 high: the insets no longer fit
    EXPECT_EQ(later->getCapInsets(), Rect{});
    // Insets passed along with a frame are checked against that frame's source size: 3 + 12 = 15
    // of 18 and 3 + 8 = 11 of 14.
    EXPECT_TRUE(later->initWithSpriteFrameName("icon_star.png", Rect{3, 3, 12, 8}));
    EXPECT_EQ(later->getCapInsets(), (Rect{3, 3, 12, 8}));
    EXPECT_EQ(later->getContentSize(), (Size{18, 14}));

    auto framed = Scale9Sprite::createWithSpriteFrameName("bar_fill.png", Rect{4, 2, 56, 4});
    EXPECT_EQ(framed->getContentSize(), (Size{64, 8}));
    EXPECT_EQ(framed->describe(), "bar_fill.png");
    // Creating from a missing image still gives a sprite, of size zero; the init call is the one
    // that reports the failure as false.
    auto missing = Scale9Sprite::create("images/none.png", Rect{1, 1, 1, 1});
    EXPECT_EQ(missing->getContentSize(), Size{});
    EXPECT_FALSE(missing->initWithFile("images/none.png"));
}

}  // namespace
