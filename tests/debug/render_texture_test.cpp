#include "engine/drawing/render_texture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/drawing/image_codec.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"

namespace {

using engine::Image;

class RenderTextureTest : public testing_support::EngineTest {
  protected:
    // A 2 x 1 picture, red on the left and green on the right, saved as `name`.
    static std::string redGreen(const std::string& name, uint8_t alpha = 255) {
        const Image image{2, 1, {255, 0, 0, alpha, 0, 255, 0, alpha}};
        EXPECT_TRUE(engine::FileUtils::getInstance().writeDataToFile(
            engine::encodeImage(image, engine::ImageFormat::PNG), name));
        return name;
    }
    static std::array<int, 4> at(const Image& image, int x, int row) {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(RenderTextureTest, ANodeIsPlacedByItsOwnTransformWithItsChildrenInZOrder) {
    const std::string file = redGreen("rg.png");
    auto texture = engine::RenderTexture::create(8, 4);
    // Centred at (4, 2.5), three times as large: x = 3 * local + 1, red on x 1..4, green on
    // 4..7, y 1..4 (the top three rows).
    auto sprite = engine::Sprite::create(file);
    sprite->setScale(3);
    sprite->setPosition({4, 2.5});
    // Below the parent from its local x 1.5 (texture x 5.5): its red shows only past the parent.
    auto under = engine::Sprite::create(file);
    under->setAnchorPoint(0, 0);
    under->setPosition({1.5, 0});
    sprite->addChild(under, -1);
    // Above the parent on texture x 1..4, squeezed to half and flipped: green, then red.
    auto over = engine::Sprite::create(file);
    over->setAnchorPoint(0, 0);
    over->setScaleX(0.5);
    over->setFlippedX(true);
    sprite->addChild(over, 1);
    texture->draw(*sprite);
    const Image& image = texture->getImage();
    ASSERT_EQ(image.width, 8);
    const std::array<int, 4> none{0, 0, 0, 0}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(at(image, 0, 0), none);
    EXPECT_EQ(at(image, 1, 0), green) << "the flipped child over the parent's red";
    EXPECT_EQ(at(image, 3, 0), red);
    EXPECT_EQ(at(image, 5, 0), green);
    EXPECT_EQ(at(image, 6, 0), green) << "the parent over the child below it";
    EXPECT_EQ(at(image, 7, 0), red) << "the child below, past the parent";
    EXPECT_EQ(at(image, 5, 3), none) << "the lowest row is below the sprite";
}

TEST_F(RenderTextureTest, OpacityBlendsOverAndAdditiveAddsUp) {
    const std::string file = redGreen("rg.png");
    auto texture = engine::RenderTexture::create(2, 1);
    texture->clear({0, 0, 255, 255});
    auto sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint(0, 0);
    sprite->setOpacity(128);
    texture->draw(*sprite);
    EXPECT_EQ(at(texture->getImage(), 0, 0), (std::array<int, 4>{128, 0, 127, 255}));
    sprite->setOpacity(255);
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    texture->draw(*sprite);
    EXPECT_EQ(at(texture->getImage(), 0, 0), (std::array<int, 4>{255, 0, 127, 255}));
    EXPECT_EQ(at(texture->getImage(), 1, 0), (std::array<int, 4>{0, 255, 127, 255}));
}

TEST_F(RenderTextureTest, SavingStaysInTheWritableFolder) {
    auto texture = engine::RenderTexture::create(4, 4);
    EXPECT_TRUE(texture->saveToFile("shots/a.png", engine::ImageFormat::PNG));
    const auto back = engine::decodeImage(
        engine::FileUtils::getInstance().getDataFromFile((writableDir() / "shots/a.png").string()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4);
    EXPECT_FALSE(texture->saveToFile("../a.png", engine::ImageFormat::PNG));
    EXPECT_FALSE(texture->saveToFile("/tmp/a.png", engine::ImageFormat::PNG));
}

TEST(ImageCodec, HostileOrBrokenFilesAreRefusedWithAReason) {
    // A PNG header claiming 100000 x 1 pixels: refused before any pixel memory is taken.
    std::vector<uint8_t> png =
        engine::encodeImage(Image{1, 1, {1, 2, 3, 4}}, engine::ImageFormat::PNG);
    ASSERT_GT(png.size(), 24u);
    png[16] = 0x00;
    png[17] = 0x01;
    png[18] = 0x86;
    png[19] = 0xA0;
    // A JPEG whose frame header is whole but which ends before its scan.
    std::vector<uint8_t> jpeg = engine::encodeImage(
        Image{16, 16, std::vector<uint8_t>(16 * 16 * 4, 200)}, engine::ImageFormat::JPEG);
    size_t sof = 2;
    while (sof + 4 < jpeg.size() && !(jpeg[sof] == 0xFF && jpeg[sof + 1] == 0xC0))
        sof += 2 + (size_t{jpeg[sof + 2]} << 8 | jpeg[sof + 3]);
    ASSERT_LT(sof + 4, jpeg.size());
    jpeg.resize(sof + 2 + (size_t{jpeg[sof + 2]} << 8 | jpeg[sof + 3]));
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    // A JPEG cut inside its scan: the library would invent the missing rows.
    Image noise{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    for (size_t i = 0; i < noise.rgba.size(); ++i)
        noise.rgba[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    std::vector<uint8_t> cut = engine::encodeImage(noise, engine::ImageFormat::JPEG);
    ASSERT_GT(cut.size(), 2000u);
    cut.resize(cut.size() / 2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"too large", png},        {"not an image", {'h', 'e', 'l', 'l', 'o'}},
        {"nothing", {}},           {"a JPEG without its scan", jpeg},
        {"a JPEG cut short", cut},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::decodeImage(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Pixels that do not fill the size are never encoded.
    EXPECT_TRUE(engine::encodeImage(Image{2, 2, {1, 2, 3}}, engine::ImageFormat::PNG).empty());
}

}  // namespace
