/*
 * Checks the view that draws an artifact's seven stars as circles joined by lines, with a callout
 * at the next star and a tip for each circle. The fixture creates the view once per test and draws
 * career 1's path; tests then send a record list and call showData, which reads the records from
 * the model. Colours, callout values and tips can be worked out from the fixture's rows, where
 * layer l, position p has the value 10 l + p.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game/artifact/artifact_fixture.h"
#include "game/artifact/artifact_icon.h"
#include "game/artifact/artifact_model.h"
#include "game/artifact/artifact_path_ui.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::ArtifactIcon;
using game::ArtifactPathUI;

// Holds one view on the running scene, already laid out for career 1 but without artifact data
// until a test calls showData.
class ArtifactPathTest : public artifact_testing::ArtifactTest {
  protected:
    void SetUp() override {
        ArtifactTest::SetUp();
        // Twelve layers reach into the orange frames, which start at layer 10, where the usual
        // three would stay green.
        upgradeLayers(12);
        // Fewer names than places: circles 6 and 7 read "GM".
        path = ArtifactPathUI::create({"命", "攻", "物", "法", "暴"},
                                      {"生命", "攻击", "物防", "法防", "暴击"});
        testing_support::windowPageHost(engine::Director::getInstance().getRunningScene())
            ->addChild(path);
        path->showPath(1);
    }
    void TearDown() override {
        // The check for open screens runs while the view is still in the scene. The view is then
        // detached and released before the base fixture is torn down.
        checkScreensLeftOpen();
        path->removeFromParent();
        path.reset();
        ArtifactTest::TearDown();
    }
    // The frame names of circles 1 to 7 in order, so a whole path can be compared in one step and
    // a mismatch prints all of them.
    std::vector<std::string> frames() const {
        std::vector<std::string> out;
        for (int64_t i = 1; i <= 7; ++i)
            out.push_back(path->circleAt(i)->floorRes());
        return out;
    }
    std::shared_ptr<ArtifactPathUI> path;
};

TEST_F(ArtifactPathTest, CirclesStandOnTheCareerPathJoinedInOrder) {
    const std::vector<std::pair<double, double>> places = {
        {491, 426}, {523, 352}, {593, 389}, {639, 326}, {564, 288}, {467, 276}, {423, 176}};
    // Seven circles need six joining lines.
    ASSERT_EQ(path->lineNodes().size(), 6u);
    for (int64_t i = 1; i <= 7; ++i) {
        const ArtifactIcon* c = path->circleAt(i);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->getPosition().x, places[i - 1].first);
        EXPECT_EQ(c->getPosition().y, places[i - 1].second);
        const std::vector<std::string> names = {"命", "攻", "物", "法", "暴", "GM", "GM"};
        EXPECT_EQ(c->getAttrName(), names[static_cast<size_t>(i - 1)]);
        // No line leads to the first circle. From the second on, the line to circle i is stored at
        // index i - 2.
        if (i == 1) continue;
        // Each line starts at the previous circle and points at this one.
        const engine::Node* line = path->lineNodes()[i - 2].get();
        const auto& [x0, y0] = places[i - 2];
        const auto& [x1, y1] = places[i - 1];
        EXPECT_EQ(line->getPosition().x, x0);
        EXPECT_EQ(line->getPosition().y, y0);
        // atan2 gives a counterclockwise angle in radians, while the node's rotation is in degrees
        // with the opposite sign. The first line goes 32 right and 74 down, an angle of about
        // -66.6, so its rotation is about 66.6.
        EXPECT_NEAR(line->getRotation(), -std::atan2(y1 - y0, x1 - x0) * 180 / M_PI, 1e-9) << i;
        EXPECT_LT(line->getLocalZOrder(), c->getLocalZOrder());
    }
    // Drawn again: the same circles, the lines made anew.
    const ArtifactIcon* first = path->circleAt(1);
    path->showPath(1);
    EXPECT_EQ(path->circleAt(1), first);
    EXPECT_EQ(path->lineNodes().size(), 6u);
    // Seven circles and six lines make 13 children; lines left from the first drawing would raise
    // the count.
    EXPECT_EQ(path->getChildrenCount(), 7u + 6u);
    // A career without places hides the circles.
    path->showPath(9);
    EXPECT_FALSE(path->circleAt(1)->isVisible());
}

// A lit star takes the colour of the record's layer and an unlit one that of the layer below. At
// layer 4 with two lit, the first two are blue and the rest show layer 3's green. The callout
// stands at the next star with the value it would give: layer 4, position 3 reads 43, and a
// finished layer 4 leads to 51. With everything done it returns to circle 1 but stays on layer 12.
TEST_F(ArtifactPathTest, ColoursAndCalloutFollowTheRecord) {
    struct Case {
        const char* what;
        const char* records;
        std::vector<std::string> frames;
        int64_t calloutAt;  // 0: no callout
        std::string layer;
        std::string value;
    };
    const std::string g = "green", b = "blue", o = "orange", x = "gray";
    for (const Case& c : std::vector<Case>{
             {"not held", "[]", {x, x, x, x, x, x, x}, 0, "", ""},
             {"not activated",
              R"([{"id": 1001, "lev": 4, "star": 2, "status": 0}])",
              {x, x, x, x, x, x, x},
              0,
              "",
              ""},
             {"layer 4, two lit",
              R"([{"id": 1001, "lev": 4, "star": 2, "status": 1}])",
              {b, b, g, g, g, g, g},
              3,
              "第4层",
              "物:<div fontcolor=#00ff00>43</div>"},
             {"layer 1, none lit",
              R"([{"id": 1001, "lev": 1, "star": 0, "status": 1}])",
              {x, x, x, x, x, x, x},
              1,
              "第1层",
              "命:<div fontcolor=#00ff00>11</div>"},
             {"layer done",
              R"([{"id": 1001, "lev": 4, "star": 7, "status": 1}])",
              {b, b, b, b, b, b, b},
              1,
              "第5层",
              "命:<div fontcolor=#00ff00>51</div>"},
             {"all done",
              R"([{"id": 1001, "lev": 12, "star": 7, "status": 1}])",
              {o, o, o, o, o, o, o},
              1,
              "第12层",
              "命:<div fontcolor=#00ff00>121</div>"},
             {"sixth unnamed",
              R"([{"id": 1001, "lev": 2, "star": 5, "status": 1}])",
              {g, g, g, g, g, g, g},
              6,
              "第2层",
              ":<div fontcolor=#00ff00>26</div>"},
         }) {
        // The cases run on the same view one after another, so each drawing also has to replace
        // what the previous case left.
        list(c.records);
        path->showData(1001);
        EXPECT_EQ(frames(), c.frames) << c.what;
        // Without an active artifact there is no next star, so callout, arrow and shine are all
        // absent and there are no positions to compare.
        if (c.calloutAt == 0) {
            EXPECT_FALSE(path->callout()) << c.what;
            EXPECT_FALSE(path->arrowNode()) << c.what;
            EXPECT_FALSE(path->shineNode()) << c.what;
            continue;
        }
        ASSERT_TRUE(path->callout()) << c.what;
        const engine::Vec2 at = path->circleAt(c.calloutAt)->getPosition();
        EXPECT_EQ(path->shineNode()->getPosition().x, at.x) << c.what;
        EXPECT_EQ(path->arrowNode()->getPosition().x, at.x) << c.what;
        EXPECT_EQ(artifact_testing::nodeText(artifact_testing::findPath(path->callout(), "layer")),
                  c.layer)
            << c.what;
        EXPECT_EQ(artifact_testing::nodeText(artifact_testing::findPath(path->callout(), "value")),
                  "<div>" + c.value + "</div>")
            << c.what;
    }
}

TEST_F(ArtifactPathTest, CalloutSideFollowsThePlace) {
    // Place 3 is on side 2 (right), place 5 on side 3 (below), place 1 on side 1 (left).
    for (const auto& [star, dx, dy] :
         std::vector<std::tuple<int64_t, double, double>>{{2, 2, 17}, {4, 0, -18}, {0, -8, 14}}) {
        list(R"([{"id": 1001, "lev": 1, "star": )" + std::to_string(star) + R"(, "status": 1}])");
        path->showData(1001);
        // The loop's star is the number already lit, so the callout belongs to the circle after
        // it: 2 lit stars put it at circle 3.
        const engine::Vec2 at = path->circleAt(star + 1)->getPosition();
        EXPECT_EQ(path->callout()->getPosition().x, at.x + dx) << star;
        EXPECT_EQ(path->callout()->getPosition().y, at.y + dy) << star;
    }
}

// The first text is compared in full, which also proves that a star on the top layer 12 has no
// section for a next layer.
TEST_F(ArtifactPathTest, TipsDescribeTheStarAtItsLayerAndTheNext) {
    list(R"([{"id": 1001, "lev": 12, "star": 2, "status": 1}])");
    path->showData(1001);
    EXPECT_EQ(path->tipsText(1),
              "<div fontcolor=#ffc602>生命\n</div><div fontcolor=#ffc602>等级：12级\n</div>"
              "<div fontcolor=#00ff00>已激活\n</div><div fontcolor=#ffffff>\n当前星位属性：</div>"
              "<div fontcolor=#00ff00>\n生命: 121</div>"
              "<div fontcolor=#ffffff>\n\n消耗神器注灵石进行注能提升</div>");
    // Star 3 stands at layer 11: the next layer's section follows.
    EXPECT_NE(path->tipsText(3).find("<div fontcolor=#ffffff>\n下一层星位属性：</div>"
                                     "<div fontcolor=#00ff00>\n物防: 123</div>"),
              std::string::npos);
    // A circle without a name has an empty title.
    EXPECT_EQ(path->tipsText(7).rfind("<div fontcolor=#ffc602>\n</div>", 0), 0u);

    // With no star lit on layer 1, each star stands at layer 0 and its tip reads as not activated.
    list(R"([{"id": 1001, "lev": 1, "star": 0, "status": 1}])");
    path->showData(1001);
    for (int64_t i = 1; i <= 7; ++i)
        EXPECT_NE(path->tipsText(i).find("未激活"), std::string::npos) << i;
    // The same text must also reach the screen: a tap on the circle's centre opens the tip, which
    // is then looked for among the scene's visible nodes.
    tap(path->circleAt(2));
    EXPECT_TRUE(sceneText("未激活"));
}

}  // namespace
