#include "engine/drawing/color_filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/node.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::ColorFilter;
using engine::describeFilter;
using engine::Node;
using engine::NodeFilter;

namespace {

class ColorFilterTest : public testing_support::EngineTest {
  protected:
    // scene > root > (a > a1, b); scene > other
    void SetUp() override {
        EngineTest::SetUp();
        root = Node::create();
        a = Node::create();
        a1 = Node::create();
        b = Node::create();
        other = Node::create();
        scene->addChild(root);
        root->addChild(a);
        a->addChild(a1);
        root->addChild(b);
        scene->addChild(other);
    }
    engine::NodePtr root, a, a1, b, other;
};

TEST_F(ColorFilterTest, SubtreeGetsTheFilterAndLosesItWhenSwitchedOff) {
    setAllChildFilter(*root, true, ColorFilter::Grey);
    for (const auto& n : {root, a, a1, b})
        EXPECT_EQ(describeFilter(*n), "grey");
    EXPECT_EQ(describeFilter(*other), "");

    // A filter over a part of the tree replaces what that part carried.
    setAllChildFilter(*a, true, NodeFilter::named({255, 0, 0, 128}));
    EXPECT_EQ(describeFilter(*a1), "color(255,0,0,128)");
    EXPECT_EQ(describeFilter(*b), "grey");

    // Off removes whatever each node carries, whichever filter is passed.
    setAllChildFilter(*root, false, ColorFilter::White);
    for (const auto& n : {root, a, a1, b})
        EXPECT_EQ(getNodeFilter(*n).kind, ColorFilter::None);
    EXPECT_EQ(engine::filteredNodeCount(), 0u);
}

TEST_F(ColorFilterTest, MatrixFiltersNeedTwentyNumbers) {
    std::vector<double> m(20, 0.0);
    m[0] = m[6] = m[12] = m[18] = 1;
    m[4] = 0.25;
    setNodeFilter(*a, NodeFilter::colorMatrix(m));
    EXPECT_EQ(describeFilter(*a), "matrix(1,0,0,0,0.25,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0)");

    testing_support::LogCapture capture;
    m.pop_back();
    EXPECT_EQ(NodeFilter::colorMatrix(m).kind, ColorFilter::None);
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(ColorFilterTest, ReleasedNodesAreForgottenAndResetEmptiesTheTable) {
    setAllChildFilter(*root, true, ColorFilter::Ghost);
    setNodeFilter(*other, ColorFilter::Red);
    EXPECT_EQ(engine::filteredNodeCount(), 5u);

    // Released while a reference remains: the node reads as unfiltered.
    root->removeChild(a.get());
    step(0);
    EXPECT_TRUE(a->isReleased());
    EXPECT_EQ(getNodeFilter(*a).kind, ColorFilter::None);
    setNodeFilter(*a, ColorFilter::Grey);  // passed over
    EXPECT_EQ(engine::filteredNodeCount(), 3u);

    // Freed altogether: the entry goes without the node being touched.
    a.reset();
    a1.reset();
    root->removeChild(b.get());
    b.reset();
    EXPECT_EQ(engine::filteredNodeCount(), 2u);

    director().reset();
    EXPECT_EQ(engine::filteredNodeCount(), 0u);
}

}  // namespace
