// Screens held in game::HeldScreen go at the director reset, however the member got them and
// whether or not the member itself outlives the reset.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/held_screen.h"

namespace {

using game::HeldScreen;

class HeldScreenTest : public testing::Test {
  protected:
    void TearDown() override { engine::Director::getInstance().reset(); }
};

TEST_F(HeldScreenTest, EveryWayOfHoldingAScreenGoesAtTheReset) {
    const engine::NodePtr made = engine::Node::create();
    HeldScreen<engine::Node> assigned;
    assigned = made;
    HeldScreen<engine::Node> copied = assigned;
    HeldScreen<engine::Node> fromCopy;
    fromCopy = copied;
    HeldScreen<engine::Node> moved = std::move(fromCopy);
    EXPECT_EQ(moved.get(), made.get());
    engine::Director::getInstance().reset();
    EXPECT_FALSE(assigned);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(moved);
    EXPECT_EQ(made.use_count(), 1) << "only the test's own pointer is left";
}

TEST_F(HeldScreenTest, AHolderGoneBeforeTheResetLeavesAHookThatReachesNothing) {
    // A holder made again after every reset (as a window set made per session is): the old
    // one's hook must not touch the new one or the freed one.
    {
        auto holder = std::make_unique<HeldScreen<engine::Node>>();
        *holder = engine::Node::create();
    }
    std::optional<HeldScreen<engine::Node>> again;
    again.emplace();
    *again = engine::Node::create();
    const std::weak_ptr<engine::Node> second = *again;
    engine::Director::getInstance().reset();
    EXPECT_TRUE(second.expired());
    again.reset();
    engine::Director::getInstance().reset();
    EXPECT_TRUE(second.expired());
}

}  // namespace
