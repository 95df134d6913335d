/*
 * Builds a small node tree under the fixture's scene and checks that the text and JSON dumps both
 * describe it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/screen_dump.h"
#include "support/engine_fixture.h"

class ScreenDumpTest : public testing_support::EngineTest {};

TEST_F(ScreenDumpTest, TextAndJsonShowTheTree) {
    scene->setName("root");
    auto panel = engine::Node::create();
    panel->setName("panel");
    panel->setContentSize(200.5, 100);
    // Dumped numbers are rounded to two decimals without trailing zeros: 20.126 gives 20.13 and
    // 200.5 stays 200.5.
    panel->setPosition(10, 20.126);
    // The 2 comes out as z=2 and the 7 as #7; the unnamed child below is added without either, and
    // its line leaves them out.
    scene->addChild(panel, 2, 7);
    auto hidden = engine::Node::create();
    hidden->setVisible(false);
    panel->addChild(hidden);

    EXPECT_EQ(engine::dumpScreenTree(*scene),
              "Scene \"root\" pos=(0,0) size=(1280,720)\n"
              "  Node \"panel\" #7 pos=(10,20.13) size=(200.5,100) z=2\n"
              "    Node pos=(0,0) size=(0,0) [hidden]\n");

    const auto j = nlohmann::json::parse(engine::dumpScreenTreeJson(*scene));
    EXPECT_EQ(j["children"][0]["name"], "panel");
    EXPECT_EQ(j["children"][0]["tag"], 7);
    EXPECT_EQ(j["children"][0]["children"][0]["visible"], false);
}
