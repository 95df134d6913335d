/*
 * Checks the factory functions that build labels, sprites, images, buttons, containers, masks and
 * digit atlases, mostly by making a node and reading back its place, anchor, size and parent. Two
 * rules recur: where coordinates are optional, x and y count only as a pair, and a null or
 * released parent leaves the new node unattached instead of failing. Colours given as indexes are
 * looked up in the design tables, so SetUp installs a fresh config loader before each test. Small
 * pictures of known size make the expected numbers easy to work out by hand.
 */
#include "common/node_factories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "config/config_loader.h"
#include "engine/core/size_check.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"

using engine::Color4B;
using engine::Size;
using engine::Vec2;

namespace {

const std::string kPanel = "images/panel_rgb_30x20.png";   // 30 x 20
const std::string kBadge = "images/badge_rgba_24x16.png";  // 24 x 16

class NodeFactoriesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped design tables (the palettes) behind a fresh loader.
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        // Reset after the loader is installed, so that what the constants read next comes from
        // these tables.
        common::GlobalConstants::getInstance().reset();
    }
    void TearDown() override {
        testing_support::checkStandingScreens();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }
    // A parent that has been released: factories must leave their node unattached.
    static engine::NodePtr deadNode() {
        auto node = engine::Node::create();
        // The shared pointer stays valid after this, so the node can still be passed around; a
        // null check alone would not catch it.
        node->release();
        return node;
    }
};

TEST_F(NodeFactoriesTest, LabelDefaultsPlaceOnlyWithBothCoordinates) {
    // A size and an x but no y: at the origin, anchored at (0, 0), in the default colour.
    auto label = common::createLabel(20, {}, {}, 100);
    EXPECT_EQ(label->getPosition(), Vec2(0, 0));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(label->getTextColor(), Color4B(255, 255, 255, 255));  // Color4 entry 302
    EXPECT_EQ(label->getString(), "");
    EXPECT_FALSE(label->isOutlineEnabled());
    // The factor is exactly 0.9, not 20 / 22 = 0.909, so this label really shows at 19.8.
    EXPECT_DOUBLE_EQ(label->getConstScale(), 0.9);  // rendered at 22, scaled to 20
    EXPECT_EQ(label->getParent(), nullptr);

    // The 3 after the parent is the outline's width. With both coordinates present the position is
    // taken and the anchor given last applies.
    auto full = common::createLabel(24, Color4B(1, 2, 3), Color4B(0, 0, 0), 5, 6, "金币", scene, 3,
                                    {0.5, 1});
    EXPECT_EQ(full->getParent(), scene.get());
    EXPECT_EQ(full->getPosition(), Vec2(5, 6));
    EXPECT_EQ(full->getAnchorPoint(), Vec2(0.5, 1));
    EXPECT_EQ(full->getOutlineSize(), 3);
    EXPECT_EQ(full->getString(), "金币");

    // The label is still made and returned; just the attaching is skipped.
    EXPECT_EQ(common::createLabel(20, {}, {}, 1, 2, "x", deadNode())->getParent(), nullptr);

    // Palette indexes; the outline needs both its index and a width.
    auto second = common::createLabel2(18, 73, 5, 1, 2, "t", scene);
    EXPECT_EQ(second->getTextColor(), Color4B(125, 75, 52, 255));
    EXPECT_FALSE(second->isOutlineEnabled());
    EXPECT_EQ(second->getAnchorPoint(), Vec2(0, 0));
    // The same call with a width of 2 at the end: now index 5 is used, and its entry is white.
    EXPECT_EQ(common::createLabel2(18, 73, 5, 1, 2, "t", scene, 2)->getOutlineColor(),
              Color4B(255, 255, 255, 255));
}

TEST_F(NodeFactoriesTest, VerticalLabelsFillColumnsRightwardsAndRowsDownwards) {
    // The text is split by character, not by byte: these five take three bytes each in UTF-8 but
    // give five labels. With two to a column they fill columns 1, 1, 2, 2 and 3.
    const auto labels = common::createVLabel("一二三四五", 100, 500, scene, 2);
    ASSERT_EQ(labels.size(), 5u);
    const int columns[] = {1, 1, 2, 2, 3};
    const int rows[] = {0, 1, 0, 1, 0};
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        // Columns count from 1, so even the first stands one step of 36 to the right of x, while
        // rows count from 0. The fourth label, in column 2 and row 1, lands at (100 + 72, 500 -
        // 36) = (172, 464).
        EXPECT_EQ(labels[i]->getPosition(), Vec2(100 + columns[i] * 36, 500 - rows[i] * 36));
        EXPECT_EQ(labels[i]->getAnchorPoint(), Vec2(0.5, 0.5));
        EXPECT_EQ(labels[i]->getTextColor(), Color4B(6, 255, 234, 255));  // entry 303
        EXPECT_EQ(labels[i]->getParent(), scene.get());
    }
    EXPECT_EQ(labels[4]->getString(), "五");

    EXPECT_TRUE(common::createVLabel("", 0, 0, scene, 2).empty());
    // Fewer than one character a column counts as one: a single row.
    const auto row = common::createVLabel("ab", 0, 0, nullptr, 0, 10, {}, 1, 1);
    EXPECT_EQ(row[0]->getPosition(), Vec2(11, 0));
    EXPECT_EQ(row[1]->getPosition(), Vec2(22, 0));
}

TEST_F(NodeFactoriesTest, RichTextStacksLabelsByTheirHeights) {
    const std::vector<std::string> texts{
        "一行", "<div fontcolor=#ff0000>两行两行两行两行两行两行两行两行两行两行两行两行</div>",
        "末"};
    // Returns the holder together with the summed height. The second text is long enough to wrap
    // at 120, so that the labels differ in height and a fixed step between them would show up.
    const auto [holder, total] = common::createRichText(texts, 120);
    const auto& children = holder->getChildren();
    ASSERT_EQ(children.size(), 3u);
    double y = 0;
    double sum = 0;
    for (const auto& child : children) {
        auto* label = dynamic_cast<common::RichLabel*>(child.get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 1));
        // Labels hang from their top-left corner and go down from 0. If the first is 30 high, the
        // second starts at y = -30, so the stack lies below the holder's origin.
        EXPECT_EQ(label->getPosition(), Vec2(0, y));
        EXPECT_GT(label->getSize().height, 0);
        y -= label->getSize().height;
        sum += label->getSize().height;
    }
    EXPECT_DOUBLE_EQ(total, sum);
    auto* wrapped = dynamic_cast<common::RichLabel*>(children[1].get());
    EXPECT_GT(
        wrapped->getSize().height,
        dynamic_cast<common::RichLabel*>(children[0].get())->getSize().height);  // wrapped at 120
    // The holder does not take on the size of its labels, so a caller that needs the height, to
    // size a scroll area for example, must use the returned total.
    EXPECT_EQ(holder->getContentSize(), Size(0, 0));

    auto rich = common::createRichLabel(24, 73, {0.5, 0.5}, {10, 20});
    EXPECT_EQ(rich->getParent(), nullptr);
    EXPECT_EQ(rich->getPosition(), Vec2(10, 20));
    // No width was passed, so 300 is the default at which the text wraps.
    EXPECT_DOUBLE_EQ(rich->getMaxWidth(), 300);
}

TEST_F(NodeFactoriesTest, SpritesAndImagesPlaceAndAttachAsAsked) {
    auto plain = common::createSprite(kPanel);
    EXPECT_EQ(plain->getPosition(), Vec2(0, 0));
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(30, 20));

    auto placed = common::createSprite(kPanel, 3, 4, scene, Vec2(0, 1), {}, 7);
    EXPECT_EQ(placed->getParent(), scene.get());
    EXPECT_EQ(placed->getLocalZOrder(), 7);
    EXPECT_EQ(placed->getAnchorPoint(), Vec2(0, 1));

    // An image that is not placed keeps its centre anchor, whereas an unplaced label is anchored
    // at (0, 0).
    auto image = common::createImage(scene, kBadge, 5);  // x without y: not placed
    EXPECT_EQ(image->getPosition(), Vec2(0, 0));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5, 0.5));
    EXPECT_EQ(image->getRenderFileType(), engine::TextureResType::LOCAL);
    // Swaps the picture and places the image in one call. The size follows the new picture, from
    // 24 x 16 to 30 x 20.
    common::updateImage(image, kPanel, 8, 9);
    EXPECT_EQ(image->getPosition(), Vec2(8, 9));
    EXPECT_EQ(image->getContentSize(), Size(30, 20));
    EXPECT_EQ(common::createScale9Sprite(kPanel, 1, 2)->getPosition(), Vec2(1, 2));
}

// A sized picture draws at its size whichever way it fills it, and nothing is reported; a
// layout size is only the box. A sized label is measured once, any other node with its scale.
TEST_F(NodeFactoriesTest, SizedPicturesDrawAtTheirSizeAndLabelsAreMeasuredOnce) {
    std::vector<engine::SizeFault> faults;
    // The listener is shared by the whole program and this one writes to a local vector, so the
    // previous one must be put back before the test ends. Until then the checks are EXPECTs, which
    // carry on after a failure; an ASSERT would return early and leave the listener pointing at a
    // dead vector.
    const auto previous =
        engine::SizeCheck::setListener([&](const engine::SizeFault& f) { faults.push_back(f); });
    // Wider than the 30 x 20 picture and also lower than it, so both kinds of fill have to stretch
    // one side and shrink the other.
    const Size size{200, 16};
    for (const common::SizedFill fill :
         {common::SizedFill::NineSlice, common::SizedFill::Stretch}) {
        auto image = common::createSizedImage(scene, kPanel, size, 640, 400, {0.5, 0.5}, fill);
        EXPECT_EQ(image->getContentSize(), size);
        EXPECT_EQ(image->getVirtualRenderer()->getContentSize(), size);
        EXPECT_EQ(image->isScale9Enabled(), fill == common::SizedFill::NineSlice);
        auto bar = engine::LoadingBar::create(kPanel, 50);
        bar->setPosition(640, 360);
        testing_support::windowPageHost(scene)->addChild(bar);
        common::sizeBar(*bar, size, fill);
        EXPECT_EQ(bar->getContentSize(), size);
        // At 50 percent the bar draws half its width, 100 of 200, while its own content size stays
        // the full one.
        EXPECT_EQ(bar->getVirtualRenderer()->getContentSize(), (Size{100, 16}));
        auto sprite = common::createSizedSprite(kPanel, size, 640, 320, fill);
        testing_support::windowPageHost(scene)->addChild(sprite);
        EXPECT_EQ(sprite->getContentSize(), size);
    }
    step(0.016);
    // gtest evaluates the message only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(faults.empty()) << faults.front().what;
    engine::SizeCheck::setListener(previous);

    auto label = common::createLabel(30, {}, {}, 0, 0, "abc", scene);
    // Guards the next checks: with a scale of 1, counting it twice would give the same size and
    // prove nothing.
    ASSERT_NE(label->getConstScale(), 1);
    EXPECT_EQ(base::shownSize(*label), label->getContentSize());
    // The same label through a plain node pointer. The choice must depend on the object itself,
    // not on the type of the pointer that reaches it.
    const engine::NodePtr asNode = label;
    EXPECT_EQ(base::shownSize(*asNode), label->getContentSize()) << "whatever pointer is held";
    auto plain = engine::Node::create();
    plain->setContentSize(Size{10, 4});
    // The height's scale is negative, as on a flipped picture, and the shown size must still be
    // positive: 10 x 2 = 20 and 4 x 1 = 4.
    plain->setScale(2, -1);
    EXPECT_EQ(base::shownSize(*plain), (Size{20, 4}));
}

TEST_F(NodeFactoriesTest, BigBackdropCoversTheScreenEitherWay) {
    for (const bool asImage : {false, true}) {
        SCOPED_TRACE(asImage);
        const auto backdrop = common::createBigBackBg("black", asImage);
        EXPECT_EQ(backdrop->getContentSize(), Size(1280, 720));
        // 1280 x 720 at 1.2 is 1536 x 864. Starting at (-10, -10) it reaches (1526, 854), past the
        // far edges of the design size.
        EXPECT_DOUBLE_EQ(backdrop->getScale(), 1.2);
        EXPECT_EQ(backdrop->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(backdrop->getPosition(), Vec2(-10, -10));
        EXPECT_EQ(backdrop->getParent(), nullptr);
        auto* image = dynamic_cast<engine::ImageView*>(backdrop.get());
        EXPECT_EQ(image != nullptr, asImage);
        if (image != nullptr) {
            EXPECT_TRUE(image->isTouchEnabled());  // swallows touches
            EXPECT_TRUE(image->isScale9Enabled());
        }
    }
}

// On every width the backdrop, at the battle's origin, overlaps each edge of the visible area.
TEST_F(NodeFactoriesTest, BigBackdropCoversEveryWidth) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Set up before the backdrop is made, so that the backdrop is built for this width.
        testing_support::ScreenWidth screen(width);
        const auto backdrop = common::createBigBackBg("black", true);
        scene->addChild(backdrop);
        const engine::Rect box = testing_support::screenBox(*backdrop);
        const engine::Rect visible = testing_support::visibleArea();
        // The comparisons are strict: a backdrop that merely meets an edge fails, since a rounding
        // error there could leave a line uncovered.
        EXPECT_LT(box.getMinX(), visible.getMinX());
        EXPECT_GT(box.getMaxX(), visible.getMaxX());
        EXPECT_LT(box.getMinY(), visible.getMinY());
        EXPECT_GT(box.getMaxY(), visible.getMaxY());
        backdrop->removeFromParent();
    }
}

TEST_F(NodeFactoriesTest, ButtonDefaults) {
    // A window's holder on screen: the button stands at its origin.
    auto holder = engine::Node::create();
    holder->setPosition(200, 200);
    scene->addChild(holder);
    // An empty text still creates a label, so callers may set the text later without a null check.
    // With no size given the button takes the picture's 30 x 20.
    auto button = common::createButton(holder, "", 0, 0, {}, kPanel);
    ASSERT_NE(button->getLabel(), nullptr);
    EXPECT_EQ(button->getLabel()->getString(), "");
    EXPECT_DOUBLE_EQ(*button->font_size, 30);
    EXPECT_EQ(*button->font_color4, Color4B(243, 232, 185, 255));  // Color4 entry 36
    EXPECT_EQ(button->getPosition(), Vec2(0, 0));
    EXPECT_EQ(button->getSize(), Size(30, 20));
    // The button is a wrapper and not a node itself; its root is what hangs in the tree.
    EXPECT_EQ(button->getRoot()->getParent(), holder.get());

    // At the corner of a window's frame, where the screen shows it.
    auto sized = common::createButton2(kPanel, testing_support::windowPageHost(scene), 60, 40, 20,
                                       73, "买", 5, 6);
    EXPECT_EQ(sized->getSize(), Size(60, 40));
    EXPECT_EQ(sized->getLabel()->getString(), "买");
    EXPECT_EQ(sized->getPosition(), Vec2(5, 6));
    EXPECT_EQ(sized->getRoot()->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(NodeFactoriesTest, ContainersAndEditBox) {
    // At the corner of a window's frame, where the screen shows it.
    const auto page = testing_support::windowPageHost(scene);
    auto scroll =
        common::createScrollView(200, 100, 1, 2, page, engine::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 100));
    // A request for both directions is turned into a vertical scroll, and a null parent is
    // accepted.
    EXPECT_EQ(common::createScrollView(10, 10, 0, 0, nullptr, engine::ScrollView::Direction::BOTH)
                  ->getDirection(),
              engine::ScrollView::Direction::VERTICAL);

    // The 0.5 is an anchor x with no anchor y. As with coordinates, half a pair is dropped.
    auto layout = common::createLayout(page, 1, 2, Size(3, 4), 0.5, {}, true, 9);
    EXPECT_EQ(layout->getLocalZOrder(), 9);
    EXPECT_EQ(layout->getAnchorPoint(), Vec2(0, 0));  // one anchor value alone is ignored
    EXPECT_TRUE(layout->isTouchEnabled());
    {
        // The inner block keeps the capture to this one call. A null parent is reported as an
        // error here, yet the layout is still returned.
        testing_support::LogCapture log;
        EXPECT_EQ(common::createLayout(nullptr)->getParent(), nullptr);
        EXPECT_FALSE(log.errors().empty());
    }

    engine::EditBox* returned = nullptr;
    auto box = common::createEditBox(page, 1, 2, 100, 30, 18, "名字",
                                     [&](engine::EditBox* sender) { returned = sender; });
    EXPECT_EQ(box->getPlaceHolder(), "名字");
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0, 0));
    // typeText() and pressReturn() name no box: they go to the one whose keyboard is open, so this
    // has to come first.
    box->openKeyboard();
    engine::InputMethod::getInstance().typeText("ab");
    EXPECT_EQ(returned, nullptr);  // typing is no return
    engine::InputMethod::getInstance().pressReturn();
    EXPECT_EQ(returned, box.get());
}

TEST_F(NodeFactoriesTest, ContainerMaskTakesTheLargerSidesAndCentresBoth) {
    auto content = engine::Node::create();
    content->setContentSize(100, 40);
    auto stencil = engine::Node::create();
    stencil->setContentSize(60, 80);
    // Each side is the larger of the two: 100 from the content and 80 from the stencil. Both are
    // then moved to the middle, (50, 40), so neither keeps the position its caller gave it.
    auto mask = common::createContainerMask(content, stencil, true);
    EXPECT_EQ(mask->getContentSize(), Size(100, 80));
    EXPECT_EQ(content->getPosition(), Vec2(50, 40));
    EXPECT_EQ(stencil->getPosition(), Vec2(50, 40));
    EXPECT_EQ(content->getParent(), mask.get());
    EXPECT_EQ(mask->getStencil(), stencil);
    EXPECT_DOUBLE_EQ(mask->getAlphaThreshold(), 0.5);
    EXPECT_TRUE(mask->isInverted());
    EXPECT_EQ(mask->getAnchorPoint(), Vec2(0.5, 0.5));

    // A released content does not count.
    auto small = engine::Node::create();
    small->setContentSize(10, 10);
    // The size comes from the stencil alone, and the mask has no child because a stencil is not
    // attached as one.
    auto alone = common::createContainerMask(deadNode(), small);
    EXPECT_EQ(alone->getContentSize(), Size(10, 10));
    EXPECT_TRUE(alone->getChildren().empty());
}

TEST_F(NodeFactoriesTest, DigitAtlasShowsTenThousandsWithTheUnit) {
    EXPECT_EQ(common::getNumberSize("num4"), Size(37, 49));
    EXPECT_EQ(common::getNumberSize("num_power"), Size(24, 32));
    // An unknown name gets a default size instead of an error.
    EXPECT_EQ(common::getNumberSize("unknown"), Size(22, 28));

    // The unit picture is stored under the next tag, 41, so that number must stay free among the
    // parent's children.
    const int tag = 40;
    // Items of 3 x 20: the 30-wide image holds the ten digits.
    auto atlas = common::createTextAtlas(kPanel, 3, 20, Vec2(0, 0), 100, 50, scene, tag);
    EXPECT_EQ(atlas->getString(), "0");
    EXPECT_EQ(atlas->getTag(), tag);

    // The largest amount that is still shown in full, so no unit picture is created yet.
    common::setTextAtlasString(atlas, 99999, kBadge, scene, tag);
    EXPECT_EQ(atlas->getString(), "99999");
    EXPECT_EQ(scene->getChildByTag(tag + 1), nullptr);

    // 100000 / 10000 leaves "10". Two digits of 3 end at 100 + 6 = 106, where the unit goes.
    common::setTextAtlasString(atlas, 100000, kBadge, scene, tag);
    EXPECT_EQ(atlas->getString(), "10");
    auto unit = scene->getChildByTag(tag + 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->getPosition(), Vec2(106, 50));  // right after the two digits

    // 123456789 / 10000 is cut to 12345. Five digits end at 115, and the offsets 3 and -1 move the
    // unit to (118, 49).
    common::setTextAtlasString(atlas, 123456789, kBadge, scene, tag, 3, -1);
    EXPECT_EQ(atlas->getString(), "12345");
    EXPECT_EQ(unit->getPosition(), Vec2(118, 49));
    EXPECT_EQ(scene->getChildByTag(tag + 1), unit);  // reused

    atlas->setAnchorPoint(0.5, 0.5);
    common::setTextAtlasString(atlas, 200000, kBadge, scene, tag);
    // With a centred anchor the two digits of "20" reach 3 to each side and the 20-high atlas 10
    // up and down, so the unit goes to (100 + 3, 50 - 10).
    EXPECT_EQ(unit->getPosition(), Vec2(103, 40));  // x + half width, y - half height

    common::setTextAtlasString(atlas, 5, kBadge, scene, tag);
    EXPECT_EQ(atlas->getString(), "5");
    // The unit is hidden rather than removed, which lets a later large amount reuse it.
    EXPECT_FALSE(unit->isVisible());

    // A live parent would have given "50". The parent is checked before the digits change, so an
    // atlas is not left with a shortened number and no unit.
    common::setTextAtlasString(atlas, 500000, kBadge, deadNode(), tag);
    EXPECT_EQ(atlas->getString(), "5");  // no live parent: nothing
}

}  // namespace
