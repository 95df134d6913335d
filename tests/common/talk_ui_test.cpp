/*
 * Checks how a TalkUI bubble sizes itself around its message and passes on a touch. The size test
 * measures texts with a separate rich label and compares them with one bubble as its message
 * changes: short texts get a minimum width, middling ones their own width plus a margin, long ones
 * wrap.
 */
#include "common/talk_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using common::TalkUI;

namespace {

class TalkUITest : public testing_support::ConfigTest {
  protected:
    // Measures text at the wrap width of 300, wider than the bubble's own 190, so a long text
    // shows its excess.
    static double measured(const std::string& text) {
        auto label = common::createRichLabel(18, 302, {0, 0}, {0, 0}, 0, 0, 300);
        label->setString(text);
        return label->getSize().width;
    }
};

TEST_F(TalkUITest, BubbleWidthFollowsTheText) {
    auto bubble = TalkUI::create(testing_support::windowPageHost(scene), "好");
    EXPECT_EQ(bubble->getLocalZOrder(), 1000);
    EXPECT_EQ(bubble->getContentSize(), engine::Size(110, 70));
    EXPECT_EQ(bubble->getTxt()->getPosition(), engine::Vec2(55, 38));

    std::string medium = "今天天气不错";  // between 88 and 168 wide
    const double w = measured(medium);
    ASSERT_GT(w, 88);
    ASSERT_LE(w, 168);
    bubble->setMsg(medium);
    EXPECT_DOUBLE_EQ(bubble->getContentSize().width, w + 22);

    const std::string longer = "今天的天气真是非常非常好，适合去竞技场里打一架";
    ASSERT_GT(measured(longer), 168);
    bubble->setMsg(longer);
    EXPECT_EQ(bubble->getContentSize().width, 212);
    EXPECT_GT(bubble->getContentSize().height, 70);  // wrapped at 190
    EXPECT_EQ(bubble->getBg()->getContentSize(), bubble->getContentSize());

    // A short message goes in between so that its narrow layout could leak into the next one.
    bubble->setMsg("好");
    bubble->setMsg(longer);  // not squeezed into the short text's width
    EXPECT_EQ(bubble->getContentSize().width, 212);

    const engine::Size before = bubble->getContentSize();
    bubble->setMsg("");
    EXPECT_EQ(bubble->getContentSize(), before);
    bubble->destroy();
    // After destroy the message is still stored, but the bubble is no longer laid out.
    bubble->setMsg("好");
    EXPECT_EQ(bubble->getMsg(), "好");
    EXPECT_EQ(bubble->getContentSize(), before);
}

TEST_F(TalkUITest, CallbackOnTouch) {
    auto bubble = TalkUI::create(testing_support::windowPageHost(scene), "好");
    bubble->setPosition({100, 100});
    int touches = 0;
    bubble->setCallback([&](TalkUI* b) {
        EXPECT_EQ(b, bubble.get());
        ++touches;
    });
    // The tap lands 50 right of and 30 above the bubble's position, inside its 110 by 70 box.
    engine::EventDispatcher::getInstance().tap({150, 130});
    EXPECT_EQ(touches, 1);
}

}  // namespace
