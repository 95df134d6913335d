/*
 * Checks which frame an artifact icon picks for a layer, and that the icon places itself and its
 * label from a config row. The first test needs only a static function, while the second uses the
 * artifact fixture for its environment and its JSON helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/artifact/artifact_fixture.h"
#include "game/artifact/artifact_icon.h"

namespace {

using game::ArtifactIcon;

// The layers sit on both sides of each change of colour: up to 0 gray, 1 to 3 green, 4 to 6 blue,
// 7 and 8 "purpose", 9 alone yellow, and from 10 on orange.
TEST(ArtifactIconFrames, ByLayer) {
    for (const auto& [layer, frame] : std::vector<std::pair<int64_t, std::string>>{{-1, "gray"},
                                                                                   {0, "gray"},
                                                                                   {1, "green"},
                                                                                   {3, "green"},
                                                                                   {4, "blue"},
                                                                                   {6, "blue"},
                                                                                   {7, "purpose"},
                                                                                   {8, "purpose"},
                                                                                   {9, "yellow"},
                                                                                   {10, "orange"},
                                                                                   {12, "orange"}})
        EXPECT_EQ(ArtifactIcon::frameOf(layer), frame) << layer;
}

class ArtifactIconTest : public artifact_testing::ArtifactTest {};

TEST_F(ArtifactIconTest, PlacesItselfAndItsLabelAndLoadsAFrameOnlyWhenItChanges) {
    const auto c = ArtifactIcon::create("命");
    c->setConfig(json(R"({"no": 1, "icon_x": 491, "icon_y": 426, "txt_x": -53, "txt_y": 0})"));
    EXPECT_EQ(c->getPosition().x, 491);
    EXPECT_EQ(c->getPosition().y, 426);
    const engine::Node* label = artifact_testing::findPath(c.get(), "attr");
    ASSERT_TRUE(label);
    EXPECT_EQ(artifact_testing::nodeText(label), "命");
    // The label stands 20 to the right of and 20 above the configured offset: -53 + 20 = -33 and 0
    // + 20 = 20.
    EXPECT_EQ(label->getPosition().x, -33);
    EXPECT_EQ(label->getPosition().y, 20);
    // Layers 5 and 6 share the blue frame, so the second call loads nothing. Layer 0 then brings
    // the second load, and -1 is gray as well, which leaves the count at 2.
    c->setIconData(5);
    c->setIconData(6);
    EXPECT_EQ(c->frameLoads(), 1);
    EXPECT_EQ(c->floorRes(), "blue");
    c->setIconData(0);
    c->setIconData(-1);
    EXPECT_EQ(c->frameLoads(), 2);
    EXPECT_EQ(c->floorRes(), "gray");
}

}  // namespace
