#include "debug/sync_load.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/lazy_loader.h"
#include "engine/animation/skeleton_data.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using debug::SyncLoad;

class SyncLoadTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Role skeletons ("H") take their "stand" sheet; the test skeleton is the bare one.
        testing_support::writeSkeleton(writableDir(), "H30100", {{"stand", 1, {}}}, "stand");
        testing_support::writeSkeleton(writableDir(), "H30100", {{"stand", 1, {}}});
        testing_support::writeSkeleton(writableDir(), "H30101", {{"stand", 1, {}}}, "stand");
        std::filesystem::remove(writableDir() / "spine/H30101/stand.atlas");
        engine::Value rows = engine::Value::table();
        int id = 1;
        for (const char* res : {"H30100", "H30100", "", "H30101"}) {
            engine::Value r = engine::Value::table();
            r.set("resource", std::string(res));
            rows.set(id++, r);
        }
        base::Config::set("PartnerBase", rows);
        sync = SyncLoad::create();
        director().replaceScene(sync);
        step(0);
    }
    std::shared_ptr<SyncLoad> sync;
};

TEST_F(SyncLoadTest, OneEntryPerSkeletonAndNodesFromTheFactoryAndTheLoadedData) {
    ASSERT_EQ(sync->loadList().size(), 1u);
    EXPECT_EQ(sync->loadList()[0].json, "spine/H30100/stand.json");
    auto& cache = engine::SkeletonDataCache::getInstance();
    cache.removeData(sync->loadList()[0].json);
    sync->get();  // nothing loaded yet: the factory's node only
    EXPECT_EQ(SyncLoad::sp_list().size(), 1u);
    sync->add();
    EXPECT_EQ(SyncLoad::sp_list().size(), 2u);
    step(1.0 / 60);
    step(1.0 / 60);
    EXPECT_TRUE(cache.isLoaded(SyncLoad::js_path()));
    // The factory and the loader share one data cache: the entry's data is held now, so each
    // entry gives a loader node and a factory node.
    sync->get();
    EXPECT_EQ(SyncLoad::sp_list().size(), 4u);
    EXPECT_EQ(SyncLoad::sp_list().at(4)->getPositionX(), 200);
    sync->clearAll();
    EXPECT_TRUE(SyncLoad::sp_list().empty());
    EXPECT_FALSE(cache.isLoaded(sync->loadList()[0].json));
    sync->get();
    EXPECT_EQ(SyncLoad::sp_list().at(1)->getPositionX(), 50);
}

// On every width the scene's buttons stand wholly on the screen and take a finger: "add" makes
// the nodes, "default" takes them away.
TEST_F(SyncLoadTest, OnEveryWidthTheButtonsStandOnTheScreen) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        auto scene = SyncLoad::create();
        director().replaceScene(scene);
        step(0);
        const auto button = [&scene](const char* name) -> engine::NodePtr {
            const auto root = scene->getChildByName(name);
            if (!root || root->getChildren().empty()) return nullptr;
            const engine::NodePtr b = root->getChildren().front();
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*b),
                                                testing_support::visibleArea()))
                << name << " " << ::testing::PrintToString(testing_support::screenBox(*b));
            return b;
        };
        const auto add = button("add");
        const auto get = button("get");
        const auto clear = button("default");
        ASSERT_TRUE(add && get && clear);
        ASSERT_TRUE(testing_support::fingerOnScreen(*add));
        EXPECT_FALSE(SyncLoad::sp_list().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*clear));
        EXPECT_TRUE(SyncLoad::sp_list().empty());
    }
    director().replaceScene(sync);
    step(0);
}

}  // namespace
