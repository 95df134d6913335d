#pragma once

#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "support/services_fixture.h"

namespace testing_support {

// The main scene with its layers, the design tables, and every image the widgets ask the path
// service for given as a 30 x 20 test image, so buttons and boxes have a size to touch.
class DialogTest : public ServicesTest {
  protected:
    static constexpr const char* kImage = "images/panel_rgb_30x20.png";

    void SetUp() override {
        ServicesTest::SetUp();
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
        for (const char* link : {"PathTool.getBgRes", "PathTool.getBtnRes", "PathTool.getCommonRes",
                                 "PathTool.getTxtRes"}) {
            base::FeatureLinks::fill(
                link, [](const std::vector<engine::Value>&) { return engine::Value(kImage); });
        }
    }
    void TearDown() override {
        base::LazyLoader::getInstance().reset();
        ServicesTest::TearDown();
    }

    static engine::Vec2 centreOf(const engine::Node& node) {
        return node.convertToWorldSpace(
            {node.getContentSize().width / 2, node.getContentSize().height / 2});
    }
    static void tap(const engine::Node& node) {
        engine::EventDispatcher::getInstance().tap(centreOf(node));
    }
    static void tapAt(engine::Vec2 point) { engine::EventDispatcher::getInstance().tap(point); }
};

}  // namespace testing_support
