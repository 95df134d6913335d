/*
 * Supplies the node searches and the client restart that the achievement tests share. The searches
 * walk a node tree depth first. The restart drops the connection, resets the client's singletons,
 * boots the modules again and reconnects to the same peer, leaving the login to the test.
 */
#include "achieve_fixture.h"

#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "config/config_loader.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/platform/user_default.h"
#include "game/feature_modules.h"
#include "game/service_modules.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace achieve_testing {

// Gathers matches parent before child and siblings in child order; findOne relies on this when it
// takes the first. The pointers do not own their nodes, so they are good only while the tree keeps
// those nodes.
std::vector<engine::Node*> findAll(engine::Node& root, const std::string& name) {
    std::vector<engine::Node*> out;
    if (root.getName() == name) out.push_back(&root);
    for (const auto& c : root.getChildren()) {
        auto more = findAll(*c, name);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

engine::Node* findOne(engine::Node& root, const std::string& name) {
    const auto all = findAll(root, name);
    return all.empty() ? nullptr : all.front();
}

size_t countIf(engine::Node& root, const std::function<bool(engine::Node&)>& pred) {
    size_t n = pred(root) ? 1 : 0;
    for (const auto& c : root.getChildren())
        n += countIf(*c, pred);
    return n;
}

void AchieveTest::SetUp() {
    ActivityTest::SetUp();
}

// Advances in steps of a thirtieth of a second, so timers see ordinary frames and not one long
// jump.
void AchieveTest::run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30)
        step(1.0 / 30);
}

// The order matters: the old connection must be seen to end before the state behind it is reset,
// and the new one is opened only after all modules stand. Returning void is required by the ASSERT
// macros used inside.
void AchieveTest::newRun() {
    peer.closeClient();
    ASSERT_TRUE(peer.pumpUntil([&] { return !net.IsLoginServerConnect(); }, [&] { net.poll(); },
                               net.nativeHandle()));
    // Read before the director is reset, because the same width is put back once the new run is
    // up.
    const double width = engine::Director::getInstance().getVisibleSize().width;
    engine::Director::getInstance().reset();
    engine::UserDefault::getInstance().close();
    auto& loader = base::LazyLoader::getInstance();
    loader.reset();
    config::ConfigLoader::install();
    engine::UserDefault::getInstance().setDatabasePath("");
    scene = makeScene();
    engine::Director::getInstance().runWithScene(scene);
    config::loadCatalogueModules();
    base::MessageCodec::install();
    // Service modules are registered and loaded ahead of the feature modules.
    for (const auto& list : {game::serviceModules(), game::featureModules()}) {
        for (const base::ModuleEntry& m : list) {
            loader.registerModule(m.path, m.fn);
            loader.loadModule(m.path);
        }
    }
    // Instances are created only after every module in both lists is loaded, so one controller's
    // construction can reach another's module.
    loader.forEachGlobalWithInstance(
        [](const std::string&, const base::InstanceGetter& getInstance) { getInstance(); });
    // The device is the same one: the screen of the first run, as the fixture set it up.
    testing_support::setScreenWidth(width);
    engine::Value maps = engine::Value::table();
    for (const int64_t bid : {1001, 1002})
        maps.set(bid, testing_support::record(
                          {{"bid", engine::Value(bid)}, {"type", engine::Value(0)}}));
    replaceTable("Map", maps);
    net.setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
    // Both ends have to agree: the client reports its connection and the peer has accepted it,
    // otherwise a message played right away could have no receiver.
    ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { net.poll(); }));
}

engine::Node& AchieveTest::top() {
    return *services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
}

engine::Node& AchieveTest::ui() {
    return *services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
}

}  // namespace achieve_testing
