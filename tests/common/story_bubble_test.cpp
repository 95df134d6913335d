/*
 * Builds story bubbles on a test scene and checks their size, their background and the way they
 * end. setData chooses the text and the side of the tail, and the size follows from the text
 * between fixed limits. The later tests cover ownership: the bubble holds a root node in the
 * scene, and both DeleteMe and destruction must detach it, but only DeleteMe runs the close
 * callback.
 */
#include "common/story_bubble.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/scale9_sprite.h"
#include "support/config_fixture.h"

using common::StoryBubble;

namespace {

class StoryBubbleTest : public testing_support::ConfigTest {};

TEST_F(StoryBubbleTest, SizedToItsTextWithinTheWrapWidth) {
    StoryBubble bubble(scene);
    EXPECT_EQ(bubble.getRootWnd()->getParent(), scene.get());
    EXPECT_EQ(bubble.getBackground()->describe(), common::PathTool::getCommonRes("talk"));

    // A single character needs less than the minimum in both directions, so both minima apply.
    bubble.setData("好", true);
    EXPECT_EQ(bubble.getSize(), engine::Size(StoryBubble::kMinWidth, StoryBubble::kMinHeight));
    EXPECT_FALSE(bubble.getBackground()->isFlippedX()) << "tail at the bottom left";

    // Twelve times ten characters, 120 in all, enough to go past the wrap width.
    std::string longer;
    for (int i = 0; i < 12; ++i)
        longer += "今天的天气真是非常好";
    bubble.setData(longer, false);
    const engine::Size size = bubble.getSize();
    EXPECT_LE(size.width, StoryBubble::kMaxTextWidth + StoryBubble::kPadding);
    EXPECT_GT(size.height, StoryBubble::kMinHeight) << "a long text wraps onto more lines";
    EXPECT_EQ(bubble.getBackground()->getContentSize(), size);
    EXPECT_TRUE(bubble.getBackground()->isFlippedX()) << "tail at the bottom right";
    EXPECT_EQ(bubble.getLabel()->getPosition(), engine::Vec2(size.width / 2, size.height / 2 + 3));

    bubble.setData("短", true);
    EXPECT_EQ(bubble.getSize().width, StoryBubble::kMinWidth) << "shrinks back after a long text";
}

TEST_F(StoryBubbleTest, AGivenBackgroundAndADeadParent) {
    const std::string image = common::PathTool::getBgRes("bg_talk_fight");
    StoryBubble bubble(scene, image);
    EXPECT_EQ(bubble.getBackground()->describe(), image);

    // With no parent the root hangs nowhere, yet setting data and deleting must still work.
    StoryBubble loose(nullptr);
    loose.setData("x", true);
    EXPECT_EQ(loose.getRootWnd()->getParent(), nullptr);
    loose.DeleteMe();
    EXPECT_TRUE(loose.isDeleted());
}

TEST_F(StoryBubbleTest, DeleteRemovesTheRootAndRunsTheCallbackOnce) {
    auto bubble = std::make_shared<StoryBubble>(scene);
    int closed = 0;
    // The callback drops the only owner, as a renderer forgetting its bubble does.
    bubble->addCloseCallBack([&] {
        ++closed;
        bubble.reset();
    });
    // Both are taken beforehand because the callback empties the shared pointer during DeleteMe.
    // After the callback returns, DeleteMe may no longer touch the bubble's members.
    const engine::NodePtr root = bubble->getRootWnd();
    StoryBubble* raw = bubble.get();
    raw->DeleteMe();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bubble, nullptr);
    EXPECT_EQ(root->getParent(), nullptr);

    StoryBubble twice(scene);
    twice.addCloseCallBack([&] { ++closed; });
    twice.DeleteMe();
    // The count rises from 1 to 2 only, so the second call does nothing, and setData on a deleted
    // bubble leaves the label empty.
    twice.DeleteMe();
    twice.setData("after", true);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(twice.getLabel()->getString(), "");
}

TEST_F(StoryBubbleTest, DroppedWithoutDeleteTakesItsNodeAlong) {
    int closed = 0;
    engine::NodePtr root;
    {
        StoryBubble bubble(scene);
        bubble.addCloseCallBack([&] { ++closed; });
        root = bubble.getRootWnd();
    }
    // The test's own pointer keeps the node alive, so its missing parent can be checked after the
    // bubble is gone.
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(closed, 0);
}

}  // namespace
