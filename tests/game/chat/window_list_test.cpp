#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chat/new/chat_list.h"
#include "game/chat/window_fixture.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::ChatList;

class WindowListTest : public chat_testing::WindowTest {
  protected:
    static std::vector<Value> history(int from, int to) {
        std::vector<Value> out;
        for (int id = from; id <= to; ++id) {
            Value r = Value::table();
            r.set("id", Value(id));
            r.set("msg", Value("line " + std::to_string(id)));
            r.set("channel", Value(16));
            out.push_back(r);
        }
        return out;
    }
    std::shared_ptr<ChatList> make(int64_t limit = ChatList::kDefaultNum) {
        auto list = ChatList::create({465, 400}, limit);
        testing_support::windowPageHost(scene)->addChild(list);
        return list;
    }
};

TEST_F(WindowListTest, NewestFirstThenArrivalsInOrderOnePerPause) {
    auto list = make();
    list->initData(history(1, 1));
    list->onChatUpdate();
    frames(1);
    EXPECT_EQ(list->shownIds(), (std::vector<int64_t>{1})) << "one record, then it stops";
    EXPECT_FALSE(list->isRunning());

    list->reset();
    list->initData(history(8, 10));
    list->onChatUpdate();
    frames(1);
    ASSERT_EQ(list->shownIds(), (std::vector<int64_t>{10, 9, 8}));
    list->initData(history(8, 13));
    list->onChatUpdate();
    EXPECT_EQ(list->shownIds().front(), 11);
    frames(0.21);
    EXPECT_EQ(list->shownIds().front(), 12);
    frames(0.21);
    EXPECT_EQ(list->shownIds(), (std::vector<int64_t>{13, 12, 11, 10, 9, 8}));

    // The newest lies at the top.
    EXPECT_GT(list->getChildByName("bubble_13")->getPositionY(),
              list->getChildByName("bubble_8")->getPositionY());
}

TEST_F(WindowListTest, HeldOrHiddenListsAddNothing) {
    auto list = make();
    list->initData(history(1, 3));
    list->setVisible(false);
    list->onChatUpdate();
    frames(1);
    EXPECT_TRUE(list->shownIds().empty());
    list->setVisible(true);
    list->onChatUpdate();
    ASSERT_EQ(list->shownIds().size(), 1u);

    // A finger on the list holds the fill; lifting it adds the next at once.
    frames(0.21);
    const size_t held = list->shownIds().size();
    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 p = list->convertToWorldSpace({100, 100});
    touch.touchBegan(1, p);
    frames(1);
    EXPECT_EQ(list->shownIds().size(), held);
    touch.touchEnded(1, p);
    EXPECT_EQ(list->shownIds().size(), held + 1);
}

// Only a finger on the list holds it: a tap elsewhere on the screen leaves the fill going.
TEST_F(WindowListTest, ATapBesideTheListHoldsNothing) {
    auto list = make();
    list->setPosition({0, 0});
    list->initData(history(1, 3));
    auto& touch = engine::EventDispatcher::getInstance();
    touch.tap(list->convertToWorldSpace({600, 200}));  // right of the 465-wide list
    list->onChatUpdate();
    frames(1);
    EXPECT_EQ(list->shownIds(), (std::vector<int64_t>{3, 2, 1}));
}

TEST_F(WindowListTest, FillingBackwardsKeepsTheNewestWithinTheLimit) {
    // Filling from newest to oldest stops at the limit, so the newest 40 stay and no bubble
    // is deleted to be made again.
    auto list = make();
    list->initData(history(1, 45));
    list->onChatUpdate();
    frames(20);
    const auto ids = list->shownIds();
    ASSERT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.front(), 45);
    EXPECT_EQ(ids.back(), 6);
    EXPECT_EQ(list->minID(), 6);
    EXPECT_FALSE(list->isRunning()) << "the fill ends when the list is full";

    // A new arrival on a full list drops the oldest bubble.
    list->initData(history(1, 46));
    list->onChatUpdate();
    EXPECT_EQ(list->shownIds().size(), 40u);
    EXPECT_EQ(list->shownIds().front(), 46);
    EXPECT_EQ(list->minID(), 7);
}

}  // namespace
