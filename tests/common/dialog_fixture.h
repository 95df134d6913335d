#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "support/screen_checks.h"
#include "support/services_fixture.h"

namespace testing_support {

// The main scene with its layers, the design tables, and every image the widgets load given as
// a 30 x 20 test image in the resource layout, so buttons and boxes have a size to touch.
class DialogTest : public ServicesTest {
  protected:
    static constexpr const char* kImage = "images/panel_rgb_30x20.png";

    void SetUp() override {
        ServicesTest::SetUp();
        // These singletons outlive a single test, so leftovers from the one before are cleared
        // before the tables are installed.
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
        const std::pair<const char*, std::vector<const char*>> images[] = {
            {"bg",
             {"bg", "bg_2", "bg_3", "bg_13", "bg_16", "bg_21", "bg_29", "bg_54", "bg_add1",
              "bg_jian", "bg_jianbian10", "bg_jianbian_520w", "number_panel", "qualitycell1"}},
            {"btn",
             {"btn1", "btn2", "btn5", "btn_enter", "btn_sub", "btn29_select", "btn29_unselect",
              "close", "gouxuan", "keyboard_del", "keyboardbtn1", "keyboardbtn2", "number_apply",
              "number_back", "number_bg"}},
            {"common", {"gouxuan", "gouxuan1", "jiantou2", "line7", "tishi", "zhuangshi"}},
            {"txt", {"info"}},
        };
        for (const auto& [folder, names] : images) {
            const std::filesystem::path dir = writableDir() / "resource" / folder;
            std::filesystem::create_directories(dir);
            for (const char* name : names) {
                // Without overwrite_existing, copy_file would throw for a file that is already
                // there.
                std::filesystem::copy_file(dataDir() / kImage, dir / (std::string(name) + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    void TearDown() override {
        // Has to come first, as the check needs the screens that the base teardown ends.
        testing_support::checkStandingScreens();
        base::LazyLoader::getInstance().reset();
        ServicesTest::TearDown();
    }

    // Uses the node's local middle and converts it, so position and scale of its parents are taken
    // into account.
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
