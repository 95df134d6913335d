/*
 * Covers the way from an image file to a cached texture: reading size and alpha from PNG and JPEG
 * headers, then keeping the textures in the shared cache under full paths. The header tests pass
 * raw bytes straight to readImageHeader. The others go through the cache, either with addImage,
 * which answers at once, or with addImageAsync, whose completions run when a step advances the
 * frame. Several tests compare exact cache counts and so need to start with an empty cache.
 */
#include "engine/drawing/texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/error_boundary.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::ImageFormat;
using engine::PixelFormat;
using engine::TextureCache;
using engine::TexturePtr;

namespace {

using testing_support::dataDir;

// Binary mode stops newline translation from altering image bytes. The iterator pair reads to the
// end of the stream, and a file that cannot be opened yields an empty vector.
std::vector<uint8_t> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Images come from tests/data; the writable path is a folder of the test's own, so patched
// files can be put in front of them.
class TextureTest : public testing_support::EngineTest {
  protected:
    static FileUtils& files() { return FileUtils::getInstance(); }
    static TextureCache& cache() { return TextureCache::getInstance(); }
    // Builds the path the cache is expected to use as key for an image from the test data.
    static std::string full(const std::string& name) { return (dataDir() / name).string(); }
};

using TextureHeaderTest = TextureTest;

// The alias runs the header tests on the same fixture under a suite name of their own.
TEST_F(TextureHeaderTest, ReadsSizesOfRealPngAndJpegFiles) {
    struct Case {
        const char* file;
        ImageFormat format;
        int width, height;
        bool alpha;
    };
    const Case cases[] = {
        {"images/badge_rgba_24x16.png", ImageFormat::PNG, 24, 16, true},
        {"images/panel_rgb_30x20.png", ImageFormat::PNG, 30, 20, false},
        {"images/photo_40x25.jpg", ImageFormat::JPEG, 40, 25, false},
        // Progressive, with an APP1 segment before the frame header.
        {"images/progressive_12x34.jpg", ImageFormat::JPEG, 12, 34, false},
    };
    for (const Case& c : cases) {
        const auto info = engine::readImageHeader(bytesOf(full(c.file)));
        // Fatal, because the lines below dereference the result, which is undefined for an empty
        // optional.
        ASSERT_TRUE(info.has_value()) << c.file;
        EXPECT_EQ(info->format, c.format) << c.file;
        EXPECT_EQ(info->width, c.width) << c.file;
        EXPECT_EQ(info->height, c.height) << c.file;
        EXPECT_EQ(info->hasAlpha, c.alpha) << c.file;
    }
}

TEST_F(TextureHeaderTest, RejectsTruncatedAndForeignHeaders) {
    const std::vector<uint8_t> png = bytesOf(full("images/badge_rgba_24x16.png"));
    std::vector<uint8_t> zeroWidth = png;
    // The width is the first IHDR field, a four-byte number at offset 16: 8 bytes of signature, 4
    // of chunk length and 4 of chunk type come before it.
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    // IHDR data ends at byte 29 and its CRC at 33, so 30 bytes hold the full size but just one CRC
    // byte. The header must still be refused.
    std::vector<uint8_t> pngCutInCrc(png.begin(), png.begin() + 30);
    const std::vector<uint8_t> jpeg = bytesOf(full("images/photo_40x25.jpg"));
    // The frame header starts at byte 112, behind the JFIF, comment and table segments.
    ASSERT_GT(jpeg.size(), 120u);
    // The cuts below rely on this offset. If the photo is ever replaced, these checks stop the
    // test instead of letting the cuts land in the wrong segment.
    ASSERT_EQ(jpeg[112], 0xFF);
    ASSERT_EQ(jpeg[113], 0xC0);
    // 118 bytes end inside the frame header, after the first of the two height bytes; the width,
    // at 119 and 120, is missing.
    std::vector<uint8_t> jpegCut(jpeg.begin(), jpeg.begin() + 118);
    std::vector<uint8_t> jpegCutBeforeFrame(jpeg.begin(), jpeg.begin() + 100);
    // The segment claims 0xFFF0 = 65520 bytes in a file of 7, so skipping it would run far past
    // the end.
    std::vector<uint8_t> jpegRunaway = {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xF0, 0x00};
    // A segment length counts its own two bytes, so 1 is impossible. Accepting it would put the
    // reader back inside the length field.
    std::vector<uint8_t> jpegBadLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0};
    // Start marker followed at once by the end marker: well formed as far as it goes, but without
    // a size.
    std::vector<uint8_t> jpegNoFrame = {0xFF, 0xD8, 0xFF, 0xD9};
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "file is empty"},
        {"text", bytesOf(full("images/not_an_image.png")), "not a PNG or JPEG image"},
        {"png cut in IHDR", bytesOf(full("images/truncated.png")), "PNG header is cut short"},
        {"png cut in CRC", pngCutInCrc, "PNG header is cut short"},
        {"png of width 0", zeroWidth, "PNG size is zero or out of range"},
        {"jpeg cut in SOF", jpegCut, "JPEG frame header is cut short"},
        {"jpeg cut before SOF", jpegCutBeforeFrame, "JPEG ends before its frame header"},
        {"jpeg segment past the end", jpegRunaway, "JPEG ends before its frame header"},
        {"jpeg segment length 1", jpegBadLength, "JPEG segment length is invalid"},
        {"jpeg without frame", jpegNoFrame, "JPEG has no frame header"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(engine::readImageHeader(c.bytes, &why).has_value()) << c.name;
        // The whole text is compared, since cuts at different places must give different reasons.
        EXPECT_EQ(why, c.reason) << c.name;
    }
}

TEST_F(TextureTest, KeysAreFullPathsAndLookupsTakeEitherForm) {
    const std::string name = "images/badge_rgba_24x16.png";
    const TexturePtr tex = cache().addImage(name);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->getPath(), full(name));
    EXPECT_EQ(tex->getPixelsWide(), 24);
    EXPECT_EQ(tex->getPixelsHigh(), 16);
    // The short name and the full path lead to one entry, so the same texture comes back instead
    // of a second copy.
    EXPECT_EQ(cache().addImage(name), tex);
    EXPECT_EQ(cache().addImage(full(name)), tex);
    EXPECT_EQ(cache().getCachedKeys(), std::vector<std::string>{full(name)});
    EXPECT_EQ(cache().getTextureForKey(name), tex);
    EXPECT_EQ(cache().getTextureForKey(full(name)), tex);
    // A look-up never loads: this image exists on disk but has not been added, so the answer is
    // null.
    EXPECT_EQ(cache().getTextureForKey("images/panel_rgb_30x20.png"), nullptr);  // not loaded
    EXPECT_EQ(cache().getTextureForKey("images/none.png"), nullptr);

    const std::string info = cache().getCachedTextureInfo();
    // 24 x 16 at 4 bytes is 1536 bytes, reported as 2 KB. The count of 1 goes with the one handle
    // this test holds.
    EXPECT_NE(info.find("\"" + full(name) + "\" rc=1 24 x 16 RGBA8888 2 KB"), std::string::npos)
        << info;
    EXPECT_NE(info.find("1 textures"), std::string::npos) << info;
}

TEST_F(TextureTest, PatchedFileInTheWritablePathIsItsOwnKey) {
    const std::string name = "images/panel_rgb_30x20.png";
    const TexturePtr packaged = cache().addImage(name);
    // copy_file does not create missing folders, so the target folder has to be made first.
    fs::create_directories(writableDir() / "images");
    fs::copy_file(dataDir() / name, writableDir() / name);
    // The name was already looked up for the packaged image; without the purge the remembered
    // result could be used again and the patched copy missed.
    files().purgeCachedEntries();

    const TexturePtr patched = cache().addImage(name);
    ASSERT_TRUE(patched);
    EXPECT_NE(patched, packaged);
    EXPECT_EQ(patched->getPath(), (writableDir() / name).string());
    // The packaged texture is not replaced: both entries stay, each under its own full path.
    EXPECT_EQ(cache().getTextureCount(), 2u);
}

TEST_F(TextureTest, RemovalByKeyTextureAllAndUnused) {
    const std::string a = "images/badge_rgba_24x16.png", b = "images/panel_rgb_30x20.png",
                      c = "images/photo_40x25.jpg";
    ASSERT_TRUE(cache().addImage(a));
    ASSERT_TRUE(cache().addImage(b));
    EXPECT_TRUE(cache().removeTextureForKey(a));
    // The second removal finds nothing left and says so with false.
    EXPECT_FALSE(cache().removeTextureForKey(a));
    EXPECT_TRUE(cache().removeTextureForKey(full(b)));  // by full path
    EXPECT_FALSE(cache().removeTextureForKey("images/none.png"));
    EXPECT_EQ(cache().getTextureCount(), 0u);

    const TexturePtr held = cache().addImage(a);
    cache().removeTexture(held);
    EXPECT_EQ(cache().getTextureForKey(a), nullptr);
    // Because the old handle is still held, the new texture cannot take over its address, which
    // would make two different textures compare equal.
    EXPECT_NE(cache().addImage(a), held);  // read anew

    // A sprite on screen keeps its texture from being swept as unused.
    scene->addChild(engine::Sprite::create(b));
    ASSERT_TRUE(cache().addImage(c));
    // The cache holds three textures here: the badge read anew, the panel and the photo. The panel
    // is on the sprite, so two go.
    EXPECT_EQ(cache().removeUnusedTextures(), 2u);
    EXPECT_EQ(cache().getCachedKeys(), std::vector<std::string>{full(b)});
    cache().removeAllTextures();
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureTest, PixelFormatFollowsTheDefaultAndTheImagesAlpha) {
    EXPECT_EQ(cache().getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
    const TexturePtr alpha8888 = cache().addImage("images/badge_rgba_24x16.png");
    EXPECT_EQ(alpha8888->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(cache().addImage("images/panel_rgb_30x20.png")->getPixelFormat(),
              PixelFormat::RGB888);

    // The default affects images with alpha directly and opaque ones indirectly: the atlas page
    // becomes RGBA4444, while the opaque photo drops from RGB888 to RGB565.
    cache().setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    EXPECT_EQ(cache().addImage("images/ui_atlas.png")->getPixelFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(cache().addImage("images/photo_40x25.jpg")->getPixelFormat(), PixelFormat::RGB565);
    // RGB565 takes 2 bytes a pixel: 40 * 25 * 2 = 2000.
    EXPECT_EQ(cache().addImage("images/photo_40x25.jpg")->getMemoryBytes(), 40u * 25 * 2);
    EXPECT_EQ(alpha8888->getPixelFormat(), PixelFormat::RGBA8888);  // cached ones stay

    // A reset both restores the default format and empties the cache.
    director().reset();
    EXPECT_EQ(cache().getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureTest, UnreadableFilesGiveNullAndAreLoggedOncePerPath) {
    testing_support::LogCapture log;
    // Two rounds over four bad paths make eight failures but four log entries, as a path that has
    // failed is not reported again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cache().addImage("images/none.png"), nullptr);
        EXPECT_EQ(cache().addImage("images/truncated.png"), nullptr);
        EXPECT_EQ(cache().addImage("images/not_an_image.png"), nullptr);
        EXPECT_EQ(cache().addImage("images"), nullptr);  // a folder
    }
    ASSERT_EQ(log.errors().size(), 4u);
    EXPECT_TRUE(log.contains("'images/none.png': file not found"));
    EXPECT_TRUE(log.contains("truncated.png': PNG header is cut short"));
    EXPECT_TRUE(log.contains("not_an_image.png': not a PNG or JPEG image"));
    EXPECT_EQ(cache().getTextureCount(), 0u);

    // A fresh cache logs again.
    cache().removeAllTextures();
    EXPECT_EQ(cache().addImage("images/none.png"), nullptr);
    // The capture still holds the first four errors, so one new report makes five.
    EXPECT_EQ(log.errors().size(), 5u);
}

TEST_F(TextureTest, AsyncLoadsCompleteOnTheNextFrameInRequestOrder) {
    std::vector<std::string> done;
    std::vector<TexturePtr> got;
    // Makes a completion that notes its tag and texture. The tag is captured by value because this
    // parameter is gone when the completion runs; the two vectors belong to the test and outlive
    // it.
    const auto record = [&](const std::string& tag) {
        return [&, tag](TexturePtr t) {
            done.push_back(tag);
            got.push_back(std::move(t));
        };
    };
    testing_support::LogCapture log;
    cache().addImageAsync("images/photo_40x25.jpg", record("first"));
    cache().addImageAsync("images/none.png", record("missing"));
    cache().addImageAsync("images/photo_40x25.jpg", record("again"));
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(cache().getTextureCount(), 0u);  // nothing read inside the call
    // The photo is requested twice and counts twice, as each request has a completion to deliver.
    EXPECT_EQ(cache().pendingAsyncCount(), 3u);

    step(0.016);
    // Fatal, because the lines below index the three results. The failed load keeps its place in
    // the order and delivers null.
    ASSERT_EQ(done, (std::vector<std::string>{"first", "missing", "again"}));
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->getPixelsWide(), 40);
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(cache().getTextureForKey("images/photo_40x25.jpg"), got[0]);
    EXPECT_TRUE(log.contains("'images/none.png': file not found"));

    step(0.016);
    EXPECT_EQ(done.size(), 3u);  // each completion runs once
}

TEST_F(TextureTest, ACompletionThatThrowsKeepsTheOthersOfItsFrame) {
    std::vector<std::string> reported;
    engine::setErrorHandler([&](const std::string& what, const std::string& where) {
        reported.push_back(where + ": " + what);
    });
    int calls = 0;
    cache().addImageAsync("images/photo_40x25.jpg",
                          [](TexturePtr) { throw std::runtime_error("bad view"); });
    // Counts a call only when a texture arrived, so a completion handed null would not pass as
    // success.
    cache().addImageAsync("images/panel_rgb_30x20.png", [&](TexturePtr t) { calls += t ? 1 : 0; });
    step(0.016);
    // The second frame shows that the failing completion is not tried again: the report list must
    // still hold one entry.
    step(0.016);
    // The handler refers to a local vector, so it has to be taken out before the test returns.
    engine::setErrorHandler(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, (std::vector<std::string>{"texture completion: bad view"}));
    EXPECT_EQ(cache().pendingAsyncCount(), 0u);
}

TEST_F(TextureTest, AsyncLoadAskedForByACompletionWaitsAFrame) {
    int nested = 0;
    cache().addImageAsync("images/badge_rgba_24x16.png", [&](const TexturePtr& t) {
        // A fatal assertion in a lambda leaves just the lambda, and for that the lambda must
        // return void.
        ASSERT_TRUE(t);
        // Already cached: still delivered on a later frame, never inside this call.
        cache().addImageAsync("images/badge_rgba_24x16.png", [&](TexturePtr) { ++nested; });
        EXPECT_EQ(nested, 0);
    });
    // The first frame runs the outer completion, which queues the inner one; the second frame runs
    // the inner one. Delivering both in one frame would let completions that ask for more loads
    // keep a frame from ending.
    step(0.016);
    EXPECT_EQ(nested, 0);
    step(0.016);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(cache().pendingAsyncCount(), 0u);
}

TEST_F(TextureTest, UnbindAndResetDropWaitingCompletions) {
    int calls = 0;
    cache().addImageAsync("images/photo_40x25.jpg", [&](TexturePtr) { ++calls; });
    cache().addImageAsync("images/panel_rgb_30x20.png", [&](TexturePtr) { ++calls; });
    // Drops the photo's completion by path and leaves the panel's waiting, so the frame below
    // makes one call, not two.
    cache().unbindImageAsync("images/photo_40x25.jpg");
    step(0.016);
    EXPECT_EQ(calls, 1);

    cache().addImageAsync("images/photo_40x25.jpg", [&](TexturePtr) { ++calls; });
    // A load that was waiting at the reset is gone: the frame after it leaves the count at 1.
    director().reset();
    step(0.016);
    EXPECT_EQ(calls, 1);
    // The cache schedules itself again after a reset.
    cache().addImageAsync("images/photo_40x25.jpg", [&](TexturePtr) { ++calls; });
    step(0.016);
    EXPECT_EQ(calls, 2);
}

}  // namespace
